// "Quick Replace": changes one load-case table in many loading conditions at once. Its find
// grids show a copy of the current loading condition's workbook, so that what is typed there
// reaches the loading condition only with a confirmed Replace; the replacement, increment and
// load-factor grids are its own one-row sheets; the tree holds the loading conditions to change.
// The caller (the workbook core's QuickReplaceLCValue) opens it, reads it and applies it.
#pragma once

#include "modal_result.h"
#include "prompter.h"
#include "table_tree.h"
#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;
class TableCommandHost;

class dlgWindLoadRep : public ModalResult {
public:
  static constexpr std::size_t kTitleLength = 80;  // txtOrigTitle and txtReptitle
  static constexpr std::int32_t kGridSizeRows = 20;  // a longer table scrolls
  enum Tab { LoadingTable = 0, LoadingFactors = 1, LoadingTitle = 2 };

  explicit dlgWindLoadRep(Prompter& prompter) : prompter_(prompter) {}

  // ---- set by the caller ----
  std::string tblname;
  std::int16_t sheetnum = 0;
  bool isApplyTo = false;
  std::string Standard;

  // The opening steps of the caller for a table of the window's current loading condition: the
  // mode and table, "Align with Wind", the title, the tree, the table's sheet and the find grids
  // on a copy of its workbook. False, with nothing shown, when it has no such table.
  bool OpenFor(frmPelmora& win, std::string_view title, bool applyTo);
  // One node per loading condition under the root "Loading Conditions": text n-"letters", tag the
  // cleaned title and the ice thickness (column 4 of the last row of the workbook's sheet 2).
  void FillLoadingConditions(const frmPelmora& win);

  // ---- controls ----
  std::string Caption = "Quick Replace ";
  Workbook bkWindL, bkLodFac;                  // one copy of the loading condition's workbook
  Workbook bkRepTo, bkChangeBy, bkrepLodFac;   // the dialog's own one-row sheets
  std::int32_t bkWindLCols = 0, bkLodFacCols = 0;  // shown columns: the comment column is not
  std::string txtOrigTitle, txtReptitle;
  bool chkSetDefault = false, chkMatchCase = false;
  bool chkAlignWind = true, chkAlignWindVisible = true;
  bool chkIced = false, chkNonIced = false;
  bool TitleBoxesEnabled = true;
  TableTree tvLoadingCon;
  std::string TreeToolTip;

  // ---- what the window shows ----
  void Form_Activate();
  std::int32_t TabsOffered() const { return tblname == "WIND LOADING" ? 3 : 1; }
  bool LoadFactorsTabEnabled() const;
  bool ReplaceGridsVisible() const { return !isApplyTo; }
  bool IncrementVisible() const { return !isApplyTo && tblname == "WIND LOADING"; }

  // ---- events ----
  // A box of the "Select" frame was clicked; its new state is already set.
  void chkIced_Click() { checkIceLC(true); }
  void chkNonIced_Click() { checkIceLC(false); }
  // A node's check mark changed: its descendants follow; an unchecked leaf unchecks its parent.
  void CheckNodes(TreeNode& node);
  // The pointer rests on a node (or on none).
  void MouseMoveOver(const TreeNode* node);
  std::int32_t getNumCheckedLC() const;
  void cmdReplace_Click();
  // Cancel, and Esc anywhere in the dialog.
  void cmdCancel_Click();
  void chkSetDefault_Click();

  // After a confirmed Replace, before its answers are carried out: each table of the loading
  // condition that the find grids show and that may now change (edited in them, or the table of
  // a ticked loading condition) takes an undo snapshot, then every cell edited in the find grids
  // goes into it through the end-of-edit handling, which may refuse it.
  void CommitFindGrids(frmPelmora& win, TableCommandHost& host);

private:
  void checkIceLC(bool iced);
  Prompter& prompter_;
  std::int16_t loadCase_ = 0;  // whose workbook the find grids copied
};
