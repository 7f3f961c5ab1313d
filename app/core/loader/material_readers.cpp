/*
 * Declares how records of materials, connections, splices, bolts, welds and frames map to sheet
 * columns, and reads those tables into the project's sheets. A column entry ties a sheet column to
 * a byte offset in a record, and a TableDecl joins such entries with a title and the record's
 * size. The readers at the end pair a declaration with a row source that fills the same record
 * type. The two material tables can also come from a pole analysis output, which has its own row
 * source.
 */
#include "material_readers.h"

#include "list_layouts.h"
#include "output_readers.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>

namespace loader {

namespace {

using namespace g_structures;

// The long layout has eleven columns, with column9 of the record in sheet column 9. The kind in an
// entry must match the member's type, because the value is found by its byte offset.
constexpr Column kTypesWithValue6[] = {
    Text(1, Cell::TextCut, offsetof(G_MaterialType, name), sizeof(G_MaterialType::name)),
    Int32(2, offsetof(G_MaterialType, id)),
    Int32(3, offsetof(G_MaterialType, numofelements)),
    Real(4, offsetof(G_MaterialType, orientation)),
    Real(5, offsetof(G_MaterialType, vertical)),
    Real(6, offsetof(G_MaterialType, horizontal)),
    Real(7, offsetof(G_MaterialType, thickness)),
    Real(8, offsetof(G_MaterialType, flange)),
    Real(9, offsetof(G_MaterialType, column9)),
    Real(10, offsetof(G_MaterialType, column10)),
    Real(11, offsetof(G_MaterialType, column11)),
};

// Without column9 the later values move one place left: column10 goes to sheet column 9 and
// column11 to 10. The first eight entries match the long layout, so a change to one of them
// belongs in both lists.
constexpr Column kTypesWithoutValue6[] = {
    Text(1, Cell::TextCut, offsetof(G_MaterialType, name), sizeof(G_MaterialType::name)),
    Int32(2, offsetof(G_MaterialType, id)),
    Int32(3, offsetof(G_MaterialType, numofelements)),
    Real(4, offsetof(G_MaterialType, orientation)),
    Real(5, offsetof(G_MaterialType, vertical)),
    Real(6, offsetof(G_MaterialType, horizontal)),
    Real(7, offsetof(G_MaterialType, thickness)),
    Real(8, offsetof(G_MaterialType, flange)),
    Real(9, offsetof(G_MaterialType, column10)),
    Real(10, offsetof(G_MaterialType, column11)),
};

// Both declarations share title and record type and differ in their column list, so either one can
// describe the same records.
constexpr TableDecl kTypes{"MATERIAL TYPES", sizeof(G_MaterialType), true, kTypesWithValue6};
constexpr TableDecl kTypesCU{"MATERIAL TYPES", sizeof(G_MaterialType), true, kTypesWithoutValue6};

// The identifier is an integer and the other five values are reals. Entries go by member, so the
// order of fields in the record does not matter here.
constexpr Column kProperties[] = {
    Int32(1, offsetof(G_MaterialProperty, id)),         Real(2, offsetof(G_MaterialProperty, elasticity)),
    Real(3, offsetof(G_MaterialProperty, unitweight)),  Real(4, offsetof(G_MaterialProperty, Fu)),
    Real(5, offsetof(G_MaterialProperty, Fy)),          Real(6, offsetof(G_MaterialProperty, thermal)),
};

// Columns 3 to 10 are integers, value10 included, although its name resembles the two reals at the
// start.
constexpr Column kMemberConnections[] = {
    Real(1, offsetof(G_MemberConnections, value1)), Real(2, offsetof(G_MemberConnections, value2)),
    Int32(3, offsetof(G_MemberConnections, mat3)),  Int32(4, offsetof(G_MemberConnections, mat4)),
    Int32(5, offsetof(G_MemberConnections, mat5)),  Int32(6, offsetof(G_MemberConnections, mat6)),
    Int32(7, offsetof(G_MemberConnections, mat7)),  Int32(8, offsetof(G_MemberConnections, mat8)),
    Int32(9, offsetof(G_MemberConnections, mat9)),  Int32(10, offsetof(G_MemberConnections, value10)),
};

// Offset and width of a text entry come from the same member. Changing one without the other would
// cut the text or run into the next field.
constexpr Column kLapSplice[] = {
    Int32(1, offsetof(lapSplice, id)),
    Int32(2, offsetof(lapSplice, matid)),
    Real(3, offsetof(lapSplice, length)),
    Text(4, Cell::TextWhole, offsetof(lapSplice, top), sizeof(lapSplice::top)),
    Text(5, Cell::TextWhole, offsetof(lapSplice, bottom), sizeof(lapSplice::bottom)),
};

// The stitch spacing lies before the texts in the record and after the connections in the sheet.
constexpr Column kTowerComponents[] = {
    Int32(1, offsetof(TowerComponents, id)),
    Int32(2, offsetof(TowerComponents, matid)),
    Real(3, offsetof(TowerComponents, lengthoffset)),
    Real(4, offsetof(TowerComponents, length)),
    Text(5, Cell::TextWhole, offsetof(TowerComponents, flange), sizeof(TowerComponents::flange)),
    Text(6, Cell::TextWhole, offsetof(TowerComponents, connstart), sizeof(TowerComponents::connstart)),
    Text(7, Cell::TextWhole, offsetof(TowerComponents, connmiddle), sizeof(TowerComponents::connmiddle)),
    Text(8, Cell::TextWhole, offsetof(TowerComponents, connend), sizeof(TowerComponents::connend)),
    Real(9, offsetof(TowerComponents, stitch)),
    Text(10, Cell::TextWhole, offsetof(TowerComponents, lapleft), sizeof(TowerComponents::lapleft)),
    Text(11, Cell::TextWhole, offsetof(TowerComponents, lapright), sizeof(TowerComponents::lapright)),
};

// This has the same column shape as the bolt groups, but the offsets belong to another record
// type. A shared list would hold just as long as both records had the same layout.
constexpr Column kBoltLines[] = {
    Int32(1, offsetof(G_BoltLines, id)),   Int32(2, offsetof(G_BoltLines, value2)),
    Real(3, offsetof(G_BoltLines, value3)), Real(4, offsetof(G_BoltLines, value4)),
    Real(5, offsetof(G_BoltLines, value5)), Real(6, offsetof(G_BoltLines, value6)),
};

// Offsets are taken from G_BoltGroups itself, so a change to G_BoltLines does not disturb this
// table.
constexpr Column kBoltGroups[] = {
    Int32(1, offsetof(G_BoltGroups, id)),   Int32(2, offsetof(G_BoltGroups, value2)),
    Real(3, offsetof(G_BoltGroups, value3)), Real(4, offsetof(G_BoltGroups, value4)),
    Real(5, offsetof(G_BoltGroups, value5)), Real(6, offsetof(G_BoltGroups, value6)),
};

// Column 2 is text here, whereas the bolt tables and the weld groups have an integer in that
// place.
constexpr Column kWeldLines[] = {
    Int32(1, offsetof(G_WeldLines, id)),
    Text(2, Cell::TextCut, offsetof(G_WeldLines, value2), sizeof(G_WeldLines::value2)),
    Real(3, offsetof(G_WeldLines, value3)), Real(4, offsetof(G_WeldLines, value4)),
    Real(5, offsetof(G_WeldLines, value5)), Real(6, offsetof(G_WeldLines, value6)),
};

// The last three members are read as 16-bit values. A 32-bit entry would take in two bytes beyond
// the member, for value7 as for value9.
constexpr Column kWeldGroups[] = {
    Int32(1, offsetof(G_WeldGroup, id)),     Int32(2, offsetof(G_WeldGroup, value2)),
    Real(3, offsetof(G_WeldGroup, value3)),  Real(4, offsetof(G_WeldGroup, value4)),
    Real(5, offsetof(G_WeldGroup, value5)),  Real(6, offsetof(G_WeldGroup, value6)),
    Int16(7, offsetof(G_WeldGroup, value7)), Int16(8, offsetof(G_WeldGroup, value8)),
    Int16(9, offsetof(G_WeldGroup, value9)),
};

// Sheet columns 2 and 3 take value3 and value2, so member numbers do not follow the sheet's order.
// Putting the offsets in numeric order would swap the two columns and also mismatch the real and
// integer kinds.
constexpr Column kLatticedFrame[] = {
    Text(1, Cell::TextCut, offsetof(G_LatticedFrame, value1), sizeof(G_LatticedFrame::value1)),
    Real(2, offsetof(G_LatticedFrame, value3)),
    Int32(3, offsetof(G_LatticedFrame, value2)),
    Text(4, Cell::TextCut, offsetof(G_LatticedFrame, value4), sizeof(G_LatticedFrame::value4)),
    Real(5, offsetof(G_LatticedFrame, value5)),
    Int32(6, offsetof(G_LatticedFrame, mat6)),
    Int32(7, offsetof(G_LatticedFrame, mat7)),
    Int32(8, offsetof(G_LatticedFrame, mat8)),
};

}  // namespace

// The layout question goes to ListLayouts, so the choice between ten and eleven columns is made in
// one place. If the sheet and the declaration disagreed, column10 would land in sheet column 9
// instead of 10, or the reverse. The returned reference stays valid because both declarations have
// static lifetime.
const TableDecl& MaterialTypesTable(std::string_view standard, std::int16_t towerType) {
  return ListLayouts::TenColumnMaterialTypes(standard, towerType) ? kTypesCU : kTypes;
}

// The record size and the column list in a declaration must name the same record type; the size is
// a plain number and does not reveal a mix-up by itself.
const TableDecl kMaterialPropertiesTable{"MATERIAL PROPERTIES", sizeof(G_MaterialProperty), true, kProperties};
const TableDecl kMemberConnectionsTable{"MEMBER CONNECTIONS IN PANEL", sizeof(G_MemberConnections), true,
                                        kMemberConnections};
const TableDecl kLapSpliceTable{"LAP SPLICE", sizeof(lapSplice), true, kLapSplice};
const TableDecl kTowerComponentsTable{"TOWER COMPONENTS", sizeof(TowerComponents), true, kTowerComponents};
const TableDecl kBoltLinesTable{"BOLT LINES", sizeof(G_BoltLines), true, kBoltLines};
const TableDecl kBoltGroupsTable{"BOLT GROUPS", sizeof(G_BoltGroups), true, kBoltGroups};
const TableDecl kWeldLinesTable{"WELD LINES", sizeof(G_WeldLines), true, kWeldLines};
const TableDecl kWeldGroupsTable{"WELD GROUPS", sizeof(G_WeldGroup), true, kWeldGroups};
const TableDecl kLatticedFrameTable{"LATTICED FRAME", sizeof(G_LatticedFrame), true, kLatticedFrame};

}  // namespace loader

using namespace loader;

// A pole analysis output row fills the loading-file record up to its comment fields.
// A pole output's material records carry no value 6: its report table has the ten columns under
// every standard.
bool ReadMatTypesGTbl(frmPelmora& win, bool isPlm) {
  // The first declaration and row source serve the loading file, the second pair the pole output.
  // The loading file's layout follows the standard and tower type, while the output keeps
  // kTypesCU. The output functions are given by name as strings, so the compiler does not notice a
  // misspelling.
  return ReadDualSource(win, isPlm, MaterialTypesTable(win.prjStandard, win.PrjTowerType),
                        FlatRows<G_MaterialSize, G_MaterialTypeAt>(), kTypesCU,
                        BoundRows(OutputLibraries::TorvixC(), "PoleMaterialTypesSize", "MaterialTypesAt"));
}

// The library keeps one property row per material type: the types' count is the properties'.
bool ReadMatPropertTbl(frmPelmora& win, bool isPlm) {
  // One declaration serves both sources because the columns are the same. The output has a size
  // function of its own, unlike the loading file, where G_MaterialSize also counts the types.
  return ReadDualSource(win, isPlm, kMaterialPropertiesTable, FlatRows<G_MaterialSize, G_MaterialPropertyAt>(),
                        kMaterialPropertiesTable,
                        BoundRows(OutputLibraries::TorvixC(), "PoleMaterialPropertiesSize", "PoleMaterialPropertiesAt"));
}

bool ReadMemberConnectTbl(frmPelmora& win) {
  // A row source fills its record through an untyped pointer, so declaration and row functions
  // must be matched by hand, here and in the readers below. A mismatch could compile and still put
  // wrong bytes into the sheet or overrun the record.
  return ReadProjectTable(win, kMemberConnectionsTable, FlatRows<G_MemberConnectionsSize, G_MemberConnectionsAt>());
}

bool ReadLapSpliceTbl(frmPelmora& win) {
  return ReadProjectTable(win, kLapSpliceTable, FlatRows<LapSpliceSize, LapSpliceAt>());
}

bool ReadTowerComponentsTbl(frmPelmora& win) {
  return ReadProjectTable(win, kTowerComponentsTable, FlatRows<TowerComponentsSize, TowerComponentsAt>());
}

bool ReadBoltLinesTbl(frmPelmora& win) {
  return ReadProjectTable(win, kBoltLinesTable, FlatRows<G_BoltLinesSize, G_BoltLinesAt>());
}

bool ReadBoltGroupsTbl(frmPelmora& win) {
  return ReadProjectTable(win, kBoltGroupsTable, FlatRows<G_BoltGroupsSize, G_BoltGroupsAt>());
}

bool ReadWeldLinesTbl(frmPelmora& win) {
  return ReadProjectTable(win, kWeldLinesTable, FlatRows<G_WeldLinesSize, G_WeldLinesAt>());
}

bool ReadWeldGroupsTbl(frmPelmora& win) {
  // The size and row functions say G_WeldGroup in the singular, as the record does, while the
  // table title is plural.
  return ReadProjectTable(win, kWeldGroupsTable, FlatRows<G_WeldGroupSize, G_WeldGroupAt>());
}

bool ReadLattFrameTbl(frmPelmora& win) {
  // Like the other tables without an output source, this one takes no isPlm flag and is read from
  // the loading file.
  return ReadProjectTable(win, kLatticedFrameTable, FlatRows<G_LatticedFrameSize, G_LatticedFrameAt>());
}
