// A change of the selected cell of one of the four table grids: the status bar, the format of the
// cell left, the remembered cell, the picker pop-ups, the list button, the inspection formula rows
// and the load-case header.
#pragma once

#include "grid_controls.h"
#include "table_command_host.h"
#include "table_info.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class GridPicker { PanelTypes, PlanBracingTypes, MaterialTypes, AntTypes };

// What the selection change asks of the windows around the grid and of other subsystems.
class SelectionHost {
public:
  virtual ~SelectionHost() = default;
  virtual bool PickerVisible(GridPicker picker) const = 0;
  // Shown without a modal wait, owned by the main window and sent to the back.
  virtual void ShowPicker(GridPicker picker) = 0;
  virtual void ClosePicker(GridPicker picker) = 0;
  virtual void SetPlanBracingLegs(std::int16_t legs) = 0;
  virtual void SetMaterialArrows(bool visible) = 0;
  virtual void FocusGrid(Workbook& grid) = 0;
  virtual void CloseFooter() = 0;
  // The split view's row synchronisation and data synchronisation of two-part tables.
  virtual void SyncTwoPartRows() = 0;
  virtual void SyncTwoPartData() = 0;
  // Recalculates one row of an inspection formula table.
  virtual void CalcFormulaRowBV(Workbook& bvGenTbls, std::int32_t sheet, std::int32_t row, std::int32_t col,
                                const TblInfo& info, std::string_view units) = 0;
};

// The program-wide settings read here.
struct SelectionSettings {
  bool ShowPopUpDlgs = true;
  std::int16_t EditionMode = 0;
  std::string UserAppDir;
  bool SplitVisible = false;  // tclSplit is shown
};

// The letter, title, Override Loads flag and gust option of the load case on display.
struct LoadCaseHeader {
  std::string lbLoadName, txtLoadTitle, txtGh;
  std::int16_t chkOverrideLoads = 0;
};

struct SelectionContext {
  SelectionHost& host;
  TableCommandHost& commands;  // the shared sheets' synchronisation
  const GridGeometry& geo;
  SelectionSettings settings;
};

// The grid is current: it shows the workbook of a grid of the pane used last.
bool IsCurrentGrid(const frmPelmora& win, const Workbook& grid);
void ShowCellPosition(GridControls& ctl, const Workbook& grid);
// The note of the active cell; an empty cell's note (the complaint of a check the program ran by
// itself at opening) only once the user had the data checked, so that no error stands beside a
// cell the user has not yet typed into.
void ShowCellNote(GridControls& ctl, const frmPelmora& win, const Workbook& grid);
// Gives the remembered cell its table's number format and alignment back.
void RestorePrevCellFormat(frmPelmora& win, const GridControls& ctl);
void BookSelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, Workbook& grid, bool hasFocus);

// The four grids' handlers; the load-case ones fill the pane's load-case header.
void bkGenTbls_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus);
void bkLCTbls_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus,
                        LoadCaseHeader& header);
void bkLCSplit_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus,
                         LoadCaseHeader& header);
void bkGenSplit_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus,
                          LoadCaseHeader& header);
