/*
 * Fills one shared pick list with choices that suit the active cell of a grid, then shows it. A
 * button click hides a visible list or starts a load, which reads the sheet's title and the cell
 * and runs the builders whose conditions match. A builder sets the headings, adds the rows, tags
 * the list and writes the placement, so a later builder's placement replaces an earlier one's. The
 * tag outlives the load and decides whether the next one builds the material list again. Antenna
 * cells leave early for a picker or a search window.
 */
#include "pick_lists.h"

#include "find_tables.h"
#include "id_lookups.h"
#include "list_button.h"
#include "offset_columns.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "text_helpers.h"
#include "tx_line_names.h"
#include "vb_rules.h"

#include <string>
#include <vector>

namespace PickListBuild {

std::string NumberText(double value) { return VB::CStr(value); }

// With three decimals, 0.12345 becomes the text 0.123.
std::string RoundedText(double value, int decimals) { return VB::CStr(VB::Round(value, decimals)); }

// Calls back for the rows below the fixed ones: with 2 fixed rows and 10 in all, rows 3 to 10. The
// callback reads from the book's current sheet, so the table is made current first, and it stays
// current afterwards. A table that is not found gives no calls, which leaves a builder's list with
// headings alone.
void ForEachRow(frmPelmora& win, std::string_view title,
                const std::function<void(Workbook& book, std::int32_t row)>& row) {
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet == 0) return;
  book.SetSheet(sheet);
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) row(book, r);
}

// First step of the builders here. It also hides the pick lists, so a list is refilled out of
// sight and appears again through the Show calls at the end of loadCommonList.
void Prepare(GridControls& ctl, std::initializer_list<std::string_view> headings, bool hidden, bool flat,
             bool narrow) {
  PickList& list = ctl.lstCommonF1List;
  list.Prepare(narrow);
  HidePickLists(ctl);
  for (auto h : headings) list.AddColumn(std::string(h));
  list.HideColumnHeaders = hidden;
  list.FlatHeaders = flat;
}

}  // namespace PickListBuild

namespace {

using namespace PickListBuild;

// Sub-items of the numbers of columns first to last, rounded to three decimals.
void RoundedCols(const Workbook& book, std::int32_t row, std::int32_t first, std::int32_t last,
                 std::vector<std::string>& out) {
  for (std::int32_t c = first; c <= last; ++c) out.push_back(RoundedText(book.NumberRC(row, c), 3));
}

// Last step of the builders here. The tag names the content for the next load's check; without a
// text measuring service the columns are not fitted.
void Finish(GridControls& ctl, const PickListServices& s, std::string tag, int fitCols) {
  ctl.lstCommonF1List.Tag = std::move(tag);
  if (s.TextWidth) ctl.lstCommonF1List.FitColumns(s.TextWidth, fitCols);
}

// The base list of a load, built before the title's own builder gets its turn. Column 1 is text
// and columns 2 to 8 are numbers, which together fill the eight headings.
void MaterialTypes(frmPelmora& win, GridControls& ctl, const PickListServices& s, std::string_view title,
                   ListPlacement& place) {
  Prepare(ctl, {"Shape", "ID", "# ", "Orient.", "Height", "Width", "Web", "Flange"}, false, true);
  ForEachRow(win, "MATERIAL TYPES", [&](Workbook& b, std::int32_t r) {
    std::vector<std::string> sub;
    RoundedCols(b, r, 2, 8, sub);
    ctl.lstCommonF1List.AddItem(VB::Trim(b.TextRC(r, 1)), std::move(sub));
  });
  // Both discrete titles share one tag. As it differs from the tag loadCommonList tests for, a
  // list built for them is built again at the next load.
  const bool discrete = title == "DISCRETE APPURTENANCES" || title == "DISCRETE APPURTENANCES OFFSET";
  Finish(ctl, s, discrete ? "DISCRETE APPURTENANCES" : "LATTICE MAST MATERIALS", -1);
  place = {8, 5, 1};
}

void BoltGroups(frmPelmora& win, GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  Prepare(ctl, {"ID", "Line ID", "Gage line", "End Dist.", "Comment"}, false, false);
  ctl.lstCommonF1List.Sorted = true;
  ForEachRow(win, "BOLT GROUPS", [&](Workbook& b, std::int32_t r) {
    std::vector<std::string> sub;
    RoundedCols(b, r, 2, 4, sub);
    // The comment is taken from the table's last column, wherever that lies, and not from column
    // 5.
    sub.push_back(FileFunctions::CleanString(b.TextRC(r, b.MaxCol()), false));
    ctl.lstCommonF1List.AddItem(NumberText(b.NumberRC(r, 1)), std::move(sub));
  });
  Finish(ctl, s, "BOLT GROUPS", -1);
  place = {5, 5, 0};
}

void TxLineNames(GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  Prepare(ctl, {"Name"}, true, false);
  ctl.lstCommonF1List.Sorted = true;
  std::vector<std::string> names;
  // The imperial catalogue, whatever the project's units; a failed read shows what was read.
  General::ReadTxLineDBNames(s.Folders.UserAppDir, "I", names);
  // Index 0 holds no name, so the catalogue starts at 1. Names that are blank once cleaned are
  // skipped, but the others are added in their uncleaned spelling.
  for (std::size_t i = 1; i < names.size(); ++i)
    if (!FileFunctions::CleanString(names[i], false).empty()) ctl.lstCommonF1List.AddItem(names[i]);
  Finish(ctl, s, "TRANSMISSION LINES", -1);
  place = {1, 5, 0};
}

// Columns 2 to 4 are numbers and get rounded; columns 5 to 7 are passed on as the text they hold.
void TowerComponents(frmPelmora& win, GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  Prepare(ctl, {"ID", "Material ID", "Length Offset", "Length", "Flange", "Start", "Mid", "End"}, false, false);
  ctl.lstCommonF1List.Sorted = true;
  ForEachRow(win, "TOWER COMPONENTS", [&](Workbook& b, std::int32_t r) {
    std::vector<std::string> sub;
    RoundedCols(b, r, 2, 4, sub);
    for (std::int32_t c = 5; c <= 7; ++c) sub.push_back(b.TextRC(r, c));
    ctl.lstCommonF1List.AddItem(NumberText(b.NumberRC(r, 1)), std::move(sub));
  });
  Finish(ctl, s, "TOWER COMPONENTS", 7);
  place = {7, 5, 0};
}

void LatticeElements(frmPelmora& win, GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  ctl.lstTrussLegs.Items.clear();
  Prepare(ctl, {"ID", "Panel Type", "# of Legs ", "Orientation", "Panel Height", "Face Width", "Leg", "Diagonal",
                "Horizontal"},
          false, true);
  ForEachRow(win, "LATTICE ELEMENTS", [&](Workbook& b, std::int32_t r) {
    // Column 2 is text, so it goes in unrounded ahead of the numbers from column 3 on; the
    // sub-items must follow the order of the headings.
    std::vector<std::string> sub{b.TextRC(r, 2)};
    RoundedCols(b, r, 3, 9, sub);
    ctl.lstCommonF1List.AddItem(NumberText(b.NumberRC(r, 1)), std::move(sub));
  });
  Finish(ctl, s, "LATTICE ELEMENTS", -1);
  place = {8, 5, 0};
}

void DiscreteAreas(frmPelmora& win, GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  Prepare(ctl, {"ID", "Flat/Round", "Length", "Weight", "CaAa Front", "CaAa Side", "Thickness of Ice",
                "Elevation Offset"},
          false, true);
  ForEachRow(win, "DISCRETE PROJECTED AREA", [&](Workbook& b, std::int32_t r) {
    std::vector<std::string> sub{b.TextRC(r, 2)};
    RoundedCols(b, r, 3, 8, sub);
    ctl.lstCommonF1List.AddItem(NumberText(b.NumberRC(r, 1)), std::move(sub));
  });
  Finish(ctl, s, "DISCRETE APPURTENANCES_CaAa", -1);
  place = {8, 5, 0};
}

// A fixed list of two codes with their meanings, no headings.
void TwoCodes(GridControls& ctl, const PickListServices& s, std::string tag,
              std::initializer_list<std::pair<const char*, const char*>> codes, ListPlacement& place) {
  Prepare(ctl, {"1", "2"}, true, false);
  for (auto [code, meaning] : codes) ctl.lstCommonF1List.AddItem(code, {meaning});
  Finish(ctl, s, std::move(tag), -1);
  // The row count follows the codes, so two codes give a list two columns wide and two rows high.
  place = {2, static_cast<std::int16_t>(codes.size()), 0};
}

bool IsAntennaTable(std::string_view t) {
  return t == "ANTENNAS" || t == "ANTENNAS OFFSET" || t == "ANTENNA MOUNTS" || t == "ANTENNA MOUNTS OFFSET";
}

}  // namespace

// Entry point of a load. The tests below are not exclusive: several builders may run in turn on
// the same list, and their order decides which content and placement remain.
void loadCommonList(frmPelmora& win, GridControls& ctl, Workbook& grid, const PickListServices& services) {
  PickList& list = ctl.lstCommonF1List;
  // Reset on each load because some builders switch sorting on and MaterialTypes relies on it
  // being off.
  list.Sorted = false;
  const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
  const std::int32_t row = grid.Row(), col = grid.Col();
  ListPlacement place;
  // Entries from an earlier cell must not reappear in the secondary list shown at the end.
  ctl.lstTrussLegs.Items.clear();
  // A list that still carries the lattice tag is kept as it is, and place then keeps its defaults
  // unless a later builder sets it. Any other tag means that other content has replaced the
  // materials.
  if (list.Tag != "LATTICE MAST MATERIALS") MaterialTypes(win, ctl, services, title, place);
  if (title == "TOWER COMPONENTS" && col >= 6 && col <= 8) BoltGroups(win, ctl, services, place);

  // These cells choose from a window of their own. The return comes even without an antenna
  // service, so no list is shown for them.
  if ((title == "ANTENNAS" && col == 10) ||
      (title == "ANTENNAS OFFSET" && col == OffsetTableCol(win.PrjTowerType, 12))) {
    if (services.Antennas) services.Antennas->ShowMountMemberPicker(grid);
    return;
  }
  if (col == 3 && IsAntennaTable(title)) {
    if (services.Antennas) services.Antennas->ShowAntennaSearch(grid);
    return;
  }
  // Reached when the cell called for neither antenna window, so the search no longer counts as
  // visible.
  ctl.frmAntennaSearchVisible = false;

  if (title == "TRANSMISSION LINE CLUSTERS" || title == "TRANSMISSION LINES" || title == "TRANSMISSION LINES OFFSET")
    TxLineNames(ctl, services, place);
  if (title == "LATTICE MAST MATERIALS") {
    // The cell's content picks the list here: text that begins with TC brings the tower
    // components, and a number that rounds to a known truss leg ID brings the lattice elements.
    const std::string text = grid.TextRC(row, col);
    if (text.rfind("TC", 0) == 0) TowerComponents(win, ctl, services, place);
    const double number = grid.NumberRC(row, col);
    if (number != 0 && IdLookups(win).IsTrussLegID(static_cast<std::int32_t>(VB::Round(number, 0))))
      LatticeElements(win, ctl, services, place);
  }
  if (col == 2 && (title == "DISCRETE APPURTENANCES" || title == "DISCRETE APPURTENANCES OFFSET") &&
      grid.TextRC(row, col).rfind("#PA", 0) == 0)
    DiscreteAreas(win, ctl, services, place);
  if (title == "EXTRA LOADINGS")
    TwoCodes(ctl, services, "EXTRA LOADINGS", {{"C", "(Concentrated)"}, {"D", "(Distributed)"}}, place);
  // A match anywhere in the title is enough, unlike the exact titles tested above.
  if (title.find("SUPPRESS PRINTING") != std::string::npos)
    TwoCodes(ctl, services, "SUPPRESS PRINTING", {{"0", "(not suppressed)"}, {"1", "(suppressed)"}}, place);
  LoadInspectionList(win, ctl, title, col, services, place);

  // Without geometry the list stays filled and tagged but is not shown.
  if (!services.Geometry) return;
  ShowCommonList(win, ctl, grid, *services.Geometry, place.Cols, place.Rows, place.SearchCol);
  ShowSecondaryList(win, ctl, grid, *services.Geometry, ctl.lstTrussLegs, place.Cols, place.Rows, place.SearchCol);
}

// Works as a toggle: a click on an open list closes it without loading anything, and the next
// click loads for the cell that is active then.
void cmdListButton_Click(frmPelmora& win, GridControls& ctl, const PickListServices& services) {
  Workbook& grid = GetActiveBook(win);
  if (ctl.lstCommonF1List.Visible) {
    HidePickLists(ctl);
    return;
  }
  loadCommonList(win, ctl, grid, services);
}
