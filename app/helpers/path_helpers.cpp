/*
 * Cuts path texts at their separators and leaves work on real files and folders to the platform
 * layer, with ToPath converting texts on the way in. The name functions look at the text alone and
 * never ask whether the file exists. Failures come back as return values or exceptions, except
 * that LocateFileInFolder turns its exceptions into a message for the user.
 */
#include "path_helpers.h"

#include "array_helpers.h"
#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "process.h"
#include "vb_rules.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

size_t lastSeparator(std::string_view path) { return path.find_last_of("\\/"); }

}  // namespace

namespace CommonFunctions {

std::string RemoveExtension(std::string_view name) {
  const std::string trimmed = VB::Trim(name);
  // Besides having no name to give, an empty text would make size() - 1 wrap round below.
  if (trimmed.size() < 2) return {};
  // The search leaves out the last character: "tower.plm" gives "tower" and "a.b." gives "a",
  // while "tower." gives an empty text.
  const size_t dot = std::string_view(trimmed).substr(0, trimmed.size() - 1).rfind('.');
  if (dot == std::string_view::npos) return {};
  return trimmed.substr(0, dot);
}

std::string GetFileName(std::string_view path) {
  const size_t sep = lastSeparator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string GetFileNameFromPath(std::string_view path) { return GetFileName(path); }

std::string GetFolderPath(std::string_view path) {
  const size_t sep = lastSeparator(path);
  return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep + 1));
}

std::string GetFileTitle(std::string_view path) {
  const std::string name = GetFileName(path);
  // InStrRev counts from 1 and gives 0 without a dot, so Left is then asked for -1 characters,
  // which is the error. "mast.v2.plm" has its last dot at 8 and gives "mast.v2".
  return VB::Left(name, VB::InStrRev(name, ".") - 1);
}

bool CopyBinaryFile(std::string_view source, std::string_view destination) {
  return platform::CopyFileBytes(platform::ToPath(source), platform::ToPath(destination));
}

std::string GetTempFolder() { return platform::TempFolder(); }

}  // namespace CommonFunctions

namespace General {

void AddFileExtension(std::string& name, std::string_view extension) {
  // The extension counts wherever it stands in the name, so "A.PLM.BAK" gets no second ".PLM".
  if (VB::InStr(VB::UCase(name), extension) == 0) name += extension;
}

bool AnyFileWithBaseName(std::string_view baseName, std::string_view folder) {
  const fs::path dir = platform::ToPath(folder);
  std::error_code ec;
  const auto names = platform::FolderFiles(dir, &ec);
  // A missing folder means that the name is free; any other failure reports it as taken.
  if (ec) return ec != std::errc::no_such_file_or_directory;
  // The dot keeps longer names apart: "mast" matches "mast" and "mast.plm" but not "mast2.plm".
  // Case counts here.
  const std::string withDot = std::string(baseName) + ".";
  for (const auto& name : names)
    if (name == baseName || name.starts_with(withDot)) return true;
  return false;
}

std::string GetFolderFileList(std::string_view folder) {
  std::vector<std::string> names = platform::FolderFiles(platform::ToPath(folder));
  if (names.empty()) return ";";
  CommonFunctions::QuickSortArray(names, true);
  std::string list;
  for (const auto& name : names) list += name + ";";
  return list;
}

void OpenWithShell(std::string_view target) {
  // An address goes as it is; a path text may still carry backslashes.
  const bool address = target.find("://") != std::string_view::npos ||
                       VB::TextEquals(VB::Left(target, 7), "mailto:");
  platform::OpenWithDesktop(address ? std::string(target) : platform::FromPath(platform::ToPath(target)));
}

}  // namespace General

namespace FileFunctions {

std::string LocateFileInFolder(Prompter& prompter, std::string_view folder,
                               std::string_view fileName) {
  try {
    const fs::path dir = platform::ToPath(folder);
    std::error_code ec;
    // The overload with an error code does not throw, so a missing folder and a plain file both
    // arrive here as false and become error 76.
    if (!fs::is_directory(dir, ec)) throw VB::Error(76);
    const auto subfolders = platform::Subfolders(dir, &ec);
    if (ec) throw VB::Error(70);
    const std::string wanted = VB::UCase(fileName);
    // The search does not stop at a match; a later subfolder overwrites this, which is how the
    // last one wins.
    std::string found;
    for (const auto& sub : subfolders)
      for (const auto& name : platform::FolderFiles(dir / platform::ToPath(sub)))
        if (VB::UCase(name) == wanted) found = platform::FromPath(dir / platform::ToPath(sub) / platform::ToPath(name));

    return found;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "LocateFileInFolder", CodeUnit::Module, "FileFunctions");
    return {};
  }
}

bool DeleteFolder(std::string_view folder) {
  return platform::RemoveFolderTree(platform::ToPath(folder));
}

}  // namespace FileFunctions
