/*
 * Sends the rows of the antenna, mount and shroud tables to the file's record writers, one writer
 * call for each row the loops hand over. For antennas and for mounts the OFFSET rows go first,
 * because their conversion can fill the polar twin that is written next, and the twin is cleared
 * only after that. The group ids come from the save state and are matched to the polar rows by
 * order, not by a key.
 */
#include "antenna_writers.h"
#include "list_layouts.h"

#include "ladrixc/ladrixc.h"
#include "offset_pairs.h"
#include "pelmora.h"

#include <vector>

namespace save {

namespace {

// The group id of the n-th written polar row (from 1); 0 beyond the list.
std::int32_t GroupId(const std::vector<std::int32_t>& ids, std::int32_t n) {
  // Turns the count from 1 into an index from 0. With ids {5}, n = 1 gives 5 and n = 2 gives 0.
  return n >= 1 && n <= static_cast<std::int32_t>(ids.size()) ? ids[static_cast<std::size_t>(n - 1)] : 0;
}

}  // namespace

void WriteAntennaTables(const SaveRun& run, const SaveState& state) {
  const bool pole = ListLayouts::PoleOffsetLayouts(run.win.prjStandard, run.win.PrjTowerType);
  OffsetPair antennas(run, "ANTENNAS OFFSET");
  OffsetPair mounts(run, "ANTENNA MOUNTS OFFSET");
  // The conversion reads the geometry in the workbook's units: imperial in a loading file.
  antennas.WriteOffsetRows(
      [pole](const RowCells& c) {
        // A pole sheet lacks the two columns after column 5 that other towers have, so zeros take
        // their place and the later columns move two to the left: the last two ids come from
        // columns 9 and 10 instead of 11 and 12.
        if (pole)
          return WritePanelAntennaOffset(c.Number(2), c.Number(4), c.Number(5), 0.0f, 0.0f, c.Number(6), c.Number(7),
                                         c.Number(8), c.Whole16(1), c.Whole16(9), c.Whole16(10), c.Text(3).c_str());
        return WritePanelAntennaOffset(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                       c.Number(9), c.Number(10), c.Whole16(1), c.Whole16(11), c.Whole16(12),
                                       c.Text(3).c_str());
      },
      ModuleTableLoop(), "I");
  mounts.WriteOffsetRows(
      [pole](const RowCells& c) {
        if (pole)
          return WriteAntennaMountOffset(c.Number(2), c.Number(4), c.Number(5), 0.0f, 0.0f, c.Number(6), c.Number(7),
                                         c.Number(8), c.Whole16(1), 0, 0, c.Text(3).c_str());
        return WriteAntennaMountOffset(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                       c.Number(9), c.Number(10), c.Whole16(1), c.Whole16(11), 0, c.Text(3).c_str());
      },
      ModuleTableLoop(), "I");

  const auto& antennaIds = state.externalMounts.antennaGroupIds;
  antennas.WritePolarRows(
      [&antennaIds, n = 0](const RowCells& c) mutable {
        // n lives in the lambda and goes up by one with each call, so ids follow the order of
        // written rows. The lambda must therefore run exactly once for each row.
        return WritePanelAntenna(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                 GroupId(antennaIds, ++n), c.Whole16(1), c.Whole16(9), c.Whole16(10),
                                 c.Text(3).c_str());
      },
      ModuleTableLoop());
  antennas.ClearPolarRows();
  const auto& mountIds = state.externalMounts.mountGroupIds;
  mounts.WritePolarRows(
      [&mountIds, n = 0](const RowCells& c) mutable {
        return WriteAntennaMount(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                 GroupId(mountIds, ++n), c.Whole16(1), c.Whole16(9), 0, c.Text(3).c_str());
      },
      ModuleTableLoop());
  // Must stay behind the mounts' polar pass, which still reads these rows.
  mounts.ClearPolarRows();
}

void WriteShroudTable(const SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "SHROUDS", ModuleTableLoop(), [](const RowCells& c) {
    return WriteShroud(c.Number(1), c.Number(2), c.Whole(3), c.Whole(4), c.Number(5), c.Number(6), c.Number(7),
                       c.Number(8));
  });
  run.Step();
}

}  // namespace save
