/*
 * Holds the calculated-loads tree as a constant table of titles, parents and conditions, and turns
 * one load case of it into nodes by handing the table to the shared builder AddReportTreeNodes.
 */
#include "loads_results_tree.h"

#include "list_layouts.h"
#include "results_tree.h"

namespace {

using namespace ReportParts;
constexpr StandardSet kSpecialFactorStandards = In({"G", "H"});
// Taken from ListLayouts, so that the shroud row and the list layouts go by one set of standards.
constexpr StandardSet kShroudStandards = In(ListLayouts::kShroudLoadStandards);

// The titles are those under which the calculated-loads readers store their sheets.
constexpr ReportTreeRow kLoadsRows[] = {
    {.Part = L, .Text = "MAST LOADING", .ByRelationship = true},
    {L, "MAST LOADING DISTRIBUTED", "MAST LOADING"},
    {L, "MAST LOADING CONCENTRATED", "MAST LOADING"},
    {.Part = L, .Text = "TORVALE LOADING", .ByRelationship = true},
    {L, "TORVALE LOADING DISTRIBUTED", "TORVALE LOADING"},
    {L, "TORVALE LOADING CONCENTRATED", "TORVALE LOADING"},
    {.Part = L, .Text = "SPECIAL  FACTORS", .Standards = kSpecialFactorStandards, .Towers = TowerTypes::Lattice},
    {.Part = L, .Text = "LOADS AT SEGMENT POINTS", .Towers = TowerTypes::Pole},
    {.Part = L, .Text = "SEGMENT LOADING", .Towers = TowerTypes::Pole},
    {.Part = L, .Text = "LOADS AT PANEL POINTS", .Towers = TowerTypes::Lattice},
    {.Part = L, .Text = "PANEL LOADING", .Towers = TowerTypes::Lattice},
    {L, "LOADS DUE TO LADDER"},
    {L, "LOADS DUE TO TRANSMISSION LINES"},
    {L, "LOADS DUE TO DISCRETE APPURTENANCES"},
    {L, "LOADS DUE TO ANTENNAS"},
    {L, "LOADS ONTO REFLECTORS"},
    {L, "LOADS DUE TO REFLECTORS"},
    {.Part = L, .Text = "LOADS DUE TO SHROUDS", .Standards = kShroudStandards},
};

// The one call below asks for the load-case part, so the scheme goes without input and maxima
// rows.
constexpr ReportTreeScheme kLoadsTree{.Rows = kLoadsRows, .InputAndMaxima = false};

}  // namespace

// relSh and curNode pass through unread: where the node lands is settled in AddReportTreeNodes.
void AddLoadsRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode) {
  AddReportTreeNodes(win, kLoadsTree,
                     {.Part = ReportPart::LoadCase, .LoadCaseN = LoadCaseN, .relSh = relSh, .curNode = curNode});
}
