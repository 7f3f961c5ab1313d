// The results tree of the guyed-mast analysis report, which also adds the guy tables of a
// self-supporting tower with guys to its mast report's tree.
#pragma once

#include <cstdint>

class frmPelmora;
class TreeNode;

// The most iterations of a load case whose results are shown.
constexpr std::int32_t kMaxShownIterations = 30;

// With addMax, the maxima (tag LoadCaseN); else LoadCaseN 0 the input tables (starting a new tree)
// and LoadCaseN n load case n: its red node keyed by its text and, when itrat is at most
// kMaxShownIterations, its tables. After the tables of a part come its torsion resistors: a group
// keyed n + "TORSION RESISTORS", a node per level of the open guyed-mast output showing its
// elevation in the project's units, and under each the effect tables tagged n + " @" + the
// elevation as stored. With addToMastReport the heads are the mast report's nodes of the same keys
// and only the guy tables are added. Errors end it silently, the nodes added so far staying.
void AddTorvaleRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int32_t itrat, std::int16_t relSh,
                           TreeNode* curNode, bool addMax, bool addToMastReport);
