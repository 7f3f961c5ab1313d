// The add and edit dialog of one shape on screen: the two designations with their conversion
// buttons and the example, the type's picture, the four dimensions, OK and Cancel.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class dlgAddEditMaterialDB;

class dlgAddEditMaterialDBView : public QDialog {
  Q_OBJECT
public:
  dlgAddEditMaterialDBView(dlgAddEditMaterialDB& dlg, QWidget* owner);

  QLineEdit* txtImpName() const { return boxes_[0]; }
  QLineEdit* txtMetName() const { return boxes_[1]; }
  QLineEdit* box(int k) const { return boxes_[k]; }  // 0..5: US, SI, height, width, thickness, flange

protected:
  bool eventFilter(QObject* target, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;

private:
  void take();  // the boxes into the dialog's texts
  void show_();  // the dialog's texts into the boxes

  dlgAddEditMaterialDB& dlg_;
  QLineEdit* boxes_[6];
  QLabel* example_;
};
