// Inserting a load case among the others: the later load cases move up a number in their sheet
// names, values and undo buffers, and the grids that showed the number show the new load case.
#include "pelmora.h"

#include "load_case_workbooks.h"
#include "project_window_host.h"
#include "table_undo.h"

#include <string>

namespace {

// A grid given a new load case's workbook shows it at its first table, as the workbook does.
void showNewWorkbook(Workbook& grid, const Workbook& book) {
  grid.Attach(book.Handle());
  grid.SetSheet(book.Sheet());
}

}  // namespace

bool frmPelmora::InsertLoadCaseToPrj(std::int32_t LCnum) {
  const std::int32_t n = LCnum;
  if (n < 1 || n > PrjNOfLC || PrjNOfLC + 1 > kMaxLoadCaseSlot || !LoadCaseArraysInStep(*this)) return false;
  const auto tables = LoadCaseTables(catalogue_, prjStandard, PrjTowerType, prjUnits);
  if (!tables) return false;
  ProjectWindowHost& around = host();
  Workbook book = NewLoadCaseWorkbook(*this, *tables, n, prjStandard);

  ClearLoadCaseRunFlags(*this);
  const std::int16_t splitShown = ShownLoadCase(bkLCSplit);
  const std::int16_t mainShown = ShownLoadCase(bkLCTbls);
  for (std::int32_t k = n; k <= PrjNOfLC; ++k) RenumberLoadCaseSheets(bvLCTbls[static_cast<std::size_t>(k - 1)], 1);
  const auto at = static_cast<std::ptrdiff_t>(n - 1);
  bvLCTbls.insert(bvLCTbls.begin() + at, std::move(book));
  LinkTableBooks();
  LCTitles.insert(LCTitles.begin() + at, std::string());
  LCOverrideLoads.insert(LCOverrideLoads.begin() + at, std::int16_t{0});
  LCGustOption.insert(LCGustOption.begin() + at, std::int16_t{0});
  for (std::int32_t k = PrjNOfLC; k >= n; --k) {
    LCExpFormulaType[static_cast<std::size_t>(k + 1)] = LCExpFormulaType[static_cast<std::size_t>(k)];
    LCExpValue[static_cast<std::size_t>(k + 1)] = LCExpValue[static_cast<std::size_t>(k)];
  }
  ++PrjNOfLC;
  // The undo buffers follow their tables to the new numbers.
  RenumberUndoBuffers(*this, [n](std::int16_t k) { return k >= n ? static_cast<std::int16_t>(k + 1) : k; });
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
  SelectShownUndoBuffer(*this, around);
  return true;
}
