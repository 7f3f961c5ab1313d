// The view switch between the input tables and the two reports: the offer to run a changed
// project first, the output read anew, the results tree in the table tree's place, and the report
// buttons of the main toolbar.
#include "pelmora.h"

#include "error_report.h"
#include "project_window_host.h"

#include <string_view>

namespace {

constexpr std::int16_t kInputView = 1, kLoadsView = 2, kResultsView = 3;
constexpr std::int16_t kReaderFailed = -2;
// The project's tower types (PrjTowerType).
constexpr std::int16_t kGuyedMastType = 1, kLatticeTowerType = 2, kPoleType = 3;

// The node shown when a tree has none selected.
constexpr std::int32_t kFallbackNode = 2;

// Selects the tree's node with index 2 when none is selected; the node to show, none when the
// tree is too short to have one (a report that read no tables).
TreeNode* SelectedOrFallback(TableTree& tree) {
  if (TreeNode* node = tree.SelectedItem()) return node;
  if (tree.Count() < kFallbackNode) return nullptr;
  TreeNode& node = tree.Item(kFallbackNode);
  tree.SetSelectedItem(&node);
  return &node;
}

}  // namespace

std::int16_t frmPelmora::CurrentView() const {
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(btnSelTblView.size()); ++i)
    if (btnSelTblView[i].Tag == "1") return static_cast<std::int16_t>(i + 1);
  return kInputView;
}

void frmPelmora::HideTablePanels() {
  ProjectWindowHost& around = host();
  for (std::string_view panel : {"cmbOMtable", "picExpFactor", "picImageColor", "frmFWMeasure", "picfrmGh"})
    around.SetControlVisible(panel, false);
}

void frmPelmora::SetReportToolButtons(std::int16_t index) {
  ProjectWindowHost& around = host();
  const bool report = index == kLoadsView || index == kResultsView;
  around.SetToolbarButtonVisible("reportword", report,
                                 index == kLoadsView ? "Report Loads" : (report ? "Report Results" : ""));
  around.SetToolbarButtonVisible("reporta", !report);
  around.SetToolbarButtonVisible("reportl", !report);
}

void frmPelmora::btnSelTblView_Click(std::int16_t index) {
  try {
    ProjectWindowHost& around = host();
    HideTablePanels();
    RepLCNOfItrs.assign(1, 0);
    if (index == kInputView) {
      around.SetControlVisible("tvLoadsRep", false);
      around.SetControlVisible("tvTables", true);
      if (TreeNode* node = SelectedOrFallback(tvTables)) tvTables_NodeClick(*node);
    }
    lblItrat.Visible = lblItratCap.Visible = false;
    // The results tree takes the table tree's place and shows its selected node; the analysis
    // results start at their maxima when the report has them.
    const auto showResultsTree = [&](bool maximaFirst) {
      around.ShowNoSpliterWindow();
      around.SetControlVisible("tvTables", false);
      around.SetControlVisible("tvLoadsRep", true);
      // The Apply button belongs to the input table in view, which the report's table replaces;
      // the input view's node click shows it again.
      around.SetControlVisible("cmdApply", false);
      // A report has no table help: the last input table's would stay in view beside it.
      around.ShowHelpTopic(ProjectWindowHost::kWelcomeHelp);
      if (tvLoadsRep.Count() > 0) around.SetUpNodeFlagForOutTbls(&tvLoadsRep.Item(1));
      try {
        if (TreeNode* maxima = maximaFirst ? tvLoadsRep.Find("MAXIMUM RESULTS") : nullptr) {
          tvLoadsRep.SetSelectedItem(maxima);
          maxima->Expanded = true;
          around.tvLoadsRep_NodeClick(*maxima);
          return;
        }
        if (tvLoadsRep.Count() > 0) tvLoadsRep.Item(1).Expanded = true;
        if (TreeNode* node = SelectedOrFallback(tvLoadsRep)) around.tvLoadsRep_NodeClick(*node);
      } catch (const std::exception&) {
        // The analysis results ignore a failed selection: the tree stays as read.
        if (!maximaFirst) throw;
      }
    };
    if (index == kLoadsView) {
      if (!Flags.HadLoadCalc &&
          prompter_.ask("Project data was changed. Do you want to Calculate Loads prior to report generation?",
                        PromptButtons::YesNo, PromptIcon::Exclamation) == PromptAnswer::Yes &&
          !around.RunLoadsCalculation()) {
        prompter_.tell("Report Loads can't be generated due to problems in Calculate Loads. Please check error messages.",
                       {}, PromptIcon::Critical);
        return;
      }
      const std::int16_t result = around.PelmoraOutTbls();
      if (result == kReaderFailed)
        prompter_.tell("Report Loads can't be generated due to problems in Calculate Loads report reader. Please send "
                       "the project file to Corvale Inc. for investigation.",
                       {}, PromptIcon::Critical);
      if (result != 0) return;
      showResultsTree(false);
    } else if (index == kResultsView) {
      if (!Flags.HadAnalysisRun &&
          prompter_.ask("Project data was changed. Do you want to Analyze Tower prior to report generation?",
                        PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes &&
          !around.RunAnalysis()) {
        prompter_.tell("Analysis Results can't be generated due to problems in Analyze Tower. Please check error messages.",
                       {}, PromptIcon::Critical);
        return;
      }
      std::int16_t result = 0;
      const auto readGuyedMast = [&](bool addToMast) {
        lblItrat.Visible = lblItratCap.Visible = true;
        result = around.TorvaleOutTbls(addToMast);
      };
      if (PrjTowerType == kGuyedMastType) {
        readGuyedMast(false);
      } else if (PrjTowerType == kLatticeTowerType) {
        result = around.MastOutTbls();
        // The guyed-mast output of a tower with guys replaces the mast's result.
        if (around.GetGuyGeometryRows()) readGuyedMast(true);
      } else if (PrjTowerType == kPoleType) {
        result = around.VandrellOutTbls();
      }
      if (result == kReaderFailed)
        prompter_.tell("Analysis Results report can't be generated due to problems in Analysis Results report reader. "
                       "Please send the project file to Corvale Inc. for investigation.",
                       {}, PromptIcon::Critical);
      if (result != 0) return;
      showResultsTree(true);
    }
    for (ViewButton& button : btnSelTblView) button = ViewButton{"0", 0, 0};
    if (index >= kInputView && index <= kResultsView)
      btnSelTblView[index - 1] = ViewButton{"1", kCurrentViewGradient, kCurrentViewColour};
    SetReportToolButtons(index);
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "btnSelTblView_Click", CodeUnit::Form, "frmPelmora");
  }
}
