/*
 * Reads the projected areas, the outriggers and the ladders by handing a column list, wrapped in a
 * TableDecl, and a source of rows to the generic table reader. The polar ladder table also carries
 * a hook that reworks a row's cells, and its reader sets the standard that the hook looks at. The
 * offset ladders choose between a lattice and a pole column list over one record type.
 */
#include "area_and_ladder_readers.h"
#include "list_layouts.h"

#include "old_file_positions.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>

namespace loader {

namespace {

using namespace g_structures;

// The code passes whole; the text column's end trimming drops its NUL.
constexpr Column kLinearArea[] = {
    Int32(1, offsetof(lappCaAa, appid)),
    Text(2, Cell::TextWhole, offsetof(lappCaAa, flatround), sizeof(lappCaAa::flatround)),
    Real(3, offsetof(lappCaAa, widthfront)),
    Real(4, offsetof(lappCaAa, widthside)),
    Real(5, offsetof(lappCaAa, weight)),
    Real(6, offsetof(lappCaAa, CaAaFront)),
    Real(7, offsetof(lappCaAa, CaAaSide)),
    Real(8, offsetof(lappCaAa, icethickness)),
};

// One Length takes the place of the linear table's two widths, so ice thickness comes in column 7
// here and column 8 there; auxvalue then fills column 8.
constexpr Column kDiscreteArea[] = {
    Int32(1, offsetof(antennaCaAa, appid)),
    Text(2, Cell::TextClean, offsetof(antennaCaAa, flatround), sizeof(antennaCaAa::flatround)),
    Real(3, offsetof(antennaCaAa, Length)),
    Real(4, offsetof(antennaCaAa, weight)),
    Real(5, offsetof(antennaCaAa, CaAaFront)),
    Real(6, offsetof(antennaCaAa, CaAaSide)),
    Real(7, offsetof(antennaCaAa, icethickness)),
    Real(8, offsetof(antennaCaAa, auxvalue)),
};

constexpr Column kOutrigger[] = {
    Real(1, offsetof(DesOutrigger, guyelevation)),  Real(2, offsetof(DesOutrigger, upperelevation)),
    Real(3, offsetof(DesOutrigger, lowerelevation)), Int32(4, offsetof(DesOutrigger, uppermatID)),
    Int32(5, offsetof(DesOutrigger, lowermatID)),
};

// The top distance and azimuth are the record's last fields and the sheet's columns 7 and 8.
constexpr Column kLadder[] = {
    Real(1, offsetof(LadderGeometry, botelev)),    Real(2, offsetof(LadderGeometry, TopElev)),
    Real(3, offsetof(LadderGeometry, rugwidth)),   Real(4, offsetof(LadderGeometry, stepdist)),
    Real(5, offsetof(LadderGeometry, botdist)),    Real(6, offsetof(LadderGeometry, botazim)),
    Real(7, offsetof(LadderGeometry, topdist)),    Real(8, offsetof(LadderGeometry, topazim)),
    Real(9, offsetof(LadderGeometry, orient)),     Int32(10, offsetof(LadderGeometry, matrail)),
    Int32(11, offsetof(LadderGeometry, matrung)),  Int32(12, offsetof(LadderGeometry, matsafrail)),
};

// Works on the row's cells, not on the record. Under "G" or "H" the row stays as it is; under any
// other standard, such as "F", the cells go to TopPositionFromBottom. The answer depends on
// context.standard, which ReadLadderTbl sets from its argument.
RowShape ladderOldFile(ReadContext& context, const unsigned char*, std::vector<CellValue>& cells) {
  if (!context.StandardIsOneOf({"G", "H"})) TopPositionFromBottom(context, cells);
  return {};
}

using Off = LadderGeometryOffset;

constexpr Column kLadderOffset[] = {
    Int32(1, offsetof(Off, laddernum)),   Real(2, offsetof(Off, elevation)),  Real(3, offsetof(Off, rugwidth)),
    Real(4, offsetof(Off, stepdist)),     Real(5, offsetof(Off, faceazim)),   Real(6, offsetof(Off, faceoffset)),
    Real(7, offsetof(Off, legazim)),      Real(8, offsetof(Off, legoffset)),  Real(9, offsetof(Off, orient)),
    Int32(10, offsetof(Off, matrail)),    Int32(11, offsetof(Off, matrung)), Int32(12, offsetof(Off, matsafrail)),
};

// Leaving out legazim and legoffset moves orient from column 9 to 7, and matrail, matrung and
// matsafrail from columns 10 to 12 down to 8 to 10.
constexpr Column kLadderOffsetPole[] = {
    Int32(1, offsetof(Off, laddernum)),  Real(2, offsetof(Off, elevation)), Real(3, offsetof(Off, rugwidth)),
    Real(4, offsetof(Off, stepdist)),    Real(5, offsetof(Off, faceazim)),  Real(6, offsetof(Off, faceoffset)),
    Real(7, offsetof(Off, orient)),      Int32(8, offsetof(Off, matrail)),  Int32(9, offsetof(Off, matrung)),
    Int32(10, offsetof(Off, matsafrail)),
};

constexpr TableDecl kLadderOffsetLattice{"LADDER GEOMETRY OFFSET", sizeof(Off), true, kLadderOffset};
constexpr TableDecl kLadderOffsetOfPole{"LADDER GEOMETRY OFFSET", sizeof(Off), true, kLadderOffsetPole};

}  // namespace

const TableDecl kLinearAreaTable{"LINEAR PROJECTED AREA", sizeof(lappCaAa), true, kLinearArea};
const TableDecl kDiscreteAreaTable{"DISCRETE PROJECTED AREA", sizeof(antennaCaAa), true, kDiscreteArea};
const TableDecl kOutriggerTable{"DESCRIPTION OF OUTRIGGER", sizeof(DesOutrigger), true, kOutrigger};
// Naming the members lets the one between columns and hook keep its default.
const TableDecl kLadderTable{.title = "LADDER GEOMETRY", .recordSize = sizeof(LadderGeometry), .hasComment = true,
                             .columns = kLadder, .hook = ladderOldFile};

const TableDecl& LadderOffsetTable(bool poleLayout) {
  return poleLayout ? kLadderOffsetOfPole : kLadderOffsetLattice;
}

}  // namespace loader

using namespace loader;

bool ReadLinearByCaAaTbl(frmPelmora& win) {
  return ReadProjectTable(win, kLinearAreaTable, FlatRows<LinearAppCaAaSize, LinearAppCaAaAt>());
}

bool ReadAntennaByCaAaTbl(frmPelmora& win) {
  return ReadProjectTable(win, kDiscreteAreaTable, FlatRows<AntennaCaAaSize, AntennaCaAaAt>());
}

bool ReadDesOutriggerTbl(frmPelmora& win) {
  return ReadProjectTable(win, kOutriggerTable, FlatRows<DesOutriggerSize, DesOutriggerAt>());
}

// The standard has to be replaced before ReadTable starts, since the hook asks for it while rows
// are read. The change is made in a local context, so the window keeps its own standard. ReadTable
// is called directly because this context has to be passed along.
bool ReadLadderTbl(frmPelmora& win, std::string_view std) {
  ReadContext context = WindowContext(win);
  context.standard = std;
  return ReadTable(win, kLadderTable, FlatRows<LaddersSize, LaddersAt>(), ProjectTables(win), context);
}

// The layout follows the window's prjStandard and PrjTowerType, unlike ReadLadderTbl, which goes
// by the standard it is given.
bool ReadLadderOffsetTbl(frmPelmora& win) {
  return ReadProjectTable(win, LadderOffsetTable(ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType)), FlatRows<LaddersOffSize, LaddersOffAt>());
}
