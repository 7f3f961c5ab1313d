/*
 * Sends the weld and outrigger tables of the project-wide workbook row by row to the ladrixc
 * record functions, each lambda fixing which column becomes which argument.
 */
#include "weld_and_outrigger_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"

namespace save {

void WriteWeldTables(const SaveRun& run) {
  Workbook& book = run.win.bvGenTbls;
  RunRowLoop(run, book, "WELD GROUPS", ProjectTableLoop(), [](const RowCells& c) {
    return G_WriteWeldGroup(c.Whole(1), c.Whole(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                            c.Whole16(7), c.Whole16(8), c.Whole16(9));
  });
  RunRowLoop(run, book, "WELD LINES", ProjectTableLoop(), [](const RowCells& c) {
    return G_WriteWeldLines(c.Whole(1), c.Text(2).c_str(), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
  });
}

void WriteOutriggerTable(const SaveRun& run) {
  // The return comes before the row loop, so an outrigger table left in a pole's workbook is
  // ignored.
  if (run.win.PrjTowerType >= 3) return;
  RunRowLoop(run, run.win.bvGenTbls, "DESCRIPTION OF OUTRIGGER", ProjectTableLoop(), [](const RowCells& c) {
    return WriteDesOutrigger(c.Number(1), c.Number(2), c.Number(3), c.Whole(4), c.Whole(5));
  });
}

}  // namespace save
