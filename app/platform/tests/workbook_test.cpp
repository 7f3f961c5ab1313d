/*
 * Exercises Workbook, an object with cursors of its own (active sheet, current cell, a selection
 * for each sheet) on a book that several objects can share by its handle. Attach joins a book, so
 * edits show in both objects, while Copy and CopyAll make an independent one. Calls ending in RC
 * work on the active sheet and those ending in SRC name a sheet; sheets, rows and columns count
 * from 1. Format setters work on the selection, so the tests select first and set afterwards. The
 * helpers column, sheetLook and cellsLook turn cells into lists of texts, so that whole areas
 * compare at once.
 */
#include "workbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A column of a sheet read as texts, rows first..last.
std::vector<std::string> column(const Workbook& book, int col, int first, int last) {
  // Reading past the last row gives "" and does not grow the sheet, so last may lie beyond it.
  std::vector<std::string> out;
  for (int r = first; r <= last; ++r) out.push_back(book.TextRC(r, col));
  return out;
}

// Rows 1..n hold "r<n>" in column 1 and n in column 2.
void fillRows(Workbook& book, int n) {
  // The writes grow the sheet, so a new book ends with n rows and 2 columns; the checks of MaxRow
  // in the row tests rest on that.
  for (int r = 1; r <= n; ++r) {
    book.SetTextRC(r, 1, "r" + std::to_string(r));
    book.SetNumberRC(r, 2, r);
  }
}

TEST(WorkbookCells, NumbersReadBackExactly) {
  // 0.1 and 1.0 / 3.0 have no exact binary form, and the last two values are the largest double
  // and the smallest one above zero. Storing by way of a float or a shortened decimal text would
  // change some of them.
  const double values[] = {0.1, -0.0, 1.0 / 3.0, 123456789.123456789, 1e-300, 6.02214076e23,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
  Workbook book;
  int row = 1;
  for (double v : values) book.SetNumberRC(row++, 1, v);
  row = 1;
  for (double v : values) {
    EXPECT_EQ(book.NumberRC(row, 1), v) << row;
    // -0.0 == 0.0 is true, so the comparison above cannot see a lost sign.
    EXPECT_EQ(std::signbit(book.NumberRC(row, 1)), std::signbit(v)) << row;
    ++row;
  }
}

TEST(WorkbookCells, EmptyAndTextCells) {
  Workbook book;
  // A cell never written reads as "" and 0.0, even past the last row and column, where it does not
  // throw.
  EXPECT_EQ(book.TextRC(3, 4), "");
  EXPECT_EQ(book.NumberRC(3, 4), 0.0);
  EXPECT_EQ(book.MaxRow(), 1) << "reading does not grow the sheet";

  book.SetTextRC(1, 1, "12.5");
  book.SetTextRC(1, 2, "LEG");
  book.SetNumberRC(1, 3, 2.25);
  EXPECT_EQ(book.ValueRC(1, 1), CellValue{std::string("12.5")}) << "text stays text";
  // NumberRC converts while reading: the cell goes on holding the text "12.5", and a text that is
  // no number, such as "LEG", gives 0.0.
  EXPECT_EQ(book.NumberRC(1, 1), 12.5);
  EXPECT_EQ(book.NumberRC(1, 2), 0.0);
  EXPECT_EQ(book.TextRC(1, 3), "2.25");

  // An empty text empties the cell, so that it has no value at all. An entry of a lone apostrophe,
  // used in the next test, stores an empty text instead.
  book.SetTextRC(1, 2, "");
  EXPECT_EQ(book.ValueRC(1, 2), CellValue{});

  // SetEntryRC picks the type from the text: a number with blanks around it becomes a number,
  // while "7.5 ft" has letters left over and stays a text.
  book.SetEntryRC(2, 1, " 7.5 ");
  book.SetEntryRC(2, 2, "7.5 ft");
  EXPECT_EQ(book.ValueRC(2, 1), CellValue{7.5});
  EXPECT_EQ(book.ValueRC(2, 2), CellValue{std::string("7.5 ft")});
  // A leading apostrophe marks a text entry and is not kept.
  book.SetEntryRC(2, 3, "'12");
  // Just the first apostrophe is the mark, so the second one is kept as the text.
  book.SetEntryRC(2, 4, "''");
  EXPECT_EQ(book.ValueRC(2, 3), CellValue{std::string("12")});
  EXPECT_EQ(book.ValueRC(2, 4), CellValue{std::string("'")});
}

// Texts short enough to live in the cell and longer ones in blocks of their own: each comes
// back whole after every way cells are copied, moved and overwritten, and a copy's edits never
// reach the original.
TEST(WorkbookCells, TextsOfEveryLengthSurviveCopiesMovesAndOverwrites) {
  // Lengths 0, 1, 8, 9 and 303. The third text is also a number, which the end of the test reads
  // with NumberRC.
  const std::vector<std::string> texts{"", "A", "12345678", "123456789", std::string(300, 'w') + "end"};
  const auto n = static_cast<int>(texts.size());
  Workbook book;
  for (int r = 1; r <= n; ++r) {
    book.SetEntryRC(r, 1, "'" + texts[r - 1]);  // "'" alone: an empty text, still a text
    // The row number is the key for the descending sort further down.
    book.SetNumberRC(r, 2, r);
  }
  EXPECT_EQ(book.ValueRC(1, 1), CellValue{std::string()});
  const auto expectTexts = [&](Workbook& b, int col, bool reversed, const char* how) {
    for (int r = 1; r <= n; ++r) {
      // Reversed, row 1 must hold texts[4] and row 5 texts[0], as n is 5.
      const std::string& want = texts[reversed ? n - r : r - 1];
      EXPECT_EQ(b.ValueRC(r, col), CellValue{want}) << how << " row " << r;
    }
  };

  Workbook copy = book.Copy();
  // One long text becomes short and one short text becomes long in the copy, so a change of
  // storage is tried both ways while the original still needs its own texts.
  copy.SetTextRC(5, 1, "changed");
  copy.SetTextRC(4, 1, std::string(40, 'x'));
  expectTexts(book, 1, false, "original after the copy's edits");

  Workbook ranged;
  // The arguments are the target sheet and range, then the source book, sheet and range. The
  // target is the single cell (1, 3), and still the n source rows are copied from there down.
  ranged.CopyRange(1, 1, 3, 1, 3, book.Handle(), 1, 1, 1, n, 1);
  ranged.CopyRange(1, 1, 4, 1, 4, ranged.Handle(), 1, 1, 3, n, 3);  // within one book
  expectTexts(ranged, 4, false, "copied range");

  // A key is a column number and its sign the direction: -2 sorts by column 2 with the largest
  // first, so the row numbers 1 to 5 come out as 5 to 1.
  const std::int32_t descending[] = {-2};
  book.Sort(1, 1, n, 2, descending);
  expectTexts(book, 1, true, "sorted");
  book.SetMaxCol(6);  // a move past the last column loses the cells
  // The range is followed by the rows to go down and the columns to go right: column 1 moves by 5
  // to column 6.
  book.MoveRange(1, 1, n, 1, 0, 5);
  expectTexts(book, 6, true, "moved");
  EXPECT_EQ(book.ValueRC(5, 1), CellValue{});

  // Texts at the longest a cell keeps in itself and one byte past, through copies and overwrites.
  for (const std::string& text : {std::string("fifteen bytes..", 15), std::string("sixteen bytes...", 16)}) {
    Workbook edge;
    edge.SetTextRC(1, 1, text);
    edge.SetTextRC(2, 1, text + text);
    Workbook edgeCopy = edge.Copy();
    // Both overwrites come after the copy was taken. The copy must still read the old texts, so
    // neither write may give up or reuse storage that the copy reads.
    edge.SetTextRC(2, 1, text);
    edge.SetNumberRC(1, 1, 1.25);
    EXPECT_EQ(edgeCopy.TextRC(1, 1), text);
    EXPECT_EQ(edgeCopy.TextRC(2, 1), text + text);
    EXPECT_EQ(edge.TextRC(2, 1), text);
    EXPECT_EQ(edge.ValueRC(1, 1), CellValue{1.25});
  }

  // A long text over a short one and back, a number over a long text.
  book.SetTextRC(1, 6, std::string(50, 'y'));
  book.SetTextRC(1, 6, "short");
  book.SetNumberRC(2, 6, 4.5);
  EXPECT_EQ(book.TextRC(1, 6), "short");
  EXPECT_EQ(book.ValueRC(2, 6), CellValue{4.5});
  // Column 6 holds the texts in reverse order, so row 3 is "12345678" and row 4 is "A".
  EXPECT_EQ(book.NumberRC(3, 6), 12345678.0) << "a text that is a number reads as one";
  EXPECT_EQ(book.NumberRC(4, 6), 0.0) << "a text that is no number reads as 0";
}

// A text read in place is the text TextSRC gives, at every length a cell keeps; a number's text is
// made, so it is not read in place.
TEST(WorkbookCells, TextsReadInPlaceAreTheCellsTexts) {
  Workbook book;
  book.SetNumSheets(2);
  const std::vector<std::string> texts{"A",  "12345678", "123456789", std::string(300, 'w') + "end", " 7.5 ",
                                       "123456789012345", "1234567890123456"};
  // These go to sheet 2 while sheet 1 stays active; the SRC calls do not need the sheet to be
  // switched.
  for (int r = 1; r <= static_cast<int>(texts.size()); ++r) book.SetTextSRC(2, r, 1, texts[r - 1]);
  book.SetEntryRC(1, 1, "'");  // an empty text, still a text
  for (int r = 1; r <= static_cast<int>(texts.size()); ++r) {
    // The result is a view of the cell's text, not a copy, so it is used before the next write to
    // the book.
    const auto text = book.TextInPlaceSRC(2, r, 1);
    ASSERT_TRUE(text) << r;
    EXPECT_EQ(*text, texts[r - 1]);
    EXPECT_EQ(*text, book.TextSRC(2, r, 1));
  }
  EXPECT_EQ(book.TextInPlaceSRC(1, 1, 1), std::optional<std::string_view>(""));
  EXPECT_EQ(book.TextInPlaceSRC(2, 9, 9), std::optional<std::string_view>("")) << "a cell never written";
  // A number gives nullopt where an empty cell gives "", so a caller can tell when it has to ask
  // TextSRC for a text made from the number.
  book.SetNumberSRC(2, 2, 1, 2.25);
  EXPECT_FALSE(book.TextInPlaceSRC(2, 2, 1)) << "a number over a text";
  EXPECT_EQ(book.TextSRC(2, 2, 1), "2.25");
  EXPECT_THROW(book.TextInPlaceSRC(3, 1, 1), WorkbookError);
}

// A blank cell is one whose text has nothing but blanks; a number, zero too, is never blank.
TEST(WorkbookCells, BlankCells) {
  Workbook book;
  book.SetTextRC(1, 2, "   ");
  book.SetTextRC(1, 3, " a ");
  book.SetTextRC(1, 4, "\t");
  book.SetNumberRC(1, 5, 0.0);
  book.SetNumberRC(1, 6, -1.5);
  // Column 1 was never written and column 7 lies past the last column, and both count as blank. A
  // tab is not taken for a blank, so column 4 is false.
  const bool blank[] = {true, true, false, false, false, false, true};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(book.BlankSRC(1, 1, c), blank[c - 1]) << "column " << c;
}

TEST(WorkbookCells, UntouchedBlocksHoldNoValueFormatOrRule) {
  Workbook book;
  // The size comes first, because a format set on cells past the last row or column is dropped.
  book.SetMaxRow(4);
  book.SetMaxCol(4);
  // Zero is a value like other numbers, so it makes the cell touched.
  book.SetNumberRC(1, 1, 0.0);
  book.SetSelection(2, 2, 2, 2);
  book.SetNumberFormat("0.00");
  book.SetSelection(3, 3, 3, 3);
  book.SetValidationRule("1", "note");
  book.SetTextRC(4, 4, "x");
  book.SetTextRC(4, 4, "");  // emptied again: nothing is left in the cell
  struct Case {
    CellRange range;
    bool untouched;
  };
  // Row 2 is touched through its one formatted cell at (2, 2), and (3, 3) through its rule alone.
  // Rows 5 to 9 lie past the sheet and hold nothing.
  const Case cases[] = {{{1, 1, 1, 1}, false}, {{2, 1, 2, 4}, false}, {{3, 3, 3, 3}, false},
                        {{4, 1, 4, 4}, true},  {{1, 2, 1, 4}, true},  {{5, 1, 9, 9}, true}};
  for (const auto& [r, untouched] : cases)
    EXPECT_EQ(book.Untouched(r.Row1, r.Col1, r.Row2, r.Col2), untouched) << r.Row1 << "," << r.Col1;
}

TEST(WorkbookCells, DisplayedTextFollowsNumberFormat) {
  struct Case {
    double value;
    const char* format;
    const char* shown;
  };
  // 12.25 is exact in binary and halfway between 12.2 and 12.3; it must go up to 12.3, where
  // rounding halves to the even digit would give 12.2. The format "#" shows no digit for zero, so
  // 0 gives an empty text.
  const Case cases[] = {
      {1234.5678, "#####0.00", "1234.57"}, {0.5, "#####0.00", "0.50"}, {-3.14159, "#####0.00", "-3.14"},
      {12.25, "0.0", "12.3"},              {7, "0.0", "7.0"},          {7.5, "#", "8"},
      {0, "#", ""},                        {0.1, "General", "0.1"},
  };
  Workbook book;
  int row = 1;
  for (const auto& c : cases) {
    book.SetNumberRC(row, 1, c.value);
    // SetNumberFormat works on the selection and NumberFormat reads the current cell; SetSelection
    // sets both to this row.
    book.SetSelection(row, 1, row, 1);
    book.SetNumberFormat(c.format);
    EXPECT_EQ(book.FormattedTextRC(row, 1), c.shown) << c.value << " as " << c.format;
    EXPECT_EQ(book.NumberFormat(), c.format);
    EXPECT_EQ(book.NumberRC(row, 1), c.value) << "the format changes the text only";
    ++row;
  }
  book.SetTextRC(row, 1, "N/A");
  book.SetSelection(row, 1, row, 1);
  book.SetNumberFormat("0.00");
  EXPECT_EQ(book.FormattedTextRC(row, 1), "N/A");
}

TEST(WorkbookCells, WritesGrowTheSheetAndLastRowCutsIt) {
  Workbook book;
  book.SetNumberRC(5, 3, 1);
  EXPECT_EQ(book.MaxRow(), 5);
  EXPECT_EQ(book.MaxCol(), 3);
  // Cuts row 5 away and then makes room for it again: the new row must be empty, not the old one
  // uncovered.
  book.SetMaxRow(2);
  book.SetMaxRow(6);
  EXPECT_EQ(book.TextRC(5, 3), "") << "cut cells do not come back";
  book.SetMaxCol(2);
  EXPECT_EQ(book.MaxCol(), 2);
  // A sheet keeps at least one row, and 0 is no row or column number.
  EXPECT_THROW(book.SetMaxRow(0), WorkbookError);
  EXPECT_THROW(book.TextRC(0, 1), WorkbookError);
  EXPECT_THROW(book.SetNumberRC(1, 0, 1), WorkbookError);
}

// A row's values written at once leave the sheet as writing each cell alone does: texts, numbers,
// empty texts and no values that empty cells, past the sheet's end or not, over a row with values.
TEST(WorkbookCells, ARowOfValuesWritesAsItsCellsOneByOne) {
  const std::string longText = "a text longer than a cell keeps";
  struct Case {
    const char* name;
    bool filledBefore;
    std::int32_t col1;
    std::vector<CellValue> values;
  };
  // The sheet starts with 3 columns. The second case covers columns 2 to 4, and its empty value in
  // column 4 must not raise the last column from 3 to 4.
  const Case cases[] = {
      {"numbers and texts", false, 1, {1.5, std::string("AB"), CellValue(longText), -0.0}},
      {"empty ones at the end do not grow the sheet", false, 2, {3.0, std::string(""), CellValue()}},
      {"nothing to hold", false, 1, {CellValue(), std::string("")}},
      {"over values", true, 1, {CellValue(), 2.0, std::string(""), CellValue(longText)}},
      {"over values, empty at the end", true, 2, {std::string("X"), CellValue(), std::string("")}},
  };
  for (const Case& c : cases) {
    Workbook oneByOne, atOnce;
    for (Workbook* b : {&oneByOne, &atOnce}) {
      b->SetMaxCol(3);
      if (!c.filledBefore) continue;
      // The old row reaches column 5, past the new values, so a write that cleared more than its
      // own columns would show.
      for (int col = 1; col <= 5; ++col) b->SetTextRC(4, col, "old " + std::to_string(col));
      b->SetSelection(4, 1, 4, 5);
      // With a format on the old cells, the comparison of FormatRC also shows what each way of
      // writing does to formats.
      b->SetNumberFormat("0.0");
    }
    for (std::size_t k = 0; k < c.values.size(); ++k) {
      const auto col = c.col1 + static_cast<std::int32_t>(k);
      // This is the way the single call has to match: a number goes through SetNumberRC, a text
      // through SetTextRC, and no value becomes an empty text, which empties the cell.
      if (const double* d = std::get_if<double>(&c.values[k]))
        oneByOne.SetNumberRC(4, col, *d);
      else if (const auto* text = std::get_if<std::string>(&c.values[k]))
        oneByOne.SetTextRC(4, col, *text);
      else
        oneByOne.SetTextRC(4, col, "");
    }
    atOnce.SetRowValues(4, c.col1, c.values);
    EXPECT_EQ(atOnce.MaxRow(), oneByOne.MaxRow()) << c.name;
    EXPECT_EQ(atOnce.MaxCol(), oneByOne.MaxCol()) << c.name;
    // Old values end at column 5 and new ones at column 4 or before, so columns up to 8 also take
    // in cells that neither way wrote.
    for (int col = 1; col <= 8; ++col) {
      EXPECT_EQ(atOnce.ValueRC(4, col), oneByOne.ValueRC(4, col)) << c.name << " column " << col;
      EXPECT_EQ(atOnce.FormatRC(4, col), oneByOne.FormatRC(4, col)) << c.name << " column " << col;
      EXPECT_EQ(std::signbit(atOnce.NumberRC(4, col)), std::signbit(oneByOne.NumberRC(4, col))) << c.name;
    }
  }
  Workbook book;
  const std::vector<CellValue> two{1.0, 2.0};
  // The two values would go to columns 16384 and 16385. The call is refused as a whole, before the
  // first is written, which is why the last column is still 1.
  EXPECT_THROW(book.SetRowValues(1, 16384, two), WorkbookError) << "past the last column";
  EXPECT_EQ(book.MaxCol(), 1) << "and nothing written";
}

TEST(WorkbookCells, BlocksRoundTripOnAnotherSheet) {
  Workbook book;
  book.SetNumSheets(2);
  // The elements count from 1 and start without a value; three of the six are set here.
  CellBlock block(2, 3);
  block(1, 1) = 1.5;
  block(1, 2) = std::string("A");
  block(2, 3) = -2.0;
  // The block will start at row 4, column 2, so this cell (5, 3) comes under element (2, 2), which
  // has no value.
  book.SetTextSRC(2, 5, 3, "old");
  book.SetBlock(2, 4, 2, block);
  EXPECT_EQ(book.Sheet(), 1) << "block writes leave the active sheet";
  EXPECT_EQ(book.NumberSRC(2, 4, 2), 1.5);
  EXPECT_EQ(book.TextSRC(2, 5, 3), "") << "an empty element empties its cell";
  // Reading takes both corners: rows 4 to 5 and columns 2 to 4 give the 2 by 3 block back.
  const CellBlock back = book.GetBlock(2, 4, 2, 5, 4);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(back(r, c), block(r, c)) << r << "," << c;
}

TEST(WorkbookSheets, DeletingRenumbersLaterSheets) {
  Workbook book;
  book.SetNumSheets(4);
  const char* names[] = {"", "GUY GEOMETRY", "MEMBERS", "LOAD_C1*WIND LOADING"};
  // The loop starts at sheet 2, so names[0] is a filler and sheet 1 keeps its name.
  for (int s = 2; s <= 4; ++s) book.SetSheetName(s, names[s - 1]);
  book.SetTextSRC(3, 1, 1, "members");
  book.SetTextSRC(4, 1, 1, "wind");

  Workbook other;
  other.Attach(book.Handle());
  // The two objects stand on different sheets of one book, one behind the deleted sheet and one on
  // it, so a single deletion tries both corrections of a cursor.
  other.SetSheet(4);
  book.SetSheet(2);

  // The arguments are the first sheet and how many to delete.
  book.DeleteSheets(2, 1);
  ASSERT_EQ(book.NumSheets(), 3);
  EXPECT_EQ(book.SheetName(2), "MEMBERS");
  EXPECT_EQ(book.SheetName(3), "LOAD_C1*WIND LOADING");
  EXPECT_EQ(book.TextSRC(3, 1, 1), "wind");
  EXPECT_EQ(other.Sheet(), 3) << "the other object's sheet moved down with it";
  EXPECT_EQ(other.TextRC(1, 1), "wind");
  EXPECT_EQ(book.Sheet(), 2) << "the active sheet went; its number stays";

  // Three sheets are left: two from sheet 3 on would run past the end, and three from sheet 1 on
  // would leave none.
  EXPECT_THROW(book.DeleteSheets(3, 2), WorkbookError);
  EXPECT_THROW(book.DeleteSheets(1, 3), WorkbookError) << "a workbook keeps one sheet";
  EXPECT_THROW(book.SetSheet(4), WorkbookError);
  EXPECT_THROW(book.SheetName(0), WorkbookError);
}

TEST(WorkbookSheets, GrowingAndShrinkingTheSheetCount) {
  Workbook book;
  book.SetNumSheets(3);
  book.SetSheetName(3, "KEEP?");
  book.SetSheet(3);
  book.SetNumSheets(2);
  EXPECT_EQ(book.NumSheets(), 2);
  // The active sheet 3 went with the smaller count, so the object falls back to the last sheet
  // there is.
  EXPECT_EQ(book.Sheet(), 2);
  book.SetNumSheets(3);
  EXPECT_NE(book.SheetName(3), "KEEP?") << "appended sheets are new and empty";
}

TEST(WorkbookSharing, AttachedObjectsSeeEachOthersEdits) {
  Workbook grid;
  grid.SetNumSheets(2);
  Workbook table;
  // From here on table works on grid's book, and both report the same handle.
  table.Attach(grid.Handle());
  EXPECT_EQ(table.Handle(), grid.Handle());

  grid.SetSheet(2);
  grid.SetNumberRC(3, 2, 42.5);
  // The active sheet belongs to the object and not to the book, so grid's move to sheet 2 did not
  // take table along.
  table.SetSheet(2);
  EXPECT_EQ(table.NumberRC(3, 2), 42.5);
  table.SetTextRC(4, 1, "added");
  // The selection is table's own, but the fill set through it lands in the shared book, where grid
  // finds it.
  table.SetSelection(4, 1, 4, 1);
  table.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey);
  EXPECT_EQ(grid.TextRC(4, 1), "added");
  EXPECT_EQ(grid.FormatRC(4, 1).Fill.Pattern, FillPattern::Solid);

  table.SetRow(4);
  grid.SetRow(2);
  EXPECT_EQ(table.Row(), 4) << "each object keeps its own current cell";
  table.SetSheet(1);
  EXPECT_EQ(grid.Sheet(), 2) << "and its own active sheet";

  // A handle that names no open book is refused.
  EXPECT_THROW(table.Attach(987654321), WorkbookError);
}

TEST(WorkbookSharing, CopyAllMakesAnIndependentCopy) {
  Workbook source;
  source.SetNumSheets(2);
  source.SetSheetName(2, "GUY GEOMETRY");
  source.SetSheet(2);
  source.SetFixedRows(3);
  source.SetNumberRC(4, 1, 10);

  Workbook copy;
  Workbook sharer;
  // Attached before the copy is made: CopyAll must refill the book that copy already has, not give
  // copy another one, or sharer would be left with the old content.
  sharer.Attach(copy.Handle());
  copy.CopyAll(source.Handle());
  EXPECT_NE(copy.Handle(), source.Handle());
  ASSERT_EQ(copy.NumSheets(), 2);
  copy.SetSheet(2);
  // The number of fixed rows is part of the sheet and comes along with the cells.
  EXPECT_EQ(copy.FixedRows(), 3);
  EXPECT_EQ(copy.NumberRC(4, 1), 10);
  sharer.SetSheet(2);
  EXPECT_EQ(sharer.NumberRC(4, 1), 10) << "objects attached to the copy see the new content";

  // One edit on each side after the copy, as either could be the one that leaks into the other.
  source.SetNumberRC(4, 1, 20);
  copy.SetNumberRC(5, 1, 30);
  EXPECT_EQ(copy.NumberRC(4, 1), 10);
  EXPECT_EQ(source.NumberRC(5, 1), 0);
}

TEST(WorkbookSharing, CopyKeepsTheObjectsCursorsAndIsIndependent) {
  Workbook source;
  source.SetNumSheets(3);
  source.SetSheetName(2, "GUY GEOMETRY");
  source.SetSheet(2);
  source.SetNumberRC(4, 1, 10);
  // The selection is made on sheet 2 before the object goes on to sheet 3, so the copy has to
  // bring along the selection of a sheet that is not active.
  source.SetSelection(4, 1, 4, 3);
  source.SetSheet(3);
  source.SetRow(7);
  source.SetCol(2);

  // Copy returns a new object with the cursors of the old one, sheet 3 and cell (7, 2), besides
  // the content.
  Workbook copy = source.Copy();
  EXPECT_NE(copy.Handle(), source.Handle());
  EXPECT_EQ(copy.Sheet(), 3);
  EXPECT_EQ(copy.Row(), 7);
  EXPECT_EQ(copy.Col(), 2);
  copy.SetSheet(2);
  EXPECT_EQ(copy.SheetName(2), "GUY GEOMETRY");
  EXPECT_EQ(copy.GetSelection(1), (CellRange{4, 1, 4, 3})) << "each sheet's selection comes along";

  copy.SetNumberRC(4, 1, 20);
  copy.SetSheetName(2, "GUY GEOMETRY 2");
  source.SetSheet(2);
  EXPECT_EQ(source.NumberRC(4, 1), 10);
  EXPECT_EQ(source.SheetName(2), "GUY GEOMETRY");
  EXPECT_EQ(copy.SheetsNamed("GUY GEOMETRY 2").size(), 1u) << "the copy's name index follows its own sheets";
}

TEST(WorkbookSharing, ACopyCanTakeNewNamesForARunOfSheets) {
  Workbook source;
  source.SetNumSheets(4);
  source.SetSheetName(2, "LOAD_C1*WIND LOADING");
  source.SetSheetName(3, "LOAD_C1*EXTRA LOADS");
  const std::vector<std::string> names{"LOAD_C7*WIND LOADING", "LOAD_C7*EXTRA LOADS"};
  // The names go to the sheets from number 2 on, here 2 and 3; sheets 1 and 4 keep theirs.
  Workbook copy = source.Copy(2, names);
  EXPECT_EQ(copy.SheetName(1), "Sheet1");
  EXPECT_EQ(copy.SheetName(2), names[0]);
  EXPECT_EQ(copy.SheetName(3), names[1]);
  EXPECT_EQ(copy.SheetName(4), "Sheet4");
  EXPECT_EQ(std::vector<std::int32_t>(copy.SheetsNamed("load_c7*extra loads").begin(), copy.SheetsNamed("load_c7*extra loads").end()),
            std::vector<std::int32_t>{3});
  EXPECT_TRUE(copy.SheetsNamed("LOAD_C1*WIND LOADING").empty()) << "the old names are not indexed";
  // The title is the same before and after the renaming, so a count of 1 also shows that the old
  // entry was not kept beside the new one.
  EXPECT_EQ(copy.SheetsTitled("WIND LOADING").size(), 1u);
  EXPECT_EQ(source.SheetName(2), "LOAD_C1*WIND LOADING") << "the source keeps its names";
  // Two names from sheet 4 on would need a sheet 5.
  EXPECT_THROW(source.Copy(4, names), WorkbookError) << "more names than sheets";
}

// Everything a sheet shows of its cells, rows and columns (the first 6 x 6).
std::vector<std::string> sheetLook(Workbook& book, int sheet) {
  // The RC calls read the active sheet, so the sheet asked for is made active and the old one is
  // set again before returning. Without that, taking the look of a book would itself change the
  // book.
  const int shown = book.Sheet();
  book.SetSheet(sheet);
  std::vector<std::string> out{"max " + std::to_string(book.MaxRow()) + " " + std::to_string(book.MaxCol())};
  // Six rows and columns reach past the 3 by 3 cells that the test below fills, so cells moved or
  // pushed out of that area are seen too.
  for (int r = 1; r <= 6; ++r) {
    out.push_back("height " + std::to_string(book.RowHeight(r)));
    for (int c = 1; c <= 6; ++c) {
      const CellFormat& f = book.FormatRC(r, c);
      // Null means that the cell has no rule; "-" stands for it in the list.
      const CellValidation* v = book.ValidationRC(r, c);
      out.push_back(book.TextRC(r, c) + "|" + f.NumberFormat + "|" + std::to_string(f.Font.Bold) + "|" +
                    (v ? v->Text : "-"));
    }
  }
  for (int c = 1; c <= 6; ++c)
    out.push_back("col " + std::to_string(book.ColWidth(c)) + " " + std::to_string(book.ColHidden(c)));
  book.SetSheet(shown);
  return out;
}

// Copies share their sheets' cells until one side changes them: every kind of change, made on
// either side, leaves the other side as it was, and a third copy made before it as well.
TEST(WorkbookSharing, EveryChangeOfASharedSheetStaysOnItsSide) {
  struct Change {
    const char* name;
    // The lambdas capture nothing, so a plain function pointer holds them, and each can touch just
    // the book it is given.
    void (*apply)(Workbook&);
  };
  // Each change runs with sheet 2 active, and those that name a sheet of the book name 2 as well,
  // so it is always the compared sheet that changes.
  const Change changes[] = {
      {"number", [](Workbook& b) { b.SetNumberRC(2, 2, 99); }},
      {"text", [](Workbook& b) { b.SetTextRC(1, 1, "a text longer than a cell holds"); }},
      {"text emptied", [](Workbook& b) { b.SetTextRC(1, 1, ""); }},
      {"entry", [](Workbook& b) { b.SetEntryRC(3, 3, "'7"); }},
      {"block emptied", [](Workbook& b) { b.SetBlock(2, 1, 1, CellBlock(2, 2)); }},
      {"range copied blank", [](Workbook& b) {
         // The source cells come from a new book and are empty; copying them must empty the target
         // cells, not skip them.
         Workbook blank;
         b.CopyRange(2, 1, 1, 2, 2, blank.Handle(), 1, 1, 1, 2, 2);
       }},
      {"range copied within", [](Workbook& b) { b.CopyRange(2, 4, 4, 4, 4, b.Handle(), 2, 1, 1, 1, 1); }},
      {"number format", [](Workbook& b) {
         b.SetSelection(1, 1, 3, 3);
         b.SetNumberFormat("0.000");
       }},
      {"font", [](Workbook& b) {
         b.SetSelection(2, 2, 2, 2);
         b.SetFont({.Bold = true});
       }},
      {"note", [](Workbook& b) {
         b.SetSelection(3, 1, 3, 1);
         b.SetValidationRule("1", "another note");
       }},
      {"rows inserted", [](Workbook& b) {
         b.SetSelection(2, 1, 2, 1);
         b.InsertRows();
       }},
      {"rows deleted", [](Workbook& b) {
         b.SetSelection(1, 1, 1, 1);
         b.DeleteRows();
       }},
      {"last row", [](Workbook& b) { b.SetMaxRow(2); }},
      {"last column", [](Workbook& b) { b.SetMaxCol(2); }},
      {"column width", [](Workbook& b) { b.SetColWidth(2, 3000); }},
      {"column hidden", [](Workbook& b) { b.SetColHidden(1, 2, true); }},
      {"row height", [](Workbook& b) { b.SetRowHeight(2, 400); }},
      {"moved", [](Workbook& b) { b.MoveRange(1, 1, 2, 2, 2, 2); }},
      {"sorted", [](Workbook& b) {
         // Column 2 holds 12, 22 and 32, so a descending sort really turns the rows round; an
         // ascending one would change nothing and fail the check that the change shows.
         const std::int32_t keys[] = {-2};
         b.Sort(1, 1, 3, 3, keys);
       }},
      {"cleared", [](Workbook& b) { b.ClearRange(1, 1, 3, 3, ClearWhat::Formats); }},
  };
  for (const Change& change : changes) {
    // A change is tried on each side in turn, since the book that was copied shares its cells just
    // as the copy does.
    for (const bool onCopy : {true, false}) {
      Workbook source;
      source.SetNumSheets(2);
      source.SetSheet(2);
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) source.SetNumberRC(r, c, 10 * r + c);
      // The long text, the number format, the note, the width and the height give the changes
      // something to alter that sheetLook shows, and the other books something to lose.
      source.SetTextRC(1, 1, "a long text kept outside the cell");
      source.SetSelection(1, 2, 3, 2);
      source.SetNumberFormat("0.0");
      source.SetSelection(2, 1, 2, 1);
      source.SetValidationRule("1", "a note");
      source.SetColWidth(3, 2000);
      source.SetRowHeight(3, 300);

      Workbook copy = source.Copy();
      // Three books now share the cells. A change that reckons with a single other holder could
      // spare one book and still spoil this one.
      Workbook third = source.Copy();
      const std::vector<std::string> before = sheetLook(source, 2);
      ASSERT_EQ(sheetLook(copy, 2), before) << change.name;

      Workbook& changed = onCopy ? copy : source;
      Workbook& kept = onCopy ? source : copy;
      changed.SetSheet(2);
      change.apply(changed);
      // Without this check, a change that did nothing would pass the two comparisons that follow.
      EXPECT_NE(sheetLook(changed, 2), before) << change.name << ": the change shows where it was made";
      EXPECT_EQ(sheetLook(kept, 2), before) << change.name << (onCopy ? " on the copy" : " on the source");
      EXPECT_EQ(sheetLook(third, 2), before) << change.name;
    }
  }
}

TEST(WorkbookSharing, WorkbookLivesWhileAnObjectHoldsIt) {
  Workbook keeper;
  WorkbookHandle handle;
  {
    Workbook first;
    first.SetTextRC(1, 1, "kept");
    handle = first.Handle();
    // keeper joins while first still exists. At the end of the block first lets go, and the book
    // lives on because keeper holds it.
    keeper.Attach(handle);
  }
  EXPECT_EQ(keeper.TextRC(1, 1), "kept");
  std::vector<Workbook> moved;
  // A move hands the hold over: the handle stays the same and the book stays open, so another
  // object can still attach to it.
  moved.push_back(std::move(keeper));
  EXPECT_EQ(moved[0].Handle(), handle);
  Workbook again;
  again.Attach(handle);
  EXPECT_EQ(again.TextRC(1, 1), "kept");
}

TEST(WorkbookRows, DeleteRowsOfSeveralRangesInAnyOrder) {
  for (bool reversed : {false, true}) {
    Workbook book;
    fillRows(book, 12);
    if (reversed) {
      // The later row is selected first here. The ranges mean the rows as they stand before the
      // call, in whatever order they were added: if 5 to 7 went first and row 10 were then counted
      // anew, r10 would stay.
      book.SetSelection(10, 1, 10, 2);
      book.AddSelection(5, 1, 7, 1);
    } else {
      book.SetSelection(5, 1, 7, 2);
      // This range covers one cell in column 3, which fillRows leaves empty, and still the whole
      // row goes.
      book.AddSelection(10, 3, 10, 3);
    }
    EXPECT_EQ(book.SelectionCount(), 2);
    book.DeleteRows();
    const std::vector<std::string> want = {"r1", "r2", "r3", "r4", "r8", "r9", "r11", "r12", "", ""};
    EXPECT_EQ(column(book, 1, 1, 10), want) << (reversed ? "reversed" : "in order");
    // Four rows above it are gone, so old row 11 is now row 7.
    EXPECT_EQ(book.NumberRC(7, 2), 11) << "whole rows move up";
    EXPECT_EQ(book.MaxRow(), 12) << "the last row stays for the caller to lower";
  }
}

// Every cell of a sheet as "value|number format|bold", row by row, for rows 1..rows and columns 1..cols.
std::vector<std::string> cellsLook(const Workbook& book, int rows, int cols) {
  // Rows and columns may go past the sheet's end, where cells read as empty; a caller uses that to
  // see that nothing was written there.
  std::vector<std::string> out;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      const CellFormat& f = book.FormatRC(r, c);
      out.push_back(book.TextRC(r, c) + "|" + f.NumberFormat + "|" + (f.Font.Bold ? "b" : ""));
    }
  return out;
}

// Rows cut, deleted or narrowed give their cells back for other rows: the rows written after them
// read their own values only, blank where nothing was written.
TEST(WorkbookRows, CellsOfRowsThatWentComeBackBlank) {
  Workbook book;
  const std::string longText = "a text too long for the cell itself";
  for (int r = 1; r <= 6; ++r) {
    // A long text, a number and a short text, all bold below, so whatever a reused cell might keep
    // of its old row can be told from a blank.
    book.SetRowValues(r, 1, std::vector<CellValue>{longText + std::to_string(r), double(r), std::string("s"), 2.5});
    book.SetSelection(r, 1, r, 4);
    book.SetFont({.Bold = true});
  }
  book.SetMaxRow(2);  // rows 3..6 cut
  book.SetMaxRow(6);
  book.SetTextRC(4, 2, "x");  // row 4 stored again
  book.SetSelection(1, 1, 1, 1);
  // Old row 2 becomes row 1 and the "x" moves from row 4 to row 3, while the last row stays 6.
  book.DeleteRows();  // row 1 deleted
  book.SetNumberRC(5, 1, 7);
  // Row 1 loses "s" and 2.5 in columns 3 and 4, and widening the sheet again must not bring them
  // back.
  book.SetMaxCol(2);  // rows narrowed to 2 cells
  book.SetMaxCol(4);
  book.SetNumberRC(1, 4, 9);
  const std::vector<std::string> want = {
      longText + "2", "2", "", "9",  // the old row 2, its cells past column 2 gone
      "", "", "", "",                //
      "", "x", "", "",               // the old row 4, cut before
      "", "", "", "",                //
      "7", "", "", "",               //
      "", "", "", ""};
  std::vector<std::string> values;
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 4; ++c) values.push_back(book.TextRC(r, c));
  EXPECT_EQ(values, want);
  // This cell came from old row 2 and was never cut, so it keeps its bold font.
  EXPECT_TRUE(book.FormatRC(1, 2).Font.Bold);
  // Cells such as (3, 2) and (1, 4) were written again after their row or column had been cut:
  // they have a new value but must not have the old bold.
  for (const auto& [r, c] : {std::pair{1, 3}, {1, 4}, {3, 2}, {5, 1}, {5, 4}, {6, 1}})
    EXPECT_FALSE(book.FormatRC(r, c).Font.Bold) << r << "," << c;
  // Rows 2 and 6 had nothing written since the cut, so they must hold no value, format or rule.
  EXPECT_TRUE(book.Untouched(2, 1, 2, 4));
  EXPECT_TRUE(book.Untouched(6, 1, 6, 4));
}

// The cells of a closed book serve the books made after it: they come back blank.
TEST(WorkbookRows, CellsOfABookThatWentComeBackBlankInTheNext) {
  const int rows = 3000, cols = 6;
  {
    // No other object attaches to this book, so it ends with the block, and the cells of its 3000
    // rows of 6 columns are given back before next is made.
    Workbook closed;
    for (int r = 1; r <= rows; ++r)
      closed.SetRowValues(r, 1, std::vector<CellValue>(cols, CellValue{std::string("a text past a cell's own room")}));
    closed.SetSelection(1, 1, rows, cols);
    closed.SetFont({.Bold = true});
    closed.SetValidationRule("1", "note");
  }
  Workbook next;
  next.SetMaxCol(cols);
  // Writing column 1 stores every row, which puts columns 2 to 6 in use as well without anybody
  // writing them. Leftovers of the closed book would appear there.
  for (int r = 1; r <= rows; ++r) next.SetNumberRC(r, 1, r);
  EXPECT_TRUE(next.Untouched(1, 2, rows, cols)) << "no value, format or rule of the closed book";
  EXPECT_FALSE(next.FormatRC(rows, 1).Font.Bold);
  EXPECT_EQ(next.ValidationRC(rows, 1), nullptr);
  EXPECT_EQ(next.NumberRC(rows, 1), rows);
}

// A row widened column by column over rows of long texts keeps every cell, and a copy of the sheet
// outlives the book it came from.
TEST(WorkbookRows, RowsWidenedOneColumnAtATimeAndCopiedKeepTheirCells) {
  // Declared outside the block so that it outlives the book it is copied from.
  Workbook copy;
  {
    Workbook book;
    // With the columns in the outer loop, each row grows by one cell a pass while the other 29
    // rows grow in between, instead of being filled in one go.
    for (int c = 1; c <= 40; ++c)
      for (int r = 1; r <= 30; ++r) book.SetTextRC(r, c, "cell of row " + std::to_string(r) + " col " + std::to_string(c));
    copy = book.Copy();
    // Changes a row that both books share, so the two part here while the first one is still
    // alive.
    book.SetTextRC(3, 3, "changed in the first");
    EXPECT_EQ(copy.TextRC(3, 3), "cell of row 3 col 3");
  }
  // The copy is widened after the first book has gone; the 40 texts already in row 30 have to come
  // along into the wider row.
  copy.SetTextRC(30, 41, "past the old last column");
  for (int c = 1; c <= 40; ++c)
    for (int r = 1; r <= 30; ++r)
      ASSERT_EQ(copy.TextRC(r, c), "cell of row " + std::to_string(r) + " col " + std::to_string(c)) << r << "," << c;
  EXPECT_EQ(copy.TextRC(30, 41), "past the old last column");
}

// A run of columns' number formats set at once gives each cell what selecting its column and
// setting the format gives it, over cells of other formats and cells never stored; rows past the
// last stay unstored and the selection stays.
TEST(WorkbookFormats, ColumnNumberFormatsAsEachColumnSetAlone) {
  // A function, so that both ways of setting formats start from equal books.
  const auto prepared = [] {
    Workbook book;
    book.SetMaxRow(6);
    book.SetMaxCol(5);
    book.SetNumberRC(1, 2, 1.5);
    book.SetTextRC(2, 5, "t");
    book.SetSelection(2, 1, 3, 3);
    book.SetFont({.Bold = true});
    book.SetSelection(3, 2, 3, 2);
    book.SetNumberFormat("0.0");
    book.SetSelection(5, 4, 5, 4);
    book.SetNumberFormat("0.00");  // the format a column takes: left as the cell's own
    return book;
  };
  // One format for each of columns 2 to 5. The empty one puts column 3 back to "General".
  const std::vector<std::string> formats = {"0.00", "", "#,##0", "0.00"};
  Workbook alone = prepared();
  for (int k = 0; k < 4; ++k) {
    // Rows 1 to 8 are selected though the sheet has 6; the part past the end is left out, as the
    // call for several columns must do too.
    alone.SetSelection(1, 2 + k, 8, 2 + k);
    alone.SetNumberFormat(formats[static_cast<std::size_t>(k)]);
  }
  Workbook atOnce = prepared();
  // A selection away from the formatted columns, so a call that worked by selecting them and did
  // not put it back would be noticed.
  atOnce.SetSelection(4, 1, 4, 1);
  atOnce.SetColumnNumberFormats(1, 8, 2, formats);
  EXPECT_EQ(cellsLook(atOnce, 7, 6), cellsLook(alone, 7, 6));
  // The cell had "0.0" and a bold font before: its number format is replaced and the font stays.
  EXPECT_EQ(atOnce.FormatRC(3, 2).NumberFormat, "0.00");
  EXPECT_TRUE(atOnce.FormatRC(3, 2).Font.Bold);
  EXPECT_EQ(atOnce.FormatRC(6, 3).NumberFormat, "General");
  EXPECT_EQ(atOnce.MaxRow(), 6);
  EXPECT_TRUE(atOnce.Untouched(7, 1, 8, 6)) << "no cell past the last row";
  EXPECT_EQ(atOnce.GetSelection(1), (CellRange{4, 1, 4, 1}));
  EXPECT_EQ(atOnce.FormattedTextRC(1, 2), "1.50");
  EXPECT_THROW(atOnce.SetColumnNumberFormats(0, 2, 1, formats), WorkbookError);
}

TEST(WorkbookRows, InsertRowsOfSeveralRanges) {
  Workbook book;
  fillRows(book, 6);
  book.SetRowHeight(3, 400);
  book.SetSelection(5, 1, 6, 1);
  book.AddSelection(3, 2, 3, 2);
  book.AddSelection(6, 1, 6, 1);  // overlaps the first range
  // The ranges mean the old rows, and rows covered twice count once: one blank row goes in before
  // old row 3 and two before old row 5, so 6 rows become 9.
  book.InsertRows();
  const std::vector<std::string> want = {"r1", "r2", "", "r3", "r4", "", "", "r5", "r6"};
  EXPECT_EQ(column(book, 1, 1, 9), want);
  EXPECT_EQ(book.MaxRow(), 9) << "the sheet grows by the inserted rows";
  EXPECT_EQ(book.RowHeight(4), 400) << "row heights move with their rows";
  // -1 is the answer for a row with no height of its own, as the inserted row is.
  EXPECT_EQ(book.RowHeight(3), -1);
}

TEST(WorkbookRows, MoveBlockDownLosesWhatPassesTheLastRow) {
  Workbook book;
  fillRows(book, 4);
  book.SetSelection(2, 1, 2, 2);
  book.SetFont({.Color = WorkbookColor::Comment});
  // Rows 2 to 4 go down by one. r4 would land on row 5, but a move does not grow the sheet as a
  // write does, so it is lost.
  book.MoveRange(2, 1, 4, 2, 1, 0);
  EXPECT_EQ(column(book, 1, 1, 4), (std::vector<std::string>{"r1", "", "r2", "r3"}));
  EXPECT_EQ(book.MaxRow(), 4);
  EXPECT_EQ(book.FormatRC(3, 1).Font.Color, WorkbookColor::Comment) << "formats move with the cells";
  EXPECT_EQ(book.FormatRC(2, 1), CellFormat{}) << "the old place is left empty";
}

TEST(WorkbookSort, TwoKeysOneDescendingKeepsRowsIntact) {
  Workbook book;
  // Columns: group, elevation, tag.
  const struct {
    const char* group;
    double elevation;
    const char* tag;
  } rows[] = {{"b", 10, "t1"}, {"A", 30, "t2"}, {"b", 20, "t3"}, {"a", 30, "t4"}, {"", 5, "t5"}, {"A", 40, "t6"}};
  // The data starts at row 2, below a heading that the sort range leaves out.
  int r = 2;
  for (const auto& row : rows) {
    book.SetTextRC(r, 1, row.group);
    book.SetNumberRC(r, 2, row.elevation);
    book.SetTextRC(r, 3, row.tag);
    ++r;
  }
  book.SetTextRC(1, 1, "HEADING");
  book.SetSelection(3, 1, 3, 3);
  book.SetFont({.Bold = true});  // the row of t2

  // Column 1 ascending, then column 2 descending where column 1 is equal. "A" and "a" count as
  // equal, so t6 with 40 comes first, and t2 and t4, both at 30, keep their order. The two of
  // group b follow with 20 and 10, and t5 comes last for its empty group.
  const std::int32_t keys[] = {1, -2};
  book.Sort(2, 1, 7, 3, keys);
  EXPECT_EQ(column(book, 3, 2, 7), (std::vector<std::string>{"t6", "t2", "t4", "t3", "t1", "t5"}))
      << "text keys without case, equal keys in their old order, empty keys last";
  EXPECT_EQ(book.TextRC(1, 1), "HEADING");
  for (int row = 2; row <= 7; ++row) {
    const std::string tag = book.TextRC(row, 3);
    // The digit in the tag leads back to the entry it was made from: "t3" gives '3' - '1' = 2, the
    // index in rows.
    const auto& want = rows[tag[1] - '1'];
    EXPECT_EQ(book.TextRC(row, 1), want.group) << tag;
    EXPECT_EQ(book.NumberRC(row, 2), want.elevation) << tag;
  }
  EXPECT_TRUE(book.FormatRC(3, 3).Font.Bold) << "t2's format went with it";

  // The sort covers columns 1 to 3, so column 4 cannot be a key.
  const std::int32_t outside[] = {4};
  EXPECT_THROW(book.Sort(2, 1, 7, 3, outside), WorkbookError);
}

TEST(WorkbookSort, NumbersBeforeTextsAndDescendingKeepsBlanksLast) {
  Workbook book;
  book.SetTextRC(1, 1, "x");
  book.SetNumberRC(2, 1, 2);
  // Row 3 is left out and stays empty between the values.
  book.SetNumberRC(4, 1, 10);
  book.SetTextRC(5, 1, "y");
  const std::int32_t ascending[] = {1};
  book.Sort(1, 1, 5, 1, ascending);
  // 2 before 10 shows that numbers compare by value; as texts, "10" would come first.
  EXPECT_EQ(column(book, 1, 1, 5), (std::vector<std::string>{"2", "10", "x", "y", ""}));
  const std::int32_t descending[] = {-1};
  book.Sort(1, 1, 5, 1, descending);
  // Descending turns the order of the values round, texts before numbers, but the empty cell does
  // not move to the front.
  EXPECT_EQ(column(book, 1, 1, 5), (std::vector<std::string>{"y", "x", "10", "2", ""}));
}

TEST(WorkbookCopy, RangeFromAnotherWorkbookWithFormats) {
  Workbook source;
  source.SetNumSheets(2);
  source.SetSheet(2);
  fillRows(source, 3);
  source.SetSelection(2, 1, 2, 2);
  source.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey);

  Workbook target;
  // Grows the target to 9 by 9 with a cell outside the copied area, which the copy must leave
  // alone.
  target.SetTextRC(9, 9, "keep");
  // One target cell, (5, 2), takes the whole source of 3 rows and 2 columns, which ends at (7, 3).
  target.CopyRange(1, 5, 2, 5, 2, source.Handle(), 2, 1, 1, 3, 2);
  EXPECT_EQ(column(target, 2, 5, 7), (std::vector<std::string>{"r1", "r2", "r3"}));
  EXPECT_EQ(target.NumberRC(7, 3), 3);
  EXPECT_EQ(target.FormatRC(6, 2).Fill.Pattern, FillPattern::Solid);
  EXPECT_EQ(target.TextRC(9, 9), "keep");

  target.SetNumberRC(5, 3, 100);
  EXPECT_EQ(source.NumberRC(1, 2), 1) << "the copy is independent";

  // A larger destination repeats the source.
  target.CopyRange(1, 1, 10, 4, 10, source.Handle(), 2, 1, 1, 1, 1);
  EXPECT_EQ(target.TextRC(1, 10), "r1");
  EXPECT_EQ(target.TextRC(4, 10), "r1");
  // The source book has two sheets, so there is no sheet 3 to copy from.
  EXPECT_THROW(target.CopyRange(1, 1, 1, 1, 1, source.Handle(), 3, 1, 1, 1, 1), WorkbookError);
}

// A book's cells name their formats and notes within their own book: copied into a book that has
// formats of its own, each cell must keep the look and note it had, and the other cells theirs.
TEST(WorkbookCopy, FormatsAndNotesKeepTheirLookInABookOfOtherFormats) {
  const auto makeSource = [] {
    Workbook source;
    source.SetNumberRC(1, 1, 1);
    source.SetNumberRC(1, 2, 2);
    source.SetSelection(1, 1, 1, 1);
    source.SetNumberFormat("0.000");
    source.SetSelection(1, 2, 1, 2);
    source.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::White);
    source.SetValidationRule("1", "picture.jpg");
    source.SetNumberRC(1, 3, 3);  // the first cell's format again, past another
    source.SetSelection(1, 3, 1, 3);
    source.SetNumberFormat("0.000");
    return source;
  };
  // The target's own formats, made first, take the numbers the source's formats have in theirs.
  const auto giveOwnFormats = [](Workbook& target) {
    // Cells (3, 3) and (3, 4) lie outside the cells copied in from row 1, so they must come
    // through CopyRange with their own look.
    target.SetNumberRC(3, 3, 3);
    target.SetNumberRC(3, 4, 4);
    target.SetSelection(3, 3, 3, 3);
    target.SetFont({.Bold = true});
    target.SetValidationRule("1", "own note");
    target.SetSelection(3, 4, 3, 4);
    target.SetNumberFormat("#");
  };
  const auto expectSourceLook = [](Workbook& book, int row, int col, const char* how) {
    // Looks at two neighbours: the first has the number format and no note, the second has the
    // fill and the note. Formats or notes swapped between the books would show as one cell's look
    // in the other.
    EXPECT_EQ(book.FormatRC(row, col).NumberFormat, "0.000") << how;
    EXPECT_FALSE(book.FormatRC(row, col).Font.Bold) << how;
    EXPECT_EQ(book.FormatRC(row, col + 1).Fill.Pattern, FillPattern::Solid) << how;
    EXPECT_EQ(book.FormatRC(row, col + 1).NumberFormat, "General") << how;
    // A failed ASSERT leaves this lambda and not the test, which is enough to keep the next line
    // from reading through null.
    ASSERT_NE(book.ValidationRC(row, col + 1), nullptr) << how;
    EXPECT_EQ(book.ValidationRC(row, col + 1)->Text, "picture.jpg") << how;
    EXPECT_EQ(book.ValidationRC(row, col), nullptr) << how;
  };

  Workbook source = makeSource();
  Workbook ranged;
  giveOwnFormats(ranged);
  ranged.CopyRange(1, 1, 1, 1, 1, source.Handle(), 1, 1, 1, 1, 3);
  expectSourceLook(ranged, 1, 1, "CopyRange");
  // The third cell goes back to the first cell's format after the second one's, so the matching
  // target format must be found for each cell and not carried on from the neighbour before it.
  EXPECT_EQ(ranged.FormatRC(1, 3).NumberFormat, "0.000");
  EXPECT_NE(ranged.FormatRC(1, 3).Fill.Pattern, FillPattern::Solid);
  EXPECT_EQ(ranged.ValidationRC(1, 3), nullptr);
  EXPECT_TRUE(ranged.FormatRC(3, 3).Font.Bold) << "the target's own cells keep theirs";
  EXPECT_EQ(ranged.FormatRC(3, 4).NumberFormat, "#");
  EXPECT_EQ(ranged.ValidationRC(3, 3)->Text, "own note");

  Workbook whole;
  giveOwnFormats(whole);
  whole.CopyAll(source.Handle());
  expectSourceLook(whole, 1, 1, "CopyAll");
  EXPECT_EQ(whole.ValidationRC(3, 3), nullptr) << "the old content went";

  Workbook copy = source.Copy();
  expectSourceLook(copy, 1, 1, "Copy");
  // Formats made later in either book stay in that book.
  copy.SetSelection(1, 1, 1, 1);
  copy.SetFont({.Italic = true});
  source.SetSelection(1, 2, 1, 2);
  source.SetAlignment(HAlign::Right);
  EXPECT_FALSE(source.FormatRC(1, 1).Font.Italic);
  EXPECT_EQ(copy.FormatRC(1, 2).Alignment, HAlign::General);
  EXPECT_TRUE(copy.FormatRC(1, 1).Font.Italic);
}

TEST(WorkbookCopy, ARowsFormatsAndNotesGoToAnotherRowWhoseValuesStay) {
  Workbook book;
  book.SetMaxCol(3);
  book.SetMaxRow(4);
  book.SetSelection(1, 1, 1, 2);
  book.SetNumberFormat("0.00");
  book.SetSelection(1, 2, 1, 2);
  book.SetValidationRule("1", "a note");
  book.SetNumberRC(2, 1, 5);
  book.SetSelection(2, 3, 2, 3);
  book.SetFont({.Bold = true});  // column 3 of row 1 has no format: row 2's goes

  // Taken before the formats change, so both books share row 2 at the moment it is rewritten.
  Workbook shared = book.Copy();
  // From row 1 to row 2, up to column 3. The target cells take the source's look as it is, so a
  // source cell without a format or note clears the target's.
  book.CopyRowFormats(1, 2, 3);
  EXPECT_EQ(book.FormatRC(2, 1).NumberFormat, "0.00");
  EXPECT_EQ(book.FormattedTextRC(2, 1), "5.00") << "the value stays";
  ASSERT_NE(book.ValidationRC(2, 2), nullptr);
  EXPECT_EQ(book.ValidationRC(2, 2)->Text, "a note");
  EXPECT_EQ(book.FormatRC(2, 3), CellFormat{});
  EXPECT_TRUE(book.Untouched(3, 1, 3, 3));
  EXPECT_TRUE(shared.FormatRC(2, 3).Font.Bold) << "a copy made before keeps its own";
  EXPECT_EQ(shared.FormatRC(2, 1).NumberFormat, "General");

  book.CopyRowFormats(1, 3, 9);  // past the last column: up to it
  EXPECT_EQ(book.FormatRC(3, 2).NumberFormat, "0.00");
  EXPECT_EQ(book.MaxCol(), 3);
  book.CopyRowFormats(1, 7, 3);  // past the last row: nothing
  EXPECT_EQ(book.MaxRow(), 4);
  EXPECT_THROW(book.CopyRowFormats(0, 2, 3), WorkbookError);
}

TEST(WorkbookCopy, OverlappingRangeInOneSheet) {
  Workbook book;
  fillRows(book, 3);
  // The target starts one row into the source. Copying downwards cell by cell would read r1 back
  // after writing it and fill the column with r1, so the source cells must be read before they are
  // overwritten.
  book.CopyRange(1, 2, 1, 2, 1, book.Handle(), 1, 1, 1, 3, 1);
  EXPECT_EQ(column(book, 1, 1, 4), (std::vector<std::string>{"r1", "r1", "r2", "r3"}));
}

TEST(WorkbookFormats, ChangesApplyToTheSelectionAndReadTheCurrentCell) {
  Workbook book;
  book.SetMaxRow(4);
  book.SetMaxCol(4);
  book.SetSelection(1, 1, 4, 4);
  // A change names just the attributes it sets; those left out keep what each cell has.
  book.SetFont({.Name = "Courier New", .Size = 10, .Color = 0x008000});
  book.SetSelection(1, 1, 1, 3);
  book.SetFont({.Size = 14, .Bold = true});
  book.SetRow(1);
  // The getters read the current cell and not the whole selection, here (1, 1) of the three
  // selected cells.
  const CellFont title = book.GetFont();
  EXPECT_EQ(title.Name, "Courier New") << "a partial change keeps the other attributes";
  EXPECT_EQ(title.Size, 14);
  EXPECT_TRUE(title.Bold);
  EXPECT_EQ(title.Color, 0x008000);
  book.SetSelection(2, 1, 2, 1);
  EXPECT_FALSE(book.GetFont().Bold);

  // Comment row mark on two ranges at once.
  book.SetSelection(2, 1, 2, 4);
  book.AddSelection(4, 1, 4, 4);
  book.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey);
  book.SetFont({.Color = WorkbookColor::Comment});
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(book.FormatRC(r, 1).Font.Color == WorkbookColor::Comment, r == 2 || r == 4) << r;
  // The numbers spell out the names used above: Solid is pattern 1 and LightGrey is 0xE0E0E0.
  EXPECT_EQ(book.FormatRC(4, 4).Fill, (CellFill{1, 0xE0E0E0, 0xE0E0E0}));

  // Cells beyond the sheet take no format and do not grow it.
  book.SetSelection(1, 1, 6, 6);
  book.SetPattern(13, 0xE0E0E0, 0xFFFFFF);
  EXPECT_EQ(book.MaxRow(), 4);
  EXPECT_EQ(book.FormatRC(4, 4).Fill.Pattern, 13);
  // Pattern numbers have an upper bound: 13 is taken above and 19 is refused.
  EXPECT_THROW(book.SetPattern(19, 0, 0), WorkbookError);
}

// The same change made again, cell by cell and call by call, must start from each cell's own format.
TEST(WorkbookFormats, RepeatedChangesStartFromEachCellsFormat) {
  Workbook book;
  book.SetMaxRow(3);
  book.SetMaxCol(3);
  // Selects one cell and returns the book, so that the change chained to the call goes to that
  // cell alone.
  auto at = [&](int r, int c) -> Workbook& {
    book.SetSelection(r, c, r, c);
    return book;
  };
  // The same "0.00" meets three cells: a plain one, a bold one, and one whose bold was set and
  // taken off. A result remembered for the change alone, without the format it started from, would
  // hand one cell's font to another.
  at(1, 1).SetNumberFormat("0.00");
  at(2, 1).SetFont({.Bold = true});
  at(2, 1).SetNumberFormat("0.00");
  at(3, 1).SetFont({.Bold = true});
  at(3, 1).SetFont({.Bold = false});
  at(3, 1).SetNumberFormat("0.00");
  EXPECT_FALSE(book.FormatRC(1, 1).Font.Bold);
  EXPECT_TRUE(book.FormatRC(2, 1).Font.Bold) << "a change recalled on one format is not applied to another";
  EXPECT_EQ(book.FormatRC(2, 1).NumberFormat, "0.00");
  EXPECT_FALSE(book.FormatRC(3, 1).Font.Bold);

  // Font changes differing in one attribute only are different changes.
  struct Case {
    FontChange change;
    bool bold, italic;
    double size;
  };
  // The second and third cases end with the same look by different changes, as the third also sets
  // bold to false. The last two differ in the size alone.
  const Case cases[] = {{{.Bold = true}, true, false, 10},
                        {{.Italic = true}, false, true, 10},
                        {{.Bold = false, .Italic = true}, false, true, 10},
                        {{.Size = 12}, false, false, 12},
                        {{.Size = 14}, false, false, 14}};
  int col = 1;
  for (const Case& k : cases) {
    // Puts the cell back to a known font first, so that no case builds on the one before it.
    at(1, 2).SetFont({.Name = "Arial", .Size = 10, .Bold = false, .Italic = false});
    at(1, 2).SetFont(k.change);
    const CellFont f = book.FormatRC(1, 2).Font;
    EXPECT_EQ(f.Bold, k.bold) << col;
    EXPECT_EQ(f.Italic, k.italic) << col;
    EXPECT_EQ(f.Size, k.size) << col;
    ++col;
  }
  at(1, 3).SetProtection(false, false);
  // Repeats the call with one argument changed, as the two fills below do; the later call must win
  // and not be taken for a repeat.
  at(1, 3).SetProtection(true, false);
  EXPECT_TRUE(book.FormatRC(1, 3).Locked);
  at(1, 3).SetPattern(FillPattern::Solid, 0x00FF00, 0xFFFFFF);
  at(1, 3).SetPattern(FillPattern::Solid, 0x0000FF, 0xFFFFFF);
  EXPECT_EQ(book.FormatRC(1, 3).Fill.Foreground, 0x0000FF);
}

TEST(WorkbookFormats, OutlineGoesRoundTheRangeAndMinusOneKeepsASide) {
  Workbook book;
  book.SetMaxRow(3);
  book.SetMaxCol(3);
  book.SetSelection(1, 1, 3, 3);
  // The first argument is the style of the outline and the seventh its colour; the -1 arguments
  // leave their part as it is.
  book.SetBorder(BorderStyle::Medium, -1, -1, -1, -1, -1, 0x008000, -1, -1, -1, -1);
  EXPECT_EQ(book.FormatRC(1, 1).Border.Top, BorderStyle::Medium);
  EXPECT_EQ(book.FormatRC(1, 1).Border.LeftColor, 0x008000);
  EXPECT_EQ(book.FormatRC(2, 2).Border, CellBorder{}) << "the inside has no outline";
  EXPECT_EQ(book.FormatRC(3, 2).Border.Bottom, BorderStyle::Medium);
  // Cell (3, 2) lies on the lower edge of the range and not on the upper one, so it gets the
  // bottom side and no top side.
  EXPECT_EQ(book.FormatRC(3, 2).Border.Top, BorderStyle::None);

  book.SetSelection(3, 2, 3, 2);
  // The second argument is the style of the left side and the sixth the shade. The outline is -1
  // this time, so the sides drawn before must stay.
  book.SetBorder(-1, BorderStyle::Thin, -1, -1, -1, 1, -1, 0, -1, -1, -1);
  const CellBorder b = book.GetBorder();
  EXPECT_EQ(b.Left, BorderStyle::Thin);
  EXPECT_EQ(b.Bottom, BorderStyle::Medium) << "-1 left the bottom side as it was";
  EXPECT_TRUE(b.Shade);
}

TEST(WorkbookFormats, ValidationTextIsANoteUnderRuleOne) {
  Workbook book;
  book.SetMaxRow(3);
  book.SetSelection(2, 1, 3, 1);
  // A line break, quotes, a semicolon and a byte beyond ASCII: the note must come back byte for
  // byte.
  const std::string note = "Value above the limit 120.0\r\nsee \"GUY GEOMETRY\"; \xE9";
  book.SetValidationRule("1", note);
  // The rule is read from the current cell; row 3 shows that the second selected row received it
  // too.
  book.SetRow(3);
  EXPECT_EQ(book.GetValidationRule(), (CellValidation{"1", note}));
  EXPECT_EQ(book.ValidationRC(1, 1), nullptr);
  book.ClearRange(2, 1, 2, 1, ClearWhat::Values);
  ASSERT_NE(book.ValidationRC(2, 1), nullptr) << "clearing values keeps the note";
  book.ClearRange(2, 1, 3, 1, ClearWhat::All);
  EXPECT_EQ(book.ValidationRC(3, 1), nullptr);
}

TEST(WorkbookSheetState, ColumnsProtectionAndFixedRows) {
  Workbook book;
  book.SetMaxCol(20);
  book.SetMaxRow(5);
  book.SetColHidden(14, 12, true);  // either order
  // Columns 11 and 15 are the neighbours on both sides and must stay visible.
  for (int c = 11; c <= 15; ++c) EXPECT_EQ(book.ColHidden(c), c >= 12 && c <= 14) << c;
  book.SetColWidth(2, 298 * 8);
  EXPECT_EQ(book.ColWidth(2), 298 * 8);
  // -1 means that no width was set for the column.
  EXPECT_EQ(book.ColWidth(3), -1);
  book.SetFixedRows(4);
  book.SetEnableProtection(true);
  Workbook other;
  other.Attach(book.Handle());
  EXPECT_EQ(other.FixedRows(), 4) << "sheet state belongs to the shared workbook";
  EXPECT_TRUE(other.EnableProtection());
  // other has not moved its cursor, so this reads a cell that nothing has formatted.
  EXPECT_TRUE(other.Locked()) << "cells are locked until unlocked";
  other.SetSelection(5, 1, 5, 20);
  other.SetProtection(false, false);
  EXPECT_FALSE(book.FormatRC(5, 7).Locked);
  EXPECT_THROW(book.SetFixedRows(-1), WorkbookError);
}

// Keeps each report of changed cells with its sheet and range, and counts the reports of layout
// and cursor, so a test can tell which kind an edit caused.
struct Recorder : WorkbookObserver {
  std::vector<std::pair<int, CellRange>> cells;
  int layouts = 0, cursors = 0;
  void CellsChanged(std::int32_t sheet, const CellRange& range) override { cells.emplace_back(sheet, range); }
  void LayoutChanged() override { ++layouts; }
  void CursorChanged() override { ++cursors; }
};

TEST(WorkbookObserving, ViewsHearOfEditsMadeThroughOtherObjects) {
  Workbook grid;
  grid.SetNumSheets(2);
  Recorder recorder;
  // Set after the sheets were added, so the counts below start from zero.
  grid.SetObserver(&recorder);
  Workbook table;
  table.Attach(grid.Handle());
  table.SetSheet(2);

  table.SetMaxRow(5);
  EXPECT_EQ(recorder.layouts, 1);
  table.SetNumberRC(3, 1, 1);
  ASSERT_EQ(recorder.cells.size(), 1u);
  // The report names the sheet that was edited, 2, though the observing object still has sheet 1
  // active.
  EXPECT_EQ(recorder.cells[0].first, 2);
  EXPECT_EQ(recorder.cells[0].second, (CellRange{3, 1, 3, 1}));
  table.SetSelection(1, 1, 2, 2);
  EXPECT_EQ(recorder.cursors, 0) << "another object's cursor is its own";
  grid.SetRow(2);
  EXPECT_EQ(recorder.cursors, 1);

  Workbook moved(std::move(grid));
  table.SetTextRC(1, 1, "x");
  EXPECT_EQ(recorder.cells.size(), 2u) << "the observer follows a moved object";
  moved.SetObserver(nullptr);
  // With the observer taken off, this edit is not reported and the count stays at 2.
  table.SetTextRC(1, 2, "y");
  EXPECT_EQ(recorder.cells.size(), 2u);
}

}  // namespace

// A cursor left outside the sheet's data rows, or a current cell outside the selection, is brought
// back: clamped to the sheet and below the heading rows, a range cut to the sheet, and a selection
// that misses the current cell made that cell alone. A settled cursor stays as it is.
TEST(WorkbookSelection, SettleCursorBringsTheCursorIntoTheDataRows) {
  struct Case {
    const char* what;
    std::function<void(Workbook&)> leave;
    std::int32_t row, col;
    std::vector<CellRange> selection;
  };
  // With 10 rows, 5 columns and 3 heading rows the data rows are 4 to 10. Row 1 is raised to 4,
  // and a range over rows 2 to 5 becomes 4 to 5. When 7 rows are left, a selection on rows 9 to 10
  // has no part on the sheet, so the current cell goes to (7, 3) and becomes the selection.
  const Case cases[] = {
      {"settled", [](Workbook& b) { b.SetSelection(5, 2, 7, 3); }, 5, 2, {{5, 2, 7, 3}}},
      {"two ranges", [](Workbook& b) { b.SetSelection(4, 1, 4, 1); b.AddSelection(6, 2, 7, 2); }, 6, 2,
       {{4, 1, 4, 1}, {6, 2, 7, 2}}},
      {"in the headings", [](Workbook& b) { b.SetSelection(1, 2, 1, 2); }, 4, 2, {{4, 2, 4, 2}}},
      {"a range over the headings", [](Workbook& b) { b.SetSelection(2, 1, 5, 2); }, 4, 1, {{4, 1, 5, 2}}},
      {"rows taken away", [](Workbook& b) { b.SetSelection(9, 3, 10, 4); b.SetMaxRow(7); }, 7, 3, {{7, 3, 7, 3}}},
      {"a range cut", [](Workbook& b) { b.SetSelection(6, 1, 9, 5); b.SetMaxRow(8); b.SetMaxCol(4); }, 6, 1,
       {{6, 1, 8, 4}}},
      {"the cell outside the selection", [](Workbook& b) { b.SetSelectionFromView({{5, 1, 5, 2}}, 7, 3); }, 7, 3,
       {{7, 3, 7, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Workbook book;
    book.SetMaxRow(10);
    book.SetMaxCol(5);
    book.SetFixedRows(3);
    // Runs after the sheet has its size and headings, so each case starts from the same sheet and
    // leaves the cursor where its name says.
    c.leave(book);
    const bool moved = book.SettleCursor();
    // The result tells whether anything had to change, which is so for all but the first two
    // cases.
    EXPECT_EQ(moved, std::string(c.what) != "settled" && std::string(c.what) != "two ranges");
    EXPECT_EQ(book.Row(), c.row);
    EXPECT_EQ(book.Col(), c.col);
    ASSERT_EQ(book.SelectionCount(), static_cast<std::int32_t>(c.selection.size()));
    // GetSelection counts the ranges from 1 and the vector from 0.
    for (std::size_t k = 0; k < c.selection.size(); ++k)
      EXPECT_EQ(book.GetSelection(static_cast<std::int32_t>(k + 1)), c.selection[k]);
    EXPECT_FALSE(book.SettleCursor()) << "a settled cursor moved again";
  }
}
