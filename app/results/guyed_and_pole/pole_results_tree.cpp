#include "pole_results_tree.h"

#include "results_tree.h"

namespace {

using namespace ReportParts;

// The guy tables are listed for every pole, whether or not it has guys.
constexpr ReportTreeRow kPoleRows[] = {
    // The pole geometry reader stores the table of a U pole under this title.
    {.Part = I, .Text = "POLE_GEOMETRY", .Standards = In({"U"})},
    {.Part = I, .Text = "POLE GEOMETRY", .Standards = NotIn({"U"})},
    {I, "POLE ASSEMBLY"},
    {I, "POLE SECTIONS"},
    {I, "POLE FLANGES"},
    {I, "MATERIAL TYPES"},
    {I, "MATERIAL PROPERTIES"},
    {I, "TVQ GUY GEOMETRY"},
    {I, "GUY MATERIAL PROPERTIES"},

    {L, "POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {L, "POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)"},
    {L, "POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {L, "POLE FORCES CALCULATED(w.r.t. wind direction)"},
    {L, "SHELL STRESSES"},
    {L, "SHELL STRESS RATIOS"},
    {L, "FLANGE STRESSES"},
    {L, "FLANGE WELD STRESSES"},
    {L, "FLANGE BOLT FORCES"},
    {L, "EXTREME FIBRE STRESSES IN LAP SPLICE"},
    {L, "GUY FORCES AT MAST"},
    {L, "GUY FORCES AT ANCHOR"},
    {L, "ANCHOR LOADS"},
    {L, "ANTENNA ROTATIONS"},
    {L, "LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {L, "LOADS ONTO FOUNDATION(w.r.t. wind direction)"},

    {M, "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {M, "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)"},
    {M, "MAXIMUM POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {M, "MAXIMUM POLE FORCES CALCULATED(w.r.t. wind direction)"},
    {M, "MAXIMUM SHELL STRESSES"},
    {M, "MAXIMUM SHELL STRESS RATIOS"},
    {M, "MAXIMUM FLANGE STRESSES"},
    {M, "MAXIMUM FLANGE WELD STRESSES"},
    {M, "MAXIMUM FLANGE BOLT FORCES"},
    {M, "MAX EXTREME FIBRE STRESSES IN LAP SPLICE"},
    {M, "MAXIMUM GUY FORCES AT MAST"},
    {M, "MAXIMUM GUY FORCES AT ANCHOR"},
    {M, "MAXIMUM ANCHOR LOADS"},
    {M, "MAXIMUM ANTENNA ROTATIONS"},
    {M, "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)"},
    {M, "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)"},
};

constexpr ReportTreeScheme kPoleTree{.Rows = kPoleRows};

}  // namespace

void AddVandrellRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode,
                            bool addMax) {
  AddReportTreeNodes(win, kPoleTree, LoadCaseN, relSh, curNode, addMax);
}
