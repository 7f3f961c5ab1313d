// The project window's commands that hand the project to other programs' files: the loading file
// (.PLM), the table text input file (.DAT) and the tower drawing information editor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Clipboard;
class Prompter;
class dlgWait;
class frmOTN;
class frmPelmora;

// What the exports ask of the program: the project's save, the data check with its error list,
// the writers of the two files and the progress window.
class ExportHost {
public:
  virtual ~ExportHost() = default;
  virtual bool SavePrj(frmPelmora& win, std::int32_t SaveType, std::string_view ProgressMsg, bool GenRep) = 0;
  virtual bool CheckAllTbls(frmPelmora& win, bool WriteToFl, bool ShowMsgs, bool isBRVcheck, bool isISCalcCheck) = 0;
  // The errors of the last data check in the main window's error list.
  virtual void DisplayCheckErrors(frmPelmora& win) = 0;
  // The loading-file writer; 0 when written.
  virtual std::int32_t CreatePLMF(frmPelmora& win, const std::string& FullFlN, bool ConverData, bool WriteComm,
                                  bool WriteError, bool SortData, bool ShowProgress) = 0;
  // The table text input file's writer; true when written, else false with the words for the user
  // in failure when the file could not be written (empty when the data stopped it).
  virtual bool CreateInputF(frmPelmora& win, const std::string& path, std::string& failure) = 0;
  virtual dlgWait& Wait() = 0;
};

// The workspace, prompter and host of an export.
struct ExportRun {
  ExportHost& Host;
  Prompter& Prompt;
  std::string CurWorkSpace;
};

// The project, saved first when it is new, checked and written as a loading file in the workspace
// under its escaped name, in imperial units without ignored rows and comments, sorted. True when
// written; the outcome is told when isdiplaymsg is set (the data errors always).
bool ExportToPLM(frmPelmora& win, const ExportRun& run, bool isdiplaymsg = true);
// The same for the table text input file; always false.
bool ExportToDAT(frmPelmora& win, const ExportRun& run);

// The editor loaded over the workspace folder with the project's client, location and standard
// name, its name and units, and a member-strength field enabled for each member kind that the
// lattice mast materials use (Brace Bolts as the editor has it); shown by `show`, modal. A failure
// is the standard message of CreateOTN.
void CreateOTN(frmPelmora& win, Prompter& prompter, Clipboard& clipboard, const std::string& curWorkSpace,
               const std::function<void(frmOTN&)>& show);
