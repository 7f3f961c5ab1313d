// The project manager's transfers: export of a listed project to a folder, import of a project
// file (or of a ZIP archive holding one) into a workspace, and the drag and drop between the
// project list and the workspace tree. The dialog calls these from its buttons and its drag events
// and keeps only the on-screen part (highlight, timer, scrolling) itself.
#pragma once

#include "prompter.h"
#include "table_tree.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ProjectTransfer {

// The drag text of a project row begins with this; a group node's tag contains the other.
inline constexpr std::string_view kListViewMark = "&LISTVIEW&";
inline constexpr std::string_view kGroupMark = "$GROUP$";

// The selected row of the project list: its text (the project name) and its kind text.
struct ListedPrj {
  std::string Name;
  std::string KindText;
};

// The kind of a kind text: "TORVALEER" 0, "BREVANTHOLE 3" 1, "QUARVENTILOS" 2 (exact); nothing else.
std::optional<std::int32_t> PrjKindOfKindText(std::string_view kindText);

// True when the tag names a group, not a workspace folder.
bool IsGroupTag(std::string_view tag);

// Export: the row's files copied into a folder the user picks ("Export To..."); rows of kinds 0
// and 1 only, others do nothing.
void ExportPrj(Prompter& prompter, std::string_view viewingFolder, const ListedPrj& row);

// An imported project: its name for the list row and the chosen file's modification time (for
// an archive, the time the archive gives the file).
struct ImportedPrj {
  std::string PrjName;
  std::time_t Modified = 0;
};

// Reads the metadata of the project file about to be imported; false (a negative status) stops the
// import without a message. The dialog keeps what it read to fill the row.
using ReadImportMetaData = std::function<bool(const std::string& prjFile)>;

// The import filter: the edition's project files, then ZIP archives.
std::string ImportFilter(std::string_view AppTitle, std::string_view PrjFileExt);

// Import: the user picks a project file of the edition's kind ("Import Project") or a ZIP archive
// holding one; its metadata is read, then it is copied with its companions into the workspace
// folder (the replace question is asked there). An archive is unpacked first into a folder of the
// user's own, which goes afterwards; an archive with an unsafe entry, with no project file of the
// kind or with more than one is refused with a message. Nothing when cancelled, unreadable,
// declined or failed.
std::optional<ImportedPrj> ImportPrj(Prompter& prompter, std::string_view AppTitle, std::string_view PrjFileExt,
                                     std::string_view workspaceFolder, const ReadImportMetaData& readMetaData);

// The drag text of the list: kListViewMark + the selected row's name; nothing with no selection.
std::optional<std::string> ProjectDragText(const std::optional<ListedPrj>& selected);
// The drag text of the tree: the selected node's tag; nothing with no selection.
std::optional<std::string> NodeDragText(const TableTree& tree);

// The auto-scroll direction while a drag hovers at y (twips from the tree's top) over a tree of
// that height: -1 within 400 twips of the top, 1 within 400 of the bottom (bounds excluded), 0
// elsewhere (the timer stops).
constexpr std::int32_t kDragScrollBand = 400;
std::int32_t DragScrollDirection(std::int32_t y, std::int32_t treeHeight);

// What a drop on the tree did.
struct TreeDrop {
  enum class Kind {
    Ignored,          // not text, no row selected, no target
    ProjectCopied,    // the project's files were copied into the target workspace
    ProjectNotCopied, // a group target, a row of no known kind, declined, the same folder, failed
    NodeDropped,      // a node of the tree was dropped (moved when the tree allowed it)
  };
  Kind kind = Kind::Ignored;
  // NodeDropped: the dragged node, and whether it is the current workspace (its full path is then
  // shown as the current workspace's); the dialog runs its node click and stops the timer.
  TreeNode* node = nullptr;
  bool isCurrentWorkspace = false;
};

// A drop on the tree at the target node (the drop highlight, else the node at the drop point;
// null when there is none). dragText: nothing when the drag data is not text. A project from the
// list is copied into a workspace target ("The project " + name + " was copied successfully."
// once copied); a node (the tree's selected node) becomes the target's last child unless that
// would put it under itself, a group taking "imGroup" under a parent and "imMainGroup" at the
// top. The dialog clears the drop highlight afterwards.
TreeDrop DropOnTree(Prompter& prompter, TableTree& tree, const std::optional<std::string>& dragText,
                    TreeNode* target, const std::optional<ListedPrj>& selectedRow, std::string_view viewingFolder,
                    std::string_view CurWorkSpace);

}  // namespace ProjectTransfer
