// "Analysis Results" of a self-supporting tower without a display: the project's .MST written from
// the file's description, opened by MastOutTbls with a scripted wait dialog and prompter.
#include "mast_report.h"
#include "file_test.h"
#include "mast_output_fixture.h"

#include "find_tables.h"
#include "project_names.h"
#include "report_sheets.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"
#include "table_tree.h"
#include "unit_conversion.h"

#include <filesystem>
#include <functional>

namespace {

using namespace loads_test;

constexpr const char* kMastUnreadable = "Can't generate Report Tables. Please rerun Analyze Tower and try again.";

struct MastReport : MastOutput {
  ScriptedWaitDialog wait;
  ReportContext context{prompter, wait, {refsFolder(), refsFolder()}};

  frmPelmora& Project(const std::string& units = "I") {
    Window("G", 2, 0);
    win->prjName = "Tower 1";
    win->prjUnits = units;
    win->PrjWorkspace = platform::FromPath(dir.path());
    GetTblInfoLst(*win, "G", 2, units);
    Legs(3);
    return *win;
  }
  std::string FileName() const { return MRegistry::EscapePrjName("Tower 1") + ".MST"; }
  // Load cases of these titles, each with a node block of a panel above a three-legged base, the
  // top's first displacement 12 inches times the load case's number; the panel's bracing of that
  // code (1 to 5 in a self-supporting tower's output).
  void Cases(const std::vector<std::string>& titles, std::int8_t bracing = 1) {
    mst = MastOutputBuilder(0);
    mst.addMastGeometry(ladrix_test::Bytes().byte('L').i32(3).zeros(4).f32(10).f32(1).f32(2).f32(3).f32(4).str());
    mst.addMemberProperty(0, ladrix_test::Bytes().text("LEG", 4).zeros(4).f32(1.5f).zeros(60).str());
    float lc = 0;
    for (const std::string& t : titles) {
      const std::int32_t block = mst.addLoadCase(t);
      NodeRowBytes top = ForceNode(40, {bracing, 3, 3, 3});
      top.values[2] = 12 * ++lc;
      mst.setNodeBlock(block, {top, ForceNode(0, {0, 3, 0, 0})});
    }
    maxMembers = {MaxMemberRecord(40, {1, 2}), MaxMemberRecord(0, {})};
  }
  std::int16_t Report() {
    dir.write(FileName(), Bytes());
    return MastOutTbls(*win, context);
  }
  // The dialog closed as often as it opened, and no mast output object is left.
  void ExpectClosedAfter(int openings) {
    ExpectWaitClosedAfter(wait, openings);
    std::int32_t n = 0;
    EXPECT_EQ(OutputLibraries::SelrixC().Function<std::int32_t(std::int32_t*)>("ReadNumberOfMastLC")(&n), -1000);
  }
  std::vector<std::string> RootTexts() const {
    std::vector<std::string> texts;
    for (const TreeNode* root : win->tvLoadsRep.Roots()) texts.push_back(root->Text);
    return texts;
  }
};

}  // namespace

TEST_F(MastReport, TwoLoadCasesAndTheirMaxima) {
  Project();
  Cases({"  WIND  0  DEG ", "ICE"});
  ASSERT_EQ(Report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();

  ASSERT_EQ(win->bvLCRepTbls.size(), 3u);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"WIND 0 DEG", "ICE", "Maximum Results"}));
  EXPECT_EQ(RootTexts(), (std::vector<std::string>{"DATA INPUT", "LOADING CONDITIONS", "MAXIMUM RESULTS"}));
  EXPECT_NE(win->tvLoadsRep.Find("MAXIMUM RESULTS"), nullptr);

  const std::string opening = "Generating \"Report Results \"";
  EXPECT_EQ(WaitTexts(wait), (std::vector<std::string>{opening, opening + "Loading - 1", opening + "Loading - 2"}));
  EXPECT_EQ(wait.repaints().back().max, 25);
  EXPECT_EQ(wait.repaints().back().value, 25);
  ExpectClosedAfter(1);

  // Every load case's tables in its own workbook, the trim leaving a sheet's only row.
  EXPECT_EQ(ProjectSheet("MAST GEOMETRY").rows(), 1);
  EXPECT_EQ(ProjectSheet("MAST GEOMETRY").text(1, 1), "L");
  EXPECT_EQ(ProjectSheet("MEMBER PROPERTIES").text(1, 1), "LEG");
  for (std::int32_t lc = 1; lc <= 2; ++lc) {
    SCOPED_TRACE(lc);
    const ReportSheet displacements = Sheet(lc, "MAST DISPLACEMENTS");
    ASSERT_EQ(displacements.rows(), 2);
    EXPECT_EQ(displacements.number(1, 2), lc);
    EXPECT_EQ(Sheet(lc, "FORCES IN MAST LEGS").rows(), 2);
  }
  EXPECT_EQ(Sheet(3, "MAXIMUM MAST DISPLACEMENTS").text(1, 3), "A");
  EXPECT_EQ(Sheet(3, "MAXIMUM TENSION IN MAST MEMBERS").rows(), 2);
  EXPECT_EQ(win->bkLoadsRep.Handle(), win->bvLCRepTbls[0].Handle());
  EXPECT_EQ(win->bkLoadsRep.Sheet(), 2);
}

TEST_F(MastReport, NoLoadCaseLeavesTheProjectWideTablesOnly) {
  Project();
  Cases({});
  ASSERT_EQ(Report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  EXPECT_EQ(RootTexts(), std::vector<std::string>{"DATA INPUT"});
  ASSERT_EQ(win->bvLCRepTbls.size(), 1u);
  EXPECT_EQ(win->bvLCRepTbls[0].NumSheets(), 1);
  EXPECT_EQ(win->RepLCTitles, std::vector<std::string>{""});
  EXPECT_EQ(ProjectSheet("MEMBER PROPERTIES").rows(), 1);
  ASSERT_FALSE(wait.repaints().empty());
  EXPECT_EQ(wait.repaints().back().max, dlgWait::State{}.max);
  ExpectClosedAfter(1);
}

// A metric report holds what converting the imperial report gives, every workbook converted once.
TEST_F(MastReport, AMetricProjectConvertsEveryWorkbookOnce) {
  Cases({"ONE", "TWO"});
  struct Probe {
    std::int32_t lc;  // 0 project-wide
    const char* title;
    std::int32_t column;
  };
  const Probe probes[] = {{0, "MAST GEOMETRY", 3}, {1, "MAST DISPLACEMENTS", 2}, {2, "MAST DISPLACEMENTS", 2},
                          {3, "MAXIMUM MAST DISPLACEMENTS", 1}};
  const auto sheetOf = [this](const Probe& p) { return p.lc == 0 ? ProjectSheet(p.title) : Sheet(p.lc, p.title); };

  // The metric catalogue with imperial units: the same sheets, left unconverted.
  Project("M");
  win->prjUnits = "I";
  ASSERT_EQ(Report(), 0);
  std::vector<double> imperial, expected;
  for (const Probe& p : probes) {
    const ReportSheet sheet = sheetOf(p);
    imperial.push_back(sheet.number(1, p.column));
    ConvDataInWB(*win, sheet.book, "I", "M", false, 2, refsFolder());
    expected.push_back(sheetOf(p).number(1, p.column));
  }
  for (std::size_t k = 0; k < imperial.size(); ++k) ASSERT_NE(imperial[k], expected[k]) << probes[k].title;

  Project("M");
  ASSERT_EQ(Report(), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  for (std::size_t k = 0; k < imperial.size(); ++k)
    EXPECT_EQ(sheetOf(probes[k]).number(1, probes[k].column), expected[k]) << probes[k].title << " " << probes[k].lc;
  const std::vector<std::string> texts = WaitTexts(wait);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
            (std::vector<std::string>{"Converting input data ...", "Converting data units ... 1",
                                      "Converting data units ... 2", "Converting data units ... 3"}));
}

// An output whose panels carry a bracing code no self-supporting tower has (an output of another
// project put in its place) fails in each force table of each load case: one message names the
// file and each table once, after the fill; the tables that fit are in the report.
TEST_F(MastReport, AnOutputThatDoesNotFitIsToldOnceNamingTheFile) {
  Project();
  Cases({"ONE", "TWO"}, 0);
  ASSERT_EQ(Report(), 0);
  std::string expected = "The analysis output " + platform::FromPath(dir.path() / FileName()) +
                         " does not fit this project. These of its tables were left out of the report:";
  for (const char* table : {"FORCES IN MAST LEGS", "FORCES IN MAST DIAGONALS", "FORCES IN MAST HORIZONTALS",
                            "FORCES IN HORIZONTAL BRACING"})
    expected += std::string("\r\nSubscript out of range: bracing code 0 (") + table + ")";
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{expected});
  EXPECT_EQ(Sheet(2, "MAST DISPLACEMENTS").number(1, 2), 2.0);
  ExpectClosedAfter(1);
}

TEST_F(MastReport, FailuresAreToldAndLeaveNeitherObjectNorDialog) {
  struct Case {
    const char* what;
    std::function<void(MastReport&)> arrange;
    std::string told;
    PromptIcon icon;
    int openings;
    std::function<void(MastReport&)> after = {};
  };
  const Case cases[] = {
      {"no output file", [](MastReport&) {},
       "Analysis report is not available. Run \"Analyze Tower\" in order to see the report.", PromptIcon::None, 0},
      {"a file the reader cannot make its object on",
       [](MastReport& t) { t.dir.write(t.FileName(), "short"); }, kMastUnreadable, PromptIcon::Critical, 1},
      {"a file whose tables cannot be read",
       [](MastReport& t) {
         t.Cases({"ONE"});
         t.maxMembers.clear();
         MastOutputBuilder b = t.mst;
         b.file().set<std::int32_t>(2, 52, 0);  // no maximum member block
         t.dir.write(t.FileName(), b.file().bytes());
       },
       kMastUnreadable, PromptIcon::Critical, 1},
      // The member properties trap no error: the fill stops with the error's description alone.
      {"a catalogue without the member properties",
       [](MastReport& t) {
         std::erase_if(t.win->TblInfoList, [](const TblInfo& d) { return d.Title == "MEMBER PROPERTIES"; });
         t.Cases({"ONE"});
         t.dir.write(t.FileName(), t.Bytes());
       },
       "The table is not in the catalogue of this project", PromptIcon::None, 1,
       // The table written before the error stays.
       [](MastReport& t) { EXPECT_EQ(t.ProjectSheet("MAST GEOMETRY").text(1, 1), "L"); }},
      // Unexpected: a window without a workspace folder is not built, and not shown.
      {"no workspace folder", [](MastReport& t) { t.win->PrjWorkspace.clear(); },
       "Error 76 (Path not found) in procedure MastOutTbls of Form frmPelmora", PromptIcon::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    std::filesystem::remove(dir.file(FileName()));
    const int openedBefore = wait.openings();
    const std::size_t before = prompter.prompts().size();
    Project();
    c.arrange(*this);
    EXPECT_EQ(MastOutTbls(*win, context), -1);
    ASSERT_EQ(prompter.prompts().size(), before + 1);
    EXPECT_EQ(prompter.prompts().back().text, c.told);
    EXPECT_EQ(prompter.prompts().back().icon, c.icon);
    ExpectClosedAfter(openedBefore + c.openings);
    if (c.after) c.after(*this);
  }
}
