#include "load_case_workbooks.h"

#include "editions.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_lists.h"
#include "table_lookup.h"
#include "table_sheet.h"
#include "vb_rules.h"

#include <algorithm>
#include <string>

std::optional<std::span<const TblInfo>> LoadCaseTables(const CatalogueLists& catalogue, std::string_view standard,
                                                       std::int16_t towerType, std::string_view units) {
  const std::int16_t edition = catalogue.EditionMode();
  const std::string name = BaseTblInfoListName(edition, standard, towerType, VB::UCase(units) == "I");
  if (name.empty()) return std::nullopt;
  const std::vector<TblInfo>& list = catalogue.List(name);
  if (list.empty()) return std::nullopt;
  const std::string_view wind = edition == kCableNetworkEdition ? "ENVIRONMENTAL LOADS" : "WIND LOADING";
  const std::int16_t first = General::FindTblIndex(wind, list, static_cast<std::int16_t>(list.size() - 1));
  if (first < 0) return std::nullopt;
  std::size_t end = list.size();
  if (edition == kInspectionEdition) {
    const auto inspection = static_cast<std::size_t>(std::max(catalogue.NumInspTbls(name), 0));
    end = inspection < end ? end - inspection : 0;
  }
  const auto from = static_cast<std::size_t>(first);
  if (end <= from) return std::nullopt;
  return std::span<const TblInfo>(list).subspan(from, end - from);
}

Workbook NewLoadCaseWorkbook(frmPelmora& win, std::span<const TblInfo> tables, std::int32_t n,
                             std::string_view standard) {
  Workbook book;
  for (const TblInfo& info : tables)
    if (!VB::Trim(info.Title).empty())
      General::AddTblSheet(win.prompter(), book, info, n, standard, 0, win.catalogue().EditionMode());
  if (book.NumSheets() >= 2) book.SetSheet(2);
  return book;
}

std::int16_t ShownLoadCase(const Workbook& grid) { return General::GetLoadCaseNum(grid.SheetName(grid.Sheet())); }

void RenumberLoadCaseSheets(Workbook& book, std::int32_t delta) {
  for (std::int32_t sheet = 2; sheet <= book.NumSheets(); ++sheet) {
    const std::string name = book.SheetName(sheet);
    book.SetSheetName(sheet, General::TblSheetName(General::GetTitleFromSheetName(name),
                                                   General::GetLoadCaseNum(name) + delta, 0));
  }
}

bool LoadCaseArraysInStep(const frmPelmora& win) {
  const auto n = static_cast<std::size_t>(win.PrjNOfLC);
  auto holds = [&](std::size_t size) { return size == n || (n == 0 && size <= 1); };
  return holds(win.bvLCTbls.size()) && holds(win.LCTitles.size()) && holds(win.LCOverrideLoads.size()) &&
         holds(win.LCGustOption.size());
}

void ClearLoadCaseRunFlags(TrackFlags& flags) {
  flags.WasSaved = false;
  flags.HadDataCheck = false;
  flags.HadLoadCalc = false;
  flags.HadAnalysisRun = false;
}
