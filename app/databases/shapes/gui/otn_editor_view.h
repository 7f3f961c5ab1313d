// The tower drawing information editor on screen: six tabs of fields and grids over its frmOTN,
// "Save" and "Exit" below them, the grids' pop-up menu, and the picture window that explains the
// Custom tab. The window shows its frmOTN and forwards the user's events to it.
#pragma once

#include "otn_editor.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;
class TitledHeader;
class WorkbookView;

class frmOTNView : public QDialog {
  Q_OBJECT
public:
  frmOTNView(frmOTN& form, QWidget* owner);

  frmOTN& Form() { return form_; }
  QTabWidget* SSTab1() const { return tabs_; }
  QLineEdit* txtPI(std::size_t k) const { return pi_[k]; }
  QLineEdit* txtMS(std::size_t k) const { return ms_[k]; }
  QLineEdit* txtName() const { return name_; }
  // The grid of tab 2 to 5.
  WorkbookView* Grid(std::int16_t tab) const;
  QMenu* PopUpMenu() const { return popUp_; }
  QToolButton* InformationPicture() const { return information_; }

  void reject() override;  // Exit and Esc

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void activate();
  void showState();
  void endCellEdit();
  WorkbookView* addGrid(Workbook& book, const char* name);
  void showHeadings();

  frmOTN& form_;
  QTabWidget* tabs_;
  std::array<QLineEdit*, 5> pi_{};
  std::array<QLineEdit*, 7> ms_{};
  QLineEdit* name_ = nullptr;
  std::array<WorkbookView*, 4> grids_{};
  std::array<TitledHeader*, 4> headers_{};
  QMenu* popUp_ = nullptr;
  QToolButton* information_ = nullptr;
  bool activated_ = false, exiting_ = false;
};

// "Custom property": the picture that explains the custom category.
class frmOtnCustomView : public QDialog {
  Q_OBJECT
public:
  explicit frmOtnCustomView(QWidget* owner);
};
