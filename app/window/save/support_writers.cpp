/*
 * Writes the closing tables of load case n, one row loop per sheet in a fixed order. The
 * displacement, restraint and special-factor calls are given n with each record, while the three
 * support calls get only the cells. An exception from one loop skips the tables after it. The
 * middle function also reads the guy list in SaveState and empties it at the last load case.
 */
#include "support_writers.h"

#include "ladrixc/ladrixc.h"

namespace save {

void WriteSupportTbls(const SaveRun& run, std::int32_t n, Workbook& book) {
  RunRowLoop(run, book, LoadCaseSheet(n, "SUPPORT CONDITIONS"), "SUPPORT CONDITIONS", LoadCaseTableLoop(),
             [](const RowCells& c) {
               return WriteSupportCond(c.Number(1), c.Character(2).c_str(), c.Character(3).c_str(),
                                       c.Character(4).c_str());
             });
  RunRowLoop(run, book, LoadCaseSheet(n, "SUPPORT MOVEMENT"), "SUPPORT MOVEMENT", LoadCaseTableLoop(),
             [](const RowCells& c) { return WriteSupportMove(c.Number(1), c.Number(2), c.Number(3), c.Number(4)); });
  RunRowLoop(run, book, LoadCaseSheet(n, "SPRING CHARACTERISTICS"), "SPRING CHARACTERISTICS", LoadCaseTableLoop(),
             [](const RowCells& c) {
               return WriteSpringCharacteristics(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5),
                                                 c.Number(6), c.Number(7));
             });
}

void WriteDisplacementAndRestraintTbls(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book) {
  RunRowLoop(run, book, LoadCaseSheet(n, "INITIAL DISPLACEMENTS"), "INITIAL DISPLACEMENTS", LoadCaseTableLoop(),
             [n](const RowCells& c) {
               return WriteInitialDisplacement(n, c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5),
                                               c.Number(6), c.Number(7));
             });
  RunRowLoop(run, book, LoadCaseSheet(n, "GUY DISPLACEMENT RESTRAINTS"), "GUY DISPLACEMENT RESTRAINTS",
             LoadCaseTableLoop(), [n](const RowCells& c) {
               return WriteGuyDispRestraints(n, c.Number(1), c.Whole(2), c.Whole(3), c.Whole(4), c.Whole(5),
                                             c.Whole(6), c.Whole(7));
             });
  GuyRows& guys = state.guys.guys;
  // Element 0 is a placeholder, so size 1 means no guys. With size 3 one restrained record at
  // elevation 0 is written, then, when selfSupporting is set, free ones for elements 1 and 2; the
  // sheet's own rows follow.
  if (guys.size() > 1) {
    // Their results are not tested: these rows are the writer's own.
    WriteMastRestraintsAtSupport(n, 0, 1, 1, 1, 1, 1, 1);
    if (state.guys.selfSupporting)
      for (std::size_t k = 1; k < guys.size(); ++k) WriteMastRestraintsAtSupport(n, guys[k].elevation, 0, 0, 0, 0, 0, 0);
    // Emptied no sooner, because each load case writes these records again from the same list;
    // lastLoadCase must therefore be set before the first call.
    if (n == state.lastLoadCase) guys.resize(1);
  }
  RunRowLoop(run, book, LoadCaseSheet(n, "MAST RESTRAINTS AT SUPPORT"), "MAST RESTRAINTS AT SUPPORT",
             LoadCaseTableLoop(), [n](const RowCells& c) {
               return WriteMastRestraintsAtSupport(n, c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5),
                                                   c.Number(6), c.Number(7));
             });
}

void WriteSpecialFactorsTbl(const SaveRun& run, std::int32_t n, Workbook& book) {
  // The title has two blanks between its words, and the sheet name is built from it.
  RunRowLoop(run, book, LoadCaseSheet(n, "SPECIAL  FACTORS"), "SPECIAL  FACTORS", LoadCaseTableLoop(),
             [n](const RowCells& c) {
               return WriteSpecialFactor(n, c.Number(1), c.Azimuth(2), c.Azimuth(3), c.Number(4), c.Number(5),
                                         c.Number(6), c.Number(7), c.Number(8));
             });
}

}  // namespace save
