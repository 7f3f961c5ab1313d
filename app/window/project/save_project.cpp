#include "save_project.h"

#include "file_test.h"
#include "project_names.h"
#include "run_state.h"
#include "save_driver.h"
#include "vb_rules.h"
#include "workspace_files.h"
#include "workspace_paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool PlmfWriter::Write(frmPelmora& win, const std::string& path, bool ShowProgress, std::string& ProgressMsg,
                       std::int16_t GenRep) {
  return CreatePLMF(win, env_, path, false, true, true, false, ShowProgress, ProgressMsg, GenRep) != -1;
}

std::string PrjFolder(const frmPelmora& win, const ProjectSaving& saving) {
  return win.PrjWorkspace.empty() ? saving.CurWorkSpace : win.PrjWorkspace;
}

std::optional<std::string> PrjFilePath(const frmPelmora& win, const ProjectSaving& saving, std::string_view name) {
  const std::string file = MRegistry::PrjFileName(win.prompter(), name, win.catalogue().EditionMode());
  const auto path = mWorkspace::WorkspaceFile(win.prompter(), PrjFolder(win, saving), file);
  if (!path) return std::nullopt;
  return platform::FromPath(*path);
}

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(platform::ToPath(path), ec);
}

}  // namespace

bool AsksToReplacePrj(Prompter& prompter, const std::string& name) {
  return prompter.ask("The workspace already contains a project with the same name. Replace the existing project?\r"
                      "Project: " +
                          name,
                      PromptButtons::OkCancel, PromptIcon::Question) == PromptAnswer::Ok;
}

bool SavePrj(frmPelmora& win, ProjectSaving& saving, std::int32_t SaveType, std::string ProgressMsg,
             std::int16_t GenRep) {
  Prompter& prompter = win.prompter();
  // The file of a name, once its refusals (a path too long, a name the program cannot store) are
  // told; none when refused.
  const auto fileOf = [&](const std::string& name) -> std::optional<std::string> {
    auto path = PrjFilePath(win, saving, name);
    if (!path || mWorkspace::RefuseLongPrjPath(prompter, *path)) return std::nullopt;
    if (SaveType != 1 && mWorkspace::RefusePrjName(prompter, name, win.catalogue().EditionMode())) return std::nullopt;
    return path;
  };
  std::string name;
  std::optional<std::string> path;
  if (SaveType == 2) {
    // A refused name comes back in the box as it was typed, to be mended or given up.
    for (std::string offered = win.prjName; !path; offered = name) {
      name = saving.AskNewPrjName ? VB::Trim(saving.AskNewPrjName(offered)) : std::string();
      if (name.empty()) return false;
      path = fileOf(name);
    }
  } else {
    name = SaveType == 1 ? win.prjName : SaveType == 3 ? "CopyOf" + win.prjName : std::string();
    if (name.empty()) return false;
    path = fileOf(name);
    if (!path) return false;
  }
  if (SaveType != 1 && Exists(*path) && !AsksToReplacePrj(prompter, name)) return false;

  // A failed write must leave the window as it was; the preparations touch its flags.
  const std::string keptName = win.prjName;
  const TrackFlags keptFlags = win.Flags;
  if (SaveType == 2) PreparSaveAs(win, saving, name);
  if (SaveType == 3) PreparSaveCopy(win, saving, name);

  // The writer names the companion files after prjName, so it carries the name used meanwhile.
  win.prjName = name;
  const bool written = saving.writer.Write(win, *path, true, ProgressMsg, GenRep);
  if (!written || SaveType == 3) win.prjName = keptName;
  if (!written) {
    win.Flags = keptFlags;
    return false;
  }
  if (SaveType != 3) {
    // The window now holds the project of its own file, as one opened from it: closing asks nothing.
    win.Flags.WasSaved = true;
    win.Flags.NotImporWasSaved = true;
    win.PrjNew = false;
  }
  return true;
}

bool PreparSaveAs(frmPelmora& win, const ProjectSaving& saving, const std::string& newPrjName) {
  const std::string newName = VB::Trim(newPrjName);
  if (newName.empty()) return false;
  General::SaveFlgFile(win);
  const std::string folder = PrjFolder(win, saving);
  if (!mWorkspace::CopyAllPrjFiles(win.prompter(), VB::Trim(win.prjName), folder, newName, folder)) return false;
  win.Flags.WasSaved = true;
  return true;
}

bool PreparSaveCopy(frmPelmora& win, const ProjectSaving& saving, const std::string& CopyPrjName) {
  const std::string copyName = VB::Trim(CopyPrjName);
  if (copyName.empty()) return false;
  const bool wasSaved = win.Flags.WasSaved;
  win.Flags.WasSaved = true;
  General::SaveFlgFile(win);
  win.Flags.WasSaved = wasSaved;
  const std::string folder = PrjFolder(win, saving);
  return mWorkspace::CopyAllPrjFiles(win.prompter(), VB::Trim(win.prjName), folder, copyName, folder);
}

void PreparNewStdSaveAs(frmPelmora& win, const ProjectSaving& saving, const std::string& newPrjName) {
  const std::string newName = VB::Trim(newPrjName);
  if (newName.empty()) return;
  General::SaveFlgFile(win);
  if (win.catalogue().EditionMode() == 1) return;  // an inspection project is written whole
  const auto source = PrjFilePath(win, saving, VB::Trim(win.prjName));
  const auto target = PrjFilePath(win, saving, newName);
  if (!source || !target) return;
  std::error_code ec;
  if (fs::exists(platform::ToPath(*source), ec) && !fs::exists(platform::ToPath(*target), ec) &&
      !fs::copy_file(platform::ToPath(*source), platform::ToPath(*target), ec))
    win.prompter().tell(ec.message() + " from PreparNewStdSaveAs");
}
