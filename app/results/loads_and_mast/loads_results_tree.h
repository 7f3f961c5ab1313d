// The results tree of the calculated-loads report.
#pragma once

#include <cstdint>

class frmPelmora;
class TreeNode;

// The nodes of load case LoadCaseN (from 1) of the calculated loads: its node placed by relSh
// (load case 1 with relSh 4 starts a new tree under a new "LOADING CONDITIONS" root; a later one
// goes under curNode, or the root of the node added last), its two loading groups and its tables
// for the window's standard and tower type. Errors end it silently, the nodes added so far staying.
void AddLoadsRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode);
