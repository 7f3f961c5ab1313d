/*
 * Runs the analysis program of a project on the input its loads program left, and stops while the
 * loads are not valid. RunAnalysisProgram leads: it looks for the programs, saves a new project,
 * settles the loads, puts the design temperature into an inspection project's input and hands over
 * to RunOutsideProgram. The track flags and the change counter link the steps, so the run is
 * recorded only if the counter stood still from before the loads to the end. Failures travel as
 * exceptions to one handler, which shows them and returns false.
 */
#include "analysis_run.h"

#include "data_check.h"
#include "error_display.h"
#include "error_strip.h"
#include "file_replacement.h"
#include "file_system.h"
#include "hand_over_files.h"
#include "loads_run.h"
#include "pelmora.h"
#include "run_programs.h"
#include "run_state.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr platform::FileKind kAnalysisInput{"analysis input", std::uintmax_t{64} << 20};

// The input file rewritten beside itself and renamed over it, so a failed write keeps the old one.
// Its failures go out as error 75 with their cause: the run tells 53, 70 and 76 in words of their
// own (a missing input, the Word report left open, a missing folder), which would hide it.
void WriteDesignTemperature(const std::string& path, std::string_view separator, float temperature) {
  const fs::path file = platform::ToPath(path);
  const std::string text = platform::WholeFileBytes(file, kAnalysisInput, 75);
  try {
    // The new text is complete before the replacement starts, so a short line (error 5) leaves the
    // file untouched. That error passes the handler below, which catches ReplaceError alone.
    platform::ReplaceFileBytesOrThrow(file, General::WithDesignTemperature(text, separator, temperature));
  } catch (const platform::ReplaceError& e) {
    throw VB::Error(75, platform::NotSavedError("The analysis input file", file, e).description());
  }
}

}  // namespace

namespace General {

std::string WithDesignTemperature(std::string_view input, std::string_view separator,
                                  float temperature) {
  std::istringstream in{std::string(input)};
  std::string out, line;
  bool afterGuyLoading = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Read before the line is rebuilt and handed to the next turn through afterGuyLoading: a GUY
    // LOADING line right after another is itself rebuilt and still marks the line that follows it.
    const bool isGuyLoading = line.find("GUY LOADING") != std::string::npos;
    if (afterGuyLoading) {
      std::vector<std::string> fields;
      SplitString(line, separator, fields, true);
      if (fields.size() < 12) throw VB::Error(5, "Short line after GUY LOADING: " + line);
      fields[3] = VB::CStr(temperature);
      line.clear();
      // With a comma as separator and 15.5 as temperature, a,b,c,60,e,f,g,h,i,j,k,l,m becomes
      // a,b,c,15.5,e,f,g,h,i,j,k,l: the thirteenth field is dropped.
      for (std::size_t i = 0; i < 12; ++i) line += (i ? std::string(separator) : "") + fields[i];
    }
    out += line + "\r\n";
    afterGuyLoading = isGuyLoading;
  }
  return out + "\r\n";
}

void RequireAnalysisPrograms(const frmPelmora& win, const RunFolders& folders, bool LoadsFirst) {
  const TrackFlags flags = GetTrackFlags(win);
  // RunAnalysisProgram makes the same choice from the same flags. Change both together, or a
  // program may be started that was not looked for.
  const bool loadsRecorded = !LoadsFirst && flags.HadLoadCalc;
  if (loadsRecorded && !flags.LoadCalcIsOk) return;
  RequireProgramFile(folders.ProgramDir, AnalysisProgramFor(win.prjStandard, win.PrjTowerType).Program);
  if (!loadsRecorded)
    RequireProgramFile(folders.ProgramDir, LoadsProgramFor(win.prjStandard, win.PrjTowerType).Program);
}

bool RunAnalysisProgram(frmPelmora& win, RunContext& run, bool LoadsFirst, bool CompletionMessage,
                        float TempShift) {
  try {
    const AnalysisProgram program = AnalysisProgramFor(win.prjStandard, win.PrjTowerType);
    RequireAnalysisPrograms(win, run.Folders, LoadsFirst);
    if (win.PrjNew) {
      run.Host.SavePrj(win, 1);
      if (win.PrjNew) return false;
    }
    const std::string input = ProjectRunFile(win, program.InputExt);
    const std::string output = ProjectRunFile(win, program.OutputExt);

    // Taken before the loads are settled, so that a change during the loads calculation counts as
    // well as one during the analysis.
    const std::uint64_t written = win.DataChanges;
    TrackFlags flags = GetTrackFlags(win);
    bool loadsValid = false;
    if (!LoadsFirst && flags.HadLoadCalc) {
      loadsValid = flags.LoadCalcIsOk;
      if (!loadsValid)
        DisplayErrors(win, kShowLoadErrors, run.Strip, run.Folders.UserAppDir, run.Check.EditionDir);
    } else {
      loadsValid = RunLoadsCalculation(win, run, false);
    }
    if (!loadsValid) return false;

    const bool inspection = win.PrjType == 1;
    DeleteRunReport(ProjectRunFile(win, kAnalysisWordReport));
    std::error_code ec;
    // A failed lookup goes to ec instead of being thrown and counts as no file, so the rewrite is
    // skipped. A design temperature of 60 with a TempShift of 10 writes 50.
    if (inspection && fs::exists(platform::ToPath(input), ec))
      WriteDesignTemperature(input, program.Separator, win.PrjDesignTemp - TempShift);

    OutsideRun outside;
    outside.Program = program.Program;
    outside.Minimized = true;
    outside.InputPath = input;
    outside.OutputPath = output;
    outside.ProgramId = program.ProgramId;
    outside.Country = program.Country;
    outside.InUnits = program.InputImperial ? std::string("I") : win.prjUnits;
    outside.OutUnits = win.prjUnits;
    outside.WaitMessage = "Analyzing tower,please wait...";
    outside.ShowWait = !inspection;
    outside.Outputs = {output};
    RunOutsideProgram(outside, run.Folders, run.Prompt, run.Wait);

    flags = GetTrackFlags(win);
    // The results are those of the data the loads were calculated for.
    if (win.DataChanges == written) flags.HadAnalysisRun = true;
    if (CompletionMessage && !inspection) run.Prompt.tell("Process Completed.");
    run.Host.ShowNewResults(win, 3);
    SetTrackFlags(win, flags);
    return true;
  } catch (const std::exception& e) {
    ShowRunFailure(run.Prompt, run.Wait, e, win.prjName, RunKind::Analysis);
    return false;
  }
}

}  // namespace General
