/*
 * Turns the torsion-resistor effect records of the TorvixC output into report sheets, one per
 * level that has rows. Each public reader hands a constant table description to readCaseEffects or
 * readMaxEffects, which bind the table's calls by name and wrap them in LevelTables, so that one
 * loop, readLevels, serves both kinds. The loop copies one record at a time into a reused buffer
 * and passes it to the table's scheme, which fills the cells and appends the rows. CarriedValue is
 * the state a scheme can keep between records.
 */
#include "torsion_resistor_readers.h"

#include "output_libraries.h"
#include "output_readers.h"
#include "report_sheets.h"
#include "result_reader_frame.h"
#include "table_info.h"
#include "table_reader.h"

#include "torvix/g_structures.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

namespace gs = torvix::g_structures;
using guyed_report::CellOf;
using guyed_report::ResultSheet;
using guyed_report::Single;
using loader::FieldAt;
using loader::TableReadError;

// What a table's rows carry over from one record to the next, across the levels of one read.
struct CarriedValue {
  // Not reset between levels: a scheme that needs a fresh start on each level has to test k == 1
  // itself, as mastDiagonalEffects does.
  float previous = 0;
};

// The rows of record k (from 1) of a level's n.
using Scheme = void (*)(ResultSheet& sheet, const unsigned char* record, std::int32_t k, std::int32_t n,
                        CarriedValue& carried);

// The title is both the key of the sheet's table definition and the heading of an error message.
// The record size must be that of the structure the At call fills, because readLevels allocates
// exactly that many bytes.
struct EffectTable {
  std::string_view title;
  std::size_t recordSize;
  Scheme scheme;
  const char* name;  // the TorvixC calls' common part
};

// F is the signature the caller expects, and nothing here compares it with the library's own. A
// name that is not found throws, which keeps a null pointer out of the row loop.
template <class F> F* bound(const std::string& name) {
  F* f = OutputLibraries::TorvixC().Function<F>(name.c_str());
  if (!f) throw TableReadError("The analysis output reader cannot be called: " + OutputLibraries::TorvixC().Error());
  return f;
}

// A level's row copy through its bound TorvixC call, which takes the record of its own type.
OUTPUT_ROW_COPY std::int32_t CopyCaseEffectRow(std::int32_t (*at)(std::int32_t, std::int32_t, std::int32_t, void*),
                                               std::int32_t lc, std::int32_t t, std::int32_t i, void* record) {
  return at(lc, t, i, record);
}
OUTPUT_ROW_COPY std::int32_t CopyMaxEffectRow(std::int32_t (*at)(std::int32_t, std::int32_t, void*), std::int32_t t,
                                              std::int32_t i, void* record) {
  // The maxima calls take the row before the level, the reverse of the load-case calls, so the
  // arguments change places here.
  return at(i, t, record);
}

// The levels' tables of one read: their count, and per level its rows.
struct LevelTables {
  std::int32_t tables;
  std::function<std::int32_t(std::int32_t t)> size;
  std::function<std::int32_t(std::int32_t t, std::int32_t i, void* record)> at;
};

void readLevels(frmPelmora& win, const EffectTable& table, const TorsionResistorLevels& elevations,
                const LevelTables& levels, std::int32_t lc) {
  if (levels.tables < 1) return;
  // Checked before the workbook is fetched, so that too many levels leave no partly filled sheets.
  if (elevations.TooMany || levels.tables > kMaxTorsionResistorLevels)
    throw TableReadError("Subscript out of range: the output holds more than " +
                         std::to_string(kMaxTorsionResistorLevels) + " torsion-resistor levels");
  Workbook& book = guyed_report::ResultBook(win, lc);
  CarriedValue carried;
  std::vector<unsigned char> record(table.recordSize, 0);
  for (std::int32_t t = 1; t <= levels.tables; ++t) {
    const std::int32_t rows = levels.size(t);
    // An empty level is passed over before its elevation is needed: with 3 tables and 2 elevations
    // the read fails at the third table only if that one has rows.
    if (rows < 1) continue;
    if (static_cast<std::size_t>(t) > elevations.Elevations.size())
      throw TableReadError("The output holds " + std::to_string(levels.tables) + " tables for " +
                           std::to_string(elevations.Elevations.size()) + " torsion-resistor elevations");
    if (rows > loader::kMaxRows) throw TableReadError("Overflow: " + std::to_string(rows) + " rows");
    const TblInfo& def = loader::TableDefinition(win, table.title, -1);
    // A negative column count is raised to 0 first, since the cast to an unsigned size would turn
    // -1 into a huge number.
    ResultSheet sheet(win, book, lc, def, static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0)),
                      elevations.Elevations[static_cast<std::size_t>(t - 1)]);
    for (std::int32_t k = 1; k <= rows; ++k) {
      // A row that cannot be copied is dropped, but k still counts it: k == 1 and k == n mean
      // positions in the output, not among the rows written.
      if (levels.at(t, k - 1, record.data()) != 0) continue;
      table.scheme(sheet, record.data(), k, rows, carried);
    }
  }
}

// Builds the call names from the table's common part: EffConOnLeg gives EffConOnLegTblSize,
// EffConOnLegAt and EffConOnLegNumTbls. The lambdas fix the load case, so that readLevels deals
// with level and row alone.
bool readCaseEffects(frmPelmora& win, const EffectTable& table, std::int32_t lc) {
  return guyed_report::ReadTrapped(win, table.title, [&] {
    const std::string name = table.name;
    auto* size = bound<std::int32_t(std::int32_t, std::int32_t)>(name + "TblSize");
    auto* at = bound<std::int32_t(std::int32_t, std::int32_t, std::int32_t, void*)>(name + "At");
    // The tables alone say how many levels the load case has; the list gives their elevations.
    readLevels(win, table, ReadTorsionResistorLevels(),
               {bound<std::int32_t(std::int32_t)>(name + "NumTbls")(lc), [&](std::int32_t t) { return size(lc, t); },
                [&](std::int32_t t, std::int32_t i, void* r) { return CopyCaseEffectRow(at, lc, t, i, r); }},
               lc);
  });
}

// The elevation list supplies the number of levels here, and maxLC selects the workbook without
// being passed to the output's calls.
bool readMaxEffects(frmPelmora& win, const EffectTable& table, std::int32_t maxLC) {
  return guyed_report::ReadTrapped(win, table.title, [&] {
    const std::string name = table.name;
    auto* size = bound<std::int32_t(std::int32_t)>(name + "Size");
    auto* at = bound<std::int32_t(std::int32_t, std::int32_t, void*)>(name + "At");
    const TorsionResistorLevels levels = ReadTorsionResistorLevels();
    // One more than the limit gets past the test for no tables and reaches the range error in
    // readLevels, whatever the list itself holds.
    const auto count = levels.TooMany ? kMaxTorsionResistorLevels + 1
                                      : static_cast<std::int32_t>(levels.Elevations.size());
    readLevels(win, table, levels,
               {count, size, [&](std::int32_t t, std::int32_t i, void* r) { return CopyMaxEffectRow(at, t, i, r); }},
               maxLC);
  });
}

// Cells 0, 1, ... from the record's values at 0, 4, ...
void valuesInOrder(ResultSheet& sheet, const unsigned char* record, std::size_t values) {
  // The offset passes through an 8-bit type, so at most 64 values can be addressed; the largest
  // use here is 9, the last at offset 32.
  for (std::size_t c = 0; c < values; ++c)
    sheet.Cell(c) = sheet.Value(record, Single(static_cast<std::uint8_t>(4 * c)), c);
}

// A panel boundary: the value in cell 1 alone, column set 1.
void boundaryRow(ResultSheet& sheet, float value) {
  // Blanks the whole row so that no other value shows beside the boundary. The test keeps size() -
  // 1 from wrapping round when there are no cells.
  if (!sheet.cells.empty()) sheet.Empty(0, sheet.cells.size() - 1);
  sheet.Cell(1) = static_cast<double>(value);
  sheet.Append(1);
}

// A mast member's data row, column set 2: cell 0 as given, cell 1 empty, the rest from cell 2 on.
void memberRow(ResultSheet& sheet, const unsigned char* record, const CellOf& first, std::span<const CellOf> rest) {
  sheet.Cell(0) = sheet.Value(record, first, 0);
  // Cell 1 is the boundary rows' column, so it stays blank beside member data.
  sheet.Cell(1) = std::string();
  for (std::size_t c = 0; c < rest.size(); ++c) sheet.Cell(c + 2) = sheet.Value(record, rest[c], c + 2);
  sheet.Append(2);
}

template <std::size_t Values> void plainEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t,
                                                std::int32_t, CarriedValue&) {
  valuesInOrder(sheet, record, Values);
  sheet.Append(0);
}

// The connections: a row opens a group when its first value differs from the last one shown,
// whatever the level.
template <std::size_t Values> void connectionEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t,
                                                     std::int32_t, CarriedValue& carried) {
  valuesInOrder(sheet, record, Values);
  const float v1 = FieldAt<float>(record, 0);
  // After some other value, first values 30, 30, 45 get column sets 1, 2, 1, and the second row's
  // cell 0 is blanked so that the 30 is not repeated.
  if (v1 != carried.previous) {
    carried.previous = v1;
    sheet.Append(1);
  } else {
    sheet.Cell(0) = std::string();
    sheet.Append(2);
  }
}

// V3, then V4 to V6.
constexpr CellOf kMemberEffectCells[] = {Single(12), Single(16), Single(20)};

// Each record brings both of its boundaries, so nothing is carried over. Records (100, 80) and
// (80, 60) give 100, data, 80, data, 60: the second does not repeat the 80, because v1 is written
// for the first record alone.
void mastLegEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t k, std::int32_t, CarriedValue&) {
  const float v1 = FieldAt<float>(record, 0), v2 = FieldAt<float>(record, 4);
  if (k == 1) boundaryRow(sheet, v1);
  memberRow(sheet, record, Single(8), kMemberEffectCells);
  if (v2 != v1) boundaryRow(sheet, v2);
}

// Several records can share a boundary, so one is written when v1 changes. First values 100, 100,
// 80 with a last second value of 60 give 100, data, data, 80, data, 60.
void mastDiagonalEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t k, std::int32_t n,
                         CarriedValue& carried) {
  const float v1 = FieldAt<float>(record, 0);
  // The carried value may still be the last boundary of the level before and equal this level's
  // first, hence the test of k.
  if (k == 1 || v1 != carried.previous) {
    boundaryRow(sheet, v1);
    carried.previous = v1;
  }
  memberRow(sheet, record, Single(8), kMemberEffectCells);
  if (k == n) boundaryRow(sheet, FieldAt<float>(record, 4));
}

// The maxima: markers as the two stored characters of a piece, or as the letters of its first.
constexpr CellOf piece(std::uint8_t markers, std::uint8_t position) {
  // Positions count from 1: position 3 gives the characters at markers + 2 and markers + 3.
  return guyed_report::Text(static_cast<std::uint8_t>(markers + position - 1), 2);
}

void maxMemberEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t k, std::int32_t, CarriedValue&) {
  constexpr std::uint8_t markers = offsetof(gs::MaxEffOutrMemb, label);
  // The heading comes from the row's place, not from the record, so the output's row order decides
  // it.
  sheet.Cell(0) = std::string(k == 1 ? "Tension" : "Compression");
  const CellOf cells[] = {Single(0), piece(markers, 1), Single(4), piece(markers, 3)};
  for (std::size_t c = 0; c < 4; ++c) sheet.Cell(c + 1) = sheet.Value(record, cells[c], c + 1);
  sheet.Append(0);
}

void maxConnectionEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t, std::int32_t,
                          CarriedValue&) {
  constexpr std::uint8_t markers = offsetof(gs::MaxEffConOnLegFace, label);
  sheet.Cell(0) = sheet.Value(record, Single(0), 0);
  // Values and markers alternate: p = 2 puts the value at offset 12 into cell 5 and the characters
  // at positions 5 and 6 into cell 6. The last pass fills cells 9 and 10.
  for (std::uint8_t p = 0; p < 5; ++p) {
    sheet.Cell(1 + 2 * p) = sheet.Value(record, Single(static_cast<std::uint8_t>(4 + 4 * p)), 1 + 2 * p);
    sheet.Cell(2 + 2 * p) = sheet.Value(record, piece(markers, static_cast<std::uint8_t>(1 + 2 * p)), 2 + 2 * p);
  }
  sheet.Append(0);
}

constexpr std::uint8_t kMastMaxMarkers = offsetof(gs::MaxEffConOnMastLegDiag, label);
constexpr CellOf kMaxMemberEffectCells[] = {Single(12), guyed_report::Letters(kMastMaxMarkers, 1), Single(16),
                                            guyed_report::Letters(kMastMaxMarkers, 3)};

void maxMastMemberEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t k, std::int32_t n,
                          CarriedValue&) {
  const float top = FieldAt<float>(record, 0);
  // A top of 0 continues the panel of the row above, while a first row gets its boundary even at
  // 0. Tops 100, 0, 80 give 100, data, data, 80, data, then the last record's second value.
  if (k == 1 || top != 0) boundaryRow(sheet, top);
  memberRow(sheet, record, Single(8), kMaxMemberEffectCells);
  if (k == n) boundaryRow(sheet, FieldAt<float>(record, 4));
}

void maxHorizontalEffects(ResultSheet& sheet, const unsigned char* record, std::int32_t, std::int32_t,
                          CarriedValue&) {
  constexpr std::uint8_t markers = offsetof(gs::MaxEffConOnMastHoriz, label);
  // The first two values change places: offset 4 goes to cell 0 and offset 0 to cell 1.
  const CellOf cells[] = {Single(4),  Single(0), Single(8), guyed_report::Letters(markers, 1),
                          Single(12), guyed_report::Letters(markers, 3)};
  for (std::size_t c = 0; c < 6; ++c) sheet.Cell(c) = sheet.Value(record, cells[c], c);
  sheet.Append(0);
}

// The template argument counts the leading 32-bit values shown and must stay within the record: 4
// of them take its first 16 bytes.
constexpr EffectTable kMembers{"EFFECTS IN OUTRIGGER MEMBERS", sizeof(gs::TREffectinMember), plainEffects<4>,
                               "EffOutrigMember"};
constexpr EffectTable kConOnLegs{"EFFECTS IN CONNECTION ON LEGS", sizeof(gs::TREffectinConctonLeg),
                                 connectionEffects<9>, "EffConOnLeg"};
constexpr EffectTable kConOnFaces{"EFFECTS IN CONNECTION ON FACES", sizeof(gs::TREffectinConctonFace),
                                  connectionEffects<7>, "EffConOnFace"};
constexpr EffectTable kMastLegs{"EFFECTS IN MAST LEGS", sizeof(gs::TREffectinMastLeg), mastLegEffects,
                                "EffinMastleg"};
constexpr EffectTable kMastDiagonals{"EFFECTS IN MAST DIAGONALS", sizeof(gs::TREffectinMastDiag),
                                     mastDiagonalEffects, "EffinMastDiag"};
constexpr EffectTable kMastHorizontals{"EFFECTS IN MAST HORIZONTALS", sizeof(gs::TREffectinMastHoriz),
                                       plainEffects<5>, "EffinMastHoriz"};

constexpr EffectTable kMaxMembers{"MAXIMUM EFFECTS IN OUTRIGGER MEMBERS", sizeof(gs::MaxEffOutrMemb),
                                  maxMemberEffects, "MaxEffInOutrigMemb"};
constexpr EffectTable kMaxConOnLegs{"MAXIMUM EFFECTS IN CONNECTION ON LEGS", sizeof(gs::MaxEffConOnLegFace),
                                    maxConnectionEffects, "MaxEffInConLeg"};
constexpr EffectTable kMaxConOnFaces{"MAXIMUM EFFECTS IN CONNECTION ON FACES", sizeof(gs::MaxEffConOnLegFace),
                                     maxConnectionEffects, "MaxEffInConFace"};
constexpr EffectTable kMaxMastLegs{"MAXIMUM EFFECTS IN MAST LEGS", sizeof(gs::MaxEffConOnMastLegDiag),
                                   maxMastMemberEffects, "MaxEffInMastLeg"};
constexpr EffectTable kMaxMastDiagonals{"MAXIMUM EFFECTS IN MAST DIAGONALS", sizeof(gs::MaxEffConOnMastLegDiag),
                                        maxMastMemberEffects, "MaxEffInMastDiag"};
constexpr EffectTable kMaxMastHorizontals{"MAXIMUM EFFECTS IN MAST HORIZONTALS", sizeof(gs::MaxEffConOnMastHoriz),
                                          maxHorizontalEffects, "MaxEffInMastHoriz"};

}  // namespace

namespace guyed_report {

bool ReadEffMembersTbl(frmPelmora& win, std::int32_t lc) { return readCaseEffects(win, kMembers, lc); }
bool ReadEffConOnLegTbl(frmPelmora& win, std::int32_t lc) { return readCaseEffects(win, kConOnLegs, lc); }
bool ReadEffConOnFaceTbl(frmPelmora& win, std::int32_t lc) { return readCaseEffects(win, kConOnFaces, lc); }
bool ReadEffinMastlegTbl(frmPelmora& win, std::int32_t lc) { return readCaseEffects(win, kMastLegs, lc); }
bool ReadEffinMastDiagTbl(frmPelmora& win, std::int32_t lc) { return readCaseEffects(win, kMastDiagonals, lc); }
bool ReadEffinMastHorizTbl(frmPelmora& win, std::int32_t lc) { return readCaseEffects(win, kMastHorizontals, lc); }

bool ReadMaxEffInOutrigMembTbl(frmPelmora& win, std::int32_t maxLC) { return readMaxEffects(win, kMaxMembers, maxLC); }
bool ReadMaxEffInConLegTbl(frmPelmora& win, std::int32_t maxLC) { return readMaxEffects(win, kMaxConOnLegs, maxLC); }
bool ReadMaxEffInConFaceTbl(frmPelmora& win, std::int32_t maxLC) { return readMaxEffects(win, kMaxConOnFaces, maxLC); }
bool ReadMaxEffInMastLegTbl(frmPelmora& win, std::int32_t maxLC) { return readMaxEffects(win, kMaxMastLegs, maxLC); }
bool ReadMaxEffInMastDiagTbl(frmPelmora& win, std::int32_t maxLC) {
  return readMaxEffects(win, kMaxMastDiagonals, maxLC);
}
bool ReadMaxEffInMastHorizTbl(frmPelmora& win, std::int32_t maxLC) {
  return readMaxEffects(win, kMaxMastHorizontals, maxLC);
}

}  // namespace guyed_report
