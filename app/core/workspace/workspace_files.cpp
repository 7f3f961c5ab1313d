#include "workspace_files.h"

#include "autosave_files.h"
#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "project_names.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "workspace_paths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace mWorkspace {

namespace {

constexpr std::string_view kSameNameQuestion =
    "The workspace already contains a project with the same name. Replace the existing project?";

// The file of a name built from a project name; a name that would leave the folder has been
// refused with its message, and the operation stops without a second one.
struct Refused {};

fs::path inFolder(Prompter& prompter, std::string_view folder, std::string_view fileName) {
  auto path = WorkspaceFile(prompter, folder, fileName);
  if (!path) throw Refused{};
  return *path;
}

// The text before the last dot; the whole name without one.
std::string baseOf(std::string_view fileName) {
  const long dot = VB::InStrRev(fileName, ".");
  return std::string(dot > 0 ? fileName.substr(0, static_cast<std::size_t>(dot - 1)) : fileName);
}

bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// Copies a file to the folder under the name, replacing a file there whose name differs only in
// letter case, so that the folder keeps one file of the name.
void copyInto(const fs::path& source, const fs::path& folder, const std::string& name) {
  const auto existing = FindFileIgnoringCase(folder, name);
  if (!platform::CopyFileBytes(source, folder / platform::ToPath(name))) throw VB::Error(75);
  if (existing && *existing != name) {
    std::error_code ec;
    fs::remove(folder / platform::ToPath(*existing), ec);
  }
}

// One file renamed within its folder; an existing target is never replaced.
void renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno == EEXIST) throw VB::Error(58);
  if (errno == ENOENT) throw VB::Error(53);
  throw VB::Error(75);
}

// Renames each (from, to) pair of the folder, after making sure that no target would meet a file
// of the folder other than the ones being renamed (letter case ignored).
void renameAll(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& moves,
               std::string_view newName) {
  for (const auto& [from, to] : moves) {
    const auto existing = FindFileIgnoringCase(folder, to);
    if (!existing) continue;
    bool renamedToo = false;
    for (const auto& move : moves) renamedToo = renamedToo || move.first == *existing;
    if (!renamedToo)
      throw VB::Error(58, "The workspace already contains a project with the same name." +
                              std::string(kCrLf) + "Project: " + std::string(newName));
  }
  // A letter-case change of one name goes through a free name of its own.
  std::vector<std::pair<std::string, std::string>> pending;
  for (const auto& [from, to] : moves) {
    if (from == to) continue;
    if (VB::StrComp(from, to, VB::Compare::Text) == 0 || FindFileIgnoringCase(folder, to)) {
      const std::string parked = to + ".renaming";
      renameNoReplace(folder / platform::ToPath(from), folder / platform::ToPath(parked));
      pending.emplace_back(parked, to);
    } else {
      renameNoReplace(folder / platform::ToPath(from), folder / platform::ToPath(to));
    }
  }
  for (const auto& [from, to] : pending) renameNoReplace(folder / platform::ToPath(from), folder / platform::ToPath(to));
}

// The moves of a base name's own files to the new base name, extensions kept, but those whose
// upper-cased extension is one of the excluded.
std::vector<std::pair<std::string, std::string>> baseNameMoves(
    Prompter& prompter, const fs::path& folder, std::string_view folderText, std::string_view oldName,
    std::string_view newName, std::initializer_list<std::string_view> excluded) {
  const std::string oldBase = MRegistry::EscapePrjName(oldName);
  const std::string newBase = MRegistry::EscapePrjName(newName);
  std::error_code ec;
  const auto files = BaseNameFiles(folder, oldBase, &ec);
  if (ec) throw VB::Error(76);
  std::vector<std::pair<std::string, std::string>> moves;
  for (const auto& file : files) {
    const std::string extension = GetFileExtension(file);
    bool skip = false;
    for (const auto e : excluded) skip = skip || VB::UCase(extension) == e;
    if (skip) continue;
    const std::string target = newBase + extension;
    inFolder(prompter, folderText, target);
    moves.emplace_back(file, target);
  }
  return moves;
}

// Runs a file operation that shows an error's description alone; the value after an error.
template <typename Result, typename Body>
Result describingErrors(Prompter& prompter, Result failure, Body&& body) {
  try {
    return body();
  } catch (const Refused&) {
    return failure;
  } catch (const VB::Error& e) {
    prompter.tell(e.description());
  } catch (const std::exception& e) {
    prompter.tell(ErrorOf(e).description());
  }
  return failure;
}

}  // namespace

ExportResult ExportPrjFilesTo(Prompter& prompter, std::string_view sourceFolder, std::string_view prjFileName,
                              std::string_view targetFolder) {
  return describingErrors(prompter, ExportResult::Failed, [&] {
    const std::string base = baseOf(prjFileName);
    std::string target(targetFolder);
    if (target.empty()) {
      const auto picked = prompter.pickFolder("Export To...");
      if (!picked || picked->empty()) return ExportResult::Declined;
      target = *picked;
    }
    const fs::path from = platform::ToPath(sourceFolder);
    const fs::path to = platform::ToPath(target);
    if (sameFolder(from, to)) return ExportResult::SameFolder;  // every file is already there
    std::error_code ec;
    const auto files = BaseNameFiles(from, base, &ec);
    if (ec) throw VB::Error(76);
    if (files.empty()) throw VB::Error(53);
    bool replaces = false;
    for (const auto& file : files) replaces = replaces || FindFileIgnoringCase(to, file).has_value();
    if (replaces && prompter.ask(kSameNameQuestion, PromptButtons::YesNo, PromptIcon::Question) !=
                        PromptAnswer::Yes)
      return ExportResult::Declined;
    for (const auto& file : files) copyInto(from / platform::ToPath(file), to, file);
    return ExportResult::Copied;
  });
}

bool ExportPrjFiles(Prompter& prompter, std::string_view sourceFolder, std::string_view prjFileName,
                    std::string_view targetFolder, std::int32_t /*kind*/) {
  return ExportPrjFilesTo(prompter, sourceFolder, prjFileName, targetFolder) != ExportResult::Failed;
}

bool ImportPrjFile(Prompter& prompter, std::string_view sourcePath, std::string_view targetFolder) {
  if (VB::Trim(sourcePath).empty()) return false;
  return describingErrors(prompter, false, [&] {
    const std::string fileName = GetFileNamePart(sourcePath);
    const fs::path from = platform::ToPath(GetFolderPart(sourcePath));
    const fs::path to = inFolder(prompter, targetFolder, fileName).parent_path();
    if (sameFolder(from, to)) return true;  // the project is in the workspace already
    if (RefuseLongPrjPath(prompter, platform::FromPath(to / platform::ToPath(fileName)))) return false;
    if (FindFileIgnoringCase(to, fileName) &&
        prompter.ask(kSameNameQuestion, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
      return false;
    std::error_code ec;
    for (const auto& file : BaseNameFiles(from, baseOf(fileName), &ec)) copyInto(from / platform::ToPath(file), to, file);
    if (ec) throw VB::Error(76);
    copyInto(from / platform::ToPath(fileName), to, fileName);
    return true;
  });
}

bool CopyAllPrjFiles(Prompter& prompter, std::string_view oldName, std::string_view sourceFolder,
                     std::string_view newName, std::string_view targetFolder) {
  try {
    const std::string oldBase = MRegistry::EscapePrjName(oldName);
    const std::string newBase = MRegistry::EscapePrjName(newName);
    const fs::path from = platform::ToPath(sourceFolder);
    const fs::path to = platform::ToPath(targetFolder);
    if (sameFolder(from, to) && VB::StrComp(oldBase, newBase, VB::Compare::Text) == 0) return true;
    std::error_code ec;
    const auto files = BaseNameFiles(from, oldBase, &ec);
    if (ec) throw VB::Error(76);
    for (const auto& file : files) {
      const std::string name = newBase + GetFileExtension(file);
      inFolder(prompter, targetFolder, name);
      copyInto(from / platform::ToPath(file), to, name);
    }
    return true;
  } catch (const Refused&) {
    return false;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "CopyAllPrjFiles", CodeUnit::Module, "mWorkspace");
    return false;
  }
}

bool RefuseLongPrjPath(Prompter& prompter, std::string_view path) {
  const auto tooLong = AutoSave::CopiesDoNotFit(path);
  if (!tooLong) return false;
  prompter.tell("File Name Is Too Long.Max File Name Length is " + std::to_string(tooLong->maxLength) +
                    std::string(kCrLf) + "Change Project Name or Workspace." + std::string(kCrLf) +
                    "File Name: " + std::string(path) + std::string(kCrLf) + tooLong->reason + ".",
                {}, PromptIcon::Critical);
  return true;
}

bool RefusePrjName(Prompter& prompter, std::string_view name, std::int32_t kind) {
  const std::string trimmed = VB::Trim(name);
  if (trimmed == "." || trimmed == "..") {
    prompter.tell("The name \"" + trimmed + "\" cannot be used for a project: it names a folder." +
                      std::string(kCrLf) + "Specify a different project name.",
                  "Project Name", PromptIcon::Critical);
    return true;
  }
  const auto tooLong = AutoSave::CopiesDoNotFit(MRegistry::PrjFileName(prompter, trimmed, kind));
  if (!tooLong) return false;
  prompter.tell("The project name is too long. " + tooLong->reason + "." + std::string(kCrLf) +
                    "Specify a shorter project name.",
                "Project Name", PromptIcon::Critical);
  return true;
}

std::int16_t CopyPrjAsType(Prompter& prompter, std::string_view srcName, std::string_view newName,
                           std::string_view folder, std::int32_t srcKind, std::int32_t newKind) {
  return describingErrors(prompter, std::int16_t{0}, [&]() -> std::int16_t {
    const std::string srcFile = MRegistry::PrjFileName(prompter, srcName, srcKind);
    const std::string newFile = MRegistry::PrjFileName(prompter, newName, newKind);
    const fs::path dir = inFolder(prompter, folder, srcFile).parent_path();
    inFolder(prompter, folder, newFile);
    if (RefuseLongPrjPath(prompter, std::string(folder) + "/" + newFile)) return 0;
    if (VB::StrComp(srcFile, newFile, VB::Compare::Text) == 0) return 0;  // a file onto itself
    if (FindFileIgnoringCase(dir, newFile) &&
        prompter.ask(std::string(kSameNameQuestion) + std::string(kCrLf) + "Project: " + std::string(newName),
                     PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok)
      return 0;
    const auto sourceName = FindFileIgnoringCase(dir, srcFile);
    if (!sourceName) throw VB::Error(53);
    copyInto(dir / platform::ToPath(*sourceName), dir, newFile);
    return 1;
  });
}

namespace {

std::pair<std::string, std::string> projectFileMove(Prompter& prompter, const fs::path& dir, std::string_view folder,
                                                    std::string_view oldName, std::string_view newName,
                                                    std::int32_t kind) {
  const std::string from = MRegistry::PrjFileName(prompter, oldName, kind);
  const std::string to = MRegistry::PrjFileName(prompter, newName, kind);
  inFolder(prompter, folder, to);
  const auto existing = FindFileIgnoringCase(dir, from);
  if (!existing) throw VB::Error(53);
  return {*existing, to};
}

}  // namespace

bool RenamePrjFile(Prompter& prompter, std::string_view oldName, std::string_view folder, std::string_view newName,
                   std::int32_t kind) {
  return describingErrors(prompter, true, [&] {
    const fs::path dir = platform::ToPath(folder);
    renameAll(dir, {projectFileMove(prompter, dir, folder, oldName, newName, kind)}, newName);
    return false;
  });
}

bool RenamePrj(Prompter& prompter, std::string_view oldName, std::string_view folder,
               std::string_view newName, std::int32_t kind) {
  return describingErrors(prompter, true, [&] {
    const fs::path dir = platform::ToPath(folder);
    std::vector<std::pair<std::string, std::string>> moves;
    // A rename that finds no project file says so: the list would show a name that no file has.
    const auto requireProject = [&moves](std::string_view extension) {
      bool hasProject = false;
      for (const auto& move : moves) hasProject = hasProject || VB::UCase(GetFileExtension(move.first)) == extension;
      if (!hasProject) throw VB::Error(53);
    };
    if (kind == 0) {
      moves = baseNameMoves(prompter, dir, folder, oldName, newName, {".BRV"});
      requireProject(".KRX");
    } else if (kind == 1) {
      moves.push_back(projectFileMove(prompter, dir, folder, oldName, newName, 1));
    } else if (kind == 2) {
      moves = baseNameMoves(prompter, dir, folder, oldName, newName, {".KRX", ".BRV"});
      requireProject(".QRV");
    }
    renameAll(dir, moves, newName);
    return false;
  });
}

bool RenameAllPrjFiles(Prompter& prompter, std::string_view oldName, std::string_view folder,
                       std::string_view newName) {
  return describingErrors(prompter, true, [&] {
    const fs::path dir = platform::ToPath(folder);
    renameAll(dir, baseNameMoves(prompter, dir, folder, oldName, newName, {}), newName);
    return false;
  });
}

fs::path UserTempFolder() {
  const fs::path folder = platform::ToPath(platform::TempFolder()) / ("Torvale-" + std::to_string(::geteuid()));
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw VB::Error(75);
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    throw VB::Error(75, "The backup folder " + platform::FromPath(folder) + " is not the user's own folder.");
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) throw VB::Error(75);
  return folder;
}

fs::path DeletedPrjBackupFolder() { return UserTempFolder(); }

void DeletePrj(Prompter& prompter, std::string_view name, std::string_view folder, std::int32_t kind) {
  describingErrors(prompter, false, [&] {
    if (kind < 0 || kind > 2) return false;
    const std::string fileName = kind == 0 ? MRegistry::EscapePrjName(name) + ".krx"
                                           : MRegistry::PrjFileName(prompter, name, kind);
    const fs::path dir = inFolder(prompter, folder, fileName).parent_path();
    const auto existing = FindFileIgnoringCase(dir, fileName);
    if (!existing) throw VB::Error(53);  // said, as nothing was deleted
    const fs::path backup = DeletedPrjBackupFolder();
    // The copy is kept before the file goes; a failed copy leaves the project where it is.
    if (!platform::CopyFileBytes(dir / platform::ToPath(*existing), backup / platform::ToPath(*existing))) throw VB::Error(75);
    std::error_code ec;
    if (!fs::remove(dir / platform::ToPath(*existing), ec) || ec) throw VB::Error(75);
    return true;
  });
}

}  // namespace mWorkspace
