// The data check of a project window: every cell of every input table of the project-wide and
// load-case workbooks, the checks across tables and the mandatory tables, with the cell marks,
// the table status values, the error logs and the run state; and the Check Data command.
#pragma once

#include "cross_table_checks.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class CheckErrorLogs;
class CheckServices;
class ErrorStrip;
class dlgWait;
class TableCommandHost;
class frmPelmora;

// What a check needs from around the window: the main window's wait dialog (through the host,
// which also takes the undo snapshots of the tables the check sorts), the outside lookups of the
// cell rules and the antenna databases.
struct DataCheckContext {
  TableCommandHost& Host;
  CheckServices& Services;
  AntennaFolders Antennas;
  std::string EditionDir;  // holds the check logs
};

// The guy tension table of each measurement method, 0 to 3, of which a check reads only the
// project's.
inline constexpr std::array<std::string_view, 4> kGuyTensionTables{
    "GUY TENSION(SWING)", "GUY TENSION(PULSE)", "GUY TENSION(TANGENT INTERCEPT)", "GUY TENSION(DIRECT READING)"};

// The frame of a data check: the empty rows removed under the wait dialog (an error there reaches
// the caller), the dialog at "Checking Data...", the logs started, the passes run (their answer is
// the check's), the logs closed and the dialog unloaded, the run state recorded when reporting. An error of the
// passes shows its description and answers false, the run state as it was.
bool RunCheckPasses(frmPelmora& win, dlgWait& wait, CheckErrorLogs& logs, const std::string& EditionDir,
                    bool ShowMsgs, const std::function<bool()>& passes);

// True when the data are valid. ShowMsgs reports: the logs are written and the mandatory and
// cross-table checks count; silent, only the cell verdicts decide and no log is left. isBRVcheck
// false passes over the inspection measurement tables, isISCalcCheck false the formula tables.
// WriteToFl is handed to the cell checks, which do not use it. The run state records a check
// that reported, and its result; a silent one leaves it as it was, for its verdict leaves out the
// mandatory tables and the cross-table checks, and a run must not take it for a check. An error ends the check with its description shown; the answer is then false
// and the run state is left as it was. The check yields to the user interface only through the
// wait dialog's repaints, which let paints through but hold user input off, so no command reaches
// the window while it runs. An error of the row cleaning before it reaches the caller.
bool CheckAllTbls(frmPelmora& win, DataCheckContext& context, bool WriteToFl, bool ShowMsgs,
                  bool isBRVcheck, bool isISCalcCheck);

// The Check Data command: the strip is hidden, the project checked in reporting mode, a failure
// shown in the error strip, a pass told with "Data check is complete" when NoErrorMsg is set; the
// table tree's icons follow the status values. UserAppDir holds the loads program's log.
void ShowErrors(frmPelmora& win, DataCheckContext& context, ErrorStrip& strip,
                const std::string& UserAppDir, bool NoErrorMsg);
