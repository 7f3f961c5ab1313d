// The shapes database editor on screen: the eight type pictures, the grid of the current type's
// sheet, the commands and the unit options; the add and edit dialog and the find dialog over it.
// The window shows its frmMaterialDB and forwards the user's events to it.
#pragma once

#include "material_db_editor.h"
#include "mouse_wheel.h"
#include "qt_clipboard.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class PickerPictureBox;
class TitledHeader;
class QHeaderView;
class QRadioButton;
class QPushButton;
class WorkbookView;
class dlgAddEditMaterialDB;

class frmMaterialDBView : public QDialog, public MaterialDBWindows, public MouseWheelTarget {
  Q_OBJECT
public:
  // projectUnits: the units of the main window's active project, none without one.
  frmMaterialDBView(Prompter& prompter, std::string userAppDir, const ShapeArrays& tables, QWidget* owner,
                    std::optional<std::string> projectUnits);
  ~frmMaterialDBView() override;

  frmMaterialDB& Form() { return form_; }
  WorkbookView* BookI() const { return book_; }

  // ---- MaterialDBWindows ----
  void ShowAddEdit(dlgAddEditMaterialDB& dlg) override;
  void ShowFind(FindDlg& dlg) override;
  void ShowBuilder(dlgCreateMaterialDBDirectly& dlg) override;
  // ---- MouseWheelTarget ----
  void MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) override;

  void reject() override;  // Esc and Exit

protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showState();

  QtClipboard clipboard_;
  frmMaterialDB form_;
  std::optional<std::string> projectUnits_;
  WorkbookView* book_;
  TitledHeader* titles_ = nullptr;
  std::vector<PickerPictureBox*> pictures_;
  QRadioButton *metric_, *imperial_;
  bool exiting_ = false;
};

// The editor on the user application folder's database, shown modally.
void RunMaterialDBDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir, const ShapeArrays& tables,
                         std::optional<std::string> projectUnits);
