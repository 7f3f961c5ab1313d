// The project manager's life cycle and its project commands: open, new, load as the edition's kind,
// close, delete and rename.
#include "project_manager.h"

#include "path_helpers.h"
#include "project_names.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "workspace_files.h"
#include "workspace_list.h"
#include "workspace_tree_file.h"

namespace {

// A text that names no known kind counts as kind 0 here, for loading. Deleting and renaming ask
// EditionModeFromTitle themselves and do nothing to the files on a negative answer.
std::int32_t KindOfText(std::string_view kindText) {
  const std::int16_t kind = MRegistry::EditionModeFromTitle(kindText);
  return kind < 0 ? 0 : kind;
}

}  // namespace

dlgProjectManager::dlgProjectManager(ProjectManagerContext context, ProjectManagerServices services)
    : context_(std::move(context)), services_(std::move(services)) {}

std::string dlgProjectManager::TreeFilePath() const {
  return setup_.EditionDir + "/" + std::string(modSaveTreePropBag::kTreeFileName);
}

void dlgProjectManager::Load() {
  const std::string treeFile = TreeFilePath();
  // The saved tree is preferred; the plain workspace list is read only when there is no tree file
  // yet.
  if (General::FileExists(treeFile)) {
    modSaveTreePropBag::LoadTree(prompter_, tvWorkSpaces, treeFile);
  } else {
    std::vector<std::string> list;
    std::int32_t flagged = -1;
    MRegistry::LoadWorkSpaceList(setup_.EditionDir, list, flagged);
    BuildTreeFromList(list, flagged);
  }
  if (TreeNode* selected = tvWorkSpaces.SelectedItem()) {
    NodeClick(selected);
    // Both folders start out equal, so SwitchWorkspace has nothing to ask until the user views
    // another one.
    CurWorkSpace_ = ViewingWrkSpc = selected->Tag;
  } else {
    // A node may be selected here while both folders stay empty; Activate recognises that state
    // and opens the folder browser.
    tvWorkSpaces.SetSelectedItem(modSaveTreePropBag::GetFirstRootNode(tvWorkSpaces));
    CurWorkSpace_.clear();
    ViewingWrkSpc.clear();
  }
  Tag = "0";
  lblWarningVisible = false;
  CloseAllProjects = false;
  // The columns come first, because the widths and the remembered orders below are sized from
  // them.
  lstProjects.Columns = ProjectListColumns(setup_.EditionMode);
  ColumnWidths.clear();
  for (const auto& column : lstProjects.Columns) ColumnWidths.push_back(column.WidthFactor * LetterWidth);
  SortOrders.assign(lstProjects.Columns.size(), 0);
  // A click flips the remembered order, so column 1 starts at 1 and the click below turns it to 0:
  // the list opens in ascending order of project name.
  SortOrders[0] = 1;
  lstProjects_ColumnClick(1);
}

void dlgProjectManager::Activate() {
  // With no group yet (a first start) there is nowhere to add a folder: the user makes a group first.
  if (CurWorkSpace_.empty() && tvWorkSpaces.SelectedItem()) OpenBrowseFolder(true);
  LoadListViewColumnWidths();
  if (setup_.EditionMode == 2) {
    SetDisplayBox(chkDisplTorvaleer, false);
    SetDisplayBox(chkDisplInspec, false);
    DisplayBoxesVisible = false;
  } else {
    LoadListViewChkbox(chkDisplTorvaleer, "chkDisplTorvaleer");
    LoadListViewChkbox(chkDisplInspec, "chkDisplInspec");
    LoadTVWidth();
    // When neither box was remembered as set, the one of the running edition is switched on, so at
    // least one is set.
    if (!chkDisplTorvaleer && !chkDisplInspec)
      SetDisplayBox(setup_.EditionMode == 1 ? chkDisplInspec : chkDisplTorvaleer, true);
  }
  if (TreeNode* selected = tvWorkSpaces.SelectedItem()) selected->Image = "imFavorite";
}

void dlgProjectManager::Unload() {
  // The tree is saved with the current workspace, not with the one that is merely being viewed.
  modSaveTreePropBag::SaveTree(prompter_, tvWorkSpaces, TreeFilePath(), true, CurWorkSpace_);
  SaveTVWidth();
}

// Makes the viewed workspace the current one and returns false only when the user declines, in
// which case nothing has changed. It closes no project itself; it sets CloseAllProjects as the
// sign that they are to be closed.
bool dlgProjectManager::SwitchWorkspace(bool setLabel) {
  if (ViewingWrkSpc == CurWorkSpace_) return true;
  // The question comes only when projects are open; otherwise the switch is made without asking.
  if (open_.OpenPrjCount > 0 &&
      prompter_.ask("All projects in current workspace will be closed. Would you like to continue?",
                    PromptButtons::YesNo, PromptIcon::Question, "Confirmation") != PromptAnswer::Yes)
    return false;
  CloseAllProjects = true;
  // Called while CurWorkSpace_ still names the folder being left; after the assignment below the
  // old name would be gone.
  SetCurWrkSpcIcon("imCloseWrkSpc");
  CurWorkSpace_ = ViewingWrkSpc;
  if (setLabel) SetLabelCaption(lblWorkSpName, CurWorkSpace_);
  return true;
}

void dlgProjectManager::OKButton_Click() {
  // The selection is tested first, so that the user is not asked to switch workspaces when there
  // is nothing to open.
  if (!SelectedItem() || !SwitchWorkspace(true)) return;
  SaveListViewColumnWidths();
  if (setup_.EditionMode != 2) {
    SaveListViewChkbox(chkDisplTorvaleer, "chkDisplTorvaleer");
    SaveListViewChkbox(chkDisplInspec, "chkDisplInspec");
  }
  // Tag tells how the dialog ended: "0" cancelled, "1" a project chosen, "2" a new project. It is
  // set before Hide, so it is already right when the dialog disappears.
  Tag = "1";
  if (host_) host_->Hide();
}

// Needs no selected project, unlike the other ways out that switch the workspace.
void dlgProjectManager::btnNewPrj_Click() {
  if (!SwitchWorkspace(false)) return;
  Tag = "2";
  if (host_) host_->Hide();
}

void dlgProjectManager::btnLoad_Click() {
  const ProjectListItem* selected = SelectedItem();
  // SwitchWorkspace stands last because it can ask the user and change the current workspace; the
  // plain tests must have passed by then.
  if (!selected || !services_.LoadDifPrjType || !SwitchWorkspace(true)) return;
  const std::string newName = VB::Trim(services_.LoadDifPrjType(
      selected->Text, CurWorkSpace_, KindOfText(selected->KindText()), setup_.EditionMode));
  // A blank name means that nothing was loaded, and the dialog stays open.
  if (newName.empty()) return;
  // Works on a copy, so the project that was picked keeps its own row and the loaded one gets a
  // second row.
  ProjectListItem item = *SelectedItem();
  item.Text = newName;
  item.Icon = "Close";
  // This sub-item is what KindText reads, so the new row counts as a project of the running
  // edition.
  item.SubItems.at(0) = setup_.AppTitle;
  // The new row becomes the selected one, as "1" in Tag stands for the selected project. Adding
  // can reallocate and reorder Items, so the pointer taken at the top must not be used after this.
  lstProjects.Add(std::move(item), true);
  Tag = "1";
  if (host_) host_->Hide();
}

void dlgProjectManager::CancelButton_Click() {
  Tag = "0";
  if (host_) host_->Hide();
}

void dlgProjectManager::ItemDblClick() {
  const ProjectListItem* item = SelectedItem();
  if (!item) return;
  // A project of the running edition is opened directly; one of another kind has to be loaded as
  // this edition's kind first.
  if (IsOwnKind(*item)) OKButton_Click();
  else btnLoad_Click();
}

void dlgProjectManager::Refresh() { LoadPrjLst(ViewingWrkSpc); }

void dlgProjectManager::DeletePrj() {
  const ProjectListItem* item = SelectedItem();
  if (!item) return;
  const std::string name = item->Text;
  // The name alone decides here, whatever the project's kind; BeforeItemLabelEdit refuses only
  // when the kind matches the edition too.
  if (MRegistry::FindOpenPrjForm(open_, name) >= 0) {
    prompter_.tell("Cannot delete this project. The project is in use by the program." + std::string(kCrLf) +
                       "You must close the project before proceeding.",
                   "Information", PromptIcon::Information);
    return;
  }
  if (prompter_.ask("Are you sure you want to delete '" + name + "' project from '" + ViewingWrkSpc + "' workspace?",
                    PromptButtons::YesNo, PromptIcon::Question, "Confirmation") != PromptAnswer::Yes)
    return;
  const std::int16_t kind = MRegistry::EditionModeFromTitle(item->KindText());
  // A project of unknown kind is left on disk, and the list is just read again.
  if (kind >= 0) mWorkspace::DeletePrj(prompter_, name, ViewingWrkSpc, kind);
  // Comes last, because item points into the list that is being reloaded.
  if (!ViewingWrkSpc.empty()) LoadPrjLst(ViewingWrkSpc);
}

void dlgProjectManager::StartPrjRename() {
  // Only opens the label for editing. BeforeItemLabelEdit can still refuse, and the files are
  // renamed in AfterItemLabelEdit.
  if (SelectedItem() && host_) host_->EditItemLabel();
}

bool dlgProjectManager::BeforeItemLabelEdit() {
  const ProjectListItem* item = SelectedItem();
  if (!item) return false;
  if (MRegistry::EditionModeFromTitle(item->KindText()) == setup_.EditionMode &&
      MRegistry::FindOpenPrjForm(open_, item->Text) >= 0) {
    prompter_.tell("Cannot rename this project. The project is in use by the program." + std::string(kCrLf) +
                       "You must close the project before proceeding.",
                   "Information", PromptIcon::Information);
    return false;
  }
  // Kept for AfterItemLabelEdit, which needs it to find the old files and to put the name back.
  OldPrjName = VB::Trim(item->Text);
  return true;
}

// Returns true when the edited text may stay and false when the old name is back. The files are
// renamed before the row takes the new text, so a failed rename leaves the row under its old name.
bool dlgProjectManager::AfterItemLabelEdit(const std::string& newText) {
  if (!lstProjects.Selected) return false;
  ProjectListItem& item = lstProjects.Items[*lstProjects.Selected];
  // Puts the old name back and yields false, so each refusal below can end with a single return.
  const auto restore = [&] {
    item.Text = OldPrjName;
    return false;
  };
  // An unchanged name ends here without a question; otherwise the check for an existing file would
  // find the project itself.
  if (newText == OldPrjName) return true;
  const std::string newName = VB::Trim(newText);
  // A blank name would leave the project's files without a name of their own.
  if (newName.empty()) {
    prompter_.tell("A project name cannot be blank." + std::string(kCrLf) + "Specify a different project name.",
                   "Information", PromptIcon::Information);
    return restore();
  }
  const std::int16_t kind = MRegistry::EditionModeFromTitle(item.KindText());
  if (kind < 0) return restore();
  const PromptAnswer answer = prompter_.ask("Rename this project from " + OldPrjName + " to " + newText + " ?",
                                            PromptButtons::OkCancel, PromptIcon::None, "Rename Project");
  const std::string newFile = ViewingWrkSpc + "/" + MRegistry::PrjFileName(prompter_, newName, kind);
  if (General::FileExists(newFile)) {
    prompter_.tell("Cannot rename: A project with the name you specified already exists." + std::string(kCrLf) +
                       "Specify a different project name.",
                   "Information", PromptIcon::Information);
    return restore();
  }
  if (answer != PromptAnswer::Ok) return restore();
  if (mWorkspace::RefuseLongPrjPath(prompter_, newFile) || mWorkspace::RefusePrjName(prompter_, newName, kind))
    return restore();
  // A true result means that the rename failed.
  if (mWorkspace::RenamePrj(prompter_, OldPrjName, ViewingWrkSpc, newName, kind)) return restore();
  item.Text = newText;
  return true;
}

void dlgProjectManager::btnExport_Click() {
  // A service that was not supplied makes the button do nothing. Export and Send also need a
  // selected project, while Import does not.
  if (SelectedItem() && services_.Export) services_.Export(*this);
}

void dlgProjectManager::btnImport_Click() {
  if (services_.Import) services_.Import(*this);
}

void dlgProjectManager::cmdSendTo_Click() {
  if (SelectedItem() && services_.Send) services_.Send(*this);
}
