/*
 * Walks the transit readings from the highest elevation down and compares the length of each run
 * of equal elevations with the number of tower legs there. Both public functions hand their
 * choices to one worker, which orders a list of row numbers instead of the rows, so the sheet
 * itself need not be sorted. The first run of the wrong length ends the walk.
 */
#include "leg_readings.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_queries.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <exception>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kLegReadingsTable = "TRANSIT READINGS";
constexpr std::int16_t kElevationCol = 2;
constexpr std::string_view kWrongLegRecords =
    "ERROR:Wrong Records in TRANSIT READINGS table.Number of records with same elevation should be equal to "
    "number of legs.";

struct LegCheck {
  bool leaveSorted;     // the table stays sorted by elevation
  bool countSingleRow;  // a table of one row is counted too
};

bool checkLegReadings(frmPelmora& win, const LegCheck& how, std::string& msg, std::int16_t& sheet,
                      std::int32_t& row, std::int16_t& col) {
  msg.clear();
  try {
    Workbook& book = win.bvGenTbls;
    if (sheet < 2) sheet = static_cast<std::int16_t>(FindTblInWBook(book, kLegReadingsTable));
    if (sheet <= 0) throw WorkbookError("Table \"" + std::string(kLegReadingsTable) + "\" not found");
    // The sheet must be selected first: FixedRows, MaxRow and Sort take no sheet number.
    book.SetSheet(sheet);
    const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
    if (how.leaveSorted && last > first) {
      const std::array<std::int32_t, 1> byElevation{-kElevationCol};
      book.Sort(first, 1, last, book.MaxCol(), byElevation);
    }
    if (!how.countSingleRow && last == first) return true;
    // Rounding to single precision lets the exact comparison below group values that differ only
    // in later digits.
    const auto elevationOf = [&](std::int32_t r) { return VB::CSng(book.NumberSRC(sheet, r, kElevationCol)); };
    // The sheet rows by elevation, highest first, rows of one elevation in table order.
    std::vector<std::int32_t> order(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return elevationOf(a) > elevationOf(b); });
    const auto failAt = [&](std::int32_t r) {
      msg = kWrongLegRecords;
      row = r;
      col = kElevationCol;
      return false;
    };
    // Readings counted so far at the current elevation; 0 means the next row opens a new one.
    std::int32_t count = 0;
    std::int16_t legs = 0;
    float elevation = 0;
    // With 3 legs and readings 100, 100, 100, 80, the fourth row finds count 3, resets it and is
    // read again as the first of 80. A fourth reading at 100 would raise count to 4, and the
    // failure would then be reported at the 80 row.
    for (std::size_t k = 0; k < order.size();) {
      const std::int32_t r = order[k];
      if (mWorkspace::IsCommentedRow(book, sheet, r, false)) {
        ++k;
        continue;
      }
      const float e = elevationOf(r);
      if (count == 0) {
        elevation = e;
        GetNumLegByElev(win, e, legs, nullptr);
        count = 1;
      } else if (e == elevation) {
        ++count;
      } else if (count == legs) {
        count = 0;
        continue;  // this reading starts the next elevation
      } else {
        return failAt(r);
      }
      ++k;
    }
    // No later row closes the last run, so it is tested here. An empty table, or one with only
    // ignored rows, leaves both numbers at 0 and passes.
    if (count != legs) return failAt(last + 1);
    return true;
  } catch (const std::exception& e) {
    // Row and column keep the caller's values here; only failAt sets them.
    msg = ErrorOf(e).description();
    return false;
  }
}

}  // namespace

bool CheckLegRead(frmPelmora& win, std::string& msg, std::int16_t& sheet, std::int32_t& row, std::int16_t& col) {
  return checkLegReadings(win, {.leaveSorted = false, .countSingleRow = false}, msg, sheet, row, col);
}

bool CheckLegRead2(frmPelmora& win, std::string& msg, std::int16_t& sheet, std::int32_t& row, std::int16_t& col) {
  return checkLegReadings(win, {.leaveSorted = true, .countSingleRow = true}, msg, sheet, row, col);
}
