/*
 * Checks the workbook tables that the inspection reports depend on and writes what it finds to a
 * text log and a binary log. INST_CheckAllTbls builds an InspectionCheck, whose Run hands
 * RunCheckPasses a body that checks the structure, then the projected-area references, then the
 * tables sheet by sheet. The selected report titles decide which tables are mandatory, while the
 * guy tension method and the guy-table switch decide which are checked at all. With reporting off
 * nothing is logged by this class, but failed leg readings and failed table rows still make the
 * result false.
 */
#include "inspection_check.h"

#include "check_error_logs.h"
#include "check_progress.h"
#include "check_table.h"
#include "cross_table_checks.h"
#include "error_report.h"
#include "find_tables.h"
#include "leg_readings.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "strip_line.h"
#include "table_command_host.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>

namespace {

constexpr std::string_view kGuyGeometryTable = "GUY GEOMETRY";
constexpr std::string_view kReadingsTable = "TRANSIT READINGS";
constexpr std::string_view kTwist = "TOWER TWIST";
constexpr std::string_view kVerticality = "TOWER VERTICALITY AND STRAIGHTNESS";
constexpr std::string_view kMeasuredTensions = "MEASURED GUY TENSIONS";
constexpr std::string_view kTurnbuckleGaps = "MEASURED TURNBUCKLE GAP";
constexpr std::int32_t kLastSheetOfNoTable = 2;

constexpr const auto& kMethodTables = kGuyTensionTables;
// The tables whose cells the check reads.
constexpr std::string_view kCheckedTables[] = {
    "LATTICE PANEL GEOMETRY", "MAST GEOMETRY",     "LATTICE MAST MATERIALS", "MATERIAL TYPES",
    kGuyGeometryTable,             "TRANSIT LOCATION",  kReadingsTable,         "GUY ASSEMBLIES",
    kMethodTables[0],         kMethodTables[1],    kMethodTables[2],         kMethodTables[3]};

bool isOneOf(std::string_view title, std::initializer_list<std::string_view> titles) {
  return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// The index doubles as the method number compared with PrjGuyTensTblFl; -1 marks a title that is
// no method table.
std::int16_t methodOf(std::string_view title) {
  for (std::size_t k = 0; k < kMethodTables.size(); ++k)
    if (title == kMethodTables[k]) return static_cast<std::int16_t>(k);
  return -1;
}

// A table is mandatory only while a selected report needs it: GUY ASSEMBLIES, for example, when
// the measured tensions or the turnbuckle gaps are printed. Of the method tables only the one
// chosen by PrjGuyTensTblFl can be mandatory, and a title not listed here is never so.
bool isRequired(const frmPelmora& win, const ReportTitles& titles, std::string_view title) {
  const auto printed = [&](std::string_view t) { return InRepLst(win, titles, t); };
  if (isOneOf(title, {"LATTICE PANEL GEOMETRY", "MAST GEOMETRY", "LATTICE MAST MATERIALS", "MATERIAL PROPERTIES"}))
    return printed(kTwist) || printed(kVerticality) || printed(kMeasuredTensions) || printed(kTurnbuckleGaps);
  if (title == kGuyGeometryTable) return win.PrjTowerType <= 1 && printed(kMeasuredTensions);
  if (isOneOf(title, {"TRANSIT LOCATION", kReadingsTable})) return printed(kTwist) || printed(kVerticality);
  if (title == "GUY ASSEMBLIES") return printed(kMeasuredTensions) || printed(kTurnbuckleGaps);
  const std::int16_t method = methodOf(title);
  return method >= 0 && win.PrjGuyTensTblFl == method && printed(kMeasuredTensions);
}

class InspectionCheck {
public:
  InspectionCheck(frmPelmora& win, DataCheckContext& context, const ReportTitles& titles, bool msgFlag,
                  bool guyTables)
      : win_(win), context_(context), titles_(titles), wait_(context.Host.Wait()), run_(win, context.Services),
        reporting_(msgFlag), guyTables_(guyTables) {}

  bool Run() {
    return RunCheckPasses(win_, wait_, logs_, context_.EditionDir, reporting_, [this] {
      if (win_.PrjTowerType != 3) checkStructure();
      CheckProjectedAreaReferences(win_, counted_);
      checkTables();
      return result_;
    });
  }

private:
  void log(const CheckFinding& f) {
    logs_.WriteErrTxtLog({}, f.TableText, f.RowText, f.ColText, f.Message);
    logs_.WriteErrBinLog(0, f.Sheet, f.Row, f.Col, StripLine(win_, f));
  }

  // The tower's regions and the leg readings.
  void checkStructure() {
    CheckTowerRegions(win_, context_.Host, wait_, counted_, true);
    std::string msg;
    std::int16_t sheet = 0, col = 0;
    std::int32_t row = 0;
    // Failed leg readings count even when not reporting, unlike the findings that go through
    // counted_.
    if (CheckLegRead(win_, msg, sheet, row, col)) return;
    result_ = false;
    if (!reporting_) return;
    Workbook& book = win_.bvGenTbls;
    // Logged row numbers leave out the heading rows: sheet row 5 under 2 heading rows reads "Row:
    // 3" in the text, while the finding itself keeps row 5. Without a sheet nothing is subtracted.
    std::int32_t heading = 0;
    if (sheet > 0) {
      book.SetSheet(sheet);
      heading = book.FixedRows();
    }
    log({.Sheet = sheet, .Row = row, .Col = col, .TableText = "Table Name: " + std::string(kReadingsTable),
         .RowText = "Row: " + std::to_string(row - heading), .ColText = "Col: " + std::to_string(col),
         .Message = msg});
  }

  // With PrjGuyTensTblFl at 1, only the method table of index 1 passes the first test. Without
  // guyTables_ that one is left out too, together with the guy geometry.
  bool checked(std::string_view title) const {
    if (const std::int16_t method = methodOf(title); method >= 0 && method != win_.PrjGuyTensTblFl) return false;
    if (!guyTables_ && (title == kGuyGeometryTable || methodOf(title) >= 0)) return false;
    return std::find(std::begin(kCheckedTables), std::end(kCheckedTables), title) != std::end(kCheckedTables);
  }

  void checkTables() {
    Workbook& book = win_.bvGenTbls;
    wait_.setMin(kProgressStep);
    // The loop starts at sheet 2, so 10 sheets make 9 steps and a maximum of 9 times
    // kProgressStep.
    wait_.setMax(kProgressStep * (book.NumSheets() - 1));
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
      StepProgress(wait_, kProgressStep);
      book.SetSheet(s);
      // Cleared before the title is looked at, so sheets that are not checked lose their old mark
      // as well.
      if (book.MaxCol() > 0) book.SetNumberRC(kStatusRow, book.MaxCol(), 0);
      const std::string title = General::GetTitleFromSheetName(book.SheetName(s));
      if (!checked(title)) continue;
      // Missing mandatory tables are looked for only when reporting; the rows below are checked in
      // both modes, and also after a missing table was logged.
      if (reporting_) {
        std::string msg;
        if (!INST_CheckMandatoryTbl(win_, titles_, title, 0, msg)) {
          result_ = false;
          log({.Sheet = s, .TableText = "Table Name: " + title, .RowText = {}, .ColText = {}, .Message = msg});
        }
      }
      // The mandatory test searches this same workbook, so the sheet is selected again before its
      // heading rows are counted.
      book.SetSheet(s);
      const std::int32_t heading = book.FixedRows();
      const bool passed =
          CheckTblRows(run_, book, s, title, [&](std::int32_t row, std::int16_t col, const std::string& msg) {
            if (reporting_)
              log({.Sheet = s, .Row = row, .Col = col, .TableText = "Table Name: " + title,
                   .RowText = "Row: " + std::to_string(row - heading), .ColText = "Col: " + std::to_string(col),
                   .Message = msg});
          });
      // The result can only turn from true to false, so a later good table does not hide an
      // earlier failure. The rows were already checked above, so every eligible table is visited
      // even after one has failed.
      result_ = result_ && passed;
    }
  }

  frmPelmora& win_;
  DataCheckContext& context_;
  const ReportTitles& titles_;
  dlgWait& wait_;
  CheckRun run_;
  CheckErrorLogs logs_;
  const bool reporting_, guyTables_;
  bool result_ = true;
  // The findings that count only in a reporting check.
  const FindingSink counted_ = [this](const CheckFinding& f) {
    if (!reporting_) return;
    log(f);
    result_ = false;
  };
};

}  // namespace

bool INST_CheckAllTbls(frmPelmora& win, DataCheckContext& context, const ReportTitles& titles, bool /*WriteToFl*/,
                       bool MsgFlag, bool GuyTblFlag) {
  return InspectionCheck(win, context, titles, MsgFlag, GuyTblFlag).Run();
}

// Go by the return value: msg is a finished message only when it is false. Load case 0 means the
// general tables, and load case 1 the first element of bvLCTbls.
bool INST_CheckMandatoryTbl(frmPelmora& win, const ReportTitles& titles, std::string_view title,
                            std::int16_t loadCase, std::string& msg) {
  msg.clear();
  if (!isRequired(win, titles, title)) return true;
  msg = "ERROR: ";
  Workbook& book = loadCase == 0 ? win.bvGenTbls : win.bvLCTbls.at(static_cast<std::size_t>(loadCase - 1));
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet > 0 && !EmptyTbl(book, sheet)) return true;
  msg += "Mandatory Table! No Data!";
  return false;
}

// A title counts as printed when its flag is nonzero; flags[k] belongs to titles[k], the first
// five are compared, and letter case does not matter.
bool InRepLst(const frmPelmora& win, const ReportTitles& titles, std::string_view title) {
  std::array<std::int16_t, 6> flags{};
  win.GetInspectrepTbls(flags);
  const std::string wanted = VB::UCase(title);
  for (std::size_t k = 0; k < 5; ++k)
    if (flags[k] != 0 && VB::UCase(titles[k]) == wanted) return true;
  return false;
}

// Returns 0 for a row with this position, type and diameter, -2 when the position is there with
// another type or diameter, -1 when no row has the position or there is no table, and -3 after an
// exception was shown. The loop runs to the end, so among several rows at one position the last
// decides.
std::int32_t IsInGuyGeomTbl(frmPelmora& win, float azimuth, float elevation, std::string_view guyType,
                            float diameter) {
  try {
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, kGuyGeometryTable);
    if (sheet <= kLastSheetOfNoTable) return -1;
    book.SetSheet(sheet);
    std::int32_t code = -1;
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      // Cells are narrowed to single precision before the exact comparison with the float
      // arguments; a cell holding 0.1 as a double would otherwise differ from 0.1f.
      if (VB::CSng(book.NumberSRC(sheet, r, 1)) != elevation || VB::CSng(book.NumberSRC(sheet, r, 2)) != azimuth)
        continue;
      const bool same = VB::UCase(VB::Trim(book.TextSRC(sheet, r, 3))) == VB::UCase(VB::Trim(guyType)) &&
                        VB::CSng(book.NumberSRC(sheet, r, 4)) == diameter;
      code = same ? 0 : -2;
    }
    return code;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "IsInGuyGeomTbl", CodeUnit::Form, "frmPelmora");
    return -3;
  }
}
