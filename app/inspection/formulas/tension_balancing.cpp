/*
 * Balances the measured guy tensions through a chain of up to five analysis runs and writes the
 * tensions found back into the table. The first run takes no guy list, the third takes the table's
 * own measured tensions, and the others take lists built from the anchor forces of the run before.
 * Guards put the temperature shift and the sheet's initial tensions back on leaving, also after an
 * early return or an exception. The table is filled after the last run has succeeded.
 */
#include "tension_balancing.h"

#include "analysis_input_restore.h"

#include "find_tables.h"
#include "pelmora.h"
#include "prompter.h"
#include "standard_error.h"
#include "workbook.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace modOutputReport {
namespace {

constexpr const char* kAnalysisFailed =
    "The program didn't use Analysis engine to calculate Measured Guy Tensions due to and error in the data "
    "input/output.";
constexpr const char* kKeyMissing =
    "Can't find data with the unique key combination (Guy Elev + Guy Azim + Guy Att Azim) in the balanced tensions.";

// Column 9 (the initial tensions) of the GUY GEOMETRY sheet, put back when the balancing ends.
class InitialTensionsRestore {
public:
  // Keeps the cells with their types, in order from the first row below the fixed ones. The
  // destructor counts rows the same way, so the fixed rows must not change while this object
  // lives.
  InitialTensionsRestore(Workbook& book, std::int32_t sheet) : book_(book), sheet_(sheet) {
    book_.SetSheet(sheet_);
    for (std::int32_t r = book_.FixedRows() + 1; r <= book_.MaxRow(); ++r) cells_.push_back(book_.ValueRC(r, 9));
  }
  // Selects the sheet again, since another may be current by now. A cell that held neither number
  // nor text goes back as empty text.
  ~InitialTensionsRestore() {
    book_.SetSheet(sheet_);
    std::int32_t r = book_.FixedRows();
    for (const CellValue& cell : cells_) {
      ++r;
      if (const auto* number = std::get_if<double>(&cell)) book_.SetNumberRC(r, 9, *number);
      else if (const auto* text = std::get_if<std::string>(&cell)) book_.SetTextRC(r, 9, *text);
      else book_.SetTextRC(r, 9, "");
    }
  }
  InitialTensionsRestore(const InitialTensionsRestore&) = delete;
  InitialTensionsRestore& operator=(const InitialTensionsRestore&) = delete;

private:
  Workbook& book_;
  std::int32_t sheet_;
  std::vector<CellValue> cells_;
};

std::vector<GuyTensionItem> ListOf(const std::vector<AnchorForce>& result) {
  std::vector<GuyTensionItem> list;
  for (const AnchorForce& a : result) list.push_back({a.elevation, a.guyAzimuth, a.attachedAzimuth, a.forces[3]});
  return list;
}

// Gives nothing for a column past the row's end or for a cell of another type; a double is not
// converted.
std::optional<float> FloatAt(const std::vector<ResultCell>& row, std::size_t c) {
  if (const auto* f = c < row.size() ? std::get_if<float>(&row[c]) : nullptr) return *f;
  return std::nullopt;
}

// The measured row's key and tension; nothing for a row whose guy was not worked out.
std::optional<GuyTensionItem> MeasuredItem(const std::vector<ResultCell>& row) {
  const auto e = FloatAt(row, kGuyElevation), az = FloatAt(row, kGuyAzimuth), att = FloatAt(row, kAttachedAzimuth),
             t = FloatAt(row, kMeasuredTension);
  if (!e || !az || !att || !t) return std::nullopt;
  return GuyTensionItem{*e, *az, *att, *t};
}

}  // namespace

void ModifyGuyTensUsingAnalysis(CellTable& table, AnalysedGuyRun& run, InspectionResults& results) {
  frmPelmora& win = run.win;
  results.BalGuyDataInit.clear();
  results.BalGuyDataMeas.clear();
  const AnalysisInputRestore input(run.prompter, AnalysisFile(win, kAnalysisInput));
  // Declared ahead of the try block, so the shift is zeroed even when a run throws.
  struct ShiftReset {
    float& shift;
    ~ShiftReset() { shift = 0; }
  } reset{run.AnalysisTempShift};
  try {
    const float design = win.PrjDesignTemp;
    // The first row's reading temperature stands for the whole table; an empty table or a cell
    // without a float gives 0.
    const float first = table.empty() ? 0.0F : FloatAt(table.front(), kReadingTemperature).value_or(0);
    std::vector<AnchorForce> a1, a3, a4, unused;
    std::vector<AnalysedGuyLength> scratch, init, meas;
    auto analyse = [&](float shift, const std::vector<GuyTensionItem>* list, std::vector<AnchorForce>& anchors,
                       std::vector<AnalysedGuyLength>& materials) {
      run.AnalysisTempShift = shift;
      if (getGuyTensFromTVQ(run, list, anchors, materials)) return true;
      run.AnalysisTempShift = 0;
      run.prompter.tell(std::string(kAnalysisFailed) + "\r\n\r\nThe run failed: " + run.failure + ".", {},
                        PromptIcon::Critical);
      return false;
    };
    if (!analyse(design, nullptr, a1, scratch)) return;
    const std::vector<GuyTensionItem> designList = ListOf(a1);
    if (!analyse(first, &designList, unused, init)) return;
    const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, "GUY GEOMETRY");
    if (sheet > 0) {
      // Lives to the end of this block, so the column is put back before the table is filled.
      const InitialTensionsRestore keep(win.bvGenTbls, sheet);
      std::vector<GuyTensionItem> measured;
      for (const auto& row : table)
        if (const auto item = MeasuredItem(row)) measured.push_back(*item);
      if (!analyse(design, &measured, a3, scratch)) return;
      const std::vector<GuyTensionItem> measuredList = ListOf(a3);
      if (!analyse(first, &measuredList, a4, scratch)) return;
      const std::vector<GuyTensionItem> adjustedList = ListOf(a4);
      if (!analyse(design, &adjustedList, unused, meas)) return;
    }
    if (sheet > 0) {
      // A key may fail after earlier rows were overwritten; this copy takes the whole table back.
      const CellTable copy = table;
      for (auto& row : table) {
        const auto item = MeasuredItem(row);
        if (!item) continue;
        // The index found in a4 also picks the guy in a1 and a3, so the runs must list their
        // anchors in the same order. Elevation 100.005 matches 100, but 100.02 does not.
        std::size_t u = 0;
        while (u < a4.size() && !(std::fabs(a4[u].elevation - item->elevation) < 0.01F &&
                                  std::fabs(a4[u].guyAzimuth - item->guyAzimuth) < 0.01F &&
                                  std::fabs(a4[u].attachedAzimuth - item->attachedAzimuth) < 0.01F))
          ++u;
        if (u >= a4.size() || u >= a1.size() || u >= a3.size()) {
          run.prompter.tell(kKeyMissing, {}, PromptIcon::Critical);
          table = copy;
          break;
        }
        const float analysed = a1[u].forces[3];
        row[kMeasuredTension] = a3[u].forces[3];
        row[kDesignTempTension] = a4[u].forces[3];
        row[kInitialTension] = analysed;
        row[kLowerLimit] = 0.9 * analysed;
        row[kUpperLimit] = 1.1 * analysed;
      }
      // A key that is not found ends just the row loop, so the lengths are still stored then.
      results.BalGuyDataInit = std::move(init);
      results.BalGuyDataMeas = std::move(meas);
    }
    DeleteLoadingFile(win);
  } catch (const std::exception& error) {
    run.prompter.tell(StandardErrorText(ErrorOf(error), "ModifyGuyTensUsingAnalysis", CodeUnit::Module,
                                        "modOutputReport"));
  }
}

}  // namespace modOutputReport
