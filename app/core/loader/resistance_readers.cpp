/*
 * Declares the columns of the cluster and resistance records and reads their tables. The cluster
 * and pole resistance readers take rows from the loading file through ReadProjectTable. The two
 * factored readers go through ReadDualSource, which chooses between the loading file and an
 * analysis output. Both sources of a factored table use one Column array, so the output functions
 * must fill the same record layout as the loading-file functions.
 */
#include "resistance_readers.h"

#include "output_readers.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>

namespace loader {

namespace {

using namespace g_structures;

// The type text as stored, not cleaned: blanks inside and after the name stay.
constexpr Column kClusters[] = {
    Int32(1, offsetof(TxLineCluster, clustid)),
    Text(2, Cell::TextWhole, offsetof(TxLineCluster, txtype), sizeof(TxLineCluster::txtype)),
    Int32(3, offsetof(TxLineCluster, circnumoflines)),
    Real(4, offsetof(TxLineCluster, circradius)),
    Int32(5, offsetof(TxLineCluster, rectnormnumoflines)),
    Real(6, offsetof(TxLineCluster, rectnormcc)),
    Int32(7, offsetof(TxLineCluster, recttangnumoflines)),
    Real(8, offsetof(TxLineCluster, recttangcc)),
};

// Column n shows field value n, so the order on screen is the order of the record.
constexpr Column kPoleResistances[] = {
    Real(1, offsetof(PoleResistance, value1)), Real(2, offsetof(PoleResistance, value2)),
    Real(3, offsetof(PoleResistance, value3)), Real(4, offsetof(PoleResistance, value4)),
    Real(5, offsetof(PoleResistance, value5)), Real(6, offsetof(PoleResistance, value6)),
    Real(7, offsetof(PoleResistance, value7)), Real(8, offsetof(PoleResistance, value8)),
};

// Used for both sources of the table; a change of an offset or a column number affects the project
// and the report workbook together.
constexpr Column kLegFaceShear[] = {
    Real(1, offsetof(FactoredLegFaceShear, value1)), Real(2, offsetof(FactoredLegFaceShear, value2)),
    Real(3, offsetof(FactoredLegFaceShear, value3)), Real(4, offsetof(FactoredLegFaceShear, value4)),
    Real(5, offsetof(FactoredLegFaceShear, value5)),
};

// Shared by the two factored member declarations, which differ only in their report type.
constexpr Column kFactoredMember[] = {
    Real(1, offsetof(FactoredMemberRes, value1)), Real(2, offsetof(FactoredMemberRes, value2)),
    Real(3, offsetof(FactoredMemberRes, value3)), Real(4, offsetof(FactoredMemberRes, value4)),
    Real(5, offsetof(FactoredMemberRes, value5)), Real(6, offsetof(FactoredMemberRes, value6)),
    Real(7, offsetof(FactoredMemberRes, value7)), Real(8, offsetof(FactoredMemberRes, value8)),
    Real(9, offsetof(FactoredMemberRes, value9)), Real(10, offsetof(FactoredMemberRes, value10)),
};

}  // namespace

const TableDecl kTxLineClustersTable{"TRANSMISSION LINE CLUSTERS", sizeof(TxLineCluster), true, kClusters};
const TableDecl kPoleResistancesTable{"POLE RESISTANCES", sizeof(PoleResistance), true, kPoleResistances};
const TableDecl kLegFaceShearTable{"FACTORED LEG AND FACE SHEAR RESISTANCE", sizeof(FactoredLegFaceShear), true,
                                   kLegFaceShear};
// The report type is written out as 0 to set this definition apart from the output's 2 under the
// same title.
const TableDecl kFactoredMemberTable{"FACTORED MEMBER RESISTANCES", sizeof(FactoredMemberRes), true, kFactoredMember,
                                     0};
// Still declares a comment column because the record is the same; ReadDualSource leaves the
// comment texts out on the output path.
const TableDecl kFactoredMemberOutputTable{"FACTORED MEMBER RESISTANCES", sizeof(FactoredMemberRes), true,
                                           kFactoredMember, 2};

}  // namespace loader

using namespace loader;

// The exported names say TxLinesCluster while the record type is TxLineCluster; FlatRows takes the
// functions themselves, so a wrong name fails at build time.
bool ReadTXLineClusterTbl(frmPelmora& win) {
  return ReadProjectTable(win, kTxLineClustersTable, FlatRows<TxLinesClusterSize, TxLinesClusterAt>());
}

bool ReadPoleResistancesTbl(frmPelmora& win) {
  return ReadProjectTable(win, kPoleResistancesTable, FlatRows<PoleResistancesSize, PoleResistancesAt>());
}

// The guyed-mast output's row fills the five values of the loading-file record.
bool ReadFactoredLegTbl(frmPelmora& win, bool isPlm) {
  return ReadDualSource(win, isPlm, kLegFaceShearTable, FlatRows<LegFaceShearResSize, LegFaceShearResAt>(),
                        kLegFaceShearTable, BoundRows(OutputLibraries::TorvixC(), "LegFaceShearResSize", "LegFaceShearResAt"));
}

// The output rows come from SelrixC, unlike those of ReadFactoredLegTbl, which come from TorvixC.
// The function names are strings, so a wrong one is noticed only when the table is read with isPlm
// false.
bool ReadFactoredMemberTbl(frmPelmora& win, bool isPlm) {
  return ReadDualSource(win, isPlm, kFactoredMemberTable, FlatRows<FactoredMemberResSize, FactoredMemberResAt>(),
                        kFactoredMemberOutputTable,
                        BoundRows(OutputLibraries::SelrixC(), "FactrmemberResistSize", "FactrmemberResistAt"));
}
