// dlgProjectManager ("Project and Workspace Manager"): the workspace tree on the left, the project
// list of the viewed workspace on the right, and the commands that pick the workspace and the
// project to open or create. The dialog never unloads itself: Open, New, Load and Close set Tag and
// hide it, and the caller reads Tag, CloseAllProjects and the selected item, then calls Unload.
// The Qt window (dlgProjectManagerView) shows this state and forwards its events here.
#pragma once

#include "clipboard.h"
#include "folder_launcher.h"
#include "open_windows.h"
#include "project_list.h"
#include "prompter.h"
#include "registry.h"
#include "table_tree.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class dlgProjectManager;

// The program-wide values the dialog reads.
struct ProjectManagerSetup {
  std::string AppTitle;
  std::int16_t EditionMode = 0;  // 0 guyed-mast, 1 inspection, 2 cable-network edition
  std::string EditionDir, UserAppDir, ProgramDir;
};

// What the dialog works with: the program-wide values, the user's prompts and settings, the
// clipboard (none: Show Full Path copies nothing), the open project windows and the current
// workspace, which Open, New and Load change.
struct ProjectManagerContext {
  ProjectManagerSetup setup;
  Prompter& prompter;
  Registry& registry;
  Clipboard* clipboard;
  OpenPrjWindows& open;
  std::string& CurWorkSpace;
};

// The project transfers that other procedures carry out; a command whose procedure is empty is
// disabled.
struct ProjectManagerServices {
  // The new project's name typed in the load-as-another-kind dialog, "" when cancelled
  // (mWorkspace.LoadDifPrjType: source name, workspace folder, source kind, new kind).
  std::function<std::string(const std::string& name, const std::string& folder, std::int32_t srcKind,
                            std::int32_t newKind)>
      LoadDifPrjType;
  // Export, Import and Send of the selected project or into the selected workspace.
  std::function<void(dlgProjectManager&)> Export, Import, Send;
};

// What the logic asks of its window beyond the state it shows.
class ProjectManagerHost {
public:
  virtual ~ProjectManagerHost() = default;
  // Opens the node's label, or the selected item's label, for in-place editing.
  virtual void EditNodeLabel(TreeNode& node) = 0;
  virtual void EditItemLabel() = 0;
  // Ends the modal show (the dialog stays loaded).
  virtual void Hide() = 0;
};

// A label above the tree or the list: it shows the tree path of the workspace whose folder its
// tag keeps.
struct PathLabel {
  std::string Caption, Tag;
};

// The enabled and visible state of the commands.
struct PrjCommandStates {
  bool Open = false, Load = false, Export = false, Send = false, Delete = false, Rename = false;
  bool New = true, Import = false;
  bool LoadVisible = true, ImportVisible = true, ExportVisible = true;
};

// Which items of the tree's pop-up menu show for the node under the pointer.
struct TreePopUpItems {
  bool AddMainGroup = false, AddSubGroup = false, AddWorkspace = false, Separator1 = false;
  bool Rename = true, Delete = true, Separator2 = false, FullPath = false;
};

class dlgProjectManager {
public:
  explicit dlgProjectManager(ProjectManagerContext context, ProjectManagerServices services = {});
  dlgProjectManager(const dlgProjectManager&) = delete;
  dlgProjectManager& operator=(const dlgProjectManager&) = delete;

  void SetHost(ProjectManagerHost* host) { host_ = host; }
  const ProjectManagerSetup& Setup() const { return setup_; }

  // ---- life cycle ----
  // Form_Load: the tree from its file (or from the old workspace list), the current and viewed
  // workspace from its selected node, the list's columns sorted by project name.
  void Load();
  // Form_Activate, at the first show: a workspace is chosen when there is none; the stored column
  // widths, display boxes and tree width; the current workspace's node marked.
  void Activate();
  // Form_Unload: the tree saved with its backup, the tree width stored.
  void Unload();

  // ---- the workspace tree ----
  TableTree tvWorkSpaces;
  PathLabel lblWorkSpName, lblViewingWrkSpc;
  bool lblWarningVisible = false;
  std::string ViewingWrkSpc;
  std::int16_t FoundCount = 0;
  bool StopSearch = false;
  std::string txtCriteria;
  std::int32_t TreeWidth = 3000;  // twips

  // A workspace for a folder path, or a group for the text "New Group".
  void AddTreeNode(const std::string& text);
  // The folder picker for a new workspace; forced, it asks again until a folder is chosen.
  void OpenBrowseFolder(bool forced);
  void DeleteTreeNode();
  // The tree search: property 1 tag, 2 text, 3 key. Exact searches compare whole texts, letter case
  // ignored; the find matches "*text*" as a pattern.
  TreeNode* SearchTree(TreeNode* start, const std::string& text, std::int32_t skipIndex, bool nested, bool exact,
                       std::int16_t property);
  // The occurrence-th node (from 1, in Index order; top-level nodes only unless allNodes) whose
  // property equals the text, letter case ignored.
  TreeNode* TreeViewFindNode(const std::string& text, std::int16_t property, bool allNodes = true,
                             std::int32_t occurrence = 1) const;
  void AddPathToTree(const std::string& path, bool selected);
  void BuildTreeFromList(const std::vector<std::string>& list, std::int32_t flagged);
  // The image of the node tagged with the current workspace.
  void SetCurWrkSpcIcon(const std::string& image);
  // The node click: selects it, and for a workspace lists its folder and makes it the viewed one.
  void NodeClick(TreeNode* node);
  // The buttons "Main Group", "Sub Group" and "Workspace" (and their pop-up items).
  void cmdAddMainGroup_Click();
  void cmdAddNode_Click();
  void cmdAddWrkSpc_Click();
  // F2, the pop-up's Rename and a new group: the selected node's label opens for editing.
  void StartNodeRename();
  // The end of a label edit with a new text: false when the text was refused (the label then shows
  // the old text and opens again).
  bool AfterNodeLabelEdit(TreeNode& node, const std::string& newText);
  void ShowFullPath();
  void Find();
  TreePopUpItems PopUpItems(const TreeNode& underPointer) const;
  // The texts from the main group down to the node, joined by "\".
  static std::string FullPath(const TreeNode& node);
  // Sets a label's caption: a folder of a tree node is shown by the node's tree path.
  void SetLabelCaption(PathLabel& label, const std::string& caption);

  // ---- drag and drop ----
  // A project dragged from the list onto a workspace is copied there; a node dragged onto another
  // becomes its child. While a drag hovers near the top or the bottom of the tree, tmrDragDrop
  // scrolls it a line at each tick.
  static constexpr int tmrDragDropInterval = 200;  // ms
  bool tmrDragDropEnabled = false;
  TreeNode* DropHighlight = nullptr;
  std::int32_t DragX = 0, DragY = 0;  // the last pointer position over the tree, twips
  std::int32_t DragScrollDir = 0;     // -1 up, 1 down

  // The text a drag from the list carries: "&LISTVIEW&" + the selected project; none without one.
  std::optional<std::string> lstProjects_OLEStartDrag() const;
  // The text a drag from the tree carries: the tag of the node it starts on, which becomes the
  // selected node (the one a drop moves); none without a node.
  std::optional<std::string> tvWorkSpaces_OLEStartDrag(TreeNode* pressed);
  // The pointer of a drag at (x, y) twips over a tree of that height, above the node (null: none).
  void tvWorkSpaces_OLEDragOver(TreeNode* under, std::int32_t x, std::int32_t y, std::int32_t treeHeight);
  // The drag gone from the tree: no highlight, no scrolling.
  void tvWorkSpaces_OLEDragLeave();
  // A tick of the timer: the node under the kept position is highlighted; gives the direction of
  // the one-line scroll (-1 up, 1 down).
  std::int32_t tmrDragDrop_Timer(TreeNode* underKept);
  // The drop of the drag text (none: data that is not text) over the node at the drop point.
  void tvWorkSpaces_OLEDragDrop(const std::optional<std::string>& text, TreeNode* atPoint);

  // ---- the project list ----
  ProjectList lstProjects;
  std::vector<std::int16_t> SortOrders;
  bool chkDisplTorvaleer = false, chkDisplInspec = false;
  bool DisplayBoxesVisible = true;
  std::int32_t LetterWidth = 120;  // the width of "A" in the dialog's font, twips
  std::vector<std::int32_t> ColumnWidths;  // twips

  std::int32_t LoadPrjLst(const std::string& WorkSpName);
  PrjCommandStates UpdatePrjButtons() const;
  void lstProjects_ColumnClick(int column);
  // A display box changed by the user: the viewed workspace is listed again.
  void SetDisplayBox(bool& box, bool value);
  // The selected item, or none.
  const ProjectListItem* SelectedItem() const { return lstProjects.SelectedItem(); }
  void SelectItem(std::optional<std::size_t> at) { lstProjects.Selected = at; }

  // ---- commands ----
  std::string Tag = "0";
  bool CloseAllProjects = false;
  std::string OldPrjName;

  void OKButton_Click();  // Open
  void btnNewPrj_Click();
  void btnLoad_Click();
  void CancelButton_Click();  // Close, and Escape
  void DeletePrj();
  void StartPrjRename();
  // Before the list's label edit: false cancels it.
  bool BeforeItemLabelEdit();
  // After it: false when the label goes back to OldPrjName.
  bool AfterItemLabelEdit(const std::string& newText);
  // A double click on an item: Open for the edition's own kind, Load for another.
  void ItemDblClick();
  // F5: the viewed workspace listed again.
  void Refresh();
  void btnExport_Click();
  void btnImport_Click();
  void cmdSendTo_Click();

  // ---- the stored layout ----
  void LoadTVWidth();
  void SaveTVWidth();
  void LoadListViewColumnWidths();
  void SaveListViewColumnWidths();
  void LoadListViewChkbox(bool& box, std::string_view name);
  void SaveListViewChkbox(bool box, std::string_view name);

  Prompter& prompter() { return prompter_; }
  std::string& CurWorkSpace() { return CurWorkSpace_; }
  cLaunchExplorer explorer;

private:
  bool SwitchWorkspace(bool setLabel);
  bool IsOwnKind(const ProjectListItem& item) const;
  std::string TreeFilePath() const;
  void AddGroup(bool asMainGroup);
  void ShowStoredError(const std::exception& e, std::string_view procedure);
  TreeNode* SearchLevel(TreeNode* start, const std::string& pattern, bool exact, std::int32_t skipIndex,
                        bool nested, std::int16_t property);

  ProjectManagerContext context_;
  const ProjectManagerSetup& setup_ = context_.setup;
  Prompter& prompter_ = context_.prompter;
  Registry& registry_ = context_.registry;
  Clipboard* clipboard_ = context_.clipboard;
  OpenPrjWindows& open_ = context_.open;
  std::string& CurWorkSpace_ = context_.CurWorkSpace;
  ProjectManagerServices services_;
  ProjectManagerHost* host_ = nullptr;
};
