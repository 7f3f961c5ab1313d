/*
 * Turns transmission line and mounting records into sheet rows, with column lists for the plain
 * copies and row hooks for what depends on the standard, the tower type or a count. A hook gets
 * the raw record and the row's cells and may change cells or ask for several copies of the row.
 * The offset tables exist in a lattice and a pole layout; the readers choose one from the window's
 * standard and tower type. The line readers also put the caller's standard into the read context,
 * where the hooks look for it.
 */
#include "line_and_mount_readers.h"
#include "list_layouts.h"

#include "old_file_positions.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>
#include <cstring>

namespace loader {

namespace {

using namespace g_structures;

// The top elevation comes before the bottom elevation in the record and after it in the sheet; the
// top distance and azimuth lie far behind the other positions.
constexpr Column kTxLines[] = {
    Text(1, Cell::TextClean, offsetof(TxLine, txtype), sizeof(TxLine::txtype)),
    Real(2, offsetof(TxLine, bottomelevation)),
    Real(3, offsetof(TxLine, topelevation)),
    Int16(4, offsetof(TxLine, numoflines)),
    Real(5, offsetof(TxLine, botdist)),
    Real(6, offsetof(TxLine, botazim)),
    Real(7, offsetof(TxLine, topdist)),
    Real(8, offsetof(TxLine, topazim)),
    Real(9, offsetof(TxLine, txorientation)),
    Real(10, offsetof(TxLine, spacing)),
};

// The writer keeps the further whole number wherever the sheet has an eleventh column (A1170 and
// the poles too), so it comes back wherever the sheet has one. The old-file rule stays with the
// older standards' lattices.
RowShape txLineRules(ReadContext& context, const unsigned char* record, std::vector<CellValue>& cells) {
  // Cells are numbered from 1, so column 11 exists only in a row of at least 11 cells; a
  // ten-column sheet skips the write. The field is a 16-bit integer, widened because the cell
  // takes a double.
  if (cells.size() >= 11)
    SetCell(cells, 11, static_cast<double>(FieldAt<std::int16_t>(record, offsetof(TxLine, txoption))));
  // Poles and the five listed standards end here with the row as it stands. For the others
  // TopPositionFromBottom works on the cells, so the column list has to have filled the bottom
  // position by then.
  if (context.StandardIsOneOf({"G", "H", "C12", "C18", "A1170"}) || context.towerType == 3) return {};
  TopPositionFromBottom(context, cells);
  return {};
}

using TxOff = TxLineOffset;

constexpr Column kTxLinesOffset[] = {
    Int32(1, offsetof(TxOff, linenum)),
    Text(2, Cell::TextWhole, offsetof(TxOff, txtype), sizeof(TxOff::txtype)),
    Real(3, offsetof(TxOff, elevation)),
    Int16(4, offsetof(TxOff, numoflines)),
    Real(5, offsetof(TxOff, faceazim)),
    Real(6, offsetof(TxOff, faceoffset)),
    Real(7, offsetof(TxOff, legazim)),
    Real(8, offsetof(TxOff, legoffset)),
    Real(9, offsetof(TxOff, txorientation)),
    Real(10, offsetof(TxOff, spacing)),
};

// Without the leg azimuth and offset the last two values move up: orientation from column 9 to 7
// and spacing from 10 to 8. A change to the lattice list has to be carried over here by hand.
constexpr Column kTxLinesOffsetPole[] = {
    Int32(1, offsetof(TxOff, linenum)),
    Text(2, Cell::TextWhole, offsetof(TxOff, txtype), sizeof(TxOff::txtype)),
    Real(3, offsetof(TxOff, elevation)),
    Int16(4, offsetof(TxOff, numoflines)),
    Real(5, offsetof(TxOff, faceazim)),
    Real(6, offsetof(TxOff, faceoffset)),
    Real(7, offsetof(TxOff, txorientation)),
    Real(8, offsetof(TxOff, spacing)),
};

// Unlike the polar table, "A1170" shows the second integer here.
RowShape txLineOffsetSecondInteger(ReadContext& context, const unsigned char* record, std::vector<CellValue>& cells) {
  // The test goes by the standard in the context, not by the number of cells as in txLineRules.
  // The tower type needs no test, because the pole declaration has no hook.
  if (!context.StandardIsOneOf({"G", "H", "C12", "C18"}))
    SetCell(cells, 11, static_cast<double>(FieldAt<std::int16_t>(record, offsetof(TxOff, txoption))));
  return {};
}

constexpr TableDecl kTxLinesOffsetLattice{.title = "TRANSMISSION LINES OFFSET", .recordSize = sizeof(TxOff),
                                          .hasComment = true, .columns = kTxLinesOffset,
                                          .hook = txLineOffsetSecondInteger};
constexpr TableDecl kTxLinesOffsetOfPole{"TRANSMISSION LINES OFFSET", sizeof(TxOff), true, kTxLinesOffsetPole};

// Joins the mounting's text and its material id in column 2, the place it has in all three
// mounting lists. width is the size of the text field, so it must come from the same record type
// as the text offset.
constexpr Column reference(Cell form, std::size_t text, std::size_t width, std::size_t materialId) {
  return Paired(2, form, text, width, materialId);
}

constexpr Column kMounts[] = {
    Real(1, offsetof(Mount, elevation)),
    reference(Cell::MountReference, offsetof(Mount, materialtype), sizeof(Mount::materialtype),
              offsetof(Mount, MatId)),
    Real(3, offsetof(Mount, Length)),
    Real(4, offsetof(Mount, distance)),
    Real(5, offsetof(Mount, azimuth)),
    Real(6, offsetof(Mount, hororient)),
    Real(7, offsetof(Mount, vertorient)),
    Real(8, offsetof(Mount, rollorient)),
    Int16(9, offsetof(Mount, groupid)),
};

// A record with an element count of 3 becomes three equal rows. The count is read as 32 bits so
// that a too large one is seen as such: 40000 read as 16 bits would turn into -25536.
RowShape elementCount(ReadContext&, const unsigned char* record, std::vector<CellValue>&) {
  return {.copies = FieldAt<std::int32_t>(record, offsetof(Mount, numofElem))};
}

// The group id is read as 32 bits here but as 16 bits in kMounts; the two record types differ, so
// the column kinds cannot be swapped between the lists.
constexpr Column kMountsOffset[] = {
    Real(1, offsetof(MountOffset, elevation)),
    reference(Cell::MountReferenceWhole, offsetof(MountOffset, materialtype), sizeof(MountOffset::materialtype),
              offsetof(MountOffset, MatId)),
    Real(3, offsetof(MountOffset, Length)),
    Real(4, offsetof(MountOffset, faceazim)),
    Real(5, offsetof(MountOffset, faceoffset)),
    Real(6, offsetof(MountOffset, legazim)),
    Real(7, offsetof(MountOffset, legoffset)),
    Real(8, offsetof(MountOffset, hororient)),
    Real(9, offsetof(MountOffset, vertorient)),
    Real(10, offsetof(MountOffset, rollorient)),
    Int32(11, offsetof(MountOffset, groupid)),
};

constexpr Column kMountsOffsetPole[] = {
    Real(1, offsetof(MountOffset, elevation)),
    reference(Cell::MountReferenceWhole, offsetof(MountOffset, materialtype), sizeof(MountOffset::materialtype),
              offsetof(MountOffset, MatId)),
    Real(3, offsetof(MountOffset, Length)),
    Real(4, offsetof(MountOffset, faceazim)),
    Real(5, offsetof(MountOffset, faceoffset)),
    Real(6, offsetof(MountOffset, hororient)),
    Real(7, offsetof(MountOffset, vertorient)),
    Real(8, offsetof(MountOffset, rollorient)),
    Int32(9, offsetof(MountOffset, groupid)),
};

constexpr TableDecl kMountsOffsetLattice{.title = "DISCRETE APPURTENANCES OFFSET", .recordSize = sizeof(MountOffset),
                                         .hasComment = true, .columns = kMountsOffset, .trapsErrors = false};
constexpr TableDecl kMountsOffsetOfPole{.title = "DISCRETE APPURTENANCES OFFSET", .recordSize = sizeof(MountOffset),
                                        .hasComment = true, .columns = kMountsOffsetPole, .trapsErrors = false};

}  // namespace

const TableDecl kTxLinesTable{.title = "TRANSMISSION LINES", .recordSize = sizeof(TxLine), .hasComment = true,
                              .columns = kTxLines, .hook = txLineRules};

// The reference is to a constant that lives as long as the program, so callers may keep it.
const TableDecl& TxLinesOffsetTable(bool poleLayout) {
  return poleLayout ? kTxLinesOffsetOfPole : kTxLinesOffsetLattice;
}

const TableDecl kMountsTable{.title = "DISCRETE APPURTENANCES", .recordSize = sizeof(Mount), .hasComment = true,
                             .columns = kMounts, .hook = elementCount, .trapsErrors = false};

// Both layouts share one title, so the title alone does not tell which columns a sheet has;
// poleLayout decides.
const TableDecl& MountsOffsetTable(bool poleLayout) {
  return poleLayout ? kMountsOffsetOfPole : kMountsOffsetLattice;
}

}  // namespace loader

using namespace loader;

bool ReadTXLineTbl(frmPelmora& win, std::string_view std) {
  // WindowContext supplies the tower type that txLineRules tests, and std then replaces the
  // standard. ReadTable is called directly because the changed context has to be passed along.
  ReadContext context = WindowContext(win);
  context.standard = std;
  return ReadTable(win, kTxLinesTable, FlatRows<TxLinesSize, TxLinesAt>(), ProjectTables(win), context);
}

bool ReadTXLineOffsetTbl(frmPelmora& win, std::string_view std) {
  ReadContext context = WindowContext(win);
  context.standard = std;
  // The layout follows the window's own standard and tower type, while the hook decides on column
  // 11 by std. The two standards have to agree, or the columns and the hook follow different
  // rules.
  return ReadTable(win, TxLinesOffsetTable(ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType)), FlatRows<TxLinesOffSize, TxLinesOffAt>(),
                   ProjectTables(win), context);
}

bool ReadOtherMountTbl(frmPelmora& win, std::string_view tblname) {
  // Changing the copy leaves kMountsTable as it is for other users; the hook and the error policy
  // come along with the copy.
  TableDecl decl = kMountsTable;
  decl.title = tblname;
  return ReadProjectTable(win, decl, FlatRows<OtherMountingsSize, OtherMountingsAt>());
}

bool ReadOtherMountOffsetTbl(frmPelmora& win, std::string_view tblname) {
  // The function returns a reference, but decl is a value, so setting the title does not touch the
  // shared constant.
  TableDecl decl = MountsOffsetTable(ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType));
  decl.title = tblname;
  return ReadProjectTable(win, decl, FlatRows<OtherMountingsOffSize, OtherMountingsOffAt>());
}
