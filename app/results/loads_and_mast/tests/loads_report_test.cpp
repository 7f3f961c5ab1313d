// "Report Loads" end to end without a display: the window's loading file written from the loading
// program's byte layouts, opened by PelmoraOutTbls with a scripted wait dialog and prompter.
#include "loads_report.h"
#include "file_test.h"
#include "report_fixture.h"

#include "find_tables.h"
#include "loads_results_tree.h"
#include "mast_results_tree.h"
#include "project_names.h"
#include "report_sheets.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"
#include "unit_conversion.h"

#include "ladrixc/ladrixc.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace {

using namespace loads_test;
using ladrix_test::LoadingOutput;

constexpr std::string_view kMastConcentrated = "MAST LOADING CONCENTRATED";
constexpr std::string_view kAntennas = "LOADS DUE TO ANTENNAS";
constexpr std::string_view kLadder = "LOADS DUE TO LADDER";
constexpr std::string_view kShrouds = "LOADS DUE TO SHROUDS";
constexpr const char* kUnreadable = "Can't generate Report Tables. Please rerun Analyze Tower and try again.";

std::string loadsRow(float from, int n) { return Counting(from, n).str(); }

struct ReportLoads : LoadsReport {
  ScriptedWaitDialog wait;
  ReportContext context{prompter, wait, {refsFolder(), refsFolder()}};

  // A window of the project "Tower 1" in the test folder.
  frmPelmora& Project(const std::string& standard, std::int16_t towerType, const std::string& units = "I") {
    Window(standard, towerType, 0);
    win->prjName = "Tower 1";
    win->prjUnits = units;
    win->PrjWorkspace = platform::FromPath(dir.path());
    GetTblInfoLst(*win, standard, towerType, units);
    return *win;
  }
  // Load cases of these titles and the one after them that carries no results.
  void Cases(std::int16_t standardNumber, const std::vector<std::string>& titles) {
    file = {};
    blocks.clear();
    file.project(standardNumber, 1, 'I', false);
    for (const std::string& t : titles) blocks.push_back(file.addLoadCase(t));
    blocks.push_back(file.addLoadCase("LAST"));
  }
  std::string Write() { return dir.write(MRegistry::EscapePrjName("Tower 1") + ".PLM", file.bytes()); }
  std::int16_t Report() {
    Write();
    return PelmoraOutTbls(*win, context);
  }
  // The dialog closed as often as it opened, and no loading-file object is left.
  void ExpectClosedAfter(int openings) {
    ExpectWaitClosedAfter(wait, openings);
    EXPECT_NE(DeleteObj(), 0);
  }
};

}  // namespace

TEST_F(ReportLoads, ReportsEveryCountedLoadCaseButTheLast) {
  Project("G", 1);
  Cases(kG, {"  WIND  0  DEG ", "ICE"});
  // A concentrated and a distributed mast load in load case 1, antennas in load case 2 only.
  Output(1, LoadingOutput::MastConcentrated, {loadsRow(1, 10), loadsRow(2, 10)});
  Output(1, LoadingOutput::MastDistributed, {loadsRow(5, 8), loadsRow(6, 8)});
  Output(2, LoadingOutput::DueToAntennas, {loadsRow(1, 10) + ladrix_test::Bytes().text("HP 6", 6).str() + loadsRow(11, 4)});
  Output(1, LoadingOutput::DueToShrouds, {loadsRow(7, 8), loadsRow(8, 8)});
  ASSERT_EQ(Report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();

  ASSERT_EQ(win->bvLCRepTbls.size(), 2u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"WIND 0 DEG", "ICE", ""}));
  ASSERT_EQ(win->tvLoadsRep.Roots().size(), 1u);
  EXPECT_EQ(win->tvLoadsRep.Roots()[0]->Children(), 2);

  // The wait text and the bar: 12 units a load case, each load case's readers setting one value.
  const std::string opening = "Generating \"Report Loads \"";
  EXPECT_EQ(WaitTexts(wait), (std::vector<std::string>{opening, opening + "Loading - 1", opening + "Loading - 2"}));
  std::set<std::int32_t> values;
  for (const auto& s : wait.repaints())
    if (s.message != opening) {
      values.insert(s.value);
      EXPECT_EQ(s.max, 25);
      EXPECT_EQ(s.min, 1);
    }
  EXPECT_EQ(values, (std::set<std::int32_t>{1, 13, 25}));
  ExpectClosedAfter(1);

  // Filled sheets lose their spare row; an empty one keeps it, shaded white.
  EXPECT_EQ(Sheet(1, kMastConcentrated).rows(), 2);
  EXPECT_EQ(Sheet(1, kMastConcentrated).text(1, 1), "C");
  EXPECT_EQ(Sheet(1, "MAST LOADING DISTRIBUTED").rows(), 2);
  EXPECT_EQ(Sheet(1, kShrouds).rows(), 2);
  EXPECT_EQ(Sheet(2, kAntennas).rows(), 1);
  const ReportSheet noAntennas = Sheet(1, kAntennas);
  ASSERT_EQ(noAntennas.rows(), 1);
  noAntennas.book.SetSheet(noAntennas.sheet);
  EXPECT_EQ(noAntennas.book.FormatRC(noAntennas.book.FixedRows() + 1, 1).Fill,
            (CellFill{FillPattern::Solid, WorkbookColor::White, WorkbookColor::White}));
  // The grid shows load case 1's workbook at its second sheet.
  EXPECT_EQ(win->bkLoadsRep.Handle(), win->bvLCRepTbls[0].Handle());
  EXPECT_EQ(win->bkLoadsRep.Sheet(), 2);
}

TEST_F(ReportLoads, OnlyTheShroudStandardsReadTheShroudsTable) {
  struct Case {
    std::string standard;
    std::int16_t number;
    std::int32_t rows;  // of the shrouds sheet; 0: the report has none
  };
  for (const Case& c : {Case{"G", kG, 2}, Case{"U", kU, 0}}) {
    SCOPED_TRACE(c.standard);
    TearDown();
    Project(c.standard, 1);
    Cases(c.number, {"ONE"});
    Output(1, LoadingOutput::DueToShrouds, {loadsRow(7, 8), loadsRow(8, 8)});
    ASSERT_EQ(Report(), 0);
    EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
    Workbook& book = win->bvLCRepTbls.at(0);
    const std::int32_t sheet = FindTblInWBook(book, kShrouds);
    if (c.rows == 0) {
      EXPECT_EQ(sheet, 0);
    } else {
      EXPECT_EQ((ReportSheet{book, sheet}.rows()), c.rows);
    }
  }
}

// A metric report holds what converting the imperial report gives, converted once, each load case
// right after its own tables.
TEST_F(ReportLoads, AMetricProjectConvertsEachLoadCaseAfterItsTables) {
  Cases(kU, {"ONE", "TWO"});
  for (std::int32_t lc = 1; lc <= 2; ++lc) Output(lc, LoadingOutput::DueToLadders, {loadsRow(10.0f * lc, 8)});

  // The metric catalogue with imperial units: the same sheets, left unconverted.
  Project("U", 1, "M");
  win->prjUnits = "I";
  ASSERT_EQ(Report(), 0);
  std::vector<double> imperial, expected;
  for (std::int32_t lc = 1; lc <= 2; ++lc) {
    const ReportSheet sheet = Sheet(lc, kLadder);
    imperial.push_back(sheet.number(1, 3));
    ConvDataInWB(*win, sheet.book, "I", "M", false, 0, refsFolder());
    expected.push_back(Sheet(lc, kLadder).number(1, 3));
  }
  ASSERT_NE(imperial, expected);

  const std::size_t shownBefore = wait.repaints().size();
  Project("U", 1, "M");
  ASSERT_EQ(Report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  for (std::int32_t lc = 1; lc <= 2; ++lc) EXPECT_EQ(Sheet(lc, kLadder).number(1, 3), expected[lc - 1]) << lc;

  const std::string opening = "Generating \"Report Loads \"";
  EXPECT_EQ(WaitTexts(wait, shownBefore), (std::vector<std::string>{opening, opening + "Loading - 1", "Converting data units ...",
                                                   opening + "Loading - 2", "Converting data units ..."}));
  // Each conversion comes after its load case's readers set the bar.
  std::vector<std::int32_t> converting;
  for (std::size_t k = shownBefore; k < wait.repaints().size(); ++k)
    if (wait.repaints()[k].message == "Converting data units ..." && wait.repaints()[k - 1].message != "Converting data units ...")
      converting.push_back(wait.repaints()[k].value);
  EXPECT_EQ(converting, (std::vector<std::int32_t>{1, 13}));
}

TEST_F(ReportLoads, ATitleTheCatalogueLacksIsToldAndTheFillGoesOn) {
  Project("G", 1);
  auto& list = win->TblInfoList;
  list.erase(std::find_if(list.begin(), list.end(), [](const TblInfo& t) { return t.Title == kMastConcentrated; }));
  Cases(kG, {"ONE", "TWO"});
  Output(2, LoadingOutput::MastDistributed, {loadsRow(1, 8)});
  Output(2, LoadingOutput::DueToLadders, {loadsRow(3, 8), loadsRow(4, 8)});
  ASSERT_EQ(Report(), 0);
  // Load case 1 without rows looks only for the sheet; load case 2's rows look for the table.
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"The report workbook has no sheet of the table (MAST LOADING)",
                                                        "The table is not in the catalogue of this project (MAST LOADING)"}));
  EXPECT_EQ(Sheet(2, kLadder).rows(), 2);
  EXPECT_EQ(Sheet(2, kLadder).number(1, 2), 3.0);
  ExpectClosedAfter(1);
}

TEST_F(ReportLoads, FailuresAreToldAndLeaveNeitherObjectNorDialog) {
  struct Case {
    const char* what;
    std::function<void(ReportLoads&)> arrange;
    std::int16_t result;
    std::string told;
    PromptIcon icon;
    int openings;
  };
  const Case cases[] = {
      {"no loading file", [](ReportLoads&) {}, -1,
       "Loads report is not available. Run \"Calculate Loads\" in order to see the report.", PromptIcon::None, 0},
      {"a file that is no loading file",
       [](ReportLoads& t) { t.dir.write(MRegistry::EscapePrjName("Tower 1") + ".PLM", "not a loading file"); }, -2,
       kUnreadable, PromptIcon::Critical, 1},
      {"a loading file cut short",
       [](ReportLoads& t) {
         t.Cases(kG, {"ONE", "TWO"});
         t.Output(1, LoadingOutput::DueToLadders, {loadsRow(3, 8)});
         const std::string bytes = t.file.bytes();
         t.dir.write(MRegistry::EscapePrjName("Tower 1") + ".PLM", bytes.substr(0, bytes.size() / 3));
       },
       -2, kUnreadable, PromptIcon::Critical, 1},
      // The fill's own error: a catalogue without the load-case tables has no report workbook to make.
      {"a catalogue without WIND LOADING",
       [](ReportLoads& t) {
         auto& list = t.win->TblInfoList;
         std::erase_if(list, [](const TblInfo& d) { return d.Title == "WIND LOADING"; });
         t.Cases(kG, {"ONE", "TWO"});
         t.Write();
       },
       -2, "Subscript out of range", PromptIcon::None, 1},
      // Unexpected: a window without a workspace folder is not built, and not shown.
      {"no workspace folder", [](ReportLoads& t) { t.win->PrjWorkspace.clear(); }, -1,
       "Error 76 (Path not found) in procedure PelmoraOutTbls of Form frmPelmora", PromptIcon::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    std::filesystem::remove(dir.file(MRegistry::EscapePrjName("Tower 1") + ".PLM"));
    const int openedBefore = wait.openings();
    const std::size_t before = prompter.prompts().size();
    Project("G", 1);
    win->RepLCTitles = {"kept"};
    c.arrange(*this);
    EXPECT_EQ(PelmoraOutTbls(*win, context), c.result);
    ASSERT_EQ(prompter.prompts().size(), before + 1);
    EXPECT_EQ(prompter.prompts().back().text, c.told);
    EXPECT_EQ(prompter.prompts().back().icon, c.icon);
    if (c.openings == 0) {
      EXPECT_EQ(win->RepLCTitles, std::vector<std::string>{"kept"});
    }
    ExpectClosedAfter(openedBefore + c.openings);
  }
}

// A file of no reported load case leaves nothing of the report shown before, of whatever kind.
TEST_F(ReportLoads, AReportOfNoLoadCaseEmptiesTheReportShownBefore) {
  Project("G", 2);
  AddMASTRepToTrView(*win, 0, tvwChild, nullptr, false);
  AddInputTblsToLoadsRep(*win, 2, "G", 2, "I", false);
  AddLoadCaseToLoadsRep(*win, 0, 1, "G", 2, "I", false);
  win->RepLCTitles = {"OLD", ""};
  ASSERT_GT(win->tvLoadsRep.Count(), 0);
  ASSERT_GT(win->bvRepTbls.NumSheets(), 1);
  Cases(kG, {});
  ASSERT_EQ(Report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  EXPECT_EQ(win->tvLoadsRep.Count(), 0);
  EXPECT_EQ(win->RepLCTitles, std::vector<std::string>{""});
  ASSERT_EQ(win->bvLCRepTbls.size(), 1u);
  EXPECT_EQ(win->bvLCRepTbls[0].NumSheets(), 1);
  EXPECT_EQ(win->bvRepTbls.NumSheets(), 1);
  EXPECT_EQ(win->bkLoadsRep.Handle(), win->bvLCRepTbls[0].Handle());
  // The bar keeps the maximum it had.
  ASSERT_FALSE(wait.repaints().empty());
  EXPECT_EQ(wait.repaints().back().max, dlgWait::State{}.max);
  ExpectClosedAfter(1);
}
