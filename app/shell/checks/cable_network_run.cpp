/*
 * Writes the solver input of a cable network from the window's data, runs the solver on it and
 * records the run in the track flags. The order matters: the program is looked for first, a new
 * project saved, the data checked and the input written, and only then is the solver started. A
 * step that does not succeed returns false at once, and exceptions end in one critical prompt.
 */
#include "cable_network_run.h"

#include "cable_network_save.h"
#include "error_report.h"
#include "error_strip.h"
#include "hand_over_files.h"
#include "loads_run.h"
#include "pelmora.h"
#include "run_state.h"
#include "wait_dialog.h"

#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSolver = "Tensavilo";

}  // namespace

namespace General {

bool RunQuarventAnalysis(frmPelmora& win, RunContext& run, bool ShowMessage, bool NoWindIce) {
  // Turns true once the solver has finished, so a failure after that, in the message or in storing
  // the flags, is shown but still returns true.
  bool ran = false;
  try {
    run.Strip.SetStripVisible(false);
    RequireProgramFile(run.Folders.ProgramDir, kSolver);
    if (win.PrjNew) {
      run.Host.SavePrj(win, 1);
      if (win.PrjNew) return false;
    }
    const std::string input = ProjectRunFile(win, ".BCA");
    const std::string output = ProjectRunFile(win, ".COU");

    const std::uint64_t written = win.DataChanges;
    TrackFlags flags;
    if (!DataValidForRun(win, run, flags)) return false;

    std::string message;
    const save::SaveEnvironment env{.UserAppDir = run.Folders.UserAppDir, .ProgramFolder = run.Folders.ProgramDir,
                                    .wait = &run.Wait};
    // The writer tells of its own failure.
    if (CreateBCAF(win, env, input, true, false, false, true, true, message, 0, NoWindIce) != 0) {
      // Stores the flags as the data check left them, though no solver run follows.
      SetTrackFlags(win, flags);
      return false;
    }

    OutsideRun solver;
    solver.Program = std::string(kSolver);
    solver.Minimized = true;
    solver.InputPath = input;
    solver.OutputPath = output;
    solver.ProgramId = "Quarventilos";
    solver.InUnits = "I";
    solver.OutUnits = win.prjUnits;
    solver.WaitMessage = "Calculating loads,please wait...";
    // Deleted before and required after, so an old report never passes for the new run's.
    solver.Outputs = {output};
    RunOutsideProgram(solver, run.Folders, run.Prompt, run.Wait);

    // What changed while the solver ran keeps the flags it cleared.
    flags = GetTrackFlags(win);
    // The counter was read before the data check, so a change during the check or the writing of
    // the input also leaves the run unrecorded.
    if (win.DataChanges == written) flags.HadAnalysisRun = true;
    ran = true;
    if (ShowMessage) run.Prompt.tell("Process Completed.");
    SetTrackFlags(win, flags);
    return true;
  } catch (const std::exception& e) {
    run.Wait.unload();
    run.Prompt.tell("Process Failed.\r\n" + ErrorOf(e).description(), {}, PromptIcon::Critical);
    return ran;
  }
}

}  // namespace General
