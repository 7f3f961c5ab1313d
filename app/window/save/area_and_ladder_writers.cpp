/*
 * Writes the two projected-area tables and the ladder pair from the project-wide workbook's
 * sheets. Each table goes through a shared row loop, which calls a lambda that turns one row into
 * one library call. The column numbers in these lambdas are the sheet layout, so a column added to
 * a sheet has to be followed here.
 */
#include "area_and_ladder_writers.h"
#include "list_layouts.h"

#include "ladrixc/ladrixc.h"
#include "offset_pairs.h"
#include "pelmora.h"
#include "text_helpers.h"

namespace save {

void WriteProjectedAreaTables(const SaveRun& run) {
  Workbook& book = run.win.bvGenTbls;
  // The code travels as one character: an empty cell stores the carriage return.
  RunRowLoop(run, book, "LINEAR PROJECTED AREA", ProjectTableLoop(), [](const RowCells& c) {
    return WriteLinearAppCaAa(c.Whole(1), (c.Text(2) + "\r\n").c_str(), c.Number(3), c.Number(4), c.Number(5),
                              c.Number(6), c.Number(7), c.Number(8));
  });
  // Unlike the linear table, the text of column 2 is cleaned before it is passed and gets no line
  // break appended.
  RunRowLoop(run, book, "DISCRETE PROJECTED AREA", ProjectTableLoop(), [](const RowCells& c) {
    return WriteAntennaCaAa(c.Whole(1), FileFunctions::CleanString(c.Text(2), true).c_str(), c.Number(3),
                            c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8));
  });
}

void WriteLadderTables(const SaveRun& run) {
  const bool pole = ListLayouts::PoleOffsetLayouts(run.win.prjStandard, run.win.PrjTowerType);
  WriteOffsetPair(
      run, "LADDER GEOMETRY OFFSET",
      [pole](const RowCells& c) {
        // A pole sheet has two columns fewer: the seventh and eighth arguments become 0, and
        // columns 7 to 10 go where columns 9 to 12 go in the other layout.
        if (pole)
          return WriteLadderOffset(c.Whole(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6), 0.0f,
                                   0.0f, c.Number(7), c.Whole(8), c.Whole(9), c.Whole(10));
        return WriteLadderOffset(c.Whole(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                                 c.Number(7), c.Number(8), c.Number(9), c.Whole(10), c.Whole(11), c.Whole(12));
      },
      [](const RowCells& c) {
        // The polar twin has one layout for all tower types; columns 6, 8 and 9 are read through
        // Azimuth, not Number.
        return WriteLadder(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Azimuth(6),
                           c.Number(7), c.Azimuth(8), c.Azimuth(9), c.Whole(10), c.Whole(11), c.Whole(12));
      });
}

}  // namespace save
