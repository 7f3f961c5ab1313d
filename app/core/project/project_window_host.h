// What the project window's table tree and load-case operations ask of the program around the
// window beyond what its table commands ask: the main window's pop-up menus, split view and help
// panel, the grids' selection handlers and side controls, the status icons and load-case nodes of
// the workbook core, the inspection formulas and the editor's dialogs. The program wires these to
// their subsystems; tests script them. Every call acts for the window the host was given to.
#pragma once

#include "table_command_host.h"
#include "table_tree.h"
#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>

// A control's place on the window, in twips.
struct TwipsRect {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

class ProjectWindowHost : public TableCommandHost {
public:
  virtual ~ProjectWindowHost() = default;

  // ---- main window ----
  // frmMain.ShowHorSplitWindow / ShowNoSpliterWindow for this window; the latter sets
  // LastClicked to 1 and hides tclSplit.
  virtual void ShowHorSplitWindow() = 0;
  virtual void ShowNoSpliterWindow() = 0;
  // A menu item of the main window ("mnuSwing", ...) by name.
  virtual void SetMenuItemChecked(std::string_view item, bool checked) = 0;
  // A menu of the main window ("mnuLC", "mnuGuyTenCalcType") as a pop-up at the pointer.
  virtual void PopupMenu(std::string_view menu) = 0;
  // The help panel shows the help part of a table (its help number).
  virtual void ShowHelpTopic(std::int16_t helpId) = 0;
  // The help ID of the edition's welcome page: what the panel shows where no table's help applies.
  static constexpr std::int16_t kWelcomeHelp = 1;

  // ---- grid editing ----
  virtual void bkLCTbls_SelChange() = 0;
  virtual void bkLCSplit_SelChange() = 0;
  virtual void ShowCellPosition(Workbook& grid) = 0;
  virtual void ShowCellValidationText(Workbook& grid) = 0;
  // The side controls placed over a grid.
  virtual void cmbExpValue_Show(Workbook& grid) = 0;
  virtual void cmbExpType_Show(Workbook& grid) = 0;
  virtual void cmbOMFormat_Show(Workbook& grid) = 0;
  virtual void ShowFaceWidthPanel(Workbook& grid) = 0;
  virtual void cmdApply_Show(Workbook& grid) = 0;
  virtual void ShowGustFactorPanel(Workbook& grid) = 0;

  // ---- the window's controls (its Qt view) ----
  // "cmbExpValue", "cmbExpType", "picExpFactor", "cmbOMtable", "frmFWMeasure", "cmdApply".
  virtual void SetControlVisible(std::string_view control, bool visible) = 0;
  virtual void SetFocus(Workbook& grid) = 0;
  // The tree splitter bar picSplit.
  virtual TwipsRect picSplitRect() = 0;

  // ---- workbook core ----
  virtual void SetUpNodeFlag(std::int32_t nodeIndex) = 0;
  virtual void SetUpFlagsForWindLoad() = 0;

  // ---- report views ----
  // General.RunLoadsCalculation / RunAnalysis for this window, their completion notice off.
  virtual bool RunLoadsCalculation() = 0;
  virtual bool RunAnalysis() = 0;
  // The report openers on the project's own output files: 0 read, -2 their reader failed, any
  // other value the file is missing (told by the opener).
  virtual std::int16_t PelmoraOutTbls() = 0;
  virtual std::int16_t MastOutTbls() = 0;
  virtual std::int16_t TorvaleOutTbls(bool isAddToMast) = 0;
  virtual std::int16_t VandrellOutTbls() = 0;
  // GUY GEOMETRY holds a used row that is not ignored.
  virtual bool GetGuyGeometryRows() = 0;
  // The status icons of the results tree from the node on.
  virtual void SetUpNodeFlagForOutTbls(TreeNode* node) = 0;
  // The results tree's events: its node shown in the report grid, a button let go over it (1 left,
  // 2 right), and a node whose check mark the user changed.
  virtual void tvLoadsRep_NodeClick(TreeNode& node) = 0;
  virtual void tvLoadsRep_MouseUp(std::int16_t button) = 0;
  virtual void tvLoadsRep_NodeCheck(TreeNode& node) = 0;
  // A button of the main toolbar cMainToolbar by key: shown or hidden, captioned when a caption
  // is given.
  virtual void SetToolbarButtonVisible(std::string_view key, bool visible, std::string_view caption = {}) = 0;

  // ---- inspection formulas ----
  // One half of a two-part formula table.
  virtual bool IsTwoPartFormulaTbl(std::string_view title) = 0;

  // frmPelmora.CalcInspectionOutResults: the inspection results computed anew.
  virtual void CalcInspectionOutResults(bool isreport) = 0;

  // ---- attachments ----
  // The modal "Project Attachments" dialog frmPicView for the project's picture folder (the
  // project name + "_pic" in the workspace) with the attachment list; gives back its list.
  virtual std::string ShowPicView(std::string_view projectName, std::string_view workSpacePath,
                                  std::string_view allPics) = 0;

  // ---- editor dialogs ----
  // dlgSupportBuilding placed beside the tree splitter bar (its PlaceBeside), shown modeless with
  // the main window as owner, sent to the back and refreshed.
  virtual void ShowSupportBuilding(std::int32_t splitRight, std::int32_t splitTop) = 0;
  // "dlgSupportBuilding", "dlgPanelTypes", "dlgPlanBracingTypes", "dlgMaterialTypes",
  // "dlgAntTypes", "frmFooter".
  virtual void UnloadDialog(std::string_view name) = 0;
};
