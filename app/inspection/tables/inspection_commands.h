// The inspection edition's commands on a project window: the inspection results computed by a
// save and read back into the result tables, the pulse chart, and the ids of the report tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;

// What the commands ask of the program around the window.
class InspectionCommandHost {
public:
  virtual ~InspectionCommandHost() = default;
  // The inspection tables checked with every table; false after the check has failed.
  virtual bool CheckInspectionTables(frmPelmora& win) = 0;
  // The check's errors in the main window's error strip.
  virtual void ShowCheckErrors(frmPelmora& win) = 0;
  // The loading file for the analysis written; false when it was not.
  virtual bool ExportToPLM(frmPelmora& win) = 0;
  // The save in place with the results run; true when the file was written.
  virtual bool SavePrj(frmPelmora& win, std::string_view progressMsg) = 0;
  virtual std::string ProjectFilePath(const frmPelmora& win) = 0;
  virtual std::string UserAppDir() const = 0;
  virtual std::string ProgramFolder() const = 0;
};

namespace InspectionCommands {

// Check, export, save with results, and the stored result tables read back into the window.
// True only when the results were saved and read back: a failed save or a file that does not
// open is told, so that a report is never built on old results.
bool CalcInspectionOutResults(frmPelmora& win, InspectionCommandHost& host, bool isReport);

// The report table id of each title that names one; other entries keep theirs.
void GetINSTRepTblIDs(const std::array<std::string, 6>& titles, std::array<std::int32_t, 6>& ids);

}  // namespace InspectionCommands
