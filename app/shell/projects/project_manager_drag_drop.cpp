// The project manager's drag and drop between the project list and the workspace tree.
#include "project_manager.h"

#include "project_transfer.h"

namespace {

std::optional<ProjectTransfer::ListedPrj> SelectedRow(const dlgProjectManager& dlg) {
  const ProjectListItem* item = dlg.SelectedItem();
  if (!item) return std::nullopt;
  return ProjectTransfer::ListedPrj{item->Text, item->SubItems.empty() ? std::string() : item->KindText()};
}

}  // namespace

std::optional<std::string> dlgProjectManager::lstProjects_OLEStartDrag() const {
  return ProjectTransfer::ProjectDragText(SelectedRow(*this));
}

std::optional<std::string> dlgProjectManager::tvWorkSpaces_OLEStartDrag(TreeNode* pressed) {
  if (pressed) tvWorkSpaces.SetSelectedItem(pressed);
  return ProjectTransfer::NodeDragText(tvWorkSpaces);
}

void dlgProjectManager::tvWorkSpaces_OLEDragOver(TreeNode* under, std::int32_t x, std::int32_t y,
                                                 std::int32_t treeHeight) {
  DropHighlight = under;
  DragX = x;
  DragY = y;
  // Outside both bands the timer stops and the direction stays as it was.
  const std::int32_t direction = ProjectTransfer::DragScrollDirection(y, treeHeight);
  if (direction != 0) DragScrollDir = direction;
  tmrDragDropEnabled = direction != 0;
}

void dlgProjectManager::tvWorkSpaces_OLEDragLeave() {
  DropHighlight = nullptr;
  tmrDragDropEnabled = false;
}

std::int32_t dlgProjectManager::tmrDragDrop_Timer(TreeNode* underKept) {
  DropHighlight = underKept;
  return DragScrollDir;
}

void dlgProjectManager::tvWorkSpaces_OLEDragDrop(const std::optional<std::string>& text, TreeNode* atPoint) {
  const bool project = text && text->find(ProjectTransfer::kListViewMark) != std::string::npos;
  // A project goes to the highlighted workspace; a node under the node at the drop point.
  TreeNode* target = project && DropHighlight ? DropHighlight : atPoint;
  const ProjectTransfer::TreeDrop drop = ProjectTransfer::DropOnTree(prompter_, tvWorkSpaces, text, target,
                                                                     SelectedRow(*this), lblViewingWrkSpc.Tag,
                                                                     CurWorkSpace_);
  // The drag is over, whatever it carried: nothing stays highlighted or scrolls on.
  tvWorkSpaces_OLEDragLeave();
  if (drop.kind != ProjectTransfer::TreeDrop::Kind::NodeDropped) return;
  // Both labels show their workspace's path anew: a moved group takes the workspaces under it along.
  for (PathLabel* label : {&lblWorkSpName, &lblViewingWrkSpc})
    if (!label->Tag.empty()) SetLabelCaption(*label, label->Tag);
  if (drop.isCurrentWorkspace) SetLabelCaption(lblWorkSpName, drop.node->Tag);
  NodeClick(drop.node);
}
