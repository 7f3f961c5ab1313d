/*
 * Finds a design guy in a geometry sheet by its elevation and azimuth and copies the row into a
 * guy record. The search gives a row number, or 0 for no match, and the reader takes that number.
 * A wrapper joins the two on the project's workbook and turns an exception into a message and
 * false.
 */
#include "guy_geometry_lookup.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"

#include <algorithm>
#include <cmath>

bool IsLiveRow(Workbook& book, std::int32_t sheet, std::int32_t row) {
  return !EmptyLineBV(book, sheet, row) && !mWorkspace::IsCommentedRow(book, sheet, row, false);
}

std::int32_t FindGuyGeometryRow(Workbook& book, std::int32_t sheet, float elevation, float azimuth) {
  if (sheet <= 0) return 0;
  // The row limits below are read from the active sheet; it stays active afterwards.
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  for (std::int32_t r = first; r <= last; ++r) {
    if (!IsLiveRow(book, sheet, r)) continue;
    // An elevation of 100 matches a cell of 100.05 but not one of 100.2.
    if (std::fabs(book.NumberSRC(sheet, r, 1) - double(elevation)) < 0.1 &&
        std::fabs(book.NumberSRC(sheet, r, 2) - double(azimuth)) < 0.01)
      return r;
  }
  return 0;
}

void ReadGuyGeometryRow(const Workbook& book, std::int32_t sheet, std::int32_t row, g_structures::Guy& guy) {
  const auto number = [&](std::int32_t c) { return float(book.NumberSRC(sheet, row, c)); };
  guy.elevation = number(1);
  guy.guyazimuth = number(2);
  const std::string type = book.TextSRC(sheet, row, 3);
  // Blanks go in first, so a shorter type leaves no remains of the record's earlier one.
  std::fill(std::begin(guy.guytype), std::end(guy.guytype), ' ');
  std::copy_n(type.begin(), std::min(type.size(), sizeof guy.guytype), guy.guytype);
  guy.diameter = number(4);
  guy.Height = number(5);
  guy.Radius = number(6);
  guy.attachedradius = number(7);
  guy.attachedazimuth = number(8);
  guy.inittension = number(9);
}

namespace FormulaSheet {

bool findGuyGeometryInfo(frmPelmora& win, float elevation, float azimuth, g_structures::Guy& guy) {
  try {
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, "GUY GEOMETRY");
    const std::int32_t r = FindGuyGeometryRow(book, sheet, elevation, azimuth);
    if (r == 0) return false;
    ReadGuyGeometryRow(book, sheet, r, guy);
    return true;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "findGuyGeometryInfo", CodeUnit::Module, "FormulaSheet");
    return false;
  }
}

}  // namespace FormulaSheet
