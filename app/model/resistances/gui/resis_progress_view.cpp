/*
 * Puts the state of a resistance run on screen as a progress bar, a list of warnings and two
 * buttons. The logic object owns the data: the constructor hooks the window into its Refresh
 * callback, and each call copies the current state into the widgets. Button clicks go back to the
 * logic, OK by way of closing the window. The logic object must outlive the window, which clears
 * the callback when it closes or is destroyed.
 */
#include "resis_progress_view.h"

#include "qt_text.h"
#include "resistance_messages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

dlgResisProgressView::dlgResisProgressView(dlgResisProgress& dlg, Clipboard& clipboard, Prompter& prompter,
                                           QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      dlg_(dlg), progress_(new QProgressBar(this)), list_(new QTreeWidget(this)),
      complete_(new QLabel(QStringLiteral("Resistances calculations are completed."), this)),
      copy_(new QPushButton(QStringLiteral("Copy to Clipboard"), this)), ok_(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("Resistances Calculations"));
  setModal(false);
  list_->setObjectName(QStringLiteral("ListView"));
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);  // whole-row selection
  list_->setHeaderLabels({QStringLiteral("Bottom Elev."), QStringLiteral("Top Elev."), QStringLiteral("Type"),
                          QStringLiteral("Error Message")});
  complete_->setStyleSheet(QStringLiteral("color: blue"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(complete_);
  buttons->addStretch();
  buttons->addWidget(copy_);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progress_);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(434, 223);  // 6510 x 3345 twips
  // The clipboard and prompter are held by reference and must live as long as the window.
  connect(copy_, &QPushButton::clicked, this, [this, &clipboard, &prompter] { dlg_.btnCpyClibord_Click(clipboard, prompter); });
  connect(ok_, &QPushButton::clicked, this, [this] { close(); });
  dlg_.Refresh = [this] { Refresh(); };
  // Shows messages and progress the logic already holds before its next callback.
  Refresh();
}

// The callback captures this window, so a later call from the logic would reach a destroyed
// object.
dlgResisProgressView::~dlgResisProgressView() { dlg_.Refresh = nullptr; }

void dlgResisProgressView::Refresh() {
  // The maximum is raised to the minimum when it is lower; std::clamp below needs its bounds in
  // order.
  progress_->setRange(dlg_.progressMin, std::max(dlg_.progressMin, dlg_.progressMax));
  progress_->setValue(std::clamp(dlg_.progressValue, dlg_.progressMin, std::max(dlg_.progressMin, dlg_.progressMax)));
  // Rows are only ever appended while loaded; an unloaded dialog has none.
  while (list_->topLevelItemCount() > static_cast<int>(dlg_.ListView.size())) delete list_->takeTopLevelItem(0);
  // Starts after the rows already shown, so existing items are left untouched and a new message
  // costs one row.
  for (auto i = static_cast<std::size_t>(list_->topLevelItemCount()); i < dlg_.ListView.size(); ++i) {
    const dlgResisProgress::Message& m = dlg_.ListView[i];
    list_->addTopLevelItem(new QTreeWidgetItem(
        {ToQString(m.bottom), ToQString(m.top), ToQString(m.type), ToQString(m.text)}));
  }
  copy_->setVisible(dlg_.btnCpyClibordVisible);
  complete_->setVisible(dlg_.lblResistCompleteVisible);
  // repaint draws at once, where update would wait for the event loop.
  list_->repaint();
  repaint();
}

void dlgResisProgressView::closeEvent(QCloseEvent* event) {
  // Detached first, so that changes the logic makes while unloading no longer redraw a closing
  // window.
  dlg_.Refresh = nullptr;
  dlg_.OKButton_Click();
  QDialog::closeEvent(event);
}
