/*
 * Writes the opening parts of the TsTower text from a project and its workbook: the tower type,
 * the project names, one record that sums up the tower and one record per section. Each writer
 * reads from a TsTowerSource and appends to the TsTowerText it is given, so the order of the calls
 * is the order of the text. The guy rows are first grouped into levels, and the tower record takes
 * its level count from that grouping.
 */
#include "tstower_writers.h"

#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "vb_rules.h"

#include <cmath>

namespace modExportToTsTower {

// Groups the row numbers of the guy table by elevation. Rows are compared with the first row of
// the current level only, so the guys of one level must stand together: elevations 8, 8, 8, 16
// give two levels, but 8, 16, 8 give three. Without a guy table the result is empty.
std::vector<std::vector<std::int32_t>> GuyLevels(Workbook& book) {
  std::vector<std::vector<std::int32_t>> levels;
  const std::int32_t sheet = FindTblInWBook(book, "GUY GEOMETRY");
  if (sheet == 0) return levels;
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  double levelElev = 0;
  for (std::int32_t r = first; r <= last; ++r) {
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    if (VB::Trim(book.TextRC(r, 1)).empty()) continue;
    const double e = book.NumberSRC(sheet, r, 1);
    // The tolerance of 0.01 keeps guys together whose elevations differ only by rounding, such as
    // 8 and 8.004.
    if (levels.empty() || std::fabs(e - levelElev) > 0.01) {
      levels.emplace_back();
      levelElev = e;
    }
    levels.back().push_back(r);
  }
  book.SetSheet(sheet);
  return levels;
}

// The first row stands for its level; front() is valid because GuyLevels adds a row to each level
// it opens.
std::vector<std::int32_t> GuyLevelRows(Workbook& book) {
  std::vector<std::int32_t> rows;
  for (const auto& level : GuyLevels(book)) rows.push_back(level.front());
  return rows;
}

void ExportTowerType(const TsTowerSource& src, TsTowerText& out) {
  switch (src.win.PrjTowerType) {
    case 1: out.Line("TSTower-Guyed Mast"); break;
    case 2: out.Line("TSTower-Latticed"); break;
    // ExportToTsTower turns other tower types away before any writer runs, so this case matters
    // only to a caller that runs the writers itself.
    default: out.Line("Unknown Tower Type"); break;
  }
  out.Line("5.3.2");
}

void ExportProjData(const TsTowerSource& src, TsTowerText& out) {
  out.Line("*PROJECT DATA");
  for (const std::string* value : {&src.win.prjName, &src.win.PrjInstaller, &src.win.PrjLocationId,
                                   &src.win.PrjLocation}) {
    TsRecord line;
    line.Text(*value, out).WriteTo(out);
  }
  out.Line(VB::Str(0.0) + " ");
  out.Line("TORVALEER");
  out.Line("");
}

// The lowest section gives the legs, base width and panel height, the highest one the height and
// top width, so the rows may stand in any order. With sections 0 to 6 and 21 to 24, the first sets
// fwBase and the second sets height to 24 and fwTop. Of two equal elevations the earlier row wins.
void ExportTowerData(const TsTowerSource& src, TsTowerText& out) {
  const auto levels = static_cast<std::int16_t>(GuyLevelRows(src.book).size());
  std::int16_t sections = 0, legs = 0;
  float lowest = 99999, highest = 0, height = 0, panel = 0, fwBase = 0, fwTop = 0;
  Workbook& book = src.book;
  if (const std::int32_t sheet = FindTblInWBook(book, kSectionsTable); sheet != 0) {
    out.Line("*TOWER DATA");
    // GuyLevelRows may have left the guy table active, and FixedRows and MaxRow take no sheet
    // number, so the section table is selected again.
    book.SetSheet(sheet);
    const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
    for (std::int32_t r = first; r <= last; ++r) {
      if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
      ++sections;
      const auto bottom = static_cast<float>(book.NumberSRC(sheet, r, 4));
      const auto top = static_cast<float>(book.NumberSRC(sheet, r, 5));
      if (bottom < lowest) {
        lowest = bottom;
        legs = VB::CInt(book.NumberSRC(sheet, r, 2));
        fwBase = static_cast<float>(book.NumberSRC(sheet, r, 6));
        panel = static_cast<float>(book.NumberSRC(sheet, r, 8));
      }
      if (top > highest) {
        highest = top;
        height = top;
        fwTop = static_cast<float>(book.NumberSRC(sheet, r, 7));
      }
    }
  }
  TsRecord record;
  record.Single(height).Single(height).Single(panel).Single(fwBase).Single(fwTop).Whole(legs);
  record.Fixed(legs == 4 ? "Square" : "Triangular").Whole(sections).Whole(levels).Fixed("0").WriteTo(out);
}

void ExportSectionData(const TsTowerSource& src, TsTowerText& out) {
  Workbook& book = src.book;
  const std::int32_t sheet = FindTblInWBook(book, kSectionsTable);
  if (sheet == 0) return;
  out.Line("*SECTIONS DATA");
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  std::int16_t n = 0;
  for (std::int32_t r = first; r <= last; ++r) {
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    const double bottom = book.NumberSRC(sheet, r, 4), top = book.NumberSRC(sheet, r, 5);
    // Adding 0.5 before Int rounds to the nearest whole panel: a section from 21 to 24 with panels
    // of 1.5 gives 2 + 0.5, cut to 2, and a quotient of 1.9999 still gives 2.
    const std::int16_t panels = VB::CInt(VB::Int(VB::Divide(top - bottom, book.NumberSRC(sheet, r, 8)) + 0.5));
    TsRecord record;
    record.Whole(++n).Fixed("New Section").Double(top - bottom).Double(bottom).Double(top);
    record.Double(book.NumberSRC(sheet, r, 6)).Double(book.NumberSRC(sheet, r, 7)).Flag(true).Flag(true);
    record.Fixed("0").Fixed("1").Whole(panels).Repeat("False", 4).Repeat("0", 2).Flag(false);
    record.Repeat("0", 14).Flag(true).WriteTo(out);
  }
}

}  // namespace modExportToTsTower
