/*
 * Writes the antenna and mount tables, each as an OFFSET sheet with a polar twin, and the shroud
 * table. WriteAntennaTables fixes the order: OFFSET rows first, then the external mount lists if
 * asked for, then the polar rows, which take their group ids from state.externalMounts. One
 * OffsetPair per kind lives through all of these steps and links the OFFSET pass to the polar
 * pass. Each writer hands the row loop a lambda that maps sheet columns to the arguments of one
 * library call.
 */
#include "antenna_writers.h"
#include "list_layouts.h"

#include "ladrixc/ladrixc.h"
#include "external_mount_lists.h"
#include "offset_pairs.h"
#include "pelmora.h"

#include <vector>

namespace save {

void WriteAntennaTables(const SaveRun& run, SaveState& state, bool buildsMountLists) {
  using namespace modCreatePlmFile;
  OffsetPair antennas(run, "ANTENNAS OFFSET");
  OffsetPair mounts(run, "ANTENNA MOUNTS OFFSET");
  CreatePlmF_AntennasOffset(run, antennas);
  CreatePlmF_AntennaMountsOffset(run, mounts);
  // The lists are built from polar rows, so the OFFSET rows must have been converted by now, and
  // they must be complete before the polar writers below look up group ids. A file written with
  // comments skips this step.
  if (buildsMountLists && !run.WriteComm)
    CreatePlmF_DAs_List_For_ExternalMounts(run, state.externalMounts, state.externalMountMaterials);
  CreatePlmF_Antennas(antennas, state.externalMounts.AntennaGroupIds);
  CreatePlmF_AntennaMounts(mounts, state.externalMounts.AntennaMountGroupIds);
}

}  // namespace save

namespace modCreatePlmFile {

using save::RowCells;

namespace {

// The group id of the n-th written polar row (from 1); 0 beyond the list.
std::int32_t GroupId(const std::vector<std::int32_t>& ids, std::int32_t n) {
  // With ids {7, 9}, n = 2 gives 9 and n = 3 gives 0, so a list that is short or empty never
  // causes a read past its end.
  return n >= 1 && n <= static_cast<std::int32_t>(ids.size()) ? ids[static_cast<std::size_t>(n - 1)] : 0;
}

}  // namespace

void CreatePlmF_AntennasOffset(const save::SaveRun& run, save::OffsetPair& antennas) {
  const bool pole = ListLayouts::PoleOffsetLayouts(run.win.prjStandard, run.win.PrjTowerType);
  antennas.WriteOffsetRows(
      [pole](const RowCells& c) {
        // The pole layout lacks two columns. Zeros fill the fourth and fifth arguments, and each
        // later column moves down by two: column 6 goes where column 8 goes in the other layout,
        // column 9 where column 11 does.
        if (pole)
          return WritePanelAntennaOffset(c.Number(2), c.Number(4), c.Number(5), 0.0f, 0.0f, c.Number(6), c.Number(7),
                                         c.Number(8), c.Whole16(1), c.Whole16(9), c.Whole16(10), c.Text(3).c_str());
        return WritePanelAntennaOffset(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                       c.Number(9), c.Number(10), c.Whole16(1), c.Whole16(11), c.Whole16(12),
                                       c.Text(3).c_str());
      },
      save::ModuleTableLoop(), "I");
}

void CreatePlmF_AntennaMountsOffset(const save::SaveRun& run, save::OffsetPair& mounts) {
  const bool pole = ListLayouts::PoleOffsetLayouts(run.win.prjStandard, run.win.PrjTowerType);
  mounts.WriteOffsetRows(
      [pole](const RowCells& c) {
        // The same shift by two columns as for the antennas, but this layout has no counterpart to
        // column 11, so a 0 is passed for it.
        if (pole)
          return WriteAntennaMountOffset(c.Number(2), c.Number(4), c.Number(5), 0.0f, 0.0f, c.Number(6), c.Number(7),
                                         c.Number(8), c.Whole16(1), 0, 0, c.Text(3).c_str());
        return WriteAntennaMountOffset(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                       c.Number(9), c.Number(10), c.Whole16(1), c.Whole16(11), 0, c.Text(3).c_str());
      },
      save::ModuleTableLoop(), "I");
}

void CreatePlmF_Antennas(const save::OffsetPair& antennas, const std::vector<std::int32_t>& antennaGroupIds) {
  antennas.WritePolarRows(
      [&antennaGroupIds, n = 0](const RowCells& c) mutable {
        // The counter lives in the lambda and rises once per call, so the first row takes element
        // 0. A row that the loop does not hand over uses up no id, which keeps ids and written
        // rows in step.
        return WritePanelAntenna(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                 GroupId(antennaGroupIds, ++n), c.Whole16(1), c.Whole16(9), c.Whole16(10),
                                 c.Text(3).c_str());
      },
      save::ModuleTableLoop());
  // This must follow the write: emptying the sheet sooner would leave no rows to send.
  antennas.ClearPolarRows();
}

void CreatePlmF_AntennaMounts(const save::OffsetPair& mounts, const std::vector<std::int32_t>& mountGroupIds) {
  mounts.WritePolarRows(
      [&mountGroupIds, n = 0](const RowCells& c) mutable {
        return WriteAntennaMount(c.Number(2), c.Number(4), c.Number(5), c.Number(6), c.Number(7), c.Number(8),
                                 GroupId(mountGroupIds, ++n), c.Whole16(1), c.Whole16(9), 0, c.Text(3).c_str());
      },
      save::ModuleTableLoop());
  mounts.ClearPolarRows();
}

void CreatePlmF_Shrouds(const save::SaveRun& run) {
  // The eight columns go out in sheet order, with 3 and 4 read as whole numbers.
  RunRowLoop(run, run.win.bvGenTbls, "SHROUDS", save::ModuleTableLoop(), [](const RowCells& c) {
    return WriteShroud(c.Number(1), c.Number(2), c.Whole(3), c.Whole(4), c.Number(5), c.Number(6), c.Number(7),
                       c.Number(8));
  });
  run.Step();
}

}  // namespace modCreatePlmFile
