// Whole-file reading: every table the file's standard, structure type, project type and version call
// for, then the tables of every load case; and the calculated loads of a loading file.

#include "table_pattern.h"

namespace {

// What decides which tables a file holds.
struct FileKind {
  // ReadPlm fills this by position in a braced list. These three share one type, so a swapped
  // order would still compile and pick the wrong tables.
  int16_t standard, structureType, projectType;
  // A plain integer whose limits depend on the project type: the offset tables start at 302 for
  // type 0 but at 103 for type 1.
  int32_t version;
};

using Applies = bool (*)(const FileKind&);
bool always(const FileKind&) { return true; }
// With lattice this splits all files in two: a structure type other than 3, even an unknown one,
// counts as lattice.
bool pole(const FileKind& f) { return f.structureType == 3; }
bool lattice(const FileKind& f) { return f.structureType != 3; }
// One true condition is enough. Standard 1, structure type 1, project type 0 gives false at
// version 299 and true at 300.
bool gMaterials(const FileKind& f) {
  return f.standard == 2 || f.standard == 7 || f.structureType == 3 || f.version >= 300 || f.projectType != 0;
}
// Defined as the negation so that exactly one of G_ReadMaterial and G_ReadMaterial_Adjust runs for
// a file.
bool oldMaterials(const FileKind& f) { return !gMaterials(f); }
// Version 401 is a lone exception below the limit: 401 and 509 pass, 402 to 508 do not.
bool specialLattice(const FileKind& f) {
  return lattice(f) && f.projectType == 0 && (f.version >= 509 || f.version == 401);
}
bool cableSets(const FileKind& f) { return f.projectType == 3; }
// Version 200 passes under project type 1 but not under type 0; other project types have no offset
// tables at any version.
bool offsets(const FileKind& f) {
  return (f.projectType == 0 && f.version >= 302) || (f.projectType == 1 && f.version >= 103);
}
// Both halves must hold: project type 1 at version 201 passes with standard 2 and fails with
// standard 3.
bool panelAntennas(const FileKind& f) {
  const bool newEnough = (f.projectType == 0 && f.version >= 511) || (f.projectType == 1 && f.version >= 201);
  const bool standard = f.standard == 2 || f.standard == 6 || f.standard == 7 || f.standard == 8 || f.standard == 9;
  return newEnough && standard;
}
bool connections(const FileKind& f) {
  return lattice(f) && ((f.version >= 500 && f.projectType == 0) || (f.version >= 108 && f.projectType == 1));
}
// Project type 0 is excluded at every version, so a high version number alone does not bring in
// these tables.
bool inspection(const FileKind& f) { return f.version >= 100 && f.projectType != 0; }
// A subset of inspection: project type 1 at version 150 reads the inspection tables but not these,
// at 211 it reads both.
bool laterInspection(const FileKind& f) { return inspection(f) && f.projectType == 1 && f.version >= 211; }

// One row of kProjectSteps. ReadPlm walks the rows from first to last and does not call the reader
// of a row whose condition is false.
struct Step {
  int32_t (CLadrix::*read)();
  Applies applies;
  // Rows that leave this out get true. Only the ReadMaterialTypes row sets false, so a negative
  // result there is ignored.
  bool checked = true;  // a failure of this reader ends the whole read
};

// In the order the file is read.
const Step kProjectSteps[] = {
    {&CLadrix::ReadMaterialTypes, always, false},
    {&CLadrix::G_ReadMaterial, gMaterials},
    {&CLadrix::G_ReadMaterial_Adjust, oldMaterials},
    {&CLadrix::ReadPoleAssembly, pole},
    {&CLadrix::ReadPoleSection, pole},
    {&CLadrix::ReadMastGeometry, lattice},
    {&CLadrix::ReadSpecialMastGeometry, specialLattice},
    {&CLadrix::ReadPlanBracing, lattice},
    {&CLadrix::ReadMastMaterials, lattice},
    {&CLadrix::ReadSpecialMastMaterials, specialLattice},
    {&CLadrix::ReadHillInfo, always},
    {&CLadrix::ReadMastAttCable, cableSets},
    {&CLadrix::ReadLocOfMasts, cableSets},
    {&CLadrix::ReadDesOutrigger, lattice},
    {&CLadrix::ReadLadders, always},
    {&CLadrix::ReadLaddersOff, offsets},
    {&CLadrix::ReadTxLines, always},
    {&CLadrix::ReadTxLinesOff, offsets},
    {&CLadrix::ReadTxLinesCluster, always},
    {&CLadrix::ReadOtherMountings, always},
    {&CLadrix::ReadOtherMountingsOff, offsets},
    {&CLadrix::ReadShrouds, always},
    {&CLadrix::ReadPanelAntennas, panelAntennas},
    {&CLadrix::ReadPanelAntennasOff, panelAntennas},
    {&CLadrix::ReadAntennaMounts, panelAntennas},
    {&CLadrix::ReadAntennaMountsOff, panelAntennas},
    {&CLadrix::ReadMicrowaveAntennas, always},
    {&CLadrix::ReadMicrowaveAntennasOff, offsets},
    {&CLadrix::ReadPassiveReflectors, always},
    {&CLadrix::ReadPassiveReflectorsOff, offsets},
    {&CLadrix::ReadTrussLeg, always},
    {&CLadrix::ReadAntennaCaAa, always},
    {&CLadrix::ReadLinearAppCaAa, always},
    {&CLadrix::ReadGuyGeometry, always},
    {&CLadrix::ReadGuyGeometryCalc, always},
    {&CLadrix::ReadPoleFlange, pole},
    {&CLadrix::ReadTowerComponents, connections},
    {&CLadrix::ReadLapSplice, connections},
    {&CLadrix::G_ReadBoltLines, connections},
    {&CLadrix::G_ReadBoltGroups, connections},
    {&CLadrix::G_ReadWeldLines, always},
    {&CLadrix::G_ReadWeldGroup, always},
    {&CLadrix::G_ReadLatticedFrame, always},
    {&CLadrix::ReadPoleResistances, always},
    {&CLadrix::ReadLegFaceShearRes, always},
    {&CLadrix::ReadFactoredMemberRes, always},
    {&CLadrix::ReadHoleInShell, always},
    {&CLadrix::ReadReinforcing, always},
    {&CLadrix::ReadFlangeGusset, always},
    {&CLadrix::ReadTable5_1, inspection},
    {&CLadrix::ReadTable5_2, inspection},
    {&CLadrix::ReadTable5_3, inspection},
    {&CLadrix::ReadTable5_4, inspection},
    {&CLadrix::ReadTable5_5, inspection},
    {&CLadrix::ReadTable5_6, inspection},
    {&CLadrix::ReadTable5_7, inspection},
    {&CLadrix::ReadTable5_8, inspection},
    {&CLadrix::ReadTable5_9, inspection},
    {&CLadrix::ReadTable5_10, inspection},
    {&CLadrix::ReadTable5_11, inspection},
    {&CLadrix::ReadTable5_12, inspection},
    {&CLadrix::ReadTable5_13, inspection},
    {&CLadrix::ReadTable5_14, inspection},
    {&CLadrix::ReadTable5_15, inspection},
    {&CLadrix::ReadTable5_16, inspection},
    {&CLadrix::ReadTable5_17, inspection},
    {&CLadrix::ReadTableTransitLocation, inspection},
    {&CLadrix::ReadTableTransitRead, inspection},
    {&CLadrix::ReadTableGuyAssembl, inspection},
    {&CLadrix::ReadTableGuyTension, inspection},
    {&CLadrix::ReadTableGuySpreadAtTR, laterInspection},
    {&CLadrix::ReadTableReadingFromIP2Part1, laterInspection},
    {&CLadrix::ReadTableReadingFromIP2Part2, laterInspection},
    {&CLadrix::ReadTableReadingFromIP2OnAC, laterInspection},
    {&CLadrix::ReadTableTowerVertStrnes, inspection},
    {&CLadrix::ReadTableTowerTwist, inspection},
    {&CLadrix::ReadTableMesGuyTens, inspection},
    {&CLadrix::ReadTableMesTurnGap, inspection},
    {&CLadrix::ReadGuyPulseSwing, inspection},
};

using LoadCaseReader = int32_t (CLadrix::*)(int32_t lc);

// ReadPlm runs the whole list for one load case before it goes on to the next. There are no
// conditions here, and a negative result from any reader ends the read.
const LoadCaseReader kLoadCaseSteps[] = {
    &CLadrix::ReadExtraLoadingD,    &CLadrix::ReadExtraLoadingC,           &CLadrix::ReadKeepELFlag,
    &CLadrix::ReadWindLoading,      &CLadrix::ReadSuppressPrinting,        &CLadrix::ReadMastSuppressPrinting,
    &CLadrix::ReadTorvaleSuppressPrinting, &CLadrix::ReadExposureFactor,   &CLadrix::ReadExposureFactorG,
    &CLadrix::ReadSpecialFactor,    &CLadrix::ReadMemberTempChange,        &CLadrix::ReadMemberFit,
    &CLadrix::ReadSupportCond,      &CLadrix::ReadSupportMovement,         &CLadrix::ReadSpringCharacteristics,
    &CLadrix::ReadInitialDispInput, &CLadrix::ReadMastRestraintsAtSupport, &CLadrix::ReadGuyDispRestraints,
};

// ReadWindLoading stands in this list and in kLoadCaseSteps, which is why m_windLoading is emptied
// by both clearing methods.
const LoadCaseReader kOutputSteps[] = {
    &CLadrix::ReadWindLoading,   &CLadrix::ReadMastLoading,    &CLadrix::ReadTorvaleLoading,
    &CLadrix::ReadDueToLadders,  &CLadrix::ReadDueToTxLines,   &CLadrix::ReadLoadsPanelPoints,
    &CLadrix::ReadPanelLoading,  &CLadrix::ReadDueToOM,        &CLadrix::ReadDueToAntenna,
    &CLadrix::ReadOntoReflector, &CLadrix::ReadDueReflector,   &CLadrix::ReadDueToShrouds,
};

}  // namespace

// Returns 0, or -1 at the first checked failure; what was read before that point is not undone
// here. The standard and structure type are taken from the members, which must be right by the
// time kind is built.
int32_t CLadrix::ReadPlm() {
  // Read into locals so that the two members are assigned only after both reads have succeeded.
  int32_t version = 0;
  int16_t type = 0;
  if (ReadFileVersion(version) < 0 || ReadProjType(type) < 0) {
    log("ReadPlm - Catch ERROR");
    return -1;
  }
  m_fileVersion = version;
  m_projectType = type;
  log("Start - ReadPlm program & version ", type, " ", version);
  // Done after the version and project type are known: if either fails, the load-case lists keep
  // their earlier content.
  clearLoadCaseLists();
  log("File version = ", version, " Standard=", m_standard);

  const FileKind kind{m_standard, m_structureType, m_projectType, m_fileVersion};
  // This only logs. The skipping itself happens in the loop, through each row's condition.
  if (!inspection(kind)) log("File version < v1.0.0 or this is TORVALEER. Skip reading Brevanthole table.");
  for (const Step& step : kProjectSteps) {
    if (!step.applies(kind)) continue;
    // The call must stand before step.checked: the other way round, && would never run an
    // unchecked reader.
    if ((this->*step.read)() < 0 && step.checked) {
      log("ReadPlm - Catch ERROR");
      return -1;
    }
  }
  // A count of 0 is no failure: the loop below does nothing and the read ends with 0.
  int32_t count = 0;
  if (readableLoadCases(count) < 0) {
    log("ReadPlm - Catch ERROR");
    return -1;
  }
  // Load cases are numbered from 1, and the last one is included here, unlike in ReadPlmOutputTbl.
  for (int32_t lc = 1; lc <= count; ++lc) {
    for (LoadCaseReader read : kLoadCaseSteps) {
      if ((this->*read)(lc) < 0) {
        log("ReadPlm - Catch ERROR");
        return -1;
      }
    }
  }
  log("End - ReadPlm");
  return 0;
}

// Replaces the results of an earlier call. The lists are emptied before the count is read, so a
// failure there leaves them empty. It relies on m_standard being set already.
int32_t CLadrix::ReadPlmOutputTbl() {
  log("Start - ReadPlm");
  clearOutputLists();
  int32_t count = 0;
  if (readableLoadCases(count) < 0) {
    log("ReadPlmOutputTbl - Catch ERROR");
    return -1;
  }
  // Decides which reader closes each case: ReadSpecialFactor for standards 2 and 7,
  // ReadIndivElemLoads for the rest.
  const bool gStandard = m_standard == 2 || m_standard == 7;
  // The last counted case is the static case appended to a loading file: it has no results.
  for (int32_t lc = 1; lc < count; ++lc) {
    // With a count of 4 this body runs for cases 1, 2 and 3; with 1 or 0 it does not run and the
    // result is 0.
    bool failed = false;
    // Once failed is true, || stops further calls, so the remaining readers of the case are passed
    // over although the loop runs on.
    for (LoadCaseReader read : kOutputSteps) failed = failed || (this->*read)(lc) < 0;
    if (!failed) failed = (gStandard ? ReadSpecialFactor(lc) : ReadIndivElemLoads(lc)) < 0;
    if (failed) {
      log("ReadPlmOutputTbl - Catch ERROR");
      return -1;
    }
  }
  log("End - ReadPlmOutputTbl");
  return 0;
}

namespace {
// The fold over the comma operator calls clear() on each argument from left to right, so the lists
// may have different element types.
template <class... Lists> void clearAll(Lists&... lists) { (lists.clear(), ...); }
}  // namespace

// Holds one list for each reader in kLoadCaseSteps; the two have to be kept in step when a reader
// is added.
void CLadrix::clearLoadCaseLists() {
  clearAll(m_keepEL, m_windLoading, m_suppressPrinting, m_mastSuppressPrinting, m_torvaleSuppressPrinting,
           m_extraLoadingC, m_extraLoadingD, m_specialFactors, m_exposureFactors, m_exposureFactorsG,
           m_memberTempChanges, m_memberFits, m_supportConds, m_supportMovements, m_springs,
           m_initialDisplacements, m_mastRestraints, m_guyDispRestraints);
}

// Covers the twelve readers of kOutputSteps and both closing readers, whichever of the two the
// standard selects.
void CLadrix::clearOutputLists() {
  // The special factors too: under standards 2 and 7 they are read again with the results.
  clearAll(m_windLoading, m_specialFactors, m_mastLoading, m_torvaleLoading, m_dueToLadders, m_dueToShrouds,
           m_dueToTxLines, m_panelLoading, m_dueToOM, m_loadsPanelPoints, m_dueToAntenna, m_ontoReflector,
           m_dueReflector, m_indivElemLoads);
}
