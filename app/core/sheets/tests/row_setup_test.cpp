/*
 * Checks how a table sheet's row is set up for input: which cells are unlocked, which calculated
 * columns are filled, and which number formats they get. The fixture supplies a protected
 * seven-column sheet and a matching table record, and the tests vary the calculated columns, the
 * row and the record. Failures are expected as prompter texts, not as exceptions.
 */
#include "row_setup.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

// A sheet laid out as a table sheet: two heading rows, data rows 3 to 5, five data columns, the
// attachment column and the comments column; protected, every cell locked.
struct TableSheet : ::testing::Test {
  Workbook book;
  ScriptedPrompter prompter;
  TblInfo info;

  void SetUp() override {
    info.TblType = -1;
    info.HasAttachCol = true;
    info.ColWidths = {7, 8, 5, 8, 8};
    info.ColFormats = {"#####0.0", "", "###0", "#####0.00", "####0.000"};
    // An entry of 0 marks no column, so this record has no calculated columns until a test adds
    // some.
    info.CalcCols = {0};
    book.SetMaxCol(7);
    book.SetMaxRow(5);
    book.SetFixedRows(2);
    book.SetEnableProtection(true);
    book.SetSelection(4, 3, 4, 3);
  }

  bool marked(std::int32_t row, std::int32_t col) const {
    return book.FormatRC(row, col).Fill.Pattern == FillPattern::Solid;
  }
};

TEST_F(TableSheet, LoadingInputRowIsUnlockedAndMarksNothing) {
  General::SetUpProtecBookViewProp(prompter, book, 4, info);
  for (std::int32_t c = 1; c <= 7; ++c) {
    EXPECT_FALSE(book.FormatRC(4, c).Locked) << c;
    EXPECT_FALSE(book.FormatRC(4, c).Hidden) << c;
    EXPECT_FALSE(marked(4, c)) << c;
    EXPECT_TRUE(book.FormatRC(3, c).Locked) << c;
    EXPECT_TRUE(book.FormatRC(5, c).Locked) << c;
  }
  // The set-up row was already the current one, and the selection is still on its column 3
  // afterwards.
  EXPECT_EQ(book.GetSelection(1), (CellRange{4, 3, 4, 3}));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TableSheet, CalculatedColumnsGetFormatGreenFillAndBlackBorders) {
  info.CalcCols = {0, 1, 9, 4};  // 9 lies beyond the data columns and is skipped
  General::SetUpProtecBookViewProp(prompter, book, 5, info);
  for (std::int32_t c : {1, 4}) {
    const CellFormat& f = book.FormatRC(5, c);
    EXPECT_EQ(f.Fill.Pattern, FillPattern::Solid);
    // Only the low 24 bits are compared, so a flag in the top byte of the colour does not matter
    // here.
    EXPECT_EQ(f.Fill.Foreground & 0xFFFFFF, 0xC0FFC0);
    EXPECT_EQ(f.Fill.Background, 0xFFFFFF);
    EXPECT_EQ(f.Border, (CellBorder{1, 1, 1, 1, 0, 0, 0, 0, true}));
    // Columns count from 1 and the formats from 0: column 4 takes ColFormats[3], "#####0.00".
    EXPECT_EQ(f.NumberFormat, info.ColFormats[c - 1]);
    EXPECT_FALSE(f.Locked);
  }
  for (std::int32_t c : {2, 3, 5, 6, 7}) EXPECT_FALSE(marked(5, c)) << c;
  for (std::int32_t c = 1; c <= 7; ++c) EXPECT_FALSE(marked(4, c)) << c;
  // The selection began in row 4 and ends at the first column of the row that was set up.
  EXPECT_EQ(book.GetSelection(1), (CellRange{5, 1, 5, 1}));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TableSheet, SecondPartOfATableCountsFromTheRightEnd) {
  // Three data columns behind hidden ones on a sheet of twelve columns.
  info.TblType = 2;
  info.ColWidths = {7, 8, 5};
  info.CalcCols = {0, 1, 3};
  struct Case { bool attach; std::int32_t first, third; };
  // With attachments the last two of twelve columns are not data, so the three data columns are 8
  // to 10 and entries 1 and 3 mean 8 and 10. Without them only the comments column follows, and
  // the same entries mean 9 and 11.
  for (const Case k : {Case{true, 8, 10}, Case{false, 9, 11}}) {
    Workbook fresh;
    fresh.SetMaxCol(12);
    fresh.SetMaxRow(5);
    info.HasAttachCol = k.attach;
    General::SetUpProtecBookViewProp(prompter, fresh, 4, info);
    for (std::int32_t c = 1; c <= 12; ++c)
      EXPECT_EQ(fresh.FormatRC(4, c).Fill.Pattern == FillPattern::Solid, c == k.first || c == k.third)
          << "attach " << k.attach << " column " << c;
  }
}

TEST_F(TableSheet, ControlFormSetsUpTheCurrentRow) {
  info.CalcCols = {0, 5};
  // This form is given no row, so the selection alone must direct it to row 3 and leave row 4
  // locked.
  book.SetSelection(3, 2, 3, 2);
  General::SetUpProtecBookProp(prompter, book, info);
  EXPECT_TRUE(marked(3, 5));
  EXPECT_FALSE(book.FormatRC(3, 1).Locked);
  EXPECT_TRUE(book.FormatRC(4, 1).Locked);
}

TEST_F(TableSheet, ErrorIsShownNamingTheProcedure) {
  // Row 0 is no row of the sheet and gives the first text, error 5.
  General::SetUpProtecBookViewProp(prompter, book, 0, info);
  TblInfo fewPatterns;
  fewPatterns.ColWidths = {5};
  fewPatterns.CalcCols = {1};
  General::SetUpProtecBookProp(prompter, book, fewPatterns);
  ASSERT_EQ(prompter.texts().size(), 2u);
  EXPECT_EQ(prompter.texts()[0].rfind("Error 5 (", 0), 0u);
  EXPECT_TRUE(prompter.texts()[0].ends_with(") in procedure SetUpProtecBookViewProp of Module General"));
  // A record whose patterns fall short of its columns.
  EXPECT_TRUE(prompter.texts()[1].ends_with(") in procedure SetUpProtecBookProp of Module General"));
}

TEST_F(TableSheet, ColumnHeadersFormatEveryDataColumnOfTheRow) {
  // The cursor stands outside the five data columns, which shows that only its row matters.
  book.SetSelection(3, 6, 3, 6);
  General::SetColumnHeaders(book, info);
  for (std::int32_t c = 1; c <= 5; ++c) {
    const std::string want = info.ColFormats[c - 1].empty() ? "General" : info.ColFormats[c - 1];
    EXPECT_EQ(book.FormatRC(3, c).NumberFormat, want) << c;
    EXPECT_EQ(book.FormatRC(4, c).NumberFormat, "General") << c;
  }
  EXPECT_EQ(book.FormatRC(3, 6).NumberFormat, "General");
}

}  // namespace
