// The repeat dialogs on screen: fixed modal dialogs showing their logic's boxes and forwarding the
// keys (typed, pasted or dropped), changes and buttons to it; OK and Cancel hide them as the logic
// says.
#pragma once

#include "rep_guy.h"
#include "rep_load.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

class dlgRepGuyView : public QDialog {
public:
  dlgRepGuyView(dlgRepGuy& dlg, QWidget* owner);
  QLineEdit* box(dlgRepGuy::Box b) const { return boxes_[b]; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

private:
  void sync();
  dlgRepGuy& dlg_;
  QLineEdit* boxes_[3];
  QPushButton *ok_, *cancel_;
};

class dlgRepLoadView : public QDialog {
public:
  // The logic's Form_Load has run (NumOfLCs and CurLC set by the caller).
  dlgRepLoadView(dlgRepLoad& dlg, QWidget* owner);
  QComboBox* cbLCs() const { return lcs_; }
  QLineEdit* txtTimes() const { return times_; }
  QLineEdit* txtInc() const { return inc_; }
  QCheckBox* cbDefTitle() const { return defTitle_; }
  QCheckBox* chkExtLodInc() const { return extLod_; }
  QCheckBox* chkApplyLodFac() const { return lodFac_; }
  QPushButton* OKButton() const { return ok_; }

private:
  void sync();
  dlgRepLoad& dlg_;
  QComboBox* lcs_;
  QLineEdit *times_, *inc_;
  QCheckBox *defTitle_, *extLod_, *lodFac_;
  QPushButton *ok_, *cancel_;
};
