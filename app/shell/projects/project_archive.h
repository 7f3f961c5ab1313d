// ZIP archives of project files, made and unpacked with libzip. Unpacking never writes outside
// its folder: a name with a ".." step, an absolute path or a drive letter, and an entry that is a
// symbolic link or any other special file, are refused before anything is written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A file to archive and its name in the archive ("/" between folders).
struct ArchiveMember {
  std::filesystem::path file;
  std::string entryName;
};

// The regular files directly in the folder (no subfolders), in name order, each named prefix +
// file name; none when the folder is missing.
std::vector<ArchiveMember> FolderMembers(const std::filesystem::path& folder, std::string_view prefix = {});

// A new archive of the members, replacing a file of that name only once the new one is complete.
// "" when made, else the archive library's message (a list without members makes none).
std::string MakeZipArchive(const std::filesystem::path& archive, const std::vector<ArchiveMember>& members);

// Why an entry of that name may not be unpacked into a folder, "" when it may: an empty name, an
// absolute path or a drive letter, a ".." step. A backslash counts as a separator.
std::string UnsafeEntryName(std::string_view name);

// Unpacks every entry of the archive into the folder, which must exist; files keep the times the
// archive gives them. Nothing is written when an entry is refused (see above), nor through a
// link met in the folder, and no file there is replaced; after a failure on the way the files
// written so far are removed. "" when unpacked, else why.
std::string ExtractZipArchive(const std::filesystem::path& archive, const std::filesystem::path& folder);
