// The results tree of the self-supporting mast's analysis report.
#pragma once

#include <cstdint>

class frmPelmora;
class TreeNode;

// With addMax, the "MAXIMUM RESULTS" root (tag LoadCaseN) and its tables. Else LoadCaseN 0 starts
// a new tree with the "DATA INPUT" root and its tables; LoadCaseN n adds load case n's node, keyed
// by its text (placed as the calculated-loads tree places it), and its tables. Errors end it
// silently, the nodes added so far staying.
void AddMASTRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode,
                        bool addMax);
