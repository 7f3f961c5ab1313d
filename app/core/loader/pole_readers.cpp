/*
 * Maps the fields of pole records to table columns and hands them to the shared table reader. Each
 * Column array pairs 1-based column numbers with field offsets, and a TableDecl joins the array to
 * a title and a record size. Readers with isPlm give ReadDualSource both a loading-file source and
 * an output source; the access hole readers have the loading file alone, the geometry reader the
 * output alone. Geometry rows come in three kinds, which geometryRowKind tells apart by marker
 * values in their filled cells.
 */
#include "pole_readers.h"

#include "output_readers.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"
#include "torvix/g_structures.h"

#include <cstddef>

namespace loader {

namespace {

using namespace g_structures;
using OutputAssembly = torvix::g_structures::PoleAssembly;
using OutputGeometry = torvix::g_structures::PoleGeometry;

// The offsets must belong to the record type that PoleAssemblyAt fills, because the reader gets
// that record as raw bytes.
constexpr Column kAssembly[] = {
    Text(1, Cell::TextCut, offsetof(PoleAssembly, sectionname), sizeof(PoleAssembly::sectionname)),
    Real(2, offsetof(PoleAssembly, baseelev)),
    Int32(3, offsetof(PoleAssembly, numbolts)),
    Text(4, Cell::TextCut, offsetof(PoleAssembly, bolttype), sizeof(PoleAssembly::bolttype)),
    Real(5, offsetof(PoleAssembly, boltdiam)),
    Real(6, offsetof(PoleAssembly, boltstrength)),
    Int16(7, offsetof(PoleAssembly, bolthreadth)),
};

// Offsets come from the output library's own PoleAssembly, reached through the alias
// OutputAssembly because the loading-file record has the same name. Its fields differ in name and
// type, so this array cannot share kAssembly.
constexpr Column kAssemblyOutput[] = {
    Text(1, Cell::TextCut, offsetof(OutputAssembly, secname), sizeof(OutputAssembly::secname)),
    Real(2, offsetof(OutputAssembly, calcbaseelev)),
    Int32(3, offsetof(OutputAssembly, boltnum)),
    Text(4, Cell::TextCut, offsetof(OutputAssembly, bolttype), sizeof(OutputAssembly::bolttype)),
    Real(5, offsetof(OutputAssembly, boltdiam)),
    Real(6, offsetof(OutputAssembly, boltstrength)),
    Int32(7, offsetof(OutputAssembly, threads)),
    Real(8, offsetof(OutputAssembly, elvbase)),
};

// Serves the loading file and the analysis output alike, so a change to a column or an offset here
// alters both tables.
constexpr Column kSections[] = {
    Text(1, Cell::TextCut, offsetof(PoleSection, sectionname), sizeof(PoleSection::sectionname)),
    Int32(2, offsetof(PoleSection, numofsides)),
    Real(3, offsetof(PoleSection, Length)),
    Real(4, offsetof(PoleSection, outdiambot)),
    Real(5, offsetof(PoleSection, outdiamtop)),
    Real(6, offsetof(PoleSection, thickness)),
    Int32(7, offsetof(PoleSection, MatId)),
    Int32(8, offsetof(PoleSection, flangeIDbot)),
    Int32(9, offsetof(PoleSection, flangeIDtop)),
    Int32(10, offsetof(PoleSection, weldIDbot)),
    Int32(11, offsetof(PoleSection, weldIDtop)),
};

// Field 7 is the library's 32-bit integer.
constexpr Column kFlanges[] = {
    Int32(1, offsetof(PoleFlange, id)),       Real(2, offsetof(PoleFlange, value2)),
    Real(3, offsetof(PoleFlange, value3)),    Real(4, offsetof(PoleFlange, value4)),
    Real(5, offsetof(PoleFlange, value5)),    Int32(6, offsetof(PoleFlange, MatId)),
    Int32(7, offsetof(PoleFlange, value7)),   Real(8, offsetof(PoleFlange, value8)),
    Real(9, offsetof(PoleFlange, value9)),    Real(10, offsetof(PoleFlange, value10)),
    Int32(11, offsetof(PoleFlange, value11)), Int32(12, offsetof(PoleFlange, value12)),
    Real(13, offsetof(PoleFlange, value13)),
};

// The material id stands in column 8 here, while flanges have it in column 6.
constexpr Column kGussets[] = {
    Int32(1, offsetof(FlangeGusset, id)),     Real(2, offsetof(FlangeGusset, value2)),
    Real(3, offsetof(FlangeGusset, value3)),  Real(4, offsetof(FlangeGusset, value4)),
    Real(5, offsetof(FlangeGusset, value5)),  Int32(6, offsetof(FlangeGusset, value6)),
    Int32(7, offsetof(FlangeGusset, value7)), Int32(8, offsetof(FlangeGusset, MatId)),
};

constexpr Column kHoles[] = {
    Text(1, Cell::TextCut, offsetof(HoleInShell, sectionname), sizeof(HoleInShell::sectionname)),
    Real(2, offsetof(HoleInShell, value2)),  Real(3, offsetof(HoleInShell, value3)),
    Real(4, offsetof(HoleInShell, value4)),  Real(5, offsetof(HoleInShell, value5)),
    Int32(6, offsetof(HoleInShell, value6)), Real(7, offsetof(HoleInShell, value7)),
    Int32(8, offsetof(HoleInShell, value8)),
};

constexpr Column kReinforcing[] = {
    Int32(1, offsetof(Reinforcing, id)),     Int32(2, offsetof(Reinforcing, value2)),
    Int32(3, offsetof(Reinforcing, value3)), Real(4, offsetof(Reinforcing, value4)),
    Real(5, offsetof(Reinforcing, value5)),  Int32(6, offsetof(Reinforcing, value6)),
    Int32(7, offsetof(Reinforcing, value7)), Real(8, offsetof(Reinforcing, value8)),
    Real(9, offsetof(Reinforcing, value9)),
};

// The three row kinds share this record: each column is read for each row, and geometryRowKind
// then blanks those that do not apply.
constexpr Column kGeometry[] = {
    Real(1, offsetof(OutputGeometry, elev)),
    Text(2, Cell::TextClean, offsetof(OutputGeometry, sectname), sizeof(OutputGeometry::sectname)),
    Int32(3, offsetof(OutputGeometry, numsides)),
    Real(4, offsetof(OutputGeometry, outdiam)),
    Real(5, offsetof(OutputGeometry, thick)),
    Real(6, offsetof(OutputGeometry, Cr)),
    Real(7, offsetof(OutputGeometry, Mr)),
    Text(8, Cell::TextClean, offsetof(OutputGeometry, splicetype), sizeof(OutputGeometry::splicetype)),
    Real(9, offsetof(OutputGeometry, overlaplen)),
    Real(10, offsetof(OutputGeometry, overlapratio)),
};

// Marks a number that the output row does not have. It is a double because two CellValues are
// equal only when they hold the same type, and number cells are compared as doubles.
constexpr double kNoValue = -9999;

// Takes 1-based column numbers, as the Column arrays do, so 2 clears cells[1]. A cleared cell
// holds an empty string, not 0.
void empty(std::vector<CellValue>& cells, std::initializer_list<int> columns) {
  for (const int c : columns) cells[static_cast<std::size_t>(c - 1)] = std::string();
}

// Elevation rows name the section "DEMOELEVATION", property rows have -9999 sides; the rest are
// section rows, whose missing overlap values show as 0.
RowShape geometryRowKind(ReadContext&, const unsigned char*, std::vector<CellValue>& cells) {
  // Tested before the sides, so a row with this name stays an elevation row even if its sides are
  // -9999. Columns 1 and 8 remain, the elevation and the splice type.
  if (cells[1] == CellValue(std::string("DEMOELEVATION"))) {
    empty(cells, {2, 3, 4, 5, 6, 7, 9, 10});
    return {.kindRow = 1};
  }
  // Columns 4 to 7 remain: diameter, thickness, Cr and Mr.
  if (cells[2] == CellValue(kNoValue)) {
    empty(cells, {1, 2, 3, 8, 9, 10});
    return {.kindRow = 2};
  }
  // Columns 2, 3, 8, 9 and 10 remain: section name, sides, splice type and the two overlap values.
  empty(cells, {1, 4, 5, 6, 7});
  // These are 0-based indexes, unlike the numbers given to empty: 8 and 9 stand for columns 9 and
  // 10. An overlap length of -9999 becomes 0, one of 1.5 stays.
  for (const std::size_t c : {8u, 9u})
    if (cells[c] == CellValue(kNoValue)) cells[c] = 0.0;
  return {.kindRow = 3};
}

}  // namespace

// A const at namespace scope is local to its file by default; the extern declarations in the
// header give these tables external linkage, so the include must stay.
const TableDecl kPoleAssemblyTable{"POLE ASSEMBLY", sizeof(PoleAssembly), true, kAssembly};
// The closing 1 is the report type, as in PoleGeometryTable; this output table has no comment
// column.
const TableDecl kPoleAssemblyOutputTable{"POLE ASSEMBLY", sizeof(OutputAssembly), false, kAssemblyOutput, 1};
const TableDecl kPoleSectionsTable{"POLE SECTIONS", sizeof(PoleSection), true, kSections};
const TableDecl kPoleFlangesTable{"POLE FLANGES", sizeof(PoleFlange), true, kFlanges};
const TableDecl kFlangeGussetsTable{"FLANGE GUSSETS", sizeof(FlangeGusset), true, kGussets};
const TableDecl kHoleInShellTable{"ACCESS HOLE IN SHELL", sizeof(HoleInShell), true, kHoles};
const TableDecl kHoleReinforcingTable{"ACCESS HOLE REINFORCING", sizeof(Reinforcing), true, kReinforcing};

// Returned by value because the title depends on the standard; the columns it refers to are
// static, so the result may outlive the call. The match with "U" is exact, and messageTitle keeps
// the spelling with a blank under either title.
TableDecl PoleGeometryTable(std::string_view standard) {
  return {.title = standard == "U" ? "POLE_GEOMETRY" : "POLE GEOMETRY",
          .recordSize = sizeof(OutputGeometry),
          .hasComment = false,
          .columns = kGeometry,
          .repType = 1,
          .hook = geometryRowKind,
          .withPictures = false,
          .failOnSkippedRow = true,
          .messageTitle = "POLE GEOMETRY"};
}

}  // namespace loader

using namespace loader;

// Calls ReadTable directly with the report workbook, as there is no loading-file source to choose.
// The function names are looked up at run time and must keep their exact spelling, including the
// small g in "PolegeometrySize".
bool ReadPoleGeometryTbl(frmPelmora& win) {
  return ReadTable(win, PoleGeometryTable(win.prjStandard),
                   BoundRows(OutputLibraries::TorvixC(), "PolegeometrySize", "PoleGeometryAt"), ReportTables(win),
                   WindowContext(win));
}

// Passes two declarations because the records differ; the other dual-source readers here pass one
// declaration twice.
bool ReadPoleAssemblyTbl(frmPelmora& win, bool isPlm) {
  return ReadDualSource(win, isPlm, kPoleAssemblyTable, FlatRows<PoleAssemblySize, PoleAssemblyAt>(),
                        kPoleAssemblyOutputTable, BoundRows(OutputLibraries::TorvixC(), "PoleAssemblySize", "PoleAssemblyAt"));
}

// The output rows of sections, flanges and gussets fill the loading-file record up to its comments.
bool ReadPoleSectionTbl(frmPelmora& win, bool isPlm) {
  return ReadDualSource(win, isPlm, kPoleSectionsTable, FlatRows<PoleSectionSize, PoleSectionAt>(), kPoleSectionsTable,
                        BoundRows(OutputLibraries::TorvixC(), "PoleSectionsSize", "PoleSectionsAt"));
}

bool ReadPoleFlangesTbl(frmPelmora& win, bool isPlm) {
  return ReadDualSource(win, isPlm, kPoleFlangesTable, FlatRows<PoleFlangeSize, PoleFlangeAt>(), kPoleFlangesTable,
                        BoundRows(OutputLibraries::TorvixC(), "PoleFlangesSize", "PoleFlangesAt"));
}

bool ReadFlangeGussetsTbl(frmPelmora& win, bool isPlm) {
  return ReadDualSource(win, isPlm, kFlangeGussetsTable, FlatRows<FlangeGussetSize, FlangeGussetAt>(),
                        kFlangeGussetsTable,
                        BoundRows(OutputLibraries::TorvixC(), "PoleFlangeGussetsSize", "PoleFlangeGussetsAt"));
}

// Has no isPlm: access holes are read from the loading file only.
bool ReadAcHoleInShellTbl(frmPelmora& win) {
  return ReadProjectTable(win, kHoleInShellTable, FlatRows<HoleInShellSize, HoleInShellAt>());
}

bool ReadHoleReinforcTbl(frmPelmora& win) {
  return ReadProjectTable(win, kHoleReinforcingTable, FlatRows<ReinforcingSize, ReinforcingAt>());
}
