// The structural shapes database editor (frmMaterialDB): the whole database in a workbook of one
// sheet per shape type, shown in inches or millimetres, shapes added, edited and deleted through
// the add and edit dialog, found through the find dialog, and written back whole on Save All.
#pragma once

#include "find_dlg.h"
#include "shape_tables.h"
#include "workbook.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Clipboard;
class Prompter;
class dlgAddEditMaterialDB;
class dlgCreateMaterialDBDirectly;

// The modal windows the editor opens over itself.
class MaterialDBWindows {
public:
  virtual ~MaterialDBWindows() = default;
  virtual void ShowAddEdit(dlgAddEditMaterialDB& dlg) = 0;
  virtual void ShowFind(FindDlg& dlg) = 0;
  virtual void ShowBuilder(dlgCreateMaterialDBDirectly& dlg) = 0;
};

class frmMaterialDB;

// The editor's find window: the database editors' find dialog, shown with Find Next and Close
// only, whose search step is the editor's FindNextInGrid.
class frmFindMaterialDB : public FindDlg {
public:
  frmFindMaterialDB(Prompter& prompter, frmMaterialDB& owner);
  void cmdFind_Click() override;
  void FindNextInGrid(Workbook& grid, bool showMessage) { FindNext(grid, showMessage); }

private:
  frmMaterialDB& owner_;
};

class frmMaterialDB : public FindOwner {
public:
  static constexpr std::string_view kCaption = "Structural Shapes Database Editor";

  frmMaterialDB(Prompter& prompter, Clipboard& clipboard, std::string userAppDir, const ShapeArrays& tables,
                MaterialDBWindows& windows);

  Workbook BookI;
  bool ModifiedFlag = false, ImperialShown = true, CloseOnActivate = false;
  std::int16_t SelectedTypeIndex = 1;
  bool optMetric = false;  // optUnit(0) "Metric"; else optUnit(1) "Imperial"

  void Form_Load();
  void SetUpTypeSheets();
  std::int16_t LoadTypeSheets();
  // The shape into the current sheet's active row, each number through its shortest text.
  void ShowRecordInRow(std::string_view us, std::string_view si, const std::array<float, 4>& dimensions);
  void UnitsConversion(bool toMetric);
  // The headings of the six columns in the units shown.
  std::array<std::string, 6> SetColumnHeadings() const;
  // The designation column of the units shown: 1 imperial, 2 metric.
  std::int32_t NameColumnOfUnits() const { return ImperialShown ? 1 : 2; }

  void pbMaterialTypes_Click(std::int16_t index);
  // Each activation: the units of the active project (none without one); true when the window is to close.
  bool Form_Activate(const std::string* projectUnits);
  void optUnit_Click(std::int16_t index);
  void cmdAdd_Click();
  void cmdEdit_Click();
  void cmdDelete_Click();
  // False when the database could not be written: the changes stay marked.
  bool cmdSave_Click();
  // Exit or Esc: the save question when changed; the window then closes.
  void Cancel_Click();
  void cmdFind_Click();
  // "Builder...": the database builder over the file; the editor's sheets stay as they are.
  void Command1_Click();

  // ---- FindOwner ----
  Workbook& FindGrid() override { return BookI; }
  void FindFound(std::int32_t row, std::int32_t col, std::int32_t pFound) override;
  // The editor's find offers no replacement: any is refused.
  void FindReplace(std::string&, std::int32_t, std::int32_t, std::int16_t& action, std::int32_t) override;

private:
  void prepare(dlgAddEditMaterialDB& dlg, bool edit);
  void takeShape(const dlgAddEditMaterialDB& dlg);

  Prompter& prompter_;
  Clipboard& clipboard_;
  std::string userAppDir_;
  const ShapeArrays& tables_;
  MaterialDBWindows& windows_;
};
