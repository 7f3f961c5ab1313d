// "Analyze Tower": the analysis program of the project's tower kind run on the input that the
// loads program wrote.
#pragma once

#include "run_host.h"

#include <string>
#include <string_view>

namespace General {

// Runs the analysis program of the window's tower type, after a loads calculation when LoadsFirst
// is set or none valid is recorded. True only when the program ran and left its output.
// CompletionMessage ends it with "Process Completed." (not in an inspection project).
// TempShift is taken from the design temperature written into an inspection project's input.
bool RunAnalysisProgram(frmPelmora& win, RunContext& run, bool LoadsFirst, bool CompletionMessage,
                        float TempShift = 0);

// The programs an analysis run starts, looked for before it saves, checks or writes anything: the
// analysis program of the window's tower type and, when the run will calculate the loads first
// (LoadsFirst, or no loads calculation recorded), the loads program. A missing one is error 1
// naming where it was looked for. None when failed loads are recorded: the run then only shows
// their errors.
void RequireAnalysisPrograms(const frmPelmora& win, const RunFolders& folders, bool LoadsFirst);

// The analysis input with the line after each "GUY LOADING" line rebuilt from its first twelve
// fields, the fourth being the temperature; CR LF lines and one more CR LF at the end. A line with
// fewer than twelve fields is error 5.
std::string WithDesignTemperature(std::string_view input, std::string_view separator,
                                  float temperature);

}  // namespace General
