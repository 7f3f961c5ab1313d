/*
 * Finds an outside program, runs it between preparing its hand-over files and checking its
 * results, and turns a failure into a message. Failures travel as numbered VB::Error exceptions
 * from the helpers up through RunOutsideProgram, which catches none of them. ShowRunFailure is the
 * other half: it takes the caught exception, closes the wait dialog that the failed run left open
 * and picks the text by number.
 */
#include "program_runner.h"

#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "process.h"
#include "vb_rules.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Absence is the normal case before a first run, so the error code is dropped and nothing is
// thrown.
void RemoveIfPresent(const std::string& path) {
  std::error_code ec;
  fs::remove(platform::ToPath(path), ec);
}

// A directory of that name does not count as the file, and a path that cannot be examined is
// reported as not found too.
void RequireFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(platform::ToPath(path), ec))
    throw VB::Error(53, "File not found: " + path);
}

}  // namespace

namespace General {

std::string FindProgramFile(std::string_view folder, std::string_view name) {
  const fs::path dir = platform::ToPath(folder);
  // Both sides are upper-cased and compared with the folder's listing, so the match works on a
  // case-sensitive file system as well. The path returned keeps the spelling on disk.
  const std::string withExe = VB::UCase(std::string(name) + ".EXE");
  const std::string bare = VB::UCase(name);
  std::string found;
  for (const std::string& file : platform::FolderFiles(dir)) {
    const std::string upper = VB::UCase(file);
    std::error_code ec;
    if ((upper == withExe || upper == bare) && fs::is_regular_file(dir / platform::ToPath(file), ec)) {
      found = platform::FromPath(dir / platform::ToPath(file));
      // Only the ".EXE" match ends the search. A bare match is provisional: with "mast" and
      // "Mast.exe" in the folder, "MAST" gives "Mast.exe" whichever is listed first.
      if (upper == withExe) break;
    }
  }
  return found;
}

std::string RequireProgramFile(std::string_view folder, std::string_view name, int errorNumber) {
  std::string found = FindProgramFile(folder, name);
  if (found.empty())
    throw VB::Error(errorNumber,
                    "Program not found: " + platform::FromPath(platform::ToPath(folder) / platform::ToPath(std::string(name) + ".EXE")));
  return found;
}

// A non-zero exit code is returned, not thrown; judging it is left to the caller.
int StartAndWait(const std::string& program, const std::vector<std::string>& args,
                 const std::string& workdir) {
  const platform::ProcessOutcome outcome = platform::RunAndWaitFor(program, args, platform::ToPath(workdir));
  if (!outcome.started)
    throw VB::Error(1, "Can't start " + program + ": " + std::strerror(outcome.startError));
  return outcome.exitCode;
}

int StartAndWaitMinimized(const std::string& program, const std::vector<std::string>& args,
                          const std::string& workdir) {
  return StartAndWait(program, args, workdir);
}

void StartProgram(const std::string& program, const std::vector<std::string>& args) {
  if (!platform::StartDetached(program, args)) throw VB::Error(1, "Can't start " + program);
}

bool StartAndWaitAtMost(const std::string& program, const std::vector<std::string>& args,
                        const std::string& workdir, std::chrono::milliseconds limit) {
  const platform::LimitedOutcome outcome = platform::RunAndWaitAtMost(program, args, platform::ToPath(workdir), limit);
  if (!outcome.started)
    throw VB::Error(1, "Can't start " + program + ": " + std::strerror(outcome.startError));
  // Running out of time is an ordinary result, false, while a failed start throws.
  return !outcome.timedOut;
}

}  // namespace General

void RunOutsideProgram(const OutsideRun& run, const RunFolders& folders, Prompter& prompter,
                       dlgWait& wait) {
  // Looked up before anything is deleted, so a missing program leaves the results of the earlier
  // run in place.
  const std::string program = General::RequireProgramFile(folders.ProgramDir, run.Program);
  // The log is expected in the same folder that is passed to the program as its working directory.
  const std::string errLog = UserAppFile(folders.UserAppDir, kErrLogName);
  if (run.ExpectsErrLog) RemoveIfPresent(errLog);
  // The checks after the run test only for presence, so a file left from an earlier run would pass
  // for a new result.
  for (const std::string& output : run.Outputs) RemoveIfPresent(output);

  // A failure here throws and stops the run before the program starts. The result of
  // WriteConfigFile is ignored on purpose of the same run: the user has seen its message and the
  // program is started anyway.
  WriteTowerDir(folders.UserAppDir, run.InputPath, run.OutputPath);
  General::WriteConfigFile(prompter, folders.UserAppDir, run.ProgramId, run.Country, run.InUnits,
                           run.OutUnits);

  if (run.ShowWait) {
    wait.show();
    wait.setMessage(run.WaitMessage);
    wait.setBarVisible(false);
    wait.refresh();
  }
  const int exitCode = run.Minimized
                           ? General::StartAndWaitMinimized(program, run.Args, folders.UserAppDir)
                           : General::StartAndWait(program, run.Args, folders.UserAppDir);
  // Judged before the files, so a program that failed is reported by its exit code even when its
  // outputs are missing as well.
  if (exitCode != 0)
    throw VB::Error(1, platform::FromPath(platform::ToPath(program).filename()) + " ended with exit code " +
                           std::to_string(exitCode));
  if (run.ExpectsErrLog) RequireFile(errLog);
  for (const std::string& output : run.Outputs) RequireFile(output);
  if (run.ShowWait) {
    // Reached only when every check has passed; an exception above skips it and leaves the dialog
    // showing.
    wait.setValue(wait.max());
    wait.unload();
  }
}

void ShowRunFailure(Prompter& prompter, dlgWait& wait, const std::exception& error,
                    std::string_view caption, RunKind kind) {
  // Closed before any message is shown, whichever case follows.
  wait.unload();
  const VB::Error e = ErrorOf(error);
  switch (e.number()) {
    case 53:
      prompter.tell("File does not exist");
      break;
    // The report name is the caption plus the suffix for the kind of run: caption "T1" gives
    // "T1_loads.docx" for Loads and "T1_analysis.docx" for Analysis.
    case 70: {
      const bool loads = kind == RunKind::Loads;
      prompter.tell("Permission denied - '" + std::string(caption) +
                        std::string(loads ? kLoadsWordReport : kAnalysisWordReport) + "' File is open in Word." +
                        "\r\n" + "Close the document and click on " +
                        (loads ? "Calculate Loads" : "Analyze Tower") + " again. ",
                    {}, PromptIcon::Critical);
      break;
    }
    case 76:
      prompter.tell("Path not found");
      break;
    // Error 1 from a failed start or exit code lands here, as does 75 from WriteTowerDir, so the
    // description is what tells such failures apart.
    default:
      prompter.tell("Process Failed.\r\n" + e.description(), {}, PromptIcon::Critical);
  }
}
