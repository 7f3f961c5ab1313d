/*
 * Fills the guy formula tables from the rows of GUY GEOMETRY and the two parts of [5_9] from
 * TRANSIT READINGS, all in one workbook. PopulateGuyInfo reads a guy into a GuyFillRec and hands
 * it to fifteen tables; PopulateTransitReadings sorts the readings, reduces the rows of one id to
 * their extreme angles and appends a row to both parts. Both fills get their row from NewRow,
 * write the inputs and then call Recalculate. These helpers change the workbook's active sheet, so
 * a caller must select its own sheet again before it relies on it. Sheet 1 serves as scratch and
 * parking place.
 */
#include "populate_data.h"

#include "find_tables.h"
#include "formula_rows.h"
#include "formula_tables.h"
#include "guy_geometry_lookup.h"
#include "numeric_helpers.h"
#include "project_table_info.h"
#include "row_setup.h"
#include "sheet_clearing.h"
#include "sheet_copies.h"
#include "sheet_names.h"
#include "table_flags.h"
#include "table_info.h"
#include "table_queries.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "wait_dialog.h"
#include "window_services.h"

#include "pelmora.h"
#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace FormulaSheet {
namespace {

constexpr std::string_view kGuyTable1 = "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION";
constexpr std::string_view kAnchorPart1 = "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)";
constexpr std::string_view kAnchorPart2 = "[5_9] ANCHOR LOCATION BY TRANSIT (part 2)";
// Stands for "no angle found" in a group. The value is exact in float and double alike, so the
// equality tests still hold after it has been written to a sheet and read back.
constexpr float kNoAngle = -1000.0F;

// The seven tables of one guy's tension, pulse and intercept, each with whether it takes the
// initial tension; then the eight other tables, in the order of the fill.
struct SevenValues {
  std::string_view title;
  bool tension;
  // 0 where the table has no column for the initial tension; GuyTo7ValsTbls tests this before it
  // writes.
  std::int32_t tensionColumn;
};
constexpr SevenValues kSevenValueTables[] = {
    {kGuyTable1, false, 0},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", true, 6},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", false, 0},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", false, 0},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", true, 7},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", false, 0},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", true, 6},
};
// A title added here also needs its own branch in GuyToOtherTbls, whose last branch takes whatever
// title of this list the others do not name.
constexpr std::string_view kOtherTables[] = {
    "[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION",
    "[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION",
    "[5_10] GUY LENGTH BY TRANSIT",
    "[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT",
    "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)",
    "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)",
    "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)",
    "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)",
};

// The closing text supplies the right parenthesis: error 13, "Type mismatch", closed by ") in sub
// PopulateGuyInfo" reads "Error 13 (Type mismatch) in sub PopulateGuyInfo".
std::string SubError(const std::exception& e, std::string_view closing) {
  const VB::Error error = ErrorOf(e);
  return "Error " + VB::CStr(error.number()) + " (" + error.description() + std::string(closing);
}

// The table's sheet active and its row to write found and set up: the last row when it is
// empty, else the one below. 0 when the table or its definition is missing.
std::int32_t NewRow(frmPelmora& win, Workbook& book, std::string_view title, TblInfo& info) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  // Sheet 1 is the scratch sheet that PopulateTransitReadings copies onto, so it is refused along
  // with a title that is not found.
  if (sheet <= 1) return 0;
  book.SetSheet(sheet);
  if (!Print::GetPrjTblInfo(win, title, info)) return 0;
  // With 2 fixed rows and a MaxRow of 2 there is no data row yet, and the row becomes 3. With a
  // MaxRow of 5, row 5 is used again when it is empty, otherwise row 6 is added.
  std::int32_t row = std::max(book.MaxRow(), book.FixedRows());
  if (row == book.FixedRows() || !EmptyLineBV(book, sheet, row)) ++row;
  if (row > book.MaxRow()) book.SetMaxRow(row);
  book.SetRow(row);
  General::SetColumnHeaders(book, info);
  book.SetSelection(row, 1, row, 1);
  General::SetUpProtecBookViewProp(win.prompter(), book, row, info);
  return row;
}

// The row calculated as if its first input had just been typed.
void Recalculate(frmPelmora& win, Workbook& book, std::string_view title, std::int32_t row, const TblInfo& info) {
  // Works on the active sheet, so no other sheet may be selected between NewRow and this call. The
  // inputs must be written before it, since the text of the first one is read back from its cell.
  const std::int32_t sheet = book.Sheet();
  const std::int32_t col = GetFirstInputCol(title);
  CalcFormulaRowBV(win.prompter(), book, sheet, row, col, book.TextSRC(sheet, row, col), info, win.prjUnits);
}

// The columns of a row: a column with no value (a guy the database does not know) stays empty.
struct Column {
  std::int32_t col;
  std::optional<double> number;
};
// An absent number skips the cell, while a 0 that is present is written. The row is one of the
// active sheet.
void WriteColumns(Workbook& book, std::int32_t row, std::initializer_list<Column> columns) {
  for (const Column& c : columns)
    if (c.number) book.SetNumberRC(row, c.col, *c.number);
}
// The member pointer picks the value, so one function serves weight, area, modulus and thermal.
std::optional<double> FromDatabase(const GuyFillRec& g, float General::GuyInfo::*field) {
  if (!g.database) return std::nullopt;
  return (*g.database).*field;
}

// The shown sheets of the two grids that hold one of the tables, parked on the first sheet while
// the fill writes, and shown again afterwards.
class ParkedGrids {
public:
  // The split grid is parked only while it is visible; otherwise splitSheet_ stays 0 and Restore
  // passes it by.
  ParkedGrids(frmPelmora& win, const std::function<bool(std::string_view)>& holds) : win_(win) {
    park(win.bkGenTbls, mainSheet_, holds);
    if (win.tclSplit.Visible) park(win.bkGenSplit, splitSheet_, holds);
  }
  // Has to be called, as no destructor does it. Both fills call it after their catch block, so the
  // grids come back after a reported error as well.
  void Restore() {
    restore(win_.bkGenTbls, mainSheet_);
    restore(win_.bkGenSplit, splitSheet_);
  }

private:
  static void park(Workbook& grid, std::int32_t& kept, const std::function<bool(std::string_view)>& holds) {
    const std::int32_t sheet = grid.Sheet();
    if (sheet < 1 || !holds(General::GetTitleFromSheetName(grid.SheetName(sheet)))) return;
    kept = sheet;
    grid.SetSheet(1);
  }
  static void restore(Workbook& grid, std::int32_t kept) {
    // 0 means the grid was not parked, 1 that it already stood on the parking sheet. In the other
    // cases the cursor goes to the first row below the fixed ones, not to its former place.
    if (kept <= 1) return;
    grid.SetSheet(kept);
    grid.SetRow(grid.FixedRows() + 1);
    grid.SetCol(1);
  }
  frmPelmora& win_;
  std::int32_t mainSheet_ = 0, splitSheet_ = 0;
};

// The status icons of the group that holds the table, and the project counted as changed.
void RefreshGroup(frmPelmora& win, TableCommandHost& tables, std::string_view title) {
  // Without a tree node there are no icons to refresh, yet the change is still counted below.
  if (const std::int32_t node = GetNodeIDByTbl(win, title, 0); node > 0) {
    TreeNode& table = win.tvTables.Item(node);
    SetUpTblFlag(win, win.bvGenTbls, FindTblInWBook(win.bvGenTbls, title), table);
    if (TreeNode* parent = table.Parent()) {
      UpdateParentFlag(win, parent->Index());
      SetUpLevelFlags(win, tables, parent->Index());
    }
  }
  ++win.DataChanges;
  SetTrackFlags(win, false, false, false, false, false, false, false);
}

GuyFillRec ReadFillRec(Workbook& book, std::int32_t sheet, std::int32_t row, std::string_view units,
                       modOutputReport::GuyDatabase& database) {
  g_structures::Guy g{};
  ReadGuyGeometryRow(book, sheet, row, g);
  GuyFillRec rec;
  rec.elevation = g.elevation;
  rec.guyAzimuth = g.guyazimuth;
  rec.guyType = VB::Trim(book.TextSRC(sheet, row, 3));
  rec.diameter = g.diameter;
  rec.height = g.Height;
  rec.radius = g.Radius;
  rec.initialTension = g.inittension;
  // The chord is the hypotenuse of radius and height: 30 and 40 give 50. Widening to double before
  // the multiplication keeps the squares from being rounded to float.
  rec.chordLength = static_cast<float>(General::SquareRoot(double(g.Radius) * g.Radius + double(g.Height) * g.Height));
  General::GuyInfo info;
  // Only a result of 0 counts as found. With any other, the optional stays empty and FromDatabase
  // yields no number for the guy.
  if (database.GetGuyInfo(rec.guyType, rec.diameter, units, info) == 0) rec.database = info;
  return rec;
}

}  // namespace

// Runs over the same two lists as the fill, so a table added to either list is both emptied and
// filled.
void ClearGuyFormulaTbls(Workbook& book) {
  for (const SevenValues& t : kSevenValueTables) GeneralWB::ClearTableRows(book, t.title, 0, FindTblInWBook);
  for (std::string_view title : kOtherTables) GeneralWB::ClearTableRows(book, title, 0, FindTblInWBook);
}

// Appends one guy's row and calculates it. An exception is told here and goes no further, so a
// table that fails does not keep the fill from the next one.
void GuyTo7ValsTbls(frmPelmora& win, Workbook& book, std::string_view title, const GuyFillRec& guy, bool tension) {
  const auto table = std::find_if(std::begin(kSevenValueTables), std::end(kSevenValueTables),
                                  [&](const SevenValues& t) { return t.title == title; });
  if (table == std::end(kSevenValueTables)) return;
  try {
    TblInfo info;
    const std::int32_t row = NewRow(win, book, title, info);
    if (row == 0) return;
    book.SetTextRC(row, 1, VB::CStr(guy.guyAzimuth));
    WriteColumns(book, row, {{2, guy.elevation}, {3, guy.chordLength}, {4, guy.radius},
                             {5, FromDatabase(guy, &General::GuyInfo::weight)}});
    // The caller must ask for the tension and the table must have a column for it: 7 in [5_5], 6
    // in [5_2] and [5_7].
    if (tension && table->tensionColumn > 0) book.SetNumberRC(row, table->tensionColumn, guy.initialTension);
    Recalculate(win, book, title, row, info);
  } catch (const std::exception& e) {
    win.prompter().tell(SubError(e, ") in sub GuyTo7ValsTbls, Table Name " + std::string(title)));
  }
}

// Takes the same course as GuyTo7ValsTbls, but the columns differ from table to table, so the
// table's number picks the layout.
void GuyToOtherTbls(frmPelmora& win, Workbook& book, std::string_view title, const GuyFillRec& guy) {
  if (std::find(std::begin(kOtherTables), std::end(kOtherTables), title) == std::end(kOtherTables)) return;
  try {
    TblInfo info;
    const std::int32_t row = NewRow(win, book, title, info);
    if (row == 0) return;
    const auto weight = FromDatabase(guy, &General::GuyInfo::weight), area = FromDatabase(guy, &General::GuyInfo::area),
               modulus = FromDatabase(guy, &General::GuyInfo::modulus),
               thermal = FromDatabase(guy, &General::GuyInfo::thermal);
    const std::string azimuth = VB::CStr(guy.guyAzimuth);
    // Keeps the title up to and including the bracket. Both parts of the chart give "[5_16]" and
    // so share one branch.
    const std::string_view number = title.substr(0, title.find(']') + 1);
    if (number == "[5_14]") {
      WriteColumns(book, row, {{1, guy.elevation}, {2, guy.chordLength}, {3, guy.radius}});
    } else if (number == "[5_15]") {
      WriteColumns(book, row, {{1, guy.elevation}, {2, guy.chordLength}, {3, area}, {4, modulus}});
    } else if (number == "[5_10]") {
      book.SetTextRC(row, 1, azimuth);
      WriteColumns(book, row, {{2, guy.elevation}, {6, guy.elevation}});
    } else if (number == "[5_13]") {
      book.SetTextRC(row, 1, azimuth);
      WriteColumns(book, row, {{5, guy.radius}, {6, guy.chordLength}});
    } else if (number == "[5_16]") {
      // Columns 5 to 7 are what the chart's formula reads there: weight, area and modulus. The
      // formula's column 9 is the mast's coefficient (it scales the mast height); the guy's own
      // coefficient, which scales the guy length, is column 14.
      book.SetTextRC(row, 1, azimuth);
      WriteColumns(book, row, {{2, guy.elevation}, {3, guy.height}, {4, guy.radius}, {5, weight}, {6, area},
                               {7, modulus}, {10, guy.initialTension}, {14, thermal}});
    } else {
      // Reached by the two parts of [5_17], as the check at the top lets only titles of
      // kOtherTables through.
      WriteColumns(book, row, {{1, guy.elevation}, {8, guy.radius}, {9, guy.chordLength}, {10, modulus}, {11, area}});
    }
    Recalculate(win, book, title, row, info);
  } catch (const std::exception& e) {
    win.prompter().tell(SubError(e, ") in sub GuyToOtherTbls, Table Name " + std::string(title)));
  }
}

void PopulateGuyInfo(frmPelmora& win, std::string_view units, bool replace, PopulateServices& services) {
  Workbook& book = win.bvGenTbls;
  ParkedGrids grids(win, [](std::string_view title) { return CommonFunctions::isFormulaTable(title); });
  dlgWait& wait = services.wait;
  try {
    if (replace) ClearGuyFormulaTbls(book);
    const std::int32_t geometry = FindTblInWBook(book, "GUY GEOMETRY");
    wait.show();
    wait.setMessage("Populate Guy Data...");
    wait.setRange(2, 60);
    wait.refresh();
    if (geometry > 0) {
      book.SetSheet(geometry);
      // Both bounds belong to the active sheet, so they are taken before NewRow moves on to the
      // formula tables. The loop itself reads the guys by sheet number.
      const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
      // Each table moves the bar by 2, so one guy takes 15 x 2 = 30 of a range that ends at 60.
      // The cap keeps further guys from running past the end.
      const auto advance = [&wait] {
        wait.setValue(std::min(wait.value() + 2, wait.max()));
        wait.refresh();
      };
      for (std::int32_t r = first; r <= last; ++r) {
        const GuyFillRec guy = ReadFillRec(book, geometry, r, units, services.database);
        for (const SevenValues& t : kSevenValueTables) {
          GuyTo7ValsTbls(win, book, t.title, guy, t.tension);
          advance();
        }
        for (std::string_view title : kOtherTables) {
          GuyToOtherTbls(win, book, title, guy);
          advance();
        }
      }
    }
    RefreshGroup(win, services.tables, kGuyTable1);
  } catch (const std::exception& e) {
    win.prompter().tell(SubError(e, ") in sub PopulateGuyInfo"));
  }
  // Outside the try block, so the grids and the dialog are dealt with after a reported error too.
  grids.Restore();
  wait.setValue(wait.max());
  wait.refresh();
  wait.unload();
}

// Leaves TRANSIT LOCATION active when that table exists, so a caller that works on another sheet
// must select it again. The first matching row wins.
std::int32_t FindTrLocDataByID(frmPelmora& win, std::string_view id, TransitLocationRec& location) {
  try {
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, "TRANSIT LOCATION");
    if (sheet <= 0) return 0;
    book.SetSheet(sheet);
    const std::string wanted = VB::UCase(General::TrimBlanksTabs(id));
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      const std::string rowId = VB::UCase(General::TrimBlanksTabs(book.TextSRC(sheet, r, 1)));
      // A blank id names no location (the table's empty last row has one).
      if (rowId.empty() || rowId != wanted) continue;
      // Filled apart and assigned at the end, so an exception during a conversion leaves the
      // caller's record as it was.
      TransitLocationRec found;
      found.id = book.TextSRC(sheet, r, 1).substr(0, 9);
      const auto number = [&](std::int32_t c) { return VB::CDbl(book.TextSRC(sheet, r, c)); };
      found.value1 = static_cast<float>(number(2));
      found.value2 = static_cast<float>(number(3));
      found.value3 = static_cast<float>(number(4));
      found.value4 = static_cast<float>(number(5));
      found.code = VB::CLng(book.TextSRC(sheet, r, 6));
      location = found;
      return r;
    }
    return 0;
  } catch (const std::exception& e) {
    win.prompter().tell(ErrorOf(e).description() + " (function FindTrLocDataByID )");
    return -1;
  }
}

// Writes the same inputs to both parts and calculates each. When part 1 is not available, the
// early return leaves part 2 without a row too, so neither part gets ahead of the other that way.
void TransitReadTo5_9(frmPelmora& win, Workbook& book, float higher, float lower, float fwLargest, float fwSmallest,
                      float largest, float smallest, std::int16_t legs, const TransitLocationRec* location) {
  try {
    for (std::string_view part : {kAnchorPart1, kAnchorPart2}) {
      TblInfo info;
      const std::int32_t row = NewRow(win, book, part, info);
      if (row == 0) return;
      // Column 4 is 0 for three legs and 1 for any other count. Columns 9 and 10 may receive
      // kNoAngle, which PopulateTransitReadings looks for afterwards.
      WriteColumns(book, row, {{3, legs}, {4, legs == 3 ? 0 : 1}, {5, higher}, {6, lower}, {7, fwLargest},
                               {8, fwSmallest}, {9, largest}, {10, smallest}});
      // Column 1 takes value4 and is the column by which FindAnchorLocByAngle later pairs rows;
      // value1 goes to both column 2 and column 11.
      if (location)
        WriteColumns(book, row, {{1, location->value4}, {2, location->value1}, {11, location->value1},
                                 {12, location->value2}});
      Recalculate(win, book, part, row, info);
    }
  } catch (const std::exception& e) {
    win.prompter().tell(SubError(e, ") in sub TransitReadTo5_9 "));
  }
}

// The row numbers of part 1 are used unchanged in part 2, so the two parts must correspond row for
// row. The first other row with the same column 1 is the source.
std::int32_t FindAnchorLocByAngle(frmPelmora& win, float angle, std::int32_t row) {
  try {
    Workbook& book = win.bvGenTbls;
    const std::int32_t part1 = FindTblInWBook(book, kAnchorPart1), part2 = FindTblInWBook(book, kAnchorPart2);
    if (part1 <= 0) return 0;
    book.SetSheet(part1);
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      // The row itself is passed over, or it would become its own source. The caller gets its
      // angle through the same Val and cast to float, so equal texts compare as equal.
      if (r == row || static_cast<float>(VB::Val(book.TextSRC(part1, r, 1))) != angle) continue;
      for (std::int32_t part : {part1, part2}) {
        if (part <= 0) continue;
        for (std::int32_t c = 5; c <= 12; ++c) book.SetNumberSRC(part, row, c, book.NumberSRC(part, r, c));
      }
      return r;
    }
    return 0;
  } catch (const std::exception& e) {
    win.prompter().tell(ErrorOf(e).description() + " (function FindAnchorLocByAngle )");
    return -1;
  }
}

void PopulateTransitReadings(frmPelmora& win, std::string_view, bool replace, PopulateServices& services) {
  Workbook& book = win.bvGenTbls;
  ParkedGrids grids(win, [](std::string_view title) { return title == kAnchorPart1 || title == kAnchorPart2; });
  const std::int32_t active = book.Sheet();
  // Declared outside the try block and 0 until the table is found, so the copy back at the end is
  // skipped when nothing was looked up.
  std::int32_t readings = 0;
  try {
    if (replace) {
      GeneralWB::ClearTableRows(book, kAnchorPart1, 0, FindTblInWBook);
      GeneralWB::ClearTableRows(book, kAnchorPart2, 0, FindTblInWBook);
    }
    readings = FindTblInWBook(book, "TRANSIT READINGS");
    if (readings > 1) {
      // The rows are grouped on a copy's order; the table gets its own order back afterwards.
      book.SetSheet(readings);  // the copy takes the active sheet's shape
      Print::CopySheetToBook(book, static_cast<std::int16_t>(readings), book, 1);
      book.SetSheet(readings);
      const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
      const std::array<std::int32_t, 1> keys{-1};
      // Brings the rows of one id together. The loop below closes a group whenever the id changes,
      // so scattered ids would give several rows each.
      if (last > first) book.Sort(first, 1, last, book.MaxCol(), keys);

      struct Group {
        float largest = kNoAngle, smallest = kNoAngle;
        float elevLargest = 0, elevSmallest = 0, fwLargest = 0, fwSmallest = 0;
      };
      Group group;
      std::string id = first <= last ? book.TextSRC(readings, first, 1) : std::string();
      // Reads group and id by reference, so it must run before either is replaced. It moves to
      // other sheets, which is why the loop selects the readings again for each row.
      const auto close = [&] {
        TransitLocationRec location;
        // Neither 0 nor -1 gives a location; the row is still written, without the location's
        // columns.
        const bool located = FindTrLocDataByID(win, id, location) > 0;
        float higher = group.elevLargest, lower = group.elevSmallest;
        // The largest angle need not belong to the higher elevation. Only the elevations are put
        // in order; the face widths stay with their angles.
        if (lower > higher) std::swap(higher, lower);
        std::int16_t legs = 0;
        GetNumLegByElev(win, lower, legs, &win.bvGenTbls);
        TransitReadTo5_9(win, book, higher, lower, group.fwLargest, group.fwSmallest, group.largest, group.smallest,
                         legs, located ? &location : nullptr);
      };
      for (std::int32_t r = first; r <= last; ++r) {
        book.SetSheet(readings);
        if (book.TextSRC(readings, r, 1) != id) {
          close();
          group = Group{};
          id = book.TextSRC(readings, r, 1);
        }
        const float angle = static_cast<float>(book.NumberSRC(readings, r, 3));
        // An angle of 0 counts as no reading. A group that has nothing else keeps kNoAngle in both
        // fields and is looked at again after the loop.
        if (angle == 0) continue;
        const float elevation = static_cast<float>(book.NumberSRC(readings, r, 2)),
                    faceWidth = static_cast<float>(book.NumberSRC(readings, r, 6));
        // Angles 10, 25 and 5 give largest 25 and smallest 5, each with the elevation and face
        // width of its own row. The largest can start from kNoAngle, but the smallest needs the
        // extra test, since 10 is not below -1000. Among equal angles the later row wins.
        if (angle >= group.largest) group.largest = angle, group.elevLargest = elevation, group.fwLargest = faceWidth;
        if (group.smallest == kNoAngle || angle <= group.smallest)
          group.smallest = angle, group.elevSmallest = elevation, group.fwSmallest = faceWidth;
      }
      // A group is closed when the next id appears, so the last one has to be closed here.
      close();

      // Runs once all the groups are in part 1, so a row without angles can take its values from a
      // row written after it as well as from one before it.
      const std::int32_t part1 = FindTblInWBook(book, kAnchorPart1);
      if (part1 > 0) {
        book.SetSheet(part1);
        for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r)
          if (book.NumberSRC(part1, r, 9) == kNoAngle || book.NumberSRC(part1, r, 10) == kNoAngle) {
            FindAnchorLocByAngle(win, static_cast<float>(VB::Val(book.TextSRC(part1, r, 1))), r);
            book.SetSheet(part1);
          }
      }
    }
    RefreshGroup(win, services.tables, kAnchorPart1);
  } catch (const std::exception& e) {
    win.prompter().tell(SubError(e, ") in sub PopulateTransitReadings"));
  }
  // Also after a failure: the readings keep the order the user gave them.
  if (readings > 1) {
    // Sheet 1 still holds the order from before the sort. It is made active first because the copy
    // takes the active sheet's shape.
    book.SetSheet(1);
    Print::CopySheetToBook(book, 1, book, static_cast<std::int16_t>(readings));
  }
  if (active > 0) book.SetSheet(active);
  grids.Restore();
}

// Each fill tells its own errors and returns, so the transit readings are still processed after a
// reported error in the guy fill.
void PopulateData(frmPelmora& win, bool replace, PopulateServices& services) {
  const std::string units = win.prjUnits;
  PopulateGuyInfo(win, units, replace, services);
  PopulateTransitReadings(win, units, replace, services);
}

}  // namespace FormulaSheet
