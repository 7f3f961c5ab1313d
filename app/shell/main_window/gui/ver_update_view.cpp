/*
 * Builds the dialog's widgets and passes their clicks on to the dlgVerUpdate object, which does
 * the actual work. Each handler runs through CommandGate::Trap under its own name. The view holds
 * only a reference to that object, which therefore has to outlive it.
 */
#include "ver_update_view.h"

#include "command_gate.h"
#include "qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

dlgVerUpdateView::dlgVerUpdateView(dlgVerUpdate& dialog, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialog_(dialog), update_(new QPushButton(QStringLiteral("Update"), this)),
      close_(new QPushButton(QStringLiteral("Close"), this)), link_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("New Version Found"));
  setModal(true);
  // The href is a mere placeholder, as the click handler ignores it; escaping keeps characters
  // such as & in the shown text from being read as markup.
  link_->setText(QStringLiteral("<a href=\"#\" style=\"color:blue\">%1</a>").arg(ToQString(dialog_.lHLink()).toHtmlEscaped()));
  link_->setCursor(Qt::PointingHandCursor);
  link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("A new version of TORVALEER is available."), this));
  auto* site = new QHBoxLayout;
  site->addWidget(new QLabel(QStringLiteral("Check it on our website at"), this));
  site->addWidget(link_);
  site->addStretch();
  layout->addLayout(site);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(update_);
  buttons->addWidget(close_);
  layout->addLayout(buttons);
  // Ties the window to its size hint, so it fits the link text whatever its length.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(update_, &QPushButton::clicked, this,
          [this] { CommandGate::Trap("cmdUpdate_Click", [this] { dialog_.cmdUpdate_Click(); }, "dlgVerUpdate"); });
  connect(close_, &QPushButton::clicked, this, [this] {
    CommandGate::Trap("btnClose_Click", [this] { dialog_.btnClose_Click(); }, "dlgVerUpdate");
    // Only this button's handler closes the window; the update button and the link leave it open.
    accept();
  });
  connect(link_, &QLabel::linkActivated, this,
          [this] { CommandGate::Trap("lHLink_Click", [this] { dialog_.lHLink_Click(); }, "dlgVerUpdate"); });
}
