/*
 * Takes a project from its tables to calculated loads: check the data, write the .PLM input, run
 * the outside program, then judge the result by its error log. The track flags carry the outcome
 * of the check and of the calculation between runs, and are read again after each step that may
 * change them. The order matters, since a failed step returns false before the next one starts.
 * Exceptions end in one handler that shows the failure.
 */
#include "loads_run.h"

#include "data_check.h"
#include "error_display.h"
#include "error_strip.h"
#include "file_system.h"
#include "hand_over_files.h"
#include "pelmora.h"
#include "run_programs.h"
#include "run_state.h"
#include "vb_rules.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// For a standard not listed here no log is counted, so a run that throws nothing is taken as
// successful.
bool ReadsErrLog(std::string_view standard) {
  return standard == "G" || standard == "H" || standard == "C12" || standard == "C18" ||
         standard == "A1170";
}

// The error code overload keeps a failed lookup from throwing; it counts as not existing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(platform::ToPath(path), ec);
}

}  // namespace

namespace General {

void DeleteRunReport(const std::string& path) {
  const fs::path p = platform::ToPath(path);
  std::error_code ec;
  if (!fs::exists(p, ec)) return;
  // A write-protected report (as Word leaves one it holds open) is kept, even where the folder
  // would let it go.
  const fs::perms perms = fs::status(p, ec).permissions();
  // An unreadable status, a missing owner write permission and a failed removal all end in the
  // same error 70.
  if (ec || (perms & fs::perms::owner_write) == fs::perms::none || !fs::remove(p, ec) || ec)
    throw VB::Error(70, "Permission denied: " + path);
}

bool DataValidForRun(frmPelmora& win, RunContext& run, TrackFlags& flags) {
  flags = GetTrackFlags(win);
  bool valid = flags.HadDataCheck && flags.DataIsOk;
  // A recorded failure is checked again: its logs, which the strip lists, may be gone since (a silent
  // check deletes them, and the edition's pair serves every open project).
  if (!valid) {
    valid = CheckAllTbls(win, run.Check, true, true, true, false);
    // The copy taken above is out of date once the tables have been checked again.
    flags = GetTrackFlags(win);
  }
  if (valid) return true;
  DisplayErrors(win, kShowCheckErrors, run.Strip, run.Folders.UserAppDir, run.Check.EditionDir);
  SetTrackFlags(win, flags);
  return false;
}

bool RunLoadsCalculation(frmPelmora& win, RunContext& run, bool ShowMessage) {
  try {
    run.Strip.SetStripVisible(false);
    const LoadsProgram program = LoadsProgramFor(win.prjStandard, win.PrjTowerType);
    RequireProgramFile(run.Folders.ProgramDir, program.Program);
    // A project that is still new after SavePrj was not saved, and the run stops before its run
    // files are named.
    if (win.PrjNew) {
      run.Host.SavePrj(win, 1);
      if (win.PrjNew) return false;
    }
    const std::string plm = ProjectRunFile(win, ".PLM");
    const std::string lou = ProjectRunFile(win, ".LOU");

    // Taken before the data are checked and written, and compared after the run. If it was 41 and
    // is 42 by then, the calculation is not recorded, though the function still returns the
    // program's result.
    const std::uint64_t written = win.DataChanges;
    TrackFlags flags;
    if (!DataValidForRun(win, run, flags)) return false;

    const bool inspection = win.PrjType == 1;
    // An inspection project reuses a .PLM that already exists; for other projects it is written
    // anew on each run. A nonzero answer from CreatePLMF ends the run.
    if (!inspection || !Exists(plm)) {
      PlmWriteOptions options;
      options.ShowProgress = !inspection;
      if (run.Host.CreatePLMF(win, plm, options) != 0) {
        SetTrackFlags(win, flags);
        return false;
      }
    }
    // Done before the program starts, so a report that is locked stops the run with error 70 and
    // not after the calculation.
    DeleteRunReport(ProjectRunFile(win, kLoadsWordReport));

    OutsideRun outside;
    outside.Program = program.Program;
    outside.InputPath = plm;
    outside.OutputPath = lou;
    outside.ProgramId = "PELMORA";
    outside.Country = program.Country;
    outside.InUnits = "I";
    outside.OutUnits = win.prjUnits;
    outside.WaitMessage = "Calculating loads,please wait...";
    outside.ShowWait = !inspection;
    outside.ExpectsErrLog = ReadsErrLog(win.prjStandard);
    outside.Outputs = {lou};
    RunOutsideProgram(outside, run.Folders, run.Prompt, run.Wait);

    bool ok = true;
    if (outside.ExpectsErrLog) {
      // Errors outrank warnings: 3 warnings and no errors fill the strip here and the run still
      // succeeds, while one error makes it fail and is shown further down.
      std::int16_t warnings = 0, errors = 0;
      CountErrLog(UserAppFile(run.Folders.UserAppDir, kErrLogName), warnings, errors);
      if (errors > 0)
        ok = false;
      else if (warnings > 0)
        DisplayErrors(win, kShowLoadErrors, run.Strip, run.Folders.UserAppDir, run.Check.EditionDir);
    }
    // Read afresh so that storing the flags below does not undo changes made while the program
    // ran.
    flags = GetTrackFlags(win);
    // A change that came while the program ran left the loads unrecorded: they are the old data's.
    if (win.DataChanges == written) {
      flags.HadLoadCalc = true;
      flags.LoadCalcIsOk = ok;
    }
    if (!ok) {
      DisplayErrors(win, kShowLoadErrors, run.Strip, run.Folders.UserAppDir, run.Check.EditionDir);
    } else if (ShowMessage && !inspection) {
      run.Prompt.tell("Process Completed.");
      run.Host.ShowNewResults(win, 2);
    }
    SetTrackFlags(win, flags);
    return ok;
  } catch (const std::exception& e) {
    // Storing the flags is skipped on this path, so a run that threw is not recorded as a
    // calculation.
    ShowRunFailure(run.Prompt, run.Wait, e, win.prjName, RunKind::Loads);
    return false;
  }
}

}  // namespace General
