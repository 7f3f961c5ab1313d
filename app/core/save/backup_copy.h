// The copy that a save keeps of the file it replaces.
#pragma once

#include <filesystem>
#include <optional>

namespace save {

// The first free backup name of the file: its stem + "_backup" + its extension, then
// "_backup(1)", "_backup(2)" ... up to 32767; none when the file does not exist. All names taken:
// VB::Error 6 (overflow), before anything is touched.
std::optional<std::filesystem::path> BackupPath(const std::filesystem::path& file);

}  // namespace save
