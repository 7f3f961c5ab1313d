// Starting the outside loading, analysis and solver programs and waiting for them, the wait
// dialog around the wait, and the messages of a failed run.
//
// A run leaves no doubt about its outcome: the log and the outputs of an earlier run are deleted
// before the program starts, and a program that cannot be started, ends with a non-zero exit code
// or leaves a log or an output missing fails the run.
#pragma once

#include "prompter.h"
#include "wait_dialog.h"

#include <chrono>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

// The program's folders that a run needs: where the outside programs live and the user
// application directory, where the hand-over files are written and the programs run.
struct RunFolders {
  std::string ProgramDir;
  std::string UserAppDir;
};

namespace General {

// The program file of an outside program: name + ".EXE" in the program folder, letter case
// ignored; a file of the bare name serves as well. Empty when the folder holds neither.
std::string FindProgramFile(std::string_view folder, std::string_view name);

// The same file, or the error of that number when the folder holds neither: its description says
// where the program was looked for ("Program not found: " + folder + "/" + name + ".EXE"). A run
// asks for its programs before it saves, checks or writes anything.
std::string RequireProgramFile(std::string_view folder, std::string_view name, int errorNumber = 1);

// Starts the program directly (no shell) with its arguments in the working folder (empty: the
// current one) and waits for it to end, without a time-out; gives its exit code (-1 when it was
// ended by a signal). A program that cannot be started is error 1, whose description names the
// program and the reason. Our outside programs have no start-up window, so the two starters differ
// only in name.
int StartAndWait(const std::string& program, const std::vector<std::string>& args = {},
                 const std::string& workdir = {});
int StartAndWaitMinimized(const std::string& program, const std::vector<std::string>& args = {},
                          const std::string& workdir = {});

// Starts the program (no shell) and returns at once; one that cannot be started is error 1.
void StartProgram(const std::string& program, const std::vector<std::string>& args = {});

// Starts the program in the working folder and waits for it to end, but no longer than the limit;
// true when it ended in time (a program still running then goes on). A program that cannot be
// started is error 1.
bool StartAndWaitAtMost(const std::string& program, const std::vector<std::string>& args,
                        const std::string& workdir, std::chrono::milliseconds limit);

}  // namespace General

// One run of an outside program.
struct OutsideRun {
  std::string Program;  // its name without ".EXE": "PELMORA", "MAST", "TORVALE", ...
  std::vector<std::string> Args;
  bool Minimized = false;
  // The two lines of Tower.dir.
  std::string InputPath, OutputPath;
  // The four values of CONFIG.GUY.
  std::string ProgramId, Country, InUnits, OutUnits;
  std::string WaitMessage;        // shown while the program runs
  bool ShowWait = true;           // the inspection edition runs without the wait dialog
  bool ExpectsErrLog = false;     // the loads program leaves ERR.LOG
  std::vector<std::string> Outputs;  // the files the run must leave (the output path among them)
};

// Runs it: deletes ERR.LOG and the outputs of an earlier run, writes Tower.dir and CONFIG.GUY,
// shows the wait dialog with the message and no bar, starts the program in the user application
// directory and waits, sets the bar to its end and closes the dialog. A program that is not in the
// program folder, cannot be started or ends with a non-zero exit code is error 1; a log or an
// output that the program did not leave is error 53 (file not found). The descriptions name the
// program or the file. The dialog is left for the caller's failure handling to close.
void RunOutsideProgram(const OutsideRun& run, const RunFolders& folders, Prompter& prompter,
                       dlgWait& wait);

// Which run failed: the loads calculation or the analysis.
enum class RunKind { Loads, Analysis };

// The failure handling of the loads and the analysis runs: closes the wait dialog and shows one
// message by the error's number: 53 "File does not exist", 70 the Word report that is held open,
// 76 "Path not found", any other "Process Failed." (critical) with the error's description under it.
void ShowRunFailure(Prompter& prompter, dlgWait& wait, const std::exception& error,
                    std::string_view caption, RunKind kind);
