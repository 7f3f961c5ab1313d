/*
 * Describes the guyed-mast results tree as a constant list of rows and leaves the building of the
 * nodes to AddReportTreeNodes. One entry point serves the input, the load cases and the maxima: it
 * works out the part from its arguments and passes it on with the scheme, the iteration limit
 * already applied and a function that supplies the torsion resistor levels. Those levels come from
 * the open output, so the reader must still be open while nodes are added.
 */
#include "guyed_mast_results_tree.h"

#include "report_sheets.h"
#include "results_tree.h"

namespace {

using namespace ReportParts;
constexpr auto kGroup = ReportRowKind::TorsionResistors;
constexpr auto kLevel = ReportRowKind::LevelTable;
// The number keeps the groups of different load cases apart although their text is the same: load
// case 3 has the key "3TORSION RESISTORS".
constexpr auto kByNumber = ReportRowKey::AfterLoadCaseNumber;

// Row texts are spelled like the titles the result readers give their tables, down to the two
// blanks in "LEG  LOADS". The rows marked OwnTreeOnly are left out when the tables join a mast
// report. A parent is named by its text and stands before its children, and the level tables
// follow the torsion resistors group they are shown under.
constexpr ReportTreeRow kGuyedMastRows[] = {
    {.Part = I, .Text = "MAST DATA", .OwnTreeOnly = true},
    {.Part = I, .Text = "GUY MATERIAL PROPERTIES", .OwnTreeOnly = true},
    {.Part = I, .Text = "FACTORED LEG AND FACE SHEAR RESISTANCE", .OwnTreeOnly = true},
    {.Part = I, .Text = "TVQ GUY GEOMETRY"},

    {.Part = L, .Text = "TVQ MAST LOADINGS", .Key = ReportRowKey::AfterLoadCaseText, .ByRelationship = true,
     .OwnTreeOnly = true},
    {.Part = L, .Text = "TVQ MAST LOADING DISTRIBUTED", .Parent = "TVQ MAST LOADINGS", .OwnTreeOnly = true},
    {.Part = L, .Text = "TVQ MAST LOADING CONCENTRATED", .Parent = "TVQ MAST LOADINGS", .OwnTreeOnly = true},
    {.Part = L, .Text = "GUY LOADING", .OwnTreeOnly = true},
    {.Part = L, .Text = "EXPOSURE FACTORS", .OwnTreeOnly = true},
    {.Part = L, .Text = "SPECIAL FACTORS TABLE", .OwnTreeOnly = true},
    {.Part = L, .Text = "MAST DEFORMATIONS CALCULATED", .OwnTreeOnly = true},
    {.Part = L, .Text = "ANTENNA ROTATIONS", .OwnTreeOnly = true},
    {.Part = L, .Text = "GUY DISPLACEMENTS USED"},
    {.Part = L, .Text = "INTERNAL MAST FORCES CALCULATED"},
    {.Part = L, .Text = "LEG  LOADS", .OwnTreeOnly = true},
    {.Part = L, .Text = "FACE SHEARS", .OwnTreeOnly = true},
    {.Part = L, .Text = "GUY FORCES AT MAST"},
    {.Part = L, .Text = "GUY FORCES AT ANCHOR"},
    {.Part = L, .Text = "ANCHOR LOADS"},
    {.Part = L, .Text = "TORSION RESISTORS", .Key = kByNumber, .Kind = kGroup},
    {.Part = L, .Text = "EFFECTS IN OUTRIGGER MEMBERS", .Kind = kLevel},
    {.Part = L, .Text = "EFFECTS IN CONNECTION ON LEGS", .Kind = kLevel},
    {.Part = L, .Text = "EFFECTS IN CONNECTION ON FACES", .Kind = kLevel},
    {.Part = L, .Text = "EFFECTS IN MAST LEGS", .Kind = kLevel},
    {.Part = L, .Text = "EFFECTS IN MAST DIAGONALS", .Kind = kLevel},
    {.Part = L, .Text = "EFFECTS IN MAST HORIZONTALS", .Kind = kLevel},

    {.Part = M, .Text = "MAXIMUM LEG LOADS AND FACE SHEARS", .OwnTreeOnly = true},
    {.Part = M, .Text = "FORCE/RESISTANCE RATIO", .OwnTreeOnly = true},
    {.Part = M, .Text = "MAXIMUM MAST DEFORMATIONS CALCULATED", .OwnTreeOnly = true},
    {.Part = M, .Text = "MAXIMUM ANTENNA ROTATIONS", .OwnTreeOnly = true},
    {.Part = M, .Text = "MAXIMUM INTERNAL MAST FORCES"},
    {.Part = M, .Text = "MAXIMUM GUY FORCES AT MAST"},
    {.Part = M, .Text = "MAXIMUM GUY FORCES AT ANCHOR"},
    {.Part = M, .Text = "MAXIMUM ANCHOR LOADS"},
    {.Part = M, .Text = "TORSION RESISTORS", .Key = kByNumber, .Kind = kGroup},
    {.Part = M, .Text = "MAXIMUM EFFECTS IN OUTRIGGER MEMBERS", .Kind = kLevel},
    {.Part = M, .Text = "MAXIMUM EFFECTS IN CONNECTION ON LEGS", .Kind = kLevel},
    {.Part = M, .Text = "MAXIMUM EFFECTS IN CONNECTION ON FACES", .Kind = kLevel},
    {.Part = M, .Text = "MAXIMUM EFFECTS IN MAST LEGS", .Kind = kLevel},
    {.Part = M, .Text = "MAXIMUM EFFECTS IN MAST DIAGONALS", .Kind = kLevel},
    {.Part = M, .Text = "MAXIMUM EFFECTS IN MAST HORIZONTALS", .Kind = kLevel},
};

// A load case that did not converge keeps its red node, which the status pass leaves red.
constexpr ReportTreeScheme kGuyedMastTree{.Rows = kGuyedMastRows, .KeyedLoadCases = true, .LoadCaseImage = "red"};

// The levels the report has per-level sheets for: none when the output holds more than it has
// room for, so that no node points at a sheet that was never made.
std::vector<float> torsionResistorElevations() { return ReadTorsionResistorLevels().Elevations; }

}  // namespace

void AddTorvaleRepToTrView(frmPelmora& win, std::int16_t LoadCaseN, std::int32_t itrat, std::int16_t relSh,
                           TreeNode* curNode, bool addMax, bool addToMastReport) {
  const ReportPart part = ReportTreePart(LoadCaseN, addMax);
  // The iteration limit holds for load cases only. With 30 iterations a load case gets its tables,
  // with 31 only its red node, while the input and the maxima pass whatever itrat says. The levels
  // are handed over as a function, so this call does not read them itself.
  AddReportTreeNodes(win, kGuyedMastTree,
                     {.Part = part,
                      .LoadCaseN = LoadCaseN,
                      .relSh = relSh,
                      .curNode = curNode,
                      .AddToMast = addToMastReport,
                      .WithTables = part != ReportPart::LoadCase || itrat <= kMaxShownIterations,
                      .TorsionResistorLevels = torsionResistorElevations});
}
