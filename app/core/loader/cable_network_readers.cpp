/*
 * Reads the cable network's tables from the cable library: nodes, restraints and elements go to
 * the project-wide workbook, wind, loads and displacements to the workbook of one load case.
 * CableRows turns a pair of functions into the row source the table reader asks, and projectRows,
 * caseRows and windRecord make one for project data, for a load case and for the single wind
 * record. readCase checks the load case number before it picks the workbook. Two tables have hooks
 * that change or add cells the column lists alone do not give.
 */
#include "cable_network_readers.h"

#include "pelmora.h"

#include "virududc/virududc.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

namespace loader {

namespace {

// Named, not brought into scope: the loading file's records share some of the names.
namespace cable = virudud::g_structures;

// The engine finds the comment at the end of the record it is given; the library's records are
// padded behind it, so rows are fetched whole and handed on up to the comment's end.
template <class Rec> constexpr std::size_t kUpToComment = offsetof(Rec, comment) + sizeof(cable::Comment);

// Holds the two functions and no rows, so Size and At ask the library again on each call. Rec has
// to be the type whose kUpToComment is the declaration's record size.
template <class Rec> class CableRows final : public RowSource {
public:
  CableRows(std::function<std::int32_t()> size, std::function<std::int32_t(std::int32_t, Rec*)> at)
      : size_(std::move(size)), at_(std::move(at)) {}
  std::int32_t Size() const override { return size_(); }
  std::int32_t At(std::int32_t index, void* record) const override {
    Rec whole{};
    const std::int32_t code = at_(index, &whole);
    // The caller's buffer need be no longer than the table's record size, which ends with the
    // comment. If that were byte 90 of a record aligned to 4, Rec would take 92 bytes and a full
    // copy would write 2 too many. On a code other than 0 the buffer stays untouched and the code
    // goes back to the caller.
    if (code == 0) std::memcpy(record, &whole, kUpToComment<Rec>);
    return code;
  }

private:
  std::function<std::int32_t()> size_;
  std::function<std::int32_t(std::int32_t, Rec*)> at_;
};

// The one wind record of a load case as a table of one row, or of none.
CableRows<cable::WindLoading> windRecord(std::int32_t lc) {
  // A trial read decides the number of rows: code 0 means one, any other code none. The index is
  // ignored below because the load case alone names the record.
  return {[lc] {
            cable::WindLoading w{};
            return VirududC::WindLoadingAt(lc, &w) == 0 ? 1 : 0;
          },
          [lc](std::int32_t, cable::WindLoading* w) { return VirududC::WindLoadingAt(lc, w); }};
}

// A stored load factor 4 of 0 shows as 1 and a factor 5 of 0 as 0.01.
RowShape cableLoadFactorDefaults(ReadContext&, const unsigned char* record, std::vector<CellValue>& cells) {
  // The test reads the stored value, not the cell, and changes the cell alone, so a stored 0.5
  // stays 0.5. value13 and value15 are the fields kLoadFactors puts in columns 4 and 5, so the two
  // places have to change together.
  if (FieldAt<float>(record, offsetof(cable::WindLoading, value13)) == 0) SetCell(cells, 4, 1.0);
  if (FieldAt<float>(record, offsetof(cable::WindLoading, value15)) == 0) SetCell(cells, 5, 0.01);
  return {};
}

// Fills column 1, which kElementLoads leaves out. Kind 0 gives "C", and any other value, 1 as well
// as 2, gives "D".
RowShape elementLoadKind(ReadContext&, const unsigned char* record, std::vector<CellValue>& cells) {
  SetCell(cells, 1, std::string(FieldAt<std::int32_t>(record, offsetof(cable::ElementLoadRecord, kind)) == 0 ? "C" : "D"));
  return {};
}

// The values are 4 bytes each, so + 4 and + 8 reach the second and third. The same record serves
// kDisplacements, which goes on to the sixth at + 20.
constexpr Column kNodes[] = {
    Int32(1, offsetof(cable::NodeRecord, node)),
    Real(2, offsetof(cable::NodeRecord, values)),
    Real(3, offsetof(cable::NodeRecord, values) + 4),
    Real(4, offsetof(cable::NodeRecord, values) + 8),
};

constexpr Column kRestraints[] = {
    Int32(1, offsetof(cable::NodeRestraintRecord, node)),
    Real(2, offsetof(cable::NodeRestraintRecord, values)),
    Real(3, offsetof(cable::NodeRestraintRecord, values) + 4),
    Real(4, offsetof(cable::NodeRestraintRecord, values) + 8),
    Int32(5, offsetof(cable::NodeRestraintRecord, value4)),
};

constexpr Column kCableElements[] = {
    Int32(1, offsetof(cable::CableElementRecord, value1to3)),
    Int32(2, offsetof(cable::CableElementRecord, value1to3) + 4),
    Int32(3, offsetof(cable::CableElementRecord, value1to3) + 8),
    Text(4, Cell::TextWhole, offsetof(cable::CableElementRecord, value4), sizeof(cable::CableElementRecord::value4)),
    Real(5, offsetof(cable::CableElementRecord, value5to7)),
    Real(6, offsetof(cable::CableElementRecord, value5to7) + 4),
    Real(7, offsetof(cable::CableElementRecord, value5to7) + 8),
};

// One WindLoading record feeds this table and the load factors; column 6 jumps to value14.
constexpr Column kEnvironmentalLoads[] = {
    Real(1, offsetof(cable::WindLoading, value1)), Real(2, offsetof(cable::WindLoading, value2)),
    Real(3, offsetof(cable::WindLoading, value3)), Real(4, offsetof(cable::WindLoading, value4)),
    Real(5, offsetof(cable::WindLoading, value5)), Real(6, offsetof(cable::WindLoading, value14)),
};

constexpr Column kLoadFactors[] = {
    Real(1, offsetof(cable::WindLoading, value8)),  Real(2, offsetof(cable::WindLoading, value9)),
    Real(3, offsetof(cable::WindLoading, value10)), Real(4, offsetof(cable::WindLoading, value13)),
    Real(5, offsetof(cable::WindLoading, value15)),
};

constexpr Column kNodalLoads[] = {
    Int32(1, offsetof(cable::NodalLoadRecord, node)),
    Real(2, offsetof(cable::NodalLoadRecord, values)),
    Real(3, offsetof(cable::NodalLoadRecord, values) + 4),
    Real(4, offsetof(cable::NodalLoadRecord, values) + 8),
};

constexpr Column kElementLoads[] = {
    Int32(2, offsetof(cable::ElementLoadRecord, element)),
    Real(3, offsetof(cable::ElementLoadRecord, values)),      Real(4, offsetof(cable::ElementLoadRecord, values) + 4),
    Real(5, offsetof(cable::ElementLoadRecord, values) + 8),  Real(6, offsetof(cable::ElementLoadRecord, values) + 12),
    Real(7, offsetof(cable::ElementLoadRecord, values) + 16), Real(8, offsetof(cable::ElementLoadRecord, values) + 20),
};

constexpr Column kDisplacements[] = {
    Int32(1, offsetof(cable::NodeRecord, node)),
    Real(2, offsetof(cable::NodeRecord, values)),      Real(3, offsetof(cable::NodeRecord, values) + 4),
    Real(4, offsetof(cable::NodeRecord, values) + 8),  Real(5, offsetof(cable::NodeRecord, values) + 12),
    Real(6, offsetof(cable::NodeRecord, values) + 16), Real(7, offsetof(cable::NodeRecord, values) + 20),
};

// The load case's workbook; a load case the window does not hold is the reader's error.
bool readCase(frmPelmora& win, const TableDecl& decl, const RowSource& rows, std::int32_t lc) {
  // Load cases count from 1 and the vector from 0: with three workbooks, 1 to 3 pass and 3 takes
  // index 2. The test for less than 1 is needed because 0 would pass the size test and then give
  // index -1.
  if (lc < 1 || static_cast<std::size_t>(lc) > win.bvLCTbls.size()) {
    win.prompter().tell("Subscript out of range: no load case " + std::to_string(lc) + " (" +
                        std::string(decl.title) + ")");
    return false;
  }
  return ReadTable(win, decl, rows, ReadTarget{win.bvLCTbls[static_cast<std::size_t>(lc - 1)], lc, true},
                   WindowContext(win));
}

// Rec is deduced from the fetching function, so a caller names no type; the declaration passed
// beside it has to be for the same record.
template <class Rec>
CableRows<Rec> projectRows(std::int32_t (*size)(), std::int32_t (*at)(std::int32_t, Rec*)) {
  return {size, at};
}

template <class Rec>
CableRows<Rec> caseRows(std::int32_t lc, std::int32_t (*size)(std::int32_t),
                        std::int32_t (*at)(std::int32_t, std::int32_t, Rec*)) {
  // The lambdas keep lc and the function pointers by value, so the source stays valid after this
  // function returns.
  return {[lc, size] { return size(lc); }, [lc, at](std::int32_t row, Rec* rec) { return at(lc, row, rec); }};
}

}  // namespace

// The size is kUpToComment, not sizeof, to match what CableRows copies.
const TableDecl kNetworkNodesTable{"NETWORK NODES", kUpToComment<cable::NodeRecord>, true, kNodes};
const TableDecl kNodesOnMastTable{"NODES ON MAST", kUpToComment<cable::NodeRestraintRecord>, true, kRestraints};
const TableDecl kNodesAtAnchorsTable{"NODES AT ANCHORS", kUpToComment<cable::NodeRestraintRecord>, true, kRestraints};
const TableDecl kCableElementsTable{"CABLE ELEMENTS", kUpToComment<cable::CableElementRecord>, true, kCableElements};
const TableDecl kEnvironmentalLoadsTable{"ENVIRONMENTAL LOADS", kUpToComment<cable::WindLoading>, true,
                                         kEnvironmentalLoads};
const TableDecl kLoadFactorsTable{"LOAD FACTORS", kUpToComment<cable::WindLoading>, true, kLoadFactors, -1,
                                  cableLoadFactorDefaults};
const TableDecl kExtraLoadsOnNodesTable{"EXTRA LOADS ON NODES", kUpToComment<cable::NodalLoadRecord>, true, kNodalLoads};
const TableDecl kExtraLoadsOnElementsTable{"EXTRA LOADS ON ELEMENTS", kUpToComment<cable::ElementLoadRecord>, true,
                                           kElementLoads, -1, elementLoadKind};
const TableDecl kMastAnchorDisplacementTable{"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", kUpToComment<cable::NodeRecord>,
                                             true, kDisplacements};
const TableDecl kAnchorDisplacementTable{"PRESCRIBED DISPLACEMENT OF ANCHORS", kUpToComment<cable::NodeRecord>, true,
                                         kDisplacements};

}  // namespace loader

using namespace loader;

bool ReadNetworkNodesTbl(frmPelmora& win) {
  return ReadProjectTable(win, kNetworkNodesTable, projectRows(VirududC::NetworkNodesSize, VirududC::NetworkNodesAt));
}

// Kind 1 is the mast; any other value reads the anchors.
bool ReadNodesRestraintsTbl(frmPelmora& win, std::int16_t kind) {
  if (kind == 1)
    return ReadProjectTable(win, kNodesOnMastTable,
                            projectRows(VirududC::NodesRestraintsMastSize, VirududC::NodesRestraintsMastAt));
  return ReadProjectTable(win, kNodesAtAnchorsTable,
                          projectRows(VirududC::NodesRestraintsAnchorSize, VirududC::NodesRestraintsAnchorAt));
}

bool ReadCableElementsTbl(frmPelmora& win) {
  return ReadProjectTable(win, kCableElementsTable,
                          projectRows(VirududC::CableElementsSize, VirududC::CableElementsAt));
}

bool ReadQuarventWindLoadTbl(frmPelmora& win, std::int32_t lc) {
  const CableRows<virudud::g_structures::WindLoading> wind = windRecord(lc);
  // Without a wind record this ends before readCase, so neither table is read and the load case
  // number is not checked.
  if (wind.Size() <= 0) return true;
  if (!readCase(win, kEnvironmentalLoadsTable, wind, lc)) return false;
  // The factors come from the same wind record, so one call to this reader covers both tables.
  ReadQuarventLoadFactTbl(win, lc);
  return true;
}

bool ReadQuarventLoadFactTbl(frmPelmora& win, std::int32_t lc) {
  return readCase(win, kLoadFactorsTable, windRecord(lc), lc);
}

bool ReadExtNodalLoadsTbl(frmPelmora& win, std::int32_t lc) {
  return readCase(win, kExtraLoadsOnNodesTable,
                  caseRows(lc, VirududC::ExtNodalLoadsSize, VirududC::ExtNodalLoadsAt), lc);
}

bool ReadExtElementLoadsTbl(frmPelmora& win, std::int32_t lc) {
  return readCase(win, kExtraLoadsOnElementsTable,
                  caseRows(lc, VirududC::ExtElementLoadsSize, VirududC::ExtElementLoadsAt), lc);
}

// Both branches use NodeRecord rows and one column list; kind chooses the title and the library's
// pair of functions.
bool ReadSupportDiplacementTbl(frmPelmora& win, std::int32_t lc, std::int16_t kind) {
  if (kind == 1)
    return readCase(win, kMastAnchorDisplacementTable,
                    caseRows(lc, VirududC::SupportDisplacentMastSize, VirududC::SupportDisplacentMastAt), lc);
  return readCase(win, kAnchorDisplacementTable,
                  caseRows(lc, VirududC::SupportDisplacentAnchorSize, VirududC::SupportDisplacentAnchorAt), lc);
}
