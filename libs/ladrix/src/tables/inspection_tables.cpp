// The inspection formula tables [5_1] to [5_17] and the inspection measurement tables.
//
// Their rows follow one rule, so each table declares only its slot and its writer's arguments in order:
// the file row holds the arguments packed in that order (what does not fit the 72-byte payload is
// dropped), and the record holds the numbers first, then the texts with the row id (the first argument)
// last of them, then the characters, then the comment.

#include <array>
#include <cassert>
#include <cstring>
#include <string>

#include "table_pattern.h"

using namespace g_structures;
using ladrix::Field;
using ladrix::FieldType;
using ladrix::TableSpec;

namespace {

// Width in bytes of a row id in the file. In the record an id takes 9 bytes, because texts get one
// more for the NUL.
constexpr int16_t kIdWidth = 8;
// Upper bound on the arguments of one table, the id included. The longest row here, [5_12], has
// 19. The tables are constexpr, so a row that ran past this array would fail to compile.
constexpr size_t kMaxArguments = 20;

// Describes one table's row twice over: where each writer argument lies in the file payload and
// where it lies in the in-memory record. A row is built by chaining calls in the writer's argument
// order, and each call returns a new layout, so a shared prefix can be extended without changing
// it. As the same object serves writing and reading, both agree on the offsets.
class RowLayout {
public:
  // An id is a plain text of fixed width. What makes it the row id is being argument 0, so this
  // has to come first in the chain; at a later position it would be placed among the other texts.
  constexpr RowLayout id() const { return text(kIdWidth); }
  constexpr RowLayout text(int16_t width) const { return with(FieldType::Text, width); }
  // Adds n floats by recursion, one per step, and stops at exactly 0, so n must not be negative.
  constexpr RowLayout reals(int n = 1) const { return n == 0 ? *this : with(FieldType::Float, 4).reals(n - 1); }
  constexpr RowLayout integer() const { return with(FieldType::Int32, 4); }
  // One byte in the file but two in the record, where a NUL follows it.
  constexpr RowLayout character() const { return with(FieldType::Byte, 1); }

  // The stored arguments: the leading ones that fit the payload.
  ladrix::Fields file() const { return {fields_.data(), static_cast<size_t>(stored_)}; }
  // Unlike file(), this reaches every declared argument, including those that do not fit the
  // payload, since the record has room for all of them.
  const Field& argument(size_t i) const { return fields_[i]; }
  size_t count() const { return static_cast<size_t>(count_); }
  // Tells whether Rec matches the computed layout. The comment member follows all arguments, so
  // its offset must equal the sum of their record sizes. For an id and six reals that is 6 * 4 + 9
  // = 33. The check covers the total size, not the order or type of the members before the
  // comment, so two swapped floats in a record would pass unnoticed.
  template <class Rec> bool laysOut() const {
    return ladrix::isRowRecord<Rec>() && offsetof(Rec, comment) == static_cast<size_t>(recordBytes_);
  }

private:
  // Works on a copy and leaves the layout it was called on as it was, which is what lets constants
  // such as kSevenValues be used by several tables. The two zero offsets are placeholders that
  // layOut() fills in.
  constexpr RowLayout with(FieldType type, int16_t width) const {
    RowLayout l = *this;
    l.fields_[static_cast<size_t>(l.count_++)] = Field{0, 0, type, width};
    l.layOut();
    return l;
  }

  // Recomputes all offsets from scratch after each added argument. File offsets of earlier
  // arguments stay put, but record offsets do not: a number added after an id pushes the id back.
  // With the id alone it sits at record offset 0, after one real at 4, after six reals at 24.
  constexpr void layOut() {
    int16_t payload = 0;
    stored_ = 0;
    for (int i = 0; i < count_; ++i) {
      Field& f = fields_[static_cast<size_t>(i)];
      f.payload = payload;
      payload = static_cast<int16_t>(payload + f.width);
      // The end offset grows with each argument, so once one ends past the payload all later ones
      // do too, and the stored ones form a leading run that a count can describe. [5_11] ends at
      // exactly 8 + 16 * 4 = 72 and is stored whole; [5_12] needs 19 * 4 = 76, so 18 of its 19
      // numbers are stored.
      if (payload <= ladrix::kPayloadSize && stored_ == i) ++stored_;
    }
    int16_t record = 0;
    // One pass over the arguments, placing those of one group in argument order. The passes share
    // the running record offset, so each group starts where the previous one ended; extra is the
    // room for a NUL.
    auto place = [&](auto&& belongs, int16_t extra) {
      for (int i = 0; i < count_; ++i) {
        Field& f = fields_[static_cast<size_t>(i)];
        if (!belongs(i, f)) continue;
        f.record = record;
        record = static_cast<int16_t>(record + f.width + extra);
      }
    };
    auto isNumber = [](int, const Field& f) { return f.type == FieldType::Float || f.type == FieldType::Int32; };
    auto isOtherText = [](int i, const Field& f) { return f.type == FieldType::Text && i > 0; };
    auto isRowId = [](int i, const Field& f) { return f.type == FieldType::Text && i == 0; };
    auto isCharacter = [](int, const Field& f) { return f.type == FieldType::Byte; };
    // The order of these four passes is the member order the record structs must have. The
    // four-byte numbers come first and only bytes follow, so the offsets run on without padding.
    // For kGuyAssemblies the eight reals fill 0 to 31, the six-character text starts at 32, the id
    // at 39, the character at 48 and the comment at 50.
    place(isNumber, 0);
    place(isOtherText, 1);  // texts and characters carry a NUL in the record
    place(isRowId, 1);
    place(isCharacter, 1);
    recordBytes_ = record;
  }

  // In argument order, which is also file order; the record order exists only in each field's
  // record offset.
  std::array<Field, kMaxArguments> fields_{};
  int count_ = 0;
  // How many leading arguments fit the payload; at most count_.
  int stored_ = 0;
  // Bytes taken by all arguments in the record, thus the offset where its comment must start.
  int16_t recordBytes_ = 0;
};

// Joins the place of a table's chain with the layout of its rows. Writer and reader of a table
// take the same constant, so changing a row here changes both, and also how rows in existing files
// are interpreted.
struct InspectionTable {
  TableSpec spec;
  RowLayout row;
};

// The tables have no title. Record and offset form the slot that identifies a table's chain, so no
// two tables may use the same pair. Slots within one record are at least 8 apart here.
constexpr InspectionTable chain(int32_t record, int32_t offset, RowLayout row) {
  return {{.title = nullptr, .slot = {record, offset}}, row};
}

// Shared by [5_1], [5_2], [5_3], [5_6] and [5_7]: 8 + 6 * 4 = 32 bytes in the file.
constexpr RowLayout kSevenValues = RowLayout().id().reals(6);
// Shared by [5_4] and [5_5]. The integer is the fifth value, between the reals, both in the file
// and in the record, because integers and reals form one group there.
constexpr RowLayout kEightValues = RowLayout().id().reals(4).integer().reals(2);

// [5_1] to [5_17], in order.
constexpr InspectionTable kFormulaTables[] = {
    chain(10, 0, kSevenValues),  // [5_1]
    chain(10, 8, kSevenValues),  // [5_2]
    chain(10, 16, kSevenValues),  // [5_3]
    chain(10, 24, kEightValues),  // [5_4]
    chain(10, 32, kEightValues),  // [5_5]
    chain(10, 40, kSevenValues),  // [5_6]
    chain(10, 48, kSevenValues),  // [5_7]
    chain(10, 56, RowLayout().id().reals(13)),  // [5_8]
    chain(10, 64, RowLayout().reals(2).integer().integer().reals(10)),  // [5_9]
    chain(10, 72, RowLayout().id().reals(7)),  // [5_10]
    chain(11, 0, RowLayout().id().reals(16)),  // [5_11]
    chain(11, 8, RowLayout().integer().reals(18)),  // [5_12]
    chain(11, 16, RowLayout().reals(1).integer().reals(8)),  // [5_13]
    chain(11, 24, RowLayout().reals(7)),  // [5_14]
    chain(11, 32, RowLayout().reals(6)),  // [5_15]
    chain(11, 40, RowLayout().id().reals(17)),  // [5_16]
    chain(11, 48, RowLayout().reals(1).integer().character().integer().reals(10)),  // [5_17]
};
// table5(n) finds a table by its position, so the array must hold all seventeen in numerical
// order. This catches a missing or surplus entry but not two swapped ones. The lookup itself
// checks no range: n must be 1 to 17.
static_assert(std::size(kFormulaTables) == 17);

// Table [5_n].
constexpr const InspectionTable& table5(int n) { return kFormulaTables[n - 1]; }

constexpr InspectionTable kTransitLocation = chain(12, 0, RowLayout().id().reals(4).integer());
constexpr InspectionTable kTransitReadings = chain(12, 8, RowLayout().id().reals(5));
// In the file the character and the six-byte text lie between the reals, so the reals behind them
// start at odd or unaligned offsets. In the record the reals are together at the front.
constexpr InspectionTable kGuyAssemblies =
    chain(12, 24, RowLayout().id().reals(2).character().reals(1).text(6).reals(5));
constexpr InspectionTable kGuySpread = chain(12, 64, RowLayout().id().reals(5));
constexpr InspectionTable kIP2Part1 = chain(12, 72, RowLayout().id().character().reals(4));
constexpr InspectionTable kIP2Part2 = chain(13, 64, RowLayout().id().character().reals(5));
// Two characters in one row: with five reals and the id before them they take record offsets 29
// and 31, each followed by its NUL, and the comment starts at 33.
constexpr InspectionTable kIP2OnAC = chain(13, 72, RowLayout().id().character().reals(2).character().reals(3));
constexpr InspectionTable kTowerVerticality = chain(13, 0, RowLayout().reals(7));
constexpr InspectionTable kTowerTwist = chain(13, 8, RowLayout().reals(5));
// Offset 50, clear of the report print flags at 32 to 41.
constexpr InspectionTable kGuyPulseSwing = chain(13, 50, RowLayout().reals(5).integer().reals(4));
// The text takes file bytes 12 to 26. In the record it follows the seven reals at offset 28, ahead
// of the id at 44.
constexpr InspectionTable kMeasuredGuyTensions =
    chain(13, 16, RowLayout().id().reals(1).text(15).reals(6).character());
constexpr InspectionTable kMeasuredTurnGaps = chain(13, 24, RowLayout().id().reals(8));

// Guy tensions by kind (swing, pulse, tangent intercept, direct reading); the kind is not stored.
constexpr RowLayout kGuyTensionRow =
    RowLayout().id().reals(1).integer().reals(1).integer().reals(1).integer().reals(3).character();
// Number of kinds, and the bound for indexing both kGuyTensions and m_guyTensions. A further kind
// needs a chain in the array below and room in m_guyTensions as well.
constexpr int32_t kGuyTensionKinds = 4;
// Indexed by kind. As the kind is not part of the row, the chain a row hangs in is what tells its
// kind, so reordering these entries would give existing rows another kind.
constexpr InspectionTable kGuyTensions[kGuyTensionKinds] = {
    chain(12, 32, kGuyTensionRow), chain(12, 40, kGuyTensionRow), chain(12, 48, kGuyTensionRow),
    chain(12, 56, kGuyTensionRow)};

// Guards the places where a caller's kind is used as an index.
bool isGuyTensionKind(int32_t kind) { return kind >= 0 && kind < kGuyTensionKinds; }

// One writer argument into its field of the record.
void put(const Field& f, char* rec, float v) {
  // The C++ type of the argument picks the overload, and the assertion checks that the table
  // declares the same type at that position. It catches a writer whose parameters and row
  // declaration have drifted apart, in builds where assertions are on.
  assert(f.type == FieldType::Float);
  std::memcpy(rec + f.record, &v, sizeof v);
}
void put(const Field& f, char* rec, int32_t v) {
  assert(f.type == FieldType::Int32);
  std::memcpy(rec + f.record, &v, sizeof v);
}
void put(const Field& f, char* rec, char v) {
  assert(f.type == FieldType::Byte);
  // Sets just the character; the NUL behind it comes from the record having been zeroed
  // beforehand.
  rec[f.record] = v;
}
void put(const Field& f, char* rec, const char* text) {
  assert(f.type == FieldType::Text);
  // Copies at most the column width and no terminator, so the zeroed record must supply the NUL;
  // the layout reserves one byte past the width for it. An id of ten characters keeps its first
  // eight. A null text leaves the column empty.
  if (text) std::memcpy(rec + f.record, text, strnlen(text, static_cast<size_t>(f.width)));
}

}  // namespace

// Builds a zeroed record, puts each argument at its record offset and appends the stored columns
// to the table's chain. Table is a template parameter because InspectionTable belongs to the
// unnamed namespace above and the class declaration cannot name it. Rec has to be given by the
// caller, as nothing in the arguments determines it. The result is whatever appendFields returns.
template <class Rec, class Table, class... Args>
int32_t CLadrix::appendInspectionRow(const Table& table, const Args&... args) {
  // Checks that the record struct fits the layout and that the writer passes exactly as many
  // arguments as the table declares. With fewer, trailing columns would stay zero; with more,
  // values would go to fields that were not declared.
  assert(table.row.template laysOut<Rec>() && table.row.count() == sizeof...(Args));
  // The zeroing matters: put() writes no NULs and skips null texts.
  Rec rec{};
  size_t i = 0;
  (put(table.row.argument(i++), reinterpret_cast<char*>(&rec), args), ...);
  // file() leaves out arguments beyond the payload, so a value can be in rec and still not reach
  // the file.
  return appendFields(table.spec, table.row.file(), rec);
}

// The reading counterpart. Rec is deduced from the vector, so the element type of the member
// passed in selects the record struct, and the assertion checks it against the table. Columns that
// were not stored are not among the fields given to readRows either.
template <class Rec, class Table>
int32_t CLadrix::readInspectionRows(const Table& table, std::vector<Rec>& rows) {
  assert(table.row.template laysOut<Rec>());
  return readRows(table.spec, table.row.file(), rows);
}

// Makes TR one of L, N or R in rows held in memory. Any other character, including a zero byte or
// a lower-case letter, is logged and becomes N. The file is not changed, so the same row is logged
// again on the next read.
template <class Rec> void CLadrix::settleTR(std::vector<Rec>& rows) {
  for (Rec& r : rows) {
    const char tr = r.TR[0];
    if (tr == 'L' || tr == 'N' || tr == 'R') continue;
    log("Guytension.TR = " + std::string(1, tr));
    r.TR[0] = 'N';
  }
}

// --- formula tables ---

int32_t CLadrix::WriteTable5_1(const char* ID, float value1, float value2, float value3, float value4,
                               float value5, float value6) {
  return appendInspectionRow<BRVRECSevenValues>(table5(1), ID, value1, value2, value3, value4, value5, value6);
}
int32_t CLadrix::WriteTable5_2(const char* ID, float value1, float value2, float value3, float value4,
                               float value5, float value6) {
  return appendInspectionRow<BRVRECSevenValues>(table5(2), ID, value1, value2, value3, value4, value5, value6);
}
int32_t CLadrix::WriteTable5_3(const char* ID, float value1, float value2, float value3, float value4,
                               float value5, float value6) {
  return appendInspectionRow<BRVRECSevenValues>(table5(3), ID, value1, value2, value3, value4, value5, value6);
}
// value5 is an integer amid reals; passing it on as a float would trip the type assertion in
// put().
int32_t CLadrix::WriteTable5_4(const char* ID, float value1, float value2, float value3, float value4,
                               int32_t value5, float value6, float value7) {
  return appendInspectionRow<BRVRECEightValues>(table5(4), ID, value1, value2, value3, value4, value5, value6,
                                                value7);
}
int32_t CLadrix::WriteTable5_5(const char* ID, float value1, float value2, float value3, float value4,
                               int32_t value5, float value6, float value7) {
  return appendInspectionRow<BRVRECEightValues>(table5(5), ID, value1, value2, value3, value4, value5, value6,
                                                value7);
}
int32_t CLadrix::WriteTable5_6(const char* ID, float value1, float value2, float value3, float value4,
                               float value5, float value6) {
  return appendInspectionRow<BRVRECSevenValues>(table5(6), ID, value1, value2, value3, value4, value5, value6);
}
int32_t CLadrix::WriteTable5_7(const char* ID, float value1, float value2, float value3, float value4,
                               float value5, float value6) {
  return appendInspectionRow<BRVRECSevenValues>(table5(7), ID, value1, value2, value3, value4, value5, value6);
}
int32_t CLadrix::WriteTable5_8(const char* ID, float value1, float value2, float value3, float value4,
                               float value5, float value6, float value7, float value8, float value9, float value10,
                               float value11, float value12, float value13) {
  return appendInspectionRow<BRVREC58>(table5(8), ID, value1, value2, value3, value4, value5, value6, value7,
                                       value8, value9, value10, value11, value12, value13);
}
// No id in this row, so the record holds numbers alone and its comment starts at 14 * 4 = 56.
int32_t CLadrix::WriteTable5_9(float value1, float value2, int32_t value3, int32_t value4, float value5,
                               float value6, float value7, float value8, float value9, float value10, float value11,
                               float value12, float value13, float value14) {
  return appendInspectionRow<BRVREC59>(table5(9), value1, value2, value3, value4, value5, value6, value7, value8,
                                       value9, value10, value11, value12, value13, value14);
}
int32_t CLadrix::WriteTable5_10(const char* ID, float value1, float value2, float value3, float value4,
                                float value5, float value6, float value7) {
  return appendInspectionRow<BRVREC510>(table5(10), ID, value1, value2, value3, value4, value5, value6, value7);
}
// Fills the payload to the last byte: 8 for the id and 64 for the sixteen reals. A further column
// would not be stored.
int32_t CLadrix::WriteTable5_11(const char* ID, float value1, float value2, float value3, float value4,
                                float value5, float value6, float value7, float value8, float value9,
                                float value10, float value11, float value12, float value13, float value14,
                                float value15, float value16) {
  return appendInspectionRow<BRVREC511>(table5(11), ID, value1, value2, value3, value4, value5, value6, value7,
                                        value8, value9, value10, value11, value12, value13, value14, value15,
                                        value16);
}
// The nineteen numbers need 76 bytes, so value19 is set in the record but does not reach the file.
int32_t CLadrix::WriteTable5_12(int32_t value1, float value2, float value3, float value4, float value5,
                                float value6, float value7, float value8, float value9, float value10,
                                float value11, float value12, float value13, float value14, float value15,
                                float value16, float value17, float value18, float value19) {
  return appendInspectionRow<BRVREC512>(table5(12), value1, value2, value3, value4, value5, value6, value7, value8,
                                        value9, value10, value11, value12, value13, value14, value15, value16,
                                        value17, value18, value19);
}
int32_t CLadrix::WriteTable5_13(float value1, int32_t value2, float value3, float value4, float value5,
                                float value6, float value7, float value8, float value9, float value10) {
  return appendInspectionRow<BRVRECTenValues>(table5(13), value1, value2, value3, value4, value5, value6, value7,
                                              value8, value9, value10);
}
int32_t CLadrix::WriteTable5_14(float value1, float value2, float value3, float value4, float value5,
                                float value6, float value7) {
  return appendInspectionRow<BRVREC514>(table5(14), value1, value2, value3, value4, value5, value6, value7);
}
int32_t CLadrix::WriteTable5_15(float value1, float value2, float value3, float value4, float value5,
                                float value6) {
  return appendInspectionRow<BRVREC515>(table5(15), value1, value2, value3, value4, value5, value6);
}
// The id and seventeen reals need 76 bytes, so value17 is not stored; value16 ends exactly at byte
// 72.
int32_t CLadrix::WriteTable5_16(const char* ID, float value1, float value2, float value3, float value4,
                                float value5, float value6, float value7, float value8, float value9,
                                float value10, float value11, float value12, float value13, float value14,
                                float value15, float value16, float value17) {
  return appendInspectionRow<BRVREC516>(table5(16), ID, value1, value2, value3, value4, value5, value6, value7,
                                        value8, value9, value10, value11, value12, value13, value14, value15,
                                        value16, value17);
}
// The single character shifts the rest of the file row: value3 is at byte 8 and value4 at byte 9.
// In the record value4 is at offset 8, and value3 comes after all thirteen numbers, at 52.
int32_t CLadrix::WriteTable5_17(float value1, int32_t value2, char value3, int32_t value4, float value5,
                                float value6, float value7, float value8, float value9, float value10,
                                float value11, float value12, float value13, float value14) {
  return appendInspectionRow<BRVREC517>(table5(17), value1, value2, value3, value4, value5, value6, value7, value8,
                                        value9, value10, value11, value12, value13, value14);
}

// Each reader fills the member vector of its own table. The table number and the member must be
// changed together: tables that share a record type, such as [5_1] and [5_2], would pass the
// layout check even if mixed up.
int32_t CLadrix::ReadTable5_1() { return readInspectionRows(table5(1), m_table5_1); }
int32_t CLadrix::ReadTable5_2() { return readInspectionRows(table5(2), m_table5_2); }
int32_t CLadrix::ReadTable5_3() { return readInspectionRows(table5(3), m_table5_3); }
int32_t CLadrix::ReadTable5_4() { return readInspectionRows(table5(4), m_table5_4); }
int32_t CLadrix::ReadTable5_5() { return readInspectionRows(table5(5), m_table5_5); }
int32_t CLadrix::ReadTable5_6() { return readInspectionRows(table5(6), m_table5_6); }
int32_t CLadrix::ReadTable5_7() { return readInspectionRows(table5(7), m_table5_7); }
int32_t CLadrix::ReadTable5_8() { return readInspectionRows(table5(8), m_table5_8); }
int32_t CLadrix::ReadTable5_9() { return readInspectionRows(table5(9), m_table5_9); }
int32_t CLadrix::ReadTable5_10() { return readInspectionRows(table5(10), m_table5_10); }
int32_t CLadrix::ReadTable5_11() { return readInspectionRows(table5(11), m_table5_11); }
int32_t CLadrix::ReadTable5_12() { return readInspectionRows(table5(12), m_table5_12); }
int32_t CLadrix::ReadTable5_13() { return readInspectionRows(table5(13), m_table5_13); }
int32_t CLadrix::ReadTable5_14() { return readInspectionRows(table5(14), m_table5_14); }
int32_t CLadrix::ReadTable5_15() { return readInspectionRows(table5(15), m_table5_15); }
int32_t CLadrix::ReadTable5_16() { return readInspectionRows(table5(16), m_table5_16); }
int32_t CLadrix::ReadTable5_17() { return readInspectionRows(table5(17), m_table5_17); }

// The sizes and the row access below work on the vectors in memory, not on the file. The writers
// do not hand their rows to these vectors, so a table has to be read before its rows can be seen
// here.
int32_t CLadrix::Table5_1Size() const { return ladrix::rowCount(m_table5_1); }
int32_t CLadrix::Table5_2Size() const { return ladrix::rowCount(m_table5_2); }
int32_t CLadrix::Table5_3Size() const { return ladrix::rowCount(m_table5_3); }
int32_t CLadrix::Table5_4Size() const { return ladrix::rowCount(m_table5_4); }
int32_t CLadrix::Table5_5Size() const { return ladrix::rowCount(m_table5_5); }
int32_t CLadrix::Table5_6Size() const { return ladrix::rowCount(m_table5_6); }
int32_t CLadrix::Table5_7Size() const { return ladrix::rowCount(m_table5_7); }
int32_t CLadrix::Table5_8Size() const { return ladrix::rowCount(m_table5_8); }
int32_t CLadrix::Table5_9Size() const { return ladrix::rowCount(m_table5_9); }
int32_t CLadrix::Table5_10Size() const { return ladrix::rowCount(m_table5_10); }
int32_t CLadrix::Table5_11Size() const { return ladrix::rowCount(m_table5_11); }
int32_t CLadrix::Table5_12Size() const { return ladrix::rowCount(m_table5_12); }
int32_t CLadrix::Table5_13Size() const { return ladrix::rowCount(m_table5_13); }
int32_t CLadrix::Table5_14Size() const { return ladrix::rowCount(m_table5_14); }
int32_t CLadrix::Table5_15Size() const { return ladrix::rowCount(m_table5_15); }
int32_t CLadrix::Table5_16Size() const { return ladrix::rowCount(m_table5_16); }
int32_t CLadrix::Table5_17Size() const { return ladrix::rowCount(m_table5_17); }

// Tables with the same row layout share a record type, so rec alone does not tell which table a
// row came from.
int32_t CLadrix::Table5_1At(int32_t i, BRVRECSevenValues& rec) const { return ladrix::rowAt(m_table5_1, i, rec); }
int32_t CLadrix::Table5_2At(int32_t i, BRVRECSevenValues& rec) const { return ladrix::rowAt(m_table5_2, i, rec); }
int32_t CLadrix::Table5_3At(int32_t i, BRVRECSevenValues& rec) const { return ladrix::rowAt(m_table5_3, i, rec); }
int32_t CLadrix::Table5_4At(int32_t i, BRVRECEightValues& rec) const { return ladrix::rowAt(m_table5_4, i, rec); }
int32_t CLadrix::Table5_5At(int32_t i, BRVRECEightValues& rec) const { return ladrix::rowAt(m_table5_5, i, rec); }
int32_t CLadrix::Table5_6At(int32_t i, BRVRECSevenValues& rec) const { return ladrix::rowAt(m_table5_6, i, rec); }
int32_t CLadrix::Table5_7At(int32_t i, BRVRECSevenValues& rec) const { return ladrix::rowAt(m_table5_7, i, rec); }
int32_t CLadrix::Table5_8At(int32_t i, BRVREC58& rec) const { return ladrix::rowAt(m_table5_8, i, rec); }
int32_t CLadrix::Table5_9At(int32_t i, BRVREC59& rec) const { return ladrix::rowAt(m_table5_9, i, rec); }
int32_t CLadrix::Table5_10At(int32_t i, BRVREC510& rec) const { return ladrix::rowAt(m_table5_10, i, rec); }
int32_t CLadrix::Table5_11At(int32_t i, BRVREC511& rec) const { return ladrix::rowAt(m_table5_11, i, rec); }
int32_t CLadrix::Table5_12At(int32_t i, BRVREC512& rec) const { return ladrix::rowAt(m_table5_12, i, rec); }
int32_t CLadrix::Table5_13At(int32_t i, BRVRECTenValues& rec) const { return ladrix::rowAt(m_table5_13, i, rec); }
int32_t CLadrix::Table5_14At(int32_t i, BRVREC514& rec) const { return ladrix::rowAt(m_table5_14, i, rec); }
int32_t CLadrix::Table5_15At(int32_t i, BRVREC515& rec) const { return ladrix::rowAt(m_table5_15, i, rec); }
int32_t CLadrix::Table5_16At(int32_t i, BRVREC516& rec) const { return ladrix::rowAt(m_table5_16, i, rec); }
int32_t CLadrix::Table5_17At(int32_t i, BRVREC517& rec) const { return ladrix::rowAt(m_table5_17, i, rec); }

// --- measurement tables ---

int32_t CLadrix::WriteTransitLocation(const char* ID, float value1, float value2, float value3, float value4,
                                      int32_t value5) {
  return appendInspectionRow<TransitLocation>(kTransitLocation, ID, value1, value2, value3, value4, value5);
}
int32_t CLadrix::WriteTransitRead(const char* ID, float value1, float value2, float value3, float value4,
                                  float value5) {
  return appendInspectionRow<TransitReadings>(kTransitReadings, ID, value1, value2, value3, value4, value5);
}
// construct keeps its first six characters and may be null, which leaves it empty. TR is stored as
// given.
int32_t CLadrix::WriteGuyAssembl(const char* ID, float guyazim, float guyelev, char TR, float value1,
                                 const char* construct, float thimble, float shacklesize, float turnsize,
                                 float turnlength, float turngap) {
  return appendInspectionRow<GuyAssemblies>(kGuyAssemblies, ID, guyazim, guyelev, TR, value1, construct, thimble,
                                            shacklesize, turnsize, turnlength, turngap);
}
// The kind comes next to last in the call but is not passed on as a column; it only selects the
// chain. A refused kind returns -1 before anything is written.
int32_t CLadrix::WriteGuyTension(const char* ID1, float ID2, int32_t ID3, float ID4, int32_t ID5, float ID6,
                                 int32_t ID7, float ID8, float ID9, float ID10, int32_t kind, char TR) {
  // A kind without a chain of its own would leave the row linked nowhere: refuse it.
  if (!isGuyTensionKind(kind)) return -1;
  return appendInspectionRow<GuyTension>(kGuyTensions[kind], ID1, ID2, ID3, ID4, ID5, ID6, ID7, ID8, ID9, ID10,
                                         TR);
}
int32_t CLadrix::WriteGuySpreadAtTR(const char* ID, float guyelev, float distLR, float lGuy, float rGuy,
                                    float distFG) {
  return appendInspectionRow<GuySpreadanTR>(kGuySpread, ID, guyelev, distLR, lGuy, rGuy, distFG);
}
// The character follows the id directly, so it takes file byte 8 and the reals start at byte 9.
int32_t CLadrix::WriteReadingFromIP2Part1(const char* ID, char pntSight, float vangle, float tape, float upper,
                                          float lower) {
  return appendInspectionRow<ReadFromIP2Part1>(kIP2Part1, ID, pntSight, vangle, tape, upper, lower);
}
int32_t CLadrix::WriteReadingFromIP2Part2(const char* ID, char pntSight, float hangtoanch, float vangtoanch,
                                          float tape, float upper, float lower) {
  return appendInspectionRow<ReadFromIP2Part2>(kIP2Part2, ID, pntSight, hangtoanch, vangtoanch, tape, upper,
                                               lower);
}
int32_t CLadrix::WriteReadingFromIP2OnAC(const char* ID, char lnSight, float hangle, float guyelev, char TR,
                                         float attop, float atbot, float temp) {
  return appendInspectionRow<ReadFromIP2OnAC>(kIP2OnAC, ID, lnSight, hangle, guyelev, TR, attop, atbot, temp);
}
int32_t CLadrix::WriteTowerVertStrnes(float value1, float value2, float value3, float value4, float value5,
                                      float value6, float value7) {
  return appendInspectionRow<TowerVerticalStraightness>(kTowerVerticality, value1, value2, value3, value4, value5,
                                                        value6, value7);
}
int32_t CLadrix::WriteTowerTwist(float value1, float value2, float value3, float value4, float value5) {
  return appendInspectionRow<TowerTwist>(kTowerTwist, value1, value2, value3, value4, value5);
}
int32_t CLadrix::WriteGuyPulseSwing(float value1, float value2, float value3, float value4, float value5,
                                    int32_t value6, float value7, float value8, float value9, float value10) {
  return appendInspectionRow<GuyPulseSwing>(kGuyPulseSwing, value1, value2, value3, value4, value5, value6, value7,
                                            value8, value9, value10);
}
// text keeps up to 15 characters. TR is written unchecked here and settled when the table is read.
int32_t CLadrix::WriteMesGuyTens(const char* ID, float value1, const char* text, float value2, float value3,
                                 float value4, float value5, float value6, float value7, char TR) {
  return appendInspectionRow<MesuredGuyTensions>(kMeasuredGuyTensions, ID, value1, text, value2, value3, value4,
                                                 value5, value6, value7, TR);
}
// Guyline is the row id of this table, so it is cut to eight characters like any other id.
int32_t CLadrix::WriteMesTurnGap(const char* Guyline, float value1, float value2, float value3, float value4,
                                 float value5, float range1, float range2, float suggestadjust) {
  return appendInspectionRow<MesuredTurnGaps>(kMeasuredTurnGaps, Guyline, value1, value2, value3, value4, value5,
                                              range1, range2, suggestadjust);
}

int32_t CLadrix::ReadTableTransitLocation() { return readInspectionRows(kTransitLocation, m_transitLocations); }
int32_t CLadrix::ReadTableTransitRead() { return readInspectionRows(kTransitReadings, m_transitReadings); }
int32_t CLadrix::ReadTableGuyAssembl() { return readInspectionRows(kGuyAssemblies, m_guyAssemblies); }
int32_t CLadrix::ReadTableGuySpreadAtTR() { return readInspectionRows(kGuySpread, m_guySpreads); }
int32_t CLadrix::ReadTableReadingFromIP2Part1() { return readInspectionRows(kIP2Part1, m_ip2Part1); }
int32_t CLadrix::ReadTableReadingFromIP2Part2() { return readInspectionRows(kIP2Part2, m_ip2Part2); }
int32_t CLadrix::ReadTableReadingFromIP2OnAC() { return readInspectionRows(kIP2OnAC, m_ip2OnAC); }
int32_t CLadrix::ReadTableTowerVertStrnes() { return readInspectionRows(kTowerVerticality, m_towerVerticality); }
int32_t CLadrix::ReadTableTowerTwist() { return readInspectionRows(kTowerTwist, m_towerTwist); }
int32_t CLadrix::ReadGuyPulseSwing() { return readInspectionRows(kGuyPulseSwing, m_guyPulseSwing); }
int32_t CLadrix::ReadTableMesTurnGap() { return readInspectionRows(kMeasuredTurnGaps, m_measuredTurnGaps); }

int32_t CLadrix::ReadTableMesGuyTens() {
  // The code is held back so that TR is settled whether or not the read succeeded; rows left in
  // the vector after a failure then have a valid TR too.
  const int32_t code = readInspectionRows(kMeasuredGuyTensions, m_measuredGuyTensions);
  settleTR(m_measuredGuyTensions);
  return code;
}

// Finds which chain holds the rows of a kind. chain is set to the kind's own number first, so it
// is a valid index even when an error is returned. The result is 0, or the negative code of the
// flag read.
int32_t CLadrix::guyTensionChain(int32_t kind, int32_t& chain) {
  chain = kind;
  // Inspection files of version 400 wrote the rows of the flagged kind into the kind-0 chain.
  if (m_projectType != 1 || m_fileVersion != 400) return 0;
  int16_t flag = 0;
  const int32_t code = ReadGuyTensBRVflag(flag);
  if (code < 0) return code;
  // With flag 2, kind 2 is read from chain 0 while kinds 1 and 3 keep their own chains. Kind 0
  // reads chain 0 in any case, so flag 0 changes nothing.
  if (flag == kind) chain = 0;
  return 0;
}

// Reads the kinds in order and stops at the first negative code, leaving the vectors of later
// kinds untouched while those already read keep their rows. Any other outcome returns 0.
int32_t CLadrix::ReadTableGuyTension() {
  for (int32_t kind = 0; kind < kGuyTensionKinds; ++kind) {
    int32_t chain = kind;
    int32_t code = guyTensionChain(kind, chain);
    // The chain says where the rows come from, the kind where they go: redirected rows still end
    // up under their own kind. The read is skipped if the chain could not be determined.
    if (code == 0) code = readInspectionRows(kGuyTensions[chain], m_guyTensions[kind]);
    // Done before the error check, so rows from a read that failed midway are settled as well.
    settleTR(m_guyTensions[kind]);
    if (code < 0) return code;
  }
  return 0;
}

// As with the formula tables, these report what the last reads left in memory.
int32_t CLadrix::TransitLocationSize() const { return ladrix::rowCount(m_transitLocations); }
int32_t CLadrix::TransitReadSize() const { return ladrix::rowCount(m_transitReadings); }
int32_t CLadrix::GuyAssemblSize() const { return ladrix::rowCount(m_guyAssemblies); }
// An unknown kind counts as an empty table, so a loop over its rows simply does not run.
int32_t CLadrix::GuyTensionSize(int32_t kind) const {
  return isGuyTensionKind(kind) ? ladrix::rowCount(m_guyTensions[kind]) : 0;
}
int32_t CLadrix::GuySpreadAtTRSize() const { return ladrix::rowCount(m_guySpreads); }
int32_t CLadrix::ReadingFromIP2Part1Size() const { return ladrix::rowCount(m_ip2Part1); }
int32_t CLadrix::ReadingFromIP2Part2Size() const { return ladrix::rowCount(m_ip2Part2); }
int32_t CLadrix::ReadingFromIP2OnACSize() const { return ladrix::rowCount(m_ip2OnAC); }
int32_t CLadrix::TowerVertStrnesSize() const { return ladrix::rowCount(m_towerVerticality); }
int32_t CLadrix::TowerTwistSize() const { return ladrix::rowCount(m_towerTwist); }
int32_t CLadrix::GuyPulseSwingSize() const { return ladrix::rowCount(m_guyPulseSwing); }
int32_t CLadrix::MesGuyTensSize() const { return ladrix::rowCount(m_measuredGuyTensions); }
int32_t CLadrix::MesTurnGapsSize() const { return ladrix::rowCount(m_measuredTurnGaps); }

int32_t CLadrix::TransitLocationAt(int32_t i, TransitLocation& rec) const {
  return ladrix::rowAt(m_transitLocations, i, rec);
}
int32_t CLadrix::TransitReadAt(int32_t i, TransitReadings& rec) const {
  return ladrix::rowAt(m_transitReadings, i, rec);
}
int32_t CLadrix::GuyAssemblAt(int32_t i, GuyAssemblies& rec) const { return ladrix::rowAt(m_guyAssemblies, i, rec); }
// An unknown kind returns -1 and leaves rec as it was. The index i applies within the one kind,
// not across all guy tensions.
int32_t CLadrix::GuyTensionAt(int32_t i, GuyTension& rec, int32_t kind) const {
  return isGuyTensionKind(kind) ? ladrix::rowAt(m_guyTensions[kind], i, rec) : -1;
}
int32_t CLadrix::GuySpreadAtTRAt(int32_t i, GuySpreadanTR& rec) const { return ladrix::rowAt(m_guySpreads, i, rec); }
int32_t CLadrix::ReadingFromIP2Part1At(int32_t i, ReadFromIP2Part1& rec) const {
  return ladrix::rowAt(m_ip2Part1, i, rec);
}
int32_t CLadrix::ReadingFromIP2Part2At(int32_t i, ReadFromIP2Part2& rec) const {
  return ladrix::rowAt(m_ip2Part2, i, rec);
}
int32_t CLadrix::ReadingFromIP2OnACAt(int32_t i, ReadFromIP2OnAC& rec) const {
  return ladrix::rowAt(m_ip2OnAC, i, rec);
}
int32_t CLadrix::TowerVertStrnesAt(int32_t i, TowerVerticalStraightness& rec) const {
  return ladrix::rowAt(m_towerVerticality, i, rec);
}
int32_t CLadrix::TowerTwistAt(int32_t i, TowerTwist& rec) const { return ladrix::rowAt(m_towerTwist, i, rec); }
int32_t CLadrix::GuyPulseSwingAt(int32_t i, GuyPulseSwing& rec) const {
  return ladrix::rowAt(m_guyPulseSwing, i, rec);
}
int32_t CLadrix::MesGuyTensAt(int32_t i, MesuredGuyTensions& rec) const {
  return ladrix::rowAt(m_measuredGuyTensions, i, rec);
}
int32_t CLadrix::MesTurnGapAt(int32_t i, MesuredTurnGaps& rec) const {
  return ladrix::rowAt(m_measuredTurnGaps, i, rec);
}
