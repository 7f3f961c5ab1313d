/*
 * Writes the five lattice material sheets in a fixed order, each through the module row loop with
 * a callback that maps columns to one library call. The mast materials need a further step: their
 * member cells hold either a plain number or a two-character prefix with a number, and
 * SplitMemberEntry separates these before the row is written.
 */
#include "lattice_material_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <array>
#include <string>

namespace save {

// A purely numeric cell such as "12" gives number 12 and kind 0. "TC5" gives number 5 and kind 1.
// Another prefix is dropped without changing the kind, and the match on "TC" is case-sensitive.
MemberEntry SplitMemberEntry(std::string_view text) {
  if (VB::IsNumeric(text)) return {VB::CInt(VB::CDbl(text)), 0};
  MemberEntry entry;
  if (text.substr(0, 2) == "TC") entry.kind = 1;
  // The size test is needed because substr(2) throws on a text shorter than two characters. An
  // empty rest leaves the number at its default.
  const std::string_view rest = text.size() > 2 ? text.substr(2) : std::string_view{};
  if (VB::IsNumeric(rest)) entry.number = VB::CInt(VB::CDbl(rest));
  return entry;
}

void WriteLatticeMaterialTables(const SaveRun& run) {
  using namespace modCreatePlmFile;
  // The array fixes the order of the tables. An exception from one writer leaves the loop, so the
  // later tables are not written.
  for (auto* writer : {CreatePlmF_MastMaterials, CreatePlmF_BoltLines, CreatePlmF_BoltGroups, CreatePlmF_LapSplice,
                       CreatePlmF_TowerComponents})
    writer(run);
}

}  // namespace save

namespace modCreatePlmFile {

using save::RowCells;

void CreatePlmF_MastMaterials(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "LATTICE MAST MATERIALS", save::ModuleTableLoop(), [](const RowCells& c) {
    std::array<save::MemberEntry, 7> e;
    // Columns 3 to 9 hold the seven member entries, so e[0] comes from column 3 and e[6] from
    // column 9.
    for (std::int16_t k = 0; k < 7; ++k) e[static_cast<std::size_t>(k)] = save::SplitMemberEntry(c.Text(3 + k));
    // Column 2 goes before column 1, and the seven numbers are passed as a block ahead of the
    // seven kinds.
    return WriteMastMaterials(c.Number(2), c.Number(1), e[0].number, e[1].number, e[2].number, e[3].number,
                              e[4].number, e[5].number, e[6].number, e[0].kind, e[1].kind, e[2].kind, e[3].kind,
                              e[4].kind, e[5].kind, e[6].kind);
  });
}

void CreatePlmF_BoltLines(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "BOLT LINES", save::ModuleTableLoop(), [](const RowCells& c) {
    return G_WriteBoltLines(c.Whole(1), c.Whole(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
  });
}

void CreatePlmF_BoltGroups(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "BOLT GROUPS", save::ModuleTableLoop(), [](const RowCells& c) {
    return G_WriteBoltGroups(c.Whole(1), c.Whole(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
  });
}

void CreatePlmF_LapSplice(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "LAP SPLICE", save::ModuleTableLoop(), [](const RowCells& c) {
    return WriteLapSplice(c.Whole(1), c.Whole(2), c.Number(3), c.Text(4).c_str(), c.Text(5).c_str());
  });
}

void CreatePlmF_TowerComponents(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "TOWER COMPONENTS", save::ModuleTableLoop(), [](const RowCells& c) {
    return WriteTowerComponents(c.Whole(1), c.Whole(2), c.Number(3), c.Number(4), c.Text(5).c_str(),
                                c.Text(6).c_str(), c.Text(7).c_str(), c.Text(8).c_str(), c.Number(9),
                                c.Text(10).c_str(), c.Text(11).c_str());
  });
}

}  // namespace modCreatePlmFile
