/*
 * Puts a window on a FindDlg, which holds the search state and does the work. Before a button
 * starts a search or a replacement, the controls are copied into the FindDlg, since it reads its
 * own fields and not the widgets.
 */
#include "find_dlg_view.h"

#include "find_dlg.h"
#include "qt_text.h"
#include "placed_in_twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The widgets are children of the dialog, and Qt deletes them with it. dlg is kept by reference
// and must outlive the view.
FindDlgView::FindDlgView(FindDlg& dlg, QWidget* owner) : QDialog(owner), dlg_(dlg) {
  setWindowTitle("Find");
  // 5400 by 2400 twips, at 15 to a pixel, is 360 by 160 pixels.
  setFixedSize(5400 / kTwipsPerPixel, 2400 / kTwipsPerPixel);
  placed(new QLabel("Find What :", this), 120, 180, 1200, 285);
  txtFindWh_ = placed(new QLineEdit(this), 1320, 120, 2520, 315);
  txtFindWh_->setObjectName("txtFindWh");
  lbRaplaceWith_ = placed(new QLabel("Replace with:", this), 120, 600, 1200, 285);
  txtRaplaceWith_ = placed(new QLineEdit(this), 1320, 540, 2520, 315);
  txtRaplaceWith_->setObjectName("txtRaplaceWith");
  placed(new QLabel("Search :", this), 120, 1140, 1200, 285);
  cbSearchBy_ = placed(new QComboBox(this), 1320, 1080, 1400, 315);
  // The order matters: the index is handed on as cbSearchBy, where 1 means by columns.
  cbSearchBy_->addItems({"ByRows", "By Columns"});
  chMatchCase_ = placed(new QCheckBox("Match &Case", this), 120, 1680, 1800, 285);
  cmdFind_ = placed(new QPushButton("Find Next", this), 4020, 120, 1200, 375);
  cmdFind_->setDefault(true);
  cmdClose_ = placed(new QPushButton("Close", this), 4020, 600, 1200, 375);
  Command1_ = placed(new QPushButton("&Replace...", this), 4020, 1080, 1200, 375);
  cmdReplaceAll_ = placed(new QPushButton("Replace &All", this), 4020, 1560, 1200, 375);
  showReplacePart(false);

  // Typing marks a new search, so the next one starts at the active cell itself and not one past
  // it.
  connect(txtFindWh_, &QLineEdit::textEdited, this, [this] { dlg_.txtFindWh_Change(); });
  connect(cmdFind_, &QPushButton::clicked, this, [this] {
    takeControls();
    dlg_.cmdFind_Click();
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command1_, &QPushButton::clicked, this, [this] {
    takeControls();
    // True on the click that reveals the replace part. As long as the replacement box is empty,
    // that click replaces nothing; later clicks skip the lines below.
    if (!dlg_.Command1_Click()) return;
    showReplacePart(true);
    txtRaplaceWith_->setFocus();
  });
  connect(cmdReplaceAll_, &QPushButton::clicked, this, [this] {
    takeControls();
    dlg_.cmdReplaceAll_Click();
  });
}

void FindDlgView::takeControls() {
  dlg_.txtFindWh = FromQString(txtFindWh_->text());
  dlg_.txtRaplaceWith = FromQString(txtRaplaceWith_->text());
  dlg_.cbSearchBy = cbSearchBy_->currentIndex();
  dlg_.chMatchCase = chMatchCase_->isChecked();
}

void FindDlgView::showReplacePart(bool shown) {
  lbRaplaceWith_->setVisible(shown);
  txtRaplaceWith_->setVisible(shown);
  cmdReplaceAll_->setVisible(shown);
}
