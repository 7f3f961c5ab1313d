/*
 * Makes the TENSION TEMPERATURE PULSE table by analysing the guys at a series of falling
 * temperatures and turning each tension into pulse, swing and tangent intercept.
 * calcGuyPulseSwindData checks the increment and runs PulseChart::Build, which gathers the
 * analyses first, then makes the records, then has WriteChart fill, sort and space the sheet. The
 * work changes the project's design temperature and the run's temperature shift, so both have to
 * be put back on success and on failure alike. A failed analysis travels up as an exception and is
 * told by the outer function.
 */
#include "pulse_chart.h"

#include "analysis_input_restore.h"
#include "find_tables.h"
#include "formula_rows.h"
#include "guy_geometry_lookup.h"
#include "guy_tension_formulas.h"
#include "pelmora.h"
#include "project_table_info.h"
#include "prompter.h"
#include "results_csv.h"
#include "row_setup.h"
#include "sheet_clearing.h"
#include "standard_error.h"
#include "table_flags.h"
#include "table_tree.h"
#include "vb_rules.h"
#include "wait_dialog.h"
#include "workbook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace modOutputReport {
namespace {

constexpr const char* kChartTitle = "TENSION TEMPERATURE PULSE";
constexpr const char* kPulseFormulaTitle = "[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM";
constexpr const char* kNegativeIncrement =
    "The temperature increment can't be negative: the temperatures are stepped down from the maximum.";

struct ChartRecord {
  float elevation = 0, guyAzimuth = 0, attachedAzimuth = 0, temperature = 0, tension = 0;
  std::int32_t vibrations = 0;
  double pulse = 0, swing = 0, intercept = 0, length = 0;
};

// A step that gave nothing, with what failed and where.
struct RunFailed {
  std::string why;
};

FormulaSheet::FormulaCell PulseInput(double value) { return {ResultNumberText(value), value}; }

// The first guy row of GUY GEOMETRY with the analysed guy's key; 0 when none.
std::int32_t PulseGuyRow(Workbook& book, std::int32_t sheet, const AnchorForce& guy) {
  // The key went through float, so an exact comparison with the sheet's double would fail: 150.2
  // comes back as about 150.199997, well within the 0.01 allowed. The row bounds are those of the
  // active sheet, which must therefore be GUY GEOMETRY.
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r)
    if (IsLiveRow(book, sheet, r) && std::fabs(book.NumberSRC(sheet, r, 1) - double(guy.elevation)) < 0.01 &&
        std::fabs(book.NumberSRC(sheet, r, 2) - double(guy.guyAzimuth)) < 0.01 &&
        std::fabs(book.NumberSRC(sheet, r, 8) - double(guy.attachedAzimuth)) < 0.01)
      return r;
  return 0;
}

class PulseChart {
public:
  PulseChart(PulseChartServices& s, const PulseParameters& p) : s_(s), p_(p), win_(s.run.win) {}

  void Build();

private:
  // Turns a false result into a RunFailed with the run's own failure text, so Build needs no check
  // after each step. The materials are required by the call and dropped afterwards.
  void Analyse(const std::vector<GuyTensionItem>* list, std::vector<AnchorForce>& anchors) {
    std::vector<AnalysedGuyLength> materials;
    if (!s_.tensions(s_.run, list, anchors, materials)) throw RunFailed{s_.run.failure};
  }
  bool ChartRecordOf(std::int32_t sheet, const AnchorForce& guy, float temperature, ChartRecord& record);
  void WriteChart(const std::vector<ChartRecord>& records);

  PulseChartServices& s_;
  const PulseParameters& p_;
  frmPelmora& win_;
};

bool PulseChart::ChartRecordOf(std::int32_t sheet, const AnchorForce& guy, float temperature, ChartRecord& record) {
  Workbook& book = win_.bvGenTbls;
  const std::int32_t r = PulseGuyRow(book, sheet, guy);
  if (r == 0) {
    s_.run.prompter.tell("Cant't find guy cable in the Guy Geometry.  Guy Elev = " + VB::CStr(guy.elevation) +
                             " Guy Azim = " + VB::CStr(guy.guyAzimuth) +
                             " Guy Attached Azim = " + VB::CStr(guy.attachedAzimuth),
                         {}, PromptIcon::Critical);
    return false;
  }
  const std::string type = VB::Trim(book.TextSRC(sheet, r, 3));
  const auto height = static_cast<float>(book.NumberSRC(sheet, r, 5));
  const auto radius = static_cast<float>(book.NumberSRC(sheet, r, 6));
  const auto chord = static_cast<float>(std::sqrt(double(radius) * radius + double(height) * height));
  General::GuyInfo info;
  s_.database.GetGuyInfo(type, static_cast<float>(book.NumberSRC(sheet, r, 4)), win_.prjUnits, info);
  const float tension = guy.forces[3];
  // The positions matter to the formulas: counted from 0, the vibrations stand at 5 and the
  // tension at 6, the latter being column 7 of [5_5].
  FormulaSheet::FormulaRow inputs{{type, std::nullopt},   PulseInput(book.NumberSRC(sheet, r, 1)),
                                  PulseInput(chord),      PulseInput(radius),
                                  PulseInput(info.weight), PulseInput(p_.PulseNumVibr),
                                  PulseInput(tension)};
  FormulaSheet::SetUnitConsts(win_.prjUnits);
  const bool metric = win_.prjUnits == "M";
  // The definition of [5_5] tells the conversion which unit each input has, so this must come
  // before the three calculations.
  if (metric) {
    TblInfo formula;
    if (Print::GetPrjTblInfo(win_, kPulseFormulaTitle, formula))
      FormulaSheet::ConvDataUnits(s_.run.prompter, inputs, formula, "M", "I");
  }
  record.elevation = static_cast<float>(book.NumberSRC(sheet, r, 1));
  record.guyAzimuth = static_cast<float>(book.NumberSRC(sheet, r, 2));
  record.attachedAzimuth = static_cast<float>(book.NumberSRC(sheet, r, 8));
  record.temperature = temperature;
  record.tension = tension;
  record.vibrations = p_.PulseNumVibr;
  // A tension the formulas refuse gives 0, and the row is charted all the same.
  record.pulse = record.swing = record.intercept = 0;
  FormulaSheet::CalcPulseFromGuyTenBot(s_.run.prompter, inputs, record.pulse);
  FormulaSheet::CalcSwingFromGuyTenBot(s_.run.prompter, inputs, record.swing);
  FormulaSheet::FormulaRow intercept = inputs;
  // The intercept formula takes the tension at position 5, where the pulse formula has the
  // vibrations. The change is made on a copy, so inputs keeps its own order.
  intercept[5] = intercept[6];
  FormulaSheet::CalcTanInterFromTenBot(s_.run.prompter, intercept, record.intercept);
  // Feet to metres: 10 becomes 3.048.
  if (metric) record.intercept *= 0.3048;
  record.length = guy.length.value_or(0);
  return true;
}

void PulseChart::WriteChart(const std::vector<ChartRecord>& records) {
  Workbook& book = win_.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, kChartTitle);
  // A workbook without the chart's sheet ends quietly, while a sheet without a definition throws
  // and is reported.
  if (sheet <= 0) return;
  book.SetSheet(sheet);
  GeneralWB::ClearTableRows(book, kChartTitle, sheet, FindTblInWBook);
  TblInfo info;
  if (!Print::GetPrjTblInfo(win_, kChartTitle, info))
    throw RunFailed{"the table " + std::string(kChartTitle) + " is not among the project's tables"};
  const std::int32_t first = book.FixedRows() + 1;
  std::int32_t row = first;
  for (const ChartRecord& c : records) {
    // The sheet grows by one row per record before that row is set up and written.
    book.SetMaxRow(row);
    General::SetUpProtecBookViewProp(s_.run.prompter, book, row, info);
    book.SetRow(row);
    General::SetColumnHeaders(book, info);
    const std::array<double, 10> values{VB::Round(c.temperature, 4), VB::Round(c.guyAzimuth, 4),
                                        VB::Round(c.attachedAzimuth, 4), VB::Round(c.elevation, 4),
                                        VB::Round(c.length, 4),      VB::Round(c.tension, 4),
                                        double(c.vibrations),        VB::Round(c.pulse, 4),
                                        VB::Round(c.swing, 4),       VB::Round(c.intercept, 4)};
    for (std::int32_t col = 1; col <= 10; ++col) book.SetNumberRC(row, col, values[std::size_t(col - 1)]);
    ++row;
  }
  s_.wait.setSecondRow("Reporting Data. Please wait...");
  s_.wait.refresh();
  const std::int32_t last = row - 1;
  // Without records the table stays cleared, and there is nothing to sort or to space.
  if (last < first) return;
  // Columns 1 to 4 are temperature, guy azimuth, attached azimuth and elevation. The spacing below
  // compares neighbouring rows only, so rows of equal temperature and guy azimuth must stand
  // together first.
  const std::array<std::int32_t, 4> keys{-1, 2, 3, -4};
  book.Sort(first, 1, last, book.MaxCol() - 1, keys);
  // One empty row between the (temperature, guy azimuth) groups.
  auto keyOf = [&](std::int32_t r) {
    return std::array<float, 2>{static_cast<float>(book.NumberRC(r, 1)), static_cast<float>(book.NumberRC(r, 2))};
  };
  std::array<float, 2> key = keyOf(first);
  // MaxRow is read again on each pass because every inserted row lengthens the sheet.
  for (std::int32_t r = first; r <= book.MaxRow(); ++r) {
    if (book.BlankSRC(sheet, r, 1)) continue;
    const auto here = keyOf(r);
    if (here == key) continue;
    book.SetSelection(r, 1, r, 1);
    book.InsertRows();
    // Steps onto the row just pushed down. If row 5 starts a new group, the blank takes row 5, the
    // group's first row becomes 6, and the loop goes on with 7.
    ++r;
    key = here;
  }
}

void PulseChart::Build() {
  Workbook& book = win_.bvGenTbls;
  const float design = win_.PrjDesignTemp;
  const bool balanced = win_.PrjIsBalanceGuyTension == 1;
  s_.wait.setMessage("Preparing Data, please wait...");
  s_.wait.setBarVisible(false);
  s_.wait.setSecondRowVisible(true);
  s_.wait.show();
  s_.wait.refresh();
  // An increment of 0 would keep the temperature loop on the same value for ever, so it becomes
  // 10.
  const float increment = p_.PulseTempInc == 0 ? 10.0F : p_.PulseTempInc;
  s_.run.AnalysisTempShift = 0;
  // A named object that lives until Build ends, by return or by exception, and so spans all the
  // analyses.
  const AnalysisInputRestore input(s_.run.prompter, AnalysisFile(win_, kAnalysisInput));
  std::vector<ChartRecord> records;
  const std::int32_t geometry = FindTblInWBook(book, "GUY GEOMETRY");
  if (geometry > 0) {
    book.SetSheet(geometry);
    std::vector<GuyTensionItem> guyRows;
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r)
      if (IsLiveRow(book, geometry, r))
        guyRows.push_back({static_cast<float>(book.NumberSRC(geometry, r, 1)),
                           static_cast<float>(book.NumberSRC(geometry, r, 2)),
                           static_cast<float>(book.NumberSRC(geometry, r, 8)),
                           static_cast<float>(book.NumberSRC(geometry, r, 9))});
    DeleteLoadingFile(win_);
    s_.run.AnalysisTempShift = win_.PrjDesignTemp;
    std::vector<AnchorForce> firstRun;
    Analyse(nullptr, firstRun);
    std::vector<GuyTensionItem> list;
    // With balanced tensions the steps start from the first run's results, otherwise from the
    // tensions entered in GUY GEOMETRY.
    if (balanced)
      for (const AnchorForce& a : firstRun) list.push_back({a.elevation, a.guyAzimuth, a.attachedAzimuth, a.forces[3]});
    else
      list = guyRows;
    std::vector<std::vector<AnchorForce>> steps;
    win_.PrjDesignTemp = -design;
    // Both limits are included: from 100 down to 60 by 10 gives five analyses. A maximum below the
    // minimum gives none, and the chart stays empty.
    for (float t = p_.PulseMaxTemp; t >= p_.PulseMinTemp; t -= increment) {
      s_.wait.setSecondRow("Calculating guy tensions at " + VB::CStr(t) + " deg.");
      s_.wait.refresh();
      s_.run.AnalysisTempShift = -t;
      Analyse(&list, steps.emplace_back());
    }
    // Reached only when every step succeeded; after an exception the outer function puts the
    // design temperature back.
    win_.PrjDesignTemp = design;
    s_.wait.setSecondRow("Analyzing data. Please wait...");
    s_.wait.refresh();
    // ChartRecordOf looks up its row within the bounds of the active sheet, so GUY GEOMETRY is
    // selected again after the analyses.
    book.SetSheet(geometry);
    // Repeats the subtractions of the loop above from the same start, so each step gets exactly
    // the temperature it was analysed at.
    float t = p_.PulseMaxTemp;
    for (const auto& step : steps) {
      const std::size_t guys = std::min(guyRows.size(), step.size());
      for (std::size_t j = 0; j < guys; ++j) {
        ChartRecord record;
        // An analysed guy that GUY GEOMETRY does not have gets no row.
        if (ChartRecordOf(geometry, step[j], t, record)) records.push_back(record);
      }
      t -= increment;
    }
  }
  s_.wait.setSecondRow("Formating data. Please wait...");
  s_.wait.refresh();
  WriteChart(records);
  const std::int32_t node = GetNodeIDByTbl(win_, kChartTitle, 0);
  if (node > 0) {
    TreeNode& chart = win_.tvTables.Item(node);
    win_.tvTables.SetSelectedItem(&chart);
    if (s_.showNode) s_.showNode(chart);
  }
}

}  // namespace

void calcGuyPulseSwindData(PulseChartServices& services, const PulseParameters& parameters) {
  frmPelmora& win = services.run.win;
  // A negative increment would raise the temperature at each step, away from the minimum that ends
  // the loop in Build.
  if (parameters.PulseTempInc < 0) {
    services.run.prompter.tell(kNegativeIncrement, {}, PromptIcon::Exclamation);
    return;
  }
  // Kept out here as well, since an exception skips the line in Build that restores it.
  const float design = win.PrjDesignTemp;
  // Restores the shared temperatures and unloads the wait dialog before the message is shown.
  auto failed = [&](const std::string& text) {
    win.PrjDesignTemp = design;
    services.run.AnalysisTempShift = 0;
    services.wait.unload();
    services.run.prompter.tell(text, {}, PromptIcon::Critical);
  };
  try {
    // The temporary is gone at the end of this statement, along with all that Build held, before
    // the dialog is unloaded.
    PulseChart(services, parameters).Build();
    services.wait.unload();
    services.run.AnalysisTempShift = 0;
  } catch (const RunFailed& failure) {
    failed("The TENSION TEMPERATURE PULSE table was not made: " + failure.why + ".");
  } catch (const std::exception& error) {
    failed(StandardErrorText(ErrorOf(error), "calcGuyPulseSwindData", CodeUnit::Module, "modOutputReport"));
  }
}

}  // namespace modOutputReport
