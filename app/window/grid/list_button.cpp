/*
 * Decides whether the active cell offers a pick list and puts the button and the lists at that
 * cell. PlaceListButton runs on a selection change and asks HasCellList, which goes by the table
 * title, the column and, for some tables, the project. ShowCommonList and ShowSecondaryList place
 * a filled list through PlaceAtCell and then preselect the matching entry. Positions are in twips
 * from the origin that GetGridOrigin gives. The common list has to be shown first, because the
 * second one is placed by its height.
 */
#include "list_button.h"

#include "find_tables.h"
#include "offset_columns.h"
#include "formula_titles.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

using namespace FormulaTitles;

// Both ends belong to the span, and columns count from 1.
struct ColumnSpan {
  std::int32_t first, last;
};

struct Eligibility {
  std::string_view title;
  std::array<ColumnSpan, 2> cols;
};

// Fills the unused second span: no column is both at least 0 and at most -1.
constexpr ColumnSpan kNone{0, -1};

// The tables whose columns offer a list whatever the cell holds.
constexpr Eligibility kPlainTables[] = {
    {"DISCRETE APPURTENANCES", {{{2, 2}, kNone}}},
    {"DISCRETE APPURTENANCES OFFSET", {{{2, 2}, kNone}}},
    {"LADDER GEOMETRY", {{{10, 12}, kNone}}},
    {"LADDER GEOMETRY OFFSET", {{{10, 12}, kNone}}},
    {"SHROUDS", {{{3, 3}, kNone}}},
    {"LATTICE ELEMENTS", {{{7, 9}, kNone}}},
    {"TRANSMISSION LINES", {{{1, 1}, kNone}}},
    {"TRANSMISSION LINES OFFSET", {{{2, 2}, kNone}}},
    {"TRANSMISSION LINE CLUSTERS", {{{2, 2}, kNone}}},
    {"TOWER COMPONENTS", {{{2, 2}, {6, 8}}}},
    {"DESCRIPTION OF OUTRIGGER", {{{4, 5}, kNone}}},
    {"EXTRA LOADINGS", {{{1, 1}, kNone}}},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", {{{3, 4}, kNone}}},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", {{{2, 2}, kNone}}},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", {{{3, 4}, kNone}}},
    {"TRANSIT READINGS", {{{1, 1}, kNone}}},
    {"GUY ASSEMBLIES", {{{1, 4}, kNone}}},
    {"GUY TENSION(SWING)", {{{1, 1}, {3, 3}}}},
    {"GUY TENSION(PULSE)", {{{1, 1}, {3, 3}}}},
    {"GUY TENSION(TANGENT INTERCEPT)", {{{1, 1}, {3, 3}}}},
    {"GUY TENSION(DIRECT READING)", {{{1, 1}, {3, 3}}}},
    {"TRANSIT LOCATION", {{{6, 6}, kNone}}},
    {"ANTENNA MOUNTS", {{{3, 3}, kNone}}},
    {"ANTENNA MOUNTS OFFSET", {{{3, 3}, kNone}}},
    {"ANTENNAS", {{{3, 3}, {10, 10}}}},
};


// A formula table's column whose list shows the rows of a partner table, offered while the
// partner's sheet row holds something.
struct PartnerRule {
  std::string_view title;
  std::int32_t col;
  std::string_view partner;
  std::int32_t partnerRow;
};
// A title may stand here once, since HasCellList decides on the first rule that matches it.
constexpr PartnerRule kPartnerRules[] = {
    {k51, 6, k52, 8},
    {k53, 6, k52, 8},
    {k52, 6, k51, 8},
    {k54, 7, k55, 7},
    {k55, 7, k54, 7},
};

constexpr std::string_view kMaterialStandards[] = {"G", "H", "U", "C", "A", "I", "C12", "C18", "A1170"};

bool InSpans(const std::array<ColumnSpan, 2>& spans, std::int32_t col) {
  return std::any_of(spans.begin(), spans.end(), [col](ColumnSpan s) { return s.first <= col && col <= s.last; });
}

bool PartnerRowFilled(frmPelmora& win, std::string_view partner, std::int32_t row) {
  const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, partner);
  // A missing partner table counts as an empty row, so no list is offered.
  if (sheet == 0) return false;
  return !EmptyLineBV(win.bvGenTbls, sheet, row);
}

// Places a list at the cell: below it, flipped left at the right edge and above at the bottom;
// belowOffset moves the list further down (the second list hangs below the first).
void PlaceAtCell(frmPelmora& win, const GridControls& ctl, const Workbook& grid, const GridGeometry& geo,
                 PickList& list, std::int16_t nCols, std::int16_t nRows, std::int32_t belowOffset) {
  std::int32_t left0 = 0, top0 = 0;
  GetGridOrigin(win, ctl, left0, top0);
  std::int16_t w = 0;
  // Stops at the columns the list has, so nCols may be larger than their number.
  for (int c = 0; c < nCols && c < static_cast<int>(list.Columns.size()); ++c)
    w = static_cast<std::int16_t>(w + list.Columns[c].Width);
  // More items than rows bring a vertical scroll bar, whose width is added so that it does not
  // cover the last column.
  if (static_cast<std::int32_t>(list.Items.size()) > nRows)
    w = static_cast<std::int16_t>(w + ctl.Screen.TwipsPerPixelX * ctl.Screen.VScrollWidth);
  const ControlRect cell = geo.RangePosition(grid, grid.Row(), grid.Col(), grid.Row(), grid.Col());
  list.Rect = {left0 + cell.Left, top0 + cell.Top + cell.Height + belowOffset, w, cell.Height * nRows};
  // Right edges are lined up when the list would pass the grid's edge: a cell at 900, 100 wide,
  // with a list 300 wide in a grid of 1000 gives 900 + 100 - 300 = 700.
  if (left0 + geo.GridWidth(grid) < list.Rect.Left + list.Rect.Width)
    list.Rect.Left = list.Rect.Left + cell.Width - list.Rect.Width;
  // The same at the bottom: a cell at 800, 20 high, with five rows would reach 920 in a grid of
  // 900, so the list starts at 800 - 100 = 700 and ends at the cell's top.
  if (top0 + geo.GridHeight(grid) < list.Rect.Top + list.Rect.Height)
    list.Rect.Top = top0 + cell.Top - cell.Height * nRows;
}

void Preselect(PickList& list, const Workbook& grid, std::int16_t searchCol) {
  const std::string search = ListSearchText(grid.TextRC(grid.Row(), grid.Col()));
  list.SelectedItem = modSearchListView::FindListItem(list.Texts(), search, 0, searchCol, true, true, 1);
}

}  // namespace

bool HasCellList(frmPelmora& win, const Workbook& grid) {
  const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
  const std::int32_t col = grid.Col();
  // The first table with this title settles the answer, even when the column is outside its spans;
  // the rules further down are not tried.
  for (const auto& t : kPlainTables)
    if (t.title == title) return InSpans(t.cols, col);
  // Column 12 of a lattice tower's table is column 10 under tower type 3.
  if (title == "ANTENNAS OFFSET") return col == 3 || col == OffsetTableCol(win.PrjTowerType, 12);
  if (title.find("SUPPRESS PRINTING") != std::string::npos) return col >= 1 && col <= 8;
  if (CommonFunctions::isFormulaTable(title)) {
    for (const auto& r : kPartnerRules)
      if (r.title == title) return col == r.col && PartnerRowFilled(win, r.partner, r.partnerRow);
  }
  const bool materialStandard = std::find(std::begin(kMaterialStandards), std::end(kMaterialStandards),
                                          win.prjStandard) != std::end(kMaterialStandards);
  if (title == "LATTICE MAST MATERIALS") return materialStandard && col >= 3 && col <= 9;
  if (title == "MATERIAL PROPERTIES") return materialStandard && col == 1;
  return false;
}

std::int16_t ListButtonPicture(std::string_view xpStyleName) {
  if (xpStyleName == "Metallic") return 3;
  if (xpStyleName == "HomeStead") return 2;
  return 1;
}

void PlaceListButton(frmPelmora& win, GridControls& ctl, Workbook& grid, const GridGeometry& geo) {
  // A multiple selection leaves the button and the lists as they are.
  if (grid.SelectionCount() > 1) return;
  const CellRange sel = grid.GetSelection(1);
  if (sel.Row1 != sel.Row2 || sel.Col1 != sel.Col2) {
    ctl.cmdListButton.Visible = false;
    return;
  }
  grid.ShowActiveCell();
  HidePickLists(ctl);
  ListButton& button = ctl.cmdListButton;
  button.Visible = false;
  button.Picture = ListButtonPicture(ctl.xpStyleName);
  if (!HasCellList(win, grid)) {
    // With the tag gone, loadCommonList reads the material list afresh next time instead of
    // reusing it.
    ctl.lstCommonF1List.Tag.clear();
    return;
  }
  grid.SetAlignment(2);
  const ControlRect cell = geo.RangePosition(grid, grid.Row(), grid.Col(), grid.Row(), grid.Col());
  const ScreenMetrics& s = ctl.Screen;
  // In twips: an arrow 17 pixels high at 15 twips to a pixel gives 30 + 255 = 285, or 19 pixels.
  // The region below is in pixels, hence its division.
  const std::int32_t height = 2 * s.TwipsPerPixelY + s.TwipsPerPixelY * s.HScrollArrowHeight;
  const std::int32_t width = 2 * s.TwipsPerPixelX + s.TwipsPerPixelX * s.VScrollWidth;
  button.Region = {3, 3, width / s.TwipsPerPixelX - 3, height / s.TwipsPerPixelY - 3};
  std::int32_t left0 = 0, top0 = 0;
  GetGridOrigin(win, ctl, left0, top0);
  button.Rect = {left0 + cell.Left + cell.Width - width, top0 + cell.Top, width, height};
  button.Visible = true;
}

std::string ListSearchText(std::string_view cellText) {
  // "#PA12" is looked up as "12" and "#12a" as "12a", since everything from the first digit on is
  // kept. Without a leading # or without a digit the text stays whole.
  if (cellText.empty() || cellText.front() != '#') return std::string(cellText);
  const auto digit = std::find_if(cellText.begin(), cellText.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  if (digit == cellText.end()) return std::string(cellText);
  return std::string(digit, cellText.end());
}

void ShowCommonList(frmPelmora& win, GridControls& ctl, const Workbook& grid, const GridGeometry& geo,
                    std::int16_t nCols, std::int16_t nRows, std::int16_t searchCol) {
  PickList& list = ctl.lstCommonF1List;
  PlaceAtCell(win, ctl, grid, geo, list, nCols, nRows, 0);
  Preselect(list, grid, searchCol);
  list.Visible = true;
  list.HasFocus = true;
}

void ShowSecondaryList(frmPelmora& win, GridControls& ctl, const Workbook& grid, const GridGeometry& geo,
                       PickList& list, std::int16_t nCols, std::int16_t nRows, std::int16_t searchCol) {
  if (list.Items.empty()) return;
  PlaceAtCell(win, ctl, grid, geo, list, nCols, nRows, ctl.lstCommonF1List.Rect.Height);
  Preselect(list, grid, searchCol);
  list.Visible = true;
}
