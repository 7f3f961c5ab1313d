// "Report Results" of a guyed mast end to end without a display: the analysis output written from
// its byte layouts, opened by TorvaleOutTbls with a scripted wait dialog and prompter.
#include "guyed_report.h"

#include "find_tables.h"
#include "guyed_report_fixture.h"
#include "output_libraries.h"
#include "pelmora.h"
#include "project_names.h"
#include "report_sheets.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"

#include <set>

namespace {

using namespace guyed_test;
using torvix_test::TvqWriter;

constexpr const char* kMissing = "Analysis report is not available. Run Analyze Tower in order to see the report.";
const std::string kOpening = "Generating \"Report Results \"";

struct GuyedReportFill : GuyedReport {
  ScriptedWaitDialog wait;
  ReportContext context{prompter, wait, {refs.text(), refs.text()}};

  // The guyed mast "Tower 1" in the test folder.
  frmPelmora& project(const std::string& units = "I", std::int16_t towerType = 1) {
    Window("U", towerType, 0);
    win->prjName = "Tower 1";
    win->prjUnits = units;
    win->PrjWorkspace = dir.path().string();
    GetTblInfoLst(*win, "U", towerType, units);
    return *win;
  }
  // Load cases of these iterations, each with one leg-load record.
  void cases(const std::vector<std::int8_t>& iterations) {
    for (std::size_t n = 0; n < iterations.size(); ++n) {
      const std::int32_t block = w.addLoadCase("CASE " + std::to_string(n + 1), iterations[n]);
      w.closedRun(TvqWriter::caseWord(block, 704), {Placed(Flagged(0, 10, 1, 9), kLegLoadsInFile)});
    }
  }
  std::int16_t report(bool addToMast = false) {
    w.writeTo(dir.file(MRegistry::EscapePrjName("Tower 1") + ".TVQ"));
    return TorvaleOutTbls(*win, context, addToMast);
  }
  std::vector<std::string> waitTexts() const {
    std::vector<std::string> texts;
    for (const auto& s : wait.repaints())
      if (texts.empty() || texts.back() != s.message) texts.push_back(s.message);
    return texts;
  }
  // The dialog closed as often as it opened, and no reader object is left.
  void expectClosedAfter(int openings) {
    EXPECT_EQ(wait.openings(), openings);
    EXPECT_EQ(wait.closings(), openings);
    EXPECT_FALSE(wait.isOpen());
    EXPECT_LT(OutputLibraries::TorvixC().Function<std::int32_t()>("ReadTorvaleReportTbls")(), 0);
  }
  std::int32_t legLoadRows(std::int32_t lc) { return Sheet(lc, "LEG  LOADS").rows(); }
};

TEST_F(GuyedReportFill, OneLoadCaseHasNoMaxima) {
  project();
  cases({4});
  ASSERT_EQ(report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  ASSERT_EQ(win->bvLCRepTbls.size(), 1u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"CASE 1", ""}));
  EXPECT_EQ(win->RepLCNOfItrs, (std::vector<std::int32_t>{0, 4}));
  EXPECT_EQ(legLoadRows(1), 2);  // its elevation and the closing row
  EXPECT_EQ(waitTexts(), (std::vector<std::string>{kOpening, kOpening + "Loading - 1"}));
  expectClosedAfter(1);
}

TEST_F(GuyedReportFill, ALoadCaseOfMoreThanThirtyIterationsHasNoTablesAndNoMaxima) {
  project("M");
  cases({30, 31, 2});
  ASSERT_EQ(report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  ASSERT_EQ(win->bvLCRepTbls.size(), 3u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"CASE 1", "CASE 2", "CASE 3", ""}));
  EXPECT_EQ(legLoadRows(1), 2);  // 30 iterations are read
  EXPECT_EQ(legLoadRows(2), 1);
  EXPECT_EQ(legLoadRows(3), 2);
  const std::vector<std::string> texts = waitTexts();
  const std::vector<std::string> tail(texts.end() - 4, texts.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Converting input data ...", "Converting loading - 1",
                                            "Converting loading - 2", "Converting loading - 3"}));
  // The bar: 12 units a load case read, the second adding none; the maximum at the end.
  std::set<std::int32_t> values;
  for (const auto& s : wait.repaints())
    if (s.message != kOpening) values.insert(s.value);
  EXPECT_EQ(values, (std::set<std::int32_t>{1, 13, 37}));
  expectClosedAfter(1);
}

TEST_F(GuyedReportFill, TwoConvergedLoadCasesGetTheMaxima) {
  project();
  cases({3, 5});
  ASSERT_EQ(report(), 0);
  ASSERT_EQ(win->bvLCRepTbls.size(), 3u);
  EXPECT_EQ(win->RepLCTitles.back(), "Maximum Results");
  EXPECT_GT(FindTblInWBook(win->bvLCRepTbls[2], "MAXIMUM INTERNAL MAST FORCES"), 0);
  expectClosedAfter(1);
}

TEST_F(GuyedReportFill, NoLoadCaseGivesTheInputGroupOnly) {
  project();
  ASSERT_EQ(report(), 0);
  ASSERT_EQ(win->tvLoadsRep.Roots().size(), 1u);
  EXPECT_GT(FindTblInWBook(win->bvRepTbls, "MAST DATA"), 0);
  EXPECT_EQ(win->RepLCTitles, std::vector<std::string>{""});
}

TEST_F(GuyedReportFill, MissingOrUnreadableOutputs) {
  project();
  EXPECT_EQ(TorvaleOutTbls(*win, context, false), -1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{kMissing});
  EXPECT_EQ(wait.openings(), 0);

  dir.write(MRegistry::EscapePrjName("Tower 1") + ".TVQ", "not an output");
  EXPECT_EQ(TorvaleOutTbls(*win, context, false), -1);
  EXPECT_EQ(prompter.texts().back(), "Can't generate Report Tables. Please rerun Analyze Tower and try again.");
  expectClosedAfter(1);
}

TEST_F(GuyedReportFill, AddedToAMastReport) {
  // The mast report of two load cases and their maxima, as its fill leaves it.
  project("I", 2);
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
  project("I", 2);
  AddInputTblsToLoadsRep(*win, 2, "U", 2, "I", false);
  AddLoadCaseToLoadsRep(*win, 2, 1, "U", 2, "I", false);
  const std::size_t before = prompter.texts().size();
  EXPECT_EQ(report(true), -1);
  EXPECT_EQ(ToldSince(before).size(), 1u);
}

}  // namespace
