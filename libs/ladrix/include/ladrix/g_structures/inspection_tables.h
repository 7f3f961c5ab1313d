#pragma once
// Records of the inspection formula and measurement tables. Every record holds its numbers first, in
// the writer's argument order, then its texts (the row id last of them), then its characters, then
// the comment.

#include <cstdint>

#include "ladrix/g_structures.h"

namespace g_structures {

#pragma pack(push, 1)

// --- formula tables [5_1] to [5_17] ---

// [5_1], [5_2], [5_3], [5_6], [5_7]
struct BRVRECSevenValues {
  float value1, value2, value3, value4, value5, value6;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(BRVRECSevenValues) == 116);

// [5_4], [5_5]
struct BRVRECEightValues {
  float value1, value2, value3, value4;
  int32_t value5;
  float value6, value7;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(BRVRECEightValues) == 120);

struct BRVREC58 {
  float value1, value2, value3, value4, value5, value6, value7, value8, value9, value10, value11, value12,
      value13;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(BRVREC58) == 144);

struct BRVREC59 {
  float value1, value2;
  int32_t value3, value4;
  float value5, value6, value7, value8, value9, value10, value11, value12, value13, value14;
  Comment comment;
};
static_assert(sizeof(BRVREC59) == 139);

struct BRVREC510 {
  float value1, value2, value3, value4, value5, value6, value7;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(BRVREC510) == 120);

struct BRVREC511 {
  float value1, value2, value3, value4, value5, value6, value7, value8, value9, value10, value11, value12,
      value13, value14, value15, value16;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(BRVREC511) == 156);

struct BRVREC512 {
  int32_t value1;
  float value2, value3, value4, value5, value6, value7, value8, value9, value10, value11, value12, value13,
      value14, value15, value16, value17, value18;
  float value19;  // the payload is full before it: always 0 when read from the file
  Comment comment;
};
static_assert(sizeof(BRVREC512) == 159);

// [5_13]
struct BRVRECTenValues {
  float value1;
  int32_t value2;
  float value3, value4, value5, value6, value7, value8, value9, value10;
  Comment comment;
};
static_assert(sizeof(BRVRECTenValues) == 123);

struct BRVREC514 {
  float value1, value2, value3, value4, value5, value6, value7;
  Comment comment;
};
static_assert(sizeof(BRVREC514) == 111);

struct BRVREC515 {
  float value1, value2, value3, value4, value5, value6;
  Comment comment;
};
static_assert(sizeof(BRVREC515) == 107);

struct BRVREC516 {
  float value1, value2, value3, value4, value5, value6, value7, value8, value9, value10, value11, value12,
      value13, value14, value15, value16;
  float value17;  // the payload is full before it: always 0 when read from the file
  char ID[9];
  Comment comment;
};
static_assert(sizeof(BRVREC516) == 160);

struct BRVREC517 {
  float value1;
  int32_t value2;
  int32_t value4;
  float value5, value6, value7, value8, value9, value10, value11, value12, value13, value14;
  char value3[2];
  Comment comment;
};
static_assert(sizeof(BRVREC517) == 137);

// --- measurement tables ---

struct TransitLocation {
  float value1, value2, value3, value4;
  int32_t value5;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(TransitLocation) == 112);

struct TransitReadings {
  float value1, value2, value3, value4, value5;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(TransitReadings) == 112);

struct GuyAssemblies {
  float guyazim, guyelev, value1, thimble, shacklesize, turnsize, turnlength, turngap;
  char construct[7];
  char ID[9];
  char TR[2];
  Comment comment;
};
static_assert(sizeof(GuyAssemblies) == 133);

// One row type for the four measuring methods; each kind fills its own fields and 0 in the others.
struct GuyTension {
  float ID2;
  int32_t ID3;  // swing: number of swings
  float ID4;    // swing: period
  int32_t ID5;
  float ID6;
  int32_t ID7;
  float ID8;
  float ID9;
  float ID10;
  char ID1[9];
  char TR[2];
  Comment comment;
};
static_assert(sizeof(GuyTension) == 130);

struct GuySpreadanTR {
  float guyelev, distLR, lGuy, rGuy, distFG;
  char ID[9];
  Comment comment;
};
static_assert(sizeof(GuySpreadanTR) == 112);

struct ReadFromIP2Part1 {
  float vangle, tape, upper, lower;
  char ID[9];
  char pntSight[2];
  Comment comment;
};
static_assert(sizeof(ReadFromIP2Part1) == 110);

struct ReadFromIP2Part2 {
  float hangtoanch, vangtoanch, tape, upper, lower;
  char ID[9];
  char pntSight[2];
  Comment comment;
};
static_assert(sizeof(ReadFromIP2Part2) == 114);

struct ReadFromIP2OnAC {
  float hangle, guyelev, attop, atbot, temp;
  char ID[9];
  char lnSight[2];
  char TR[2];
  Comment comment;
};
static_assert(sizeof(ReadFromIP2OnAC) == 116);

struct TowerVerticalStraightness {
  float value1, value2, value3, value4, value5, value6, value7;
  Comment comment;
};
static_assert(sizeof(TowerVerticalStraightness) == 111);

struct TowerTwist {
  float value1, value2, value3, value4, value5;
  Comment comment;
};
static_assert(sizeof(TowerTwist) == 103);

struct GuyPulseSwing {
  float value1, value2, value3, value4, value5;
  int32_t value6;
  float value7, value8, value9, value10;
  Comment comment;
};
static_assert(sizeof(GuyPulseSwing) == 123);

struct MesuredGuyTensions {
  float value1, value2, value3, value4, value5, value6, value7;
  char text[16];
  char ID[9];
  char TR[2];
  Comment comment;
};
static_assert(sizeof(MesuredGuyTensions) == 138);

struct MesuredTurnGaps {
  float value1, value2, value3, value4, value5;
  float range[2];
  float suggestadjust;
  char Guyline[9];
  Comment comment;
};
static_assert(sizeof(MesuredTurnGaps) == 124);

#pragma pack(pop)

}  // namespace g_structures
