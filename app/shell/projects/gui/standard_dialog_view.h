// The "Select Standard" window on screen: shows a dlgStandard and forwards its events.
#pragma once

#include <QDialog>

#include <array>

#include "standard_dialog.h"

class QPushButton;
class QRadioButton;
class ControlBindings;

class dlgStandardView : public QDialog {
public:
  dlgStandardView(dlgStandard& dlg, QWidget* owner);

  QRadioButton* opStandard(int index) const { return options_[index]; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

private:
  void afterEvent();

  dlgStandard& dlg_;
  ControlBindings* bindings_;
  std::array<QRadioButton*, 10> options_{};
  QPushButton* ok_;
  QPushButton* cancel_;
};

// Shows the dialog modal over the parent (the caller has loaded and preset it). True after OK.
bool RunStandardDialog(QWidget* parent, dlgStandard& dlg);
