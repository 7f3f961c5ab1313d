// Time stamps, path splitting and folder helpers of the dated copies that the autosave keeps of a
// project in a folder of their own; the rest of the program uses the folder helpers as well.
// Path texts may use either separator.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace AutoSave {

// "YYYY_MM_DD_HH_MM_SS_AMPM" of the local time now, the hour on the 12-hour clock: 2 March 2012
// at 14:05:09 is "2012_03_02_02_05_09_PM"; and of a given local time.
std::string GetTimeStamp();
std::string GetTimeStamp(const std::tm& local);

// A dated copy's name: base + "_" + GetTimeStamp(local) + extension.
std::string CopyName(std::string_view base, const std::tm& local, std::string_view extension);

// The file system's limits, in bytes: a whole path (PATH_MAX counts its NUL) and one name in it.
constexpr std::size_t kMaxPathBytes = PATH_MAX - 1;
constexpr std::size_t kMaxNameBytes = NAME_MAX;

// A project file whose autosave copies the file system could not hold. The copies are the longest
// files of a project: "<folder>/<base>/<base>_<stamp><ext>", written under that name with ".saving"
// and the store's ".XXXXXX" after it until complete. (The save's new file and its backup add 14 bytes
// to the project file's name, the companion lists at most 30 to its base name.)
struct CopiesTooLong {
  std::size_t maxLength;  // the longest project file name, or whole path as `reason` says, that fits
  std::string reason;     // "The backup copies of the project would have names of 262 bytes; ..."
};

// Of a project file path (a name with its extension of 4 characters, after its folder if any): the
// copies' name is checked first, then their whole path; nothing when both fit.
std::optional<CopiesTooLong> CopiesDoNotFit(std::string_view projectFilePath);

// Whether the autosave can keep copies of the project file at that path (or of that bare name): its
// folder, named after the base name, is neither "." nor "..", and the copies fit (CopiesDoNotFit).
bool CopiesFit(std::string_view projectFilePath);

// The text after the last separator, the text before it; the whole path when it has none.
std::string GetFileName(std::string_view path);
std::string GetFolderName(std::string_view path);

// Deletes the file when it can be opened for reading; otherwise nothing.
void DeleteFileIfExists(std::string_view path);

// Creates every missing folder along the path; what follows its last separator is taken for a
// file name and never made. A folder that cannot be created throws VB::Error 75.
void CreateFolderPath(std::string_view path);

// The name of the last folder of a folder path; a trailing separator is first taken off the
// caller's text. A path without a separator left throws VB::Error 5.
std::string GetLastFolderName(std::string& path);

bool FolderExists(std::string_view folder);

// Deletes every file of the folder, going on past files that cannot be deleted; subfolders stay.
// A missing folder throws VB::Error 76.
void DeleteFolderFiles(std::string_view folder);

// The number of files in the folder (subfolders not counted); 0 when it does not exist.
std::int16_t CountFolderFiles(std::string_view folder);

// The dated copies (the project's base name, "_", a time stamp, the project's extension) of the same
// project as the path's dated copy, in the
// folder that holds it; none when the path's name is no dated copy. Other files never count.
std::int16_t CountDatedCopies(std::string_view path);

// Deletes the oldest of those copies by modification time; of copies modified at the same moment
// the one whose name sorts first. Any number of files; no other file is ever deleted.
void DeleteOldestCopy(std::string_view path);

}  // namespace AutoSave
