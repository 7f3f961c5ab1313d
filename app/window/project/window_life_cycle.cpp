/*
 * Runs the closing and the activation of a project window. UnloadPrj tidies two folders, asks
 * about unsaved work and, only when the close goes through, releases the undo state, writes the
 * run-state file and takes the window off the open list that all project windows share.
 * ActivatePrj resets the window's focus and pane state first and then has the host bring the menus
 * and the undo display up to date.
 */
#include "window_life_cycle.h"

#include "autosave_files.h"
#include "file_test.h"
#include "project_images_index.h"
#include "table_command_host.h"
#include "table_undo.h"
#include "vb_rules.h"
#include "project_names.h"
#include "run_state.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::string> BackupFolder(const frmPelmora& win, const ProjectSaving& saving) {
  const auto file = PrjFilePath(win, saving, win.prjName);
  // The last four characters are cut as a dot and a three-letter extension, so "/p/tower.plm"
  // gives "/p/tower". A path of four characters or fewer would leave an empty folder name and
  // gives none.
  if (!file || file->size() <= 4) return std::nullopt;
  return file->substr(0, file->size() - 4);
}

namespace {

void EmptyTempHelpFolder(const std::string& editionDir) {
  if (editionDir.empty()) return;
  const std::string folder = editionDir + "/Help/TempFiles";
  if (!AutoSave::FolderExists(folder)) return;
  try {
    AutoSave::DeleteFolderFiles(folder);
  } catch (const std::exception&) {
    // a help page still open keeps its file; the close goes on
  }
}

void RemoveEmptyBackupFolder(const frmPelmora& win, const ProjectSaving& saving) {
  const auto folder = BackupFolder(win, saving);
  if (!folder) return;
  std::error_code ec;
  const fs::path path = platform::ToPath(*folder);
  // Only an empty folder goes, so autosaved files are kept; errors land in ec and never hold up
  // the close.
  if (fs::is_directory(path, ec) && fs::is_empty(path, ec)) fs::remove(path, ec);
}

// Yes saves (and a failed save keeps the window), No closes, Cancel keeps it.
bool ConfirmsClose(frmPelmora& win, WindowClosing& closing) {
  // The question is skipped only when both flags are set; one unset flag is enough to ask.
  if (win.Flags.WasSaved && win.Flags.NotImporWasSaved) return true;
  const PromptAnswer answer = win.prompter().ask("Would you like to save the project?\rProject: " + win.prjName,
                                                 PromptButtons::YesNoCancel, PromptIcon::Question, "Confirmation");
  if (answer == PromptAnswer::No) return true;
  // Any answer other than Yes or No counts as Cancel and keeps the window.
  if (answer != PromptAnswer::Yes) return false;
  return SavePrj(win, closing.saving, 1);
}

// Unloaded at every completed close, even while other project windows remain open.
constexpr std::string_view kSharedDialogs[] = {"dlgPanelTypes", "dlgPlanBracingTypes", "dlgAntTypes",
                                               "dlgMaterialTypes", "frmFooter", "frmPanelAntennaDA",
                                               "dlgSupportBuilding"};

}  // namespace

bool UnloadPrj(frmPelmora& win, WindowClosing& closing) {
  // Both clean-ups come before the question, so they take place even when the user then cancels.
  EmptyTempHelpFolder(closing.EditionDir);
  RemoveEmptyBackupFolder(win, closing.saving);
  const bool closes = ConfirmsClose(win, closing);
  if (closes) {
    // Released only now: a cancelled close keeps the window's undo.
    win.clsUndo.reset();
    win.UndoBuffers = colClsUndoBuffer();
    General::SaveFlgFile(win);
    // The count drops only if the window really was in the list, and not below zero. Closing the
    // last one takes it from 1 to 0, which turns PrjIsOpen off in the next step.
    if (MRegistry::RemoveOpenPrjForm(closing.open, win) && closing.open.OpenPrjCount > 0) --closing.open.OpenPrjCount;
    closing.open.PrjIsOpen = closing.open.OpenPrjCount > 0;
    for (std::string_view dialog : kSharedDialogs) closing.host.UnloadDialog(dialog);
    closing.host.SetStatusPanelText(1, " ");
    closing.host.SetStatusPanelText(2, " ");
    if (closing.host.ErrListFormIs(win)) closing.host.HideErrorStrip();
  }
  // From here on the steps run for a cancelled close too, after the open count has its final
  // value.
  closing.host.EnableMenus();
  closing.host.SaveSplitterTVWidth(win);
  return closes;
}

namespace {

// Every "doc_*.jpg" of the project's pictures folder, case ignored, replaces the picture of its
// name without "doc_".
void RenameDocPictures(const frmPelmora& win) {
  const auto index = ProjectImages::IndexPath(win.PrjWorkspace, win.prjName);
  if (!index) return;
  std::error_code ec;
  const fs::path folder = index->parent_path();
  if (!fs::is_directory(folder, ec)) return;
  // The matches are gathered before any rename, because a directory iterator need not cope with
  // entries that change while it runs.
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = VB::UCase(entry.path().filename().string());
    if (entry.is_regular_file(ec) && name.starts_with("DOC_") && name.ends_with(".JPG"))
      pictures.push_back(entry.path());
  }
  for (const fs::path& picture : pictures) {
    const std::string name = MRegistry::ReplaceAll(picture.filename().string(), "doc_", "");
    // A rename that fails is passed over and the remaining pictures still get their turn.
    fs::rename(picture, folder / name, ec);
  }
}

}  // namespace

void ActivatePrj(frmPelmora& win, TableCommandHost& host) {
  win.ConvTargetStd.clear();
  win.GenTblsHasFocus = win.LCTblsHasFocus = win.GenSplitHasFocus = win.LCSplitHasFocus = false;
  win.forseKeepDlg = false;
  win.ViewTblList = true;
  win.LastClicked = 1;
  host.EnableMenus();
  RefreshUndoRedoStatus(win, host);
  if (win.catalogue().EditionMode() == 1) RenameDocPictures(win);
}
