// "Report Results" of a guyed mast end to end without a display: the analysis output written from
// its byte layouts, opened by TorvaleOutTbls with a scripted wait dialog and prompter.
#include "guyed_report.h"

#include "file_test.h"
#include "find_tables.h"
#include "guyed_report_fixture.h"
#include "pelmora.h"
#include "project_names.h"
#include "report_sheets.h"

#include <array>
#include <set>

namespace {

using namespace guyed_test;
using torvix_test::TvqWriter;

struct GuyedReportFill : ReportOpening {
  // Load cases of these iterations, each with one leg-load record.
  void cases(const std::vector<std::int8_t>& iterations) {
    for (std::size_t n = 0; n < iterations.size(); ++n) {
      const std::int32_t block = w.addLoadCase("CASE " + std::to_string(n + 1), iterations[n]);
      w.closedRun(TvqWriter::caseWord(block, 704), {Placed(Flagged(0, 10, 1, 9), kLegLoadsInFile)});
    }
  }
  std::int16_t report(bool addToMast = false) {
    writeOutput();
    return TorvaleOutTbls(*win, context, addToMast);
  }
  std::int32_t legLoadRows(std::int32_t lc) { return Sheet(lc, "LEG  LOADS").rows(); }
};

TEST_F(GuyedReportFill, OneLoadCaseHasNoMaxima) {
  Project();
  cases({4});
  ASSERT_EQ(report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  ASSERT_EQ(win->bvLCRepTbls.size(), 1u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"CASE 1", ""}));
  EXPECT_EQ(win->RepLCNOfItrs, (std::vector<std::int32_t>{0, 4}));
  EXPECT_EQ(legLoadRows(1), 2);  // its elevation and the closing row
  EXPECT_EQ(WaitTexts(), (std::vector<std::string>{kReportOpening, kReportOpening + "Loading - 1"}));
  ExpectClosedAfter(1);
}

TEST_F(GuyedReportFill, ALoadCaseOfMoreThanThirtyIterationsHasNoTablesAndNoMaxima) {
  Project("M");
  cases({30, 31, 2});
  ASSERT_EQ(report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  ASSERT_EQ(win->bvLCRepTbls.size(), 3u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"CASE 1", "CASE 2", "CASE 3", ""}));
  EXPECT_EQ(legLoadRows(1), 2);  // 30 iterations are read
  EXPECT_EQ(legLoadRows(2), 1);
  EXPECT_EQ(legLoadRows(3), 2);
  const std::vector<std::string> texts = WaitTexts();
  const std::vector<std::string> tail(texts.end() - 4, texts.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Converting input data ...", "Converting loading - 1",
                                            "Converting loading - 2", "Converting loading - 3"}));
  // The bar: 12 units a load case read, the second adding none; the maximum at the end.
  std::set<std::int32_t> values;
  for (const auto& s : wait.repaints())
    if (s.message != kReportOpening) values.insert(s.value);
  EXPECT_EQ(values, (std::set<std::int32_t>{1, 13, 37}));
  ExpectClosedAfter(1);
}

TEST_F(GuyedReportFill, TwoConvergedLoadCasesGetTheMaxima) {
  Project();
  cases({3, 5});
  ASSERT_EQ(report(), 0);
  ASSERT_EQ(win->bvLCRepTbls.size(), 3u);
  EXPECT_EQ(win->RepLCTitles.back(), "Maximum Results");
  EXPECT_GT(FindTblInWBook(win->bvLCRepTbls[2], "MAXIMUM INTERNAL MAST FORCES"), 0);
  ExpectClosedAfter(1);
}

TEST_F(GuyedReportFill, NoLoadCaseGivesTheInputGroupOnly) {
  Project();
  ASSERT_EQ(report(), 0);
  ASSERT_EQ(win->tvLoadsRep.Roots().size(), 1u);
  EXPECT_GT(FindTblInWBook(win->bvRepTbls, "MAST DATA"), 0);
  EXPECT_EQ(win->RepLCTitles, std::vector<std::string>{""});
}

// The reader finds a load case's torsion-resistor tables one record further under standard 2 ("G")
// alone: a standard the report does not know opens the output as standard 0, not as "G".
TEST_F(GuyedReportFill, AnUnknownStandardOpensWithStandardNumberZero) {
  const struct {
    const char* standard;
    std::int16_t written;  // the standard number the output's layout follows
    bool found;
  } cases[] = {{"G", 2, true}, {"Q7", 0, true}, {"", 0, true}, {"Q7", 2, false}, {"G", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " over an output of standard " + std::to_string(c.written));
    w = TvqWriter(0, c.written);
    const std::int32_t block = w.addLoadCase("CASE 1", 2);
    w.addTorsionResistor(120);
    std::array<torvix_test::Records, 6> kinds{};
    kinds[3] = {Bytes().f32(100).f32(90).f32(1).f32(2).f32(3).f32(4).f32(0).str()};  // one mast-leg record
    w.caseEffects(block, 1, w.effectDirectory(kinds));
    Project();  // the catalogue of "U": only the standard number differs
    win->prjStandard = c.standard;
    ASSERT_EQ(report(), 0);
    EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
    ASSERT_EQ(win->bvLCRepTbls.size(), 1u);
    // The level's sheet is there either way; its rows only where the reader found the table.
    const std::vector<Row> got = rows(1, "EFFECTS IN MAST LEGS @120", 2);
    EXPECT_EQ(!got.empty(), c.found);
    if (!got.empty()) {
      EXPECT_EQ(got.front().cells, (std::vector<std::string>{"-", "100"}));  // the record's opening boundary
    }
  }
}

TEST_F(GuyedReportFill, MissingOrUnreadableOutputs) {
  Project();
  EXPECT_EQ(TorvaleOutTbls(*win, context, false), -1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{kNoOutput});
  EXPECT_EQ(wait.openings(), 0);

  // A project without folder is an unexpected error: told, and not built.
  win->PrjWorkspace.clear();
  EXPECT_EQ(TorvaleOutTbls(*win, context, false), -1);
  EXPECT_EQ(prompter.texts().back(), "Error 76 (Path not found) in procedure TorvaleOutTbls of Form frmPelmora");
  win->PrjWorkspace = platform::FromPath(dir.path());

  dir.write(OutputName(), "not an output");
  EXPECT_EQ(TorvaleOutTbls(*win, context, false), -1);
  EXPECT_EQ(prompter.texts().back(), "Can't generate Report Tables. Please rerun Analyze Tower and try again.");
  ExpectClosedAfter(1);
}

TEST_F(GuyedReportFill, AddedToAMastReport) {
  // The mast report of two load cases and their maxima, as its fill leaves it.
  Project("I", 2);
  AddInputTblsToLoadsRep(*win, 2, "U", 2, "I", false);
  for (std::int16_t lc = 1; lc <= 3; ++lc) AddLoadCaseToLoadsRep(*win, 2, lc, "U", 2, "I", false);
  win->tvLoadsRep.Add("MAST", "MAST RESULTS");
  const auto input = win->bvRepTbls.Handle();
  cases({1, 1});
  EXPECT_EQ(report(true), 0);
  ASSERT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  EXPECT_EQ(win->bvRepTbls.Handle(), input);
  EXPECT_GT(FindTblInWBook(win->bvRepTbls, "GUY MATERIAL PROPERTIES"), 0);
  ASSERT_EQ(win->bvLCRepTbls.size(), 3u);
  EXPECT_EQ(legLoadRows(2), 2);
  EXPECT_GT(FindTblInWBook(win->bvLCRepTbls[2], "MAXIMUM GUY FORCES AT MAST"), 0);
  EXPECT_NE(win->tvLoadsRep.Find("MAST"), nullptr);

  // A guyed load case the mast report lacks ends the fill with its message.
  w = TvqWriter();
  cases({1, 1, 1});
  Project("I", 2);
  AddInputTblsToLoadsRep(*win, 2, "U", 2, "I", false);
  AddLoadCaseToLoadsRep(*win, 2, 1, "U", 2, "I", false);
  const std::size_t before = prompter.texts().size();
  EXPECT_EQ(report(true), -1);
  EXPECT_EQ(ToldSince(before).size(), 1u);
}

TEST_F(GuyedReportFill, AMastReportKeepsItsOwnAntennaRotations) {
  // A metric mast report of one load case whose antenna rotations hold one row (24.38 m, as its
  // fill converted and trimmed it); the guyed output rotates an antenna at 80 ft.
  Project("M", 2);
  AddInputTblsToLoadsRep(*win, 2, "U", 2, "M", false);
  AddLoadCaseToLoadsRep(*win, 2, 1, "U", 2, "M", false);
  Workbook& book = win->bvLCRepTbls.at(0);
  const std::int32_t s = FindTblInWBook(book, "ANTENNA ROTATIONS");
  ASSERT_GT(s, 0);
  book.SetSheet(s);
  const std::int32_t first = book.FixedRows() + 1;
  book.SetNumberRC(first, 1, 24.38);
  book.SetTextRC(first, 3, "MAST DISH");
  book.SetNumberRC(first, 4, 0.5);

  Bytes antenna;
  antenna.i32(0).i32(0).f32(80).f32(0).f32(16).f32(20).f32(24).f32(28).f32(32).text("GUYED DISH", 19, '\0');
  TvqWriter::OpenRuns runs;
  runs.antennaRotations = {Placed(antenna, kAntennaInFile)};
  w.caseRuns(w.addLoadCase("CASE 1", 1), runs);
  EXPECT_EQ(report(true), 0);
  ASSERT_TRUE(prompter.texts().empty()) << prompter.texts().front();

  // The mast's table is the one under its node: it stays as the mast report made it.
  const auto rotations = Sheet(1, "ANTENNA ROTATIONS");
  EXPECT_EQ(rotations.rows(), 1);
  EXPECT_EQ(rotations.number(1, 1), 24.38);
  EXPECT_EQ(rotations.text(1, 3), "MAST DISH");
  EXPECT_EQ(rotations.number(1, 4), 0.5);
}

}  // namespace
