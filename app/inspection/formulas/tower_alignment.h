// Tower twist, verticality and straightness from the transit readings: one level per group of
// readings within the elevation tolerance, the twist and the deviation of the tower axis at each,
// the changes between neighbouring levels, and the CSV lines of both tables.
#pragma once

#include "inspection_results.h"
#include "sorted_transit_readings.h"

#include "ladrix/g_structures/inspection_tables.h"
#include "ladrix/g_structures/structure_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

class Prompter;

namespace modOutputReport {

// A cell without a value, as the stored result tables keep it.
constexpr float kNoValue = -99999.0F;

// Rows of 32-bit floats, each row its columns: 5 for the twist table, 7 for the verticality.
using LevelTable = std::vector<std::vector<float>>;
// The leg displacements of one level, in feet or metres.
using LegSlots = std::array<float, 4>;

// The tower records the builders look things up in, read once per run.
struct TowerRecords {
  std::vector<g_structures::MastGeometry> mast;
  std::vector<g_structures::PanelProperty> mastMaterials;
  std::vector<g_structures::MaterialType> materialTypes;
  std::vector<g_structures::TransitLocation> transitLocations;

  // From the store object the run has open.
  static TowerRecords FromStore();
};

class TowerAlignment {
public:
  // The readings must have been sorted by elevation (sheet column 2).
  TowerAlignment(InspectionResults& results, const SortedTransitReadings& readings, TowerRecords records,
                 Prompter& prompter);

  // The twist table, highest level first, a span row between levels; false without readings.
  bool CalcTowerTwist(LevelTable& tw);
  // The verticality and straightness table; false when no level was made.
  bool CalcTowerVertStraightness(LevelTable& vt, float trueAzimuth);

  // Twist in degrees at the level of sheet row r; kNoValue, with a warning, when the
  // displacements are beyond what the face width allows. False after an error.
  bool CalcTwistAtElev(float e, std::int32_t r, std::int16_t legs, float legWidth, float faceWidth, float& twist,
                       LegSlots& slots);
  // Deviation of the tower axis at the level along the tower's plan axes, in feet or metres,
  // the displacements put in transit-location order. False after an error.
  bool CalcDeviationAtElev(float e, std::int32_t r, std::int16_t legs, float legWidth, float trueAzimuth, float& x,
                           float& y, LegSlots& slots);

  const TowerRecords& Records() const { return records_; }
  const SortedTransitReadings& Readings() const { return readings_; }

private:
  // Calls level(e, r) for every sheet row that opens a new level.
  void WalkLevels(const std::function<void(float, std::int32_t)>& level) const;
  // Fills the slots, cleared first, from the readings of the level from row r on; the count taken.
  std::size_t TakeLevelReadings(float e, std::int32_t r, std::int16_t legs, float legWidth, LegSlots& slots,
                                std::array<std::int32_t, 4>* keys) const;
  void ShowFailure(const char* what, float e, const std::exception& error) const;

  InspectionResults& results_;
  const SortedTransitReadings& readings_;
  TowerRecords records_;
  Prompter& prompter_;
};

// The two base rows the stored tables end with: the span from the lowest level down to the ground,
// holding the lowest level's value pair at pairColumn, and the ground itself. Nothing is appended
// to an empty table or one whose last row stands at elevation 0.
void AppendBaseRows(LevelTable& table, std::size_t pairColumn);

// The table as the result arrays hold it: (row, column) number texts.
ResultTable LevelTableTexts(const LevelTable& table);

}  // namespace modOutputReport
