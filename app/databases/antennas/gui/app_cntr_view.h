// The centre-point dialog's window: shows a dlgAppCntr, whose boxes it keeps up to date, filters
// their keys through it and hides on "Apply".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class dlgAppCntr;

class dlgAppCntrView : public QDialog {
public:
  dlgAppCntrView(dlgAppCntr& dlg, QWidget* owner);

  QLineEdit* box(int index) const { return boxes_[index]; }  // 0 vertical, 1 north, 2 east
  QLabel* unitLabel(int index) const { return units_[index]; }
  QPushButton* applyButton() const { return apply_; }

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  dlgAppCntr& dlg_;
  QLineEdit* boxes_[3];
  QLabel* units_[3];
  QPushButton* apply_;
};
