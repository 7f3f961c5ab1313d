// "DISCRETE APPURTENANCES OFFSET", the outrigger members of an inspection project's loading file,
// and the two passes over "DISCRETE APPURTENANCES": table selector 1 with end and centre points
// (and, in pass 1, the members of the external-mount lists), selector 2 as entered.
#pragma once

#include "plane_position.h"
#include "save_steps.h"

#include <cstdint>
#include <string>

namespace save {

// One member to write, from a sheet row or an external-mount entry, with its entered position.
struct DiscreteMember {
  DiscreteApp::Position entered;
  float length = 0, roll = 0;
  std::int32_t materialId = 0;
  std::string material;
  std::int16_t groupId = 0, source = 0, pipeFlag = 0, pipeId = 0, mountId = 0;
};

// The arguments of WriteOtherMounting for a member in pass 1 or 2 (the table selector).
struct OtherMountingRow {
  float elevation = 0;
  std::int32_t materialId = 0, quantity = 1;
  float length = 0, distance = 0, azimuth = 0, horOrient = 0, vertOrient = 0;
  std::int16_t groupId = 0, source = 0;
  std::int32_t selector = 1;
  float centreElevation = 0, centreAzimuth = 0, centreDistance = 0, roll = 0;
  std::int16_t pipeFlag = 0, pipeId = 0, mountId = 0;
  std::string material;
};
OtherMountingRow MemberRow(const SaveRun& run, const DiscreteMember& m, std::int32_t pass);

void WriteDiscreteAppurtenanceTables(const SaveRun& run, const SaveState& state);

}  // namespace save
