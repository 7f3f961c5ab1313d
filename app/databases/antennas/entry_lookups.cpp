/*
 * Answers two questions from the entry files on disk: where a named entry lies, and whether an
 * entry has a given mounting pipe. Nothing is kept between calls, so each answer reflects the
 * files at that moment. Failures are shown to the user and come back as "not found" or false, so
 * callers can't tell them from a plain negative answer.
 */
#include "entry_lookups.h"

#include "antenna_db_file.h"
#include "error_report.h"
#include "file_test.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <system_error>

namespace modCreatePlmFile {

std::string getPathToMountDB(Prompter& prompter, const AntennaDatabaseFolders& folders, std::int32_t kind,
                             std::string_view name) {
  try {
    // The name is checked before any path is built from it.
    if (!AntennaDatabases::IsPlainName(name)) return {};
    const std::string file = std::string(name) + ".txt";
    // The user database goes first, so a user entry hides a program entry of the same name.
    for (bool user : {true, false}) {
      const std::string folder = AntennaDatabases::DatabaseFolder(folders, kind, user);
      std::error_code ec;
      // A database not made yet holds nothing; the locate would report it missing.
      if (folder.empty() || !std::filesystem::is_directory(platform::ToPath(folder), ec)) continue;
      std::string found = FileFunctions::LocateFileInFolder(prompter, folder, file);
      if (!FileFunctions::CleanString(found, false).empty()) return found;
    }
    return {};
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "getPathToMountDB", CodeUnit::Module, "modCreatePlmFile");
    return {};
  }
}

}  // namespace modCreatePlmFile

namespace General {

bool isMountingPipe(Prompter& prompter, std::string_view path, std::int16_t elementId) {
  try {
    // Tested first so that a missing file gives a quiet false instead of an error message from the
    // read.
    if (!FileExists(path)) return false;
    const AntennaDBFile::EntryLines lines = AntennaDBFile::ReadLines(platform::ToPath(path));
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const AntennaDBFile::EntryLine fields = lines[i];
      // A mount line without its id field counts as id 0, as an empty one does.
      if (fields.size() < 14) continue;
      const std::string type = FileFunctions::CleanString(std::string(fields[13]), false);
      const std::string id = FileFunctions::CleanString(std::string(fields[14]), false);
      const std::int16_t number = id.empty() ? 0 : VB::CInt(VB::Val(id));
      if (type == "Mounting Pipe" && number == elementId) return true;
    }
    return false;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "isMountingPipe", CodeUnit::Module, "General");
    return false;
  }
}

}  // namespace General
