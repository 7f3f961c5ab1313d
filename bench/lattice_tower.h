#pragma once
// The lattice tower the benches give the editor, Calculate Resistances and the save: panels (of
// 10 ft unless told) in sections (of ten unless told), tapering from 6 ft at the base to 1.5 ft at the top, each section with
// its own "LATTICE MAST MATERIALS" row as a real tower has; with one material type a section, the
// section's members name a "MATERIAL TYPES" (and "MATERIAL PROPERTIES") row of its own, numbered
// from kFirstSectionType, as a tower of many member sizes has.

#include "workbook_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

inline constexpr double kPanelHeight = 10;
inline constexpr std::int64_t kPanelsPerSection = 10;
inline constexpr std::int32_t kFirstSectionType = 100;

using TableRowCells = std::vector<CellValue>;

struct LatticeSection {
  std::int64_t index;  // from 0 at the base
  double bottom, top, widthBottom, widthTop, panelHeight;
  // The section's own material type number.
  std::int32_t Type() const { return kFirstSectionType + static_cast<std::int32_t>(index); }
};

inline std::vector<LatticeSection> LatticeSections(std::int64_t panels, double panelHeight = kPanelHeight,
                                                   std::int64_t panelsPerSection = kPanelsPerSection) {
  const double height = panelHeight * double(panels);
  const auto width = [&](double elevation) { return 6.0 - 4.5 * elevation / height; };
  std::vector<LatticeSection> sections;
  for (std::int64_t p = 0; p < panels; p += panelsPerSection) {
    const double bottom = panelHeight * double(p), top = panelHeight * double(p + panelsPerSection);
    sections.push_back({p / panelsPerSection, bottom, top, width(bottom), width(top), panelHeight});
  }
  return sections;
}

// "LATTICE PANEL GEOMETRY": panel type X and the legs.
inline TableRowCells GeometryRow(const LatticeSection& s, double legs, double subdivisions) {
  return {std::string("X"), legs, subdivisions, s.bottom, s.top, s.widthBottom, s.widthTop, s.panelHeight};
}

// "LATTICE MAST MATERIALS": the section's span, then its seven member cells.
inline TableRowCells MaterialsRow(const LatticeSection& s, const TableRowCells& members) {
  TableRowCells row{s.bottom, s.top};
  row.insert(row.end(), members.begin(), members.end());
  return row;
}

// "MATERIAL TYPES": a solid round of the diameter under the number.
inline TableRowCells RoundTypeRow(std::int32_t number, double diameter) {
  return {std::string("SR1"), double(number), 1.0, 0.0, diameter, diameter, 0.0, 0.0, 0.0};
}

// "MATERIAL PROPERTIES": a structural steel under the number.
inline TableRowCells SteelRow(std::int32_t number) { return {double(number), 29000.0, 490.0, 65.0, 50.0, 0.0}; }

}  // namespace bench
