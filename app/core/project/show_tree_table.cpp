// Showing a table from the table tree: the grid of the pane used last gets the table's workbook
// and sheet, the tab and the undo buffer follow, the side panels of some tables are placed over
// the grid, a companion table opens in the split view below, and the node left gets its status
// icon again.
#include "pelmora.h"

#include "error_report.h"
#include "find_tables.h"
#include "project_window_host.h"
#include "refresh_data.h"
#include "row_commands.h"
#include "sheet_names.h"
#include "show_rules.h"
#include "table_flags.h"
#include "table_lookup.h"
#include "table_undo.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t kInspectionProject = 1;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

template <std::size_t N>
bool oneOf(std::string_view title, const std::array<std::string_view, N>& titles) {
  for (std::string_view t : titles)
    if (t == title) return true;
  return false;
}

constexpr std::array<std::string_view, 6> kParentTables{
    "LATTICE MAST MATERIALS", "TOWER COMPONENTS", "BOLT GROUPS", "WELD GROUPS",
    "FACTORED LEG AND FACE SHEAR RESISTANCE", "FACTORED MEMBER RESISTANCES"};

constexpr std::array<std::string_view, 3> kExposureValueTables{
    "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)",
    "EXPOSURE FACTORS WIND (DIRECT)"};
constexpr std::array<std::string_view, 4> kExposureTypeTables{
    "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)",
    "EXPOSURE FACTORS WIND (DIRECT)", "EXPOSURE FACTORS WIND (Qh FORMULA)"};
constexpr std::array<std::string_view, 2> kPositionFormatTables{"DISCRETE APPURTENANCES",
                                                                "DISCRETE APPURTENANCES OFFSET"};
constexpr std::array<std::string_view, 2> kCalculatedResistanceTables{
    "FACTORED MEMBER RESISTANCES CALCULATED", "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED"};
constexpr std::array<std::string_view, 2> kMeasuredGuyTensionTables{"MEASURED GUY TENSIONS",
                                                                    "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL"};
// The standards whose wind table comes with its load factors below it ("U" only for tower type 3).
constexpr std::array<std::string_view, 6> kLoadFactorTableStandards{"G", "I", "H", "C12", "C18", "A1170"};

std::int32_t tagOf(const TreeNode& node) { return static_cast<std::int32_t>(node.TagValue()); }

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void showStandardError(Prompter& prompter, const std::exception& e) {
  ShowStandardError(prompter, e, "tvTables_NodeClick", CodeUnit::Form, "frmPelmora");
}

}  // namespace

bool frmPelmora::IsParentTableNode(std::string_view title) { return oneOf(title, kParentTables); }

void frmPelmora::clickNodeExtern(TreeNode& node) { tvTables_NodeClick(node); }

TreeNode& frmPelmora::NodeTable(TreeNode& node) {
  TreeNode* table = &node;
  if (node.Children() > 0 && !IsParentTableNode(node.Text))
    while (table->Child()) table = table->Child();
  return *table;
}

void frmPelmora::tvTables_NodeClick(TreeNode& node) {
  try {
    ProjectWindowHost& around = host();
    tvTables.SetSelectedItem(&node);
    if (contains(node.Text, "LOAD FACTORS"))
      tvTables_NodeClick(tvTables.Item(node.Index() - 1));  // its wind table, shown with it
    else
      ShowNodeTable(node);
    if (ShowsSupportBuilding(node.Text)) {
      const TwipsRect bar = around.picSplitRect();
      around.ShowSupportBuilding(bar.Left + bar.Width, bar.Top);
    } else {
      around.UnloadDialog("dlgSupportBuilding");
    }
  } catch (const std::exception& e) {
    showStandardError(prompter_, e);
  }
}

void frmPelmora::ShowNodeTable(TreeNode& node) {
  try {
    ProjectWindowHost& around = host();
    RefreshData(*this);
    if (AutoSplitShown) {
      AutoSplitShown = false;
      around.ShowNoSpliterWindow();
    }
    RefreshData(*this);

    TreeNode* table = &NodeTable(node);
    const bool descended = table != &node;
    const std::int32_t loadCase = tagOf(*table);
    const std::string title = table->Text;
    if (loadCase != 0 && (loadCase < 1 || loadCase > static_cast<std::int32_t>(bvLCTbls.size())))
      throw VB::Error(9);
    Workbook& book = loadCase == 0 ? bvGenTbls : bvLCTbls[static_cast<std::size_t>(loadCase - 1)];
    // The default-loading group's tables have no sheet anywhere: such a node shows nothing.
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet < 1) return;
    // The buffer is that of the table shown, also when a heading was clicked: a heading's own
    // buffer would never match the table on screen, and Undo would stay off there.
    SelectUndoBuffer(*this, around, UndoBufferKey(loadCase, title));

    const bool mainPane = LastClicked == 1;
    (mainPane ? tclMain : tclSplit).Tab = tagOf(node) == 0 ? 0 : 1;
    Workbook& grid = loadCase == 0 ? (mainPane ? bkGenTbls : bkGenSplit) : (mainPane ? bkLCTbls : bkLCSplit);
    grid.Attach(book.Handle());
    if (loadCase > 0) PrjCurLoadC = static_cast<std::int16_t>(loadCase);
    around.ShowCellPosition(grid);
    around.ShowCellValidationText(grid);
    around.SetFocus(grid);
    if (loadCase > 0)
      for (std::string_view dialog : {"dlgPanelTypes", "dlgPlanBracingTypes", "dlgMaterialTypes", "dlgAntTypes",
                                      "dlgSupportBuilding"})
        around.UnloadDialog(dialog);
    around.UnloadDialog("frmFooter");
    ShowCompanionSheet(title, descended);
    around.CheckTbl(static_cast<std::int16_t>(loadCase), title);
    grid.SetSheet(sheet);

    // The node left gets its icon from its table; a wind table's load factors follow it.
    around.SetUpNodeFlag(LastNodeIndex);
    if (prjStandard == "A" && LastNodeIndex == 2) around.SetUpFlagsForWindLoad();
    if (LastNodeIndex >= 1 && LastNodeIndex <= tvTables.Count() && tvTables.Item(LastNodeIndex).Text == "WIND LOADING")
      around.SetUpNodeFlag(LastNodeIndex + 1);
    LastNodeIndex = table->Index();
    around.EnableMenus();
    EnabledPopUpMenuItems(*this, around);

    // The first data cell; a half of a two-part table starts right of the columns it hides.
    std::int32_t col = 1;
    if (around.IsTwoPartFormulaTbl(title) && !TblInfoList.empty()) {
      const std::int16_t k = General::FindTblIndex(title, TblInfoList, static_cast<std::int16_t>(TblInfoList.size() - 1));
      if (k >= 0 && TblInfoList[static_cast<std::size_t>(k)].FirstHiddenCol == 1)
        col = TblInfoList[static_cast<std::size_t>(k)].LastHiddenCol + 1;
    }
    grid.SetRow(grid.FixedRows() + 1);
    grid.SetCol(col);

    if (PrjType == kInspectionProject && oneOf(title, kMeasuredGuyTensionTables))
      GridUsedLast(*this).SetTextRC(1, 1, chkBlnseTensn.Value == 1
                                                 ? replaceAll(title, "TENSIONS", "TENSIONS (BALANCED)")
                                                 : title);

    Workbook& shown = GridUsedLast(*this);
    if (oneOf(title, kExposureValueTables)) {
      around.cmbExpValue_Show(shown);
    } else {
      around.SetControlVisible("cmbExpValue", false);
      around.SetControlVisible("picExpFactor", false);
    }
    if (oneOf(title, kExposureTypeTables)) {
      around.cmbExpType_Show(shown);
    } else {
      around.SetControlVisible("cmbExpType", false);
      around.SetControlVisible("picExpFactor", false);
    }
    if (oneOf(title, kPositionFormatTables))
      around.cmbOMFormat_Show(shown);
    else
      around.SetControlVisible("cmbOMtable", false);
    if (title == "LATTICE PANEL GEOMETRY")
      around.ShowFaceWidthPanel(shown);
    else
      around.SetControlVisible("frmFWMeasure", false);
    if (oneOf(title, kCalculatedResistanceTables)) {
      around.cmdApply_Show(shown);
      around.SetControlVisible("cmdApply", true);
    } else {
      around.SetControlVisible("cmdApply", false);
    }

    // The help panel follows the table on display, however it came up (a tree click, Check Data,
    // a go-to command); a table without a help part shows the welcome page rather than leaving
    // another table's help in view.
    ShowTableHelp(title);
  } catch (const std::exception& e) {
    showStandardError(prompter_, e);
  }
}

void frmPelmora::ShowTableHelp(std::string_view title) {
  const std::int16_t help = LoadHelpForTable(title, 0, prjStandard);
  host().ShowHelpTopic(help > 0 ? help : ProjectWindowHost::kWelcomeHelp);
}

void frmPelmora::ShowShownTableHelp() {
  const Workbook& shown = GridUsedLast(*this);
  ShowTableHelp(General::GetTitleFromSheetName(shown.SheetName(shown.Sheet())));
}

void frmPelmora::ShowCompanionSheet(std::string_view title, bool descended) {
  ProjectWindowHost& around = host();
  auto openSplit = [&] {
    around.ShowHorSplitWindow();
    AutoSplitShown = true;
  };
  auto showInMain = [&](Workbook& grid, std::int32_t sheet) {
    if (sheet >= 1 && sheet <= grid.NumSheets()) grid.SetSheet(sheet);
  };
  // The sheet after the load-case table in the current load case's workbook.
  auto sheetAfter = [&](std::string_view table) {
    if (PrjCurLoadC < 1 || PrjCurLoadC > static_cast<std::int16_t>(bvLCTbls.size())) return 0;
    const std::int32_t at = FindTblInWBook(bvLCTbls[static_cast<std::size_t>(PrjCurLoadC - 1)], table);
    return at > 0 ? at + 1 : 0;
  };
  if (descended && title == "BOLT GROUPS") {
    showInMain(bkGenTbls, FindTblInWBook(bvGenTbls, "BOLT LINES"));
    openSplit();
  }
  if (descended && title == "WELD GROUPS") {
    showInMain(bkGenTbls, FindTblInWBook(bvGenTbls, "WELD LINES"));
    openSplit();
  }
  // The load factors below their load table, whatever the pane below showed before (a split pane
  // left open keeps its sheet), from their first cell and column.
  auto factorsBelow = [&](std::string_view table) {
    const std::int32_t factors = sheetAfter(table);
    showInMain(bkLCTbls, factors);
    openSplit();
    if (factors < 1) return;
    tclSplit.Tab = 1;
    bkLCSplit.Attach(bvLCTbls[static_cast<std::size_t>(PrjCurLoadC - 1)].Handle());
    bkLCSplit.SetSheet(factors);
    bkLCSplit.SetLeftCol(1);
    bkLCSplit.SetSelection(bkLCSplit.FixedRows() + 1, 1, bkLCSplit.FixedRows() + 1, 1);
  };
  if (title == "WIND LOADING" &&
      (oneOf(prjStandard, kLoadFactorTableStandards) || (prjStandard == "U" && PrjTowerType == 3))) {
    factorsBelow("WIND LOADING");
    around.ShowGustFactorPanel(GridUsedLast(*this));
  }
  if (title == "ENVIRONMENTAL LOADS") factorsBelow("ENVIRONMENTAL LOADS");
}

void frmPelmora::TowerStructNodeCollapse() {
  if (tvTables.Count() < 1) return;
  TreeNode* node = &tvTables.Item(1);
  while (node && node->Text != "TOWER STRUCTURE" && node->Text != "NETWORK NODES") node = node->Child();
  if (!node || !node->Child()) return;
  node->Expanded = true;
  TreeNode& first = *node->Child();
  tvTables.SetSelectedItem(&first);
  tvTables_NodeClick(first);
}
