/*
 * Defines the fixed binary rows through which table data passes to the flat callers. Packing to
 * one byte removes all padding, so a row's size is the plain sum of its fields, and a
 * static_assert after each struct stops the build when that sum changes. The asserts do not notice
 * two fields of equal size changing places, so field order has to be kept by hand. Rows with text
 * put it last, after the numbers.
 */
#pragma once
// Byte-packed rows of the guyed-mast and pole output tables, laid out as the flat callers pass their
// buffers, field for field. Several share a name with a loading-file record of another layout, hence
// the library's own namespace. Fields named valN keep the column order of the table they fill.

#include <cstdint>

namespace torvix::g_structures {

#pragma pack(push, 1)

// --- structure tables ---

struct MastData {
  // Two integers sit between the floats, at bytes 4 and 8. All ten fields are four bytes wide, so
  // a wrong type here would leave the size at 40 and pass the assert.
  float val1;
  int32_t val2;
  int32_t val3;
  float val4, val5, val6, val7, val8, val9, val10;
};
static_assert(sizeof(MastData) == 40);

// Guy geometry and guy material share one row; val2 and val7 are azimuths.
struct GuyData {
  float val1, val2, val3, val4, val5, val6, val7, val8, val9, val10, val11, val12, val13, val14;
};
static_assert(sizeof(GuyData) == 56);

struct FactoredLegFaceShear {
  float val1, val2, val3, val4, val5;
};
static_assert(sizeof(FactoredLegFaceShear) == 20);

// The numbers take 8 * 4 = 32 bytes and the two names 14 + 7, 53 in all. In an array the second
// row therefore starts at byte 53, with its floats unaligned, so copy a field out instead of
// taking a pointer or reference to it.
struct PoleGeometry {
  float elev;
  int32_t numsides;
  float outdiam, thick, Cr, Mr, overlaplen, overlapratio;
  char sectname[14];
  char splicetype[7];
};
static_assert(sizeof(PoleGeometry) == 53);

// Six numbers and two names of seven bytes: 24 + 14 = 38. Default alignment would round this up to
// 40.
struct PoleAssembly {
  float elvbase;
  int32_t boltnum;
  float boltdiam, boltstrength;
  int32_t threads;
  float calcbaseelev;
  char bolttype[7];
  char secname[7];
};
static_assert(sizeof(PoleAssembly) == 38);

struct PoleSection {
  int32_t numofsides;
  float Length, outdiambot, outdiamtop, thickness;
  int32_t MatId, flangeIDbot, flangeIDtop, weldIDbot, weldIDtop;
  // Still counts towards the layout: it keeps sectionname at byte 44, and removing it would move
  // the name to 40.
  int32_t reserved;  // no payload byte fills it
  char sectionname[7];
};
static_assert(sizeof(PoleSection) == 51);

// MatId comes first here and in PoleMaterialProperty, while PoleSection carries it at byte 20.
struct PoleMaterialType {
  int32_t MatId;
  float val1, val2, val3, val4, val5, val6, val7, val8;
  char name[13];
};
static_assert(sizeof(PoleMaterialType) == 49);

struct PoleMaterialProperty {
  int32_t MatId;
  float elasticmodulus, unitweight, fu, fy, thermalcoeff;
};
static_assert(sizeof(PoleMaterialProperty) == 24);

// val10 is an azimuth.
struct PoleFlange {
  float val1, val2, val3, val4, val5, val6, val7, val8, val9, val10, val11, val12, val13;
};
static_assert(sizeof(PoleFlange) == 52);

struct FlangeGusset {
  float val1, val2, val3, val4, val5, val6, val7, val8;
};
static_assert(sizeof(FlangeGusset) == 32);

// --- loading tables per load case ---

struct MastLoading {
  float val1, val2, val3, val4, val5, val6, val7, val8;
  // Build a string from it with an explicit length of 2; a function that looks for a NUL would
  // read past the end of the row.
  char loadType[2];  // "D " or "C ", no NUL
};
static_assert(sizeof(MastLoading) == 34);

// The two integers interrupt the floats: val6 is at byte 24, int1 at 28, int2 at 32 and val7 at
// 36.
struct GuyLoading {
  float azim;
  float val1, val2, val3, val4, val5, val6;
  int32_t int1, int2;
  float val7, val8, val9;
};
static_assert(sizeof(GuyLoading) == 48);

// val2 and val3 are azimuths.
struct SpecialFactors {
  float val1, val2, val3, val4, val5, val6, val7, val8;
};
static_assert(sizeof(SpecialFactors) == 32);

struct ExposureFactor {
  float val1, val2, val3, val4, val5, val6, val7, val8, val9, val10, val11;
};
static_assert(sizeof(ExposureFactor) == 44);

// --- response tables per load case (the maximum tables reuse them; label holds their marks) ---

struct MastDeformations {
  // tag and flag open each row of this group, so the table's own data starts at byte 8.
  int32_t tag, flag;
  float elev;
  float val1, val2, val3, val4, val5, val6, val7, val8;
  char label[9];
};
static_assert(sizeof(MastDeformations) == 53);

// Same size as GuyDisplacements, 42 bytes, but byte 8 holds elev here and val1 there, so the size
// cannot tell the two rows apart.
struct InterMastForces {
  int32_t tag, flag;
  float elev;
  float val1, val2, val3, val4, val5, val6;
  char label[6];
};
static_assert(sizeof(InterMastForces) == 42);

struct GuyDisplacements {
  int32_t tag, flag;
  float val1, val2, val3, val4, val5, val6, val7;
  char label[6];
};
static_assert(sizeof(GuyDisplacements) == 42);

// id starts at byte 36 and label at 55, directly after its 19 bytes.
struct AntennaRotat {
  int32_t tag, flag;
  float elev, azim;
  float val1, val2, val3, val4, val5;
  char id[19];
  char label[6];
};
static_assert(sizeof(AntennaRotat) == 61);

struct LegLoads {
  int32_t tag, flag;
  float elev;
  float val1, val2, val3, val4;
  // Takes bytes 28 to 31 between val4 and val5, so val5 starts at 32; reserved2 fills the row up
  // to 48.
  int32_t reserved1;
  float val5, val6, val7;
  int32_t reserved2;
};
static_assert(sizeof(LegLoads) == 48);

// Matches LegLoads field for field. A change to one layout does not carry over to the other.
struct FaceShear {
  int32_t tag, flag;
  float elev;
  float val1, val2, val3, val4;
  int32_t reserved1;
  float val5, val6, val7;
  int32_t reserved2;
};
static_assert(sizeof(FaceShear) == 48);

struct GuyForcesMast {
  int32_t tag, flag;
  float elev, azim, azim2;
  float val1, val2, val3, val4, val5, val6, val7;
  char label[7];
};
static_assert(sizeof(GuyForcesMast) == 55);

// Agrees with GuyForcesMast up to val5. From byte 40 they differ: label starts here, while the
// mast row goes on with val6.
struct GuyForcesAnchor {
  int32_t tag, flag;
  float elev, azim, azim2;
  float val1, val2, val3, val4, val5;
  char label[5];
};
static_assert(sizeof(GuyForcesAnchor) == 45);

// Has an azimuth but no elevation, so val1 starts at byte 12, as it does in the rows that have
// only an elevation.
struct AnchorLoads {
  int32_t tag, flag;
  float azim;
  float val1, val2, val3, val4, val5, val6, val7, val8, val9, val10;
  char label[8];
};
static_assert(sizeof(AnchorLoads) == 60);

// --- pole response tables per load case ---

struct ShellStress {
  // The pole rows have neither tag nor flag, so val1 lies at byte 0.
  float val1, val2, val3, val4, val5, val6, val7, val8, val9;
  char label[12];
};
static_assert(sizeof(ShellStress) == 48);

struct FlangeWeldStress {
  float val1, val2, val3, val4, val5, val6, val7, val8, val9;
  char label[12];
};
static_assert(sizeof(FlangeWeldStress) == 48);

// Six floats and 12 characters make 36 bytes, as do the seven floats and 8 characters of
// FlangeStress; the text starts at byte 24 here and at 28 there.
struct LoadsOntoFoundation {
  float val1, val2, val3, val4, val5, val6;
  char label[12];
};
static_assert(sizeof(LoadsOntoFoundation) == 36);

struct FlangeStress {
  float val1, val2, val3, val4, val5, val6, val7;
  char label[8];
};
static_assert(sizeof(FlangeStress) == 36);

// Seven floats, as in FlangeStress and ExtremeFibreStressInLapSplice; the three differ only in the
// length of label, 10, 8 and 6.
struct FlangeBoltForces {
  float val1, val2, val3, val4, val5, val6, val7;
  char label[10];
};
static_assert(sizeof(FlangeBoltForces) == 38);

struct ExtremeFibreStressInLapSplice {
  float val1, val2, val3, val4, val5, val6, val7;
  char label[6];
};
static_assert(sizeof(ExtremeFibreStressInLapSplice) == 34);

// --- rows of the maximum tables alone ---

struct MaxLegLoadsFaceShears {
  // The same layout as MastDeformations, 53 bytes with label at byte 44.
  int32_t tag, flag;
  float elev;
  float val1, val2, val3, val4, val5, val6, val7, val8;
  char label[9];
};
static_assert(sizeof(MaxLegLoadsFaceShears) == 53);

struct MaxResistRatio {
  // There is a flag but no tag, so the values start at byte 4, and eleven of them bring the row to
  // 48.
  int32_t flag;
  float val1, val2, val3, val4, val5, val6, val7, val8, val9, val10, val11;
};
static_assert(sizeof(MaxResistRatio) == 48);

// --- torsion-resistor effect tables, per load case ---

struct TREffectinMember {
  float faceAzim, legAzim;
  float val1, val2;
};
static_assert(sizeof(TREffectinMember) == 16);

struct TREffectinConctonLeg {
  // val0 stands before the azimuth, so val1 follows at byte 8, not at byte 4.
  float val0, legAzim;
  float val1, val2, val3, val4, val5, val6, val7;
};
static_assert(sizeof(TREffectinConctonLeg) == 36);

struct TREffectinConctonFace {
  // Two azimuths follow val0, which puts val1 at byte 12, four bytes later than in the leg row.
  float val0, faceAzim, legAzim;
  float val1, val2, val3, val4;
};
static_assert(sizeof(TREffectinConctonFace) == 28);

struct TREffectinMastLeg {
  float val1, val2, val3, val4, val5, val6, val7;
};
static_assert(sizeof(TREffectinMastLeg) == 28);

struct TREffectinMastDiag {
  float val1, val2, val3, val4, val5, val6, val7;
};
static_assert(sizeof(TREffectinMastDiag) == 28);

struct TREffectinMastHoriz {
  // One value fewer than the leg and diagonal rows, hence 24 bytes instead of 28.
  float val1, val2, val3, val4, val5, val6;
};
static_assert(sizeof(TREffectinMastHoriz) == 24);

// --- torsion-resistor effect maxima: values, then their marks and a NUL ---

struct MaxEffOutrMemb {
  float val1, val2, val3, val4;
  // Room for four marks and the NUL, one mark for each value.
  char label[5];
};
static_assert(sizeof(MaxEffOutrMemb) == 21);

struct MaxEffConOnLegFace {
  float val1, val2, val3, val4, val5, val6;
  // Ten marks and the NUL fit here beside six values, so marks and values do not pair up one to
  // one.
  char label[11];
};
static_assert(sizeof(MaxEffConOnLegFace) == 35);

struct MaxEffConOnMastLegDiag {
  float val1, val2, val3, val4, val5;
  // Five values but room for only four marks before the NUL, so the label must not be indexed by
  // value number.
  char label[5];
};
static_assert(sizeof(MaxEffConOnMastLegDiag) == 25);

struct MaxEffConOnMastHoriz {
  float val1, val2, val3, val4;
  char label[5];
};
static_assert(sizeof(MaxEffConOnMastHoriz) == 21);

#pragma pack(pop)

}  // namespace torvix::g_structures
