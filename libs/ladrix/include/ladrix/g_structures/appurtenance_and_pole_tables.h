#pragma once
// Records of the discrete appurtenance and pole tables.

#include <cstdint>

#include "ladrix/g_structures.h"

namespace g_structures {

#pragma pack(push, 1)

// --- discrete appurtenances ---

// A discrete appurtenance in polar form; one row may stand for several equal elements.
struct Mount {
  float elevation;
  int32_t MatId;  // 0 for an area given by a projected-area definition
  int32_t numofElem;
  float Length;
  float distance;
  float azimuth;
  float hororient;
  float vertorient;
  float rollorient;
  float unused[3];  // stored as zero
  float omvalue1;
  int16_t groupid;
  int16_t omflag;
  char materialtype[9];  // the material reference as stored (at most 8 bytes) and a NUL
  Comment comment;
};
static_assert(sizeof(Mount) == 148);

struct MountOffset {
  float elevation;
  int32_t MatId;
  int32_t numofElem;
  float Length;
  float faceazim;
  float faceoffset;
  float legazim;
  float legoffset;
  float hororient;
  float vertorient;
  float rollorient;
  int32_t groupid;
  char materialtype[9];
  Comment comment;
};
static_assert(sizeof(MountOffset) == 140);

// The main program gives the columns other than the material their meaning.
struct Shrouds {
  float value1;
  float value2;
  int32_t MatId;
  int32_t value4;
  float value5;
  float value6;
  float value7;
  float value8;
  Comment comment;
};
static_assert(sizeof(Shrouds) == 115);

// Antennas and mounts placed from the antenna databases: the elevation and five placement values.
struct PanelAntennas {
  float values[6];
  int32_t groupid;
  int16_t antid;
  int16_t mntid;
  int16_t mntpipeid;
  char name[29];  // the 28 stored bytes and a NUL
  Comment comment;
};
static_assert(sizeof(PanelAntennas) == 146);
using AntennaMounts = PanelAntennas;

// The offset form: the elevation and seven placement values.
struct PanelAntennasOffset {
  float values[8];
  int16_t antid;
  int16_t mntid;
  int16_t mntpipeid;
  char name[29];
  Comment comment;
};
static_assert(sizeof(PanelAntennasOffset) == 150);
using AntennaMountsOffset = PanelAntennasOffset;

// Microwave parabolic antenna.
struct Antenna {
  float elevation;
  float antennaazim;
  float antennaSize;
  float polarradius;
  float polarazimuth;
  float shielding;
  char AntennaType[7];
  Comment comment;
};
static_assert(sizeof(Antenna) == 114);

struct AntennaOffset {
  float elevation;
  float antennaazim;
  float antennaSize;
  float faceazim;
  float faceoffset;
  float legazim;
  float legoffset;
  float shielding;
  char AntennaType[7];
  Comment comment;
};
static_assert(sizeof(AntennaOffset) == 122);

// Passive reflector: value N is column N of the table. The type holds the stored characters up to a
// NUL, NUL-filled to six, and a blank in its seventh byte.
struct PassiveReflector {
  float value1;
  float value3, value4, value5, value6, value7, value8, value9;
  char type[7];
  Comment comment;
};
static_assert(sizeof(PassiveReflector) == 122);

struct PassiveReflectorOffset {
  float value1;
  float value3, value4, value5, value6, value7, value8, value9, value10, value11;
  char type[7];
  Comment comment;
};
static_assert(sizeof(PassiveReflectorOffset) == 130);

// --- pole tables (value N is column N of the table) ---

struct PoleSection {
  int32_t numofsides;
  float Length;
  float outdiambot;
  float outdiamtop;
  float thickness;
  int32_t MatId;
  int32_t flangeIDbot;
  int32_t flangeIDtop;
  int32_t weldIDbot;
  int32_t weldIDtop;
  int32_t polesectionId;  // running id the writer gave the section
  char sectionname[7];
  Comment comment;
};
static_assert(sizeof(PoleSection) == 134);

struct PoleAssembly {
  float baseelev;
  int32_t numbolts;
  float boltdiam;
  float boltstrength;
  int32_t polesectionId;  // of the named section; 0 when it was not found
  int16_t bolthreadth;
  char bolttype[7];
  char sectionname[7];
  Comment comment;
};
static_assert(sizeof(PoleAssembly) == 119);

struct PoleFlange {
  int32_t id;
  float value2, value3, value4, value5;
  int32_t MatId;
  int32_t value7;
  float value8, value9, value10;
  int32_t value11, value12;
  float value13;
  Comment comment;
};
static_assert(sizeof(PoleFlange) == 135);

struct HoleInShell {
  float value2, value3, value4, value5;
  int32_t value6;
  float value7;
  int32_t value8;
  int32_t polesectionId;
  char sectionname[7];
  Comment comment;
};
static_assert(sizeof(HoleInShell) == 122);

struct Reinforcing {
  int32_t id;
  int32_t value2, value3;
  float value4, value5;
  int32_t value6, value7;
  float value8, value9;
  Comment comment;
};
static_assert(sizeof(Reinforcing) == 119);

struct FlangeGusset {
  int32_t id;
  float value2, value3, value4, value5;
  int32_t value6, value7;
  int32_t MatId;
  Comment comment;
};
static_assert(sizeof(FlangeGusset) == 115);

// The first pair of assembly rows that are not one section length apart.
struct ErrorPoleAssembly {
  int32_t code;  // -100
  int32_t row;   // 0-based, in base-elevation order: the upper row of the pair
  float elevation;
};
static_assert(sizeof(ErrorPoleAssembly) == 12);

#pragma pack(pop)

}  // namespace g_structures
