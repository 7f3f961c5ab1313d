#include "report_sheets.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_lookup.h"
#include "table_sheet.h"
#include "output_libraries.h"
#include "vb_rules.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

namespace {

// A report sheet is a table sheet without its comments column. A definition that has no sheet
// makes none.
void addReportSheet(frmPelmora& win, Workbook& book, const TblInfo& def, std::int16_t loadCase,
                    std::string_view standard, float elevation) {
  const std::int32_t sheets = book.NumSheets();
  General::AddTblSheet(win.prompter(), book, def, loadCase, standard, elevation, win.catalogue().EditionMode());
  if (book.NumSheets() > sheets) book.SetMaxCol(book.MaxCol() - 1);
}

// The levels of the per-level sheets; a report without room for all of them makes none, and
// the user is told.
std::vector<float> torsionResistorLevels(frmPelmora& win, std::string_view title) {
  TorsionResistorLevels levels = ReadTorsionResistorLevels();
  if (levels.TooMany)
    win.prompter().tell("The guyed-mast output holds more than " + std::to_string(kMaxTorsionResistorLevels) +
                            " torsion-resistor levels. No table " + std::string(title) +
                            " is made for its levels.",
                        {}, PromptIcon::Exclamation);
  return std::move(levels.Elevations);
}

}  // namespace

TorsionResistorLevels ReadTorsionResistorLevels() {
  std::array<float, kMaxTorsionResistorLevels> levels{};
  auto* getNumberOfTR =
      OutputLibraries::TorvixC().Function<std::int32_t(float*, std::int32_t)>("GetNumberOfTR");
  if (!getNumberOfTR) return {};
  const std::int32_t count = getNumberOfTR(levels.data(), kMaxTorsionResistorLevels);
  if (count == -1) return {.Elevations = {}, .TooMany = true};
  if (count < 0) return {};
  return {.Elevations = std::vector<float>(levels.begin(), levels.begin() + count)};
}

void AddInputTblsToLoadsRep(frmPelmora& win, std::int32_t reptype, std::string_view standard,
                            std::int16_t /*twrtype*/, std::string_view /*units*/, bool isAddToMast) {
  try {
    if (!isAddToMast) win.bvRepTbls = Workbook();
    const auto& list = win.TblInfoList;
    for (std::size_t k = 1; k < list.size(); ++k) {
      const TblInfo& def = list[k];
      if (def.RepType != reptype || def.PerLoadCase) continue;
      if (isAddToMast && FindTblInWBook(win.bvRepTbls, def.Title) > 0) continue;
      addReportSheet(win, win.bvRepTbls, def, 0, standard, 0);
    }
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "AddInputTblsToLoadsRep", CodeUnit::Form, "frmPelmora");
  }
}

void AddLoadCaseToLoadsRep(frmPelmora& win, std::int32_t reptype, std::int16_t LCnum,
                           std::string_view /*standard*/, std::int16_t /*twrtype*/,
                           std::string_view /*units*/, bool isAddToMast) {
  if (LCnum < 1) throw VB::Error(9);
  const auto n = static_cast<std::size_t>(LCnum);
  if (!isAddToMast) {
    win.bvLCRepTbls.resize(n);
    win.bvLCRepTbls[n - 1] = Workbook();
    if (LCnum == 1) win.bkLoadsRep.Attach(win.bvLCRepTbls[0].Handle());
  }
  if (n > win.bvLCRepTbls.size()) throw VB::Error(9);
  Workbook& book = win.bvLCRepTbls[n - 1];

  const auto& list = win.TblInfoList;
  const std::int16_t k0 = General::FindTblIndex("WIND LOADING", list, static_cast<std::int16_t>(list.size() - 1));
  if (k0 < 0) throw VB::Error(9);
  for (std::size_t k = static_cast<std::size_t>(k0); k < list.size(); ++k) {
    const TblInfo& def = list[k];
    if (VB::Trim(def.Title).empty() || def.RepType != reptype || !def.PerLoadCase) continue;
    const std::vector<float> levels = def.PerTRLevel ? torsionResistorLevels(win, def.Title) : std::vector<float>{0};
    for (const float elevation : levels) {
      // By the sheet's whole name, so that a level made before is not made again.
      if (FindTblInWBook(book, General::TblSheetName(def.Title, LCnum, elevation)) > 0) continue;
      addReportSheet(win, book, def, LCnum, win.prjStandard, elevation);
    }
  }
  if (book.NumSheets() >= 2) book.SetSheet(2);
}
