// The response tables of each load case: runs of consecutive records located by words in the case's
// block. Guyed-mast and pole files share the deformation and force tables (pole files add their rows
// relative to the wind); the shell, flange, lap-splice and foundation tables are the pole files' own.

#include "table_engine.h"

using namespace torvix;

namespace {

// Word positions from the start of record R+1, R being the case's block.
constexpr Run kDeformations{168, 172, false, 176, true};
constexpr Run kGuyDisplacements{712, 716, true};
constexpr Run kAntennaRotations{172, 176, false};
constexpr Run kInternalForces{176, 160, false};
constexpr Run kLegLoads{704, 708, true};
constexpr Run kFaceShears{696, 700, true};
constexpr Run kGuyForces{180, 184, false};
constexpr Run kAnchorLoads{184, 188, false};
constexpr Run kShellStresses{240, 244, true};
constexpr Run kShellStressRatios{248, 252, true};
constexpr Run kFlangeStresses{256, 260, true};
constexpr Run kFlangeWeldStresses{264, 268, true};
constexpr Run kFlangeBoltForces{272, 276, true};
constexpr Run kFoundationLoads{304, 308, true};
constexpr Run kExtFibreStresses{312, 316, true};

MastDeformations deformationNED(const uint8_t* d) {
  return rowFrom<MastDeformations>(d, {{0, 0, 20}, {20, 36, 4}, {24, 20, 12}, {36, 40, 4}, {40, 32, 4}});
}
MastDeformations deformationWind(const uint8_t* d) {
  return rowFrom<MastDeformations>(d, {{0, 0, 12}, {12, 44, 8}, {24, 20, 4}, {28, 52, 8}, {40, 32, 4}});
}
InterMastForces forcesNED(const uint8_t* d) { return leadingBytes<InterMastForces>(d, 36); }
InterMastForces forcesWind(const uint8_t* d) {
  return rowFrom<InterMastForces>(d, {{0, 0, 16}, {16, 36, 16}, {32, 32, 4}});
}

}  // namespace

// Reads one run into a NED list and, in pole files, its twin relative to the wind.
#define TORVIX_TWIN_READER(Reader, run, ned, wind, nedRow, windRow)                              \
  int32_t CTorvix::Reader(int32_t lc) {                                                          \
    return caseReader(kTableTrace, #Reader, lc, [&](int32_t block) {                             \
      decltype(ned)::value_type nedRows, windRows;                                               \
      walkRun(                                                                                   \
          caseBase(block), run,                                                                  \
          [&](const uint8_t* d) {                                                                \
            traceData<2, 13>(d);                                                                 \
            nedRows.push_back(nedRow(d));                                                        \
            if (m_isMonopole) windRows.push_back(windRow(d));                                    \
          },                                                                                     \
          [&](size_t n) {                                                                        \
            nedRows.reserve(n);                                                                  \
            if (m_isMonopole) windRows.reserve(n);                                               \
          });                                                                                    \
      ned.push_back(std::move(nedRows));                                                         \
      wind.push_back(std::move(windRows));                                                       \
    });                                                                                          \
  }

TORVIX_TWIN_READER(ReadMastDeformations, kDeformations, m_mastDeformations, m_poleDeformationsWind,
                   deformationNED, deformationWind)
TORVIX_TWIN_READER(ReadInternalMastForces, kInternalForces, m_internalMastForces, m_poleForcesWind, forcesNED,
                   forcesWind)
#undef TORVIX_TWIN_READER

int32_t CTorvix::ReadGuyDisplacements(int32_t lc) {
  return caseReader(kTableTrace, "ReadGuyDisplacements", lc, [&](int32_t block) {
    m_guyDisplacements.push_back(collectRun<GuyDisplacements>(
        caseBase(block), kGuyDisplacements, [](const uint8_t* d) { return rowFrom<GuyDisplacements>(d, {{8, 0, 28}}); }));
  });
}

int32_t CTorvix::ReadAntennaRotations(int32_t lc) {
  return caseReader(kTableTrace, "ReadAntennaRotations", lc, [&](int32_t block) {
    m_antennaRotations.push_back(collectRun<AntennaRotat>(caseBase(block), kAntennaRotations, [&](const uint8_t* d) {
      AntennaRotat row = rowFrom<AntennaRotat>(d, {{0, 0, 36}, {36, 36, 18}});
      row.azim = ConvertToTrueAzim(row.azim);
      return row;
    }));
  });
}

int32_t CTorvix::ReadLegLoads(int32_t lc) {
  return caseReader(kTableTrace, "ReadLegLoads", lc, [&](int32_t block) {
    m_legLoads.push_back(collectRun<LegLoads>(caseBase(block), kLegLoads, [](const uint8_t* d) {
      return rowFrom<LegLoads>(d, {{0, 0, 28}, {32, 28, 12}});
    }));
  });
}

int32_t CTorvix::ReadFaceShears(int32_t lc) {
  return caseReader(kTableTrace, "ReadFaceShears", lc, [&](int32_t block) {
    m_faceShears.push_back(collectRun<FaceShear>(caseBase(block), kFaceShears, [](const uint8_t* d) {
      return rowFrom<FaceShear>(d, {{0, 0, 28}, {32, 28, 12}});
    }));
  });
}

// Both guy-force tables read the same records: the values at the mast end, then at the anchor end.
int32_t CTorvix::ReadGuyForcesMast(int32_t lc) {
  return caseReader(kTableTrace, "ReadGuyForcesMast", lc, [&](int32_t block) {
    m_guyForcesMast.push_back(collectRun<GuyForcesMast>(caseBase(block), kGuyForces, [&](const uint8_t* d) {
      GuyForcesMast row = rowFrom<GuyForcesMast>(d, {{0, 0, 16}, {16, 72, 4}, {20, 16, 28}});
      row.azim = ConvertToTrueAzim(row.azim);
      row.azim2 = ConvertToTrueAzim(row.azim2);
      return row;
    }));
  });
}

int32_t CTorvix::ReadGuyForcesAnchor(int32_t lc) {
  return caseReader(kTableTrace, "ReadGuyForcesAnchor", lc, [&](int32_t block) {
    m_guyForcesAnchor.push_back(collectRun<GuyForcesAnchor>(caseBase(block), kGuyForces, [&](const uint8_t* d) {
      GuyForcesAnchor row = rowFrom<GuyForcesAnchor>(d, {{0, 0, 16}, {16, 72, 4}, {20, 44, 20}});
      row.azim = ConvertToTrueAzim(row.azim);
      row.azim2 = ConvertToTrueAzim(row.azim2);
      return row;
    }));
  });
}

int32_t CTorvix::ReadAnchorLoads(int32_t lc) {
  return caseReader(kTableTrace, "ReadAnchorLoads", lc, [&](int32_t block) {
    m_anchorLoads.push_back(collectRun<AnchorLoads>(caseBase(block), kAnchorLoads, [&](const uint8_t* d) {
      AnchorLoads row = leadingBytes<AnchorLoads>(d, 52);
      row.azim = ConvertToTrueAzim(row.azim);
      return row;
    }));
  });
}

// The pole tables take their values as stored, from byte 0 of each record.
#define TORVIX_POLE_READER(Reader, traceName, run, list, Row, bytes)                                      \
  int32_t CTorvix::Reader(int32_t lc) {                                                                   \
    return caseReader(kTableTrace, traceName, lc, [&](int32_t block) {                                    \
      list.push_back(collectRun<Row>(caseBase(block), run, [](const uint8_t* d) { return leadingBytes<Row>(d, bytes); })); \
    });                                                                                                   \
  }

TORVIX_POLE_READER(ReadShellStresses, "ReadShellStresses", kShellStresses, m_shellStresses, ShellStress, 36)
TORVIX_POLE_READER(ReadShellStressRatio, "ReadShellStresses", kShellStressRatios, m_shellStressRatio, ShellStress, 36)
TORVIX_POLE_READER(ReadFoundationNED, "ReadFoundationNED", kFoundationLoads, m_foundationNED, LoadsOntoFoundation, 24)
TORVIX_POLE_READER(ReadFlangeStresses, "ReadFlangeStresses", kFlangeStresses, m_flangeStresses, FlangeStress, 28)
TORVIX_POLE_READER(ReadFlangeWeldStresses, "ReadFlangeWeldStresses", kFlangeWeldStresses, m_flangeWeldStresses,
                   FlangeWeldStress, 36)
TORVIX_POLE_READER(ReadFlangeBoltForce, "ReadFlangeBoltForce", kFlangeBoltForces, m_flangeBoltForce, FlangeBoltForces,
                   28)
TORVIX_POLE_READER(ReadExtFibreStress, "ReadExtFibreStress", kExtFibreStresses, m_extFibreStress,
                   ExtremeFibreStressInLapSplice, 28)
#undef TORVIX_POLE_READER

// The same foundation records, with the values relative to the wind in place of bytes 4 to 19.
int32_t CTorvix::ReadFoundationWind(int32_t lc) {
  return caseReader(kTableTrace, "ReadFoundationWind", lc, [&](int32_t block) {
    m_foundationWind.push_back(collectRun<LoadsOntoFoundation>(caseBase(block), kFoundationLoads, [](const uint8_t* d) {
      return rowFrom<LoadsOntoFoundation>(d, {{0, 0, 4}, {4, 24, 16}, {20, 20, 4}});
    }));
  });
}

TORVIX_CASE_ACCESSORS(MastDeformations, m_mastDeformations, MastDeformations)
TORVIX_CASE_ACCESSORS(PoleDeformationsWind, m_poleDeformationsWind, MastDeformations)
TORVIX_CASE_ACCESSORS(GuyDisplacements, m_guyDisplacements, GuyDisplacements)
TORVIX_CASE_ACCESSORS(AntennaRotations, m_antennaRotations, AntennaRotat)
TORVIX_CASE_ACCESSORS(InternalMastForces, m_internalMastForces, InterMastForces)
TORVIX_CASE_ACCESSORS(PoleForcesWind, m_poleForcesWind, InterMastForces)
TORVIX_CASE_ACCESSORS(LegLoads, m_legLoads, LegLoads)
TORVIX_CASE_ACCESSORS(FaceShears, m_faceShears, FaceShear)
TORVIX_CASE_ACCESSORS(GuyForcesMast, m_guyForcesMast, GuyForcesMast)
TORVIX_CASE_ACCESSORS(GuyForcesAnchor, m_guyForcesAnchor, GuyForcesAnchor)
TORVIX_CASE_ACCESSORS(AnchorLoads, m_anchorLoads, AnchorLoads)
TORVIX_CASE_ACCESSORS(ShellStresses, m_shellStresses, ShellStress)
TORVIX_CASE_ACCESSORS(ShellStressRatio, m_shellStressRatio, ShellStress)
TORVIX_CASE_ACCESSORS(FoundationNED, m_foundationNED, LoadsOntoFoundation)
TORVIX_CASE_ACCESSORS(FoundationWind, m_foundationWind, LoadsOntoFoundation)
TORVIX_CASE_ACCESSORS(FlangeStresses, m_flangeStresses, FlangeStress)
TORVIX_CASE_ACCESSORS(FlangeWeldStresses, m_flangeWeldStresses, FlangeWeldStress)
TORVIX_CASE_ACCESSORS(FlangeBoltForce, m_flangeBoltForce, FlangeBoltForces)
TORVIX_CASE_ACCESSORS(ExtFibreStress, m_extFibreStress, ExtremeFibreStressInLapSplice)
