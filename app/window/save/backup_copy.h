// The copy that a save keeps of the file it replaces.
#pragma once

#include <filesystem>
#include <optional>

namespace save {

// The first free backup name of the file: its stem + "_backup" + its extension, then
// "_backup(1)", "_backup(2)" ... up to 32767; none when the file does not exist. All names taken:
// VB::Error 6 (overflow), before anything is touched.
std::optional<std::filesystem::path> BackupPath(const std::filesystem::path& file);

// Keeps the file's bytes under the backup name: as a second name of the same file where the folder
// allows one, else as a copy. A save never writes into the file it replaces (it renames a new file
// over it), so the backup keeps the old bytes either way, without their being copied.
// Throws std::filesystem::filesystem_error when neither can be made.
void KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup);

// Removes the backups that saves of the file killed before their end left beside it: regular files
// of the names BackupPath gives that are still the file itself (a second name of it). A copy of its
// bytes under such a name may be the user's own, made by hand, and stays with every other file.
void RemoveLeftoverBackups(const std::filesystem::path& file);
// The temporaries that the store made beside a save's file ("<file>.saving" and a dot and the six
// letters or digits mkstemp chose) and that a killed save left: regular files of this user only.
void RemoveLeftoverTemporaries(const std::filesystem::path& saving);

}  // namespace save
