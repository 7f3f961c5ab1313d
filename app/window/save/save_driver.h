// The project save: one project window written into one file of the loading-file format. A
// project save (WriteComm, WriteError) writes the tables as entered with their comments, the
// project XML and the static load case; a loading file for the outside programs (ConverData,
// neither of the other two) is imperial, checked, without ignored rows, with rows of its own.
//
// The file is written beside the target under a temporary name and renamed over it only when the
// whole save succeeded; a failed save leaves the target (and the project XML) as they were. The
// replaced file is copied to its backup name first; the backup goes after a successful save.
#pragma once

#include "save_steps.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class frmPelmora;
class dlgWait;

namespace save {

// The folders and services of the program that a save uses.
struct SaveEnvironment {
  std::string UserAppDir;     // the user's data folder: the guy and line databases
  std::string ProgramFolder;  // the table-header files and the XML template
  dlgWait* wait = nullptr;
  SaveSteps* steps = nullptr;  // the other table families; required
  // The user's antenna and mount databases (empty: the folders under UserAppDir).
  std::string UserAntennaDBDir{}, UserAntMountDBDir{};
};

// The standard number of the file: ConvTargetStd when it is one of the nine codes, else the
// project's standard; U 1, G 2, C 3, A 4, I 5, C12 6, H 7, A1170 8, C18 9, anything else 0.
std::int16_t StandardNumber(const frmPelmora& win);

// A companion file of the project (".PLM", "_BRV.PLM", "_AntennasAsDA.csv"...): the escaped
// project name + suffix in the project's workspace; none when there is no workspace or the path
// would lead outside it.
std::optional<std::filesystem::path> CompanionPath(const frmPelmora& win, std::string_view suffix);

// The file is the project's own file in its workspace (not a backup or a copy elsewhere): only a
// save into it keeps the project's index and companion files up to date.
bool IsProjectFile(const frmPelmora& win, const std::string& FullFlN);

}  // namespace save

// Returns -1 when the save failed (the user was told why), else the code of the last library
// write, 0 on success. ProgressMsg receives the default message when empty.
std::int16_t CreatePLMF(frmPelmora& win, const save::SaveEnvironment& env, const std::string& FullFlN, bool ConverData,
                        bool WriteComm, bool WriteError, bool SortData, bool ShowProgress, std::string& ProgressMsg,
                        std::int16_t GenRep);
