// The program around a project window, scripted: every call is written to a log as the tests
// read it, and the split view opens and closes on the window's state as the main window does.
#pragma once

#include "pelmora.h"
#include "project_window_host.h"
#include "scripted_wait_dialog.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ScriptedWindowHost : public ProjectWindowHost {
public:
  explicit ScriptedWindowHost(frmPelmora& win) : win_(win) { win.SetHost(this); }

  std::vector<std::string> log;
  std::vector<std::string> twoPartTables;
  TwipsRect splitBar{2000, 300, 60, 5000};

  // ---- the table commands' part ----
  void EnableMenus() override { log.push_back("EnableMenus"); }
  void SetMenuItemVisible(std::string_view item, bool visible) override {
    log.push_back("visible " + std::string(item) + (visible ? " on" : " off"));
  }
  void SetToolbarButtonEnabled(std::string_view toolbar, std::string_view key, bool enabled) override {
    log.push_back("enable " + std::string(toolbar) + "." + std::string(key) + (enabled ? " on" : " off"));
  }
  void ShowGridPopup() override { log.push_back("ShowGridPopup"); }
  void CommentWholeLine(bool) override { log.push_back("CommentWholeLine"); }
  dlgWait& Wait() override { return wait; }
  void Beep() override { log.push_back("Beep"); }
  std::string UserAppDir() const override { return {}; }
  void BookEndEdit(Workbook&, std::string&, bool&) override { log.push_back("BookEndEdit"); }
  void CheckPastedEntries(Workbook&, std::vector<PastedEntry>&) override { log.push_back("CheckPastedEntries"); }
  void SynchronizeWork() override { log.push_back("SynchronizeWork"); }
  std::string TblViewTag(std::int16_t) const override { return "0"; }
  void SelectTblView(std::int16_t index) override { log.push_back("SelectTblView " + std::to_string(index)); }
  bool CheckAllTbls(bool, bool, bool, bool) override {
    log.push_back("CheckAllTbls");
    return true;
  }
  ScriptedWaitDialog wait;

  // ---- the tree's part ----
  // Logs the sheet the main pane shows, which the split pane gets when it opens.
  void ShowHorSplitWindow() override {
    const Workbook& main = win_.tclMain.Tab == 0 ? win_.bkGenTbls : win_.bkLCTbls;
    log.push_back("ShowHorSplitWindow " + main.SheetName(main.Sheet()));
    win_.tclSplit.Visible = true;
  }
  void ShowNoSpliterWindow() override {
    log.push_back("ShowNoSpliterWindow");
    win_.LastClicked = 1;
    win_.tclSplit.Visible = false;
  }
  void SetMenuItemEnabled(std::string_view item, bool enabled) override {
    log.push_back("enable " + std::string(item) + (enabled ? " on" : " off"));
  }
  void SetMenuItemChecked(std::string_view item, bool checked) override {
    log.push_back("check " + std::string(item) + (checked ? " on" : " off"));
  }
  void PopupMenu(std::string_view menu) override { log.push_back("popup " + std::string(menu)); }
  void ShowHelpTopic(std::int16_t helpId) override { log.push_back("help " + std::to_string(helpId)); }

  void bkLCTbls_SelChange() override { log.push_back("bkLCTbls_SelChange"); }
  void bkLCSplit_SelChange() override { log.push_back("bkLCSplit_SelChange"); }
  void ShowCellPosition(Workbook& grid) override { log.push_back("ShowCellPosition " + name(grid)); }
  void ShowCellValidationText(Workbook& grid) override { log.push_back("ShowCellValidationText " + name(grid)); }
  void cmbExpValue_Show(Workbook& grid) override { log.push_back("cmbExpValue_Show " + name(grid)); }
  void cmbExpType_Show(Workbook& grid) override { log.push_back("cmbExpType_Show " + name(grid)); }
  void cmbOMFormat_Show(Workbook& grid) override { log.push_back("cmbOMFormat_Show " + name(grid)); }
  void ShowFaceWidthPanel(Workbook& grid) override { log.push_back("ShowFaceWidthPanel " + name(grid)); }
  void cmdApply_Show(Workbook& grid) override { log.push_back("cmdApply_Show " + name(grid)); }
  void ShowGustFactorPanel(Workbook& grid) override { log.push_back("ShowGustFactorPanel " + name(grid)); }

  void SetControlVisible(std::string_view control, bool visible) override {
    log.push_back(std::string(visible ? "show " : "hide ") + std::string(control));
  }
  void SetFocus(Workbook& grid) override { log.push_back("SetFocus " + name(grid)); }
  TwipsRect picSplitRect() override { return splitBar; }

  void SetUpNodeFlag(std::int32_t nodeIndex) override { log.push_back("SetUpNodeFlag " + std::to_string(nodeIndex)); }
  void SetUpFlagsForWindLoad() override { log.push_back("SetUpFlagsForWindLoad"); }

  // ---- report views: the runs and the openers answer as set (an opener 0 unless set), and an
  // opener that reads fills the results tree ----
  bool runSucceeds = true;
  std::map<std::string, std::int16_t, std::less<>> openerResults;
  bool liveGuyRow = false;
  std::function<void()> fillResults;
  bool RunLoadsCalculation() override { return run("RunLoadsCalculation"); }
  bool RunAnalysis() override { return run("RunAnalysis"); }
  std::int16_t PelmoraOutTbls() override { return open("PelmoraOutTbls"); }
  std::int16_t MastOutTbls() override { return open("MastOutTbls"); }
  std::int16_t TorvaleOutTbls(bool isAddToMast) override {
    return open(isAddToMast ? "TorvaleOutTbls add" : "TorvaleOutTbls");
  }
  std::int16_t VandrellOutTbls() override { return open("VandrellOutTbls"); }
  bool GetGuyGeometryRows() override { return liveGuyRow; }
  void SetUpNodeFlagForOutTbls(TreeNode* node) override {
    log.push_back("SetUpNodeFlagForOutTbls " + (node ? node->Text : std::string("none")));
  }
  void tvLoadsRep_NodeClick(TreeNode& node) override { log.push_back("tvLoadsRep_NodeClick " + node.Text); }
  void tvLoadsRep_MouseUp(std::int16_t button) override { log.push_back("tvLoadsRep_MouseUp " + std::to_string(button)); }
  void tvLoadsRep_NodeCheck(TreeNode& node) override {
    log.push_back("tvLoadsRep_NodeCheck " + node.Text + (node.Checked ? " on" : " off"));
  }
  void SetToolbarButtonVisible(std::string_view key, bool visible, std::string_view caption) override {
    log.push_back("toolbar " + std::string(key) + (visible ? " on" : " off") +
                  (caption.empty() ? "" : " " + std::string(caption)));
  }
  bool run(const std::string& name) {
    log.push_back(name);
    return runSucceeds;
  }
  std::int16_t open(const std::string& name) {
    log.push_back(name);
    const auto it = openerResults.find(name);
    const std::int16_t result = it == openerResults.end() ? 0 : it->second;
    if (result == 0 && fillResults) fillResults();
    return result;
  }

  void CheckTbl(std::int16_t loadCase, std::string_view title) override {
    log.push_back("CheckTbl " + std::to_string(loadCase) + " " + std::string(title));
  }
  bool IsTwoPartFormulaTbl(std::string_view title) override {
    for (const std::string& t : twoPartTables)
      if (t == title) return true;
    return false;
  }

  void CalcInspectionOutResults(bool isreport) override {
    log.push_back(std::string("CalcInspectionOutResults ") + (isreport ? "report" : "no report"));
  }
  std::string picViewAnswer;  // the list the attachments dialog gives back
  std::string ShowPicView(std::string_view project, std::string_view workspace, std::string_view pics) override {
    log.push_back("ShowPicView " + std::string(project) + " " + std::string(workspace) + " " + std::string(pics));
    return picViewAnswer;
  }

  void ShowSupportBuilding(std::int32_t splitRight, std::int32_t splitTop) override {
    log.push_back("ShowSupportBuilding " + std::to_string(splitRight) + " " + std::to_string(splitTop));
  }
  void UnloadDialog(std::string_view dialog) override { log.push_back("unload " + std::string(dialog)); }

  // The name of one of the window's grids.
  std::string name(const Workbook& grid) const {
    if (&grid == &win_.bkGenTbls) return "bkGenTbls";
    if (&grid == &win_.bkLCTbls) return "bkLCTbls";
    if (&grid == &win_.bkGenSplit) return "bkGenSplit";
    if (&grid == &win_.bkLCSplit) return "bkLCSplit";
    if (&grid == &win_.bkLoadsRep) return "bkLoadsRep";
    return "another grid";
  }

  bool logged(std::string_view line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }

private:
  frmPelmora& win_;
};
