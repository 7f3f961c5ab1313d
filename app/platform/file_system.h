// File and folder services of the platform: the program's path texts (either separator) as
// filesystem paths, the temporary folder, folder listings, guarded folder removal, file copy and
// whole-file replacement.
#pragma once

#include "file_test.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// The user's temporary folder with a trailing separator; "/" when the system names none.
std::string TempFolder();

// Names of the regular files, and of the subfolders, directly in a folder, sorted by character
// code, as the program's texts; a name that is not UTF-8 or holds a letter the code page lacks is
// left out. Empty when the folder is missing or unreadable, with the reason in error when given.

std::vector<std::string> FolderFiles(const std::filesystem::path& folder,
                                     std::error_code* error = nullptr);
std::vector<std::string> Subfolders(const std::filesystem::path& folder,
                                    std::error_code* error = nullptr);

// Removes a folder with everything in it, read-only entries included; links inside are removed,
// never followed. Refuses (false, nothing touched) an empty path, the root, the home folder or a
// folder above it, anything that is not a folder, and a path that passes through a symbolic link.
// True when the folder existed and is gone.
bool RemoveFolderTree(const std::filesystem::path& folder);

// Copies a file's bytes to a destination that is created or emptied first. False on any failure.
bool CopyFileBytes(const std::filesystem::path& source, const std::filesystem::path& destination);

// The file's bytes replaced: written in full beside it (its name and ".part") and then renamed over
// it. False on any failure; the file then keeps what it held and nothing is left beside it.
bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes);
// The same for a writer that makes the file itself (an image or archive library): `write` is given
// the path beside the file and says whether it wrote it whole.
bool ReplaceFileWith(const std::filesystem::path& file,
                     const std::function<bool(const std::filesystem::path& partial)>& write);
// ReplaceFileBytes for callers that report a failure by a file error (thrown): its code is the
// system error of the failed call.
void ReplaceFileText(const std::filesystem::path& target, std::string_view text);
// ReplaceFileBytes for callers that tell why: the bytes written beside the file, forced to disk
// and renamed over it (FileReplacement); throws ReplaceError, with the system error and the words
// for the user, when any step fails. The file then keeps what it held and nothing is left beside it.
void ReplaceFileBytesOrThrow(const std::filesystem::path& file, std::string_view bytes);

// The folders the program makes for the user alone: each missing folder of the path is made with
// the rights 0700 (the owner's only, whatever the umask); folders already there are left as they
// are. True when the path is a folder at the end; false with the reason in error otherwise.
bool MakePrivateFolders(const std::filesystem::path& folder, std::error_code& error);
// A folder of this user that others may enter, read or write loses those rights (the owner's stay).
// A link, a folder of another user, a missing one, a shared one (sticky or set-group-id), the home
// folder and those above it are left alone. False when the rights could not be changed.
bool KeepFolderPrivate(const std::filesystem::path& folder);

}  // namespace platform
