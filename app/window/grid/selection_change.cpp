#include "selection_change.h"

#include "list_button.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "show_rules.h"
#include "table_definitions.h"
#include "table_lookup.h"
#include "table_queries.h"
#include "text_helpers.h"
#include "window_services.h"
#include "material_picker.h"

#include <exception>

namespace {

std::string TitleOf(const Workbook& grid) { return General::GetTitleFromSheetName(grid.SheetName(grid.Sheet())); }

std::int16_t LoadCaseOf(const Workbook& grid) { return General::GetLoadCaseNum(grid.SheetName(grid.Sheet())); }

bool PickerFor(GridPicker picker, std::string_view title, std::int32_t col) {
  switch (picker) {
    case GridPicker::PanelTypes: return PickerForCell(title, col) == PopUpPicker::PanelTypes;
    case GridPicker::PlanBracingTypes: return PickerForCell(title, col) == PopUpPicker::PlanBracingTypes;
    case GridPicker::MaterialTypes: return PickerForCell(title, col) == PopUpPicker::MaterialTypes;
    case GridPicker::AntTypes: return PickerForCell(title, col) == PopUpPicker::AntTypes;
  }
  return false;
}

constexpr GridPicker kPickers[] = {GridPicker::PanelTypes, GridPicker::PlanBracingTypes, GridPicker::MaterialTypes,
                                   GridPicker::AntTypes};

// The material picker stays while a command asks it to.
bool KeptOpen(const frmPelmora& win, GridPicker picker) {
  return picker == GridPicker::MaterialTypes && win.forseKeepDlg;
}

void UpdatePickers(frmPelmora& win, const SelectionContext& cx, Workbook& grid, bool hasFocus,
                   std::string_view title) {
  SelectionHost& h = cx.host;
  for (GridPicker p : kPickers) {
    if (hasFocus && cx.settings.ShowPopUpDlgs && PickerFor(p, title, grid.Col())) {
      if (p == GridPicker::PlanBracingTypes) {
        std::int16_t legs = 0;
        h.SetPlanBracingLegs(GetNumLegByElev(win, 5.0f, legs, nullptr) ? legs : 0);
      }
      if (!h.PickerVisible(p)) {
        if (p == GridPicker::MaterialTypes) h.SetMaterialArrows(MaterialArrowsVisible(cx.settings.UserAppDir));
        h.ShowPicker(p);
      }
      h.FocusGrid(grid);
    } else if (!KeptOpen(win, p)) {
      h.ClosePicker(p);
    }
  }
}

// The header of the load case of the grid's sheet.
void FillHeader(const frmPelmora& win, std::int16_t n, LoadCaseHeader& header, bool withGust) {
  const std::size_t k = static_cast<std::size_t>(n - 1);
  header.lbLoadName = General::GetColumnLetters(n);
  if (k < win.LCTitles.size()) header.txtLoadTitle = win.LCTitles[k];
  if (k < win.LCOverrideLoads.size()) header.chkOverrideLoads = win.LCOverrideLoads[k];
  if (withGust && k < win.LCGustOption.size()) header.txtGh = std::to_string(win.LCGustOption[k]);
}

bool SameSheetName(const Workbook& a, const Workbook& b) { return a.SheetName(a.Sheet()) == b.SheetName(b.Sheet()); }

}  // namespace

// The grid of the pane used last, by the grid itself: the two panes share one workbook while they
// show tables of one kind, and the pane not in use must not write the status bar.
bool IsCurrentGrid(const frmPelmora& win, const Workbook& grid) {
  if (win.LastClicked == 1) return &grid == &win.bkGenTbls || &grid == &win.bkLCTbls;
  if (win.LastClicked == 2) return &grid == &win.bkGenSplit || &grid == &win.bkLCSplit;
  return false;
}

void ShowCellPosition(GridControls& ctl, const Workbook& grid) {
  ctl.StatusPosition = "Row=" + std::to_string(ShownRowNumber(grid, grid.Row())) + ";  Col=" + std::to_string(grid.Col());
}

void ShowCellNote(GridControls& ctl, const frmPelmora& win, const Workbook& grid) {
  const CellValidation* v = grid.ValidationRC(grid.Row(), grid.Col());
  const bool untouched = std::holds_alternative<std::monostate>(grid.ValueRC(grid.Row(), grid.Col()));
  const bool complaint = v && v->Text.rfind("ERROR: ", 0) == 0;
  ctl.StatusNote = v && !(complaint && untouched && !win.Flags.HadDataCheck) ? v->Text : std::string();
}

void RestorePrevCellFormat(frmPelmora& win, const GridControls& ctl) {
  if (ctl.LastSelRow < 1 || ctl.LastSelCol < 1) return;
  if (ctl.LastSelLC > win.PrjNOfLC || ctl.LastSelLC < 0) return;
  if (ctl.LastSelLC > static_cast<std::int16_t>(win.bvLCTbls.size())) return;
  Workbook& book = ctl.LastSelLC == 0 ? win.bvGenTbls : win.bvLCTbls[ctl.LastSelLC - 1];
  try {
    if (ctl.LastSelSheet > 1) book.SetSheet(ctl.LastSelSheet);
    book.SetSelection(ctl.LastSelRow, ctl.LastSelCol, ctl.LastSelRow, ctl.LastSelCol);
    if (book.Locked()) return;
    const std::int16_t index = General::FindTblIndex(TitleOf(book), win.TblInfoList,
                                                     static_cast<std::int16_t>(win.TblInfoList.size()) - 1, -1);
    if (index < 0) return;
    SetColumnFormat(book, win.TblInfoList[index], ctl.LastSelCol);
  } catch (const std::exception&) {
    // the cell stays as it was
  }
}

void BookSelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, Workbook& grid, bool hasFocus) {
  cx.host.SyncTwoPartRows();
  const std::int16_t n = LoadCaseOf(grid);
  try {
    const bool current = IsCurrentGrid(win, grid);
    if (current || ctl.LastSelRow == 0) {
      ShowCellPosition(ctl, grid);
      ShowCellNote(ctl, win, grid);
    }
    const std::string title = hasFocus ? TitleOf(grid) : std::string();
    if (cx.geo.GridVisible(grid)) {
      if (current) RestorePrevCellFormat(win, ctl);
      ctl.LastSelLC = n;
      if (current || ctl.LastSelRow == 0) {
        ctl.LastSelFirstRow = grid.Row() == grid.FixedRows() + 1;
        ctl.LastSelRow = grid.Row();
        ctl.LastSelSheet = static_cast<std::int16_t>(grid.Sheet());
        ctl.LastSelCol = grid.Col();
      }
    }
    UpdatePickers(win, cx, grid, hasFocus, title);
    if (current) PlaceListButton(win, ctl, grid, cx.geo);
    if (cx.settings.EditionMode == 1) {
      const std::string table = TitleOf(grid);
      if (CommonFunctions::isFormulaTable(table)) {
        const std::int16_t index = General::FindTblIndex(table, win.TblInfoList,
                                                         static_cast<std::int16_t>(win.TblInfoList.size()) - 1, -1);
        if (index >= 0)
          for (std::int32_t r = grid.FixedRows() + 1; r <= grid.MaxRow(); ++r)
            cx.host.CalcFormulaRowBV(win.bvGenTbls, grid.Sheet(), r, grid.Col(), win.TblInfoList[index], win.prjUnits);
      }
    }
  } catch (const std::exception&) {
    cx.host.CloseFooter();
  }
}

void bkGenTbls_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus) {
  BookSelChange(win, ctl, cx, win.bkGenTbls, hasFocus);
  if (win.LastClicked == 1) cx.host.SyncTwoPartData();
  if (cx.settings.SplitVisible) {
    cx.host.SyncTwoPartRows();
    if (SameSheetName(win.bkGenTbls, win.bkGenSplit) && win.LastClicked == 1) cx.commands.SynchronizeWork();
  }
}

void bkLCTbls_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus,
                        LoadCaseHeader& header) {
  const std::int16_t n = LoadCaseOf(win.bkLCTbls);
  BookSelChange(win, ctl, cx, win.bkLCTbls, hasFocus);
  if (n > 0) FillHeader(win, n, header, true);
  if (cx.settings.SplitVisible && SameSheetName(win.bkLCTbls, win.bkLCSplit) && win.LastClicked == 1)
    cx.commands.SynchronizeWork();
}

void bkLCSplit_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus,
                         LoadCaseHeader& header) {
  const std::int16_t n = LoadCaseOf(win.bkLCSplit);
  BookSelChange(win, ctl, cx, win.bkLCSplit, hasFocus);
  if (n > 0) FillHeader(win, n, header, false);
  if (win.LastClicked == 2 && SameSheetName(win.bkLCTbls, win.bkLCSplit)) cx.commands.SynchronizeWork();
}

void bkGenSplit_SelChange(frmPelmora& win, GridControls& ctl, const SelectionContext& cx, bool hasFocus,
                          LoadCaseHeader& header) {
  const std::int16_t n = LoadCaseOf(win.bkGenSplit);
  BookSelChange(win, ctl, cx, win.bkGenSplit, hasFocus);
  if (n > 0) FillHeader(win, n, header, false);
  if (win.LastClicked == 2) {
    cx.host.SyncTwoPartData();
    if (SameSheetName(win.bkGenTbls, win.bkGenSplit)) cx.commands.SynchronizeWork();
  }
}
