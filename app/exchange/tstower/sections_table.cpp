/*
 * Makes, fills and removes the sections table that the panel walk reads. CreateMastGeomSect must
 * come first, since BreakMastGeomToSect does nothing when the table is missing. The fill copies a
 * geometry row of about the section height as it is and divides a taller one into sections of
 * whole panels, the last cut at the row's top. DeleteMastGeomSect takes the sheet out again.
 */
#include "sections_table.h"

#include "error_report.h"
#include "find_tables.h"
#include "numeric_helpers.h"
#include "row_marks.h"
#include "table_rows.h"
#include "tstower_text.h"
#include "vb_rules.h"

#include <cmath>
#include <string>

namespace modExportToTsTower {
namespace {

constexpr float kSectionHeight = 6.096f;
// With the height above, rows of more than 5.096 and less than 7.096 stay one section.
constexpr float kWholeTolerance = 1.0f;
constexpr float kRemainderLimit = 4.0f;
// A section that ends this close to the row's top ends the split, so that rounding in the float
// sums adds no sliver.
constexpr float kTopTolerance = 0.1f;

struct GeometryRow {
  std::string type;
  double legs = 0, subdivisions = 0;
  float bottom = 0, top = 0, fwBottom = 0, fwTop = 0, panel = 0;
};

// The columns are in the order of the source table; WalkPanels sorts by column 4 and reads the
// rest by these numbers.
void WriteSectionRow(Workbook& book, std::int32_t row, const GeometryRow& g, float bottom, float top,
                     float fwBottom, float fwTop) {
  book.SetTextRC(row, 1, g.type);
  book.SetNumberRC(row, 2, g.legs);
  book.SetNumberRC(row, 3, g.subdivisions);
  book.SetNumberRC(row, 4, bottom);
  book.SetNumberRC(row, 5, top);
  book.SetNumberRC(row, 6, fwBottom);
  book.SetNumberRC(row, 7, fwTop);
  book.SetNumberRC(row, 8, g.panel);
}

// The panels of a split section: one more than those whose running height first passes the
// section height, unless the rest of the row would be short, when panels keep being added.
std::int32_t PanelsPerSection(const GeometryRow& g, std::int32_t n) {
  // For a row from 0 to 20 with 10 panels of 2, the running height is 8 at k = 5; that is over
  // 6.096 and leaves 12, so the answer is 5 panels. From 0 to 12, 8 leaves just 4, which is not
  // over the limit, and all 6 panels stay together.
  float running = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (running > kSectionHeight && g.top - (g.bottom + running) > kRemainderLimit) return k;
    running += g.panel;
  }
  return n;
}

}  // namespace

std::int16_t CreateMastGeomSect(Workbook& book, Prompter& prompter) {
  try {
    book.SetNumSheets(book.NumSheets() + 1);
    book.SetSheet(book.NumSheets());
    book.SetSheetName(book.NumSheets(), kSectionsTable);
    // This one row is where the fill writes its first section.
    book.SetMaxRow(1);
    book.SetMaxCol(8);
    return 0;
  } catch (const std::exception& e) {
    if (book.NumSheets() > 0) book.DeleteSheets(book.NumSheets(), 1);
    ShowStandardError(prompter, e, "CreateMastGeomSect", CodeUnit::Module, "modExportToTsTower");
    return -1;
  }
}

void BreakMastGeomToSect(Workbook& book, Prompter& prompter) {
  Trapped(prompter, "BreakMastGeomToSect", "modExportToTsTower", [&] {
    const std::int32_t source = FindTblInWBook(book, "LATTICE PANEL GEOMETRY");
    const std::int32_t target = FindTblInWBook(book, kSectionsTable);
    if (source == 0 || target == 0) return;
    book.SetSheet(source);
    const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
    std::int32_t counted = 0;
    for (std::int32_t r = first; r <= last; ++r) {
      // A blank row holds no geometry: the grid leaves one below the last row typed.
      if (EmptyLineBV(book, source, r) || mWorkspace::IsCommentedRow(book, source, r, false)) continue;
      book.SetSheet(source);
      GeometryRow g;
      // Padded to two characters; WalkPanels trims the code again before it looks it up.
      g.type = VB::Left(book.TextRC(r, 1) + "  ", 2);
      g.legs = VB::Round(book.NumberRC(r, 2));
      g.subdivisions = VB::Round(book.NumberRC(r, 3));
      g.bottom = static_cast<float>(book.NumberRC(r, 4));
      g.top = static_cast<float>(book.NumberRC(r, 5));
      g.fwBottom = static_cast<float>(book.NumberRC(r, 6));
      g.fwTop = static_cast<float>(book.NumberRC(r, 7));
      g.panel = static_cast<float>(book.NumberRC(r, 8));
      book.SetSheet(target);
      // The first geometry row uses the row the new sheet came with; later ones add their own.
      // Skipped rows are not counted, so they leave no gap.
      if (++counted > 1) book.SetMaxRow(book.MaxRow() + 1);
      const float height = g.top - g.bottom;
      // Every row's panel count is taken, so a panel height of 0 stops the fill here.
      const auto n = static_cast<std::int32_t>(VB::Round(VB::Divide(height, g.panel)));
      if (std::fabs(height - kSectionHeight) < kWholeTolerance) {
        WriteSectionRow(book, book.MaxRow(), g, g.bottom, g.top, g.fwBottom, g.fwTop);
        continue;
      }
      // A row of no whole panel stays one section rather than sections of no height.
      const std::int32_t perSection = n > 0 ? PanelsPerSection(g, n) : 0;
      // An upper limit. The row from 0 to 20 gives 4, but its sections of 5 panels reach the top
      // after 2 and the loop breaks.
      const auto count = static_cast<std::int32_t>(std::ceil(height / kSectionHeight));
      float bottom = g.bottom;
      for (std::int32_t m = 1; m <= count; ++m) {
        float top = perSection > 0 ? bottom + static_cast<float>(perSection) * g.panel : g.top;
        if (top > g.top) top = g.top;
        // The widths are interpolated over the whole row, so neighbouring sections have the same
        // width where they meet.
        WriteSectionRow(book, book.MaxRow(), g, bottom, top,
                        GlobalFunction::Interpolate(bottom, g.bottom, g.top, g.fwBottom, g.fwTop),
                        GlobalFunction::Interpolate(top, g.bottom, g.top, g.fwBottom, g.fwTop));
        bottom = top;
        if (std::fabs(top - g.top) < kTopTolerance) break;
        // Comes after the test for the top, so a row is added just when another section will fill
        // it.
        if (m < count) book.SetMaxRow(book.MaxRow() + 1);
      }
    }
    book.SetSheet(source);
  });
}

void DeleteMastGeomSect(Workbook& book) {
  const std::int32_t sheet = FindTblInWBook(book, kSectionsTable);
  if (sheet == 0) return;
  // Does nothing when the table is not there, so it can be called after a failed creation.
  book.SetSheet(sheet);
  book.DeleteSheets(sheet, 1);
}

}  // namespace modExportToTsTower
