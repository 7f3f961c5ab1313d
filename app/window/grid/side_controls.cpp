#include "side_controls.h"

#include "error_report.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

namespace {

constexpr std::string_view kPoly = "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)";
constexpr std::string_view kExpo = "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)";
constexpr std::string_view kDirect = "EXPOSURE FACTORS WIND (DIRECT)";

bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

std::string ShownTitle(const Workbook& grid) { return General::GetTitleFromSheetName(grid.SheetName(grid.Sheet())); }

std::int32_t RoundTwips(double v) { return static_cast<std::int32_t>(VB::Round(v, 0)); }

// A combo box too narrow for its widest entry is widened to it; a wider one keeps its width.
void FitWidth(SideControl& combo, const SideControlContext& cx) {
  if (!cx.TextPixels) return;
  std::int32_t widest = 0;
  for (const auto& e : combo.Entries) widest = std::max(widest, cx.TextPixels(e));
  const ScreenMetrics& s = cx.Screen;
  const std::int32_t needed = RoundTwips(s.TwipsPerPixelX * s.VScrollWidth + RoundTwips(s.TwipsPerPixelX * (widest + 20.0)));
  combo.Rect.Width = std::max(combo.Rect.Width, needed);
}

ControlRect Cell(const SideControlContext& cx, const Workbook& grid, std::int32_t row, std::int32_t col) {
  return cx.geo.RangePosition(grid, row, col, row, col);
}

// The usual place: 30 twips into the cell, the control's bottom on the cell's bottom.
void PlaceAt(SideControl& c, const SideControlContext& cx, const ControlRect& cell, std::int32_t height) {
  const ControlRect& tab = cx.tclMain;
  c.Rect.Left = tab.Left + cell.Left + 30;
  c.Rect.Top = RoundTwips(tab.Top - 15 + RoundTwips(cell.Height - height));
}

// Shared steps of the two exposure combo boxes; a load case out of range shows nothing.
void ShowExposureCombo(frmPelmora& win, SideControls& sc, SideControl& combo, const Workbook& grid,
                       const SideControlContext& cx, bool valueCombo) {
  const std::int16_t lc = General::GetLoadCaseNum(grid.SheetName(grid.Sheet()));
  if (lc < 0 || lc > win.PrjNOfLC || lc > kMaxLoadCaseSlot) return;
  combo.ListIndex = valueCombo ? win.LCExpValue[lc] : win.LCExpFormulaType[lc];
  FitWidth(combo, cx);
  const std::string title = ShownTitle(grid);
  std::int32_t col = win.prjStandard == "A1170" ? 6 : 8;
  std::int32_t shift = 0;
  if (title == kExpo) col = 6;
  else if (title == kDirect) {
    col = 5;
    shift = sc.cmbExpType.Rect.Width;
  } else if (title == kPoly) col = 9;
  const ControlRect cell = Cell(cx, grid, 3, col);
  const ControlRect& tab = cx.tclMain;
  sc.picExpFactor.Rect.Top = lc != 0 ? RoundTwips(tab.Top + 25 + 2.0 * cell.Height) : tab.Top;
  sc.picExpFactor.Rect.Left = tab.Left + cell.Left + shift + 30;
  combo.Visible = true;
  sc.picExpFactor.Visible = true;
}

}  // namespace

void cmbExpValue_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx) {
  if (!OneOf(win.prjStandard, {"C18", "C12", "G", "H", "A1170"})) return;
  try {
    SideControl& c = sc.cmbExpValue;
    c.Entries = {"Wind Speed", "Wind Pressure", "Height Factor"};
    win.cmbExpValueItems = c.Entries;
    ShowExposureCombo(win, sc, c, grid, cx, true);
    win.cmbExpValueIndex = c.ListIndex;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "cmbExpValue_Show", CodeUnit::Form, "frmPelmora");
  }
}

void cmbExpType_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx) {
  const bool uPole = win.prjStandard == "U" && win.PrjTowerType == 3;
  if (!uPole && !OneOf(win.prjStandard, {"C18", "C12", "G", "H", "A1170"})) return;
  try {
    sc.cmbExpType.Entries = {win.prjStandard == "A1170" ? "Mzcat Formula" : "Env. Canada", "Exponential",
                             "Polynomial", "Direct"};
    ShowExposureCombo(win, sc, sc.cmbExpType, grid, cx, false);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "cmbExpType_Show", CodeUnit::Form, "frmPelmora");
  }
}

void cmbOMFormat_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx) {
  try {
    SideControl& c = sc.cmbOMtable;
    c.Entries = {"Position by Centre Point", "Position by End Point"};
    c.ListIndex = win.PrjOMFormat;
    FitWidth(c, cx);
    const std::int32_t col = grid.SheetName(grid.Sheet()) == "DISCRETE APPURTENANCES OFFSET" ? 7 : 5;
    PlaceAt(c, cx, Cell(cx, grid, 1, col), c.Rect.Height);
    c.Visible = true;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "cmbOMFormat_Show", CodeUnit::Form, "frmPelmora");
  }
}

void frmFWMeasure_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx) {
  // Placed by the format combo box's height, so the frame reaches down over the first rows.
  PlaceAt(sc.frmFWMeasure, cx, Cell(cx, grid, 1, 6), sc.cmbOMtable.Rect.Height);
  sc.optFW = win.PrjFWMeasure;
  sc.frmFWMeasure.Visible = true;
}

void cmdApply_Show(frmPelmora&, SideControls& sc, const Workbook& grid, const SideControlContext& cx) {
  const ControlRect cell = Cell(cx, grid, 1, 7);
  PlaceAt(sc.cmdApply, cx, cell, sc.cmdApply.Rect.Height);
  sc.cmdApply.Rect.Left = cx.tclMain.Left + cell.Left + 2000 + 30;
}

void ShowGustFactorPanel(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx) {
  if (win.prjStandard == "A1170") {
    sc.picfrmGh.Visible = false;
    return;
  }
  const ControlRect cell = Cell(cx, grid, 1, 7);
  PlaceAt(sc.picfrmGh, cx, cell, sc.picfrmGh.Rect.Height);
  sc.picfrmGh.Rect.Left = cell.Left;  // inside the split pane's load-case frame
  sc.optGhDef = static_cast<std::int32_t>(VB::Val(win.txtGh));
  sc.picfrmGh.Visible = true;
}

void MoveWithMainPane(SideControls& sc, std::int32_t dx, std::int32_t dy) {
  // The exposure combos sit within their panel and the gust panel within the load-case frame.
  for (SideControl* c : {&sc.picExpFactor, &sc.cmbOMtable, &sc.frmFWMeasure, &sc.cmdApply}) {
    c->Rect.Left += dx;
    c->Rect.Top += dy;
  }
}
