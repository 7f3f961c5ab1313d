// The load-combination and pulse-parameter dialogs on screen: fixed dialogs whose number boxes
// filter their keys through the logic.
#pragma once

#include "load_combination.h"
#include "pulse_parameters.h"

#include <QDialog>
#include <functional>
#include <QLineEdit>
#include <QPushButton>

class frmLoadCombView : public QDialog {
public:
  frmLoadCombView(frmLoadComb& form, QWidget* owner);
  QLineEdit* field(frmLoadComb::Field f) const { return fields_[f]; }
  QPushButton* cmdDone() const { return done_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  frmLoadComb& form_;
  QLineEdit* fields_[frmLoadComb::kFields];
  QPushButton* done_;
};

class dlgPulseInputPrmView : public QDialog {
public:
  // The logic's Form_Load has run.
  dlgPulseInputPrmView(dlgPulseInputPrm& dlg, QWidget* owner);
  QLineEdit* field(dlgPulseInputPrm::Field f) const { return fields_[f]; }
  QPushButton* cmdOK() const { return ok_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  dlgPulseInputPrm& dlg_;
  QLineEdit* fields_[4];
  QPushButton* ok_;
};

