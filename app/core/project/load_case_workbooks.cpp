/*
 * Picks the load-case tables out of a catalogue list, makes workbooks from them and keeps sheet
 * names and load-case numbers in step. A sheet's name carries its load-case number: ShownLoadCase
 * reads it back and RenumberLoadCaseSheets rewrites it. The formatted sheets stay with the window
 * in NewLoadCaseSheets, and new workbooks are copies of them.
 */
#include "load_case_workbooks.h"

#include "editions.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_lists.h"
#include "table_lookup.h"
#include "table_sheet.h"
#include "vb_rules.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

std::optional<std::span<const TblInfo>> LoadCaseTables(const CatalogueLists& catalogue, std::string_view standard,
                                                       std::int16_t towerType, std::string_view units) {
  const std::int16_t edition = catalogue.EditionMode();
  const std::string name = BaseTblInfoListName(edition, standard, towerType, VB::UCase(units) == "I");
  if (name.empty()) return std::nullopt;
  // An empty list is turned away before the search below, which needs the index of the last table.
  const std::vector<TblInfo>& list = catalogue.List(name);
  if (list.empty()) return std::nullopt;
  const std::string_view wind = edition == kCableNetworkEdition ? "ENVIRONMENTAL LOADS" : "WIND LOADING";
  const std::int16_t first = General::FindTblIndex(wind, list, static_cast<std::int16_t>(list.size() - 1));
  if (first < 0) return std::nullopt;
  std::size_t end = list.size();
  if (edition == kInspectionEdition) {
    // With 20 tables, the first wind table at index 12 and 3 inspection tables, end becomes 17 and
    // the span holds indexes 12 to 16. A negative count is taken as 0, and a count above the
    // list's size leaves end at 0, so there is no result.
    const auto inspection = static_cast<std::size_t>(std::max(catalogue.NumInspTbls(name), 0));
    end = inspection < end ? end - inspection : 0;
  }
  const auto from = static_cast<std::size_t>(first);
  if (end <= from) return std::nullopt;
  return std::span<const TblInfo>(list).subspan(from, end - from);
}

// The span and the pointers refer to the catalogue's own list, which must outlive this object.
struct LoadCaseSheets {
  std::span<const TblInfo> tables;
  std::string standard;
  Workbook book;                       // made for load case 1
  std::vector<const TblInfo*> sheets;  // the table of sheet 2, 3, ...

  // The list is recognised by its address and size, not its contents. The standard is compared too
  // because the sheets are made with it.
  bool MadeFor(std::span<const TblInfo> list, std::string_view std) const {
    return tables.data() == list.data() && tables.size() == list.size() && standard == std;
  }
};

namespace {

std::shared_ptr<LoadCaseSheets> makeLoadCaseSheets(frmPelmora& win, std::span<const TblInfo> tables,
                                                   std::string_view standard) {
  auto made = std::make_shared<LoadCaseSheets>();
  made->tables = tables;
  made->standard = std::string(standard);
  Workbook& book = made->book;
  for (const TblInfo& info : tables) {
    if (VB::Trim(info.Title).empty()) continue;
    // AddTblSheet may add no sheet for a table, so the count decides whether the table is
    // recorded. That keeps sheets[0] the table of sheet 2, as the renaming in NewLoadCaseWorkbook
    // needs.
    const std::int32_t before = book.NumSheets();
    General::AddTblSheet(win.prompter(), book, info, 1, standard, 0, win.catalogue().EditionMode());
    if (book.NumSheets() > before) made->sheets.push_back(&info);
  }
  if (book.NumSheets() >= 2) book.SetSheet(2);
  return made;
}

}  // namespace

Workbook NewLoadCaseWorkbook(frmPelmora& win, std::span<const TblInfo> tables, std::int32_t n,
                             std::string_view standard) {
  auto& made = win.NewLoadCaseSheets;
  if (!made || !made->MadeFor(tables, standard)) made = makeLoadCaseSheets(win, tables, standard);
  // The kept sheets already bear the names of load case 1, so only other numbers need new names.
  if (n == 1) return made->book.Copy();
  std::vector<std::string> names;
  names.reserve(made->sheets.size());
  for (const TblInfo* info : made->sheets) names.push_back(General::TblSheetName(info->Title, n, 0));
  return made->book.Copy(2, names);
}

std::int16_t ShownLoadCase(const Workbook& grid) { return General::GetLoadCaseNum(grid.SheetName(grid.Sheet())); }

void RenumberLoadCaseSheets(Workbook& book, std::int32_t delta) {
  for (std::int32_t sheet = 2; sheet <= book.NumSheets(); ++sheet) {
    const std::string name = book.SheetName(sheet);
    // The new number is counted from the present name, so a second call shifts again: with delta
    // -1 a sheet of load case 5 becomes one of 4, then of 3.
    book.SetSheetName(sheet, General::TblSheetName(General::GetTitleFromSheetName(name),
                                                   General::GetLoadCaseNum(name) + delta, 0));
  }
}

bool LoadCaseArraysInStep(const frmPelmora& win) {
  const auto n = static_cast<std::size_t>(win.PrjNOfLC);
  // With three load cases each array must have exactly three entries; sizes 0 and 1 both pass when
  // there are none.
  auto holds = [&](std::size_t size) { return size == n || (n == 0 && size <= 1); };
  return holds(win.bvLCTbls.size()) && holds(win.LCTitles.size()) && holds(win.LCOverrideLoads.size()) &&
         holds(win.LCGustOption.size());
}

void ClearLoadCaseRunFlags(frmPelmora& win) {
  // A run compares this count at its end with the one it began with, so a change made meanwhile
  // shows even though the flags are cleared as well.
  ++win.DataChanges;
  TrackFlags& flags = win.Flags;
  flags.WasSaved = false;
  flags.HadDataCheck = false;
  flags.HadLoadCalc = false;
  flags.HadAnalysisRun = false;
}
