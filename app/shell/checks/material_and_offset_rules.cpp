/*
 * Checks rules that one cell cannot settle: material dimensions against the shape, offset tables
 * in pairs of rows, and projected-area records per ID. CheckMatProperties takes one row, finds the
 * shape from its name and holds the dimensions against a small rule table. CheckOffsetGrouping
 * sorts the sheet first, because it finds groups by walking neighbouring rows.
 * CheckCaAaForIceThick scans the table for one ID and asks isCheckForIcedLC whether a load case
 * makes an iced record necessary.
 */
#include "material_and_offset_rules.h"

#include "error_report.h"
#include "find_tables.h"
#include "id_lookups.h"
#include "pelmora.h"
#include "row_marks.h"
#include "shape_classifier.h"
#include "table_rows.h"
#include "table_sorts.h"
#include "vb_rules.h"

#include <array>
#include <exception>

namespace {

// Columns 5 to 8 of "MATERIAL TYPES": height, width, web and flange thickness.
enum Dim { Height, Width, Web, Flange };

// Needed is indexed by Dim, so its order must stay that of columns 5 to 8. Unused places in Shapes
// are empty views, which the lookup skips so that an empty shape name cannot match them.
struct ShapeRule {
  std::array<std::string_view, 3> Shapes;
  std::array<bool, 4> Needed;
  bool AllNeeded;  // every needed dimension must be given; otherwise any one of them
  std::string_view Message;
};

constexpr std::array<ShapeRule, 5> kShapeRules{{
    {{"HOLLOW SECTION", "ANGLE"}, {true, true, true, false}, true,
     "Specify Height, Width and Web thickness for ANGLE or HSS material."},
    {{"TEE", "WIDE FLANGE", "CHANNEL"}, {true, true, true, true}, true,
     "Specify Height, Width, Web and Flange thickness for Channel, Tee or Wide Flange material."},
    {{"PLATE"}, {true, false, true, false}, true, "Specify Height and Web thickness for Plate material."},
    {{"TUBE"}, {true, true, true, false}, true, "Specify Height, Width and Web thickness for Pipe /Tube."},
    {{"SOLID ROUND"}, {true, true, false, false}, false, "Specify Height and Width  for Solid Rounds."},
}};

// The message of the shape's rule that the dimensions break; empty when none.
std::string_view brokenShapeRule(std::string_view shape, const std::array<double, 4>& dims) {
  for (const auto& rule : kShapeRules) {
    bool ofRule = false;
    for (const auto s : rule.Shapes) ofRule = ofRule || (!s.empty() && s == shape);
    if (!ofRule) continue;
    // A needed dimension counts as missing when it is exactly 0. A PLATE with height 6 and web 0
    // breaks its rule, as both are needed; a SOLID ROUND with height 2 and width 0 passes, as one
    // of the two is enough.
    bool anyZero = false, allZero = true;
    for (std::size_t d = 0; d < dims.size(); ++d) {
      if (!rule.Needed[d]) continue;
      anyZero = anyZero || dims[d] == 0;
      allZero = allZero && dims[d] == 0;
    }
    return (rule.AllNeeded ? anyZero : allZero) ? rule.Message : std::string_view{};
  }
  return {};
}

}  // namespace

bool CheckMatProperties(frmPelmora& win, std::string& msg, std::int16_t sheet, std::int32_t& row,
                        std::int16_t& col) {
  try {
    Workbook& book = win.bvGenTbls;
    book.SetSheet(sheet);
    if (book.SheetName(sheet) != "MATERIAL TYPES") return true;
    if (EmptyLineBV(book, sheet, row)) return true;
    std::array<double, 4> dims{};
    for (std::size_t d = 0; d < dims.size(); ++d)
      dims[d] = book.NumberSRC(sheet, row, static_cast<std::int32_t>(d) + 5);
    std::string_view broken;
    // Four zeros get their own message before the shape is looked at. That leaves the SOLID ROUND
    // rule for rows such as 0, 0, 0.5, 0, where only web or flange is given.
    if (dims[Height] + dims[Width] + dims[Web] + dims[Flange] == 0) {
      broken = "Specify material dimensions.";
    } else {
      const std::string shape = VB::UCase(
          CommonFunctions::GetShapeTypeFromName(VB::UCase(VB::Trim(book.TextSRC(sheet, row, 1)))));
      broken = brokenShapeRule(shape, dims);
    }
    if (broken.empty()) return true;
    msg = "ERROR:" + std::string(broken);
    col = 1;
    return false;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "CheckMatProperties", CodeUnit::Form, "frmPelmora");
    return true;
  }
}

bool CheckOffsetGrouping(frmPelmora& win, TableCommandHost& host, std::string& msg, std::int16_t sheet, std::int32_t& row,
                         std::int16_t& col) {
  try {
    Workbook& book = win.bvGenTbls;
    book.SetSheet(sheet);
    const std::string name = book.SheetName(sheet);
    std::int32_t elevCol = 0;
    if (name == "TRANSMISSION LINES OFFSET") elevCol = 3;
    else if (name == "LADDER GEOMETRY OFFSET") elevCol = 2;
    else return true;
    // Puts the rows of a group side by side with the lower elevation first, so that groupFirst and
    // groupLast are enough to judge the pair.
    SortDataRows(win, host, book, sheet, {1, elevCol});
    const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
    std::int16_t group = first <= last ? VB::CInt(book.NumberSRC(sheet, first, 1)) : 0;
    int count = 0;
    // The group's rows so far: its first and its latest.
    std::int32_t groupFirst = 0, groupLast = 0;
    auto fail = [&](std::string_view what) {
      msg = "Error: " + name + " table." + std::string(what);
      row = groupLast;
      col = 1;
      return false;
    };
    // Runs one step past the last row, so that the last group is closed by the same code as the
    // others. With group 1 in rows 5 and 6 and group 2 in row 7 alone, row 7 closes group 1 with a
    // count of 2, and step 8 closes group 2 with a count of 1 and fails at row 7.
    for (std::int32_t r = first; r <= last + 1; ++r) {
      const bool pastEnd = r > last;
      if (!pastEnd && EmptyLineBV(book, sheet, r)) continue;
      const double g = pastEnd ? 0 : book.NumberSRC(sheet, r, 1);
      if (g == group) {
        if (++count == 1) groupFirst = r;
        groupLast = r;
        continue;
      }
      if (count != 2)
        return fail(" Two records have to be defined in each group (1. bottom elev. 2. top elev.).");
      // Equal elevations fail as well, and so do two that become equal when rounded to 32-bit
      // reals.
      if (!(VB::CSng(book.NumberSRC(sheet, groupFirst, elevCol)) <
            VB::CSng(book.NumberSRC(sheet, groupLast, elevCol))))
        return fail(" Bottom elevation has to be smaller than top elevation.");
      if (pastEnd) break;
      group = VB::CInt(g);
      count = 1;
      groupFirst = groupLast = r;
    }
    return true;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "CheckOffsetGrouping", CodeUnit::Form, "frmPelmora");
    return true;
  }
}

// Has no catch of its own: when CheckCaAaForIceThick calls it, a failing workbook call ends in
// that method's handler, which answers false.
bool isCheckForIcedLC(frmPelmora& win) {
  for (std::int16_t n = 1; n <= win.PrjNOfLC && n <= static_cast<std::int32_t>(win.bvLCTbls.size()); ++n) {
    Workbook& book = win.bvLCTbls[static_cast<std::size_t>(n - 1)];
    const std::int32_t sheet = FindTblInWBook(book, "WIND LOADING");
    if (sheet <= 0) continue;
    book.SetSheet(sheet);
    if (book.NumberSRC(sheet, book.FixedRows() + 1, 4) > 0) return true;
  }
  return false;
}

bool CheckCaAaForIceThick(frmPelmora& win, std::string_view title, std::int16_t id, std::int32_t& row,
                          std::int16_t& col, std::string& msg) {
  try {
    if (title.empty()) return true;
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, title);
    std::int32_t iceCol = 0;
    if (title == LookupTables::DiscreteCaAa.Title) iceCol = 7;
    else if (title == LookupTables::LinearCaAa.Title) iceCol = 8;
    if (sheet <= 0 || iceCol == 0) return true;
    row = 0;
    col = 0;
    book.SetSheet(sheet);
    const std::int32_t heading = book.FixedRows(), last = book.MaxRow();
    std::int32_t lastWithId = 0;
    bool bare = false, iced = false;
    for (std::int32_t r = heading + 1; r <= last; ++r) {
      if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
      if (book.NumberSRC(sheet, r, 1) != id) continue;
      lastWithId = r;
      (book.NumberSRC(sheet, r, iceCol) == 0 ? bare : iced) = true;
    }
    book.SetSheet(sheet);
    // A missing bare record is reported first, also when no row holds the ID. The load cases are
    // scanned only if the ID has a bare record but no iced one.
    if (!bare) {
      msg = "ERROR:Enter one BARE record for this ID (ice thickness equal to zero)";
    } else if (!iced && isCheckForIcedLC(win)) {
      msg = "ERROR:Enter at least one ICED record for this ID (ice thickness greater than zero). The "
            "CaAa value will be automatically interpolated or extrapolated for each iced loading "
            "condition.";
    } else {
      return true;
    }
    // Turns a sheet row into a data row: with 3 heading rows, sheet row 9 becomes 6.
    row = lastWithId > 0 ? lastWithId - heading : 0;
    col = 1;
    return false;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "CheckCaAaForIceThick", CodeUnit::Form, "frmPelmora");
    return false;
  }
}
