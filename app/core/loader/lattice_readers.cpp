/*
 * Maps lattice tower records onto sheet columns by field offset and passes the resulting table
 * declarations to the generic readers. Column lists come first, the declarations join them to a
 * title, a record size and an error policy, and the functions at the end pair a declaration with
 * the size and record calls that supply its rows. The code keeps no changing state of its own;
 * rows go to the window passed in. Panel geometry alone has two sources, chosen by a flag.
 */
#include "lattice_readers.h"

#include "output_readers.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>

namespace loader {

namespace {

using namespace g_structures;

// offsetof follows a field that moves inside MastGeometry, but nothing checks Int32 or Real
// against the field's type, so a changed type has to be changed here too.
constexpr Column kPanelGeometry[] = {
    Text(1, Cell::TextClean, offsetof(MastGeometry, panelcode), sizeof(MastGeometry::panelcode)),
    Int32(2, offsetof(MastGeometry, numoflegs)),
    Int32(3, offsetof(MastGeometry, numofsubdivision)),
    Real(4, offsetof(MastGeometry, bottomelevation)),
    Real(5, offsetof(MastGeometry, topelevation)),
    Real(6, offsetof(MastGeometry, fwbottom)),
    Real(7, offsetof(MastGeometry, fwTop)),
    Real(8, offsetof(MastGeometry, panelheight)),
};

// The side flag lies before the material ids in the record and after them in the sheet.
constexpr Column kPlanBracing[] = {
    Text(1, Cell::TextWhole, offsetof(PlanBracing, type), sizeof(PlanBracing::type)),
    Real(2, offsetof(PlanBracing, value2)),
    Real(3, offsetof(PlanBracing, value3)),
    Real(4, offsetof(PlanBracing, value4)),
    Int32(5, offsetof(PlanBracing, value5)),
    Int32(6, offsetof(PlanBracing, value6)),
    Int32(7, offsetof(PlanBracing, value7)),
    Int32(8, offsetof(PlanBracing, value8)),
    Int32(9, offsetof(PlanBracing, value9)),
    Int32(10, offsetof(PlanBracing, value10)),
};

// value is the offset of a 4-byte material number and kind the offset of the field telling what
// that number refers to; the cell needs both. Number 12 shows as TC12 for a tower component, but
// as plain 12 for a kind that is neither component nor lattice element.
constexpr Column reference(std::int16_t column, std::size_t value, std::size_t kind) {
  return Paired(column, Cell::KindReference, value, 4, kind);
}

constexpr Column kMastMaterials[] = {
    Real(1, offsetof(PanelProperty, bottomelevation)),
    Real(2, offsetof(PanelProperty, topelevation)),
    reference(3, offsetof(PanelProperty, mat_leg), offsetof(PanelProperty, leg_ref)),
    reference(4, offsetof(PanelProperty, mat_diag), offsetof(PanelProperty, diag_ref)),
    reference(5, offsetof(PanelProperty, mat_hor), offsetof(PanelProperty, hor_ref)),
    reference(6, offsetof(PanelProperty, mat_brace), offsetof(PanelProperty, brace_ref)),
    reference(7, offsetof(PanelProperty, mat_subdiag), offsetof(PanelProperty, subdiag_ref)),
    reference(8, offsetof(PanelProperty, mat_subhor), offsetof(PanelProperty, subhor_ref)),
    reference(9, offsetof(PanelProperty, mat_gusset), offsetof(PanelProperty, gusset_ref)),
};

constexpr Column kLatticeElements[] = {
    Int32(1, offsetof(trussLeg, id)),
    Text(2, Cell::TextCut, offsetof(trussLeg, panelType), sizeof(trussLeg::panelType)),
    Int32(3, offsetof(trussLeg, numoflegs)),
    Real(4, offsetof(trussLeg, orient)),
    Real(5, offsetof(trussLeg, ph)),
    Real(6, offsetof(trussLeg, fw)),
    Int32(7, offsetof(trussLeg, matlegid)),
    Int32(8, offsetof(trussLeg, matdiagid)),
    Int32(9, offsetof(trussLeg, mathorid)),
};

}  // namespace

const TableDecl kPanelGeometryTable{.title = "LATTICE PANEL GEOMETRY", .recordSize = sizeof(MastGeometry),
                                    .hasComment = true, .columns = kPanelGeometry, .trapsErrors = false};
const TableDecl kPlanBracingTable{.title = "PLAN BRACING", .recordSize = sizeof(PlanBracing), .hasComment = true,
                                  .columns = kPlanBracing, .trapsErrors = false};
const TableDecl kMastMaterialsTable{.title = "LATTICE MAST MATERIALS", .recordSize = sizeof(PanelProperty),
                                    .hasComment = true, .columns = kMastMaterials, .trapsErrors = false};
// trapsErrors keeps its default here, unlike in the three tables above, which is why
// ReadTrussLegTbl reports its own errors and returns false.
const TableDecl kLatticeElementsTable{"LATTICE ELEMENTS", sizeof(trussLeg), true, kLatticeElements};

}  // namespace loader

using namespace loader;

bool ReadMastGeometryTbl(frmPelmora& win, bool isPlm) {
  // The output library's calls are named by strings, so the compiler cannot catch a misspelt one,
  // while the first source names linked functions.
  return ReadDualSource(win, isPlm, kPanelGeometryTable, FlatRows<MastGeometrySize, MastGeometryAt>(),
                        kMastOutputGeometryTable, BoundRows(OutputLibraries::SelrixC(), "MastGeometrySize", "MastGeometryAt"));
}

bool ReadPlanBracingTbl(frmPelmora& win) {
  return ReadProjectTable(win, kPlanBracingTable, FlatRows<PlanBracingSize, PlanBracingAt>());
}

bool ReadPanelPropTbl(frmPelmora& win, std::string_view tblname) {
  // The shared declaration is const, so the caller's title goes into a copy made for this one
  // read.
  TableDecl decl = kMastMaterialsTable;
  decl.title = tblname;
  return ReadProjectTable(win, decl, FlatRows<MastMaterialsSize, MastMaterialsAt>());
}

bool ReadTrussLegTbl(frmPelmora& win) {
  return ReadProjectTable(win, kLatticeElementsTable, FlatRows<TrussLegSize, TrussLegAt>());
}
