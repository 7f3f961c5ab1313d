/*
 * Writes the dishes and then the passive reflectors, each as an offset table with its polar
 * partner. WriteOffsetPair takes two row callbacks, one for each table; a callback turns the cells
 * of one row into one library call and returns its code. The pole flag is worked out once and
 * chooses the offset column layout for both.
 */
#include "dish_and_reflector_writers.h"
#include "list_layouts.h"

#include "ladrixc/ladrixc.h"
#include "offset_pairs.h"
#include "pelmora.h"
#include "text_helpers.h"

namespace save {

// Trimming comes before the sizing, so leading blanks do not use up the six places. A two-letter
// type gains four blanks, an eight-letter one loses its last two letters, and an empty cell gives
// six blanks.
std::string DishType(const std::string& cell) {
  std::string type = General::TrimBlanksTabs(cell);
  type.resize(6, ' ');
  return type;
}

void WriteDishAndReflectorTables(const SaveRun& run) {
  const bool pole = ListLayouts::PoleOffsetLayouts(run.win.prjStandard, run.win.PrjTowerType);
  WriteOffsetPair(
      run, "MICROWAVE PARABOLIC ANTENNAS OFFSET",
      [pole](const RowCells& c) {
        const std::string type = DishType(c.Text(1));
        // Pole rows lack columns 7 and 8 of the full layout: zeros take their arguments and the
        // last value is read from 7 instead of 9.
        if (pole)
          return WriteAntennaOffset(type.c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                                    0.0f, 0.0f, c.Number(7));
        return WriteAntennaOffset(type.c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                                  c.Number(7), c.Number(8), c.Number(9));
      },
      [](const RowCells& c) {
        // The position's azimuth goes third, the dish's own sixth.
        return WriteAntenna(DishType(c.Text(1)).c_str(), c.Number(2), c.Azimuth(6), c.Number(4), c.Number(5),
                            c.Azimuth(3), c.Number(7));
      });
  WriteOffsetPair(
      run, "PASSIVE REFLECTORS OFFSET",
      [pole](const RowCells& c) {
        // Two arguments are zero here as well, and the values at columns 9 to 11 are read at 7 to
        // 9.
        if (pole)
          return WritePassiveReflectorOffset(c.Number(1), c.Text(2).c_str(), c.Number(3), c.Number(4), c.Number(5),
                                             c.Number(6), 0.0f, 0.0f, c.Number(7), c.Number(8), c.Number(9));
        return WritePassiveReflectorOffset(c.Number(1), c.Text(2).c_str(), c.Number(3), c.Number(4), c.Number(5),
                                           c.Number(6), c.Number(7), c.Number(8), c.Number(9), c.Number(10),
                                           c.Number(11));
      },
      [](const RowCells& c) {
        return WritePassiveReflector(c.Number(1), c.Text(2).c_str(), c.Number(3), c.Number(4), c.Number(5),
                                     c.Azimuth(6), c.Azimuth(7), c.Number(8), c.Number(9));
      });
}

}  // namespace save
