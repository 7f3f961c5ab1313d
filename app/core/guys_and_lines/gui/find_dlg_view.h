// The find dialog's window: shows a FindDlg and forwards its buttons.
#pragma once

#include <QDialog>

class FindDlg;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FindDlgView : public QDialog {
  Q_OBJECT

public:
  FindDlgView(FindDlg& dlg, QWidget* owner);

private:
  void takeControls();
  void showReplacePart(bool shown);

  FindDlg& dlg_;
  QLineEdit *txtFindWh_, *txtRaplaceWith_;
  QLabel* lbRaplaceWith_;
  QPushButton *cmdFind_, *cmdClose_, *Command1_, *cmdReplaceAll_;
  QComboBox* cbSearchBy_;
  QCheckBox* chMatchCase_;
};
