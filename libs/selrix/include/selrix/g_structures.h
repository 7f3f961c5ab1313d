#pragma once
// Byte-packed rows of the mast analysis output tables, as the reader hands them to its callers. These
// are this library's own layouts, in a namespace of its own: MastGeometry and FactoredMemberRes share
// only their names with records of the loading-file library.

#include <cstdint>

namespace selrix::g_structures {

#pragma pack(push, 1)

// --- tables held once per file ---

struct MastGeometry {
  int32_t num;
  float val1, val2, val3, val4, val5;
  char label[2];
};
static_assert(sizeof(MastGeometry) == 26);

struct MemberProperties {
  float val1, val2, val3, val4, val5, val6;
  char label[5];
};
static_assert(sizeof(MemberProperties) == 29);

struct FactoredMemberRes {
  float val1, val2, val3, val4, val5, val6, val7, val8, val9, val10;
};
static_assert(sizeof(FactoredMemberRes) == 40);

// --- tables per load case ---

struct MastDisplacement {
  float elev;
  float val1, val2, val3;  // displacements, feet
  float val4, val5, val6;  // rotations, degrees
};
static_assert(sizeof(MastDisplacement) == 28);

struct AntennaRotation {
  float elev, azim, pitch, yaw, roll, deviation;
  char id[19];
};
static_assert(sizeof(AntennaRotation) == 43);

struct MastForces {
  float elev;
  float val1, val2, val3, val4, val5, val6, val7, val8, val9;
  int32_t code1, code2, code3, code4;
};
static_assert(sizeof(MastForces) == 56);

struct IndividFoundLoads {
  float azim, shear1, shear2, vertical, shear;
};
static_assert(sizeof(IndividFoundLoads) == 20);

struct TotalFoundLoads {
  float shearAzim, momentAzim, shear1, shear2, shear, vertical, moment1, moment2, moment, torsion;
};
static_assert(sizeof(TotalFoundLoads) == 40);

// --- maxima over all load cases; each marks byte names the load case of its value ---

struct MaxMastDisplacement {
  float elev;
  float val1, val2, val3, val4, val5, val6;
  char marks[7];
};
static_assert(sizeof(MaxMastDisplacement) == 35);

struct MaxAntennaRotation {
  float elev, azim;
  float val1, val2, val3, val4;
  char id[19];
  char marks[4];
};
static_assert(sizeof(MaxAntennaRotation) == 47);

struct MaxTenCompMastMembers {
  float elev, leg, diag, horiz, brace;
  char marks[5];
};
static_assert(sizeof(MaxTenCompMastMembers) == 25);

struct MaxIndividFoundLoads {
  float val1, val2, val3, val4, val5;
  char marks[6];
};
static_assert(sizeof(MaxIndividFoundLoads) == 26);

struct MaxTotalFoundLoads {
  float val1, val2, val3, val4, val5, val6, val7, val8, val9, val10;
  char marks[9];
};
static_assert(sizeof(MaxTotalFoundLoads) == 49);

struct MaxForceResistRatio {
  int32_t flag;
  float val1, val2, val3, val4, val5, val6, val7, val8;
};
static_assert(sizeof(MaxForceResistRatio) == 36);

#pragma pack(pop)

}  // namespace selrix::g_structures
