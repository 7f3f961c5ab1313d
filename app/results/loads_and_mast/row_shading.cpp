/*
 * Bands a sheet in one walk from its first data row down, painting whole rows and pushing the rest
 * down wherever a group needs a separator. An insertion lengthens the sheet, so the loops ask for
 * the last row afresh at each step. Painting works through the workbook's current sheet and
 * selection, which have to be set before the pattern.
 */
#include "row_shading.h"

#include "vb_rules.h"
#include "workbook.h"

#include <string>

namespace {

std::string rowKey(const Workbook& book, std::int32_t row) { return VB::Trim(book.TextRC(row, 1)); }

bool startsGroup(const std::string& key) { return key == "C" || key == "D"; }

// Rows first to last filled solid, across the sheet; the cell at the first row, column 1, is then
// the selection.
void paintRows(Workbook& book, std::int32_t first, std::int32_t last, std::int32_t colour) {
  book.SetSelection(first, 1, last, book.MaxCol());
  book.SetPattern(FillPattern::Solid, colour, colour);
  book.SetSelection(first, 1, first, 1);
}

std::int32_t otherBand(std::int32_t colour) {
  return colour == WorkbookColor::White ? WorkbookColor::LightGrey : WorkbookColor::White;
}

}  // namespace

void ShadeOutputTblRows(Workbook& book, std::int32_t sheet, bool startGrey, std::int16_t bandSize,
                        std::int32_t row, std::int32_t colour) {
  book.SetSheet(sheet);
  if (row != 0) {
    paintRows(book, row, row, colour);
    return;
  }
  std::int32_t r = book.FixedRows() + 1;
  std::string key = rowKey(book, r);
  // The opposite of the first band's colour, because the loop swaps before it paints.
  colour = startGrey ? WorkbookColor::White : WorkbookColor::LightGrey;
  while (r <= book.MaxRow()) {
    colour = otherBand(colour);
    // The first data row equals the starting key and so gets no separator above it. With keys C,
    // C, D one goes in above the D, and r steps on to the D row, now one lower.
    if (const std::string next = rowKey(book, r); startsGroup(next) && next != key) {
      InsertSeparatorRow(book, sheet, r);
      ++r;
    }
    key = rowKey(book, r);
    if (key == "D") {
      paintRows(book, r, r + 1, colour);
      r += 2;
      continue;
    }
    paintRows(book, r, r, colour);
    ++r;
    // With bandSize 2 a white plain row is followed by two grey rows, then the next pass starts
    // white; with 1 the rows simply alternate.
    if (bandSize > 1) {
      // The rows that follow a plain row share the next colour, up to the sheet's last row.
      colour = otherBand(colour);
      for (std::int16_t k = 0; k < bandSize && r <= book.MaxRow(); ++k, ++r) paintRows(book, r, r, colour);
    }
  }
}

void InsertSeparatorRow(Workbook& book, std::int32_t sheet, std::int32_t row) {
  book.SetSheet(sheet);
  const std::int32_t last = book.MaxRow() + 1;
  book.SetMaxRow(last);
  // The sheet has been lengthened by one row first, so the old last row has somewhere to go.
  book.MoveRange(row, 1, last - 1, book.MaxCol(), 1, 0);
  book.SetSelection(row, 1, row, book.MaxCol());
  book.SetPattern(kSeparatorPattern, WorkbookColor::LightGrey, WorkbookColor::White);
}
