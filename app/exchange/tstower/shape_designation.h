// The TsTower names of a member's cross-section: its shape library and its size designations in
// millimetres and in inches.
#pragma once

#include "member_gatherers.h"

#include <cstdint>
#include <string>

namespace modExportToTsTower {

struct TsTowerShape {
  std::string library;
  std::string metric;
  std::string imperial;
};

// Sets the outputs the shape defines and leaves the others as they are; an unknown shape sets
// nothing.
void GetTsTowerShapeDesignation(const std::string& shapeName, const CommonFunctions::MaterialType& material,
                                bool bent, std::int16_t legCount, TsTowerShape& shape);

}  // namespace modExportToTsTower
