// "Analyze" of the cable-network edition: the cable-network solver run on the project's solver
// input (.BCA) written by the cable-network save.
#pragma once

#include "run_host.h"

namespace General {

// Checks the tables unless a check is recorded, writes the solver input, hands it over (Tower.dir,
// CONFIG.GUY) and runs the solver. True when the solver ran and left its report (.COU); the run is
// then recorded. ShowMessage ends such a run with "Process Completed."; NoWindIce writes every load
// case without wind and ice (the iterations of the cable-network analysis).
bool RunQuarventAnalysis(frmPelmora& win, RunContext& run, bool ShowMessage, bool NoWindIce);

}  // namespace General
