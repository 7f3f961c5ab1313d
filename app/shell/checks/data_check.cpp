#include "data_check.h"

#include "check_error_logs.h"
#include "check_progress.h"
#include "check_table.h"
#include "empty_rows.h"
#include "error_display.h"
#include "error_report.h"
#include "mandatory_tables.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "strip_line.h"
#include "table_command_host.h"
#include "table_flags.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <set>
#include <exception>

namespace {

constexpr std::int32_t kCableNetworkProject = 2;

class DataCheck {
public:
  DataCheck(frmPelmora& win, DataCheckContext& context, bool showMsgs, bool isBRVcheck, bool isISCalcCheck)
      : win_(win), context_(context), wait_(context.Host.Wait()), run_(win, context.Services),
        showMsgs_(showMsgs), measurementTables_(isBRVcheck), formulaTables_(isISCalcCheck) {}

  bool Run() {
    return RunCheckPasses(win_, wait_, logs_, context_.EditionDir, showMsgs_, [this] {
      const FindingSink crossTable = [this](const CheckFinding& f) {
        if (!showMsgs_) return;
        log(f);
        result_ = false;
      };
      const bool cableNetwork = win_.PrjType == kCableNetworkProject;
      if (win_.PrjTowerType != 3 && !cableNetwork) CheckTowerRegions(win_, context_.Host, wait_, crossTable);
      CheckWindProfileCoverage(win_, crossTable);
      if (!cableNetwork) CheckTableReferences(run_, context_.Antennas, crossTable);
      checkProjectTables();
      if (!cableNetwork) CheckTableRules(win_, context_.Host, crossTable);
      for (std::int16_t n = 1; n <= win_.PrjNOfLC; ++n) checkLoadCaseTables(n);
      return result_;
    });
  }

private:
  // A finding reached by two checks is listed once.
  void log(const CheckFinding& f) {
    const std::string key = std::to_string(f.LoadCase) + '|' + std::to_string(f.Sheet) + '|' + std::to_string(f.Row) +
                            '|' + std::to_string(f.Col) + '|' + f.Message;
    if (!logged_.insert(key).second) return;
    logs_.WriteErrTxtLog(f.LoadCase > 0 ? LoadCaseText(f.LoadCase) : std::string(), f.TableText,
                         f.RowText, f.ColText, f.Message);
    logs_.WriteErrBinLog(f.LoadCase, f.Sheet, f.Row, f.Col, StripLine(win_, f));
  }

  bool rowChecked(std::string_view title) const {
    for (std::size_t k = 0; k < kGuyTensionTables.size(); ++k)
      if (title == kGuyTensionTables[k]) return win_.PrjGuyTensTblFl == static_cast<std::int16_t>(k);
    if (!measurementTables_ && CommonFunctions::isMeasurementTable(title)) return false;
    if (!formulaTables_ && CommonFunctions::isFormulaTable(title)) return false;
    return true;
  }

  // The cells of one table sheet, every failure logged in reporting mode and counted in both.
  void checkRows(Workbook& book, std::int32_t sheet, std::int16_t loadCase, const std::string& title) {
    book.SetSheet(sheet);
    const std::int32_t heading = book.FixedRows();
    const bool passed = CheckTblRows(run_, book, sheet, title,
                                     [&](std::int32_t row, std::int16_t col, const std::string& msg) {
                                       if (!showMsgs_) return;
                                       log({.LoadCase = loadCase, .Sheet = sheet, .Row = row, .Col = col,
                                            .TableText = "Table Name: " + title,
                                            .RowText = "Row: " + std::to_string(row - heading),
                                            .ColText = "Col: " + std::to_string(col), .Message = msg});
                                     });
    result_ = result_ && passed;
  }

  void setStatus(Workbook& book, double value) { book.SetNumberRC(kStatusRow, book.MaxCol(), value); }

  void checkProjectTables() {
    Workbook& book = win_.bvGenTbls;
    wait_.setMin(kProgressStep);
    wait_.setMax(kProgressStep * (book.NumSheets() - 1));
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
      const std::string title = book.SheetName(s);
      if (title == "GUY GEOMETRY CALCULATED") continue;
      StepProgress(wait_, kProgressStep);
      book.SetSheet(s);
      if (book.EnableProtection() || book.MaxCol() <= 0) continue;
      setStatus(book, 0);
      if (showMsgs_) {
        std::string mandatory = title, msg;
        std::int16_t loadCase = 0;
        if (!CheckMandatoryTbl(win_, mandatory, loadCase, msg)) {
          log({.LoadCase = 0, .Sheet = s, .Row = 0, .Col = 0, .TableText = "Table Name: " + title,
               .RowText = {}, .ColText = {}, .Message = msg});
          result_ = false;
        }
      }
      if (rowChecked(title)) checkRows(book, s, 0, title);
    }
  }

  void checkLoadCaseTables(std::int16_t n) {
    Workbook& book = win_.bvLCTbls.at(static_cast<std::size_t>(n - 1));
    wait_.setValue(wait_.min());
    wait_.setMin(kProgressStep);
    wait_.setMax(kProgressStep * (book.NumSheets() - 1));
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
      StepProgress(wait_, kProgressStep);
      book.SetSheet(s);
      if (book.MaxCol() <= 0) continue;
      std::string title = General::GetTitleFromSheetName(book.SheetName(s));
      if (showMsgs_) {
        std::string msg;
        std::int16_t loadCase = n;
        CheckMandatoryTbl(win_, title, loadCase, msg);
      }
      book.SetSheet(s);
      setStatus(book, 0);
      checkRows(book, s, n, title);
    }
    wait_.setValue(wait_.max());
    wait_.refresh();
  }

  frmPelmora& win_;
  DataCheckContext& context_;
  dlgWait& wait_;
  CheckRun run_;
  CheckErrorLogs logs_;
  const bool showMsgs_, measurementTables_, formulaTables_;
  bool result_ = true;
  std::set<std::string> logged_;
};

}  // namespace

bool RunCheckPasses(frmPelmora& win, dlgWait& wait, CheckErrorLogs& logs, const std::string& EditionDir,
                    bool ShowMsgs, const std::function<bool()>& passes) {
  const auto finish = [&] {
    wait.refresh();
    logs.Close();
    wait.unload();
  };
  const std::uint64_t checking = win.DataChanges;
  wait.show();
  wait.refresh();
  try {
    CleanEmptyRow_AllTbls(win, wait);
  } catch (...) {
    // The cleaning's errors are the caller's; the dialog does not stay behind.
    wait.unload();
    throw;
  }
  try {
    wait.show();
    wait.setMessage("Checking Data...");
    wait.setMin(0);
    wait.setValue(0);
    wait.refresh();
    logs.Start(EditionDir, win, ShowMsgs);
    const bool result = passes();
    finish();
    // A silent verdict counts the cells alone: the runs check again rather than trust it. A change
    // that came while the check ran is not checked.
    if (ShowMsgs && win.DataChanges == checking) {
      win.Flags.HadDataCheck = true;
      win.Flags.DataIsOk = result;
    }
    return result;
  } catch (const std::exception& e) {
    win.prompter().tell(ErrorOf(e).description());
    finish();
    // What was reached so far may be true when the error came first: the data are unchecked.
    return false;
  }
}

bool CheckAllTbls(frmPelmora& win, DataCheckContext& context, bool /*WriteToFl*/, bool ShowMsgs,
                  bool isBRVcheck, bool isISCalcCheck) {
  return DataCheck(win, context, ShowMsgs, isBRVcheck, isISCalcCheck).Run();
}

void ShowErrors(frmPelmora& win, DataCheckContext& context, ErrorStrip& strip,
                const std::string& UserAppDir, bool NoErrorMsg) {
  strip.SetStripVisible(false);
  if (!CheckAllTbls(win, context, true, true, true, false))
    DisplayErrors(win, kShowCheckErrors, strip, UserAppDir, context.EditionDir);
  else if (NoErrorMsg)
    win.prompter().tell("Data check is complete", {}, PromptIcon::Information);
  SetUpAllFlags(win);
}
