#pragma once
// Records of the material, lattice structure, member connection and resistance tables.

#include <cstdint>

#include "ladrix/g_structures.h"

namespace g_structures {

#pragma pack(push, 1)

// --- materials ---

// One row of the material types table, the form the outside programs read.
struct MaterialType {
  int32_t id;
  int32_t numofelements;
  float value1;  // orientation
  float value2;  // vertical dimension
  float value3;  // horizontal dimension
  float value4;  // thickness
  float value6;  // unit weight, or the flange of a flanged shape in older files
  char name[13];
  Comment comment;
};
static_assert(sizeof(MaterialType) == 124);

// Type part of a lattice-frame material ("MATERIAL TYPES" columns).
struct G_MaterialType {
  int32_t id;
  int32_t numofelements;
  float orientation;
  float vertical;
  float horizontal;
  float thickness;
  float flange;
  float column9;
  float column10;
  float column11;
  char name[9];
  Comment comment;
};
static_assert(sizeof(G_MaterialType) == 132);

// Property part of a lattice-frame material ("MATERIAL PROPERTIES" columns).
struct G_MaterialProperty {
  int32_t id;
  float elasticity;
  float unitweight;
  float Fu;
  float Fy;
  float thermal;
  Comment comment;  // that of the material types row of the same id
};
static_assert(sizeof(G_MaterialProperty) == 107);

// --- lattice structure ---

struct HillInfo {
  float value1;
  float value2;
  float value3;
  float value4;
  float value5;
  float slope;
  Comment comment;
};
static_assert(sizeof(HillInfo) == 107);

struct MastGeometry {
  float topelevation;
  float bottomelevation;
  float fwbottom;
  float fwTop;
  float panelheight;
  int32_t numoflegs;
  int32_t numofsubdivision;
  char panelcode[2];  // the letter and a zero byte
  char panelType[7];  // the first 5 characters of the stored text
  Comment comment;
};
static_assert(sizeof(MastGeometry) == 120);

struct PlanBracing {
  float value2;
  float value3;
  float value4;
  int32_t value10;
  int32_t value5;
  int32_t value6;
  int32_t value7;
  int32_t value8;
  int32_t value9;
  char type[5];
  Comment comment;
};
static_assert(sizeof(PlanBracing) == 124);

struct DesOutrigger {
  float guyelevation;
  float upperelevation;
  float lowerelevation;
  int32_t uppermatID;
  int32_t lowermatID;
  Comment comment;
};
static_assert(sizeof(DesOutrigger) == 103);

// A row of the lattice mast materials and of the special lattice mast materials.
struct PanelProperty {
  float topelevation;
  float bottomelevation;
  int32_t mat_leg;
  int32_t mat_diag;
  int32_t mat_hor;
  int32_t mat_brace;
  int32_t mat_subdiag;
  int32_t mat_subhor;
  int32_t mat_gusset;
  // Reference kind of each material: 0 a material id, anything else a value taken as it stands.
  int16_t leg_ref;
  int16_t diag_ref;
  int16_t hor_ref;
  int16_t brace_ref;
  int16_t subdiag_ref;
  int16_t subhor_ref;
  int16_t gusset_ref;
  char paneltype[2];  // panel type letter of a special row and a zero byte; zero in ordinary rows
  Comment comment;
};
static_assert(sizeof(PanelProperty) == 135);

// A row of LATTICE ELEMENTS: truss legs whose ids other tables use as material references.
struct trussLeg {
  int32_t id;
  int32_t numoflegs;
  float orient;
  float ph;
  float fw;
  int32_t matlegid;
  int32_t matdiagid;
  int32_t mathorid;
  char panelType[5];
  Comment comment;
};
static_assert(sizeof(trussLeg) == 120);

// --- member connections ---

struct G_MemberConnections {
  float value1;
  float value2;
  int32_t mat3;  // columns 3 to 9: material ids
  int32_t mat4;
  int32_t mat5;
  int32_t mat6;
  int32_t mat7;
  int32_t mat8;
  int32_t mat9;
  int32_t value10;
  Comment comment;
};
static_assert(sizeof(G_MemberConnections) == 123);

struct TowerComponents {
  int32_t id;
  int32_t matid;
  float lengthoffset;
  float length;
  float stitch;
  char flange[2];
  char connstart[7];   // bolt group or lap splice reference at the start (left)
  char connmiddle[7];  // at the cross-over
  char connend[7];     // at the end (right)
  char lapleft[7];
  char lapright[7];
  Comment comment;
};
static_assert(sizeof(TowerComponents) == 140);

struct lapSplice {
  int32_t id;
  int32_t matid;
  float length;
  char top[7];
  char bottom[7];
  Comment comment;
};
static_assert(sizeof(lapSplice) == 109);

struct G_BoltLines {
  int32_t id;
  int32_t value2;
  float value3;
  float value4;
  float value5;
  float value6;
  Comment comment;
};
static_assert(sizeof(G_BoltLines) == 107);

struct G_BoltGroups {
  int32_t id;
  int32_t value2;  // the bolt line id
  float value3;
  float value4;
  float value5;
  float value6;
  Comment comment;
};
static_assert(sizeof(G_BoltGroups) == 107);

struct G_WeldLines {
  int32_t id;
  float value3;
  float value4;
  float value5;
  float value6;
  char value2[7];
  Comment comment;
};
static_assert(sizeof(G_WeldLines) == 110);

struct G_WeldGroup {
  int32_t id;
  int32_t value2;
  float value3;
  float value4;
  float value5;
  float value6;
  int16_t value7;
  int16_t value8;
  int16_t value9;
  Comment comment;
};
static_assert(sizeof(G_WeldGroup) == 113);

struct G_LatticedFrame {
  float value3;
  int32_t value2;
  float value5;
  int32_t mat6;  // columns 6 to 8: material ids
  int32_t mat7;
  int32_t mat8;
  char value1[7];
  char value4[7];
  Comment comment;
};
static_assert(sizeof(G_LatticedFrame) == 121);

// --- resistances ---

struct PoleResistance {
  float value1, value2, value3, value4, value5, value6, value7, value8;
  Comment comment;
};
static_assert(sizeof(PoleResistance) == 115);

struct FactoredLegFaceShear {
  float value1, value2, value3, value4, value5;
  Comment comment;
};
static_assert(sizeof(FactoredLegFaceShear) == 103);

struct FactoredMemberRes {
  float value1, value2, value3, value4, value5, value6, value7, value8, value9, value10;
  Comment comment;
};
static_assert(sizeof(FactoredMemberRes) == 123);

#pragma pack(pop)

}  // namespace g_structures
