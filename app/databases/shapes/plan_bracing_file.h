// The plan bracing configurations of the program folder: per leg count one text file of blocks,
// each a type code, nodes whose coordinates are expressions in the bracing's dimensions and in
// earlier nodes, and the elements joining them.
#pragma once

#include "geometry_records.h"
#include "prompter.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string_view>
#include <vector>

// One member of a plan bracing: copies of its two nodes and its element type (1 to 6).
struct PlanBracingElement {
  Point3D p1;
  Point3D p2;
  std::int16_t type = 0;
};

namespace modReadPlanBracing {

// The dimensions a block's expressions may name: FW the face width and EL the elevation of the
// bracing, W and H the third and fourth values of its row.
struct BracingDimensions {
  float EL = 0, W = 0, H = 0, FW = 0;
};

// "planbracing3.plb" or "planbracing4.plb"; empty for another leg count.
std::string_view PlanBracingFileName(std::int16_t nLegs);

// Reads the first block of the type (cleaned, any case) from the text. Both lists start again
// from their placeholder element 0, the origin, which node references and element ends may name;
// the block's nodes and elements follow from 1. A type not in the text leaves the placeholders
// alone. A broken block (a bad node reference, an element naming a missing node, a number too
// large, the text ending before "ELEMENTS") throws VB::Error, the lists keeping what was read.
void ReadPlanBracingBlock(Prompter& prompter, std::istream& in, std::string_view braceType,
                          const BracingDimensions& dims, std::vector<Point3D>& nodes,
                          std::vector<PlanBracingElement>& elements);

// The block of the type from the file of the leg count in the program folder. Another leg count
// is told ("Can't find configuration for 5 leg tower."); a missing file or a broken block shows
// the standard message; either way the lists keep what was read.
void GetNodesConnectsPlanBracing(Prompter& prompter, const std::filesystem::path& programFolder,
                                 std::string_view braceType, float EL, float W, float H, float FW,
                                 std::int16_t nLegs, std::vector<Point3D>& nodes,
                                 std::vector<PlanBracingElement>& elements);

}  // namespace modReadPlanBracing
