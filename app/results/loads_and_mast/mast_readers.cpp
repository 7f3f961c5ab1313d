/*
 * Reads the tables of the mast output and passes each to loads_report::ReadLoadsTable, which fills
 * the sheet. Constant LoadsTable descriptions say where a field lies in its record and which
 * column takes it; a RowSource fetches the records by call name from the library SelrixC, whole,
 * per load case or per member kind. Where columns alone cannot give the layout, a RecordRows rule
 * makes the rows from the record or its cells. The public readers join these parts, so the mast
 * output must be open in SelrixC before they are called.
 */
#include "mast_readers.h"

#include "mast_force_rows.h"
#include "output_readers.h"
#include "resist_ratio_rows.h"
#include "table_queries.h"

#include "selrix/g_structures.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace mast_report {

namespace {

using namespace selrix::g_structures;
using loader::Cell;
using loader::Column;
using loader::RealText;
using loads_report::LoadsTable;
using loads_report::RecordRows;
using loads_report::RowShading;
using loads_report::SheetShading;

// The mast output's tables: lookup of any report kind, rows the sheet refuses passed over, shaded
// once they have rows.
constexpr LoadsTable mastTable(std::string_view title, std::size_t recordSize, std::span<const Column> columns,
                               std::span<const Column> markers = {}) {
  // Shading and the tolerance for refused rows are set here once; ReadMastForcesTbl is the one
  // reader that turns its table's shading off.
  return {.title = title, .recordSize = recordSize, .columns = columns, .shading = SheetShading::WithRows,
          .markers = markers, .appendMustSucceed = false};
}

// Reals at these offsets into columns 1, 2, ...
template <std::size_t N> constexpr std::array<Column, N> mastReals(const std::array<std::size_t, N>& offsets) {
  // Column numbers start at 1 while the index of the offsets starts at 0: the third offset, k = 2,
  // goes to column 3.
  std::array<Column, N> columns{};
  for (std::size_t k = 0; k < N; ++k) columns[k] = RealText(static_cast<std::int16_t>(k + 1), offsets[k]);
  return columns;
}

// N consecutive reals from offset, each followed by the letters of its load case (the byte of
// `marks` in its turn), from column `column` on.
template <std::size_t N> struct Marked {
  std::array<Column, N> values{};
  std::array<Column, N> letters{};
};
// Each value takes two columns, its own and the next one for the letter. With column 2 and six
// values, the values go to 2, 4 ... 12 and the letters to 3, 5 ... 13, the last letter read from
// marks + 5. The record must hold the reals and the letters without gaps, as only the first offset
// of each is given.
template <std::size_t N> constexpr Marked<N> markedReals(std::int16_t column, std::size_t offset, std::size_t marks) {
  Marked<N> m;
  for (std::size_t k = 0; k < N; ++k) {
    const auto c = static_cast<std::int16_t>(column + 2 * k);
    m.values[k] = RealText(c, offset + k * sizeof(float));
    m.letters[k] = {static_cast<std::int16_t>(c + 1), Cell::TextWhole, marks + k, 1};
  }
  return m;
}

// A table's value columns: the leading ones, then the marked ones.
template <std::size_t L, std::size_t N>
constexpr std::array<Column, L + N> leadThenMarked(const std::array<Column, L>& lead, const Marked<N>& marked) {
  std::array<Column, L + N> columns{};
  for (std::size_t k = 0; k < L; ++k) columns[k] = lead[k];
  for (std::size_t k = 0; k < N; ++k) columns[L + k] = marked.values[k];
  return columns;
}

// The label takes column 1, and six reals in a row from val1 take columns 2 to 7; the last, k = 5,
// lies 20 bytes past val1.
constexpr auto kPropertyColumns = [] {
  std::array<Column, 7> columns{};
  columns[0] = loader::Text(1, Cell::TextWhole, offsetof(MemberProperties, label), sizeof(MemberProperties::label));
  for (std::size_t k = 0; k < 6; ++k)
    columns[k + 1] = RealText(static_cast<std::int16_t>(k + 2), offsetof(MemberProperties, val1) + k * sizeof(float));
  return columns;
}();
// Written out rather than made by mastTable: it belongs to the project and not to a load case, is
// not shaded, and with trapsErrors false passes its errors on to the caller.
constexpr LoadsTable kMemberProperties{.title = "MEMBER PROPERTIES", .recordSize = sizeof(MemberProperties),
                                       .columns = kPropertyColumns, .shading = SheetShading::Never, .repType = 2,
                                       .projectWide = true, .appendMustSucceed = false, .trapsErrors = false};

constexpr auto kDisplacementColumns = mastReals<7>(
    {offsetof(MastDisplacement, elev), offsetof(MastDisplacement, val1), offsetof(MastDisplacement, val2),
     offsetof(MastDisplacement, val3), offsetof(MastDisplacement, val4), offsetof(MastDisplacement, val5),
     offsetof(MastDisplacement, val6)});
constexpr LoadsTable kDisplacements = mastTable("MAST DISPLACEMENTS", sizeof(MastDisplacement), kDisplacementColumns);

using Rotation = AntennaRotation;
// The id is text in column 3 between the reals, so mastReals, which makes real columns alone, does
// not serve here.
constexpr Column kRotationColumns[] = {
    RealText(1, offsetof(Rotation, elev)),  RealText(2, offsetof(Rotation, azim)),
    loader::Text(3, Cell::TextClean, offsetof(Rotation, id), sizeof(Rotation::id)),
    RealText(4, offsetof(Rotation, pitch)), RealText(5, offsetof(Rotation, yaw)),
    RealText(6, offsetof(Rotation, roll)),  RealText(7, offsetof(Rotation, deviation)),
};
constexpr LoadsTable kRotations = mastTable("ANTENNA ROTATIONS", sizeof(Rotation), kRotationColumns);

constexpr auto kIndividualColumns = mastReals<5>(
    {offsetof(IndividFoundLoads, azim), offsetof(IndividFoundLoads, shear1), offsetof(IndividFoundLoads, shear2),
     offsetof(IndividFoundLoads, vertical), offsetof(IndividFoundLoads, shear)});
constexpr LoadsTable kIndividual =
    mastTable("INDIVIDUAL FOUNDATION LOADS", sizeof(IndividFoundLoads), kIndividualColumns);

// The two azimuths are not shown.
constexpr auto kTotalColumns = mastReals<8>(
    {offsetof(TotalFoundLoads, shear1), offsetof(TotalFoundLoads, shear2), offsetof(TotalFoundLoads, shear),
     offsetof(TotalFoundLoads, vertical), offsetof(TotalFoundLoads, moment1), offsetof(TotalFoundLoads, moment2),
     offsetof(TotalFoundLoads, moment), offsetof(TotalFoundLoads, torsion)});
constexpr LoadsTable kTotal = mastTable("TOTAL LOADS ON FOUNDATION", sizeof(TotalFoundLoads), kTotalColumns);

constexpr auto kMaxDisplacementMarked =
    markedReals<6>(2, offsetof(MaxMastDisplacement, val1), offsetof(MaxMastDisplacement, marks));
constexpr auto kMaxDisplacementColumns = leadThenMarked(
    std::array<Column, 1>{RealText(1, offsetof(MaxMastDisplacement, elev))}, kMaxDisplacementMarked);
constexpr LoadsTable kMaxDisplacements = mastTable("MAXIMUM MAST DISPLACEMENTS", sizeof(MaxMastDisplacement),
                                                   kMaxDisplacementColumns, kMaxDisplacementMarked.letters);

// Three leading columns, so the marked values start at 4: values in 4, 6, 8 and 10, letters in 5,
// 7, 9 and 11. A further leading column would have to move that 4 as well.
constexpr auto kMaxRotationMarked =
    markedReals<4>(4, offsetof(MaxAntennaRotation, val1), offsetof(MaxAntennaRotation, marks));
constexpr auto kMaxRotationColumns =
    leadThenMarked(std::array<Column, 3>{RealText(1, offsetof(MaxAntennaRotation, elev)),
                                         RealText(2, offsetof(MaxAntennaRotation, azim)),
                                         loader::Text(3, Cell::TextClean, offsetof(MaxAntennaRotation, id),
                                                      sizeof(MaxAntennaRotation::id))},
                   kMaxRotationMarked);
constexpr LoadsTable kMaxRotations = mastTable("MAXIMUM ANTENNA AND REFLECTOR ROTATIONS", sizeof(MaxAntennaRotation),
                                               kMaxRotationColumns, kMaxRotationMarked.letters);

constexpr auto kMaxIndividualMarked =
    markedReals<5>(1, offsetof(MaxIndividFoundLoads, val1), offsetof(MaxIndividFoundLoads, marks));
constexpr LoadsTable kMaxIndividual = mastTable("MAXIMUM INDIVIDUAL FOUNDATION LOADS", sizeof(MaxIndividFoundLoads),
                                                kMaxIndividualMarked.values, kMaxIndividualMarked.letters);

// val1 and val2 are not shown.
constexpr auto kMaxTotalMarked =
    markedReals<8>(1, offsetof(MaxTotalFoundLoads, val3), offsetof(MaxTotalFoundLoads, marks));
// The last of the eight values, 28 bytes past val3, goes to column 15 and its letter to column 16.
constexpr LoadsTable kMaxTotal = mastTable("MAXIMUM TOTAL LOADS ON FOUNDATION", sizeof(MaxTotalFoundLoads),
                                           kMaxTotalMarked.values, kMaxTotalMarked.letters);

// elev, leg, L(1), diag, L(2), horiz, L(3), brace, L(4): the two rows take their parts of it.
constexpr auto kMaxMembersMarked =
    markedReals<4>(2, offsetof(MaxTenCompMastMembers, leg), offsetof(MaxTenCompMastMembers, marks));
constexpr auto kMaxMembersColumns = leadThenMarked(
    std::array<Column, 1>{RealText(1, offsetof(MaxTenCompMastMembers, elev))}, kMaxMembersMarked);
// Tension and compression share one record layout and differ in the title and in the library calls
// that fetch them.
constexpr LoadsTable maxMembersTable(std::string_view title) {
  return mastTable(title, sizeof(MaxTenCompMastMembers), kMaxMembersColumns, kMaxMembersMarked.letters);
}
constexpr LoadsTable kMaxTension = maxMembersTable("MAXIMUM TENSION IN MAST MEMBERS");
constexpr LoadsTable kMaxCompression = maxMembersTable("MAXIMUM COMPRESSION IN MAST MEMBERS");

// Row kind 1 the elevation and the horizontals and bracing, row kind 2 the legs and diagonals.
std::vector<ReportRow> maxMembersRows(const unsigned char*, const std::vector<CellValue>& cells) {
  // Cells count from 0: 1 and 2 are the leg value and its letter, 3 and 4 the diagonal's.
  constexpr std::size_t kLegsAndDiagonals[] = {1, 2, 3, 4};
  // Both rows keep the full width, with blanks where the other row has its values, so the columns
  // stay in line.
  ReportRow first{1, cells}, second{2, std::vector<CellValue>(cells.size(), std::string())};
  for (const std::size_t c : kLegsAndDiagonals) {
    if (c >= cells.size()) break;
    first.cells[c] = std::string();
    second.cells[c] = cells[c];
  }
  return {first, second};
}

// This list and the next are indexed by member kind less 1, so their order must follow kLegs to
// kHorizontalBracing.
constexpr std::array<const char*, 4> kForceTitles{"FORCES IN MAST LEGS", "FORCES IN MAST DIAGONALS",
                                                  "FORCES IN MAST HORIZONTALS", "FORCES IN HORIZONTAL BRACING"};
constexpr std::array<const char*, 4> kRatioTitles{
    "FORCE/RESISTANCE RATIO IN LEGS", "FORCE/RESISTANCE RATIO IN DIAGONALS", "FORCE/RESISTANCE RATIO IN HORIZONTALS",
    "FORCE/RESISTANCE RATIO IN INTERNAL BRACING"};

// A real of the record as the report shows it.
double mastReal(const unsigned char* record, std::size_t offset) {
  // The ratios take this path, each value as it is copied; the force records keep raw floats,
  // converted when a cell is placed.
  return ShownReal(loader::FieldAt<float>(record, offset));
}

// The rows of the output's tables held per member kind: Size(kind) and At(kind, i, record), or
// with a load case Size(kind, lc) and At(kind, lc, i, record).
class MemberKindRows final : public loader::RowSource {
public:
  // Keeps the name pointers as given, without a copy of the text, so they must outlive the object;
  // the callers pass literals. An empty lc selects the calls without a load case.
  MemberKindRows(const char* sizeName, const char* atName, std::int32_t kind, std::optional<std::int32_t> lc)
      : sizeName_(sizeName), atName_(atName), kind_(kind), lc_(lc) {}
  std::int32_t Size() const override {
    if (lc_) return bind<std::int32_t(std::int32_t, std::int32_t)>(sizeName_)(kind_, *lc_);
    return bind<std::int32_t(std::int32_t)>(sizeName_)(kind_);
  }
  // No size is passed along with record: the buffer must be as large as the structure the library
  // writes, which the table's recordSize has to match.
  OUTPUT_ROW_COPY std::int32_t At(std::int32_t index, void* record) const override {
    if (lc_)
      return bind<std::int32_t(std::int32_t, std::int32_t, std::int32_t, void*)>(atName_)(kind_, *lc_, index,
                                                                                          record);
    return bind<std::int32_t(std::int32_t, std::int32_t, void*)>(atName_)(kind_, index, record);
  }

private:
  // The name is the only argument of the lookup, so F must spell the library's real signature. It
  // runs anew for each Size and At call.
  template <class F> static F* bind(const char* name) {
    F* f = OutputLibraries::SelrixC().Function<F>(name);
    if (!f) throw loader::TableReadError("The analysis output reader cannot be called: " +
                                         OutputLibraries::SelrixC().Error());
    return f;
  }

  const char* sizeName_;
  const char* atName_;
  std::int32_t kind_;
  std::optional<std::int32_t> lc_;
};

// n is used twice: it picks the load case in the library and the report workbook in
// ReadLoadsTable.
bool readCaseTable(frmPelmora& win, const LoadsTable& table, const char* sizeName, const char* atName,
                   std::int32_t n, const RowShading& shade) {
  const loader::BoundLoadCaseRows rows(OutputLibraries::SelrixC(), sizeName, atName, n);
  return loads_report::ReadLoadsTable(win, table, rows, n, shade);
}

// maxLc goes only to ReadLoadsTable, as the maxima calls of the library are bound without a load
// case. Without a rule, the rows come from the table's columns and markers.
bool readMaximaTable(frmPelmora& win, const LoadsTable& table, const char* sizeName, const char* atName,
                     std::int32_t maxLc, const RowShading& shade, const RecordRows& rule = {}) {
  const loader::BoundRows rows(OutputLibraries::SelrixC(), sizeName, atName);
  return loads_report::ReadLoadsTable(win, table, rows, maxLc, shade, rule);
}

}  // namespace

// Passes 0 as the load case, since the table is project-wide, and no shading function, since its
// shading is Never.
bool ReadMemberPropertiesTbl(frmPelmora& win) {
  const loader::BoundRows rows(OutputLibraries::SelrixC(), "MemberPropertiesSize", "MemberPropertiesAt");
  return loads_report::ReadLoadsTable(win, kMemberProperties, rows, 0, {});
}

bool ReadMastDisplacemntTbl(frmPelmora& win, std::int32_t n, const RowShading& shade) {
  return readCaseTable(win, kDisplacements, "MastDisplacementSize", "MastDisplacementAt", n, shade);
}

bool ReadAntennaRotTbl(frmPelmora& win, std::int32_t n, const RowShading& shade) {
  return readCaseTable(win, kRotations, "AntennaRotatSize", "AntennaRotatAt", n, shade);
}

// The table depends on the kind and on the tower's legs: kind 2 on a four-legged tower goes to
// "FORCES IN MAST DIAGONALS 4LEG". The column list is empty because the rule builds the rows from
// the raw record.
bool ReadMastForcesTbl(frmPelmora& win, std::int32_t k, std::int32_t n) {
  if (k < kLegs || k > kHorizontalBracing) return false;
  std::int16_t legs = 0;
  GetNumLegByElev(win, 0, legs, nullptr);
  // mastTable takes the title as a view, so this string must live until the table has been read.
  const std::string title = std::string(kForceTitles[static_cast<std::size_t>(k - 1)]) + (legs == 4 ? " 4LEG" : "");
  LoadsTable table = mastTable(title, sizeof(MastForces), {});
  table.shading = SheetShading::Never;
  // The second argument, the cells by column, goes unused. An error that MastForceRows throws for
  // a bad code passes through here to ReadLoadsTable.
  const RecordRows rule = [k](const unsigned char* record, const std::vector<CellValue>&) {
    MastForceRecord rec;
    rec.elev = loader::FieldAt<float>(record, offsetof(MastForces, elev));
    // Nine floats in a row from val1: val[8] is read 32 bytes past it.
    for (std::size_t j = 0; j < rec.val.size(); ++j)
      rec.val[j] = loader::FieldAt<float>(record, offsetof(MastForces, val1) + j * sizeof(float));
    rec.code1 = loader::FieldAt<std::int32_t>(record, offsetof(MastForces, code1));
    rec.code2 = loader::FieldAt<std::int32_t>(record, offsetof(MastForces, code2));
    rec.code3 = loader::FieldAt<std::int32_t>(record, offsetof(MastForces, code3));
    rec.code4 = loader::FieldAt<std::int32_t>(record, offsetof(MastForces, code4));
    return MastForceRows(k, rec);
  };
  const MemberKindRows rows("MastForcesSize", "MastForcesAt", k, n);
  return loads_report::ReadLoadsTable(win, table, rows, n, {}, rule);
}

bool ReadIndivFoundationLoadsTbl(frmPelmora& win, std::int32_t n, const RowShading& shade) {
  return readCaseTable(win, kIndividual, "IndividFoundLoadsSize", "IndividFoundLoadsAt", n, shade);
}

bool ReadTotalFoundationLoadsTbl(frmPelmora& win, std::int32_t n, const RowShading& shade) {
  return readCaseTable(win, kTotal, "TotalFoundLoadsSize", "TotalFoundLoadsAt", n, shade);
}

bool ReadMaxMastDisplacemntTbl(frmPelmora& win, std::int32_t maxLc, const RowShading& shade) {
  return readMaximaTable(win, kMaxDisplacements, "MaxMastDisplacementSize", "MaxMastDisplacementAt", maxLc, shade);
}

bool ReadMaxAntennaRotationMSTTbl(frmPelmora& win, std::int32_t maxLc, const RowShading& shade) {
  return readMaximaTable(win, kMaxRotations, "MaxAntennaRotatSize", "MaxAntennaRotatAt", maxLc, shade);
}

bool ReadMaxTenMastMembTbl(frmPelmora& win, std::int32_t maxLc, const RowShading& shade) {
  return readMaximaTable(win, kMaxTension, "MaxTensMastMembersSize", "MaxTensMastMembersAt", maxLc, shade,
                         maxMembersRows);
}

bool ReadMaxCompMastMembTbl(frmPelmora& win, std::int32_t maxLc, const RowShading& shade) {
  return readMaximaTable(win, kMaxCompression, "MaxCompMastMembersSize", "MaxCompMastMembersAt", maxLc, shade,
                         maxMembersRows);
}

// Works like ReadMastForcesTbl with a rule per member kind, but over all load cases, with shading
// and without a four-leg title. An unknown kind counts as done here, while the forces report it as
// false.
bool ReadMSTMaxForceResistRatioTbl(frmPelmora& win, std::int32_t maxLc, std::int32_t k, const RowShading& shade) {
  if (k < kLegs || k > kHorizontalBracing) return true;
  const LoadsTable table = mastTable(kRatioTitles[static_cast<std::size_t>(k - 1)], sizeof(MaxForceResistRatio), {});
  const RecordRows rule = [k](const unsigned char* record, const std::vector<CellValue>&) {
    ResistRatioRecord rec;
    rec.flag = loader::FieldAt<std::int32_t>(record, offsetof(MaxForceResistRatio, flag));
    for (std::size_t j = 0; j < rec.val.size(); ++j)
      rec.val[j] = mastReal(record, offsetof(MaxForceResistRatio, val1) + j * sizeof(float));
    return ResistRatioRows(k, rec);
  };
  // No load case is given, so Size and At are called with the kind and no case; k picks the
  // records, maxLc only the workbook.
  const MemberKindRows rows("MaxForceResistRaioSize", "MaxForceResistRaioAt", k, {});
  return loads_report::ReadLoadsTable(win, table, rows, maxLc, shade, rule);
}

bool ReadMaxIndivFoundationLoadTbl(frmPelmora& win, std::int32_t maxLc, const RowShading& shade) {
  return readMaximaTable(win, kMaxIndividual, "MaxindivFoundationLoadsSize", "MaxindivFoundationLoadsAt", maxLc,
                         shade);
}

bool ReadMaxTotalFoundationLoadTbl(frmPelmora& win, std::int32_t maxLc, const RowShading& shade) {
  return readMaximaTable(win, kMaxTotal, "MaxTotalFoundationLoadsSize", "MaxTotalFoundationLoadsAt", maxLc, shade);
}

}  // namespace mast_report
