#pragma once
// Records of the load-case values, load-case row tables and calculated-load tables.

#include <cstdint>

#include "ladrix/g_structures.h"

namespace ladrix {
// Where a calculated-load table sits in a load case's block and how its file rows fill a record; the
// store's sources declare one per table.
struct CalculatedTable;
}  // namespace ladrix

namespace g_structures {

#pragma pack(push, 1)

// --- single values of a load case ---

struct KeepEL {
  int16_t flag;
};
static_assert(sizeof(KeepEL) == 2);

struct WindLoading {
  float wind_azimuth;
  float wind_speed;
  float wind_pressure;
  float ice_radius;
  float ice_density;
  int16_t exp_type;
  int16_t standard_type;
  int32_t antenna_load;
  float wind_load_factor;
  float dead_load_factor;
  float ice_load_factor;
  float topo_factor;
  float riskf;
  float guyf;
  float tempr;
  float conv;
  int32_t terrain;
  int32_t Xr;
  int16_t exp_value;
  int16_t exp_formula;
  float gh;
  int16_t ghflag;
};
static_assert(sizeof(WindLoading) == 78);

// One set of eight print-suppression flags, in file order.
struct SuppressPrinting {
  int32_t flags[8];
};
static_assert(sizeof(SuppressPrinting) == 32);

// --- row tables of a load case ---

// A concentrated row, or one half of a distributed row.
struct ExtraLoading {
  float values[8];
  Comment comment;
};
static_assert(sizeof(ExtraLoading) == 115);

struct SpecialFactor {
  float values[8];
  Comment comment;
};
static_assert(sizeof(SpecialFactor) == 115);

struct ExposureFactor {
  float values[11];
  Comment comment;
};
static_assert(sizeof(ExposureFactor) == 127);

struct ExposureFactorG {
  float values[6];
  Comment comment;
};
static_assert(sizeof(ExposureFactorG) == 107);

// Member temperature changes and member fits.
struct Member {
  float values[4];
  char member[3];  // the two stored characters and a blank, no terminator
  Comment comment;
};
static_assert(sizeof(Member) == 102);

struct SupportCond {
  float value;
  char code1[2];  // the stored character and a blank
  char code2[2];
  char code3[2];
  Comment comment;
};
static_assert(sizeof(SupportCond) == 93);

struct SupportMove {
  float values[4];
  Comment comment;
};
static_assert(sizeof(SupportMove) == 99);

struct Spring {
  float values[7];
  Comment comment;
};
static_assert(sizeof(Spring) == 111);

// Initial displacements or mast restraints at supports.
struct InitDispMastRestr {
  float values[7];
  Comment comment;
};
static_assert(sizeof(InitDispMastRestr) == 111);

struct GuyDispRestraints {
  float value;
  int32_t values[6];
  Comment comment;
};
static_assert(sizeof(GuyDispRestraints) == 111);

// --- calculated loads, written by the loading program ---

// The loading program gives value1 to value8 their meaning; kind is "D " or "C ", no NUL.
struct MastLoading {
  float value1, value2, value3, value4, value5, value6, value7, value8;
  char kind[2];
};
static_assert(sizeof(MastLoading) == 34);
using TorvaleLoading = MastLoading;
using DueToLadders = MastLoading;
using DueToShrouds = MastLoading;
using DueToTxLines = MastLoading;
using PanelLoading = MastLoading;
using LoadsDueOtherMount = MastLoading;

struct LoadsPanelPoint {
  float value1, value2, value3, value4, value5, value6, value7;
  char kind[2];
};
static_assert(sizeof(LoadsPanelPoint) == 30);

struct DueToAntenna {
  float value1, value2, value3, value4, value5, value6, value7, value8, value9;
  char antennaname[28];  // NUL-terminated, zero-filled to the end
};
static_assert(sizeof(DueToAntenna) == 64);

struct LoadsOntoReflect {
  float value1, value2, value3, value4, value5, value6, value7, value8, value9;
};
static_assert(sizeof(LoadsOntoReflect) == 36);

struct DueToReflect {
  float value1, value2, value3, value4, value5, value6, value7, value8, value9, value10;
};
static_assert(sizeof(DueToReflect) == 40);

struct IndivElemLoads {
  int32_t elemnum;
  float value1, value2, value3, value4;
  char elemname[13];  // 12 characters and a NUL
};
static_assert(sizeof(IndivElemLoads) == 33);

#pragma pack(pop)

}  // namespace g_structures
