/*
 * Runs the tower analysis, and for tower type 2 with a live guy row runs it twice: first as type
 * 1, then as type 2 carrying the guy forces the first run produced. Between the runs ReadGuyLoads
 * takes those forces from the record file through the output library, and AddGuyLoads turns them
 * into entries of win.GuyLoadingRecs, one set per load case. The store is emptied at the start of
 * each run that gets past the program check, so forces of an earlier run are not carried along.
 * Failures are told through run.Prompt and come back as false.
 */
#include "guyed_pre_run.h"

#include "analysis_run.h"
#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "guy_geometry_lookup.h"
#include "find_tables.h"
#include "hand_over_files.h"
#include "output_libraries.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "row_marks.h"
#include "run_programs.h"
#include "table_rows.h"
#include "torvix/g_structures.h"
#include "vb_rules.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;
namespace gs = torvix::g_structures;

constexpr const char* kGuyModelFailed =
    "Can't complete analysis of Guy model. The program will continue analysis of SS Tower only.";

bool HasLiveGuy(Workbook& book, std::int32_t sheet) {
  if (sheet <= 0) return false;
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  for (std::int32_t r = first; r <= last; ++r)
    if (IsLiveRow(book, sheet, r)) return true;
  return false;
}

// Reads the guy forces at the mast of the guyed pre-run into GuyLoadingRecs; false after the
// reader's own message.
bool ReadGuyLoads(frmPelmora& win, RunContext& run, const std::string& record) {
  const BoundLibrary& lib = OutputLibraries::TorvixC();
  auto* create = lib.Function<std::int32_t(const char*, const char*, const char*, std::int32_t, std::int32_t,
                                           const char*, std::int32_t)>("createCTorvix");
  // Appending an empty path leaves a trailing separator, so the library gets both folders in a
  // form that ends in one.
  const std::string progDir = (platform::ToPath(run.Folders.ProgramDir) / "").string();
  const std::string logDir = (platform::ToPath(run.Folders.UserAppDir) / "").string();
  OutputLibraries::ReaderScope reader(lib);  // released even when the creation failed
  if (!create || create(platform::ToPath(record).c_str(), progDir.c_str(), logDir.c_str(), -1, StandardNumber(win.prjStandard),
                        "I", 0) < 0) {
    run.Prompt.tell("Can't get access to the Guyed Tower Results.", {}, PromptIcon::Critical);
    return false;
  }
  if (reader.Call<std::int32_t()>("ReadTorvaleReportTbls")() < 0) {
    run.Prompt.tell("Can't read guy forces data. Please check guy information and run again.", {},
                    PromptIcon::Critical);
    return false;
  }
  std::int32_t cases = 0;
  reader.Call<std::int32_t(std::int32_t*)>("ReadNumberOfTorvaleLC")(&cases);
  // Slot 0 stays unused so that load case m is also the index, here and in GuyLoadingRecs; a
  // negative count is taken as no cases.
  std::vector<std::int32_t> iterations(static_cast<std::size_t>(std::max(cases, 0)) + 1, 0);
  for (std::int32_t m = 1; m <= cases; ++m)
    reader.Call<std::int32_t(std::int32_t, std::int32_t*)>("ReadNumberOfIterations")(m, &iterations[m]);
  auto& recs = win.GuyLoadingRecs;
  recs.assign(iterations.size(), {});

  const bool imperial = win.prjUnits == "I";
  // Only the lookup and the radius are converted. When the units are not "I", an elevation of 100
  // is looked up as 30.48 and a radius of 1000 is stored as 3.28084, while the stored elevation
  // stays as read.
  const double lengthFactor = imperial ? 1.0 : 0.3048;
  const float radiusFactor = imperial ? 1.0f : 0.00328084f;
  for (std::int32_t m = 1; m <= cases; ++m) {
    // A case with 31 or more iterations keeps its empty set, so it adds no guy loads; the other
    // cases are still read.
    if (iterations[m] >= 31) continue;
    gs::GuyLoading loading{};
    if (reader.Call<std::int32_t(std::int32_t, std::int32_t, gs::GuyLoading*)>("GuyLoadingAt")(m, 0, &loading) != 0)
      continue;
    const std::int32_t size = reader.Call<std::int32_t(std::int32_t)>("GuyForcesMastSize")(m);
    for (std::int32_t k = 1; k <= size; ++k) {
      gs::GuyForcesMast f{};
      if (reader.Call<std::int32_t(std::int32_t, std::int32_t, gs::GuyForcesMast*)>("GuyForcesMastAt")(m, k - 1, &f) != 0)
        continue;
      g_structures::Guy guy{};
      if (!FormulaSheet::findGuyGeometryInfo(win, static_cast<float>(f.elev * lengthFactor), f.azim, guy)) continue;
      AddGuyLoads(recs[static_cast<std::size_t>(m)], {f.elev, f.azim, f.val1, f.val2, f.val3},
                  guy.attachedradius * radiusFactor, guy.attachedazimuth);
    }
  }
  return true;
}

}  // namespace

// Entries count from 1, and the limit is tested before count moves, so a refused load leaves the
// set as it was. Forces X 5, Y 3 and vertical 10 give two entries: direction 180 with 5 and 10,
// then direction 270 with 3 and 0. With both horizontal forces zero, the vertical 10 goes alone
// into a 270 entry.
void AddGuyLoads(GuyConcLoadSet& set, const GuyForceAtMast& row, float radius, float azimuth) {
  const auto add = [&](float direction, float force, float vertical) {
    if (set.count >= kMaxGuyConcLoads) throw VB::Error(9, "More than 100 guy loads in one load case");
    ++set.count;
    set.entries[static_cast<std::size_t>(set.count)].values = {row.Elevation, radius, azimuth, direction, force,
                                                               vertical, 0, 0};
  };
  float vertical = row.Vertical;
  // Rounding serves the test only: a force of 0.000004 counts as none, but a force that passes is
  // stored unrounded.
  if (std::fabs(VB::Round(row.ForceX, 5)) > 0) {
    add(180, row.ForceX, vertical);
    // The vertical force went with the first entry; cleared, it is not counted twice when a 270
    // entry follows.
    vertical = 0;
  }
  if (std::fabs(VB::Round(row.ForceY, 5)) > 0 || vertical > 0) add(270, row.ForceY, vertical);
}

namespace General {

bool AnalysisProgramsFound(const frmPelmora& win, RunContext& run, bool LoadsFirst) {
  try {
    RequireAnalysisPrograms(win, run.Folders, LoadsFirst);
    return true;
  } catch (const std::exception& e) {
    ShowRunFailure(run.Prompt, run.Wait, e, win.prjName, RunKind::Analysis);
    return false;
  }
}

bool RunAnalysis(frmPelmora& win, RunContext& run, bool LoadsFirst, float TempShift) {
  // Before the old reports go: a run that cannot start leaves the earlier results as they are.
  if (!AnalysisProgramsFound(win, run, LoadsFirst)) return false;
  try {
    win.GuyLoadingRecs.assign(1, {});
    const bool liveGuy = HasLiveGuy(win.bvGenTbls, FindTblInWBook(win.bvGenTbls, "GUY GEOMETRY"));
    // The guyed program writes its report as the analysis table names it, and its record file
    // beside it in the same letter case.
    const std::string record = ProjectRunFile(win, ".TVQ");
    const std::string report = ProjectRunFile(win, AnalysisProgramFor(win.prjStandard, 1).OutputExt);
    // The old files go first so that leftovers are not taken for the output of the guyed run. With
    // ec, a file that does not exist raises no exception.
    std::error_code ec;
    fs::remove(platform::ToPath(record), ec);
    fs::remove(platform::ToPath(report), ec);
    if (win.PrjTowerType == 2 && liveGuy) {
      // Taken before the first run: if the counter has moved by the end of the second, the load
      // and analysis flags are both cleared.
      const std::uint64_t written = win.DataChanges;
      win.PrjTowerType = 1;
      const bool guyed = RunAnalysisProgram(win, run, LoadsFirst, false, TempShift);
      win.PrjTowerType = 2;
      // A failed guyed run is only reported, and control falls through to the plain run below with
      // the caller's LoadsFirst. A failed read instead ends the command, without a second run.
      if (!guyed || !General::FileExists(record) || !CommonFunctions::isGOUFileCompleted(run.Prompt, report)) {
        run.Prompt.tell(kGuyModelFailed, {}, PromptIcon::Information);
      } else if (!ReadGuyLoads(win, run, record)) {
        return false;
      } else {
        // The self-supporting input must carry the guy loads just read: its loads are recalculated.
        const bool ran = RunAnalysisProgram(win, run, true, true, TempShift);
        // The guy loads are those of the data the guyed run wrote.
        if (win.DataChanges != written) win.Flags.HadLoadCalc = win.Flags.HadAnalysisRun = false;
        return ran;
      }
    }
    return RunAnalysisProgram(win, run, LoadsFirst, true, TempShift);
  } catch (const std::exception& e) {
    if (win.PrjTowerType == 1) win.PrjTowerType = 2;
    ShowStandardError(run.Prompt, e, "RunAnalysis", CodeUnit::Module, "General");
    return false;
  }
}

}  // namespace General
