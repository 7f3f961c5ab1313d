#include "about_view.h"

#include "command_gate.h"
#include "qt_text.h"
#include "version_check.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The match is exact, so any other title, an empty one included, gives 2015.
int FirstYear(const std::string& title) {
  return title == "TORVALEER" ? 2007 : title == "BREVANTHOLE 3" ? 2009 : 2015;
}

QLabel* Line(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

frmAboutView::frmAboutView(const std::string& appTitle, const std::string& webSite,
                           std::function<void()> openWebSite, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmAbout");
  const QString title = ToQString(appTitle);
  setWindowTitle("About " + title);
  auto* icon = Line({}, "picIcon", this);
  icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* text = new QVBoxLayout;
  QLabel* name = Line(title, "lblTitle", this);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  text->addWidget(name);
  text->addWidget(Line("Version " + QString::fromStdString(RunningVersionText()), "lblVersion", this));
  text->addWidget(Line(QString("Copyright \u00a9 %1 Torvale Inc.").arg(FirstYear(appTitle)), "lblRights", this));
  if (!webSite.empty()) {
    auto* site = new QHBoxLayout;
    site->addWidget(Line("Visit our website:", "lblWebsite", this));
    const QString address = ToQString(webSite);
    // Both uses are escaped because the label reads rich text: a quote in the address would
    // otherwise end the href early.
    QLabel* link = Line(QString("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), address.toHtmlEscaped()),
                        "lHLink", this);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setCursor(Qt::PointingHandCursor);
    // The label opens no link by itself, it only signals the click. The function is moved into the
    // connection, so openWebSite must not be used after this.
    connect(link, &QLabel::linkActivated, this, [open = std::move(openWebSite)] {
      if (open) CommandGate::Trap("lHLink_Click", open, "frmAbout");
    });
    site->addWidget(link);
    site->addStretch();
    text->addLayout(site);
  }
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Ties the window to its layout's size hint: it fits its texts and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
