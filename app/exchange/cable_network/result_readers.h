// The solver's results read back from the project's cable-network file (the one the run writes,
// ProjectRunFile(win, ".BCA")) into arrays indexed by loading condition and entry. A missing file
// returns at once and leaves the array alone; a file that cannot be read is told with "Can't read
// data from output results." and leaves the array as far as it was filled.
#pragma once

#include "network_arrays.h"

#include <string>
#include <vector>

class frmPelmora;

namespace modDataToColeection {

// titles[c] for loading conditions 1 to n, cleaned of runs of blanks.
void collectLoadingTitles(frmPelmora& win, std::vector<std::string>& titles);
// The second index is sized by loading condition 1 for all of them.
void collectNetworkNodesFinalLC(frmPelmora& win, cable_network::Array2<cable_network::NodePos>& nodes);
// Left as it is until loading condition 1 sizes it; values 8 and 9 stay 0.
void collectElementForcesLC(frmPelmora& win, cable_network::Array2<cable_network::ElementForce>& forces);
void collectNetworkActioSupportLC(frmPelmora& win, cable_network::Array2<cable_network::SupportAction>& actions);

}  // namespace modDataToColeection
