// Adding a load case after the last one: its workbook of tables and its values in the window's
// per-load-case arrays.
#include "pelmora.h"

#include "load_case_workbooks.h"

#include <string>

bool frmPelmora::AddLoadCaseToPrj(std::int32_t LCnum, std::string_view std, std::int16_t twrtype,
                                  std::string_view units) {
  // Everything is checked, and the workbook made, before the window changes. One above the most a
  // project holds is the static load case that a saved file of 800 holds behind them, while it is read.
  if (LCnum != PrjNOfLC + 1 || LCnum > kMaxLoadCaseSlot + 1 || !LoadCaseArraysInStep(*this)) return false;
  const auto tables = LoadCaseTables(catalogue_, std, twrtype, units);
  if (!tables) return false;
  Workbook book = NewLoadCaseWorkbook(*this, *tables, LCnum, std);

  ClearLoadCaseRunFlags(*this);
  if (LCnum == 1) PrjCurLoadC = 1;
  const auto size = static_cast<std::size_t>(LCnum);
  bvLCTbls.resize(size);
  bvLCTbls[size - 1] = std::move(book);
  LinkTableBooks();
  if (LCnum == 1) {
    // The grid shows the workbook at its first table, as the workbook does.
    bkLCTbls.Attach(bvLCTbls[0].Handle());
    bkLCTbls.SetSheet(bvLCTbls[0].Sheet());
  }
  LCOverrideLoads.resize(size);
  LCGustOption.resize(size);
  LCTitles.resize(size);
  LCOverrideLoads[size - 1] = 0;
  LCGustOption[size - 1] = 0;
  LCTitles[size - 1].clear();
  ++PrjNOfLC;
  return true;
}

