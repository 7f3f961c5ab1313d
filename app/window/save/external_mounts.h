// The antennas and antenna mounts of a loading file as discrete-appurtenance members, with the
// group ids the antenna writers give their rows. Filled by the external-mount list builder of a
// loading file of the newer standards; empty in every other save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace save {

// One member: a "DISCRETE APPURTENANCES" row of its own, placed by its entered position.
struct ExternalMountDA {
  float elevation = 0;
  std::int32_t quantity = 1;
  float length = 0, distance = 0, azimuth = 0, horOrient = 0, vertOrient = 0, rollOrient = 0;
  std::int16_t groupId = 0;
  std::int16_t source = 0;    // 88 a member of an antenna, 77 of an antenna mount
  std::string material;       // the material reference (9 characters)
};

// The mount a member hangs on: whether on a mounting pipe, the pipe's id, the mount's id.
struct ExternalMountDALink {
  std::int16_t pipeFlag = 0, pipeId = 0, mountId = 0;
};

struct ExternalMounts {
  std::vector<ExternalMountDA> ExternalMountDAs;
  std::vector<ExternalMountDALink> ExternalMountDALinks;  // one for each member, in its order
  // Element n - 1 is the group id of the n-th written "ANTENNAS" ("ANTENNA MOUNTS") row.
  std::vector<std::int32_t> AntennaGroupIds;
  std::vector<std::int32_t> AntennaMountGroupIds;
};

}  // namespace save
