#include "line_writers.h"

#include "ladrixc/ladrixc.h"
#include "list_layouts.h"
#include "offset_pairs.h"
#include "pelmora.h"
#include "standard_groups.h"
#include "table_lookup.h"

namespace save {

namespace {

// The data columns of a table's sheet in the project's catalogue list; 0 when the list lacks it.
std::int16_t listedColumns(const frmPelmora& win, std::string_view title) {
  const auto last = static_cast<std::int16_t>(static_cast<std::int32_t>(win.TblInfoList.size()) - 1);
  const std::int16_t k = General::FindTblIndex(title, win.TblInfoList, last);
  return k < 0 ? 0 : win.TblInfoList[static_cast<std::size_t>(k)].NumCols;
}

}  // namespace

void WriteTransmissionLineTables(const SaveRun& run, SaveState& state) {
  const std::string& s = run.win.prjStandard;
  const bool newer = IsClusterStandard(s);
  // A project save keeps the clusters wherever the tree shows them (A1170 and a U pole's offset
  // form too); a loading file has them for the cluster standards only.
  const bool shown = IsNewerStandard(s) || (s == "U" && run.win.PrjTowerType == 3);
  if (newer || (run.WriteComm && shown)) {
    RunRowLoop(run, run.win.bvGenTbls, "TRANSMISSION LINE CLUSTERS", ProjectTableLoop(), [](const RowCells& c) {
      return WriteTxLineCluster(c.Whole(1), c.Text(2).c_str(), c.Whole(3), c.Number(4), c.Whole(5), c.Number(6),
                                c.Whole(7), c.Number(8));
    });
  }
  // A pole's sheet has the pole layout under every standard (but A1170, whose poles take the
  // lattice list), and the reader takes the rows back in it; the lattice layout would read its
  // columns 7 to 10 as the leg position.
  const bool poleLayout = ListLayouts::PoleOffsetLayouts(run.win.prjStandard, run.win.PrjTowerType);
  // The further whole number of a line: a loading file has it for the older standards (A1170
  // among them); a project save keeps it wherever the sheet has the column, as a G or H pole's
  // list gives it.
  const bool rows = listedColumns(run.win, "TRANSMISSION LINES") >= 11 && (!newer || run.WriteComm);
  WriteOffsetPair(
      run, "TRANSMISSION LINES OFFSET",
      [newer, poleLayout](const RowCells& c) {
        if (poleLayout)
          return WriteTxLineOffset(c.Text(2).c_str(), c.Number(3), c.Number(8), c.Whole16(4), 0, c.Number(5),
                                   c.Number(6), 0.0f, 0.0f, c.Number(7), c.Whole(1));
        return WriteTxLineOffset(c.Text(2).c_str(), c.Number(3), c.Number(10), c.Whole16(4), newer ? 0 : c.Whole16(11),
                                 c.Number(5), c.Number(6), c.Number(7), c.Number(8), c.Number(9), c.Whole(1));
      },
      [newer, rows, &state](const RowCells& c) {
        const std::int32_t code =
            WriteTxLine(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Whole16(4), c.Number(5), c.Azimuth(6),
                        c.Number(7), c.Azimuth(8), c.Azimuth(9), c.Number(10), rows ? c.Whole16(11) : 0);
        if (newer && c.Value(6) < 0) state.minusSign = true;
        return code;
      });
}

}  // namespace save
