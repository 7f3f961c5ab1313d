// The full read: every table of the file in a fixed order, stopping at the first failure.

#include "table_engine.h"

namespace {

using Fixed = int32_t (CTorvix::*)();
using PerCase = int32_t (CTorvix::*)(int32_t);

constexpr Fixed kGuyedStructure[] = {&CTorvix::ReadMastData, &CTorvix::ReadGuyMaterial, &CTorvix::ReadLegFaceShearRes};
// The pole report shows the flange gussets, so they are read with the other pole tables.
constexpr Fixed kPoleStructure[] = {&CTorvix::ReadMastData,          &CTorvix::ReadGuyMaterial,
                                    &CTorvix::ReadPoleGeometry,      &CTorvix::ReadPoleAssembly,
                                    &CTorvix::ReadPoleSections,      &CTorvix::ReadPoleMaterialTypes,
                                    &CTorvix::ReadPoleMaterialProperties, &CTorvix::ReadPoleFlanges,
                                    &CTorvix::ReadPoleFlangeGussets, &CTorvix::ReadLegFaceShearRes};

constexpr PerCase kGuyedCase[] = {
    &CTorvix::ReadAllOutriggerTables, &CTorvix::ReadMastLoading,      &CTorvix::ReadGuyLoading,
    &CTorvix::ReadSpecialFactors,     &CTorvix::ReadExposureFactors,  &CTorvix::ReadMastDeformations,
    &CTorvix::ReadLegLoads,           &CTorvix::ReadFaceShears,       &CTorvix::ReadGuyDisplacements,
    &CTorvix::ReadAntennaRotations,   &CTorvix::ReadInternalMastForces, &CTorvix::ReadGuyForcesMast,
    &CTorvix::ReadGuyForcesAnchor,    &CTorvix::ReadAnchorLoads};
constexpr PerCase kPoleCase[] = {
    &CTorvix::ReadMastLoading,      &CTorvix::ReadGuyLoading,         &CTorvix::ReadSpecialFactors,
    &CTorvix::ReadExposureFactors,  &CTorvix::ReadMastDeformations,   &CTorvix::ReadGuyDisplacements,
    &CTorvix::ReadAntennaRotations, &CTorvix::ReadInternalMastForces, &CTorvix::ReadGuyForcesMast,
    &CTorvix::ReadGuyForcesAnchor,  &CTorvix::ReadAnchorLoads,        &CTorvix::ReadShellStresses,
    &CTorvix::ReadShellStressRatio, &CTorvix::ReadFoundationWind,     &CTorvix::ReadFoundationNED,
    &CTorvix::ReadFlangeStresses,   &CTorvix::ReadFlangeWeldStresses, &CTorvix::ReadFlangeBoltForce,
    &CTorvix::ReadExtFibreStress};

constexpr Fixed kGuyedMaxima[] = {
    &CTorvix::ReadMaxMastDeformations, &CTorvix::ReadMaxAntennaRotations,  &CTorvix::ReadMaxInternalMastForces,
    &CTorvix::ReadMaxGuyForcesMast,    &CTorvix::ReadMaxGuyForcesAnchor,   &CTorvix::ReadMaxAnchorLoads,
    &CTorvix::ReadMaxLegLoadFaceShear, &CTorvix::ReadMaxResistRatio,       &CTorvix::ReadAllMaximumOutriggerTables};
constexpr Fixed kPoleMaxima[] = {
    &CTorvix::ReadMaxMastDeformations, &CTorvix::ReadMaxAntennaRotations,    &CTorvix::ReadMaxInternalMastForces,
    &CTorvix::ReadMaxGuyForcesMast,    &CTorvix::ReadMaxGuyForcesAnchor,     &CTorvix::ReadMaxAnchorLoads,
    &CTorvix::ReadMaxShellStresses,    &CTorvix::ReadMaxShellStressRatio,    &CTorvix::ReadMaxFoundationNED,
    &CTorvix::ReadMaxFoundationWind,   &CTorvix::ReadMaxFlangeStresses,      &CTorvix::ReadMaxFlangeWeldStresses,
    &CTorvix::ReadMaxFlangeBoltForce,  &CTorvix::ReadMaxExtFibreStress};

template <class Steps> bool readAll(CTorvix& t, const Steps& steps) {
  for (const Fixed step : steps)
    if ((t.*step)() < 0) return false;
  return true;
}

template <class Steps> bool readCase(CTorvix& t, const Steps& steps, int32_t lc) {
  for (const PerCase step : steps)
    if ((t.*step)(lc) < 0) return false;
  return true;
}

}  // namespace

// The cases read are 1 to the stored count, the ones every per-case operation accepts.
int32_t CTorvix::ReadReportTbls() {
  bool ok = m_isMonopole ? readAll(*this, kPoleStructure) : readAll(*this, kGuyedStructure);
  int32_t cases = 0;
  ok = ok && ReadNumberOfLoadingC(cases) == 0;
  for (int32_t lc = 1; ok && lc <= cases; ++lc)
    ok = m_isMonopole ? readCase(*this, kPoleCase, lc) : readCase(*this, kGuyedCase, lc);
  ok = ok && (m_isMonopole ? readAll(*this, kPoleMaxima) : readAll(*this, kGuyedMaxima));
  // The torsion-resistor drivers do not look at their readers' results: a file that failed in the last
  // of them has still not been read whole.
  if (!ok || m_file.failed()) {
    trace("ReadReportTbls - Catch ERROR");
    return -1;
  }
  trace("End - ReadReportTbls");
  return 0;
}
