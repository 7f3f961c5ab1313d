// Answers about the saved tower that the inspection results need: its extreme elevations, the
// lattice section at an elevation, the spread of a guy level and the mast steel's constants.
// The Get... calls read the store object the results run has open; the ...Of calls take the rows.
#pragma once

#include "ladrix/g_structures/guy_and_line_tables.h"
#include "ladrix/g_structures/structure_tables.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace modOutputReport {

// Every row of a flat table that copies out; the others are skipped. A copy fails only outside
// the table's size, so positions in the list are the table's.
template <auto SizeFn, auto AtFn, class Record> std::vector<Record> StoreRows() {
  std::vector<Record> rows;
  const std::int32_t n = SizeFn();
  for (std::int32_t i = 0; i < n; ++i) {
    Record rec{};
    if (AtFn(i, &rec) == 0) rows.push_back(rec);
  }
  return rows;
}

// Lowest bottom elevation; 0 without rows.
float MastBaseElevOf(const std::vector<g_structures::MastGeometry>& rows);
// Highest top elevation above 0; 0 without rows.
float MastTopElevOf(const std::vector<g_structures::MastGeometry>& rows);
// The first section holding the elevation, its face width interpolated; outside every section
// the last row's top face width and legs; 0 and 0 without rows.
void FWAndNumLegsOf(const std::vector<g_structures::MastGeometry>& rows, float elevation, float& faceWidth,
                    std::int16_t& numLegs);
// Adds the guys of the first run of rows at the level to count; the spread of six or eight guys
// from their attachment radius (millimetres turned to metres for "M"), else 0.
float GuySpreadOf(const std::vector<g_structures::Guy>& rows, std::string_view units, float elevation,
                  float elevTol, std::int16_t& count);

float GetMastBaseElev();
float GetMastTopElev();
void GetFWAndNumLegsByElev(float elevation, float& faceWidth, std::int16_t& numLegs);
void CalcGuySpread(std::string_view units, float elevation, float elevTol, std::int16_t& count, float& spread);

// The mast steel's elastic modulus (ksi for "I", else kN/mm2) and thermal coefficient.
void GetMastElasModAndTherCoef(std::string_view units, float& elasMod, float& therCoef);

}  // namespace modOutputReport
