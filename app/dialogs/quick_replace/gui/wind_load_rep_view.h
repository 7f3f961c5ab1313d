// The quick-replace dialog on screen: three tabs of grids and title boxes, the loading-condition
// tree with check boxes, and Replace and Cancel. Ctrl+C and Ctrl+V copy and paste the focused
// grid's selection as tab-separated text.
#pragma once

#include "wind_load_rep.h"
#include "workbook_view.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

class dlgWindLoadRepView : public QDialog {
public:
  // The logic was opened by its caller; the view runs its activation.
  dlgWindLoadRepView(dlgWindLoadRep& dlg, QWidget* owner);
  QTabWidget* XTab() const { return tabs_; }
  WorkbookView* grid(int k) const { return grids_[k]; }  // bkWindL, bkRepTo, bkChangeBy, bkLodFac, bkrepLodFac
  QTreeWidget* tvLoadingCon() const { return tree_; }
  QCheckBox* chkIced() const { return iced_; }
  QCheckBox* chkNonIced() const { return nonIced_; }
  QCheckBox* chkSetDefault() const { return setDefault_; }
  QLineEdit* txtOrigTitle() const { return orig_; }
  QLineEdit* txtReptitle() const { return rep_; }
  QPushButton* cmdReplace() const { return replace_; }
  QPushButton* cmdCancel() const { return cancel_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void fillTree();
  void showChecks();
  void sync();
  bool clipboardKey(WorkbookView& grid, int keyCode, int shift);

  dlgWindLoadRep& dlg_;
  QTabWidget* tabs_;
  WorkbookView* grids_[5];
  QTreeWidget* tree_;
  QCheckBox *iced_, *nonIced_, *alignWind_, *setDefault_, *matchCase_;
  QLineEdit *orig_, *rep_;
  QPushButton *replace_, *cancel_;
  WorkbookView* focusedGrid_ = nullptr;
  bool clipKeyHandled_ = false;
  bool filling_ = false;
};

// The selection of a grid's workbook as tab-separated rows, and such text pasted at its current
// cell as typed entries.
std::string SelectionText(const Workbook& book);
void PasteText(Workbook& book, const std::string& text);
