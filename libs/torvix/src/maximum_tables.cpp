// The maximum tables over all load cases: blocks of consecutive records located by header words,
// each record a row of values followed by the marks the analysis program wrote beside them.

#include <cmath>

#include "table_engine.h"

using namespace torvix;

namespace {

constexpr Run kMaxDeformations{136, 140, false, 144};
constexpr Run kMaxAntennaRotations{140, 144, false};
constexpr Run kMaxInternalForces{144, 128, false};
constexpr Run kMaxGuyForces{148, 152, false};
constexpr Run kMaxAnchorLoads{152, 156, false};
constexpr Run kMaxLegLoadsFaceShears{128, 148, false};
constexpr Run kMaxResistRatios{496, 500, true};  // guyed-mast files
constexpr Run kMaxShellStresses{480, 484, true};
constexpr Run kMaxShellStressRatios{488, 492, true};
constexpr Run kMaxFlangeStresses{496, 500, true};  // pole files
constexpr Run kMaxFlangeWeldStresses{504, 508, true};
constexpr Run kMaxFlangeBoltForces{512, 516, true};
constexpr Run kMaxExtFibreStresses{560, 564, true};
constexpr Run kMaxFoundationLoads{568, 568, true};  // a single record

}  // namespace

#define TORVIX_MAX_READER(Reader, traceName, run, list, Row, ...)                   \
  int32_t CTorvix::Reader() {                                                       \
    return guarded(kTableTrace, traceName, [&] {                                    \
      list.clear();                                                                 \
      list = collectRun<Row>(0, run, [&](const uint8_t* d) { return __VA_ARGS__; }); \
      return 0;                                                                     \
    });                                                                             \
  }

TORVIX_MAX_READER(ReadMaxAntennaRotations, "ReadMaxAntennaRotations", kMaxAntennaRotations, m_maxAntennaRotations,
                  AntennaRotat, rowFrom<AntennaRotat>(d, {{4, 0, 32}, {56, 33, 5}, {36, 39, 18}}))
TORVIX_MAX_READER(ReadMaxResistRatio, "ReadMaxResistRatio", kMaxResistRatios, m_maxResistRatio, MaxResistRatio,
                  rowFrom<MaxResistRatio>(d, {{0, 0, 4}, {4, 8, 4}, {8, 4, 4}, {12, 12, 36}}))
TORVIX_MAX_READER(ReadMaxShellStresses, "ReadMaxShellStresses", kMaxShellStresses, m_maxShellStresses, ShellStress,
                  leadingBytes<ShellStress>(d, 48))
TORVIX_MAX_READER(ReadMaxShellStressRatio, "ReadMaxShellStressRatio", kMaxShellStressRatios, m_maxShellStressRatio,
                  ShellStress, leadingBytes<ShellStress>(d, 48))
TORVIX_MAX_READER(ReadMaxFoundationNED, "ReadMaxFoundationNED", kMaxFoundationLoads, m_maxFoundationNED,
                  LoadsOntoFoundation, rowFrom<LoadsOntoFoundation>(d, {{0, 0, 24}, {24, 48, 12}}))
TORVIX_MAX_READER(ReadMaxFoundationWind, "ReadMaxFoundationWind", kMaxFoundationLoads, m_maxFoundationWind,
                  LoadsOntoFoundation,
                  rowFrom<LoadsOntoFoundation>(d, {{0, 0, 4}, {4, 24, 16}, {20, 20, 4}, {24, 48, 2}, {26, 60, 8}, {34, 58, 2}}))
TORVIX_MAX_READER(ReadMaxFlangeStresses, "ReadMaxFlangeStresses", kMaxFlangeStresses, m_maxFlangeStresses,
                  FlangeStress, rowFrom<FlangeStress>(d, {{0, 0, 24}, {28, 24, 8}, {24, 32, 4}}))
TORVIX_MAX_READER(ReadMaxFlangeWeldStresses, "ReadMaxFlangeWeldStresses", kMaxFlangeWeldStresses,
                  m_maxFlangeWeldStresses, FlangeWeldStress,
                  rowFrom<FlangeWeldStress>(d, {{0, 0, 32}, {36, 32, 12}, {32, 44, 4}}))
TORVIX_MAX_READER(ReadMaxFlangeBoltForce, "ReadMaxFlangeBoltForce", kMaxFlangeBoltForces, m_maxFlangeBoltForce,
                  FlangeBoltForces, leadingBytes<FlangeBoltForces>(d, 38))
TORVIX_MAX_READER(ReadMaxExtFibreStress, "ReadMaxExtFibreStress", kMaxExtFibreStresses, m_maxExtFibreStress,
                  ExtremeFibreStressInLapSplice, leadingBytes<ExtremeFibreStressInLapSplice>(d, 34))
TORVIX_MAX_READER(ReadMaxAnchorLoads, "ReadMaxAnchorLoads", kMaxAnchorLoads, m_maxAnchorLoads, AnchorLoads, [&] {
  AnchorLoads row = rowFrom<AnchorLoads>(d, {{4, 0, 44}, {52, 47, 7}});
  row.azim = ConvertToTrueAzim(row.azim);
  return row;
}())
// The mast and anchor rows of a guy share its azimuths: the first as stored, the second in whole
// degrees as an int16.
TORVIX_MAX_READER(ReadMaxGuyForcesMast, "ReadMaxGuyForcesMast", kMaxGuyForces, m_maxGuyForcesMast, GuyForcesMast, [&] {
  GuyForcesMast row = rowFrom<GuyForcesMast>(d, {{4, 0, 12}, {20, 12, 28}, {48, 66, 7}});
  row.azim = ConvertToTrueAzim(row.azim);
  row.azim2 = ConvertToTrueAzim(valueAt<int16_t>(d, 64));
  return row;
}())
TORVIX_MAX_READER(ReadMaxGuyForcesAnchor, "ReadMaxGuyForcesAnchor", kMaxGuyForces, m_maxGuyForcesAnchor,
                  GuyForcesAnchor, [&] {
                    GuyForcesAnchor row = rowFrom<GuyForcesAnchor>(d, {{4, 0, 12}, {20, 40, 20}, {40, 73, 5}});
                    row.azim = ConvertToTrueAzim(row.azim);
                    row.azim2 = ConvertToTrueAzim(valueAt<int16_t>(d, 64));
                    row.val1 = std::fabs(row.val1);
                    return row;
                  }())
#undef TORVIX_MAX_READER

// Pole files keep the values relative to the wind after the marks' place in guyed-mast files, so
// the marks move back; each record gives a row to both lists.
int32_t CTorvix::ReadMaxMastDeformations() {
  return guarded(kTableTrace, "ReaMaxdMastDeformations", [&] {
    m_maxMastDeformations.clear();
    m_maxPoleDeformationsWind.clear();
    const uint16_t marks = m_isMonopole ? 60 : 44;
    walkRun(0, kMaxDeformations, [&](const uint8_t* d) {
      traceData<1, 10>(d);
      m_maxMastDeformations.push_back(rowFrom<MastDeformations>(
          d, {{4, 0, 16}, {24, 16, 12}, {40, 28, 4}, {20, 32, 4}, {36, 36, 4}, {44, marks, 9}}));
      if (!m_isMonopole) return;
      m_maxPoleDeformationsWind.push_back(rowFrom<MastDeformations>(
          d, {{4, 0, 8}, {24, 16, 4}, {40, 28, 4}, {12, 44, 8}, {28, 52, 8},
              {44, 70, 2}, {46, 63, 1}, {47, 72, 2}, {49, 66, 1}, {50, 66, 3}}));
    });
    return 0;
  });
}

int32_t CTorvix::ReadMaxInternalMastForces() {
  return guarded(kTableTrace, "ReadMaxInternalMastForces", [&] {
    m_maxInternalMastForces.clear();
    m_maxPoleForcesWind.clear();
    walkRun(0, kMaxInternalForces, [&](const uint8_t* d) {
      traceData<1, 7>(d);
      m_maxInternalMastForces.push_back(rowFrom<InterMastForces>(d, {{4, 0, 32}, {36, 33, 6}}));
      if (!m_isMonopole) return;
      m_maxPoleForcesWind.push_back(rowFrom<InterMastForces>(
          d, {{4, 0, 12}, {16, 39, 16}, {32, 28, 4}, {36, 33, 1}, {37, 55, 4}, {41, 38, 1}}));
    });
    return 0;
  });
}

// A leading row at the elevation kept in the mast record comes before the block's rows.
int32_t CTorvix::ReadMaxLegLoadFaceShear() {
  return guarded(kTableTrace, "ReadMaxLegLoadFaceShear", [&] {
    m_maxLegLoadFaceShear.clear();
    Rows<MaxLegLoadsFaceShears> rows = collectRun<MaxLegLoadsFaceShears>(0, kMaxLegLoadsFaceShears, [](const uint8_t* d) {
      return rowFrom<MaxLegLoadsFaceShears>(d, {{4, 0, 40}, {44, 41, 8}});
    });
    if (!rows.empty()) {
      MaxLegLoadsFaceShears lead{};
      lead.elev = m_file.get<float>(recordStart(kMastRecordWord) + 12);
      lead.flag = isGuyElev(lead.elev) ? 1 : 0;
      m_file.guard();  // isGuyElev reports a failed read only as false
      rows.insert(rows.begin(), lead);
    }
    m_maxLegLoadFaceShear = std::move(rows);
    return 0;
  });
}

#define TORVIX_MAX_ACCESSORS(Size, At, list, Row)                               \
  int32_t CTorvix::Size() const { return rowCount(list); }                    \
  int32_t CTorvix::At(int32_t i, Row& row) const { return rowAt(list, i, row); }

TORVIX_MAX_ACCESSORS(MaxMastDeformationsSize, MaxMastDeformationsAt, m_maxMastDeformations, MastDeformations)
TORVIX_MAX_ACCESSORS(MaxPoleDeformationsWindSize, MaxPoleDeformationsWindAt, m_maxPoleDeformationsWind,
                     MastDeformations)
TORVIX_MAX_ACCESSORS(MaxAntennaRotationsSize, MaxAntennaRotationsAt, m_maxAntennaRotations, AntennaRotat)
TORVIX_MAX_ACCESSORS(MaxInternalMastForcesSize, MaxInternalMastForcesAt, m_maxInternalMastForces, InterMastForces)
TORVIX_MAX_ACCESSORS(MaxPoleForcesWindSize, MaxPoleForcesWindAt, m_maxPoleForcesWind, InterMastForces)
TORVIX_MAX_ACCESSORS(MaxGuyForcesMastSize, MaxGuyForcesMastAt, m_maxGuyForcesMast, GuyForcesMast)
TORVIX_MAX_ACCESSORS(MaxGuyForcesAnchorSize, MaxGuyForcesAnchorAt, m_maxGuyForcesAnchor, GuyForcesAnchor)
TORVIX_MAX_ACCESSORS(MaxAnchorLoadsSize, MaxAnchorLoadsAt, m_maxAnchorLoads, AnchorLoads)
TORVIX_MAX_ACCESSORS(MaxLegLoadFaceShearSize, MaxLegLoadFaceShearAt, m_maxLegLoadFaceShear, MaxLegLoadsFaceShears)
TORVIX_MAX_ACCESSORS(MaxReistRatioSize, MaxResistRatioAt, m_maxResistRatio, MaxResistRatio)
TORVIX_MAX_ACCESSORS(MaxShellStressesSize, MaxShellStressesAt, m_maxShellStresses, ShellStress)
TORVIX_MAX_ACCESSORS(MaxShellStressRatioSize, MaxShellStressRatioAt, m_maxShellStressRatio, ShellStress)
TORVIX_MAX_ACCESSORS(MaxFoundationNEDSize, MaxFoundationNEDAt, m_maxFoundationNED, LoadsOntoFoundation)
TORVIX_MAX_ACCESSORS(MaxFoundationWindSize, MaxFoundationWindAt, m_maxFoundationWind, LoadsOntoFoundation)
TORVIX_MAX_ACCESSORS(MaxFlangeStressesSize, MaxFlangeStressesAt, m_maxFlangeStresses, FlangeStress)
TORVIX_MAX_ACCESSORS(MaxFlangeWeldStressesSize, MaxFlangeWeldStressesAt, m_maxFlangeWeldStresses, FlangeWeldStress)
TORVIX_MAX_ACCESSORS(MaxFlangeBoltForceSize, MaxFlangeBoltForceAt, m_maxFlangeBoltForce, FlangeBoltForces)
TORVIX_MAX_ACCESSORS(MaxExtFibreStressSize, MaxExtFibreStressAt, m_maxExtFibreStress, ExtremeFibreStressInLapSplice)
#undef TORVIX_MAX_ACCESSORS
