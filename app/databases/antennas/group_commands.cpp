// The browser's group commands: a new group, renaming by the node's label, deleting a group with
// everything in it, and moving a group into another by drag and drop.
#include "antenna_readers.h"
#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "panel_antennas.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGroupsForm = "frmPanelAntennas";
constexpr std::string_view kNewGroup = "New Group";
// The names tried are "New Group" and then "New Group(1)" to "New Group(100)".
constexpr int kNumberedGroups = 100;
constexpr std::string_view kNameTaken =
    "A Group with the same name you specified already exists. Specify a different Group name.";
// What a name box of the databases refuses; a group name is a folder name as an entry name is.
constexpr std::string_view kRefusedInNames = "\\/:*?\"<>|_~";

// An error while looking counts as "not there". The callers then go on, and the rename or creation
// that follows meets the problem itself.
bool FolderExists(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec);
}

// A group name that stays one folder inside its parent.
bool IsGroupName(const std::string& name) {
  // Spaces are refused at either end but allowed inside the name.
  return AntennaDatabases::IsPlainName(name) && name.find_first_of(kRefusedInNames) == std::string::npos &&
         name.front() != ' ' && name.back() != ' ';
}

// Climbs the parent links to the root. A node counts as below itself, which Repath needs to
// include the moved group and DropGroup needs to refuse a drop onto itself.
bool IsBelow(const GroupTree& tree, int node, int ancestor) {
  for (int n = node; n >= 0; n = tree.nodes[n].parent)
    if (n == ancestor) return true;
  return false;
}

// The node and everything below it take the new folder and key in place of the old ones.
void Repath(GroupTree& tree, int node, const std::string& oldTag, const std::string& newTag, const std::string& oldKey,
            const std::string& newKey) {
  // Only the leading part is exchanged: with "\A" becoming "\C", the key "\A\B" becomes "\C\B".
  // Every tag and key below the node must therefore still start with the old text. The old strings
  // must be copies, because the node's own fields are overwritten during the loop.
  for (int n = 0; n < static_cast<int>(tree.nodes.size()); ++n) {
    if (!IsBelow(tree, n, node)) continue;
    GroupNode& g = tree.nodes[n];
    g.tag = newTag + g.tag.substr(oldTag.size());
    g.key = newKey + g.key.substr(oldKey.size());
  }
}

}  // namespace

// Index 0 is the root and -1 means no selection, so the commands need an index above 0.
bool frmPanelAntennas::groupItemsEnabled() const { return !rootClicked && selectedNode > 0; }

void frmPanelAntennas::mnuTVAdd_Click() {
  try {
    // With rootClicked set, the new group becomes a sibling of the selected one, otherwise its
    // child. A root or a missing selection gives -1, which is turned into the root.
    int parent = rootClicked && selectedNode >= 0 ? tree.nodes[selectedNode].parent : selectedNode;
    if (parent < 0) parent = 0;
    if (tree.nodes.empty()) return;
    const fs::path parentFolder = platform::ToPath(tree.nodes[parent].tag);
    std::string name(kNewGroup);
    // The names are tested against the disk, not the tree, so a folder made since the tree was
    // loaded is also avoided. The loop gives up once the hundredth numbered name is taken too.
    for (int k = 1; FolderExists(parentFolder / platform::ToPath(name)); ++k) {
      if (k > kNumberedGroups) {
        prompter_.tell("Can't create new antenna group.", {}, PromptIcon::Critical);
        return;
      }
      name = std::string(kNewGroup) + "(" + std::to_string(k) + ")";
    }
    tree.nodes.push_back(GroupNode{name, tree.nodes[parent].key + "\\" + name, platform::FromPath(parentFolder / platform::ToPath(name)), parent});
    std::error_code ec;
    platform::MakePrivateFolders(parentFolder / platform::ToPath(name), ec);  // a failure is not told
    // The new node is the last one, so its index is the size less one. Selecting it and requesting
    // a label edit lets the user name the group at once.
    selectedNode = static_cast<int>(tree.nodes.size()) - 1;
    labelEditRequest = selectedNode;
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "mnuTVAdd_Click", CodeUnit::Form, kGroupsForm);
  }
}

// Only asks for the label to be edited. The renaming happens in tvPanelAntennas_AfterLabelEdit.
void frmPanelAntennas::mnuTVrename_Click() {
  if (groupItemsEnabled()) labelEditRequest = selectedNode;
}

bool frmPanelAntennas::tvPanelAntennas_AfterLabelEdit(int node, const std::string& newText) {
  // Cleared first, so the request is over whether the new name is accepted or not.
  labelEditRequest = -1;
  try {
    // The root stands for the database folder itself.
    if (node <= 0 || node >= static_cast<int>(tree.nodes.size())) return false;
    GroupNode& group = tree.nodes[node];
    const fs::path oldPath = platform::ToPath(group.tag);
    const fs::path newPath = oldPath.parent_path() / platform::ToPath(newText);
    // A name that can't be used and a name already taken get the same message, and neither touches
    // the disk.
    if (!IsGroupName(newText) || FolderExists(newPath)) {
      prompter_.tell(kNameTaken, {}, PromptIcon::Critical);
      return false;
    }
    std::error_code ec;
    // The folder is renamed before the tree changes, so a failed rename leaves keys, tags and text
    // as they were.
    fs::rename(oldPath, newPath, ec);
    if (ec) throw VB::Error(75);
    const std::string oldKey = group.key;
    // The last piece of the key is exchanged: "\A\B" renamed to "C" keeps "\A\" and gives "\A\C".
    const std::string newKey = oldKey.substr(0, oldKey.rfind('\\') + 1) + newText;
    // A copy is needed because group refers to the node that Repath is about to rewrite.
    const std::string oldTag = group.tag;
    Repath(tree, node, oldTag, platform::FromPath(newPath), oldKey, newKey);
    tree.nodes[node].text = newText;
    return true;
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "tvPanelAntennas_AfterLabelEdit", CodeUnit::Form, kGroupsForm);
    return false;
  }
}

// Searches the sub-groups first, to any depth, and stops at the first program entry. Only ".txt"
// files, in any letter case, are opened for their marker.
bool frmPanelAntennas::groupHoldsProgramEntries(const std::string& folder) {
  const fs::path dir = platform::ToPath(folder);
  std::error_code ec;
  for (const auto& sub : platform::Subfolders(dir, &ec))
    if (groupHoldsProgramEntries(platform::FromPath(dir / platform::ToPath(sub)))) return true;
  for (const auto& name : platform::FolderFiles(dir, &ec)) {
    if (name.size() < 4 || VB::LCase(VB::Right(name, 4)) != ".txt") continue;
    std::string marker, entryType;
    modDataToColeection::readAntennaDBTypeDef(prompter_, platform::FromPath(dir / platform::ToPath(name)), marker, entryType);
    if (VB::UCase(FileFunctions::CleanString(marker, false)) == "TORVALE") return true;
  }
  return false;
}

void frmPanelAntennas::mnuTVdelete_Click() {
  try {
    // The root is the whole database: never deleted from here.
    if (!groupItemsEnabled()) return;
    const std::string folder = modPathLogger::AddTrailingSeparator(tree.nodes[selectedNode].tag);
    // Tested before the question, so the user isn't asked to confirm a deletion that would then be
    // refused. One program entry at any depth keeps the whole group.
    if (groupHoldsProgramEntries(folder)) {
      prompter_.tell("Group contains antennas from the original DB and can't be deleted!", {}, PromptIcon::Exclamation);
      return;
    }
    if (prompter_.ask("Are you sure you want to delete the selected Group and all Sub Groups?", PromptButtons::YesNo,
                      PromptIcon::Question, {}) != PromptAnswer::Yes)
      return;
    if (!FileFunctions::DeleteFolder(folder)) throw VB::Error(75);
    // The tree still holds the deleted nodes, so the browser is refreshed after the deletion.
    Form_Activate();
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "mnuTVdelete_Click", CodeUnit::Form, kGroupsForm);
  }
}

bool frmPanelAntennas::DropGroup(int dragged, int target) {
  try {
    const int count = static_cast<int>(tree.nodes.size());
    // Index 0 is refused as the dragged node because the root can't be moved, though it may be a
    // target.
    if (target < 0 || target >= count || dragged <= 0 || dragged >= count) return false;
    // Taken as a copy, so the old tag and key outlast the changes to the tree.
    const GroupNode group = tree.nodes[dragged];
    const fs::path newPath = platform::ToPath(tree.nodes[target].tag) / platform::ToPath(group.text);
    // Dropping a group onto the parent it already has ends here too, since its own folder is found
    // there.
    if (FolderExists(newPath)) {
      prompter_.tell("The selected group already contains a group named " + group.text, {}, PromptIcon::Information);
      Form_Activate();
      return false;
    }
    // Moving a group into itself or one of its sub-groups would cut that branch off from the root
    // and leave IsBelow climbing in a circle.
    if (IsBelow(tree, target, dragged)) {
      prompter_.tell("Can't create circular relations.", {}, PromptIcon::Critical);
      Form_Activate();
      return false;
    }
    std::error_code ec;
    fs::rename(platform::ToPath(group.tag), newPath, ec);
    if (ec) throw VB::Error(75);
    const std::string oldTag = group.tag, oldKey = group.key;
    // The root's key is empty, so a group "B" dropped there gets "\B", and dropped onto "\A" it
    // gets "\A\B".
    Repath(tree, dragged, oldTag, platform::FromPath(newPath), oldKey, tree.nodes[target].key + "\\" + group.text);
    tree.nodes[dragged].parent = target;
    // The selection is pointed at the group's new folder before Form_Activate runs, as the old
    // path no longer exists.
    selectedantenna.clear();
    selectedpath = platform::FromPath(newPath);
    Form_Activate();
    return true;
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "tvPanelAntennas_OLEDragDrop", CodeUnit::Form, kGroupsForm);
    return false;
  }
}
