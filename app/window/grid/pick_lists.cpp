/*
 * Fills the common pick list for the active cell and has it shown there. A click on the list
 * button hides a visible list or runs loadCommonList, which starts from the material list and lets
 * matching rules replace the content, so the last match wins. Project tables become lists through
 * BuildSourceList, which follows a SourceListSpec and reads the rows with ForEachRow; short fixed
 * lists are built directly. The size and search column travel along in a ListPlacement, and the
 * list's Tag tells what it holds.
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

std::string RoundedText(double value, int decimals) { return VB::CStr(VB::Round(value, decimals)); }

void ForEachRow(frmPelmora& win, std::string_view title,
                const std::function<void(Workbook& book, std::int32_t row)>& row) {
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet == 0) return;
  // The sheet stays active in bvGenTbls after the loop, and the callback reads its cells from it.
  book.SetSheet(sheet);
  // Starts below the fixed rows and passes blank rows on as well.
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) row(book, r);
}

void Prepare(GridControls& ctl, std::initializer_list<std::string_view> headings, bool hidden, bool flat,
             bool narrow) {
  PickList& list = ctl.lstCommonF1List;
  // This clears both header flags, so they are set after it; Sorted and Tag keep their values.
  list.Prepare(narrow);
  HidePickLists(ctl);
  for (auto h : headings) list.AddColumn(std::string(h));
  list.HideColumnHeaders = hidden;
  list.FlatHeaders = flat;
}

}  // namespace PickListBuild

namespace {

using namespace PickListBuild;

// How a list column is read from its source row.
enum class CellRead {
  Number,   // the number in its shortest form
  Rounded,  // the number rounded to three decimals
  Text,     // the text as it stands
  Trimmed,  // the text without leading and trailing blanks
  Comment,  // the row's comment (the sheet's last column), cleaned
};
// One text is made per column from first to last, both included.
struct ColumnRun {
  CellRead read;
  std::int32_t first, last;
};

// A list of the rows of a project-wide table.
struct SourceListSpec {
  std::string_view source;
  std::vector<std::string_view> headings;
  bool sorted, flat;
  std::vector<ColumnRun> columns;  // the item text first, then the sub-items
  std::string_view tag;
  int fitCols;  // the columns sized, -1 all
  ListPlacement place;
};

// One text from column 1 and seven from columns 2 to 8 fill the eight headings; search column 1 is
// the ID. The tag names the table the list serves, and loadCommonList tests it to reuse the list.
const SourceListSpec kMaterialTypes{"MATERIAL TYPES",
                                    {"Shape", "ID", "# ", "Orient.", "Height", "Width", "Web", "Flange"},
                                    false, true, {{CellRead::Trimmed, 1, 1}, {CellRead::Rounded, 2, 8}},
                                    "LATTICE MAST MATERIALS", -1, {8, 5, 1}};
// The run 0 to 0 yields a single text, as Comment takes the last column whatever the number. The
// list is sorted as text, so ID 10 stands before ID 2.
const SourceListSpec kBoltGroups{"BOLT GROUPS", {"ID", "Line ID", "Gage line", "End Dist.", "Comment"}, true, false,
                                 {{CellRead::Number, 1, 1}, {CellRead::Rounded, 2, 4}, {CellRead::Comment, 0, 0}},
                                 "BOLT GROUPS", -1, {5, 5, 0}};
const SourceListSpec kTowerComponents{
    "TOWER COMPONENTS", {"ID", "Material ID", "Length Offset", "Length", "Flange", "Start", "Mid", "End"}, true, false,
    {{CellRead::Number, 1, 1}, {CellRead::Rounded, 2, 4}, {CellRead::Text, 5, 7}}, "TOWER COMPONENTS", 7, {7, 5, 0}};
const SourceListSpec kLatticeElements{
    "LATTICE ELEMENTS",
    {"ID", "Panel Type", "# of Legs ", "Orientation", "Panel Height", "Face Width", "Leg", "Diagonal", "Horizontal"},
    false, true, {{CellRead::Number, 1, 1}, {CellRead::Text, 2, 2}, {CellRead::Rounded, 3, 9}}, "LATTICE ELEMENTS", -1,
    {8, 5, 0}};
const SourceListSpec kDiscreteAreas{
    "DISCRETE PROJECTED AREA",
    {"ID", "Flat/Round", "Length", "Weight", "CaAa Front", "CaAa Side", "Thickness of Ice", "Elevation Offset"},
    false, true, {{CellRead::Number, 1, 1}, {CellRead::Text, 2, 2}, {CellRead::Rounded, 3, 8}},
    "DISCRETE APPURTENANCES_CaAa", -1, {8, 5, 0}};

std::string ReadCell(const Workbook& b, std::int32_t row, CellRead read, std::int32_t col) {
  switch (read) {
    case CellRead::Number: return NumberText(b.NumberRC(row, col));
    case CellRead::Rounded: return RoundedText(b.NumberRC(row, col), 3);
    case CellRead::Text: return b.TextRC(row, col);
    case CellRead::Trimmed: return VB::Trim(b.TextRC(row, col));
    case CellRead::Comment: return FileFunctions::CleanString(b.TextRC(row, b.MaxCol()), false);
  }
  return {};
}

void BuildSourceList(frmPelmora& win, GridControls& ctl, const PickListServices& s, const SourceListSpec& spec,
                     ListPlacement& place) {
  PickList& list = ctl.lstCommonF1List;
  list.Prepare();
  HidePickLists(ctl);
  for (auto h : spec.headings) list.AddColumn(std::string(h));
  list.FlatHeaders = spec.flat;
  // Must be set before the rows are read, because AddItem looks at it on insertion.
  list.Sorted = spec.sorted;
  ForEachRow(win, spec.source, [&](Workbook& b, std::int32_t r) {
    std::vector<std::string> texts;
    for (const ColumnRun& run : spec.columns)
      for (std::int32_t c = run.first; c <= run.last; ++c) texts.push_back(ReadCell(b, r, run.read, c));
    // The first text becomes the item text and the rest its sub-items, so a spec needs at least
    // one column.
    std::string text = std::move(texts.front());
    texts.erase(texts.begin());
    list.AddItem(std::move(text), std::move(texts));
  });
  list.Tag = std::string(spec.tag);
  // Without a measuring function the new columns keep the width 0 they were added with.
  if (s.TextWidth) list.FitColumns(s.TextWidth, spec.fitCols);
  place = spec.place;
}

void Finish(GridControls& ctl, const PickListServices& s, std::string tag, int fitCols) {
  ctl.lstCommonF1List.Tag = std::move(tag);
  if (s.TextWidth) ctl.lstCommonF1List.FitColumns(s.TextWidth, fitCols);
}

void TxLineNames(GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  Prepare(ctl, {"Name"}, true, false);
  ctl.lstCommonF1List.Sorted = true;
  std::vector<std::string> names;
  // The imperial catalogue, whatever the project's units; a failed read shows what was read.
  General::ReadTxLineDBNames(s.Folders.UserAppDir, "I", names);
  // Entry 0 is not shown. A name is cleaned merely to see whether anything is left; the list gets
  // it as it was read.
  for (std::size_t i = 1; i < names.size(); ++i)
    if (!FileFunctions::CleanString(names[i], false).empty()) ctl.lstCommonF1List.AddItem(names[i]);
  Finish(ctl, s, "TRANSMISSION LINES", -1);
  place = {1, 5, 0};
}

// A fixed list of two codes with their meanings, no headings.
void TwoCodes(GridControls& ctl, const PickListServices& s, std::string tag,
              std::initializer_list<std::pair<const char*, const char*>> codes, ListPlacement& place) {
  Prepare(ctl, {"1", "2"}, true, false);
  for (auto [code, meaning] : codes) ctl.lstCommonF1List.AddItem(code, {meaning});
  Finish(ctl, s, std::move(tag), -1);
  place = {2, static_cast<std::int16_t>(codes.size()), 0};
}

bool IsAntennaTable(std::string_view t) {
  return t == "ANTENNAS" || t == "ANTENNAS OFFSET" || t == "ANTENNA MOUNTS" || t == "ANTENNA MOUNTS OFFSET";
}

}  // namespace

void loadCommonList(frmPelmora& win, GridControls& ctl, Workbook& grid, const PickListServices& services) {
  PickList& list = ctl.lstCommonF1List;
  // Undoes the sorting that an earlier list, such as the bolt groups, left on; Prepare does not
  // reset it, and the fixed code lists rely on the order given.
  list.Sorted = false;
  const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
  const std::int32_t row = grid.Row(), col = grid.Col();
  ListPlacement place;
  ctl.lstTrussLegs.Items.clear();
  // The material list is read again unless its tag still stands; when it is reused, place keeps
  // its default values.
  if (list.Tag != "LATTICE MAST MATERIALS") {
    BuildSourceList(win, ctl, services, kMaterialTypes, place);
    // The other tag also makes the next click read the materials afresh.
    if (title == "DISCRETE APPURTENANCES" || title == "DISCRETE APPURTENANCES OFFSET") list.Tag = "DISCRETE APPURTENANCES";
  }
  if (title == "TOWER COMPONENTS" && col >= 6 && col <= 8) BuildSourceList(win, ctl, services, kBoltGroups, place);

  // In these cells the antenna service takes over, and the common list is not shown although it
  // has been filled.
  if ((title == "ANTENNAS" && col == 10) ||
      (title == "ANTENNAS OFFSET" && col == OffsetTableCol(win.PrjTowerType, 12))) {
    if (services.Antennas) services.Antennas->ShowMountMemberPicker(grid);
    return;
  }
  if (col == 3 && IsAntennaTable(title)) {
    if (services.Antennas) services.Antennas->ShowAntennaSearch(grid);
    return;
  }
  ctl.frmAntennaSearchVisible = false;

  if (title == "TRANSMISSION LINE CLUSTERS" || title == "TRANSMISSION LINES" || title == "TRANSMISSION LINES OFFSET")
    TxLineNames(ctl, services, place);
  if (title == "LATTICE MAST MATERIALS") {
    const std::string text = grid.TextRC(row, col);
    // rfind at position 0 tests for a leading TC: TC5 matches, 5TC does not.
    if (text.rfind("TC", 0) == 0) BuildSourceList(win, ctl, services, kTowerComponents, place);
    const double number = grid.NumberRC(row, col);
    // A zero is not looked up; another number is rounded to a whole ID first, so 12.2 is tested as
    // truss leg 12.
    if (number != 0 && IdLookups(win).IsTrussLegID(static_cast<std::int32_t>(VB::Round(number, 0)))) {
      ctl.lstTrussLegs.Items.clear();
      BuildSourceList(win, ctl, services, kLatticeElements, place);
    }
  }
  // A cell that starts with #PA shows the projected areas in place of the materials loaded above.
  if (col == 2 && (title == "DISCRETE APPURTENANCES" || title == "DISCRETE APPURTENANCES OFFSET") &&
      grid.TextRC(row, col).rfind("#PA", 0) == 0)
    BuildSourceList(win, ctl, services, kDiscreteAreas, place);
  if (title == "EXTRA LOADINGS")
    TwoCodes(ctl, services, "EXTRA LOADINGS", {{"C", "(Concentrated)"}, {"D", "(Distributed)"}}, place);
  if (title.find("SUPPRESS PRINTING") != std::string::npos)
    TwoCodes(ctl, services, "SUPPRESS PRINTING", {{"0", "(not suppressed)"}, {"1", "(suppressed)"}}, place);
  // Comes last, so that its list and placement replace whatever was built above.
  LoadInspectionList(win, ctl, title, col, services, place);

  // Without geometry the list is filled but not shown.
  if (!services.Geometry) return;
  ShowCommonList(win, ctl, grid, *services.Geometry, place.Cols, place.Rows, place.SearchCol);
  ShowSecondaryList(win, ctl, grid, *services.Geometry, ctl.lstTrussLegs, place.Cols, place.Rows, place.SearchCol);
}

void cmdListButton_Click(frmPelmora& win, GridControls& ctl, const PickListServices& services) {
  Workbook& grid = GetActiveBook(win);
  // A second click on the button closes the list instead of loading it again.
  if (ctl.lstCommonF1List.Visible) {
    HidePickLists(ctl);
    return;
  }
  loadCommonList(win, ctl, grid, services);
}
