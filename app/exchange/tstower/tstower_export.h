// The TsTower export: the active project written as a TsTower input file in the workspace, from
// metric copies of its workbooks, so that the project's own cells never change.
#pragma once

#include "database_lookups.h"
#include "prompter.h"
#include "wait_dialog.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class frmPelmora;

namespace modExportToTsTower {

struct TsTowerExportRun {
  std::string workspace;
  Prompter& prompter;
  dlgWait& wait;
  // Shows the folder that received the file.
  std::function<bool(const std::string&)> showFolder;
  // Where the guy database lies.
  DatabaseFolders folders;
};

// The file's path: the escaped project name with the tower type's extension in the workspace;
// empty for a tower type the format has no file for.
std::string TsTowerFilePath(const std::string& workspace, const frmPelmora& win);

// Writes the file; every writer runs, a failing one named in its message and in the closing one.
// Returns 0.
std::int16_t ExportToTsTower(const frmPelmora& win, const std::vector<Workbook>& loadCases, TsTowerExportRun& run);

}  // namespace modExportToTsTower
