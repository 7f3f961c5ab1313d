/*
 * Checks the writing of table values into one load case and, from the answers of a dialog, into
 * many. The direct calls either replace columns of rows that match find texts or overwrite the
 * whole table with the rows given. The dialog tests build grids and answers, run the replacement
 * over the project and look at tables, titles, repeated checks and messages. Three aliases of one
 * fixture class give the tests separate suite names.
 */
#include "values_across_load_cases.h"

#include "load_case_fixture.h"
#include "scripted_table_host.h"

#include <gtest/gtest.h>

namespace {

using ReplaceMode = LoadCases;
using ApplyMode = LoadCases;
using QuickReplace = LoadCases;

// Find rows of one row: rows 0 and 1 (row 1, the find texts, as given), columns 0 to cols.
LoadRecRows findRow(std::vector<std::string> find, std::size_t cols) {
  // One entry more than cols, with texts not given left empty. The entry at index 0 belongs to
  // sheet column 1.
  find.resize(cols + 1);
  return {std::vector<std::string>(cols + 1), std::move(find)};
}

TEST_F(ReplaceMode, WritesWhereTheFindTextMatches) {
  struct Case {
    const char* find;
    double cell;
    bool written;
  };
  // "*" matches whatever the cell holds. Find texts are compared as numbers, so "20.0" finds 20,
  // and a text that is no number counts as 0: "abc" finds 0 but not 3.
  const Case cases[] = {{"", 7, true}, {"*", 7, true}, {"20", 20, true}, {"20", 21, false},
                        {"20.0", 20, true}, {"abc", 0, true}, {"abc", 3, false}};
  build(1);
  for (const Case& c : cases) {
    Workbook& b = book(1);
    // Set again in each round, since a match in the round before has left 55 in the cell.
    b.SetNumberSRC(2, kDataRow, 2, c.cell);
    LoadRecRows rows = findRow({"$", c.find}, 2);
    const bool result = ChangeLoadRec(win, 1, "WIND LOADING", rows, {"$", "55", ""}, false, false);
    EXPECT_EQ(result, c.written) << c.find << " " << c.cell;
    EXPECT_EQ(b.NumberSRC(2, kDataRow, 2), c.written ? 55 : c.cell) << c.find;
    EXPECT_EQ(b.NumberSRC(2, kDataRow, 1), 10);  // "$" leaves the azimuth
    EXPECT_EQ(b.TextSRC(2, kDataRow + 1, 2), "");  // the blank last row is untouched
  }
}

TEST_F(ReplaceMode, TextsThatAreNoNumberLeaveTheirColumn) {
  build(1);
  LoadRecRows rows = findRow({}, 3);
  // "12x" is refused as a whole and not read as 12. With no column written the result is false,
  // and no message appears.
  EXPECT_FALSE(ChangeLoadRec(win, 1, "WIND LOADING", rows, {"$", "", " ", "12x"}, false, false));
  EXPECT_EQ(number(1, "WIND LOADING", kDataRow, 2), 81);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ReplaceMode, MissingTablesAndLoadCasesGiveFalse) {
  build(2);
  LoadRecRows rows = findRow({}, 1);
  const std::vector<std::string> values{"5", "5"};
  // A missing table and numbers outside 1 to 2 are answered quietly, without a message.
  EXPECT_FALSE(ChangeLoadRec(win, 1, "NO SUCH TABLE", rows, values, false, false));
  EXPECT_FALSE(ChangeLoadRec(win, 0, "WIND LOADING", rows, values, false, false));
  EXPECT_FALSE(ChangeLoadRec(win, 3, "WIND LOADING", rows, values, false, false));
  // The same rows and values succeed for the last load case, so the results above come from the
  // table name and the numbers.
  EXPECT_TRUE(ChangeLoadRec(win, 2, "WIND LOADING", rows, values, false, false));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ReplaceMode, TooFewReplacementsShowTheErrorAndKeepWhatWasWritten) {
  build(1);
  LoadRecRows rows = findRow({}, 3);
  // Columns 1 and 2 are written before the missing third replacement is reached. They are not
  // rolled back, and the result is still true because something was written.
  EXPECT_TRUE(ChangeLoadRec(win, 1, "WIND LOADING", rows, {"1", "2"}, false, false));
  EXPECT_EQ(number(1, "WIND LOADING", kDataRow, 2), 2);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "Error 9 (Subscript out of range) in procedure ChangeLoadRec of Form frmPelmora");
}

TEST_F(ApplyMode, OneRowOfEightColumnsLeavesOneDataRowAndTheBlankRow) {
  build(1);
  // In this mode row 0 is already data, unlike the find rows, and the last row and the last column
  // are spare.
  LoadRecRows rows(2, std::vector<std::string>(9));
  for (std::size_t c = 0; c < 8; ++c) rows[0][c] = std::to_string(c + 1);
  rows[0][0] = "D";
  rows[0][8] = "99";  // the spare column is not written
  EXPECT_TRUE(ChangeLoadRec(win, 1, "EXTRA LOADINGS", rows, {}, true, false));
  Workbook& b = book(1);
  // Two rows passed less the spare one leave one data row, and the sheet's blank last row follows
  // it.
  EXPECT_EQ(b.MaxRow(), kDataRow + 1);
  EXPECT_EQ(b.ValueRC(kDataRow, 1), CellValue{std::string("D")});
  for (std::int32_t c = 2; c <= 8; ++c) EXPECT_EQ(b.ValueRC(kDataRow, c), CellValue{double(c)}) << c;
  EXPECT_EQ(b.TextRC(kDataRow, 9), "");
  for (std::int32_t c = 1; c <= b.MaxCol(); ++c) EXPECT_EQ(b.TextRC(kDataRow + 1, c), "") << c;
  EXPECT_EQ(b.TextRC(1, 1), "LOAD_C1*EXTRA LOADINGS");  // the heading stays
}

TEST_F(ApplyMode, AlignWindPutsEachLoadCasesAzimuthIntoColumnFive) {
  build(3);
  // Rows 0 and 2 hold data, row 1 is blank, row 3 is the spare row.
  LoadRecRows rows(4, std::vector<std::string>(7, "1"));
  rows[1].assign(7, "");
  for (std::int16_t n = 1; n <= 3; ++n) {
    // The rows are changed in place and passed on to the next load case, so column 5 has to be
    // overwritten every time: "10", then "20", then "30".
    EXPECT_TRUE(ChangeLoadRec(win, n, "EXTRA LOADINGS", rows, {}, true, true));
    EXPECT_EQ(rows[0][4], std::to_string(10 * n));  // the caller's rows change too
    EXPECT_EQ(rows[1][4], "");
    Workbook& b = book(n);
    // Four rows passed less the spare one leave three, the blank one among them, followed by the
    // sheet's own blank row. A blank row between data rows keeps its place.
    EXPECT_EQ(b.MaxRow(), kDataRow + 3);
    for (const std::int32_t r : {kDataRow, kDataRow + 2}) {
      EXPECT_EQ(b.NumberRC(r, 5), 10 * n);
      EXPECT_EQ(b.NumberRC(r, 4), 1);
    }
    for (std::int32_t c = 1; c <= b.MaxCol(); ++c) EXPECT_EQ(b.TextRC(kDataRow + 1, c), "") << c;
  }
}

TEST_F(ApplyMode, RowsFromAGridWithItsBlankRowKeepOneBlankRow) {
  build(1);
  // Three data rows and the grid's blank row, then the spare row.
  LoadRecRows rows(5, std::vector<std::string>(4));
  for (std::size_t r = 0; r < 3; ++r) rows[r][0] = "R" + std::to_string(r);
  EXPECT_TRUE(ChangeLoadRec(win, 1, "EXTRA LOADINGS", rows, {}, true, false));
  // The grid's blank row serves as the sheet's blank last row and no second one is added: three
  // data rows and one blank end at kDataRow + 3.
  EXPECT_EQ(book(1).MaxRow(), kDataRow + 3);
  EXPECT_EQ(book(1).TextRC(kDataRow + 2, 1), "R2");
}

// A dialog's grids: the find grids hold a copy of the load case's workbook showing the table and
// the load factors; the one-row grids hold the replacement values, the increments and the
// replacement load factors.
struct Dialog {
  Workbook windL, lodFac, repTo, changeBy, repLodFac;
  QuickReplaceAnswers answers;
  Workbook* commentGrid = nullptr;
  ScriptedTableHost host{commentGrid};
  Dialog(Workbook& loadCase, std::int32_t sheet, std::vector<std::string> rep, std::vector<std::string> inc,
         std::vector<bool> checked) {
    windL.CopyAll(loadCase.Handle());
    windL.SetSheet(sheet);
    lodFac.CopyAll(loadCase.Handle());
    lodFac.SetSheet(3);  // LOAD FACTORS
    // As the dialog shows them: without the comments column.
    oneRow(repTo, rep, windL.MaxCol() - 1);
    oneRow(changeBy, inc, windL.MaxCol() - 1);
    // The first load factor is to become 2.5; "$" leaves the second as it is.
    oneRow(repLodFac, {"2.5", "$"}, lodFac.MaxCol() - 1);
    answers.Tag = "1";
    answers.Checked = std::move(checked);
    // The answers point at this object's own grids, so a Dialog must not be copied or moved and
    // has to outlive their use.
    answers.bkWindL = &windL;
    answers.bkLodFac = &lodFac;
    answers.bkRepTo = &repTo;
    answers.bkChangeBy = &changeBy;
    answers.bkrepLodFac = &repLodFac;
  }
  static void oneRow(Workbook& grid, const std::vector<std::string>& texts, std::int32_t cols) {
    grid.SetMaxRow(1);
    grid.SetMaxCol(cols);
    // Columns beyond the texts given get "$", so a dialog made with an empty list replaces nothing
    // in the table.
    for (std::int32_t c = 1; c <= cols; ++c)
      grid.SetEntryRC(1, c, static_cast<std::size_t>(c) <= texts.size() ? texts[static_cast<std::size_t>(c - 1)] : "$");
  }
};

TEST_F(QuickReplace, IncrementsRaiseTheValueForEveryLoadCasePassed) {
  build(4);
  win.prjStandard = "U";
  // Load cases 2 and 4 are checked, and the increment of 15 belongs to columns 2 to 4.
  Dialog d(book(1), 2, {"$", "30", "0", "-5"}, {"", "15", "15", "15"}, {false, true, false, true});
  QuickReplaceLCValue(win, d.host, "WIND LOADING", d.answers);
  // The table is checked again in every load case, checked or not.
  EXPECT_EQ(d.host.checked,
            (std::vector<std::string>{"1:WIND LOADING", "2:WIND LOADING", "3:WIND LOADING", "4:WIND LOADING"}));
  // Unchecked load cases raise the value too: 30 at load case 1, 45 at 2, 60 at 3 and 75 at 4.
  // Load cases 1 and 3 keep their own 81 and 83.
  const double speed[] = {81, 45, 83, 75};
  for (std::int32_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(number(n, "WIND LOADING", kDataRow, 2), speed[n - 1]) << n;
    EXPECT_EQ(book(n).NumberRC(kDataRow, 1), 10 * n) << n;  // "$" leaves the azimuth
    // 0 and below are never raised.
    EXPECT_EQ(book(n).NumberRC(kDataRow, 3), 0) << n;
    // The -5 is written unraised into the checked load cases 2 and 4; the others keep 0.
    EXPECT_EQ(book(n).NumberRC(kDataRow, 4), n == 2 || n == 4 ? -5 : 0) << n;
  }
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "All the selected Loading Conditions have been searched. 2 Loading Conditions were changed.");
  EXPECT_EQ(prompter.prompts()[0].title, "Quick Replace ");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);
  EXPECT_EQ(number(2, "LOAD FACTORS", kDataRow, 1), 1.3);  // no load factors under "U"
}

TEST_F(QuickReplace, LoadFactorsUnderTheirStandards) {
  struct Case {
    const char* standard;
    bool factors;
  };
  for (const Case c : {Case{"G", true}, Case{"H", true}, Case{"C12", true}, Case{"C18", true},
                       Case{"A1170", false}, Case{"U", false}}) {
    // A project of its own for each standard, so that neither values nor messages carry over from
    // the round before.
    LoadCaseProject p;
    p.build(2);
    p.win.prjStandard = c.standard;
    Dialog d(p.book(1), 2, {"$", "90"}, {}, {false, true});
    QuickReplaceLCValue(p.win, d.host, "WIND LOADING", d.answers);
    EXPECT_EQ(p.number(2, "LOAD FACTORS", kDataRow, 1), c.factors ? 2.5 : 1.3) << c.standard;
    EXPECT_EQ(p.number(2, "LOAD FACTORS", kDataRow, 2), 1.4) << c.standard;  // "$"
    EXPECT_EQ(p.number(1, "LOAD FACTORS", kDataRow, 1), 1.3) << c.standard;
    EXPECT_EQ(p.number(2, "WIND LOADING", kDataRow, 2), 90) << c.standard;
    const auto& prompts = p.prompter.prompts();
    // Replaced load factors bring a second message with their own count, after the one for the
    // loading conditions.
    ASSERT_EQ(prompts.size(), c.factors ? 2u : 1u) << c.standard;
    if (c.factors) {
      EXPECT_EQ(prompts[1].text,
                "All the selected Loading Conditions have been searched. 1 Loading Factors were changed.");
    }
  }
}

TEST_F(QuickReplace, TitlesOfTheCheckedLoadCases) {
  struct Case {
    const char* orig;
    const char* rep;
    bool setDefault, matchCase;
    const char* want;
  };
  const Case cases[] = {
      {"wind", "GUST", false, false, "BARE  - 82 mph  GUST FROM AZI 20"},
      {"wind", "GUST", false, true, "BARE  - 82 mph  WIND FROM AZI 20"},
      {"", "NEW TITLE", false, false, "NEW TITLE"},
      {"WIND", "  ", false, false, "BARE  - 82 mph  WIND FROM AZI 20"},
  };
  build(2);
  for (const Case& c : cases) {
    // The titles are set back in every round, because a round may have replaced the second one.
    win.LCTitles = {"TITLE 1", "BARE  - 82 mph  WIND FROM AZI 20"};
    Dialog d(book(1), 2, {}, {}, {false, true});
    d.answers.txtOrigTitle = c.orig;
    d.answers.txtReptitle = c.rep;
    d.answers.chkMatchCase = c.matchCase;
    QuickReplaceLCValue(win, d.host, "WIND LOADING", d.answers);
    EXPECT_EQ(win.LCTitles[1], c.want) << c.orig << " " << c.rep;
    EXPECT_EQ(win.LCTitles[0], "TITLE 1");
  }
  Dialog d(book(1), 2, {}, {}, {true, false});
  // The default title is put together from the load case's own table: speed 81 and azimuth 10 for
  // load case 1.
  d.answers.chkSetDefault = true;
  QuickReplaceLCValue(win, d.host, "WIND LOADING", d.answers);
  EXPECT_EQ(win.LCTitles[0], "BARE  - 81 mph  WIND FROM AZI 10");
}

TEST_F(QuickReplace, ApplyToCopiesTheShownTableIntoTheCheckedLoadCases) {
  build(3);
  Workbook& source = book(1);
  source.SetSheet(4);
  // The mark has to be in place before the Dialog is made, because its constructor copies the
  // workbook. It then shows that the rows came from load case 1.
  source.SetTextRC(kDataRow + 1, 1, "X");
  Dialog d(source, 4, {}, {}, {false, true, true});
  d.answers.chkAlignWind = true;
  // The last argument switches from replacing to copying the table, and the message is then titled
  // "Apply To".
  QuickReplaceLCValue(win, d.host, "EXTRA LOADINGS", d.answers, true);
  for (std::int32_t n = 2; n <= 3; ++n) {
    Workbook& b = book(n);
    b.SetSheet(4);
    EXPECT_EQ(b.MaxRow(), kDataRow + 3) << n;
    EXPECT_EQ(b.TextRC(kDataRow + 1, 1), "X") << n;
    EXPECT_EQ(b.NumberRC(kDataRow, 5), 10 * n) << n;  // aligned to its own wind
    EXPECT_EQ(b.NumberRC(kDataRow, 9), 4) << n;
  }
  EXPECT_EQ(prompter.prompts().at(0).title, "Apply To");
}

TEST_F(QuickReplace, NothingUnlessConfirmed) {
  build(2);
  Dialog d(book(1), 2, {"$", "30"}, {}, {true, true});
  // Everything else is filled in and both load cases are checked, so a value, a title, a table
  // check or a message would betray any work done without the confirming "1".
  d.answers.Tag = "0";
  d.answers.chkSetDefault = true;
  QuickReplaceLCValue(win, d.host, "WIND LOADING", d.answers);
  EXPECT_EQ(number(1, "WIND LOADING", kDataRow, 2), 81);
  EXPECT_EQ(win.LCTitles[0], "TITLE 1");
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_TRUE(d.host.checked.empty());
}

TEST_F(QuickReplace, AMissingGridIsShownAsAnError) {
  build(1);
  Dialog d(book(1), 2, {"$", "30"}, {}, {true});
  d.answers.bkChangeBy = nullptr;
  QuickReplaceLCValue(win, d.host, "WIND LOADING", d.answers);
  // The error is the sole message: no summary follows, and the value of the checked load case is
  // unchanged.
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_EQ(number(1, "WIND LOADING", kDataRow, 2), 81);
}

}  // namespace
