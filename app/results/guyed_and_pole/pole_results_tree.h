// The results tree of the pole analysis report.
#pragma once

#include <cstdint>

class frmPelmora;
class TreeNode;

// With addMax, the "MAXIMUM RESULTS" root (tag LoadCaseN) and its tables. Else LoadCaseN 0 starts
// a new tree with the "DATA INPUT" root and the pole's input tables; LoadCaseN n adds load case
// n's node, without a key, and its tables. Errors end it silently, the nodes added so far staying.
void AddVandrellRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode,
                            bool addMax);
