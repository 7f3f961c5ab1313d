#pragma once
// TorvixC: flat calls over one process-wide CTorvix reader, in the call shape of LadrixC. create
// returns the construction code (1 when a reader already exists, which is kept); every other call
// returns -1000 while no reader exists; DeleteObj deletes it. Rows are copied into caller records
// (caller_records.h says which record each table takes).

#include <cstdint>

#include "torvixc/caller_records.h"

#define TORVIXC_API __attribute__((visibility("default")))

// The row calls, one list for the declarations here and the definitions in the library:
// FIXED(size, at, Row)   size(), at(i, CallerRecord<Row>*)         tables read once
// CASE(size, at, Row)    size(lc), at(lc, i, CallerRecord<Row>*)   tables per load case
// EFFECT(name, Row)      nameNumTbls(lc), nameTblSize(lc, t), nameAt(lc, t, i, Row*)
// MAX_EFFECT(name, Row)  nameSize(t), nameAt(i, t, Row*)      torsion-resistor maxima
#define TORVIXC_ROW_CALLS(FIXED, CASE, EFFECT, MAX_EFFECT)                                           \
  FIXED(MastDataSize, MastDataAt, MastData)                                                          \
  FIXED(GuyMaterialSize, GuyMaterialAt, GuyData)                                                     \
  FIXED(LegFaceShearResSize, LegFaceShearResAt, FactoredLegFaceShear)                                \
  FIXED(PolegeometrySize, PoleGeometryAt, PoleGeometry)                                              \
  FIXED(PoleAssemblySize, PoleAssemblyAt, PoleAssembly)                                              \
  FIXED(PoleSectionsSize, PoleSectionsAt, PoleSection)                                               \
  FIXED(PoleMaterialTypesSize, MaterialTypesAt, PoleMaterialType)                                    \
  FIXED(PoleMaterialPropertiesSize, PoleMaterialPropertiesAt, PoleMaterialProperty)                  \
  FIXED(PoleFlangesSize, PoleFlangesAt, PoleFlange)                                                  \
  FIXED(PoleFlangeGussetsSize, PoleFlangeGussetsAt, FlangeGusset)                                    \
  CASE(MastLoadingSize, MastLoadingAt, MastLoading)                                                  \
  CASE(GuyLoadingSize, GuyLoadingAt, GuyLoading)                                                     \
  CASE(SpecialFactorsSize, SpecialFactorsAt, SpecialFactors)                                         \
  CASE(ExposureFactorsSize, ExposureFactorsAt, ExposureFactor)                                       \
  CASE(MastDeformationsSize, MastDeformationsAt, MastDeformations)                                   \
  CASE(PoleDeformationsWindSize, PoleDeformationsWindAt, MastDeformations)                           \
  CASE(GuyDisplacementsSize, GuyDisplacementsAt, GuyDisplacements)                                   \
  CASE(AntennaRotationsSize, AntennaRotationsAt, AntennaRotat)                                       \
  CASE(InternalMastForcesSize, InternalMastForcesAt, InterMastForces)                                \
  CASE(PoleForcesWindSize, PoleForcesWindAt, InterMastForces)                                        \
  CASE(LegLoadsSize, LegLoadsAt, LegLoads)                                                           \
  CASE(FaceShearsSize, FaceShearsAt, FaceShear)                                                      \
  CASE(GuyForcesMastSize, GuyForcesMastAt, GuyForcesMast)                                            \
  CASE(GuyForcesAnchorSize, GuyForcesAnchorAt, GuyForcesAnchor)                                      \
  CASE(AnchorLoadsSize, AnchorLoadsAt, AnchorLoads)                                                  \
  CASE(ShellStressesSize, ShellStressesAt, ShellStress)                                              \
  CASE(ShellStressRatioSize, ShellStressRatioAt, ShellStress)                                        \
  CASE(FoundationNEDSize, FoundationNEDAt, LoadsOntoFoundation)                                      \
  CASE(FoundationWindSize, FoundationWindAt, LoadsOntoFoundation)                                    \
  CASE(FlangeStressesSize, FlangeStressesAt, FlangeStress)                                           \
  CASE(FlangeWeldStressesSize, FlangeWeldStressesAt, FlangeWeldStress)                               \
  CASE(FlangeBoltForceSize, FlangeBoltForceAt, FlangeBoltForces)                                     \
  CASE(ExtFibreStressSize, ExtFibreStressAt, ExtremeFibreStressInLapSplice)                          \
  FIXED(MaxMastDeformationsSize, MaxMastDeformationsAt, MastDeformations)                            \
  FIXED(MaxPoleDeformationsWindSize, MaxPoleDeformationsWindAt, MastDeformations)                    \
  FIXED(MaxAntennaRotationsSize, MaxAntennaRotationsAt, AntennaRotat)                                \
  FIXED(MaxInternalMastForcesSize, MaxInternalMastForcesAt, InterMastForces)                         \
  FIXED(MaxPoleForcesWindSize, MaxPoleForcesWindAt, InterMastForces)                                 \
  FIXED(MaxGuyForcesMastSize, MaxGuyForcesMastAt, GuyForcesMast)                                     \
  FIXED(MaxGuyForcesAnchorSize, MaxGuyForcesAnchorAt, GuyForcesAnchor)                               \
  FIXED(MaxAnchorLoadsSize, MaxAnchorLoadsAt, AnchorLoads)                                           \
  FIXED(MaxLegLoadFaceShearSize, MaxLegLoadFaceShearAt, MaxLegLoadsFaceShears)                       \
  FIXED(MaxReistRatioSize, MaxResistRatioAt, MaxResistRatio)                                         \
  FIXED(MaxShellStressesSize, MaxShellStressesAt, ShellStress)                                       \
  FIXED(MaxShellStressRatioSize, MaxShellStressRatioAt, ShellStress)                                 \
  FIXED(MaxFoundationNEDSize, MaxFoundationNEDAt, LoadsOntoFoundation)                               \
  FIXED(MaxFoundationWindSize, MaxFoundationWindAt, LoadsOntoFoundation)                             \
  FIXED(MaxFlangeStressesSize, MaxFlangeStressesAt, FlangeStress)                                    \
  FIXED(MaxFlangeWeldStressesSize, MaxFlangeWeldStressesAt, FlangeWeldStress)                        \
  FIXED(MaxFlangeBoltForceSize, MaxFlangeBoltForceAt, FlangeBoltForces)                              \
  FIXED(MaxExtFibreStressSize, MaxExtFibreStressAt, ExtremeFibreStressInLapSplice)                   \
  EFFECT(EffOutrigMember, TREffectinMember)                                                          \
  EFFECT(EffConOnLeg, TREffectinConctonLeg)                                                          \
  EFFECT(EffConOnFace, TREffectinConctonFace)                                                        \
  EFFECT(EffinMastleg, TREffectinMastLeg)                                                            \
  EFFECT(EffinMastDiag, TREffectinMastDiag)                                                          \
  EFFECT(EffinMastHoriz, TREffectinMastHoriz)                                                        \
  MAX_EFFECT(MaxEffInOutrigMemb, MaxEffOutrMemb)                                                     \
  MAX_EFFECT(MaxEffInConLeg, MaxEffConOnLegFace)                                                     \
  MAX_EFFECT(MaxEffInConFace, MaxEffConOnLegFace)                                                    \
  MAX_EFFECT(MaxEffInMastLeg, MaxEffConOnMastLegDiag)                                                \
  MAX_EFFECT(MaxEffInMastDiag, MaxEffConOnMastLegDiag)                                               \
  MAX_EFFECT(MaxEffInMastHoriz, MaxEffConOnMastHoriz)

#define TORVIXC_DECLARE_FIXED(size, at, Row) \
  TORVIXC_API int32_t size();                \
  TORVIXC_API int32_t at(int32_t i, torvixc::CallerRecord<torvix::g_structures::Row>* row);
#define TORVIXC_DECLARE_CASE(size, at, Row) \
  TORVIXC_API int32_t size(int32_t lc);     \
  TORVIXC_API int32_t at(int32_t lc, int32_t i, torvixc::CallerRecord<torvix::g_structures::Row>* row);
#define TORVIXC_DECLARE_EFFECT(name, Row)                    \
  TORVIXC_API int32_t name##NumTbls(int32_t lc);             \
  TORVIXC_API int32_t name##TblSize(int32_t lc, int32_t t);  \
  TORVIXC_API int32_t name##At(int32_t lc, int32_t t, int32_t i, torvix::g_structures::Row* row);
#define TORVIXC_DECLARE_MAX_EFFECT(name, Row)   \
  TORVIXC_API int32_t name##Size(int32_t t);    \
  TORVIXC_API int32_t name##At(int32_t i, int32_t t, torvix::g_structures::Row* row);

extern "C" {

// Texts are NUL-terminated; forRead and isMonopole are -1 (true) or 0. A failed construction leaves
// no reader behind, so the next create starts afresh.
TORVIXC_API int32_t createCTorvix(const char* outFile, const char* progDir, const char* logDir, int32_t forRead,
                                  int32_t standard, const char* units, int32_t isMonopole);
TORVIXC_API int32_t ReadTorvaleReportTbls();
TORVIXC_API int32_t ReadNumberOfTorvaleLC(int32_t* n);
TORVIXC_API int32_t ReadLoadingTitle(int32_t lc, char* title);  // title: room for 81 bytes
TORVIXC_API int32_t ReadNumberOfIterations(int32_t lc, int32_t* n);
// Fills elevs (room for capacity values) with the torsion-resistor elevations and returns their
// number; -1 when there are more levels than room.
TORVIXC_API int32_t GetNumberOfTR(float* elevs, int32_t capacity);
TORVIXC_API int32_t DeleteObj();

TORVIXC_ROW_CALLS(TORVIXC_DECLARE_FIXED, TORVIXC_DECLARE_CASE, TORVIXC_DECLARE_EFFECT, TORVIXC_DECLARE_MAX_EFFECT)

}  // extern "C"
