// GUY GEOMETRY CALCULATED: the anchor of each transit location found from the sightings of its
// guys, and one row per guy assembly seen from it with the guy's height and radius, the design
// guy's attachment and the measured tension. Built from the saved project the store has open.
#pragma once

#include "inspection_results.h"
#include "measured_guy_tensions.h"
#include "sorted_transit_readings.h"

#include "ladrix/g_structures/inspection_tables.h"
#include "ladrix/g_structures/structure_tables.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class frmPelmora;
class Prompter;
class TreeNode;
struct TblInfo;

namespace modOutputReport {

struct GuyGeometryServices {
  GuyDatabase& database;
  // The inspection tables checked (the guy tables left out), the errors shown when they fail.
  std::function<bool(frmPelmora&)> checkTables;
  std::function<void(TreeNode&)> showNode;  // the node's sheet into the grid
};

// Radius, elevation and slant distance of each pair of sightings: the highest reading with every
// other one, and with itself last. -1, the arrays untouched, for fewer than two readings.
struct GuySightingPairs {
  std::vector<double> A, B, C;
};
std::int16_t CalcGuyHightandRise(Prompter& prompter, const g_structures::TransitLocation& location,
                                 const std::vector<g_structures::TransitReadings>& readings, std::string_view units,
                                 const std::vector<g_structures::MastGeometry>& mast, const TblInfo* anchorTable,
                                 GuySightingPairs& pairs);

// The anchor of a location from its pairs: the mean slant distance without the pairs further from
// it than the mean deviation, taken from the lowest sighting and from the leg the sighting sees (the
// mast's legs at its elevation set how far that leg stands from the centre); when no pair is left,
// the pair whose radius lies nearest the mean radius. The pairs' slant distances left out become 0.
struct LocationAnchor {
  double radius = 0, elevation = 0;
};
LocationAnchor AnchorOfPairs(const g_structures::TransitLocation& location,
                             const std::vector<g_structures::TransitReadings>& readings,
                             const std::vector<g_structures::MastGeometry>& mast, GuySightingPairs& pairs);

// 0 built; -1 no transit readings, -2 no transit locations, -3 no guy assemblies, -5 no table
// definition, -10 a location that does not read.
std::int16_t CalcGuyGeomData(std::string_view units, frmPelmora& win, InspectionResults& results,
                             const SortedTransitReadings& readings, GuyGeometryServices& services);

// The check, the readings sorted by location, and the table.
void GenerateGuyGeomCalcTbl(frmPelmora& win, InspectionResults& results, GuyGeometryServices& services);

}  // namespace modOutputReport
