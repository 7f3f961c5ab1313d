// The files through which the program hands work to the outside programs and judges what they
// did: Tower.dir (the run's input and output file), CONFIG.GUY (the run's description), the loads
// program's ERR.LOG and the completion line of a guyed-mast analysis output.
#pragma once

#include "prompter.h"

#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;

inline constexpr std::string_view kTowerDirName = "Tower.dir";
inline constexpr std::string_view kConfigName = "CONFIG.GUY";
inline constexpr std::string_view kErrLogName = "ERR.LOG";
// The Word reports of a project, beside its files: the calculated loads and the analysis results.
inline constexpr std::string_view kLoadsWordReport = "_loads.docx";
inline constexpr std::string_view kAnalysisWordReport = "_analysis.docx";

// A file of the window's project in its own workspace folder: the escaped project name and the
// extension (".PLM", ".LOU"). A window without a workspace folder is error 76 (path not found).
std::string ProjectRunFile(const frmPelmora& win, std::string_view extension);

// A hand-over file in the user application directory.
std::string UserAppFile(std::string_view UserAppDir, std::string_view name);

// Rewrites Tower.dir: the input path and the output path, each on a CR LF line. A file that cannot
// be written is error 75 (path/file access error).
void WriteTowerDir(std::string_view UserAppDir, std::string_view inputPath,
                   std::string_view outputPath);

namespace General {

// Rewrites CONFIG.GUY: the program id, the country word, "IMPERIAL" or "Metric" for the input and
// the output units (only an exact "I" is imperial), "OFF" and "WINDOWS 95", CR LF each. A failure
// shows its description (exclamation icon, title "Error") and gives False; the run goes on.
bool WriteConfigFile(Prompter& prompter, std::string_view UserAppDir, std::string_view programId,
                     std::string_view country, std::string_view inUnits, std::string_view outUnits);

// Counts the warnings and errors of a loads-program log: blank lines are skipped, the others
// taken in pairs whose second line begins "E_" (an error) or "W_" (a warning), letter case as
// written. 0, or -1 for a missing or unreadable log or a count above 32767 (the counts then
// hold what was counted).
std::int16_t CountErrLog(std::string_view path, std::int16_t& warnings, std::int16_t& errors);

}  // namespace General

namespace CommonFunctions {

// True when a line of the file holds "ELAPSED CPU TIME" (letter case as written). A missing file
// shows the standard error message and gives False.
bool isGOUFileCompleted(Prompter& prompter, std::string_view path);

}  // namespace CommonFunctions
