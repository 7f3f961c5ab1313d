/*
 * Writes five lattice tables, each by its own row loop that passes the cells of a row to one
 * record writer. Only the mast materials need work first: their member cells mix a kind prefix
 * with a number and are split before the call.
 */
#include "lattice_material_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <array>
#include <string>

namespace save {

MemberEntry SplitMemberEntry(std::string_view text) {
  // A plain number has no prefix to cut off: "12" gives number 12 and kind 0.
  if (VB::IsNumeric(text)) return {VB::CInt(VB::CDbl(text)), 0};
  MemberEntry entry;
  if (text.substr(0, 2) == "TC") entry.kind = 1;
  // "TC12" leaves "12" and gives number 12, kind 1; "MT3" gives 3 and kind 0. The size test is
  // needed because substr(2) throws on a text of one character.
  const std::string_view rest = text.size() > 2 ? text.substr(2) : std::string_view{};
  if (VB::IsNumeric(rest)) entry.number = VB::CInt(VB::CDbl(rest));
  return entry;
}

void WriteLatticeMaterialTables(const SaveRun& run) {
  Workbook& book = run.win.bvGenTbls;
  RunRowLoop(run, book, "LATTICE MAST MATERIALS", ModuleTableLoop(), [](const RowCells& c) {
    std::array<MemberEntry, 7> e;
    for (std::int16_t k = 0; k < 7; ++k) e[static_cast<std::size_t>(k)] = SplitMemberEntry(c.Text(3 + k));
    // Column 2 goes before column 1, and all seven numbers go before the seven kinds.
    return WriteMastMaterials(c.Number(2), c.Number(1), e[0].number, e[1].number, e[2].number, e[3].number,
                              e[4].number, e[5].number, e[6].number, e[0].kind, e[1].kind, e[2].kind, e[3].kind,
                              e[4].kind, e[5].kind, e[6].kind);
  });
  RunRowLoop(run, book, "BOLT LINES", ModuleTableLoop(), [](const RowCells& c) {
    return G_WriteBoltLines(c.Whole(1), c.Whole(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
  });
  RunRowLoop(run, book, "BOLT GROUPS", ModuleTableLoop(), [](const RowCells& c) {
    return G_WriteBoltGroups(c.Whole(1), c.Whole(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
  });
  RunRowLoop(run, book, "LAP SPLICE", ModuleTableLoop(), [](const RowCells& c) {
    return WriteLapSplice(c.Whole(1), c.Whole(2), c.Number(3), c.Text(4).c_str(), c.Text(5).c_str());
  });
  RunRowLoop(run, book, "TOWER COMPONENTS", ModuleTableLoop(), [](const RowCells& c) {
    return WriteTowerComponents(c.Whole(1), c.Whole(2), c.Number(3), c.Number(4), c.Text(5).c_str(),
                                c.Text(6).c_str(), c.Text(7).c_str(), c.Text(8).c_str(), c.Number(9),
                                c.Text(10).c_str(), c.Text(11).c_str());
  });
}

}  // namespace save
