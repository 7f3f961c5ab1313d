/*
 * Maps the fields of shroud, panel antenna, mount, dish and reflector records to numbered sheet
 * columns and reads the tables into the project-wide workbook. A column list gives a cell's kind
 * and its byte place in the record, a TableDecl joins the list to a title and a record size, and a
 * Read function hands the declaration and a source of rows to ReadProjectTable. Fields are found
 * by byte place, so a source has to deliver the record its list was written for. The offset tables
 * have a lattice and a pole list over the same record, chosen from the window's standard and tower
 * type.
 */
#include "antenna_readers.h"
#include "list_layouts.h"

#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>

namespace loader {

namespace {

using namespace g_structures;

// The number is the sheet column, followed by the field's byte place. MatId and value4 are whole
// numbers, so reading them as Real would show unrelated values.
constexpr Column kShrouds[] = {
    Real(1, offsetof(Shrouds, value1)), Real(2, offsetof(Shrouds, value2)), Int32(3, offsetof(Shrouds, MatId)),
    Int32(4, offsetof(Shrouds, value4)), Real(5, offsetof(Shrouds, value5)), Real(6, offsetof(Shrouds, value6)),
    Real(7, offsetof(Shrouds, value7)), Real(8, offsetof(Shrouds, value8)),
};

// Names: the first 28 characters of the field, blanks trimmed and collapsed.
constexpr std::size_t polar(int i) { return offsetof(PanelAntennas, values) + 4 * static_cast<std::size_t>(i); }
// Column 3 interrupts the run of values: polar(0) goes to column 2 and polar(1) to column 4, so
// from column 4 on the index is the column less three, as in column 8 with polar(5).
constexpr Column kPolarName =
    Text(3, Cell::TextCutClean, offsetof(PanelAntennas, name), sizeof(PanelAntennas::name));

// Elevation, distance, azimuth and three further values; a mount's row ends with its second
// identifier in column 9, which the writer stores.
constexpr Column kPanelAntennas[] = {
    Int16(1, offsetof(PanelAntennas, antid)), Real(2, polar(0)), kPolarName,
    Real(4, polar(1)), Real(5, polar(2)), Real(6, polar(3)), Real(7, polar(4)), Real(8, polar(5)),
    Int16(9, offsetof(PanelAntennas, mntid)), Int16(10, offsetof(PanelAntennas, mntpipeid)),
};

using PanelOff = PanelAntennasOffset;
// The 4 is the size of one element, so offset(7) lies 28 bytes past the start of values. An
// element type of another size would shift every index but 0.
constexpr std::size_t offset(int i) { return offsetof(PanelOff, values) + 4 * static_cast<std::size_t>(i); }
constexpr Column kOffsetName = Text(3, Cell::TextCutClean, offsetof(PanelOff, name), sizeof(PanelOff::name));

// Elevation, face azimuth and offset, leg azimuth and offset, three further values.
constexpr Column kPanelAntennasOffset[] = {
    Int16(1, offsetof(PanelOff, antid)), Real(2, offset(0)), kOffsetName,
    Real(4, offset(1)), Real(5, offset(2)), Real(6, offset(3)), Real(7, offset(4)),
    Real(8, offset(5)), Real(9, offset(6)), Real(10, offset(7)),
    Int16(11, offsetof(PanelOff, mntid)), Int16(12, offsetof(PanelOff, mntpipeid)),
};

// The record is the same as in the lattice form; offset(3) and offset(4), the leg pair, are passed
// over. Column 6 therefore shows offset(5) instead of offset(3), and the two identifiers come in
// columns 9 and 10 instead of 11 and 12.
constexpr Column kPanelAntennasOffsetPole[] = {
    Int16(1, offsetof(PanelOff, antid)), Real(2, offset(0)), kOffsetName,
    Real(4, offset(1)), Real(5, offset(2)),
    Real(6, offset(5)), Real(7, offset(6)), Real(8, offset(7)),
    Int16(9, offsetof(PanelOff, mntid)), Int16(10, offsetof(PanelOff, mntpipeid)),
};

// Spans let the mount tables take the front of an antenna list with first(n). That counts entries,
// not column numbers, so an entry added or moved in a list can change what the mounts show.
constexpr std::span<const Column> kAllPanelAntennas(kPanelAntennas);
constexpr std::span<const Column> kAllOffset(kPanelAntennasOffset);
constexpr std::span<const Column> kAllOffsetPole(kPanelAntennasOffsetPole);

constexpr TableDecl kAntennasOffsetLattice{"ANTENNAS OFFSET", sizeof(PanelOff), true, kAllOffset};
constexpr TableDecl kAntennasOffsetOfPole{"ANTENNAS OFFSET", sizeof(PanelOff), true, kAllOffsetPole};
// A lattice mount's second identifier stands in column 11; a pole's mounts keep none.
constexpr TableDecl kAntennaMountsOffsetLattice{"ANTENNA MOUNTS OFFSET", sizeof(AntennaMountsOffset), true,
                                         kAllOffset.first(11)};
// Eight entries end with offset(7) in column 8. The byte places come from PanelAntennasOffset but
// are applied to AntennaMountsOffset rows, so both records have to be laid out alike up to the
// last field shown.
constexpr TableDecl kAntennaMountsOffsetOfPole{"ANTENNA MOUNTS OFFSET", sizeof(AntennaMountsOffset), true,
                                        kAllOffsetPole.first(8)};

// Dish types: the first 6 characters, not cleaned.
constexpr Column kDishType = Text(1, Cell::TextCut, offsetof(Antenna, AntennaType), sizeof(Antenna::AntennaType));

constexpr Column kMicrowave[] = {
    kDishType,
    Real(2, offsetof(Antenna, elevation)),
    Real(3, offsetof(Antenna, antennaazim)),
    Real(4, offsetof(Antenna, antennaSize)),
    Real(5, offsetof(Antenna, polarradius)),
    Real(6, offsetof(Antenna, polarazimuth)),
    Real(7, offsetof(Antenna, shielding)),
};

// The dish type is declared again because kDishType carries the byte place and size of Antenna's
// field, and these rows are AntennaOffset records.
constexpr Column kMicrowaveOffset[] = {
    Text(1, Cell::TextCut, offsetof(AntennaOffset, AntennaType), sizeof(AntennaOffset::AntennaType)),
    Real(2, offsetof(AntennaOffset, elevation)),
    Real(3, offsetof(AntennaOffset, antennaazim)),
    Real(4, offsetof(AntennaOffset, antennaSize)),
    Real(5, offsetof(AntennaOffset, faceazim)),
    Real(6, offsetof(AntennaOffset, faceoffset)),
    Real(7, offsetof(AntennaOffset, legazim)),
    Real(8, offsetof(AntennaOffset, legoffset)),
    Real(9, offsetof(AntennaOffset, shielding)),
};

// legazim and legoffset stay in the record but get no column, so shielding moves from column 9 to
// column 7.
constexpr Column kMicrowaveOffsetPole[] = {
    Text(1, Cell::TextCut, offsetof(AntennaOffset, AntennaType), sizeof(AntennaOffset::AntennaType)),
    Real(2, offsetof(AntennaOffset, elevation)),
    Real(3, offsetof(AntennaOffset, antennaazim)),
    Real(4, offsetof(AntennaOffset, antennaSize)),
    Real(5, offsetof(AntennaOffset, faceazim)),
    Real(6, offsetof(AntennaOffset, faceoffset)),
    Real(7, offsetof(AntennaOffset, shielding)),
};

constexpr TableDecl kMicrowaveOffsetLattice{"MICROWAVE PARABOLIC ANTENNAS OFFSET", sizeof(AntennaOffset), true,
                                            kMicrowaveOffset};
constexpr TableDecl kMicrowaveOffsetOfPole{"MICROWAVE PARABOLIC ANTENNAS OFFSET", sizeof(AntennaOffset), true,
                                           kMicrowaveOffsetPole};

// Reflector types: all 7 bytes, not cleaned; the text column's end trimming drops their NULs.
constexpr Column kReflectors[] = {
    Real(1, offsetof(PassiveReflector, value1)),
    Text(2, Cell::TextWhole, offsetof(PassiveReflector, type), sizeof(PassiveReflector::type)),
    Real(3, offsetof(PassiveReflector, value3)), Real(4, offsetof(PassiveReflector, value4)),
    Real(5, offsetof(PassiveReflector, value5)), Real(6, offsetof(PassiveReflector, value6)),
    Real(7, offsetof(PassiveReflector, value7)), Real(8, offsetof(PassiveReflector, value8)),
    Real(9, offsetof(PassiveReflector, value9)),
};

using RefOff = PassiveReflectorOffset;

// The column number equals the number in the field's name, with type standing as column 2. The
// pole form below keeps this up to column 6 and then goes on with value9 in column 7.
constexpr Column kReflectorsOffset[] = {
    Real(1, offsetof(RefOff, value1)),
    Text(2, Cell::TextWhole, offsetof(RefOff, type), sizeof(RefOff::type)),
    Real(3, offsetof(RefOff, value3)),   Real(4, offsetof(RefOff, value4)),  Real(5, offsetof(RefOff, value5)),
    Real(6, offsetof(RefOff, value6)),   Real(7, offsetof(RefOff, value7)),  Real(8, offsetof(RefOff, value8)),
    Real(9, offsetof(RefOff, value9)),   Real(10, offsetof(RefOff, value10)), Real(11, offsetof(RefOff, value11)),
};

// Columns 7 and 8 of the lattice form are the leg azimuth and leg offset.
constexpr Column kReflectorsOffsetPole[] = {
    Real(1, offsetof(RefOff, value1)),
    Text(2, Cell::TextWhole, offsetof(RefOff, type), sizeof(RefOff::type)),
    Real(3, offsetof(RefOff, value3)),  Real(4, offsetof(RefOff, value4)), Real(5, offsetof(RefOff, value5)),
    Real(6, offsetof(RefOff, value6)),  Real(7, offsetof(RefOff, value9)), Real(8, offsetof(RefOff, value10)),
    Real(9, offsetof(RefOff, value11)),
};

constexpr TableDecl kReflectorsOffsetLattice{"PASSIVE REFLECTORS OFFSET", sizeof(RefOff), true, kReflectorsOffset};
constexpr TableDecl kReflectorsOffsetOfPole{"PASSIVE REFLECTORS OFFSET", sizeof(RefOff), true, kReflectorsOffsetPole};

}  // namespace

const TableDecl kShroudsTable{"SHROUDS", sizeof(Shrouds), true, kShrouds};
const TableDecl kPanelAntennasTable{"ANTENNAS", sizeof(PanelAntennas), true, kAllPanelAntennas};
// Nine of the ten entries are taken, which leaves off mntpipeid in column 10. The places come from
// PanelAntennas, so AntennaMounts has to match that record from its start through mntid.
const TableDecl kAntennaMountsTable{"ANTENNA MOUNTS", sizeof(AntennaMounts), true, kAllPanelAntennas.first(9)};
const TableDecl kMicrowaveAntennasTable{"MICROWAVE PARABOLIC ANTENNAS", sizeof(Antenna), true, kMicrowave};
const TableDecl kReflectorsTable{"PASSIVE REFLECTORS", sizeof(PassiveReflector), true, kReflectors};

const TableDecl& PanelAntennasOffsetTable(bool poleLayout) {
  return poleLayout ? kAntennasOffsetOfPole : kAntennasOffsetLattice;
}
const TableDecl& AntennaMountsOffsetTable(bool poleLayout) {
  return poleLayout ? kAntennaMountsOffsetOfPole : kAntennaMountsOffsetLattice;
}
const TableDecl& MicrowaveAntennasOffsetTable(bool poleLayout) {
  return poleLayout ? kMicrowaveOffsetOfPole : kMicrowaveOffsetLattice;
}
const TableDecl& ReflectorsOffsetTable(bool poleLayout) {
  return poleLayout ? kReflectorsOffsetOfPole : kReflectorsOffsetLattice;
}

}  // namespace loader

using namespace loader;

// FlatRows joins the function giving the number of rows to the one fetching a row, which has to
// deliver the record whose size the declaration gives. The temporary lives until the call returns.
bool ReadShroudsTbl(frmPelmora& win) { return ReadProjectTable(win, kShroudsTable, FlatRows<ShroudsSize, ShroudsAt>()); }
bool ReadPanelAntennasTbl(frmPelmora& win) {
  return ReadProjectTable(win, kPanelAntennasTable, FlatRows<PanelAntennasSize, PanelAntennasAt>());
}
// The layout is worked out anew at each call, so the window's standard and tower type have to be
// set before the offset tables are read.
bool ReadPanelAntennasOffTbl(frmPelmora& win) {
  return ReadProjectTable(win, PanelAntennasOffsetTable(ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType)),
                          FlatRows<PanelAntennasOffSize, PanelAntennasOffAt>());
}
bool ReadAntennaMountTbl(frmPelmora& win) {
  return ReadProjectTable(win, kAntennaMountsTable, FlatRows<AntennaMountsSize, AntennaMountsAt>());
}
// This asks the same question as the antennas' reader, so mounts and antennas agree in layout as
// long as standard and tower type stay the same between the two calls.
bool ReadAntennaMountOffTbl(frmPelmora& win) {
  return ReadProjectTable(win, AntennaMountsOffsetTable(ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType)),
                          FlatRows<AntennaMountsOffSize, AntennaMountsOffAt>());
}
bool ReadAntennasTbl(frmPelmora& win) {
  return ReadProjectTable(win, kMicrowaveAntennasTable, FlatRows<MicrowaveAntennasSize, MicrowaveAntennasAt>());
}
bool ReadAntennasOffsetTbl(frmPelmora& win) {
  return ReadProjectTable(win, MicrowaveAntennasOffsetTable(ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType)),
                          FlatRows<MicrowaveAntennasOffSize, MicrowaveAntennasOffAt>());
}
bool ReadReflectorsTbl(frmPelmora& win) {
  return ReadProjectTable(win, kReflectorsTable, FlatRows<PassiveReflectorsSize, PassiveReflectorsAt>());
}
bool ReadReflectorsOffsetTbl(frmPelmora& win) {
  return ReadProjectTable(win, ReflectorsOffsetTable(ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType)),
                          FlatRows<PassiveReflectorsOffSize, PassiveReflectorsOffAt>());
}
