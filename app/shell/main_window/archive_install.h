// Installs a downloaded database archive into the user application folder. Every entry must be a
// plain file or folder inside the database folder; the new folder is built beside the old one
// (the old files, then the archive's over them) and swapped in only when all of it is written.
#pragma once

#include <filesystem>
#include <string>

// "" when installed, else why nothing was changed.
std::string InstallDatabaseArchive(const std::filesystem::path& archive, const std::filesystem::path& userAppDir,
                                   const std::string& dbFolder);
