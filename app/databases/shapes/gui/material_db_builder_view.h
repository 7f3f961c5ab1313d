// The shapes database builder on screen: the type pictures, the grid of the current sheet, the row
// count box with Add, Copy, Paste, "Convert US->SI", Save All (only after a whole load) and Cancel.
#pragma once

#include <QDialog>

#include <vector>

class PickerPictureBox;
class TitledHeader;
class QLineEdit;
class QPushButton;
class WorkbookView;
class dlgCreateMaterialDBDirectly;

class dlgCreateMaterialDBDirectlyView : public QDialog {
  Q_OBJECT
public:
  dlgCreateMaterialDBDirectlyView(dlgCreateMaterialDBDirectly& dlg, QWidget* owner);
  WorkbookView* Booki() const { return book_; }

private:
  void showState();

  dlgCreateMaterialDBDirectly& dlg_;
  WorkbookView* book_;
  TitledHeader* titles_;
  QLineEdit* txtAdd_;
  std::vector<PickerPictureBox*> pictures_;
};
