/*
 * Checks that the tower's regions join up and that the tables by elevation cover them.
 * CheckTowerGeom sorts the panel geometry and compares neighbouring rows. IsRegionDefined takes a
 * table from its cache; on a miss, read decides whether the check applies, sorts and tests for
 * gaps where needed and stores the regions, which coveringRow then searches. IsRegionDefinedInTbl
 * does the same with a cache that lives for one call. Stored regions are not refreshed, so a
 * RegionTables object must not be kept across a change to the workbooks.
 */
#include "region_checks.h"

#include "error_report.h"
#include "exposure_tables.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"
#include "table_sorts.h"
#include "vb_rules.h"

#include <exception>
#include <vector>

namespace {

constexpr std::string_view kPanelGeometryTitle = "LATTICE PANEL GEOMETRY";

bool isSortedRegionTable(std::string_view title) {
  return title == "LATTICE MAST MATERIALS" || title == "PANEL PROPERTIES";
}

float single(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col) {
  return VB::CSng(book.NumberSRC(sheet, row, col));
}

std::string undefined(float from, float to) {
  return "ERROR: The following regions(elevations) are not defined: " + VB::CStr(from) + " - " +
         VB::CStr(to);
}

}  // namespace

bool CheckTowerGeom(frmPelmora& win, TableCommandHost& host, std::string& msg, std::int16_t& sheet, std::int32_t& row,
                    std::int16_t& col) {
  msg.clear();
  try {
    Workbook& book = win.bvGenTbls;
    if (sheet < 2) sheet = static_cast<std::int16_t>(FindTblInWBook(book, kPanelGeometryTitle));
    SortDataRows(win, host, book, sheet, {4, 5});
    const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
    for (std::int32_t r = first; r < last; ++r) {
      if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
      const float top = single(book, sheet, r, 5);
      // Kept as a double for the message, while the comparison uses the 32-bit value. A top of 40
      // against a next bottom of 45 is a gap, against 35 an overlap.
      const double next = book.NumberSRC(sheet, r + 1, 4);
      const float nextBottom = VB::CSng(next);
      if (top == nextBottom) continue;
      msg = std::string("ERROR:") + (top < nextBottom ? "Gap between tower regions." : "Overlap in tower regions.") +
            " (" + VB::CStr(top) + "<>" + VB::CStr(next) + ")";
      row = r;
      col = 4;
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    msg = ErrorOf(e).description();
    return false;
  }
}

// The project-wide workbook needs the check for all exposure tables. A load case needs it only at
// exposure type 3, and for CeKiz not even then.
bool NeedsRegionCheck(frmPelmora& win, std::string_view title, std::int16_t loadCase) {
  if (isSortedRegionTable(title)) return true;
  if (!ExposureTables::IsExposureTitle(title)) return false;
  if (loadCase < 1) return true;
  if (title == ExposureTables::CeKiz) return false;
  return ExposureTables::LoadCaseExposureType(win, loadCase) == 3;
}

bool RegionTables::IsRegionDefined(frmPelmora& win, TableCommandHost& host, float bottom, float top,
                                   std::string_view title, std::int16_t loadCase, std::string& msg) {
  msg.clear();
  auto at = tables_.find(std::pair<std::int16_t, std::string_view>(loadCase, title));
  // read runs before anything is inserted, so if it throws, the table is not stored and the next
  // call tries again.
  if (at == tables_.end()) at = tables_.emplace(Key(loadCase, title), read(win, host, title, loadCase)).first;
  const Table& table = at->second;
  if (!table.checked) return true;
  // Must come before the search: a table with a gap is stored without regions, and coveringRow
  // answers 0 for those, which passes like a table without usable rows.
  if (!table.gap.empty()) {
    msg = table.gap;
    return false;
  }
  if (coveringRow(table.regions, bottom, top) < 0) {
    msg = undefined(bottom, top);
    return false;
  }
  return true;
}

RegionTables::Table RegionTables::read(frmPelmora& win, TableCommandHost& host, std::string_view title,
                                       std::int16_t loadCase) {
  Table table;
  if (!NeedsRegionCheck(win, title, loadCase)) return table;
  Workbook& book = loadCase < 1 ? win.bvGenTbls : win.bvLCTbls.at(static_cast<std::size_t>(loadCase - 1));
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return table;
  table.checked = true;
  if (isSortedRegionTable(title)) {
    // The gap test compares each row with the one before it, so it means something only after this
    // sort.
    SortDataRows(win, host, book, sheet, {1});
    float gapStart = 0, gapEnd = 0;
    bool contiguous = true;
    if (!AreRegionsContiguous(book, sheet, gapStart, gapEnd, contiguous)) {
      table.gap = undefined(gapStart, gapEnd);
      return table;
    }
  }
  table.regions = regionsOf(book, sheet);
  return table;
}

bool IsRegionDefinedInTbl(frmPelmora& win, TableCommandHost& host, float bottom, float top, std::string_view title,
                          std::int16_t loadCase, std::string& msg) {
  return RegionTables().IsRegionDefined(win, host, bottom, top, title, loadCase, msg);
}

bool AreRegionsContiguous(Workbook& book, std::int32_t sheet, float& gapStart, float& gapEnd, bool& result) {
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  float runningTop = 0;
  result = true;
  for (std::int32_t r = first; r <= last; ++r) {
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    const float bottom = single(book, sheet, r, 1);
    // Any difference counts, so an overlap is reported too, with the start above the end: rows 0
    // to 30 and 25 to 50 give 30 - 25. The two outputs are written only on a mismatch.
    if (r > first && bottom != runningTop) {
      gapStart = runningTop;
      gapEnd = bottom;
      result = false;
      break;
    }
    runningTop = single(book, sheet, r, 2);
  }
  book.SetSheet(sheet);
  return result;
}

std::vector<RegionTables::Region> RegionTables::regionsOf(Workbook& book, std::int32_t sheet) {
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  std::vector<Region> regions;
  for (std::int32_t r = first; r <= last; ++r) {
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    book.SetSheet(sheet);
    if (EmptyLineBV(book, sheet, r)) continue;
    regions.push_back({r, single(book, sheet, r, 1), single(book, sheet, r, 2)});
  }
  book.SetSheet(sheet);
  return regions;
}

// With rows 0 to 20, 20 to 40 and 40 to 60, the span 10 to 50 moves from to 20 and then to 40,
// where the third row holds the rest and is returned. Without the middle row, no region holds 20
// and rises above it, so the answer is -1.
std::int32_t RegionTables::coveringRow(const std::vector<Region>& regions, float from, float to) {
  if (regions.empty()) return 0;
  // Each link starts from a higher elevation than the one before, so the walk ends after at most
  // one link per row.
  for (;;) {
    const Region* link = nullptr;
    for (const auto& region : regions) {
      if (region.Bottom <= from && region.Top >= to) return region.Row;
      if (region.Bottom <= from && region.Top > from) {
        link = &region;
        break;
      }
    }
    if (!link) return -1;
    from = link->Top;
  }
}

std::int32_t FindCoveringRow(Workbook& book, std::int32_t sheet, float from, float to) {
  return RegionTables::coveringRow(RegionTables::regionsOf(book, sheet), from, to);
}
