// A few row layouts of the loading file follow the catalogue list that a project's sheets come
// from, not its standard alone: the G and U pole lists are built from one pair of header files,
// and an A1170 pole has no list of its own but takes the A1170 lattice list. The writers and the
// readers choose these layouts here, so that a file gives back the sheets it was written from.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace ListLayouts {

// Tower types 3 and 4 (poles) take the pole list, with its segment tables in place of the
// lattice's panel tables.
inline bool PoleList(std::int16_t towerType) { return towerType >= 3; }

// The standards whose loads calculation has a shrouds table.
inline constexpr std::array<std::string_view, 4> kShroudLoadStandards{"H", "G", "C12", "C18"};
inline bool ShroudLoads(std::string_view standard) {
  return std::find(kShroudLoadStandards.begin(), kShroudLoadStandards.end(), standard) !=
         kShroudLoadStandards.end();
}

// "MATERIAL TYPES" without value 6 (ten columns): C projects and U lattices. A U pole's sheet has
// the eleven columns of the G pole list.
inline bool TenColumnMaterialTypes(std::string_view standard, std::int16_t towerType) {
  return standard == "C" || (standard == "U" && towerType < 3);
}

// A pole under this standard has the lattice sheets: no pole assembly, but a lattice geometry.
inline bool PoleOnLatticeList(std::string_view standard) { return standard == "A1170"; }

// The pole layouts of the offset appurtenance tables: every pole but one on a lattice list.
inline bool PoleOffsetLayouts(std::string_view standard, std::int16_t towerType) {
  return towerType == 3 && !PoleOnLatticeList(standard);
}

}  // namespace ListLayouts
