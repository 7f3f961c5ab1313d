// The inspection edition's commands on a project window: the inspection results computed by a
// save and read back into the result tables, the pulse chart, and the ids of the report tables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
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

// The report document library as the report command uses it: the values it is given, the
// tables to print, and the run that writes and opens the document (0 when it was written).
class InspectionReport {
public:
  virtual ~InspectionReport() = default;
  virtual void OrlistanImageFolderPath(std::string_view folder) = 0;
  virtual void ProjectUnits(std::string_view units) = 0;
  virtual void BRVProjectFilePath(std::string_view path) = 0;
  virtual void ReportFileName(std::string_view name) = 0;
  virtual void WorkspaceDirectory(std::string_view folder) = 0;
  virtual void BrevantholeAppPath(std::string_view folder) = 0;
  virtual void isBalanceedTensions(bool balanced) = 0;
  virtual void AddTableIDtoReport(std::int16_t id) = 0;
  virtual std::int16_t RunRapporta() = 0;
};

// What the report command asks of the program besides the results run.
class InspectionReportHost : public InspectionCommandHost {
public:
  // The project's workspace folder.
  virtual std::string WorkspaceFolder(const frmPelmora& win) = 0;
  // Whether the picture library answers.
  virtual bool PicturesUsable() = 0;
  // The tower drawing program, waited for: it leaves its views as BMP files in the picture folder.
  virtual void RunOrlistan(frmPelmora& win) = 0;
  // The attachments window over the picture folder, where the user ticks the report's pictures.
  virtual void PickReportPictures(frmPelmora& win, const std::string& pictureFolder) = 0;
  // The report document opened: current, as the project stands, or an older one the user chose to
  // see rather than write a new one.
  virtual void OpenDocument(const std::string& path, bool current) = 0;
  virtual std::unique_ptr<InspectionReport> NewReport() = 0;
};

namespace InspectionCommands {

// Check, export, save with results, and the stored result tables read back into the window.
// True only when the results were saved and read back: a failed save or a file that does not
// open is told, so that a report is never built on old results.
bool CalcInspectionOutResults(frmPelmora& win, InspectionCommandHost& host, bool isReport);

// The inspection report document: reopened while it is current, else (when the user asks for it)
// the tower views redrawn or kept, converted to PNG, the pictures picked, the results saved and
// the document written. The report is current only once the library has written it.
void GenerateRapporta(frmPelmora& win, InspectionReportHost& host, const std::array<std::string, 6>& reportTitles,
                      std::array<std::int32_t, 6>& reportTableIds);

// The report table id of each title that names one; other entries keep theirs.
void GetINSTRepTblIDs(const std::array<std::string, 6>& titles, std::array<std::int32_t, 6>& ids);

}  // namespace InspectionCommands
