#include "mast_results_tree.h"

#include "results_tree.h"

namespace {

using namespace ReportParts;

// On a four-legged tower the four force tables show their " 4LEG" sheets (the sheet rule of the
// node scheme), so no row depends on the leg count.
constexpr ReportTreeRow kMastRows[] = {
    {I, "MAST GEOMETRY"},
    {I, "MEMBER PROPERTIES"},
    {I, "FACTORED MEMBER RESISTANCES"},
    {L, "MAST DISPLACEMENTS"},
    {L, "ANTENNA ROTATIONS"},
    {L, "FORCES IN MAST LEGS"},
    {L, "FORCES IN MAST DIAGONALS"},
    {L, "FORCES IN MAST HORIZONTALS"},
    {L, "FORCES IN HORIZONTAL BRACING"},
    {L, "INDIVIDUAL FOUNDATION LOADS"},
    {L, "TOTAL LOADS ON FOUNDATION"},
    {M, "MAXIMUM MAST DISPLACEMENTS"},
    {M, "MAXIMUM ANTENNA AND REFLECTOR ROTATIONS"},
    {M, "MAXIMUM TENSION IN MAST MEMBERS"},
    {M, "MAXIMUM COMPRESSION IN MAST MEMBERS"},
    {M, "FORCE/RESISTANCE RATIO IN LEGS"},
    {M, "FORCE/RESISTANCE RATIO IN DIAGONALS"},
    {M, "FORCE/RESISTANCE RATIO IN HORIZONTALS"},
    {M, "FORCE/RESISTANCE RATIO IN INTERNAL BRACING"},
    {M, "MAXIMUM INDIVIDUAL FOUNDATION LOADS"},
    {M, "MAXIMUM TOTAL LOADS ON FOUNDATION"},
};

// The guyed-mast results of a tower with guys find its load-case nodes by their keys.
constexpr ReportTreeScheme kMastTree{.Rows = kMastRows, .KeyedLoadCases = true};

}  // namespace

void AddMASTRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode,
                        bool addMax) {
  AddReportTreeNodes(win, kMastTree, LoadCaseN, relSh, curNode, addMax);
}
