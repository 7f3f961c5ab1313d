// The project window's state: the project parameters that the loader, the project dialogs and the
// writers read and write, the run-state flags, the workbooks that hold the project's tables, the
// per-load-case values, the table trees and the state of the controls that the workbook core
// reads. Qt-free; its Qt window shows it. Procedures of other subsystems take it as their first
// argument (DESIGN.md).
#pragma once

#include "catalogue_lists.h"
#include "guy_loads.h"
#include "prompter.h"
#include "table_info.h"
#include "table_tree.h"
#include "undo_buffers.h"
#include "workbook.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The run state of a project, in the order the run-state file keeps it.
struct TrackFlags {
  bool NotImporWasSaved = false;  // opened from its own project file
  bool WasSaved = true;           // the window equals what was last written
  bool HadDataCheck = false;
  bool DataIsOk = false;
  bool HadLoadCalc = false;
  bool LoadCalcIsOk = false;
  bool HadAnalysisRun = false;
  bool operator==(const TrackFlags&) const = default;
};

// Which of a pane's two grids is shown: 0 the project-wide tables, 1 the load-case tables.
struct TabControl {
  std::int16_t Tab = 0;
  bool Visible = true;
};

// A check box: its value (0 cleared, 1 ticked) and its Tag.
struct CheckBox {
  std::int16_t Value = 0;
  std::string Tag;
};

// A text box: its text and its Tag ("1" while it has the focus).
struct TextBox {
  std::string Text;
  std::string Tag = "0";
};

// A command button whose Tag the program reads and writes, and the resource number of its picture.
struct TagButton {
  std::string Tag;
  std::int16_t Picture = 101;
};

// A label: its caption, whether it shows, and its fore colour (a Windows colour value).
struct CaptionLabel {
  std::string Caption;
  bool Visible = true;
  std::int32_t ForeColor = 0;
};

// A view button of the view-switch panel: its Tag ("1" on the current view) and its highlight, the
// button kit's gradient kind and colour.
struct ViewButton {
  std::string Tag;
  std::int16_t gradient = 0;
  std::int32_t cgradient = 0;
};

// The highlight of the current view's button: gradient 2 in orange (&H0080FF).
constexpr std::int16_t kCurrentViewGradient = 2;
constexpr std::int32_t kCurrentViewColour = 0x0080FF;

// A rich-text box: the RTF text it holds and whether it shows.
struct RichTextBox {
  std::string TextRTF;
  bool Visible = false;
};

// The colours with which the output readers mark guy rows and sum rows by the fill of column 1.
constexpr std::int32_t kGuyRowColor = 0xFFFF00;  // cyan, RGB(0, 255, 255)
constexpr std::int32_t kSumRowColor = 0x00FFFF;  // yellow, RGB(255, 255, 0)

// The highest load-case number of the arrays indexed by the number itself.
constexpr std::int32_t kMaxLoadCaseSlot = 800;

class ProjectWindowHost;
class clsXML;
struct LoadCaseSheets;
namespace loader {
class DefinitionsFound;
}

// The form the project window's procedures belong to, as their error messages name it.
inline constexpr std::string_view kPelmoraForm = "frmPelmora";

class frmPelmora {
public:
  // The catalogue lists are the program's, built at the first project opening.
  frmPelmora(Prompter& prompter, const CatalogueLists& catalogue);
  frmPelmora(const frmPelmora&) = delete;
  frmPelmora& operator=(const frmPelmora&) = delete;

  Prompter& prompter() const { return prompter_; }
  const CatalogueLists& catalogue() const { return catalogue_; }
  // The program around the window, for the tree's and the load cases' operations that reach it;
  // they fail with error 91 while none is set.
  void SetHost(ProjectWindowHost* host) { host_ = host; }
  // The host, for the window's procedures of other subsystems; error 91 while none is set.
  ProjectWindowHost& host() const;

  // Creates the project-wide sheets in bvGenTbls from the catalogue list of the standard, tower
  // type and units: the tables before the first load-case table ("WIND LOADING", or
  // "ENVIRONMENTAL LOADS"), then in the inspection edition the inspection tables that end the
  // list; the grid then shows sheet 2. Errors end it silently.
  void SetTblNames(std::string_view standard, std::int16_t towerType, std::string_view units);

  // The six flags of the inspection report's tables copied out to, or in from, the caller's array.
  void GetInspectrepTbls(std::array<std::int16_t, 6>& inspreptbls) const { inspreptbls = InspRepTblFlags; }
  void SetInspectrepTbls(const std::array<std::int16_t, 6>& inspreptbls) { InspRepTblFlags = inspreptbls; }

  // The attachments button shows that the project has attachments (its Tag holds them).
  void SetAttachButtonPicture();

  // ---- table tree (on the still empty tvTables of a new window) ----
  // The structure tree of the edition, standard and tower type, then the inspection tables or
  // the load-case nodes of load cases 0 to NOfLoads. Tree errors reach the caller.
  void FillTableList(std::int16_t NOfLoads);
  // Lattice towers of G, H, C12, C18, A1170 and of U, C, A, I; the cable-network and the
  // inspection tables. The lattice and cable-network trees select their second node.
  void FillTableListLatticeG();
  void FillTableListLatticeU();
  void FillTableListQuarvent();  // shows its own errors
  void FillTableListBrvrec();
  // The nodes of load case LoadCaseN (0: the default-loading group) placed by relSh against
  // curNode, or under the load-case heading. False when a tree error ended the call early; the
  // nodes added until then stay.
  bool AddLoadCaseToTblLst(std::int16_t LoadCaseN, std::int16_t relSh = tvwChild, TreeNode* curNode = nullptr);
  bool AddQuarventLoadCaseToTblLst(std::int16_t LoadCaseN, std::int16_t relSh = tvwChild,
                                   TreeNode* curNode = nullptr);

  // ---- load cases ----
  // Load case LCnum (PrjNOfLC + 1) with its workbook of load-case tables from the list of the
  // standard, tower type and units. False, with nothing changed, for another number, one above 801
  // (800 and a file's static load case; the commands stop at 800) or a standard without a list.
  bool AddLoadCaseToPrj(std::int32_t LCnum, std::string_view std, std::int16_t twrtype, std::string_view units);
  // A new load case at LCnum (1 to PrjNOfLC); the later ones move up a number, in their sheet
  // names and values. False, with nothing changed, outside that range, when the project already
  // holds 800 load cases or its standard has no list.
  bool InsertLoadCaseToPrj(std::int32_t LCnum);
  // Load case n goes with its workbook, values and tree nodes; the later ones move down a
  // number. False, with nothing changed, for a number outside 1 to PrjNOfLC.
  bool DelLoadCaseFromPrj(std::int16_t n);
  // Every load case whose own node is ticked, first to last.
  void DelSelectedLCs();
  // A new empty load case at LCnum with its tree nodes before those of the load case that held
  // the number, which moves up with every later one; the new load case's first table node is
  // selected. False, with nothing changed, when the tree has no node of LCnum or
  // InsertLoadCaseToPrj refuses (an 801st load case is told so).
  bool InsertLoadCase(std::int16_t LCnum);
  // InsertLoadCase, then the new load case takes a copy of the one that moved up from LCnum;
  // the load-case grid shows its first table.
  bool CopyInsertLoadCase(std::int16_t LCnum);
  // A copy of load case LCnum appended as the new last one. AddLoadCase is the main window's,
  // which appends load case PrjNOfLC + 1 with its workbook and tree nodes. False, with nothing
  // changed, for a number outside 1 to PrjNOfLC, an 801st load case (told so) or an append that
  // added none.
  bool DuplicateLoadCase(std::int16_t LCnum, const std::function<void()>& AddLoadCase);

  // ---- showing a table from the tree ----
  // The node's table (a heading's first table) in the grid of the pane used last, with its side
  // panels and companion sheet; shows its own errors.
  void tvTables_NodeClick(TreeNode& node);
  void clickNodeExtern(TreeNode& node);
  // The node whose table a node shows: a heading's first table, one of the parent tables its own.
  static TreeNode& NodeTable(TreeNode& node);
  // Expands the structure heading ("TOWER STRUCTURE", "NETWORK NODES") and shows its first table.
  void TowerStructNodeCollapse();

  // ---- view switch: 1 the input tables, 2 the calculated loads, 3 the analysis results ----
  // Shows the view, first offering the run a changed project's report needs and reading its
  // output anew; an early end leaves the buttons, trees and toolbar as they were. Shows its own
  // errors.
  void btnSelTblView_Click(std::int16_t index);
  // The view whose button has Tag "1"; 1 when none has.
  std::int16_t CurrentView() const;
  // The main toolbar's report buttons for a view.
  void SetReportToolButtons(std::int16_t index);
  // The side panels the table display places over the grids go.
  void HideTablePanels();

  // ---- table tree: check marks and mouse events ----
  void tvTables_NodeCheck(TreeNode& node);
  // The node's branch takes the state (the node's own mark is the caller's); a cleared leaf
  // clears its parent.
  void CheckNodes(TreeNode& node, bool state);
  // Every ancestor is ticked exactly when all its children are.
  void checkParent(TreeNode& node);
  // Every node of the tree with that text takes the state, its ancestors following.
  void CheckNodesSameName(TableTree& tree, std::string_view text, bool state);
  // A load case's own node is ticked.
  bool isLCchecked() const;
  // Buttons: 1 left, 2 right, 4 middle. The move gets the node under the pointer, or none.
  void tvTables_MouseDown(std::int16_t button);
  void tvTables_MouseMove(const TreeNode* node);
  void tvTables_MouseUp(std::int16_t button);

  // ---- header controls and side controls ----
  // Title boxes of the two panes; only the user's typing (Tag "1") is recorded.
  void txtLoadTitle_Change();
  // Typing in the project title box: the project has changed.
  void txtPrjTitle_Change();
  void txtLoadTitle_sp_Change();
  // "Set Default Title" of the main pane and of the split pane.
  void cmdTitleDefault_Click();
  void Command3_Click();
  // "Override Loads" of each pane; the box's Value holds the new state.
  void chkOverrideLoads_Click();
  void chkOverrideLoads_sp_Click();
  // Sets a pane's box as the program does, raising its click only when the value changes.
  void SetOverrideLoads(CheckBox& box, std::int16_t value);
  void txtGh_Change();
  // Sets the hidden gust-option text, raising its change only when the text changes.
  void SetGustText(std::string_view text);
  void chkBlnseTensn_Click();
  // Sets "Balance Guy Tensions" without the question (the loader).
  void SetBalanceGuyTensionsSilently(std::int16_t value);
  void optFW_Click(std::int16_t index);
  void optGhDef_Click(std::int16_t index);
  void cmdPrjAttach_Click();
  // The load case of the sheet a pane's load-case grid shows (0: none).
  std::int16_t MainPaneLoadCase() const;
  std::int16_t SplitPaneLoadCase() const;

  // ---- exposure combos and Apply ----
  // The combos' chosen item index; the handlers read it.
  void cmbExpValue_Click(std::int16_t index);
  void cmbExpType_Click(std::int16_t index);
  // The exposure code of every load case remapped from OldStd to NewStd, when one of them is "U".
  void AdjustExposureType(const std::string& NewStd, const std::string& OldStd);
  void cmdApply_Click();
  // Items of cmbExpValue (filled by cmbExpValue_Show); the formula combo drives its selection.
  std::vector<std::string> cmbExpValueItems;
  std::int16_t cmbExpValueIndex = -1;

  // ---- project parameters ----
  std::string prjName;      // the project name, which the window's caption shows
  std::string txtPrjTitle;  // the text of the project title box
  std::string prjStandard = "U";
  std::string prjUnits = "I";
  std::int32_t PrjType = 0;  // 0 guyed-mast, 1 inspection, 2 cable-network project
  std::int16_t PrjTowerType = 0;
  std::int16_t PrjNOfLC = 0;
  std::int16_t PrjCurLoadC = 0;
  bool PrjNew = true;
  std::int16_t PrjIndexNum = 0;
  std::int32_t Prjversion = 0;
  float PrjKdStr = 0, PrjKdAprt = 0;
  float PrjKaMax = 0;
  std::int32_t PrjKaMaxLocked = 0;
  std::int32_t PrjConsiderKa = 0;
  float PrjImpFac = 0;
  std::string PrjExpCateg;
  std::int16_t PrjStructureClass = 0;
  std::int16_t PrjTopogCateg = 0;
  std::int32_t PrjTopoMethod = 0;
  float PrjTopoL = 0, PrjTopoX = 0, PrjH = 0, PrjZs = 0;
  std::int32_t prjTopoWindDir = 0;
  float PrjElevAtBase = 0;
  std::int16_t PrjSupportAt = 0;
  std::int32_t PrjAusRegion = 0;
  float PrjAusTerrain = 0;
  float PrjAusMlee = 0;
  std::int16_t PrjReliability = 0, PrjTerrain = 0, PrjWindZ = 0;  // 0-based
  std::int16_t PrjCyclon = 0;
  std::int16_t PrjPrevTerrain = 0;
  float PrjISRiskCoeff = 0, prjPrevISRiskCoeff = 0;
  std::string PrjState, PrjCounty;
  std::int16_t PrjStateInd = 0, PrjCountyInd = 0;
  float PrjV_min = 0, PrjV_max = 0;
  float PrjVi_min = 0, PrjVi_max = 0;
  float PrjTi_min = 0, PrjTi_max = 0;
  float PrjDepth = 0, PrjSS_min = 0, PrjSS_max = 0;
  std::string PrjNotes;
  float PrjTrueAzim = 0;
  std::int16_t PrjNumofLegs = 0;
  float PrjDesignTemp = 0;
  bool PrjIsAppOffset = false;
  std::int16_t PrjOMFormat = 0;
  std::int32_t PrjIsBalanceGuyTension = 0;
  std::int32_t PrjFWMeasure = 0;  // 0 centre to centre, 1 out to out
  std::int32_t PrjWindonAppFlag = 0;
  std::int16_t PrjNOfItrs = 0;
  bool PrjDoLargeDisp = false;
  std::int16_t PrjGuyTensTblFl = 0;  // 0 swing, 1 pulse, 2 tangent intercept, 3 direct reading
  std::string PrjLocation, PrjLocationId, PrjOwner, PrjFabricator, PrjInstaller, PrjClient,
      PrjCountry;
  std::string PrjDateBuilt, PrjDateMod;
  std::string PrjComment;
  // The workspace folder the project lives in, set by the opener; the window's files are built
  // in it, so switching the current workspace does not move an open project.
  std::string PrjWorkspace;

  std::int16_t LastClicked = 1;  // the pane used last: 1 main, 2 split
  // ---- grid editing: the grid with the focus, the last scroll, the key that waits for the
  // comment dialog, the hidden gust-factor option box ----
  bool GenTblsHasFocus = false, LCTblsHasFocus = false, GenSplitHasFocus = false,
       LCSplitHasFocus = false;
  std::int32_t LastTopRow = 0, LastLeftCol = 0;
  std::string PendingCommentText;
  bool ViewTblList = false;      // True from the first activation
  bool forseKeepDlg = false;

  TrackFlags Flags;
  // The changes made to the project's data (tables, header, load cases): a run's results hold
  // only for the data it wrote, so it compares the count at its end with the count it began with.
  std::uint64_t DataChanges = 0;

  // ---- workbooks ----
  // The grids of the window, each showing one workbook: the main pane's project-wide and
  // load-case grids, the split pane's two, and the report view.
  Workbook bkGenTbls, bkLCTbls, bkGenSplit, bkLCSplit, bkLoadsRep;
  TabControl tclMain, tclSplit{0, false};
  // The report view on tab 2: whether its grid shows, the title of the load case shown, its
  // iteration count with the caption, and the warning shown for a load case that did not converge.
  bool bkLoadsRepVisible = true;
  CaptionLabel lbOutLclTitle, lblItrat{"", false, 0}, lblItratCap{"Iterations :", false, 0};
  RichTextBox rtbItratWarning;
  // The project-wide tables (attached to the grid bkGenTbls), the report view's project-wide
  // tables, and a scratch object used to detach another before it is attached again.
  Workbook bvGenTbls, bvRepTbls, bvTemp;

  // ---- per load case: entry n - 1 is load case n ----
  std::vector<Workbook> bvLCTbls;
  std::vector<Workbook> bvLCRepTbls;
  // The open report's load-case titles ("Maximum Results" for the maxima after them).
  std::vector<std::string> RepLCTitles;
  // Entry n: the iteration count of load case n of a guyed-mast report; one entry of 0 while
  // another view is shown.
  std::vector<std::int32_t> RepLCNOfItrs = std::vector<std::int32_t>(1);
  std::vector<std::string> LCTitles;
  std::vector<std::int16_t> LCOverrideLoads;
  std::vector<std::int16_t> LCGustOption;
  // By the load-case number itself, 0 to 800; never resized.
  std::array<std::int16_t, kMaxLoadCaseSlot + 1> LCExpFormulaType{};
  std::array<std::int16_t, kMaxLoadCaseSlot + 1> LCExpValue{};
  // The guy forces of the last guyed pre-run of this window's tower, by load-case number (element
  // 0 holds none); the loading files written after it carry them. A new window starts empty.
  GuyLoadingRecords GuyLoadingRecs = GuyLoadingRecords(1);

  // ---- tables ----
  std::vector<TblInfo> TblInfoList;
  TableTree tvTables;
  TableTree tvLoadsRep;
  // Buttons 1 "Input", 2 "Calculated Loads", 3 "Analysis Results" at entries 0 to 2; "Input" is
  // drawn current, no button has a Tag yet.
  std::array<ViewButton, 3> btnSelTblView{{{"", kCurrentViewGradient, kCurrentViewColour}, {}, {}}};
  std::int32_t LastNodeIndex = 2;  // Index of the tree node shown last
  std::int16_t LastTreeButton = 0;  // of the last press on the tree: 1 left, 2 right, 4 middle
  bool AutoSplitShown = false;      // the split view was opened to show a companion sheet
  CheckBox chkBlnseTensn;           // "Balance Guy Tensions"
  // The load-case strips of the two panes and their controls.
  bool frLCComps = true, frLCComps_sp = true;  // visible
  TextBox txtLoadTitle, txtLoadTitle_sp;
  CheckBox chkOverrideLoads, chkOverrideLoads_sp;
  std::string txtGh;  // hidden: "0" By Standard, "1" User Defined
  std::int16_t optGhDef = 0;

  // ---- other state ----
  std::string ConvTargetStd;  // the standard the writer writes during a conversion
  // The caption of the tower-kind label, as set when the project was opened ("Self Supporting
  // Lattice" stays while an analysis run writes such a tower with guys as a guyed mast).
  std::string lblTwrType;
  // The caption of the standard label: the name of the design standard.
  std::string lblStandard;
  std::array<std::int16_t, 6> InspRepTblFlags{};
  std::int32_t GuyRowColor = kGuyRowColor;
  std::int32_t SumRowColor = kSumRowColor;
  TagButton cmdPrjAttach;
  // The project's images index as the table readers last parsed it, kept while its file stays the
  // same: a project's opening reads it once, not once for every row.
  struct ImagesIndexRead {
    std::string Path;
    std::int64_t Stamp = 0;
    std::uintmax_t Size = 0;
    std::shared_ptr<clsXML> Index;
  };
  ImagesIndexRead ImagesIndex;

  // ---- whole-table undo ----
  colClsUndoBuffer UndoBuffers;
  // The window's undo watch, told of the writes into the window's table workbooks (bvGenTbls and
  // bvLCTbls) and of no others: each is linked to it. LinkTableBooks follows a change of that set
  // (a load case added, inserted or removed, a workbook attached anew); the workbooks that left
  // it are unlinked.
  void SetTableListener(WorkbookChangeListener* listener);
  WorkbookChangeListener* TableListener() const { return tableListener_; }
  void LinkTableBooks();
  std::shared_ptr<clsUndoBuffer> clsUndo;  // the buffer of the table selected last in the tree

  // The formatted sheets a new load case's workbook is copied from, made at the first one.
  std::shared_ptr<LoadCaseSheets> NewLoadCaseSheets;
  // A table row kept aside while it is written over, so that a failed write can be taken back; made
  // at the first such row and kept for the next (it keeps the formats it took in).
  std::optional<Workbook> RowScratch;
  // While a loader reads the project's tables: the definitions it found in TblInfoList, by title.
  loader::DefinitionsFound* LoadingDefinitions = nullptr;

private:
  void FillTableListPole();
  void ShowNodeTable(TreeNode& node);
  void ShowCompanionSheet(std::string_view title, bool descended);
  // The help panel tells of the table, or shows the welcome page for a table without help.
  void ShowTableHelp(std::string_view title);
  // ... of the table the grid used last shows, once load cases have moved under it.
  void ShowShownTableHelp();
  static bool IsParentTableNode(std::string_view title);
  void MarkProjectChanged();
  // The title box of one pane recorded into its load case and mirrored into the other pane.
  void RecordTitle(const TextBox& box, std::int16_t n, bool stripVisible, TextBox& other, std::int16_t otherN);
  void ShowDefaultTitle(TextBox& own, TextBox& other, std::int16_t otherN);
  void RecordOverride(const CheckBox& box, std::int16_t n, bool stripVisible, CheckBox& other, std::int16_t otherN);

  Prompter& prompter_;
  const CatalogueLists& catalogue_;
  ProjectWindowHost* host_ = nullptr;
  WorkbookChangeListener* tableListener_ = nullptr;
  std::vector<WorkbookHandle> linkedBooks_;
};
