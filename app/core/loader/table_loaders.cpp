/*
 * Fills a project from its open loading file by walking fixed lists of table readers. A public
 * loader hands runLoader a plan of two lists: the first is read once for the project, the second
 * once per load case. A list's row holds a table's name, reader, bar steps and condition, so what
 * is read, and in which order, is set in the lists and not in the loops. One LoadCaseRun passes
 * through the load cases and carries the exposure type from the wind reader to the exposure
 * reader. Exceptions get their table's name on the way up and end as one message and false.
 */
#include "table_loaders.h"

#include "antenna_readers.h"
#include "area_and_ladder_readers.h"
#include "lattice_readers.h"
#include "line_and_mount_readers.h"
#include "load_case_readers.h"
#include "load_plm_file.h"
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

// The bar moves by this much per step of a row: a row with steps 1 adds 10, a row with steps 0
// leaves the bar where it is.
constexpr std::int32_t kStep = 10;

// Who a loader's row is for: always, or only under some standards or editions.
using Condition = bool (*)(const ReadContext&, std::int16_t edition);

bool always(const ReadContext&, std::int16_t) { return true; }
// StandardIsOneOf puts the project's standard in upper case before it compares, so the codes in
// these conditions must be written in upper case to match at all.
bool hillUnderHA1170(const ReadContext& c, std::int16_t) { return c.StandardIsOneOf({"H", "A1170"}); }
bool underA(const ReadContext& c, std::int16_t) { return c.StandardIsOneOf({"A"}); }
// The edition is read from the catalogue once, before the first table, so the rows of a load are
// all judged by the same value.
bool editions01(const ReadContext&, std::int16_t edition) { return edition == 0 || edition == 1; }
bool buildingStandards(const ReadContext& c, std::int16_t) { return c.StandardIsOneOf({"H", "C12", "C18"}); }
bool notU(const ReadContext& c, std::int16_t) { return !c.StandardIsOneOf({"U"}); }
// An A1170 pole takes the lattice list, which has no "SUPPRESS PRINTING - ANALYSIS".
bool notA1170(const ReadContext& c, std::int16_t) { return !c.StandardIsOneOf({"A1170"}); }

// ---- project-wide tables ----
struct TableStep {
  const char* table;  // named in the message when the reader's error reaches the loader
  // The result is dropped by runLoader: false means the reader has dealt with its own trouble, and
  // only an exception stops the load.
  bool (*read)(frmPelmora&);
  std::int16_t steps;
  // A row written with three values gets this default and is read under every standard and
  // edition.
  Condition when = always;
};

std::string standardOf(const frmPelmora& win) { return win.prjStandard; }

constexpr TableStep kCountyStep{"County Info", ReadCountyInfo, 1};
constexpr TableStep kHillStep{"HILL INFORMATION", ReadHillInfoTbl, 0};

// A lambda without captures converts to the plain function pointer a constexpr row can hold. The
// call can therefore use only constants and what it reaches through w, which is why the standard
// is fetched from the window at the time of reading.
#define READ(call) [](frmPelmora& w) { return call; }
constexpr TableStep kMastGeometryStep{"LATTICE PANEL GEOMETRY", READ(ReadMastGeometryTbl(w, true)), 1};
constexpr TableStep kPlanBracingStep{"PLAN BRACING", READ(ReadPlanBracingTbl(w)), 1};
constexpr TableStep kPanelPropStep{"LATTICE MAST MATERIALS", READ(ReadPanelPropTbl(w, "LATTICE MAST MATERIALS")), 1};
constexpr TableStep kMatTypesStep{"MATERIAL TYPES", READ(ReadMatTypesGTbl(w, true)), 1};
constexpr TableStep kMatPropsStep{"MATERIAL PROPERTIES", READ(ReadMatPropertTbl(w, true)), 1};
constexpr TableStep kMemberConnectStep{"MEMBER CONNECTIONS IN PANEL", ReadMemberConnectTbl, 1};
constexpr TableStep kLattFrameStep{"LATTICED FRAME", ReadLattFrameTbl, 1};
constexpr TableStep kLadderStep{"LADDER GEOMETRY", READ(ReadLadderTbl(w, standardOf(w))), 1};
constexpr TableStep kLadderOffsetStep{"LADDER GEOMETRY OFFSET", ReadLadderOffsetTbl, 1};
constexpr TableStep kTXClusterStep{"TRANSMISSION LINE CLUSTERS", ReadTXLineClusterTbl, 1};
constexpr TableStep kTXLineStep{"TRANSMISSION LINES", READ(ReadTXLineTbl(w, standardOf(w))), 1};
constexpr TableStep kTXLineOffsetStep{"TRANSMISSION LINES OFFSET", READ(ReadTXLineOffsetTbl(w, standardOf(w))), 1};
constexpr TableStep kOtherMountStep{"DISCRETE APPURTENANCES", READ(ReadOtherMountTbl(w, "DISCRETE APPURTENANCES")), 1};
constexpr TableStep kOtherMountOffsetStep{"DISCRETE APPURTENANCES OFFSET",
                                      READ(ReadOtherMountOffsetTbl(w, "DISCRETE APPURTENANCES OFFSET")), 1};
constexpr TableStep kShroudsStep{"SHROUDS", ReadShroudsTbl, 1};
constexpr TableStep kPanelAntennasStep{"ANTENNAS", ReadPanelAntennasTbl, 1};
constexpr TableStep kPanelAntennasOffStep{"ANTENNAS OFFSET", ReadPanelAntennasOffTbl, 1};
constexpr TableStep kAntennaMountStep{"ANTENNA MOUNTS", ReadAntennaMountTbl, 1};
constexpr TableStep kAntennaMountOffStep{"ANTENNA MOUNTS OFFSET", ReadAntennaMountOffTbl, 1};
constexpr TableStep kAntennasStep{"MICROWAVE PARABOLIC ANTENNAS", ReadAntennasTbl, 1};
constexpr TableStep kAntennasOffsetStep{"MICROWAVE PARABOLIC ANTENNAS OFFSET", ReadAntennasOffsetTbl, 1};
constexpr TableStep kReflectorsStep{"PASSIVE REFLECTORS", ReadReflectorsTbl, 1};
constexpr TableStep kReflectorsOffsetStep{"PASSIVE REFLECTORS OFFSET", ReadReflectorsOffsetTbl, 1};
// No step of its own: with the calculated table behind it, the pair moves the bar once.
constexpr TableStep kGuysStep{"GUY GEOMETRY", ReadGuysTbl, 0};
constexpr TableStep kGuysCalcStep{"GUY GEOMETRY CALCULATED", ReadGuysCalcTbl, 1};
constexpr TableStep kTrussLegStep{"LATTICE ELEMENTS", ReadTrussLegTbl, 1};
constexpr TableStep kLinearCaAaStep{"LINEAR PROJECTED AREA", ReadLinearByCaAaTbl, 1};
constexpr TableStep kAntennaCaAaStep{"DISCRETE PROJECTED AREA", ReadAntennaByCaAaTbl, 1};
constexpr TableStep kOutriggerStep{"DESCRIPTION OF OUTRIGGER", ReadDesOutriggerTbl, 1};
constexpr TableStep kFactoredLegStep{"FACTORED LEG AND FACE SHEAR RESISTANCE", READ(ReadFactoredLegTbl(w, true)), 1};
constexpr TableStep kFactoredMemberStep{"FACTORED MEMBER RESISTANCES", READ(ReadFactoredMemberTbl(w, true)), 1};
constexpr TableStep kPoleAssemblyStep{"POLE ASSEMBLY", READ(ReadPoleAssemblyTbl(w, true)), 1};
constexpr TableStep kPoleSectionStep{"POLE SECTIONS", READ(ReadPoleSectionTbl(w, true)), 1};
constexpr TableStep kPoleFlangesStep{"POLE FLANGES", READ(ReadPoleFlangesTbl(w, true)), 1};
constexpr TableStep kFlangeGussetsStep{"FLANGE GUSSETS", READ(ReadFlangeGussetsTbl(w, true)), 1};
constexpr TableStep kHoleInShellStep{"ACCESS HOLE IN SHELL", ReadAcHoleInShellTbl, 1};
constexpr TableStep kHoleReinforcStep{"ACCESS HOLE REINFORCING", ReadHoleReinforcTbl, 1};
constexpr TableStep kPoleResistancesStep{"POLE RESISTANCES", ReadPoleResistancesTbl, 1};
#undef READ

// Works on a copy, so the shared row keeps its own condition in the other lists. The new condition
// replaces the old one; the two are not combined.
constexpr TableStep withCondition(TableStep s, Condition when) {
  s.when = when;
  return s;
}
// Keeps the row's condition, so it can be nested with withCondition in either order.
constexpr TableStep withoutStep(TableStep s) {
  s.steps = 0;
  return s;
}

// Array order is reading order. Under "G" with edition 2, for example, the hill row and the six
// splice, component, bolt and weld rows are passed over, and passed-over rows add nothing to the
// bar.
constexpr TableStep kLatticeGTables[] = {
    kCountyStep, withCondition(kHillStep, hillUnderHA1170), kMastGeometryStep, kPlanBracingStep, kPanelPropStep, kMatTypesStep, kMatPropsStep,
    kMemberConnectStep,
    withCondition({"LAP SPLICE", ReadLapSpliceTbl, 1}, editions01),
    withCondition({"TOWER COMPONENTS", ReadTowerComponentsTbl, 1}, editions01),
    withCondition({"BOLT LINES", ReadBoltLinesTbl, 1}, editions01),
    withCondition({"BOLT GROUPS", ReadBoltGroupsTbl, 1}, editions01),
    withCondition({"WELD LINES", ReadWeldLinesTbl, 1}, editions01),
    withCondition({"WELD GROUPS", ReadWeldGroupsTbl, 1}, editions01),
    kLattFrameStep, kLadderStep, kLadderOffsetStep, kTXClusterStep, kTXLineStep, kTXLineOffsetStep, kOtherMountStep, kOtherMountOffsetStep, kShroudsStep,
    kPanelAntennasStep, kPanelAntennasOffStep, kAntennaMountStep, kAntennaMountOffStep, kAntennasStep, kAntennasOffsetStep, kReflectorsStep,
    kReflectorsOffsetStep, kGuysStep, kGuysCalcStep, kTrussLegStep, kLinearCaAaStep, kAntennaCaAaStep, kOutriggerStep, kFactoredLegStep,
    kFactoredMemberStep,
};

// The older standards' lattice loader makes no step of its own before the load cases.
constexpr TableStep kLatticeUTables[] = {
    withCondition({"TOWER LOCATION", ReadTowerLocationTbl, 0}, underA),
    withCondition(withoutStep(kHillStep), underA),
    withoutStep(kMatTypesStep), withoutStep(kMatPropsStep),
    {"LAP SPLICE", ReadLapSpliceTbl, 0}, {"TOWER COMPONENTS", ReadTowerComponentsTbl, 0},
    {"BOLT LINES", ReadBoltLinesTbl, 0}, {"BOLT GROUPS", ReadBoltGroupsTbl, 0},
    {"WELD LINES", ReadWeldLinesTbl, 0}, {"WELD GROUPS", ReadWeldGroupsTbl, 0},
    withoutStep(kMastGeometryStep), withoutStep(kPlanBracingStep), withoutStep(kPanelPropStep), withoutStep(kLadderStep),
    withoutStep(kLadderOffsetStep), withoutStep(kTXLineStep), withoutStep(kTXLineOffsetStep), withoutStep(kOtherMountStep),
    withoutStep(kOtherMountOffsetStep), withoutStep(kAntennasStep), withoutStep(kAntennasOffsetStep), withoutStep(kReflectorsStep),
    withoutStep(kReflectorsOffsetStep), withoutStep(kGuysStep), withoutStep(kGuysCalcStep), withoutStep(kOutriggerStep),
    withoutStep(kTrussLegStep), withoutStep(kLinearCaAaStep), withoutStep(kAntennaCaAaStep), withoutStep(kFactoredLegStep),
    withoutStep(kFactoredMemberStep),
};

// Shared by the two pole lists, which pick the rows by index and read them under every edition,
// unlike the lattice list above. A row inserted here shifts the indexes used there.
constexpr TableStep kBoltAndWeld[] = {{"BOLT LINES", ReadBoltLinesTbl, 1}, {"BOLT GROUPS", ReadBoltGroupsTbl, 1},
                                      {"WELD LINES", ReadWeldLinesTbl, 1}, {"WELD GROUPS", ReadWeldGroupsTbl, 1}};

// One list serves "U" and the G group; the hill condition is what tells their standards apart
// here.
constexpr TableStep kPoleTables[] = {
    withoutStep(kCountyStep), withCondition(kHillStep, hillUnderHA1170), kMatTypesStep, kMatPropsStep, kPoleAssemblyStep, kPoleSectionStep,
    kPoleFlangesStep, kFlangeGussetsStep, kHoleInShellStep, kHoleReinforcStep, kBoltAndWeld[0], kBoltAndWeld[1], kBoltAndWeld[2],
    kBoltAndWeld[3], kLattFrameStep, kShroudsStep, kPanelAntennasStep, kPanelAntennasOffStep, kAntennaMountStep, kAntennaMountOffStep,
    kLadderStep, kLadderOffsetStep, kTXClusterStep, kTXLineStep, kTXLineOffsetStep, kOtherMountStep, kOtherMountOffsetStep, kAntennasStep,
    kAntennasOffsetStep, kReflectorsStep, kReflectorsOffsetStep, kTrussLegStep, kLinearCaAaStep, kAntennaCaAaStep, kPoleResistancesStep, kGuysStep,
    kGuysCalcStep, kOutriggerStep,
};

// Differs from the list above in having no hill, shroud, panel antenna or antenna mount rows, and
// in reading the pole resistances before the latticed frame.
constexpr TableStep kCanPoleTables[] = {
    withoutStep(kCountyStep), kMatTypesStep, kMatPropsStep, kPoleAssemblyStep, kPoleSectionStep, kPoleFlangesStep, kFlangeGussetsStep,
    kHoleInShellStep, kHoleReinforcStep, kBoltAndWeld[0], kBoltAndWeld[1], kBoltAndWeld[2], kBoltAndWeld[3],
    kPoleResistancesStep, kLattFrameStep, kLadderStep, kLadderOffsetStep, kTXClusterStep, kTXLineStep, kTXLineOffsetStep, kOtherMountStep,
    kOtherMountOffsetStep, kAntennasStep, kAntennasOffsetStep, kReflectorsStep, kReflectorsOffsetStep, kTrussLegStep, kLinearCaAaStep,
    kAntennaCaAaStep, kGuysStep, kGuysCalcStep, kOutriggerStep,
};

// ---- load-case tables ----
struct LoadCaseRun {
  // Counts from 1, so the window's per-case vectors are indexed with lc - 1.
  std::int32_t lc = 0;
  // Also the number of the static load case, since that one comes last: lc == n is the test for
  // it.
  std::int32_t n = 0;
  std::int16_t expType = 0;  // the wind loading's exposure type, kept while not read again
  std::int16_t edition = 0;
};

// The per-case counterpart of TableStep. Its reader also gets the run, through which one row can
// leave a value for a later row or a later load case.
struct LoadCaseStep {
  const char* table;
  void (*read)(frmPelmora&, LoadCaseRun&);
  std::int16_t steps;
  Condition when = always;
};

// The slot of the load case's exposure choices; the static case behind 800 others has slot 0.
std::size_t slot(const frmPelmora& w, std::int32_t lc) { return static_cast<std::size_t>(ExposureSlot(w, lc)); }

// Any edition but 0 reads no wind table, and expType then stays at the 0 it started with.
void windLoading(frmPelmora& w, LoadCaseRun& r) {
  if (r.edition == 0) ReadWindLoadTbl(w, r.lc, r.expType);
}
// The last load case of a saved project is the static one: its exposure choices are the project's.
void windLoadingAndStatic(frmPelmora& w, LoadCaseRun& r) {
  if (r.edition != 0) return;
  ReadWindLoadTbl(w, r.lc, r.expType);
  // Slot 0 is the target itself, so a static case that already lies there needs no copy. The copy
  // can be made only when lc reaches n, after that case's wind table has been read.
  if (r.lc == r.n && ExposureSlot(w, r.n) > 0) {
    w.LCExpFormulaType[0] = w.LCExpFormulaType[slot(w, r.n)];
    w.LCExpValue[0] = w.LCExpValue[slot(w, r.n)];
  }
}
// Must stand behind windLoadingAndStatic in a list: that step copies the static case's choices to
// slot 0, and clearing the source first would hand the project zeros.
void clearStaticSlot(frmPelmora& w, LoadCaseRun& r) {
  if (r.lc != r.n || ExposureSlot(w, r.n) <= 0) return;  // slot 0 holds the project's choices
  w.LCExpFormulaType[slot(w, r.n)] = 0;
  w.LCExpValue[slot(w, r.n)] = 0;
}

// The call stands as a statement, so a reader's result is dropped here and only an exception can
// end the load.
#define LC(call) [](frmPelmora& w, LoadCaseRun& r) { (void)r; call; }
constexpr LoadCaseStep kWindStaticStep{"WIND LOADING", windLoadingAndStatic, 1};
constexpr LoadCaseStep kWindStep{"WIND LOADING", windLoading, 1};
// Reads nothing from the file and so makes no step. The table name is there for the message,
// should the clearing throw.
constexpr LoadCaseStep kClearStaticStep{"WIND LOADING", clearStaticSlot, 0};
// Takes the type that the wind reader left in the run, so it has to follow the wind row of the
// same load case. The next row asks for type 4 whatever the run holds.
constexpr LoadCaseStep kExposureOfTypeStep{"EXPOSURE FACTORS", LC(ReadExposureFacTbl(w, r.lc, r.expType)), 0};
constexpr LoadCaseStep kExposure4Step{"EXPOSURE FACTORS", LC(ReadExposureFacTbl(w, r.lc, 4)), 1};
constexpr LoadCaseStep kIceStep{"EXPOSURE FACTORS ICE (Kiz)", LC(ReadExposureFacICETbl(w, r.lc)), 1};
constexpr LoadCaseStep kSuppress1Step{"SUPPRESS PRINTING - LOADING CALCULATIONS", LC(ReadSuppressTbl(w, r.lc, 1)), 1};
constexpr LoadCaseStep kSuppress2Step{"SUPPRESS PRINTING - SELF SUPPORTING", LC(ReadSuppressTbl(w, r.lc, 2)), 1};
constexpr LoadCaseStep kSuppress3Step{"SUPPRESS PRINTING - GUYED", LC(ReadSuppressTbl(w, r.lc, 3)), 1};
constexpr LoadCaseStep kSuppress4Step{"SUPPRESS PRINTING - ANALYSIS", LC(ReadSuppressTbl(w, r.lc, 4)), 1};
constexpr LoadCaseStep kBuildingStep{"SUPPORTING BUILDING", LC(ReadSupportingBuildingTbl(w, r.lc)), 1, buildingStandards};
constexpr LoadCaseStep kExtraStep{"EXTRA LOADINGS", LC(ReadExtraLoadsTbl(w, r.lc)), 1};
constexpr LoadCaseStep kMemberTempStep{"MEMBER TEMPERATURE CHANGE", LC(ReadMemberTempChangeTbl(w, r.lc)), 1};
constexpr LoadCaseStep kMemberFitStep{"MEMBER FIT", LC(ReadMemberFitTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSupportCondStep{"SUPPORT CONDITIONS", LC(ReadSupportCondTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSupportMoveStep{"SUPPORT MOVEMENT", LC(ReadSupportMoveTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSpringStep{"SPRING CHARACTERISTICS", LC(ReadSpringCharacterTbl(w, r.lc)), 1};
constexpr LoadCaseStep kInitDispStep{"INITIAL DISPLACEMENTS", LC(ReadInitDispTbl(w, r.lc)), 1};
constexpr LoadCaseStep kGuyRestStep{"GUY DISPLACEMENT RESTRAINTS", LC(ReadGuyDispRestTbl(w, r.lc)), 1};
constexpr LoadCaseStep kMastRestStep{"MAST RESTRAINTS AT SUPPORT", LC(ReadMastRestAtSuppTbl(w, r.lc)), 1};
constexpr LoadCaseStep kSpecialStep{"SPECIAL  FACTORS", LC(ReadSpecialFactorTbl(w, r.lc, true)), 1};
#undef LC

// The first four rows depend on their order: wind choices are read and copied to the project, the
// exposure tables are read, and only then is the static slot emptied.
constexpr LoadCaseStep kLatticeGCases[] = {
    kWindStaticStep, kExposure4Step, kIceStep, kClearStaticStep, kSuppress1Step, kSuppress2Step, kSuppress3Step, kBuildingStep, kExtraStep, kMemberTempStep,
    kMemberFitStep, kSupportCondStep, kSupportMoveStep, kSpringStep, kInitDispStep, kGuyRestStep, kMastRestStep, kSpecialStep,
};

// An overload for load-case rows. There is no such overload of withCondition, so the pole list
// spells out the rows whose condition differs.
constexpr LoadCaseStep withoutStep(LoadCaseStep s) {
  s.steps = 0;
  return s;
}
// Uses the exposure row that follows the wind loading's type, and reads no ice exposure table and
// no supporting building table.
constexpr LoadCaseStep kLatticeUCases[] = {
    withoutStep(kWindStaticStep), kExposureOfTypeStep, kClearStaticStep, withoutStep(kExtraStep), kSuppress1Step, kSuppress2Step, kSuppress3Step,
    kMemberTempStep, kMemberFitStep, kSupportCondStep, kSupportMoveStep, kSpringStep, kSpecialStep, kInitDispStep, kGuyRestStep, kMastRestStep,
};

// Two shared rows are rebuilt here with another condition: "U" poles skip the ice exposure table,
// and A1170 poles skip the analysis printing table. The plain wind row is used, so a pole's static
// case copies nothing to slot 0.
constexpr LoadCaseStep kPoleCases[] = {
    kWindStep, kExposure4Step, {kIceStep.table, kIceStep.read, 1, notU}, kSuppress1Step, {kSuppress4Step.table, kSuppress4Step.read, 1, notA1170},
    kExtraStep, kInitDispStep, kGuyRestStep,
    kMastRestStep, kSpecialStep, kBuildingStep,
};

// A C pole's tree and save have the displacement, restraint and special-factor tables of every
// other pole, so they come back the same way.
constexpr LoadCaseStep kCanPoleCases[] = {kWindStep,  kExposure4Step, kIceStep,     kSuppress1Step, kSuppress4Step,
                                          kExtraStep, kInitDispStep,  kGuyRestStep, kMastRestStep,  kSpecialStep};

// ---- the one loader ----
struct LoaderPlan {
  // The spans only view the lists. These are constexpr arrays at namespace scope and outlive any
  // plan, so a loader can pass its plan as a temporary.
  std::span<const TableStep> tables;
  std::span<const LoadCaseStep> cases;
  std::int32_t stepsPerCase;  // the bar's maximum is n times this plus 1
  bool firstSheets;           // the grids show their first sheets first
};

// A reader's error that reaches the loader, named by its table.
struct StepFailed : std::exception {
  // Owns the message: what() returns a pointer into it, valid as long as the exception object
  // lives.
  std::string text;
  explicit StepFailed(std::string t) : text(std::move(t)) {}
  const char* what() const noexcept override { return text.c_str(); }
};

// Runs one reader and adds the table to its error: "The table is not in the catalogue of this
// project" from the hill reader becomes the same text followed by " (HILL INFORMATION)". What is
// thrown must derive from std::exception to be caught here or in runLoader.
template <class F> void guarded(const char* table, F&& f) {
  try {
    f();
  } catch (const StepFailed&) {
    // Already worded for the user; wrapping it again would add a second name in brackets.
    throw;
  } catch (const std::exception& e) {
    throw StepFailed(std::string(e.what()) + " (" + table + ")");
  }
}

// Creates one load case, stores its title and flag, then runs the plan's rows for it. A failure
// leaves by exception, so the load cases after it are not read, while those created before it stay
// in the project.
void readLoadCase(frmPelmora& win, dlgWait& wait, const LoaderPlan& plan, LoadCaseRun& run,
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
  // Only a flag of exactly 1 turns the override on; any other value is stored as 0.
  win.LCOverrideLoads[static_cast<std::size_t>(run.lc - 1)] = keep.flag == 1 ? 1 : 0;

  for (const LoadCaseStep& s : plan.cases) {
    // A skipped row also skips its step, so the bar advances only for tables that were tried.
    if (!s.when(context, run.edition)) continue;
    guarded(s.table, [&] { s.read(win, run); });
    wait.step(kStep * s.steps);
  }
}

// Reads the project tables, checks the number of load cases, then creates them one by one. There
// is no undoing: after a failure the window keeps what was filled up to that point, and the false
// result is what tells the caller.
bool runLoader(frmPelmora& win, dlgWait& wait, const LoaderPlan& plan) {
  // Registers itself with the window for the whole load, so a table's definition is searched for
  // once per title and type. Standing outside the try block, it is still there while an error is
  // shown, and its destructor unregisters it on both ways out.
  loader::DefinitionsFound definitions(win);
  try {
    if (plan.firstSheets)
      for (Workbook* grid : {&win.bkGenTbls, &win.bkLCTbls})
        if (grid->NumSheets() > 0) grid->SetSheet(1);
    win.PrjNOfLC = 0;
    // The scale for the project tables; the load cases get their own below, once their number is
    // known.
    wait.setRange(10, 220);
    wait.refresh();
    const ReadContext context = loader::WindowContext(win);
    const std::int16_t edition = win.catalogue().EditionMode();

    for (const TableStep& s : plan.tables) {
      if (!s.when(context, edition)) continue;
      // A false result is not looked at, so a table whose reader trapped its error does not stop
      // the tables behind it.
      guarded(s.table, [&] { s.read(win); });
      wait.step(kStep * s.steps);
    }

    std::int32_t n = 0;
    ReadNumberOfLoadingConditions(win, n);
    char last[82] = {};
    // The last title matters only for a count above the limit, where the check weighs it with the
    // count; otherwise a blank one is passed. The check stands before the loop, so a file with too
    // many load cases creates none.
    if (n > kMaxLoadCaseSlot) ReadLoadingTitle(n, last);
    if (!loader::WithinLoadCaseLimit(n, last))
      throw StepFailed("The file holds " + std::to_string(n) + " load cases; a project holds no more than " +
                       std::to_string(kMaxLoadCaseSlot) + " (LOAD CASE)");
    // Shows the first part as finished, then starts the bar over for the load cases.
    wait.setValue(wait.max());
    wait.setValue(wait.min());
    // With 3 load cases and 160 per case the maximum is 481. With none the old maximum stays, as
    // nothing will move the bar.
    if (n > 0) wait.setMax(n * plan.stepsPerCase + 1);
    wait.refresh();

    // Made once, outside the loop, so that the exposure type carries over from one load case to
    // the next; it starts at 0.
    LoadCaseRun run{.n = n, .edition = edition};
    for (run.lc = 1; run.lc <= n; ++run.lc) {
      readLoadCase(win, wait, plan, run, context);
      wait.refresh();
    }
    // Means that no error reached this function. Readers that trapped theirs may still have left
    // tables short.
    return true;
  } catch (const std::exception& e) {
    win.prompter().tell(e.what());
    return false;
  }
}

}  // namespace

// The only loader of the four that first brings both grids to sheet 1.
bool LoadPLMFileLatticeG(frmPelmora& win, dlgWait& wait) {
  return runLoader(win, wait, {kLatticeGTables, kLatticeGCases, 160, true});
}

bool LoadPLMFileLattice(frmPelmora& win, dlgWait& wait) {
  return runLoader(win, wait, {kLatticeUTables, kLatticeUCases, 160, false});
}

// Serves several standards with one plan; the conditions in the two lists sort out which tables
// each of them reads.
bool LoadPLMFilePole(frmPelmora& win, dlgWait& wait) {
  return runLoader(win, wait, {kPoleTables, kPoleCases, 60, false});
}

bool LoadPLMFileCanPole(frmPelmora& win, dlgWait& wait) {
  return runLoader(win, wait, {kCanPoleTables, kCanPoleCases, 60, false});
}

// The number passed in is the starting value handed to the library, and the result overwrites it.
std::int32_t ReadNumberOfLoadingConditions(frmPelmora& win, std::int32_t& n) {
  std::int32_t count = n;
  // A cable network's file is the cable-network library's; every other kind is a loading file.
  const std::int32_t read = win.PrjType == 2 ? VirududC::ReadNumberOfLoadingC(&count) : ReadNumberOfLoadingC(&count);
  // A nonzero code is a failure, and whatever was left in the count is discarded. Type 0 or 2 then
  // still gets 1 load case; any other type gets 0, and the loader's loop does not run.
  if (read != 0) count = 0;
  if ((win.PrjType == 0 || win.PrjType == 2) && count == 0) count = 1;
  n = count;
  return 0;
}
