#include "table_loaders.h"

#include "antenna_readers.h"
#include "area_and_ladder_readers.h"
#include "lattice_readers.h"
#include "line_and_mount_readers.h"
#include "load_case_readers.h"
#include "material_readers.h"
#include "pelmora.h"
#include "pole_readers.h"
#include "resistance_readers.h"
#include "site_and_guy_readers.h"
#include "table_reader.h"
#include "wait_dialog.h"
#include "wind_and_exposure_readers.h"

#include "ladrixc/ladrixc.h"
#include "virududc/virududc.h"

#include <cstring>
#include <exception>
#include <span>
#include <string>

namespace {

using loader::ReadContext;

constexpr std::int32_t kStep = 10;

// Who a loader's row is for: always, or only under some standards or editions.
using Condition = bool (*)(const ReadContext&, std::int16_t edition);

bool always(const ReadContext&, std::int16_t) { return true; }
bool hillUnderHA1170(const ReadContext& c, std::int16_t) { return c.StandardIsOneOf({"H", "A1170"}); }
bool underA(const ReadContext& c, std::int16_t) { return c.StandardIsOneOf({"A"}); }
bool editions01(const ReadContext&, std::int16_t edition) { return edition == 0 || edition == 1; }
bool buildingStandards(const ReadContext& c, std::int16_t) { return c.StandardIsOneOf({"H", "C12", "C18"}); }
bool notU(const ReadContext& c, std::int16_t) { return !c.StandardIsOneOf({"U"}); }
// An A1170 pole takes the lattice list, which has no "SUPPRESS PRINTING - ANALYSIS".
bool notA1170(const ReadContext& c, std::int16_t) { return !c.StandardIsOneOf({"A1170"}); }

// ---- project-wide tables ----
struct TableStep {
  const char* table;  // named in the message when the reader's error reaches the loader
  bool (*read)(frmPelmora&);
  std::int16_t steps;
  Condition when = always;
};

std::string standardOf(const frmPelmora& win) { return win.prjStandard; }

constexpr TableStep kCounty{"County Info", ReadCountyInfo, 1};
constexpr TableStep kHill{"HILL INFORMATION", ReadHillInfoTbl, 0};

#define READ(call) [](frmPelmora& w) { return call; }
constexpr TableStep kMastGeometry{"LATTICE PANEL GEOMETRY", READ(ReadMastGeometryTbl(w, true)), 1};
constexpr TableStep kPlanBracing{"PLAN BRACING", READ(ReadPlanBracingTbl(w)), 1};
constexpr TableStep kPanelProp{"LATTICE MAST MATERIALS", READ(ReadPanelPropTbl(w, "LATTICE MAST MATERIALS")), 1};
constexpr TableStep kMatTypes{"MATERIAL TYPES", READ(ReadMatTypesGTbl(w, true)), 1};
constexpr TableStep kMatProps{"MATERIAL PROPERTIES", READ(ReadMatPropertTbl(w, true)), 1};
constexpr TableStep kMemberConnect{"MEMBER CONNECTIONS IN PANEL", ReadMemberConnectTbl, 1};
constexpr TableStep kLattFrame{"LATTICED FRAME", ReadLattFrameTbl, 1};
constexpr TableStep kLadder{"LADDER GEOMETRY", READ(ReadLadderTbl(w, standardOf(w))), 1};
constexpr TableStep kLadderOffset{"LADDER GEOMETRY OFFSET", ReadLadderOffsetTbl, 1};
constexpr TableStep kTXCluster{"TRANSMISSION LINE CLUSTERS", ReadTXLineClusterTbl, 1};
constexpr TableStep kTXLine{"TRANSMISSION LINES", READ(ReadTXLineTbl(w, standardOf(w))), 1};
constexpr TableStep kTXLineOffset{"TRANSMISSION LINES OFFSET", READ(ReadTXLineOffsetTbl(w, standardOf(w))), 1};
constexpr TableStep kOtherMount{"DISCRETE APPURTENANCES", READ(ReadOtherMountTbl(w, "DISCRETE APPURTENANCES")), 1};
constexpr TableStep kOtherMountOffset{"DISCRETE APPURTENANCES OFFSET",
                                      READ(ReadOtherMountOffsetTbl(w, "DISCRETE APPURTENANCES OFFSET")), 1};
constexpr TableStep kShrouds{"SHROUDS", ReadShroudsTbl, 1};
constexpr TableStep kPanelAntennas{"ANTENNAS", ReadPanelAntennasTbl, 1};
constexpr TableStep kPanelAntennasOff{"ANTENNAS OFFSET", ReadPanelAntennasOffTbl, 1};
constexpr TableStep kAntennaMount{"ANTENNA MOUNTS", ReadAntennaMountTbl, 1};
constexpr TableStep kAntennaMountOff{"ANTENNA MOUNTS OFFSET", ReadAntennaMountOffTbl, 1};
constexpr TableStep kAntennas{"MICROWAVE PARABOLIC ANTENNAS", ReadAntennasTbl, 1};
constexpr TableStep kAntennasOffset{"MICROWAVE PARABOLIC ANTENNAS OFFSET", ReadAntennasOffsetTbl, 1};
constexpr TableStep kReflectors{"PASSIVE REFLECTORS", ReadReflectorsTbl, 1};
constexpr TableStep kReflectorsOffset{"PASSIVE REFLECTORS OFFSET", ReadReflectorsOffsetTbl, 1};
constexpr TableStep kGuys{"GUY GEOMETRY", ReadGuysTbl, 0};
constexpr TableStep kGuysCalc{"GUY GEOMETRY CALCULATED", ReadGuysCalcTbl, 1};
constexpr TableStep kTrussLeg{"LATTICE ELEMENTS", ReadTrussLegTbl, 1};
constexpr TableStep kLinearCaAa{"LINEAR PROJECTED AREA", ReadLinearByCaAaTbl, 1};
constexpr TableStep kAntennaCaAa{"DISCRETE PROJECTED AREA", ReadAntennaByCaAaTbl, 1};
constexpr TableStep kOutrigger{"DESCRIPTION OF OUTRIGGER", ReadDesOutriggerTbl, 1};
constexpr TableStep kFactoredLeg{"FACTORED LEG AND FACE SHEAR RESISTANCE", READ(ReadFactoredLegTbl(w, true)), 1};
constexpr TableStep kFactoredMember{"FACTORED MEMBER RESISTANCES", READ(ReadFactoredMemberTbl(w, true)), 1};
constexpr TableStep kPoleAssembly{"POLE ASSEMBLY", READ(ReadPoleAssemblyTbl(w, true)), 1};
constexpr TableStep kPoleSection{"POLE SECTIONS", READ(ReadPoleSectionTbl(w, true)), 1};
constexpr TableStep kPoleFlanges{"POLE FLANGES", READ(ReadPoleFlangesTbl(w, true)), 1};
constexpr TableStep kFlangeGussets{"FLANGE GUSSETS", READ(ReadFlangeGussetsTbl(w, true)), 1};
constexpr TableStep kHoleInShell{"ACCESS HOLE IN SHELL", ReadAcHoleInShellTbl, 1};
constexpr TableStep kHoleReinforc{"ACCESS HOLE REINFORCING", ReadHoleReinforcTbl, 1};
constexpr TableStep kPoleResistances{"POLE RESISTANCES", ReadPoleResistancesTbl, 1};
#undef READ

constexpr TableStep withCondition(TableStep s, Condition when) {
  s.when = when;
  return s;
}
constexpr TableStep withoutStep(TableStep s) {
  s.steps = 0;
  return s;
}

constexpr TableStep kLatticeGTables[] = {
    kCounty, withCondition(kHill, hillUnderHA1170), kMastGeometry, kPlanBracing, kPanelProp, kMatTypes, kMatProps,
    kMemberConnect,
    withCondition({"LAP SPLICE", ReadLapSpliceTbl, 1}, editions01),
    withCondition({"TOWER COMPONENTS", ReadTowerComponentsTbl, 1}, editions01),
    withCondition({"BOLT LINES", ReadBoltLinesTbl, 1}, editions01),
    withCondition({"BOLT GROUPS", ReadBoltGroupsTbl, 1}, editions01),
    withCondition({"WELD LINES", ReadWeldLinesTbl, 1}, editions01),
    withCondition({"WELD GROUPS", ReadWeldGroupsTbl, 1}, editions01),
    kLattFrame, kLadder, kLadderOffset, kTXCluster, kTXLine, kTXLineOffset, kOtherMount, kOtherMountOffset, kShrouds,
    kPanelAntennas, kPanelAntennasOff, kAntennaMount, kAntennaMountOff, kAntennas, kAntennasOffset, kReflectors,
    kReflectorsOffset, kGuys, kGuysCalc, kTrussLeg, kLinearCaAa, kAntennaCaAa, kOutrigger, kFactoredLeg,
    kFactoredMember,
};

// The older standards' lattice loader makes no step of its own before the load cases.
constexpr TableStep kLatticeUTables[] = {
    withCondition({"TOWER LOCATION", ReadTowerLocationTbl, 0}, underA),
    withCondition(withoutStep(kHill), underA),
    withoutStep(kMatTypes), withoutStep(kMatProps),
    {"LAP SPLICE", ReadLapSpliceTbl, 0}, {"TOWER COMPONENTS", ReadTowerComponentsTbl, 0},
    {"BOLT LINES", ReadBoltLinesTbl, 0}, {"BOLT GROUPS", ReadBoltGroupsTbl, 0},
    {"WELD LINES", ReadWeldLinesTbl, 0}, {"WELD GROUPS", ReadWeldGroupsTbl, 0},
    withoutStep(kMastGeometry), withoutStep(kPlanBracing), withoutStep(kPanelProp), withoutStep(kLadder),
    withoutStep(kLadderOffset), withoutStep(kTXLine), withoutStep(kTXLineOffset), withoutStep(kOtherMount),
    withoutStep(kOtherMountOffset), withoutStep(kAntennas), withoutStep(kAntennasOffset), withoutStep(kReflectors),
    withoutStep(kReflectorsOffset), withoutStep(kGuys), withoutStep(kGuysCalc), withoutStep(kOutrigger),
    withoutStep(kTrussLeg), withoutStep(kLinearCaAa), withoutStep(kAntennaCaAa), withoutStep(kFactoredLeg),
    withoutStep(kFactoredMember),
};

constexpr TableStep kBoltAndWeld[] = {{"BOLT LINES", ReadBoltLinesTbl, 1}, {"BOLT GROUPS", ReadBoltGroupsTbl, 1},
                                      {"WELD LINES", ReadWeldLinesTbl, 1}, {"WELD GROUPS", ReadWeldGroupsTbl, 1}};

constexpr TableStep kPoleTables[] = {
    withoutStep(kCounty), withCondition(kHill, hillUnderHA1170), kMatTypes, kMatProps, kPoleAssembly, kPoleSection,
    kPoleFlanges, kFlangeGussets, kHoleInShell, kHoleReinforc, kBoltAndWeld[0], kBoltAndWeld[1], kBoltAndWeld[2],
    kBoltAndWeld[3], kLattFrame, kShrouds, kPanelAntennas, kPanelAntennasOff, kAntennaMount, kAntennaMountOff,
    kLadder, kLadderOffset, kTXCluster, kTXLine, kTXLineOffset, kOtherMount, kOtherMountOffset, kAntennas,
    kAntennasOffset, kReflectors, kReflectorsOffset, kTrussLeg, kLinearCaAa, kAntennaCaAa, kPoleResistances, kGuys,
    kGuysCalc, kOutrigger,
};

constexpr TableStep kCanPoleTables[] = {
    withoutStep(kCounty), kMatTypes, kMatProps, kPoleAssembly, kPoleSection, kPoleFlanges, kFlangeGussets,
    kHoleInShell, kHoleReinforc, kBoltAndWeld[0], kBoltAndWeld[1], kBoltAndWeld[2], kBoltAndWeld[3],
    kPoleResistances, kLattFrame, kLadder, kLadderOffset, kTXCluster, kTXLine, kTXLineOffset, kOtherMount,
    kOtherMountOffset, kAntennas, kAntennasOffset, kReflectors, kReflectorsOffset, kTrussLeg, kLinearCaAa,
    kAntennaCaAa, kGuys, kGuysCalc, kOutrigger,
};

// ---- load-case tables ----
struct LoadCaseRun {
  std::int32_t lc = 0;
  std::int32_t n = 0;
  std::int16_t expType = 0;  // the wind loading's exposure type, kept while not read again
  std::int16_t edition = 0;
};

struct LoadCaseStep {
  const char* table;
  void (*read)(frmPelmora&, LoadCaseRun&);
  std::int16_t steps;
  Condition when = always;
};

std::size_t slot(std::int32_t lc) { return static_cast<std::size_t>(lc); }

void windLoading(frmPelmora& w, LoadCaseRun& r) {
  if (r.edition == 0) ReadWindLoadTbl(w, r.lc, r.expType);
}
// The last load case of a saved project is the static one: its exposure choices are the project's.
void windLoadingAndStatic(frmPelmora& w, LoadCaseRun& r) {
  if (r.edition != 0) return;
  ReadWindLoadTbl(w, r.lc, r.expType);
  if (r.lc == r.n) {
    w.LCExpFormulaType[0] = w.LCExpFormulaType[slot(r.n)];
    w.LCExpValue[0] = w.LCExpValue[slot(r.n)];
  }
}
void clearStaticSlot(frmPelmora& w, LoadCaseRun& r) {
  if (r.lc != r.n) return;
  w.LCExpFormulaType[slot(r.n)] = 0;
  w.LCExpValue[slot(r.n)] = 0;
}

#define LC(call) [](frmPelmora& w, LoadCaseRun& r) { (void)r; call; }
constexpr LoadCaseStep kWindStatic{"WIND LOADING", windLoadingAndStatic, 1};
constexpr LoadCaseStep kWind{"WIND LOADING", windLoading, 1};
constexpr LoadCaseStep kClearStatic{"WIND LOADING", clearStaticSlot, 0};
constexpr LoadCaseStep kExposureOfType{"EXPOSURE FACTORS", LC(ReadExposureFacTbl(w, r.lc, r.expType)), 0};
constexpr LoadCaseStep kExposure4{"EXPOSURE FACTORS", LC(ReadExposureFacTbl(w, r.lc, 4)), 1};
constexpr LoadCaseStep kIce{"EXPOSURE FACTORS ICE (Kiz)", LC(ReadExposureFacICETbl(w, r.lc)), 1};
constexpr LoadCaseStep kSuppress1{"SUPPRESS PRINTING - LOADING CALCULATIONS", LC(ReadSuppressTbl(w, r.lc, 1)), 1};
constexpr LoadCaseStep kSuppress2{"SUPPRESS PRINTING - SELF SUPPORTING", LC(ReadSuppressTbl(w, r.lc, 2)), 1};
constexpr LoadCaseStep kSuppress3{"SUPPRESS PRINTING - GUYED", LC(ReadSuppressTbl(w, r.lc, 3)), 1};
constexpr LoadCaseStep kSuppress4{"SUPPRESS PRINTING - ANALYSIS", LC(ReadSuppressTbl(w, r.lc, 4)), 1};
constexpr LoadCaseStep kBuilding{"SUPPORTING BUILDING", LC(ReadSupportingBuildingTbl(w, r.lc)), 1, buildingStandards};
constexpr LoadCaseStep kExtra{"EXTRA LOADINGS", LC(ReadExtraLoadsTbl(w, r.lc)), 1};
constexpr LoadCaseStep kMemberTemp{"MEMBER TEMPERATURE CHANGE", LC(ReadMemberTempChangeTbl(w, r.lc)), 1};
constexpr LoadCaseStep kMemberFit{"MEMBER FIT", LC(ReadMemberFitTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSupportCond{"SUPPORT CONDITIONS", LC(ReadSupportCondTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSupportMove{"SUPPORT MOVEMENT", LC(ReadSupportMoveTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSpring{"SPRING CHARACTERISTICS", LC(ReadSpringCharacterTbl(w, r.lc)), 1};
constexpr LoadCaseStep kInitDisp{"INITIAL DISPLACEMENTS", LC(ReadInitDispTbl(w, r.lc)), 1};
constexpr LoadCaseStep kGuyRest{"GUY DISPLACEMENT RESTRAINTS", LC(ReadGuyDispRestTbl(w, r.lc)), 1};
constexpr LoadCaseStep kMastRest{"MAST RESTRAINTS AT SUPPORT", LC(ReadMastRestAtSuppTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSpecial{"SPECIAL  FACTORS", LC(ReadSpecialFactorTbl(w, r.lc, true)), 1};
#undef LC

constexpr LoadCaseStep kLatticeGCases[] = {
    kWindStatic, kExposure4, kIce, kClearStatic, kSuppress1, kSuppress2, kSuppress3, kBuilding, kExtra, kMemberTemp,
    kMemberFit, kSupportCond, kSupportMove, kSpring, kInitDisp, kGuyRest, kMastRest, kSpecial,
};

constexpr LoadCaseStep withoutStep(LoadCaseStep s) {
  s.steps = 0;
  return s;
}
constexpr LoadCaseStep kLatticeUCases[] = {
    withoutStep(kWindStatic), kExposureOfType, kClearStatic, withoutStep(kExtra), kSuppress1, kSuppress2, kSuppress3,
    kMemberTemp, kMemberFit, kSupportCond, kSupportMove, kSpring, kSpecial, kInitDisp, kGuyRest, kMastRest,
};

constexpr LoadCaseStep kPoleCases[] = {
    kWind, kExposure4, {kIce.table, kIce.read, 1, notU}, kSuppress1, {kSuppress4.table, kSuppress4.read, 1, notA1170},
    kExtra, kInitDisp, kGuyRest,
    kMastRest, kSpecial, kBuilding,
};

// A C pole's tree and save have the displacement, restraint and special-factor tables of every
// other pole, so they come back the same way.
constexpr LoadCaseStep kCanPoleCases[] = {kWind,  kExposure4, kIce,     kSuppress1, kSuppress4,
                                          kExtra, kInitDisp,  kGuyRest, kMastRest,  kSpecial};

// ---- the one loader ----
struct LoaderPlan {
  std::span<const TableStep> tables;
  std::span<const LoadCaseStep> cases;
  std::int32_t stepsPerCase;  // the bar's maximum is n times this plus 1
  bool firstSheets;           // the grids show their first sheets first
};

// A reader's error that reaches the loader, named by its table.
struct StepFailed : std::exception {
  std::string text;
  explicit StepFailed(std::string t) : text(std::move(t)) {}
  const char* what() const noexcept override { return text.c_str(); }
};

template <class F> void guarded(const char* table, F&& f) {
  try {
    f();
  } catch (const StepFailed&) {
    throw;
  } catch (const std::exception& e) {
    throw StepFailed(std::string(e.what()) + " (" + table + ")");
  }
}

void readLoadCase(frmPelmora& win, WaitDialog& wait, const LoaderPlan& plan, LoadCaseRun& run,
                  const ReadContext& context) {
  // Fresh buffers per load case: a title or flag that cannot be read is blank and 0, never the
  // previous load case's.
  char title[82] = {};
  g_structures::KeepEL keep{};
  ReadLoadingTitle(run.lc, title);
  if (!win.AddLoadCaseToPrj(run.lc, win.prjStandard, win.PrjTowerType, win.prjUnits))
    throw StepFailed("Load case " + std::to_string(run.lc) + " could not be created (LOAD CASE)");
  win.LCTitles[static_cast<std::size_t>(run.lc - 1)] = std::string(title);
  ReadKeepELFlagAt(run.lc, &keep);
  win.LCOverrideLoads[static_cast<std::size_t>(run.lc - 1)] = keep.flag == 1 ? 1 : 0;

  for (const LoadCaseStep& s : plan.cases) {
    if (!s.when(context, run.edition)) continue;
    guarded(s.table, [&] { s.read(win, run); });
    wait.step(kStep * s.steps);
  }
}

bool runLoader(frmPelmora& win, WaitDialog& wait, const LoaderPlan& plan) {
  try {
    if (plan.firstSheets)
      for (Workbook* grid : {&win.bkGenTbls, &win.bkLCTbls})
        if (grid->NumSheets() > 0) grid->SetSheet(1);
    win.PrjNOfLC = 0;
    wait.setRange(10, 220);
    wait.refresh();
    const ReadContext context = loader::WindowContext(win);
    const std::int16_t edition = win.catalogue().EditionMode();

    for (const TableStep& s : plan.tables) {
      if (!s.when(context, edition)) continue;
      guarded(s.table, [&] { s.read(win); });
      wait.step(kStep * s.steps);
    }

    std::int32_t n = 0;
    ReadNumberOfLoadingConditions(win, n);
    if (n > kMaxLoadCaseSlot)
      throw StepFailed("The file holds " + std::to_string(n) + " load cases; a project holds no more than " +
                       std::to_string(kMaxLoadCaseSlot) + " (LOAD CASE)");
    wait.setValue(wait.max());
    wait.setValue(wait.min());
    if (n > 0) wait.setMax(n * plan.stepsPerCase + 1);
    wait.refresh();

    LoadCaseRun run{.n = n, .edition = edition};
    for (run.lc = 1; run.lc <= n; ++run.lc) {
      readLoadCase(win, wait, plan, run, context);
      wait.refresh();
    }
    return true;
  } catch (const std::exception& e) {
    win.prompter().tell(e.what());
    return false;
  }
}

}  // namespace

bool LoadPLMFileLatticeG(frmPelmora& win, WaitDialog& wait) {
  return runLoader(win, wait, {kLatticeGTables, kLatticeGCases, 160, true});
}

bool LoadPLMFileLattice(frmPelmora& win, WaitDialog& wait) {
  return runLoader(win, wait, {kLatticeUTables, kLatticeUCases, 160, false});
}

bool LoadPLMFilePole(frmPelmora& win, WaitDialog& wait) {
  return runLoader(win, wait, {kPoleTables, kPoleCases, 60, false});
}

bool LoadPLMFileCanPole(frmPelmora& win, WaitDialog& wait) {
  return runLoader(win, wait, {kCanPoleTables, kCanPoleCases, 60, false});
}

std::int32_t ReadNumberOfLoadingConditions(frmPelmora& win, std::int32_t& n) {
  std::int32_t count = n;
  // A cable network's file is the cable-network library's; every other kind is a loading file.
  const std::int32_t read = win.PrjType == 2 ? VirududC::ReadNumberOfLoadingC(&count) : ReadNumberOfLoadingC(&count);
  if (read != 0) count = 0;
  if ((win.PrjType == 0 || win.PrjType == 2) && count == 0) count = 1;
  n = count;
  return 0;
}
