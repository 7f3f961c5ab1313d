#pragma once
// Records through which the readers of single project values hand composite values to their callers.

#include <cstdint>

namespace g_structures {

#pragma pack(push, 1)

struct ExpCategory {
  char letter;
  char blank;
};
static_assert(sizeof(ExpCategory) == 2);

struct LargeDisplacement {
  char letter;
  char blank;
  int16_t iterations;
};
static_assert(sizeof(LargeDisplacement) == 4);

struct Units {
  char letter;  // "I" or "M"
  char nul;
};
static_assert(sizeof(Units) == 2);

struct SuppressPatLoad {
  int16_t flag;
};
static_assert(sizeof(SuppressPatLoad) == 2);

struct SupportedOn {
  float elevationAtBase;
  char supportCode;
};
static_assert(sizeof(SupportedOn) == 5);

struct TowerLocation {
  float first, second, third;
  float fourth;
  char code[2];
};
static_assert(sizeof(TowerLocation) == 18);

struct County {
  float vMin, vMax, viMin, viMax, tiMin, tiMax, depth, ssMin, ssMax;
  int16_t stateIndex;
  int16_t countyIndex;
  char state[3];    // 2 characters; the terminator byte is the caller's
  char county[26];  // 25 characters; the terminator byte is the caller's
};
static_assert(sizeof(County) == 69);

struct MetaData {
  char location[81];
  char location_id[81];
  char owner[81];
  char fabricator[81];
  char installer[81];
  char client[81];
  char country[81];
  char date_built[12];
  char date_mod[12];
  char comment[2001];
};
static_assert(sizeof(MetaData) == 2592);

#pragma pack(pop)

}  // namespace g_structures
