// Adding a load case after the last one and inserting one among the others: the load case's
// workbook of tables, its values in the window's per-load-case arrays, the sheet names of the load
// cases that move up, and the grids that showed them.
#include "pelmora.h"

#include "project_window_host.h"
#include "sheet_names.h"
#include "table_lists.h"
#include "table_lookup.h"
#include "table_sheet.h"
#include "vb_rules.h"

#include <optional>
#include <span>
#include <string>

namespace {

constexpr std::int16_t kInspectionEdition = 1;
constexpr std::int16_t kCableNetworkEdition = 2;

void clearRunFlags(TrackFlags& flags) {
  flags.WasSaved = false;
  flags.HadDataCheck = false;
  flags.HadLoadCalc = false;
  flags.HadAnalysisRun = false;
}

// The load-case tables of the project's list: from the first wind table to the end, less the
// inspection tables that end the list in the inspection edition. None when the standard has no
// list or the list no wind table.
std::optional<std::span<const TblInfo>> loadCaseTables(const CatalogueLists& catalogue, std::string_view standard,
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
  if (end <= static_cast<std::size_t>(first)) return std::nullopt;
  return std::span<const TblInfo>(list).subspan(static_cast<std::size_t>(first), end - static_cast<std::size_t>(first));
}

// A new workbook with one sheet per table after its first sheet, named for load case n; sheet 2
// is active.
Workbook loadCaseWorkbook(frmPelmora& win, std::span<const TblInfo> tables, std::int32_t n, std::string_view standard) {
  Workbook book;
  for (const TblInfo& info : tables)
    if (!VB::Trim(info.Title).empty())
      General::AddTblSheet(win.prompter(), book, info, n, standard, 0, win.catalogue().EditionMode());
  if (book.NumSheets() >= 2) book.SetSheet(2);
  return book;
}

// The load case whose table the grid shows, 0 for none.
std::int16_t shownLoadCase(const Workbook& grid) { return General::GetLoadCaseNum(grid.SheetName(grid.Sheet())); }

// A grid given a new load case's workbook shows it at its first table, as the workbook does.
void showNewWorkbook(Workbook& grid, const Workbook& book) {
  grid.Attach(book.Handle());
  grid.SetSheet(book.Sheet());
}

// The four arrays by load case - 1 hold the load cases, or one reset entry while there are none.
bool arraysInStep(const frmPelmora& win) {
  const auto n = static_cast<std::size_t>(win.PrjNOfLC);
  auto holds = [&](std::size_t size) { return size == n || (n == 0 && size <= 1); };
  return holds(win.bvLCTbls.size()) && holds(win.LCTitles.size()) && holds(win.LCOverrideLoads.size()) &&
         holds(win.LCGustOption.size());
}

}  // namespace

ProjectWindowHost& frmPelmora::host() const {
  if (!host_) throw VB::Error(91);
  return *host_;
}

bool frmPelmora::AddLoadCaseToPrj(std::int32_t LCnum, std::string_view std, std::int16_t twrtype,
                                  std::string_view units) {
  // Everything is checked, and the workbook made, before the window changes.
  if (LCnum != PrjNOfLC + 1 || LCnum > kMaxLoadCaseSlot || !arraysInStep(*this)) return false;
  const auto tables = loadCaseTables(catalogue_, std, twrtype, units);
  if (!tables) return false;
  Workbook book = loadCaseWorkbook(*this, *tables, LCnum, std);

  clearRunFlags(Flags);
  if (LCnum == 1) PrjCurLoadC = 1;
  const auto size = static_cast<std::size_t>(LCnum);
  bvLCTbls.resize(size);
  bvLCTbls[size - 1] = std::move(book);
  if (LCnum == 1) showNewWorkbook(bkLCTbls, bvLCTbls[0]);
  LCOverrideLoads.resize(size);
  LCGustOption.resize(size);
  LCTitles.resize(size);
  LCOverrideLoads[size - 1] = 0;
  LCGustOption[size - 1] = 0;
  LCTitles[size - 1].clear();
  ++PrjNOfLC;
  return true;
}

bool frmPelmora::InsertLoadCaseToPrj(std::int32_t LCnum) {
  const std::int32_t n = LCnum;
  if (n < 1 || n > PrjNOfLC || PrjNOfLC + 1 > kMaxLoadCaseSlot || !arraysInStep(*this)) return false;
  const auto tables = loadCaseTables(catalogue_, prjStandard, PrjTowerType, prjUnits);
  if (!tables) return false;
  ProjectWindowHost& around = host();
  Workbook book = loadCaseWorkbook(*this, *tables, n, prjStandard);

  clearRunFlags(Flags);
  const std::int16_t splitShown = shownLoadCase(bkLCSplit);
  const std::int16_t mainShown = shownLoadCase(bkLCTbls);
  for (std::int32_t k = n; k <= PrjNOfLC; ++k) {
    Workbook& moved = bvLCTbls[static_cast<std::size_t>(k - 1)];
    for (std::int32_t sheet = 2; sheet <= moved.NumSheets(); ++sheet) {
      const std::string name = moved.SheetName(sheet);
      moved.SetSheetName(sheet, General::TblSheetName(General::GetTitleFromSheetName(name),
                                                      General::GetLoadCaseNum(name) + 1, 0));
    }
  }
  const auto at = static_cast<std::ptrdiff_t>(n - 1);
  bvLCTbls.insert(bvLCTbls.begin() + at, std::move(book));
  LCTitles.insert(LCTitles.begin() + at, std::string());
  LCOverrideLoads.insert(LCOverrideLoads.begin() + at, std::int16_t{0});
  LCGustOption.insert(LCGustOption.begin() + at, std::int16_t{0});
  for (std::int32_t k = PrjNOfLC; k >= n; --k) {
    LCExpFormulaType[static_cast<std::size_t>(k + 1)] = LCExpFormulaType[static_cast<std::size_t>(k)];
    LCExpValue[static_cast<std::size_t>(k + 1)] = LCExpValue[static_cast<std::size_t>(k)];
  }
  ++PrjNOfLC;
  PrjCurLoadC = static_cast<std::int16_t>(n);

  Workbook& added = bvLCTbls[static_cast<std::size_t>(n - 1)];
  if (tclSplit.Visible && splitShown == n) showNewWorkbook(bkLCSplit, added);
  if (mainShown == n) showNewWorkbook(bkLCTbls, added);
  if (tclMain.Tab == 1) {
    if (mainShown == n) bkLCTbls.SetSheet(2);
    around.bkLCTbls_SelChange();
  }
  if (tclSplit.Visible && tclSplit.Tab == 1) {
    if (splitShown == n) bkLCSplit.SetSheet(2);
    around.bkLCSplit_SelChange();
  }
  return true;
}
