/*
 * Carries one sheet onto another in a fixed order: the source's counts and widths are read into a
 * SourceShape, the destination sheet is selected and resized, the cells are copied as one block,
 * and then the widths are set. The shape is read in full before the destination changes, so source
 * and destination may be the same workbook. An exception ends the copy with false, and what was
 * already changed in the destination is not rolled back.
 */
#include "sheet_copies.h"

#include <exception>
#include <vector>

namespace Print {

namespace {

struct SourceShape {
  std::int32_t fixedRows, rows, cols;
  std::vector<std::int32_t> widths;
};

// The shape of that sheet, whichever sheet of the source is selected; the selection stays.
SourceShape shapeOf(Workbook& source, std::int16_t sheet) {
  // The counts and widths are read without a sheet number, so the sheet has to be selected while
  // they are read.
  const std::int32_t selected = source.Sheet();
  source.SetSheet(sheet);
  SourceShape s{source.FixedRows(), source.MaxRow(), source.MaxCol(), {}};
  for (std::int32_t c = 1; c <= s.cols; ++c) s.widths.push_back(source.ColWidth(c));
  source.SetSheet(selected);
  return s;
}

void takeShape(Workbook& destination, const SourceShape& s, bool headingRows) {
  if (headingRows) destination.SetFixedRows(s.fixedRows);
  destination.SetMaxCol(s.cols);
  destination.SetMaxRow(s.rows);
}

void takeWidths(Workbook& destination, const SourceShape& s) {
  // Columns count from 1 and the vector from 0, so column 3 takes widths[2].
  for (std::int32_t c = 1; c <= s.cols; ++c) destination.SetColWidth(c, s.widths[c - 1]);
}

// Source rows from firstRow copied into the destination from destRow, to the source's last row.
void copyRows(Workbook& source, std::int16_t sourceSheet, Workbook& destination, std::int16_t destinationSheet,
              std::int32_t firstRow, std::int32_t destRow, std::int32_t lastRow, std::int32_t cols) {
  // A sheet of headings only, say two heading rows and two rows in all, gives firstRow 3 and
  // lastRow 2, and nothing is copied.
  if (lastRow < firstRow || cols < 1) return;
  // The block keeps its height: source rows 3 to 10 sent to row 4 end at row 4 + 7 = 11.
  destination.CopyRange(destinationSheet, destRow, 1, destRow + (lastRow - firstRow), cols, source.Handle(),
                        sourceSheet, firstRow, 1, lastRow, cols);
}

bool copyWhole(Workbook& source, std::int16_t sourceSheet, Workbook& destination, std::int16_t destinationSheet) {
  const SourceShape s = shapeOf(source, sourceSheet);
  destination.SetSheet(destinationSheet);
  takeShape(destination, s, true);
  copyRows(source, sourceSheet, destination, destinationSheet, 1, 1, s.rows, s.cols);
  takeWidths(destination, s);
  return true;
}

bool sheetsExist(const Workbook& source, std::int16_t sourceSheet, const Workbook& destination,
                 std::int16_t destinationSheet) {
  return sourceSheet >= 1 && sourceSheet <= source.NumSheets() && destinationSheet >= 1 &&
         destinationSheet <= destination.NumSheets();
}

}  // namespace

bool CopySheetToBook(Workbook& source, std::int16_t sourceSheet, Workbook& destination, std::int16_t destinationSheet) {
  try {
    if (!sheetsExist(source, sourceSheet, destination, destinationSheet)) return false;
    return copyWhole(source, sourceSheet, destination, destinationSheet);
  } catch (const std::exception&) {
    return false;
  }
}

bool CopySheetToPrintBook(Workbook& source, std::int16_t sourceSheet, Workbook& destination,
                          std::int16_t destinationSheet) {
  try {
    return copyWhole(source, sourceSheet, destination, destinationSheet);
  } catch (const std::exception&) {
    return false;
  }
}

bool AppendSheetToBook(Workbook& source, std::int16_t sourceSheet, Workbook& destination, std::int16_t destinationSheet) {
  try {
    const SourceShape s = shapeOf(source, sourceSheet);
    destination.SetSheet(destinationSheet);
    takeShape(destination, s, true);
    // With two heading rows and four rows, rows 3 and 4 land in rows 3 and 4. The destination
    // takes the heading count, but this copy does not write to its rows 1 and 2.
    copyRows(source, sourceSheet, destination, destinationSheet, s.fixedRows + 1, s.fixedRows + 1, s.rows, s.cols);
    takeWidths(destination, s);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool CopySheetKeepHiddenCols(Workbook& source, std::int16_t sourceSheet, Workbook& destination,
                             std::int16_t destinationSheet, bool wholeSheet) {
  try {
    const SourceShape s = shapeOf(source, sourceSheet);
    // Lives until the block is left, so a view of the destination is laid out once, not for each
    // count, width and hidden column.
    Workbook::LayoutBatch once(destination);
    destination.SetSheet(destinationSheet);
    // Compared before takeShape gives the destination the source's column count. When the counts
    // differ, hidden stays empty and the last loop does nothing.
    const bool sameCols = destination.MaxCol() == s.cols;
    std::vector<bool> hidden;
    for (std::int32_t c = 1; sameCols && c <= s.cols; ++c) hidden.push_back(destination.ColHidden(c));
    if (wholeSheet) {
      takeShape(destination, s, true);
      copyRows(source, sourceSheet, destination, destinationSheet, 1, 1, s.rows, s.cols);
    } else {
      // The destination's own heading count decides where the data goes: with two headings in the
      // source and three here, source row 3 lands in row 4.
      const std::int32_t destHeading = destination.FixedRows();
      takeShape(destination, s, false);
      destination.ClearRange(destHeading + 1, 1, destination.MaxRow(), s.cols, ClearWhat::All);
      copyRows(source, sourceSheet, destination, destinationSheet, s.fixedRows + 1, destHeading + 1, s.rows, s.cols);
      destination.SetMaxRow(s.rows);
    }
    takeWidths(destination, s);
    for (std::int32_t c = 1; c <= static_cast<std::int32_t>(hidden.size()); ++c)
      destination.SetColHidden(c, c, hidden[c - 1]);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool AppendSheetKeepHiddenCols(Workbook& source, std::int16_t sourceSheet, Workbook& destination,
                               std::int16_t destinationSheet) {
  return CopySheetKeepHiddenCols(source, sourceSheet, destination, destinationSheet, false);
}

}  // namespace Print
