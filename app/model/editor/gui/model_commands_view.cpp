// The buttons under the property grid: Delete, the Apply toggle with its frame of kinds to write
// back, and Save model.
#include "graphics_editor_view.h"

#include "qt_text.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Returns a widget without a parent, which the caller must place in a layout or otherwise own. The
// buttons go through forward(), so they do nothing until the form is loaded and the controls are
// shown again after each click.
QWidget* frm3DGraphicsView::buildModelCommands() {
  auto* commands = new QWidget;
  auto* column = new QVBoxLayout(commands);
  column->setContentsMargins(0, 0, 0, 0);
  // Two rows, so that the tab pane keeps its width.
  auto* buttons = new QGridLayout;
  // The buttons start without a parent; they become children of commands when their grid is added
  // to column.
  auto button = [&](const char* name, const char* caption, const char* tip, int row, int col, int span) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setToolTip(tip);
    buttons->addWidget(b, row, col, 1, span);
    return b;
  };
  cmdDelete_ = button("cmdDelete", "Delete", "Delete all selected appurtenances", 0, 0, 1);
  cmdSaveModel_ = button("cmdSaveModel", "Save Model", "Save model ", 0, 1, 1);
  cmdApply_ = button("cmdApply", "Apply Changes", "Apply changes to TORVALEER tables", 1, 0, 2);
  cmdApply_->setCheckable(true);
  column->addLayout(buttons);
  connect(cmdDelete_, &QPushButton::clicked, this, [this] { forward([&] { form_.cmdDelete_Click(); }); });
  // Uses clicked, which setChecked() does not emit, so showModelCommands() can set the toggle
  // without calling the form again.
  connect(cmdApply_, &QPushButton::clicked, this, [this](bool down) { forward([&] { form_.cmdApply_Click(down); }); });
  connect(cmdSaveModel_, &QPushButton::clicked, this, [this] { forward([&] { form_.cmdSaveModel_Click(); }); });

  frmApplyChanges_ = new QGroupBox("Apply Changes");
  frmApplyChanges_->setObjectName("frmApplyChanges");
  auto* frame = new QVBoxLayout(frmApplyChanges_);
  lvApplyChanges_ = new QListWidget;
  lvApplyChanges_->setObjectName("lvApplyChanges");
  frame->addWidget(lvApplyChanges_);
  // A tick is written straight into the form's list by row number, without a redisplay; the kinds
  // are only applied by the button below.
  connect(lvApplyChanges_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const auto row = size_t(lvApplyChanges_->row(item));
    if (row < form_.lvApplyChanges.size()) form_.lvApplyChanges[row].checked = item->checkState() == Qt::Checked;
  });
  cmdApplyChanges_ = new QPushButton("Apply");
  cmdApplyChanges_->setObjectName("cmdApplyChanges");
  connect(cmdApplyChanges_, &QPushButton::clicked, this, [this] { forward([&] { form_.cmdApplyChanges_Click(); }); });
  frame->addWidget(cmdApplyChanges_);
  frmApplyChanges_->hide();
  column->addWidget(frmApplyChanges_);
  return commands;
}

void frm3DGraphicsView::showModelCommands() {
  // The toggle follows the form, not the click: if the form leaves the frame hidden, the button
  // springs back up.
  cmdApply_->setChecked(form_.frmApplyChangesVisible);
  frmApplyChanges_->setVisible(form_.frmApplyChangesVisible);
  cmdSaveModel_->setEnabled(form_.cmdSaveModelEnabled);
  // Setting texts and check states below would emit itemChanged and write half-updated rows back
  // into the form, so the list stays silent until this method returns.
  const QSignalBlocker quiet(lvApplyChanges_);
  const auto& items = form_.lvApplyChanges;
  // Rows are rebuilt only when their number differs. With three rows shown and three in the form,
  // the items stay and the loop below overwrites their text and mark.
  if (lvApplyChanges_->count() != int(items.size())) {
    lvApplyChanges_->clear();
    for (const CheckedItem& item : items) lvApplyChanges_->addItem(ToQString(item.text));
  }
  for (size_t k = 0; k < items.size(); ++k) {
    QListWidgetItem* shown = lvApplyChanges_->item(int(k));
    shown->setText(ToQString(items[k].text));
    shown->setFlags(shown->flags() | Qt::ItemIsUserCheckable);
    shown->setCheckState(items[k].checked ? Qt::Checked : Qt::Unchecked);
  }
}
