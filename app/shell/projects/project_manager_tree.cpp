// The workspace tree of the project manager: groups and workspaces added, renamed, deleted and
// searched, the old workspace list turned into a tree, and the node click.
#include "project_manager.h"

#include "autosave_files.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "workspace_paths.h"
#include "workspace_tree_file.h"

namespace {

// Keeps groups and workspaces in one tree and tells them apart by the tag: a group's tag carries a
// mark, a workspace's tag is its folder. Adding, renaming, deleting and finding end in NodeClick
// in most paths, which selects the node and, for a workspace, lists its projects and updates the
// viewing label. Searches share the member StopSearch: a hit sets it and a set flag makes
// SearchTree return at once, so callers clear it before each search. An old flat list of folders
// becomes a tree through BuildTreeFromList, which only adds and selects nodes without listing
// anything.
constexpr std::string_view kNewGroup = "New Group";
constexpr std::int16_t kByTag = 1, kByText = 2, kByKey = 3;

// The mark is looked for, not compared with the whole tag, because AddTreeNode appends a folder to
// it.
bool IsGroupTag(std::string_view tag) { return tag.find(modSaveTreePropBag::kGroupTag) != std::string_view::npos; }

// Any number other than 1 or 3 reads the text.
const std::string& Property(const TreeNode& node, std::int16_t property) {
  if (property == kByKey) return node.Key();
  return property == kByTag ? node.Tag : node.Text;
}

// A find pattern as the Like operator reads it; a pattern it cannot read matches nothing.
bool FitsPattern(const std::string& value, const std::string& pattern) {
  try {
    return VB::Like(VB::LCase(value), VB::LCase(pattern));
  } catch (const VB::Error&) {
    return false;
  }
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

// A start node with children is not compared itself; the search begins at its first child. A
// childless start node is compared, followed by its later siblings, and null means the top level.
TreeNode* dlgProjectManager::SearchTree(TreeNode* start, const std::string& text, std::int32_t skipIndex,
                                        bool nested, bool exact, std::int16_t property) {
  if (StopSearch) return nullptr;
  TreeNode* first = start ? (start->Child() ? start->Child() : start) : modSaveTreePropBag::GetFirstRootNode(tvWorkSpaces);
  // An empty text is not wrapped, since "**" would match every node.
  const std::string pattern = exact || text.empty() ? text : "*" + text + "*";
  return SearchLevel(first, pattern, exact, skipIndex, nested, property);
}

// Walks one level of siblings and, when nested, goes down below each node that has children,
// expanding it even in an exact search. After a stop further down it returns the node of this
// level, an ancestor of the hit, so a nested result only tells that something was found.
TreeNode* dlgProjectManager::SearchLevel(TreeNode* first, const std::string& pattern, bool exact,
                                         std::int32_t skipIndex, bool nested, std::int16_t property) {
  for (TreeNode* node = first; node && !StopSearch; node = node->Next()) {
    const std::string& value = Property(*node, property);
    // Names and folders are compared as they are; only the find reads a pattern.
    const bool match = exact ? VB::TextEquals(value, pattern) : FitsPattern(value, pattern);
    if (match && node->Index() != skipIndex) {
      ++FoundCount;
      if (exact) {
        StopSearch = true;
        return node;
      }
      // Each hit of the find is really clicked, so the viewed workspace changes while the question
      // is shown.
      NodeClick(node);
      const PromptAnswer answer =
          prompter_.ask("\"" + pattern + "\" found at " + FullPath(*node) + ". Would you like to continue?",
                        PromptButtons::YesNo, PromptIcon::Information, std::to_string(FoundCount) + " Item(s) Found!");
      if (answer != PromptAnswer::Yes) {
        StopSearch = true;
        return node;
      }
    } else if (!match && !exact && node->Selected()) {
      tvWorkSpaces.SetSelectedItem(nullptr);
    }
    if (nested && node->Children() > 0) {
      node->Expanded = true;
      // The level below gets -1, so skipIndex applies to the first level only.
      SearchLevel(node->Child(), pattern, exact, -1, nested, property);
      if (StopSearch) return node;
    }
  }
  return nullptr;
}

TreeNode* dlgProjectManager::TreeViewFindNode(const std::string& text, std::int16_t property, bool allNodes,
                                              std::int32_t occurrence) const {
  std::int32_t seen = 0;
  for (std::int32_t i = 1; i <= tvWorkSpaces.Count(); ++i) {
    TreeNode& node = tvWorkSpaces.Item(i);
    if (!allNodes && node.Parent()) continue;
    // The count rises only on a match, because && skips the increment otherwise; with occurrence 2
    // the first match is passed over.
    if (VB::TextEquals(Property(node, property), text) && ++seen == occurrence) return &node;
  }
  return nullptr;
}

std::string dlgProjectManager::FullPath(const TreeNode& node) {
  std::string path = node.Text;
  // Parents are put in front one by one: "Site", then "North\Site", then "Masts\North\Site".
  for (const TreeNode* up = node.Parent(); up; up = up->Parent()) path = up->Text + "\\" + path;
  return path;
}

void dlgProjectManager::SetLabelCaption(PathLabel& label, const std::string& caption) {
  label.Caption = caption;
  // Without a matching node the caption stays plain text and the label's Tag keeps its earlier
  // folder.
  if (const TreeNode* node = TreeViewFindNode(caption, kByTag)) {
    label.Tag = caption;
    label.Caption = FullPath(*node);
  }
}

void dlgProjectManager::NodeClick(TreeNode* node) {
  if (!node) return;
  tvWorkSpaces.SetSelectedItem(node);
  // A click on a group only selects it; the project list and the viewed workspace stay as they
  // were.
  if (IsGroupTag(node->Tag)) return;
  const std::string folder = node->Tag;
  LoadPrjLst(folder);
  lblWarningVisible = false;
  SetLabelCaption(lblViewingWrkSpc, folder);
  ViewingWrkSpc = folder;
  // The warning shows only while projects are open and the viewed folder is not the current
  // workspace.
  if (folder != CurWorkSpace_ && open_.OpenPrjCount > 0) lblWarningVisible = true;
}

void dlgProjectManager::AddGroup(bool asMainGroup) {
  // AddTreeNode adds below the selected node, so a main group needs the selection cleared first.
  // With nothing selected, the "Sub Group" command creates a main group too.
  if (asMainGroup) tvWorkSpaces.SetSelectedItem(nullptr);
  AddTreeNode(std::string(kNewGroup));
}

void dlgProjectManager::cmdAddMainGroup_Click() { AddGroup(true); }

void dlgProjectManager::cmdAddNode_Click() { AddGroup(false); }

void dlgProjectManager::cmdAddWrkSpc_Click() {
  if (!tvWorkSpaces.SelectedItem()) {
    prompter_.tell("No selection has been detected", {}, PromptIcon::Exclamation);
    return;
  }
  OpenBrowseFolder(false);
}

void dlgProjectManager::AddTreeNode(const std::string& text) {
  TreeNode* selected = tvWorkSpaces.SelectedItem();
  if (text == kNewGroup) {
    std::string name(kNewGroup);
    for (int n = 1;; ++n) {
      // The flag must be cleared on each round: a hit sets it, and the next SearchTree would
      // return null and make a taken name look free. With "New Group" and "New Group (1)" present,
      // the third round settles on "New Group (2)".
      StopSearch = false;
      if (!SearchTree(selected, name, -1, false, true, kByText)) break;
      name = std::string(kNewGroup) + " (" + std::to_string(n) + ")";
    }
    StopSearch = false;
    TreeNode& node = selected ? tvWorkSpaces.Add(selected, tvwChild, "", name, "imGroup")
                              : tvWorkSpaces.Add("", name, "imMainGroup");
    node.Tag = std::string(modSaveTreePropBag::kGroupTag);
    // StartNodeRename edits the selected node, so the new group has to be selected before it is
    // called.
    tvWorkSpaces.SetSelectedItem(&node);
    node.Expanded = true;
    StartNodeRename();
    return;
  }
  // A folder may appear once in the whole tree, not just once per group; the comparison ignores
  // letter case.
  if (TreeNode* existing = TreeViewFindNode(text, kByTag)) {
    if (prompter_.ask("The selected workspace already exists in the workspace list." + std::string(kCrLf) +
                          "Do you want to view this workspace?",
                      PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
      NodeClick(existing);
    return;
  }
  if (!selected) {
    prompter_.tell("No Selection was Found!");
    return;
  }
  TreeNode& node = tvWorkSpaces.Add(selected, tvwChild, "", mWorkspace::GetFileNamePart(text), "imCloseWrkSpc");
  node.SelectedImage = "imOpenWrkSpc";
  // The tag must be set before NodeClick, which reads the folder from it.
  node.Tag = text;
  // The next browse from this group starts in the folder just added.
  if (IsGroupTag(selected->Tag) || selected->Tag.empty())
    selected->Tag = std::string(modSaveTreePropBag::kGroupTag) + text;
  NodeClick(&node);
  node.Expanded = true;
}

void dlgProjectManager::OpenBrowseFolder(bool forced) {
  TreeNode* selected = tvWorkSpaces.SelectedItem();
  if (!selected) {
    prompter_.tell("Please select a group in the Workspace list.", {}, PromptIcon::Critical);
    return;
  }
  std::string folder;
  if (!forced) {
    // Removing the mark leaves the folder last added to this group, where browsing starts, or an
    // empty text for a group that has none yet.
    folder = BrowesFolders::BrowseForFolder(prompter_, "Workspace...",
                                            VB::Replace(selected->Tag, modSaveTreePropBag::kGroupTag, ""));
  } else {
    while ((folder = BrowesFolders::BrowseForFolder(prompter_, "Workspace...", "")).empty())
      prompter_.tell("No workspace has been selected." + std::string(kCrLf) +
                     "Please select a workspace directory, and then press 'OK' button.");
  }
  if (!folder.empty()) AddTreeNode(folder);
}

void dlgProjectManager::DeleteTreeNode() {
  TreeNode* node = tvWorkSpaces.SelectedItem();
  if (!node) return;
  if (node->Tag == CurWorkSpace_) {
    prompter_.tell("This workspace is currently open and can't be removed.", {}, PromptIcon::Information);
    return;
  }
  if (node->Children() > 0 && !CurWorkSpace_.empty()) {
    StopSearch = false;
    // The search covers all levels below the node, and the flag is cleared afterwards because a
    // hit leaves it set.
    const bool holdsCurrent = SearchTree(node, CurWorkSpace_, -1, true, true, kByTag) != nullptr;
    StopSearch = false;
    if (holdsCurrent) {
      prompter_.tell("This group contains the workspace that is currently open and can't be removed.", {},
                     PromptIcon::Information);
      return;
    }
  }
  const bool isGroup = IsGroupTag(node->Tag) || node->Children() > 0;
  if (prompter_.ask("Are you sure you want to delete '" + node->Text + "'" +
                        (isGroup ? " group of workspaces?" : " workspace?"),
                    PromptButtons::YesNo, PromptIcon::Question, "Confirmation") == PromptAnswer::Yes) {
    // The tree selects the next sibling, else the previous one, else the parent.
    TreeNode* next = node->Next() ? node->Next() : node->Previous() ? node->Previous() : node->Parent();
    // The neighbour was chosen before this call because the node's links cannot be used once it is
    // removed.
    tvWorkSpaces.Remove(node->Index());
    tvWorkSpaces.SetSelectedItem(next);
  }
  // This also runs when the user answers No, listing the same workspace again; after the last node
  // is gone the selection is null and NodeClick ignores it.
  NodeClick(tvWorkSpaces.SelectedItem());
}

void dlgProjectManager::SetCurWrkSpcIcon(const std::string& image) {
  if (TreeNode* node = TreeViewFindNode(CurWorkSpace_, kByTag)) node->Image = image;
}

void dlgProjectManager::StartNodeRename() {
  if (TreeNode* node = tvWorkSpaces.SelectedItem(); node && host_) host_->EditNodeLabel(*node);
}

bool dlgProjectManager::AfterNodeLabelEdit(TreeNode& node, const std::string& newText) {
  // An empty or unchanged text counts as accepted, and the node keeps its old text.
  if (newText.empty() || newText == node.Text) return true;
  StopSearch = false;
  // A main group is compared with the other main groups, any other node with its siblings.
  TreeNode* clash = SearchTree(node.Parent(), newText, node.Index(), false, true, kByText);
  StopSearch = false;
  if (clash) {
    prompter_.tell("An item with the name you specified already exists. Specify a different item name.", {},
                   PromptIcon::Information);
    NodeClick(&node);
    if (host_) host_->EditNodeLabel(node);
    return false;
  }
  node.Text = newText;
  // Clicking the node after the text is set rebuilds the viewing label's path with the new name.
  NodeClick(&node);
  if (node.Tag == lblWorkSpName.Tag) SetLabelCaption(lblWorkSpName, node.Tag);
  return true;
}

void dlgProjectManager::ShowFullPath() {
  TreeNode* node = tvWorkSpaces.SelectedItem();
  if (!node) return;
  const std::string folder = node->Tag;
  if (AutoSave::FolderExists(folder)) {
    if (prompter_.ask("Do you want to browse the " + folder + " workspace?", PromptButtons::YesNo,
                      PromptIcon::Question, "Show Workspace") == PromptAnswer::Yes)
      explorer.Launch(folder, true);
  } else {
    prompter_.tell("The following workspace can't be found." + std::string(kCrLf) + folder, "Show Workspace",
                   PromptIcon::Critical);
  }
  // The folder is copied whatever the answer, and also when it was not found.
  if (clipboard_) clipboard_->SetText(folder);
}

void dlgProjectManager::Find() {
  FoundCount = 0;
  StopSearch = false;
  // The top-level nodes are collected first, and a stop in one group ends the search of the
  // others.
  const std::vector<TreeNode*> groups = tvWorkSpaces.Roots();
  for (TreeNode* group : groups) {
    if (StopSearch) break;
    SearchTree(group, txtCriteria, -1, true, false, kByText);
  }
}

// Rename and Delete keep their default and show for both kinds of node.
TreePopUpItems dlgProjectManager::PopUpItems(const TreeNode& underPointer) const {
  const bool group = underPointer.Tag.starts_with(modSaveTreePropBag::kGroupTag);
  TreePopUpItems items;
  items.AddMainGroup = items.AddSubGroup = items.AddWorkspace = items.Separator1 = group;
  items.Separator2 = items.FullPath = !group;
  return items;
}

void dlgProjectManager::AddPathToTree(const std::string& path, bool selected) {
  std::size_t first = 0;
  while (first < path.size() && !IsSeparator(path[first])) ++first;
  // The part up to the first separator, such as the drive, is dropped: "C:\Masts\North" leaves
  // "Masts\North". A path without separators is used whole.
  std::string rest = first < path.size() ? path.substr(first + 1) : path;
  std::vector<std::string> parts;
  std::string part;
  for (char c : rest) {
    if (IsSeparator(c)) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // A trailing separator adds no empty last part, and a bare "C:\" yields no parts, so nothing is
  // added.
  if (!part.empty()) parts.push_back(part);
  if (parts.empty()) return;
  // A folder right below the drive is a main group holding one workspace of its name.
  if (parts.size() == 1) parts.push_back(parts.front());

  std::string key;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    // Keys grow with depth: "\Masts", then "\Masts\North". Paths with the same beginning meet at
    // the same key and share those groups.
    const std::string nodeKey = key + "\\" + parts[i];
    TreeNode* parent = key.empty() ? nullptr : tvWorkSpaces.Find(key);
    // The key advances before the check below, so the next part hangs under the existing node too.
    key = nodeKey;
    if (tvWorkSpaces.Find(nodeKey)) continue;  // shared with an earlier path
    TreeNode& node = parent ? tvWorkSpaces.Add(parent, tvwChild, nodeKey, parts[i]) : tvWorkSpaces.Add(nodeKey, parts[i]);
    if (i == 0) {
      node.Image = node.SelectedImage = "imMainGroup";
      node.Tag = std::string(modSaveTreePropBag::kGroupTag);
    } else if (!last) {
      node.Image = "imGroup";
      node.Tag = std::string(modSaveTreePropBag::kGroupTag);
    } else {
      node.Image = "imCloseWrkSpc";
      node.SelectedImage = "imOpenWrkSpc";
      node.Tag = path;
      if (selected) tvWorkSpaces.SetSelectedItem(&node);
    }
  }
}

void dlgProjectManager::BuildTreeFromList(const std::vector<std::string>& list, std::int32_t flagged) {
  // flagged counts from 0; a number outside the list, such as -1, selects nothing.
  for (std::size_t i = 0; i < list.size(); ++i) AddPathToTree(list[i], static_cast<std::int32_t>(i) == flagged);
}
