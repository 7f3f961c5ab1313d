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

// What the numeric key filter reads of a line edit.
TextBoxState BoxStateOf(const QLineEdit& edit);
// Runs a filter on a typed character; a refused one is dropped, a changed one typed instead.
using KeyFilter = std::function<std::int16_t(const TextBoxState&, std::int16_t)>;
bool FilterTypedKey(QLineEdit& edit, QEvent* event, const KeyFilter& filter);
