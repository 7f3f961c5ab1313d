// "Calculate Loads": the project's loading file handed to the loads program of its standard and
// tower kind.
#pragma once

#include "run_host.h"

#include <string_view>

struct TrackFlags;

namespace General {

// True when the loads program ran and reported no error. ShowMessage ends a successful run of a
// project that is not an inspection project with "Process Completed." and the refreshed loads view.
bool RunLoadsCalculation(frmPelmora& win, RunContext& run, bool ShowMessage);

// The check before a run: a recorded valid result, else the tables checked now. Invalid data are shown in the error strip and the run state is stored; flags receive the
// run state either way.
bool DataValidForRun(frmPelmora& win, RunContext& run, TrackFlags& flags);

// Deletes an earlier run's Word report beside the project. One that cannot be deleted (write
// protected, held open) is error 70.
void DeleteRunReport(const std::string& path);

}  // namespace General
