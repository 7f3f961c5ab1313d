/*
 * Picks a database's file name by units code and joins it to a folder in the spelling found there,
 * so the path also opens on case-sensitive file systems.
 */
#include "database_files.h"

#include "file_system.h"

#include "ladrix/file_names.h"

namespace General {

std::string GuyDatabaseName(std::string_view units) { return units == "M" ? "guyinfoM.db" : "guyinfoI.db"; }

std::string TxLineDatabaseName(std::string_view units) { return units == "M" ? "TxlineM.db" : "TxlineI.db"; }

std::filesystem::path DatabaseFile(std::string_view folder, std::string_view fileName) {
  const std::filesystem::path dir = platform::ToPath(folder);
  return dir / ladrix::FindIgnoringCase(dir, fileName);
}

}  // namespace General
