// The view switch: the outputs read per view and tower type, the offer to run a changed project,
// the ends on a failed run, a missing file or a failed reader that leave the view as it was, and a
// completed switch with its trees, buttons, labels and toolbar.
#include "load_case_project.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

const std::string kLoadsReaderFailed =
    "Report Loads can't be generated due to problems in Calculate Loads report reader. Please send the project file "
    "to Corvale Inc. for investigation.";
const std::string kResultsReaderFailed =
    "Analysis Results report can't be generated due to problems in Analysis Results report reader. Please send the "
    "project file to Corvale Inc. for investigation.";

struct SwitchProject : LoadCaseProject {
  // The small catalogue has the load-case tables of a guyed mast: the tower type is set after.
  explicit SwitchProject(std::int16_t towerType = 1) : LoadCaseProject(0, "G", 1) {
    AddLoadCases(1);
    BuildTree();
    win.PrjTowerType = towerType;
    win.Flags.HadLoadCalc = win.Flags.HadAnalysisRun = true;  // run since the last change
    host.fillResults = [this] {
      win.tvLoadsRep.Clear();
      TreeNode& lc = win.tvLoadsRep.Add("LC1", "LOAD CASE 1");
      win.tvLoadsRep.Add(&lc, tvwChild, {}, "MAST LOADING DISTRIBUTED");
      win.tvLoadsRep.Add("MAXIMUM RESULTS", "MAXIMUM RESULTS");
    };
  }
  // The openers' and runs' calls in order.
  Lines reads() const {
    Lines out;
    for (const std::string& line : host.log)
      if (line.rfind("Run", 0) == 0 || (line.find("OutTbls") != std::string::npos && line.rfind("SetUp", 0) != 0))
        out.push_back(line);
    return out;
  }
  Lines tags() const { return {win.btnSelTblView[0].Tag, win.btnSelTblView[1].Tag, win.btnSelTblView[2].Tag}; }
};

TEST(btnSelTblView_Click, AnalysisResultsReadByTowerType) {
  struct Case {
    std::int16_t towerType;
    bool liveGuyRow;
    std::int16_t guyedResult;  // of the guyed-mast opener
    Lines reads;
    bool shown, iterationLabels;
  };
  const std::vector<Case> cases = {
      {1, false, 0, {"TorvaleOutTbls"}, true, true},
      {2, false, 0, {"MastOutTbls"}, true, false},
      {2, true, 0, {"MastOutTbls", "TorvaleOutTbls add"}, true, true},
      {2, true, 1, {"MastOutTbls", "TorvaleOutTbls add"}, false, true},  // the .TVQ missing ends it
      {3, false, 0, {"VandrellOutTbls"}, true, false},
      {4, false, 0, {}, true, false},
  };
  for (const Case& c : cases) {
    SwitchProject p(c.towerType);
    p.host.liveGuyRow = c.liveGuyRow;
    p.host.openerResults = {{"TorvaleOutTbls", c.guyedResult}, {"TorvaleOutTbls add", c.guyedResult}};
    p.win.btnSelTblView_Click(3);
    const std::string name = "type " + std::to_string(c.towerType) + (c.liveGuyRow ? " with guys" : "");
    EXPECT_EQ(p.reads(), c.reads) << name;
    EXPECT_EQ(p.tags(), (c.shown ? Lines{"0", "0", "1"} : Lines{"", "", ""})) << name;
    EXPECT_EQ(p.win.lblItrat.Visible, c.iterationLabels) << name;
    EXPECT_EQ(p.host.logged("show tvLoadsRep"), c.shown) << name;
    EXPECT_EQ(p.prompter.texts(), Lines{}) << name;
  }
}

TEST(btnSelTblView_Click, CompletedSwitchShowsTheResultsTreeAndBackToInput) {
  SwitchProject p(1);
  p.win.RepLCNOfItrs = {0, 31};
  p.win.btnSelTblView_Click(3);
  TreeNode* maxima = p.win.tvLoadsRep.Find("MAXIMUM RESULTS");
  ASSERT_NE(maxima, nullptr);
  EXPECT_EQ(p.win.tvLoadsRep.SelectedItem(), maxima);
  EXPECT_TRUE(maxima->Expanded);
  EXPECT_TRUE(p.host.logged("tvLoadsRep_NodeClick MAXIMUM RESULTS"));
  EXPECT_TRUE(p.host.logged("SetUpNodeFlagForOutTbls LOAD CASE 1"));
  EXPECT_TRUE(p.host.logged("ShowNoSpliterWindow"));
  EXPECT_TRUE(p.host.logged("hide tvTables"));
  EXPECT_TRUE(p.host.logged("hide cmdApply"));
  for (const char* panel : {"cmbOMtable", "picExpFactor", "picImageColor", "frmFWMeasure", "picfrmGh"})
    EXPECT_TRUE(p.host.logged(std::string("hide ") + panel)) << panel;
  EXPECT_EQ(p.win.RepLCNOfItrs, std::vector<std::int32_t>{0});
  EXPECT_EQ(p.win.btnSelTblView[2].gradient, kCurrentViewGradient);
  EXPECT_EQ(p.win.btnSelTblView[2].cgradient, kCurrentViewColour);
  EXPECT_EQ(p.win.btnSelTblView[0].gradient, 0);
  EXPECT_EQ(p.win.CurrentView(), 3);
  EXPECT_TRUE(p.host.logged("toolbar reportword on Report Results"));
  EXPECT_TRUE(p.host.logged("toolbar reporta off"));
  // The help panel leaves the input table's help for the welcome page.
  const auto lastHelp = [&p] {
    std::string last;
    for (const std::string& line : p.host.log)
      if (line.rfind("help ", 0) == 0) last = line;
    return last;
  };
  const std::string welcome = "help " + std::to_string(ProjectWindowHost::kWelcomeHelp);
  EXPECT_EQ(lastHelp(), welcome);

  // The loads view without maxima shows its selected node, or node 2 after selecting it.
  p.host.log.clear();
  p.win.tvLoadsRep.SetSelectedItem(nullptr);
  p.host.fillResults = [&p] {
    p.win.tvLoadsRep.Clear();
    TreeNode& lc = p.win.tvLoadsRep.Add("LC1", "LOADING CONDITIONS");
    p.win.tvLoadsRep.Add(&lc, tvwChild, {}, "MAST LOADING DISTRIBUTED");
  };
  p.win.btnSelTblView_Click(2);
  EXPECT_EQ(p.win.tvLoadsRep.SelectedItem(), &p.win.tvLoadsRep.Item(2));
  EXPECT_TRUE(p.win.tvLoadsRep.Item(1).Expanded);
  EXPECT_TRUE(p.host.logged("tvLoadsRep_NodeClick MAST LOADING DISTRIBUTED"));
  EXPECT_TRUE(p.host.logged("toolbar reportword on Report Loads"));
  EXPECT_EQ(lastHelp(), welcome);
  EXPECT_EQ(p.tags(), (Lines{"0", "1", "0"}));

  // Input: the table tree comes back with its selected node, the report buttons with it.
  p.host.log.clear();
  p.win.btnSelTblView_Click(1);
  EXPECT_TRUE(p.host.logged("hide tvLoadsRep"));
  EXPECT_TRUE(p.host.logged("show tvTables"));
  EXPECT_EQ(p.win.tvTables.SelectedItem(), &p.win.tvTables.Item(2));
  EXPECT_TRUE(p.host.logged("toolbar reportword off"));
  EXPECT_TRUE(p.host.logged("toolbar reportl on"));
  EXPECT_EQ(p.tags(), (Lines{"1", "0", "0"}));
}

// A report that read no tables, or only its first node, still switches the view: there is no
// node to show.
TEST(btnSelTblView_Click, ShortResultsTreeSwitchesWithNothingToShow) {
  for (const int nodes : {0, 1})
    for (const std::int16_t view : {2, 3}) {
      SwitchProject p(1);
      p.host.fillResults = [&p, nodes] {
        p.win.tvLoadsRep.Clear();
        if (nodes > 0) p.win.tvLoadsRep.Add("LC1", "LOADING CONDITIONS");
      };
      p.win.btnSelTblView_Click(view);
      const std::string name = std::to_string(nodes) + " nodes, view " + std::to_string(view);
      EXPECT_EQ(p.prompter.texts(), Lines{}) << name;
      EXPECT_EQ(p.win.CurrentView(), view) << name;
      EXPECT_TRUE(p.host.logged("show tvLoadsRep")) << name;
      EXPECT_EQ(p.win.tvLoadsRep.SelectedItem(), nullptr) << name;
      for (const std::string& line : p.host.log) EXPECT_NE(line.rfind("tvLoadsRep_NodeClick", 0), 0u) << name;
    }
}

TEST(btnSelTblView_Click, ChangedProjectOffersTheRunAndEarlyEndsKeepTheView) {
  struct Case {
    std::int16_t view;
    std::optional<PromptAnswer> answer;  // to the offer of the run
    bool runSucceeds;
    std::int16_t openerResult;
    Lines reads;
    std::string message;  // the last one told, if any
    bool shown;
  };
  const std::string loadsRunFailed =
      "Report Loads can't be generated due to problems in Calculate Loads. Please check error messages.";
  const std::string analysisFailed =
      "Analysis Results can't be generated due to problems in Analyze Tower. Please check error messages.";
  const std::vector<Case> cases = {
      {2, PromptAnswer::Yes, true, 0, {"RunLoadsCalculation", "PelmoraOutTbls"}, "", true},
      {2, PromptAnswer::Yes, false, 0, {"RunLoadsCalculation"}, loadsRunFailed, false},
      {2, PromptAnswer::No, true, 0, {"PelmoraOutTbls"}, "", true},  // the file on disk
      {2, PromptAnswer::No, true, -2, {"PelmoraOutTbls"}, kLoadsReaderFailed, false},
      {2, PromptAnswer::No, true, 1, {"PelmoraOutTbls"}, "", false},  // missing: the opener told it
      {3, PromptAnswer::Yes, false, 0, {"RunAnalysis"}, analysisFailed, false},
      {3, PromptAnswer::No, true, -2, {"TorvaleOutTbls"}, kResultsReaderFailed, false},
      {3, std::nullopt, true, 0, {"TorvaleOutTbls"}, "", true},  // analysed since the last change
  };
  for (const Case& c : cases) {
    SwitchProject p(1);
    p.win.Flags.HadLoadCalc = p.win.Flags.HadAnalysisRun = !c.answer;
    if (c.answer) p.prompter.answerQuestion(*c.answer);
    p.host.runSucceeds = c.runSucceeds;
    p.host.openerResults = {{"PelmoraOutTbls", c.openerResult}, {"TorvaleOutTbls", c.openerResult}};
    p.win.btnSelTblView_Click(c.view);
    const std::string name = "view " + std::to_string(c.view) + " reads " + std::to_string(c.reads.size());
    EXPECT_EQ(p.reads(), c.reads) << name;
    const std::vector<ScriptedPrompter::Prompt>& prompts = p.prompter.prompts();
    if (c.answer) {
      ASSERT_FALSE(prompts.empty()) << name;
      EXPECT_EQ(prompts[0].kind, ScriptedPrompter::Kind::Ask) << name;
      EXPECT_EQ(prompts[0].buttons, PromptButtons::YesNo) << name;
    }
    const bool told = !prompts.empty() && prompts.back().kind == ScriptedPrompter::Kind::Tell;
    EXPECT_EQ(told ? prompts.back().text : "", c.message) << name;
    if (told) {
      EXPECT_EQ(prompts.back().icon, PromptIcon::Critical) << name;
    }
    EXPECT_EQ(p.win.CurrentView(), c.shown ? c.view : 1) << name;
    EXPECT_EQ(p.host.logged("show tvLoadsRep"), c.shown) << name;
    // An early end leaves the toolbar alone; the side panels go all the same.
    EXPECT_EQ(p.host.logged("toolbar reportword off") || p.host.logged("toolbar reportword on Report Loads") ||
                  p.host.logged("toolbar reportword on Report Results"),
              c.shown)
        << name;
    EXPECT_TRUE(p.host.logged("hide picfrmGh")) << name;
  }
}

}  // namespace
