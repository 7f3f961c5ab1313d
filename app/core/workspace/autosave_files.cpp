/*
 * Writes the time stamps of dated project copies, recognises them again in file names, and uses
 * that to count a project's copies and delete the oldest. The same 22-character stamp enters the
 * length check that tells whether the file system can hold a project's copies. The folder helpers
 * take the program's path texts, split them at either separator and pass them through
 * platform::ToPath before the file system sees them. No state is kept between calls: each one
 * reads the folder afresh.
 */
#include "autosave_files.h"

#include "file_system.h"
#include "file_test.h"
#include "path_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace AutoSave {

namespace {

std::size_t lastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

// "YYYY_MM_DD_HH_MM_SS_AM" or "..._PM", as GetTimeStamp writes it.
constexpr std::size_t kStampLength = 22;
// Checks the form only: the 19 characters before the designator are digits, except for underscores
// at positions 4, 7, 10, 13 and 16. A month of 99 would pass.
bool isTimeStamp(std::string_view s) {
  if (s.size() != kStampLength) return false;
  for (std::size_t i = 0; i < 19; ++i) {
    const bool separator = i % 3 == 1 && i >= 4;  // after the year, then after every two digits
    if (separator ? s[i] != '_' : (s[i] < '0' || s[i] > '9')) return false;
  }
  return s[19] == '_' && (s.substr(20) == "AM" || s.substr(20) == "PM");
}

// The project base name and the extension of a dated copy's name; nothing for any other name.
std::optional<std::pair<std::string, std::string>> datedCopyParts(std::string_view name) {
  // For "T_2012_03_02_02_05_09_PM.KRX" the stem has 24 characters, giving "T" and ".KRX". A name
  // without a dot is all stem and gets an empty extension.
  const std::size_t dot = name.rfind('.');
  const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
  // The length test has to come first: it keeps the subtractions below from wrapping and demands
  // at least one character of base name before the underscore.
  if (stem.size() <= kStampLength + 1 || stem[stem.size() - kStampLength - 1] != '_' ||
      !isTimeStamp(stem.substr(stem.size() - kStampLength)))
    return std::nullopt;
  return std::pair{std::string(stem.substr(0, stem.size() - kStampLength - 1)),
                   std::string(dot == std::string_view::npos ? std::string_view() : name.substr(dot))};
}

// The names of the folder's dated copies of the same project as the path's file.
std::vector<std::string> datedCopiesBeside(std::string_view path) {
  const std::string folder = GetFolderName(path);
  // The path only says which project is meant, so its file need not exist. Base name and extension
  // must both match, letter case included.
  const auto own = datedCopyParts(GetFileName(path));
  std::vector<std::string> copies;
  if (!own || !FolderExists(folder)) return copies;
  for (auto& name : platform::FolderFiles(platform::ToPath(folder)))
    if (datedCopyParts(name) == own) copies.push_back(std::move(name));
  return copies;
}

}  // namespace

std::string GetTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own buffer, so no other thread's conversion can change it.
  localtime_r(&now, &local);
  return GetTimeStamp(local);
}

std::string GetTimeStamp(const std::tm& local) {
  // Hours 0 and 12 both show as 12, and hour 14 shows as 2; the designator at the end tells the
  // halves of the day apart.
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%04d_%02d_%02d_%02d_%02d_%02d_%s", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, hour12, local.tm_min, local.tm_sec,
                local.tm_hour < 12 ? "AM" : "PM");
  return text;
}

std::string CopyName(std::string_view base, const std::tm& local, std::string_view extension) {
  return std::string(base) + "_" + GetTimeStamp(local) + std::string(extension);
}

// Works on lengths alone and touches no file. The last 4 bytes of the name are taken for the
// extension without looking at them.
std::optional<CopiesTooLong> CopiesDoNotFit(std::string_view projectFilePath) {
  const std::string fileName = GetFileName(projectFilePath);
  constexpr std::size_t kExtension = 4;
  const std::size_t base = fileName.size() > kExtension ? fileName.size() - kExtension : 0;
  // While written, a copy's name is the project file's with "_", the stamp and the write's suffix.
  constexpr std::size_t kWriteSuffix = std::string_view(".saving.XXXXXX").size();
  // 1 + 22 + 14 = 37 bytes, so with a limit of 255 the longest project file name is 218.
  constexpr std::size_t kNameAdded = 1 + kStampLength + kWriteSuffix;
  auto tooLong = [](const char* what, std::size_t length, std::size_t limit, std::size_t added) {
    // The smaller of the two is subtracted so that the unsigned difference ends at 0 instead of
    // wrapping.
    return CopiesTooLong{limit - std::min(limit, added),
                         std::string("The backup copies of the project would have ") + what + " of " +
                             std::to_string(length) + " bytes; the system allows " + std::to_string(limit)};
  };
  if (const std::size_t name = fileName.size() + kNameAdded; name > kMaxNameBytes)
    return tooLong("names", name, kMaxNameBytes, kNameAdded);
  // The copies' folder, named after the base name, comes between the project's folder and a copy.
  const std::size_t pathAdded = base + 1 + kNameAdded;
  if (const std::size_t path = projectFilePath.size() + pathAdded; path > kMaxPathBytes)
    return tooLong("paths", path, kMaxPathBytes, pathAdded);
  return std::nullopt;
}

bool CopiesFit(std::string_view projectFilePath) {
  const std::string fileName = GetFileName(projectFilePath);
  if (fileName.size() <= 4) return false;
  const std::string_view base = std::string_view(fileName).substr(0, fileName.size() - 4);
  // A copies' folder named "." would be the project's folder itself, and ".." the one above it.
  return base != "." && base != ".." && !CopiesDoNotFit(projectFilePath);
}

std::string GetFileName(std::string_view path) { return CommonFunctions::GetFileName(path); }

std::string GetFolderName(std::string_view path) {
  const std::size_t at = lastSeparator(path);
  return std::string(at == std::string_view::npos ? path : path.substr(0, at));
}

void DeleteFileIfExists(std::string_view path) {
  if (!General::FileExists(path)) return;
  // With an error code the removal does not throw on a file system failure; the file then simply
  // stays.
  std::error_code ec;
  fs::remove(platform::ToPath(path), ec);
}

void CreateFolderPath(std::string_view path) {
  const std::size_t last = lastSeparator(path);
  if (last == std::string_view::npos) return;
  // Grows by one folder per round, with "/" for either separator: "/a/b/c.KRX" gives "/", "/a/"
  // and "/a/b/". The loop ends at the last separator, so the search for the next one always finds
  // it.
  std::string running;
  std::size_t start = 0;
  while (start <= last) {
    const std::size_t end = path.find_first_of("/\\", start);
    running.append(path.substr(start, end - start)).push_back('/');
    start = end + 1;
    // The root of an absolute path is never created.
    if (running == "/") continue;
    if (!FolderExists(running)) {
      std::error_code ec;
      fs::create_directory(platform::ToPath(running), ec);
      // The second look catches a path that is still no folder although no error was reported.
      if (ec || !FolderExists(running)) throw VB::Error(75);
    }
  }
}

std::string GetLastFolderName(std::string& path) {
  // This changes the caller's text even when the call goes on to throw: "backups/" is left as
  // "backups".
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  const std::size_t at = lastSeparator(path);
  if (at == std::string::npos) throw VB::Error(5);
  return path.substr(at + 1);
}

bool FolderExists(std::string_view folder) {
  std::error_code ec;
  // A failed query counts as no folder, because the error code keeps is_directory from throwing.
  return !folder.empty() && fs::is_directory(platform::ToPath(folder), ec);
}

void DeleteFolderFiles(std::string_view folder) {
  if (!FolderExists(folder)) throw VB::Error(76);
  const fs::path dir = platform::ToPath(folder);
  // The listing is complete before the first deletion, so removing files does not disturb the
  // loop. It holds bare names, which need the folder put before them.
  for (const auto& name : platform::FolderFiles(dir)) DeleteFileIfExists(platform::FromPath(dir / platform::ToPath(name)));
}

std::int16_t CountFolderFiles(std::string_view folder) {
  if (!FolderExists(folder)) return 0;
  const std::size_t count = platform::FolderFiles(platform::ToPath(folder)).size();
  // Capped before the cast, so 40000 files count as 32767 and not as a negative number.
  return static_cast<std::int16_t>(std::min<std::size_t>(count, INT16_MAX));
}

std::int16_t CountDatedCopies(std::string_view path) {
  return static_cast<std::int16_t>(std::min<std::size_t>(datedCopiesBeside(path).size(), INT16_MAX));
}

void DeleteOldestCopy(std::string_view path) {
  const fs::path dir = platform::ToPath(GetFolderName(path));
  // Time stamps of the 12-hour clock do not sort by time, so the file times decide; the names
  // come sorted, which settles equal times.
  std::optional<std::pair<fs::file_time_type, std::string>> oldest;
  for (const auto& name : datedCopiesBeside(path)) {
    std::error_code ec;
    const auto written = fs::last_write_time(dir / platform::ToPath(name), ec);
    // A copy whose time cannot be read is passed over and the search goes on with the others.
    if (ec) continue;
    // Only a strictly older time replaces the candidate, so the first name wins a tie.
    if (!oldest || written < oldest->first) oldest.emplace(written, name);
  }
  if (oldest) DeleteFileIfExists(platform::FromPath(dir / platform::ToPath(oldest->second)));
}

}  // namespace AutoSave
