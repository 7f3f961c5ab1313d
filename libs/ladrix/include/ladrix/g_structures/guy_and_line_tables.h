#pragma once
// Records of the reference database look-ups, guy tables and linear appurtenance tables.

#include <cstdint>

#include "ladrix/g_structures.h"

namespace g_structures {

#pragma pack(push, 1)

// One record of the transmission-line database (a 40-byte slot of the file).
struct TxLineDBRecord {
  char kind[2];  // kind code, two letters, no terminator
  float size;    // nominal size
  float DV;      // vertical dimension
  float DH;      // horizontal dimension
  float weight;  // per unit length
  int16_t shape;  // 0 round, 1 rectangular
  char unused[2];
  char name[10];  // blank-padded
  char zeros[8];
};
static_assert(sizeof(TxLineDBRecord) == 40);

// One record of the guy database (a 40-byte slot of the file).
struct GuyDBRecord {
  char Db_Guy_type[6];  // guy type, blank-padded, no terminator
  float Db_Guy_diam;
  float Db_Guy_strength;  // breaking strength
  float Db_Guy_weight;    // per unit length
  float Db_Guy_area;      // metallic cross-section area
  int32_t Db_Guy_emod;         // elastic modulus as given by the manufacturer
  int32_t Db_Guy_prestr_emod;  // elastic modulus of the prestretched guy
  float Db_Guy_thexp;          // thermal expansion coefficient
  char blanks[6];
};
static_assert(sizeof(GuyDBRecord) == 40);

// Guy geometry and calculated guy geometry.
struct Guy {
  float elevation;
  float guyazimuth;
  float diameter;
  float Height;
  float Radius;
  float attachedradius;
  float attachedazimuth;
  float inittension;
  int32_t spare_int;
  float spare_real1;
  float spare_real2;
  char guytype[7];  // the 6 stored characters and a blank, no terminator
  Comment comment;
};
static_assert(sizeof(Guy) == 134);

struct MastAttCableSet {
  int32_t value1, value2, value3;
  float value4, value5, value6;
  Comment comment;
};
static_assert(sizeof(MastAttCableSet) == 107);

struct LocOfMasts {
  int32_t value1;
  float value2, value3, value4;
  Comment comment;
};
static_assert(sizeof(LocOfMasts) == 99);

// Linear projected areas.
struct lappCaAa {
  int32_t appid;
  float widthfront;
  float widthside;
  float weight;
  float CaAaFront;
  float CaAaSide;
  float icethickness;
  char flatround[2];  // "F" or "R" and a NUL
  Comment comment;
};
static_assert(sizeof(lappCaAa) == 113);

// Discrete projected areas: the same layout with the discrete table's columns.
struct antennaCaAa {
  int32_t appid;
  float Length;
  float weight;
  float CaAaFront;
  float CaAaSide;
  float icethickness;
  float auxvalue;
  char flatround[2];
  Comment comment;
};
static_assert(sizeof(antennaCaAa) == 113);

struct LadderGeometry {
  float botelev;
  float TopElev;
  float rugwidth;
  float stepdist;
  float botdist;
  float botazim;
  float orient;
  int32_t matrail;  // material ids
  int32_t matrung;
  int32_t matsafrail;
  float topdist;
  float topazim;
  Comment comment;
};
static_assert(sizeof(LadderGeometry) == 131);

struct LadderGeometryOffset {
  int32_t laddernum;
  float elevation;  // of the bottom end in the ladder's first row, of the top end in its second
  float rugwidth;
  float stepdist;
  float faceazim;
  float faceoffset;
  float legazim;
  float legoffset;
  float orient;
  int32_t matrail;  // material ids
  int32_t matrung;
  int32_t matsafrail;
  Comment comment;
};
static_assert(sizeof(LadderGeometryOffset) == 131);

struct TxLine {
  float topelevation;
  float bottomelevation;
  int16_t numoflines;
  int16_t txoption;
  float botdist;
  float botazim;
  float txorientation;
  float spacing;
  int16_t dbint1;  // the transmission-line database look-up: shape, reference, DV, DH, weight
  int16_t dbint2;
  float dbfloat1;
  float dbfloat2;
  float dbfloat3;
  float dbfloat3Again;  // the file keeps the third value twice
  float topdist;
  float topazim;
  int32_t spare;  // the last four payload bytes as the file holds them
  char txtype[13];
  Comment comment;
};
static_assert(sizeof(TxLine) == 156);

struct TxLineOffset {
  float elevation;  // of the bottom end in the line's first row, of the top end in its second
  float spacing;
  int16_t numoflines;
  int16_t txoption;
  float faceazim;
  float faceoffset;
  float legazim;
  float legoffset;
  float txorientation;
  int32_t linenum;
  char txtype[13];
  Comment comment;
};
static_assert(sizeof(TxLineOffset) == 132);

struct TxLineCluster {
  int32_t clustid;
  int32_t circnumoflines;
  float circradius;
  int32_t rectnormnumoflines;
  float rectnormcc;
  int32_t recttangnumoflines;
  float recttangcc;
  char txtype[13];
  Comment comment;
};
static_assert(sizeof(TxLineCluster) == 124);

#pragma pack(pop)

}  // namespace g_structures
