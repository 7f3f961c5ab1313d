#include "autosave.h"

#include "autosave_files.h"
#include "file_system.h"
#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::tm LocalTimeNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

bool LoadingFileStoreInUse() {
  // Every call but the create answers -1000 while no store object exists.
  return GetConstructorReturnCode() != -1000;
}

std::optional<std::string> AutoSaveProject(frmPelmora& win, ProjectSaving& saving, const std::tm& now) {
  const auto source = PrjFilePath(win, saving, win.prjName);
  std::error_code ec;
  if (!source || !fs::is_regular_file(platform::ToPath(*source), ec) || source->size() <= 4) return std::nullopt;
  const std::string folder = AutoSave::GetFolderName(*source);
  const std::string fileName = AutoSave::GetFileName(*source);
  const std::string base = fileName.substr(0, fileName.size() - 4);
  const std::string extension = fileName.substr(fileName.size() - 4);
  // The copies' folder is named after the project: never the workspace itself or one above it; and
  // the copies must fit the file system. The project dialogs refuse other names and paths; a file
  // named so outside them gets no copies.
  if (!AutoSave::CopiesFit(*source)) return std::nullopt;
  const std::string backupFolder = folder + "/" + base;
  const std::string backupFile = backupFolder + "/" + AutoSave::CopyName(base, now, extension);

  if (AutoSave::FolderExists(backupFolder)) {
    // The oldest go by their time: the 12-hour stamps do not sort by it. Only the copies count: the
    // folder may be one of the user's with a project's name.
    for (std::int16_t count = AutoSave::CountDatedCopies(backupFile); count > 4; --count)
      AutoSave::DeleteOldestCopy(backupFile);
  } else if (!platform::MakePrivateFolders(platform::ToPath(backupFolder), ec)) {  // the user's alone
    return std::nullopt;
  }
  std::string message;
  if (!saving.writer.Write(win, backupFile, false, message, 0)) return std::nullopt;
  return backupFile;
}

std::optional<std::string> AutoSaveTimer::Tick() {
  if (storeInUse && storeInUse()) return std::nullopt;
  if (statusPanel) statusPanel("Project backup in progress ............");
  std::optional<std::string> written;
  try {
    written = AutoSaveProject(win_, saving_, clock());
  } catch (...) {
    if (statusPanel) statusPanel({});
    throw;
  }
  if (statusPanel) statusPanel({});
  return written;
}
