// The print-out without a printer: the copy of the shown sheet with its headings and borders, the
// footer's mark of modified content, the pages with their repeated title rows, and the header codes.

#include "sheet_printout.h"
#include "file_test.h"
#include "tx_line_db.h"

#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TxLinePrintout : ::testing::Test {
  // Declared before db, since members are built in this order and db is constructed from the
  // prompter.
  ScriptedPrompter prompter;
  TxLineDb db{prompter};

  TxLinePrintout() {
    db.App = {7, 2, 13, "Pelmora"};
    for (std::int32_t sheet : {1, 2}) {
      db.Book.SetSheet(sheet);
      db.Book.SetMaxRow(3);
      for (std::int32_t r = 1; r <= 3; ++r) {
        db.Book.SetEntryRC(r, 1, "N" + std::to_string(r));
        db.Book.SetEntryRC(r, 2, "LD");
        db.Book.SetEntryRC(r, 3, std::to_string(r));
      }
      db.Book.SetColWidth(7, 2304);
    }
  }
  // The size is tested first because the unsigned subtraction would wrap round for a string
  // shorter than the tail.
  static bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(TxLinePrintout, TheShownSheetAloneWithHeadingsAndBorders) {
  const struct {
    std::int32_t sheet;
    const char *name, *length, *weight;
  } kSheets[] = {{1, "TX-Line Database (Imperial Units)", "(in)", "(plf)"},
                 {2, "TX-Line Database (Metric Units)", "(mm)", "(kg/m)"}};
  for (const auto& s : kSheets) {
    db.Book.SetSheet(s.sheet);
    db.Book.SetEntryRC(1, 1, s.name);  // tells the sheets apart
    db.PrintDatabase(db.Book);
    const Workbook& p = db.bkPrint;
    ASSERT_EQ(p.NumSheets(), 1);
    EXPECT_EQ(p.SheetName(1), s.name);
    // Three heading rows stand above the three data rows, so data row 1 prints as row 4 and N3 as
    // row 6.
    ASSERT_EQ(p.MaxRow(), 6);
    EXPECT_EQ(p.TextRC(4, 1), s.name);
    EXPECT_EQ(p.TextRC(6, 1), "N3");
    // The printed shape column is half as wide again as the grid's: 2304 * 3 / 2 = 3456. The
    // grid's own width is checked after the loop.
    EXPECT_EQ(p.ColWidth(7), 3456);
    const std::vector<std::vector<std::string>> kHeadings = {
        {"", "Transmission Line Type   ", "", "                     Diameter", "", "Weight/", "Shape"},
        {"Name", "Type", "  Nominal Size", "  Vertical", "Horizontal", "Unit Length", "(0-Round"},
        {"", "", "", s.length, s.length, s.weight, "1-Rect.)"}};
    for (std::int32_t r = 1; r <= 3; ++r)
      for (std::int32_t c = 1; c <= 7; ++c) EXPECT_EQ(p.TextRC(r, c), kHeadings[r - 1][c - 1]) << r << "," << c;
    EXPECT_EQ(p.FormatRC(2, 4).Alignment, HAlign::Center);
    EXPECT_EQ(p.FormatRC(2, 7).Alignment, HAlign::General);
    const CellBorder data = p.FormatRC(5, 3).Border;
    EXPECT_EQ(data.Left + data.Right + data.Top + data.Bottom, 4 * BorderStyle::Thin);
    EXPECT_EQ(p.FormatRC(2, 1).Border.Right, BorderStyle::None);
    EXPECT_EQ(p.FormatRC(2, 2).Border.Right, BorderStyle::Thin);
    EXPECT_EQ(p.FormatRC(1, 4).Border.Top, BorderStyle::Thin);
    // Must equal the number of heading rows put above the data, as LayOutPages repeats this many
    // rows on each page.
    EXPECT_EQ(db.PrintSetup.TitleRows, 3);
    EXPECT_EQ(db.PrintSetup.Header, "&A&RPage &P");
  }
  // The grid printed from is left as it was.
  EXPECT_EQ(db.Book.NumSheets(), 2);
  EXPECT_EQ(db.Book.Sheet(), 2);
  EXPECT_EQ(db.Book.MaxRow(), 3);
  EXPECT_EQ(db.Book.ColWidth(7), 2304);
}

TEST_F(TxLinePrintout, TheFooterTellsOfModifiedContentUntilSaved) {
  ladrix_test::TempDir dir;
  db.UserAppDir = platform::FromPath(dir.path());
  db.chbAutoComp = false;
  db.ShowSheet(2);
  // Both marks start at 1, yet the imperial footer below is expected without the tag; it is the
  // deletion on sheet 2 that makes the metric content count as modified.
  db.ImperialMark = db.MetricMark = 1;
  db.Book.SetSelection(2, 1, 2, 1);
  // The answer is queued before the click, because the deletion asks its question while it runs.
  prompter.answerQuestion(PromptAnswer::Yes);
  db.cmdDelete_Click();
  db.PrintDatabase(db.Book);
  EXPECT_EQ(db.PrintSetup.Footer, "&08Pelmora v7.2.13  Torvale Inc. [modified content]");
  db.ShowSheet(1);
  db.PrintDatabase(db.Book);
  EXPECT_FALSE(endsWith(db.PrintSetup.Footer, " [modified content]")) << "the imperial sheet was not changed";
  db.ShowSheet(2);
  prompter.answerQuestion(PromptAnswer::Yes);
  db.Done_Click();
  db.PrintDatabase(db.Book);
  EXPECT_EQ(db.PrintSetup.Footer, "&08Pelmora v7.2.13  Torvale Inc.");
  EXPECT_EQ(ExpandPageLine(db.PrintSetup.Footer, "S", 1, 1).PointSize, 8);
}

// A sheet of 2 title rows and 10 rows of 300 twips; columns of 1000 twips each.
Workbook pagedSheet(std::int32_t cols) {
  // The rows add up to 12 * 300 = 3600 twips. Column widths are set in 1/256 of a digit's width,
  // so the twips are multiplied by 256 and divided by the digit width.
  Workbook sheet;
  sheet.SetMaxRow(12);
  sheet.SetMaxCol(cols);
  for (std::int32_t r = 1; r <= 12; ++r) sheet.SetRowHeight(r, 300);
  for (std::int32_t c = 1; c <= cols; ++c) sheet.SetColWidth(c, 1000 * 256 / kPrintDigitTwips);
  return sheet;
}

TEST(SheetPages, RowsRunDownThePagesUnderRepeatedTitlesThenColumnsAcross) {
  const Workbook sheet = pagedSheet(3);
  PageSetup setup;
  setup.TitleRows = 2;
  const struct {
    std::int32_t width, height;
    std::vector<std::vector<std::int32_t>> rows;
    std::vector<std::pair<std::int32_t, std::int32_t>> cols;
  } kCases[] = {
      {3000, 3600, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {{1, 3}}},
      {3000, 1800, {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}, {1, 2, 11, 12}}, {{1, 3}, {1, 3}, {1, 3}}},
      {2000, 3600, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {{1, 2}, {3, 3}}},
      // A page too small for a row still takes one of its own.
      {500, 700, {}, {}},
  };
  // At a height of 1800 six rows fit: two titles and four others, giving 3 to 6, 7 to 10, then 11
  // and 12. At a width of 2000 columns 1 and 2 go first with all their rows, and column 3 follows
  // on a page of its own.
  for (const auto& c : kCases) {
    const std::vector<PrintedPage> pages = LayOutPages(sheet, setup, c.width, c.height);
    // Empty lists mark the 500 by 700 case. The titles take 600 of the 700 twips and leave 100,
    // less than a row, yet each page still carries one row and one column.
    if (c.rows.empty()) {
      ASSERT_EQ(pages.size(), 30u);  // ten rows on each of three columns
      EXPECT_EQ(pages[0].Rows, (std::vector<std::int32_t>{1, 2, 3}));
      continue;
    }
    // Stops the test on a wrong page count, since the loop below indexes the expected lists by
    // page.
    ASSERT_EQ(pages.size(), c.rows.size()) << c.width << "x" << c.height;
    for (std::size_t k = 0; k < pages.size(); ++k) {
      EXPECT_EQ(pages[k].Number, static_cast<std::int32_t>(k) + 1);
      EXPECT_EQ(pages[k].Rows, c.rows[k]);
      EXPECT_EQ(std::make_pair(pages[k].Col1, pages[k].Col2), c.cols[k]);
    }
  }
}

// Text before any section code goes to the left, and the size is 10 unless digits set it. In
// "&12&Xy&" the 12 is taken as the size, while the unknown code &X and the lone ampersand at the
// end stay as text. A doubled ampersand prints one.
TEST(SheetPages, HeaderAndFooterCodesAreExpanded) {
  const struct {
    const char* codes;
    const char *left, *center, *right;
    double size;
  } kCases[] = {{"&A&RPage &P", "Sheet", "", "Page 4", 10},
                {"&08Pelmora v7.0.0 [modified content]", "Pelmora v7.0.0 [modified content]", "", "", 8},
                {"&LA&CPage &P of &N&R&&", "A", "Page 4 of 9", "&", 10},
                {"&12&Xy&", "&Xy&", "", "", 12}};
  for (const auto& c : kCases) {
    const PageLine line = ExpandPageLine(c.codes, "Sheet", 4, 9);
    EXPECT_EQ(line.Left, c.left) << c.codes;
    EXPECT_EQ(line.Center, c.center) << c.codes;
    EXPECT_EQ(line.Right, c.right) << c.codes;
    EXPECT_EQ(line.PointSize, c.size) << c.codes;
  }
}

}  // namespace
