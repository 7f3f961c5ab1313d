#include "check_table.h"
#include "data_check.h"
#include "file_test.h"
#include "vb_rules.h"

#include "data_check_fixture.h"
#include "error_strip.h"

namespace {

// A self-supporting tower's project: a settings sheet 1, panel geometry and materials that cover
// each other, and a table "VALUES" of three number columns that take 0 to 100.
struct DataCheck : DataCheckFixture {
  std::int32_t panel = 0, materials = 0, values = 0;
  DataCheck() {
    table("SETTINGS", {{"999"}});
    panel = table("LATTICE PANEL GEOMETRY", {{"X", "1", "1", "0", "10"}, {"X", "1", "1", "10", "20"}});
    materials = table("LATTICE MAST MATERIALS", {{"0", "20"}});
    values = table("VALUES", {{"1", "2", "3"}, {"4", "5", "6"}});
    win.TblInfoList = {bounded("SETTINGS", 1), record("LATTICE PANEL GEOMETRY", 5), bounded("LATTICE MAST MATERIALS", 2),
                       bounded("VALUES", 3)};
  }
  double status(const Workbook& book, std::int32_t sheet) const { return book.NumberSRC(sheet, 2, 12); }
};

TEST_F(DataCheck, ValidProjectPassesAndRecordsTheRunState) {
  EXPECT_TRUE(check(true));
  EXPECT_TRUE(win.Flags.HadDataCheck);
  EXPECT_TRUE(win.Flags.DataIsOk);
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(ReadBytes(CheckLogFiles(context.EditionDir).Binary).size(), kErrLogTitleSize);
  EXPECT_EQ(status(win.bvGenTbls, values), 0);
  EXPECT_EQ(status(win.bvGenTbls, 1), 0);  // sheet 1 is never checked
  win.bvGenTbls.SetSheet(values);
  win.bvGenTbls.SetSelection(4, 3, 4, 3);
  EXPECT_EQ(win.bvGenTbls.GetFont().Color, WorkbookColor::WindowText);
  EXPECT_EQ(win.bvGenTbls.GetValidationRule().Rule, "1");
  EXPECT_EQ(win.bvGenTbls.GetValidationRule().Text, " ");
  // Every repaint came while the dialog was open: the check yields only through it.
  EXPECT_FALSE(host.wait.repaints().empty());
  EXPECT_EQ(host.wait.openings(), 1);
  EXPECT_FALSE(host.wait.isOpen());
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(DataCheck, FailedCellsAreMarkedCountedAndLoggedAtTheirCell) {
  Workbook& lc = loadCase();
  const auto lcValues = table(lc, "LOAD_C1*VALUES", {{"1", "2", "3"}});
  win.TblInfoList.push_back(bounded("WIND LOADING", 6));
  // One wrong value per table, each where its record must point.
  struct Case {
    Workbook* book;
    std::int32_t loadCase, sheet, row, col;
  };
  const Case cases[] = {
      {&win.bvGenTbls, 0, values, 4, 2},
      {&win.bvGenTbls, 0, materials, 3, 2},
      {&lc, 1, lcValues, 3, 3},
      {&lc, 1, 2, 3, 5},  // WIND LOADING
  };
  for (const auto& c : cases) c.book->SetNumberSRC(c.sheet, c.row, c.col, 500);
  win.bvGenTbls.SetNumberSRC(materials, 3, 2, 500);  // still covers the panels
  EXPECT_FALSE(check(true));
  const auto got = records();
  ASSERT_EQ(got.size(), std::size(cases));
  const std::string range = "ERROR: Check The Range.The Value Should Be Between 0 and 100  ";
  // Project-wide tables in sheet order, then the load cases.
  const std::vector<std::size_t> order{1, 0, 3, 2};
  for (std::size_t k = 0; k < order.size(); ++k) {
    const auto& c = cases[order[k]];
    SCOPED_TRACE(k);
    EXPECT_EQ(got[k].LoadCase, c.loadCase);
    EXPECT_EQ(got[k].Sheet, c.sheet);
    EXPECT_EQ(got[k].Row, c.row);
    EXPECT_EQ(got[k].Col, c.col);
    // The strip's line: the message, then where it was found and the value there.
    EXPECT_EQ(got[k].Message.rfind(VB::RTrim(range) + " (", 0), 0u) << got[k].Message;
    EXPECT_NE(got[k].Message.find(", Col: " + std::to_string(c.col) + ", Value: 500)"), std::string::npos) << got[k].Message;
    EXPECT_EQ(status(*c.book, c.sheet), 1);
    c.book->SetSheet(c.sheet);
    c.book->SetSelection(c.row, c.col, c.row, c.col);
    EXPECT_EQ(c.book->GetFont().Color, kFailedCellColor);
    EXPECT_EQ(c.book->GetValidationRule().Text, range);
  }
  const std::string text = textLog();
  EXPECT_NE(text.find("\r\n \r\nTable Name: VALUESRow: 2Col: 2\r\n" + range + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n \r\nLoad Case: A\r\nTable Name: VALUESRow: 1Col: 3\r\n"), std::string::npos);
  EXPECT_FALSE(win.Flags.DataIsOk);
}

// Cells of one row marked each as its own check says, whatever their neighbours' marks: passed
// and failed cells side by side, a comment-coloured cell that keeps its colour and is not counted;
// a second check after the values are mended marks every cell passed again.
TEST_F(DataCheck, EachCellOfARowTakesItsOwnMark) {
  const auto wide = table("WIDE", {{"1", "500", "500", "2", "700", "3"}});
  win.TblInfoList.push_back(bounded("WIDE", 6));
  Workbook& book = win.bvGenTbls;
  book.SetSheet(wide);
  book.SetSelection(3, 3, 3, 3);
  book.SetFont({.Color = WorkbookColor::Comment});
  const std::string range = "ERROR: Check The Range.The Value Should Be Between 0 and 100  ";
  const auto expectMarks = [&](const std::vector<std::int32_t>& colours, const std::vector<std::string>& notes) {
    for (std::int32_t c = 1; c <= 6; ++c) {
      EXPECT_EQ(book.FormatRC(3, c).Font.Color, colours[static_cast<std::size_t>(c - 1)]) << "col " << c;
      ASSERT_NE(book.ValidationRC(3, c), nullptr) << "col " << c;
      EXPECT_EQ(book.ValidationRC(3, c)->Text, notes[static_cast<std::size_t>(c - 1)]) << "col " << c;
    }
  };
  const auto text = WorkbookColor::WindowText, failedColour = kFailedCellColor, comment = WorkbookColor::Comment;
  EXPECT_FALSE(check(true));
  book.SetSheet(wide);
  expectMarks({text, failedColour, comment, text, failedColour, text}, {" ", range, range, " ", range, " "});
  EXPECT_EQ(status(book, wide), 2) << "the comment-coloured cell is not counted";
  EXPECT_EQ(records().size(), 3u);

  book.SetNumberSRC(wide, 3, 2, 50);
  book.SetNumberSRC(wide, 3, 3, 60);
  book.SetNumberSRC(wide, 3, 5, 70);
  EXPECT_TRUE(check(true));
  book.SetSheet(wide);
  expectMarks({text, text, comment, text, text, text}, std::vector<std::string>(6, " "));
  EXPECT_EQ(status(book, wide), 0);
}

TEST_F(DataCheck, SilentModeWritesNoLogsAndSkipsTheMandatoryTest) {
  WriteBytes(CheckLogFiles(context.EditionDir).Binary, "stale");
  win.bvGenTbls.SetSheet(materials);
  win.bvGenTbls.ClearRange(3, 1, 3, 12, ClearWhat::Values);  // empty materials: mandatory, regions undefined
  EXPECT_TRUE(check(false));
  EXPECT_FALSE(logsExist());
  EXPECT_EQ(status(win.bvGenTbls, materials), -1);
  // The cells alone passed: that is no check a run may take for one.
  EXPECT_FALSE(win.Flags.HadDataCheck);
  EXPECT_FALSE(check(true));
  EXPECT_TRUE(win.Flags.HadDataCheck);
  EXPECT_FALSE(win.Flags.DataIsOk);
  const auto got = records();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().Message.rfind("ERROR: Mandatory Table! No Data! (", 0), 0u) << got.back().Message;
  EXPECT_EQ(got.back().Sheet, materials);
  EXPECT_EQ(got.back().Row, 0);
  EXPECT_NE(textLog().find("\r\n \r\nTable Name: LATTICE MAST MATERIALS\r\nERROR: Mandatory"), std::string::npos);
}

TEST_F(DataCheck, SheetsThatAreNotRowChecked) {
  const auto calculated = table("GUY GEOMETRY CALCULATED", {{"500"}});
  const auto output = table("OUTPUT", {{"500"}});
  win.bvGenTbls.SetEnableProtection(true);
  win.bvGenTbls.SetNumberRC(2, 12, 7);
  std::vector<std::int32_t> tension;
  for (const char* t : {"GUY TENSION(SWING)", "GUY TENSION(PULSE)", "GUY TENSION(TANGENT INTERCEPT)",
                        "GUY TENSION(DIRECT READING)", "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION"}) {
    tension.push_back(table(t, {{"500"}}));
    win.TblInfoList.push_back(bounded(t, 1));
  }
  win.TblInfoList.push_back(bounded("OUTPUT", 1));
  win.TblInfoList.push_back(bounded("GUY GEOMETRY CALCULATED", 1));
  win.bvGenTbls.SetNumberSRC(1, 3, 1, 500);  // sheet 1
  Workbook& lc = loadCase();
  const auto lcOutput = table(lc, "LOAD_C1*OUTPUT", {{"500"}});
  lc.SetEnableProtection(true);
  lc.SetNumberRC(2, 12, 7);
  win.TblInfoList.push_back(bounded("WIND LOADING", 6));
  win.PrjGuyTensTblFl = 2;
  EXPECT_FALSE(check(true));
  const auto got = records();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Sheet, tension[2]);  // the tangent-intercept table only
  EXPECT_EQ(status(lc, lcOutput), 0);   // a protected load-case sheet is checked
  EXPECT_EQ(status(win.bvGenTbls, output), 7);
  EXPECT_EQ(status(win.bvGenTbls, tension[0]), 0);
  EXPECT_EQ(status(win.bvGenTbls, tension[4]), 0);  // formula tables are never row-checked
  EXPECT_EQ(status(win.bvGenTbls, calculated), 0);
}

TEST_F(DataCheck, CommentRowsAndCommentColouredCells) {
  const auto onlyComments = table("NOTES", {{"500"}});
  comment(win.bvGenTbls, onlyComments, 3);
  win.TblInfoList.push_back(bounded("NOTES", 1));
  win.bvGenTbls.SetNumberSRC(values, 3, 3, 500);
  comment(win.bvGenTbls, values, 3, 3);
  EXPECT_FALSE(check(false));
  EXPECT_EQ(status(win.bvGenTbls, onlyComments), -1);
  EXPECT_EQ(status(win.bvGenTbls, values), 0);  // the comment-coloured cell is not counted
}

TEST_F(DataCheck, AnAbortedCheckAnswersFalseAndKeepsTheRunState) {
  table("DISCRETE APPURTENANCES", {{"10", "#PA99999"}});
  table("DISCRETE PROJECTED AREA", {});
  win.Flags.HadDataCheck = false;
  win.Flags.DataIsOk = true;
  EXPECT_FALSE(check(true));
  EXPECT_FALSE(win.Flags.HadDataCheck);
  EXPECT_TRUE(win.Flags.DataIsOk);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Overflow");
  EXPECT_FALSE(host.wait.isOpen());
  EXPECT_TRUE(ReadBytes(CheckLogFiles(context.EditionDir).Binary).size() >= kErrLogTitleSize);  // closed, readable
}

TEST_F(DataCheck, CableNetworkProjectsSkipTheLatticeAndReferenceChecks) {
  win.bvGenTbls.SetNumberSRC(panel, 4, 4, 12);  // a gap
  const auto apps = table("DISCRETE APPURTENANCES", {{"10", "#PAX"}});
  win.bvGenTbls.SetEnableProtection(true);  // read by the reference check, never row-checked
  win.PrjType = 2;
  EXPECT_TRUE(check(true));
  EXPECT_TRUE(prompter.prompts().empty());
  win.PrjType = 0;
  win.PrjTowerType = 3;
  EXPECT_FALSE(check(true));  // the reference check runs and stops at "#PAX"
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts().back().text, "Type mismatch");
  win.bvGenTbls.SetNumberSRC(apps, 3, 2, 0);  // the reference gone
  EXPECT_TRUE(check(true));   // poles have no region check
  win.PrjTowerType = 2;
  EXPECT_FALSE(check(true));
  EXPECT_EQ(records().front().Message.rfind("ERROR:Gap between tower regions. (10<>12) (", 0), 0u);
}

struct Strip : ErrorStrip {
  void SetStripVisible(bool v) override { shown.push_back(v); }
  void SetStripTitle(std::string_view t) override { title = std::string(t); }
  Workbook& ErrorGrid() override { return grid; }
  void LoadErrorsBin(const std::string& path) override { loaded = path; }
  void LoadErrPelmora(const std::string&) override {}
  std::vector<bool> shown;
  std::string title, loaded;
  Workbook grid;
};

TEST_F(DataCheck, CheckDataCommand) {
  Strip strip;
  ShowErrors(win, context, strip, "/user", false);
  EXPECT_EQ(strip.shown, std::vector<bool>{false});
  EXPECT_TRUE(prompter.prompts().empty());
  ShowErrors(win, context, strip, "/user", true);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Data check is complete");
  win.bvGenTbls.SetNumberSRC(values, 3, 1, 500);
  ShowErrors(win, context, strip, "/user", false);
  EXPECT_EQ(strip.shown.back(), true);
  EXPECT_EQ(strip.loaded, platform::FromPath(CheckLogFiles(context.EditionDir).Binary));
  EXPECT_EQ(strip.ErrListForm(), &win);
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

}  // namespace
