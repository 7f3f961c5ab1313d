// The common table pattern, on tables declared here the way every table of the store is declared.

#include "table_pattern.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ladrix_test/record_file_builder.h"
#include "test_store.h"

using ladrix::Field;
using ladrix::FieldType;
using ladrix::Gate;
using ladrix::TableSpec;
using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;

namespace {

#pragma pack(push, 1)
// Packed, because the field table names plain byte offsets into this struct: elevation 0, id 4,
// name 8, count 21. Each field entry gives the offset in the file first and the offset here
// second, so the two orders may differ.
struct Row {
  float elevation;
  int32_t id;
  char name[13];
  int16_t count;
  g_structures::Comment comment;
};
#pragma pack(pop)
// The sum is 106 bytes. Padding from the compiler would move the count away from offset 21 and
// break the field table without other notice.
static_assert(sizeof(Row) == 4 + 4 + 13 + 2 + 83);

// In the file the id comes first and the text sits behind a gap the writer leaves alone.
constexpr Field kRowFields[] = {
    {0, 4, FieldType::Int32}, {4, 0, FieldType::Float}, {12, 8, FieldType::Text, 12}, {24, 21, FieldType::Int16}};
// The slot is a pair of record numbers: the first row's at record 5, byte 60, and the last row's
// at byte 64.
constexpr TableSpec kProjectTable{.title = "LADDER GEOMETRY", .slot = {5, 60}, .slotValues = true};
constexpr TableSpec kLoadCaseTable{.title = "EXTRA LOADING", .slot = {1, 16}, .perLoadCase = true};

// The record starts zeroed and the name is cut to 12 characters and a NUL. With no stray bytes,
// whole records can be compared with memcmp.
Row row(float elevation, int32_t id, const char* name, int16_t count) {
  Row r{};
  r.elevation = elevation;
  r.id = id;
  std::snprintf(r.name, sizeof r.name, "%s", name);
  r.count = count;
  return r;
}

// A store that writes and reads the two tables above.
class TableStore : public TestStore {
public:
  using TestStore::TestStore;
  using CLadrix::appendRow;
  using CLadrix::walkTable;
  // The project table has slot values, so two more arguments follow the row; the elevation stands
  // in for both.
  int32_t WriteRow(const Row& r) { return appendFields(kProjectTable, kRowFields, r, r.elevation, r.elevation); }
  // Takes the table as an argument, so that a test can set gates on it while the fields stay the
  // same.
  int32_t WriteSpec(const TableSpec& spec, const Row& r) { return appendFields(spec, kRowFields, r); }
  int32_t ReadRows() { return readRows(kProjectTable, kRowFields, rows); }
  int32_t RowsSize() const { return ladrix::rowCount(rows); }
  int32_t RowsAt(int32_t i, Row& r) const { return ladrix::rowAt(rows, i, r); }

  // No load case is named: the row goes to the one opened last by UpdateLCpointer.
  int32_t WriteLcRow(const Row& r) { return appendFields(kLoadCaseTable, kRowFields, r); }
  int32_t ReadLcRows(int32_t lc) { return readLoadCaseRows(kLoadCaseTable, kRowFields, lcRows, lc); }
  // Goes through the store's own method and not the free helper, since the store knows which load
  // cases exist and answers -2 for others.
  int32_t LcRowsSize(int32_t lc) { return loadCaseRowCount(lcRows, lc); }
  int32_t LcRowsAt(int32_t lc, int32_t i, Row& r) { return loadCaseRowAt(lcRows, lc, i, r); }

  std::vector<Row> rows;
  ladrix::LoadCaseRows<Row> lcRows;
};

std::unique_ptr<TableStore> createTables(const std::string& path, const ReferenceFolder& refs, CreateOptions o = {}) {
  const std::string folder = refs.text();
  return std::make_unique<TableStore>(path.c_str(), folder.c_str(), folder.c_str(), o.units, false, o.standard,
                                      o.structureType, o.comments, o.units, o.sortOnClose);
}

std::unique_ptr<TableStore> openTables(const std::string& path, const ReferenceFolder& refs) {
  // Units, standard and type are placeholders here, because read mode takes them from the file.
  const std::string folder = refs.text();
  return std::make_unique<TableStore>(path.c_str(), folder.c_str(), folder.c_str(), 'I', true, 0, 0, false, 'I',
                                      false);
}

}  // namespace

TEST(TablePattern, RowsRoundTripWithTheirComments) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("t.krx");
  // The second name fills its 12 characters exactly and the third is empty, the two ends of the
  // padding rule. The id -1 marks the row that is switched off below.
  const Row written[] = {row(120.5f, 7, "Rail", 3), row(-2.0f, -1, "twelve chars", 0), row(0, 0, "", -5)};
  {
    auto store = createTables(path, refs, {.comments = true});
    for (const Row& r : written) {
      ASSERT_EQ(store->WriteRow(r), 0);
      ASSERT_EQ(store->WriteComment(r.id == -1 ? "switched off row" : ""), 0);
      if (r.id == -1) {
        // Comes after the row and its comment and applies to the row just written. That row then
        // reads back with "Y".
        ASSERT_EQ(store->WriteRecordComment(), 0);
      }
    }
  }
  // The payload as the file holds it: id, elevation, a gap, the blank-padded text, the count.
  const std::string bytes = readFile(path);
  // Record 51 starts at byte 50 * 80, and its first 8 bytes belong to the chain. The payload is 4
  // + 4 + 4 + 12 + 2 = 26 bytes.
  EXPECT_EQ(bytes.substr(50 * 80 + 8, 26),
            Bytes().i32(7).f32(120.5f).zeros(4).text("Rail", 12).i16(3).str());

  auto store = openTables(path, refs);
  ASSERT_EQ(store->ReadRows(), 0);
  ASSERT_EQ(store->RowsSize(), 3);
  for (int i = 0; i < 3; ++i) {
    Row r{};
    ASSERT_EQ(store->RowsAt(i, r), 0);
    // The braces make a copy. The members are packed, and the macro would otherwise bind a
    // reference to a float or int that may not be aligned.
    EXPECT_EQ(float{r.elevation}, float{written[i].elevation});
    EXPECT_EQ(int32_t{r.id}, int32_t{written[i].id});
    EXPECT_EQ(int16_t{r.count}, int16_t{written[i].count});
    // Blanks from the file are kept: "Rail" comes back with eight of them behind it, and the empty
    // name as twelve.
    EXPECT_EQ(std::string(r.name), (std::string(written[i].name) + std::string(12, ' ')).substr(0, 12));
    EXPECT_STREQ(r.comment.isComment, written[i].id == -1 ? "Y" : "N");
  }
  Row second{};
  store->RowsAt(1, second);
  EXPECT_EQ(std::string(second.comment.text), "switched off row" + std::string(64, ' '));
  // Reading again replaces the list rather than adding to it.
  ASSERT_EQ(store->ReadRows(), 0);
  EXPECT_EQ(store->RowsSize(), 3);
}

TEST(TablePattern, AtOutsideTheListLeavesTheRecord) {
  ReferenceFolder refs;
  TempDir dir;
  auto store = createTables(dir.file("t.plm"), refs);
  ASSERT_EQ(store->WriteRow(row(1, 1, "a", 1)), 0);
  ASSERT_EQ(store->ReadRows(), 0);
  const Row sentinel = row(9, 99, "untouched", 9);
  // The list has one row, so these are the indexes just before and just after it.
  for (int32_t i : {-1, 1}) {
    Row r = sentinel;
    EXPECT_EQ(store->RowsAt(i, r), -1);
    EXPECT_EQ(std::memcmp(&r, &sentinel, sizeof r), 0);
  }
}

TEST(TablePattern, EmptySlotReadsAnEmptyList) {
  ReferenceFolder refs;
  TempDir dir;
  auto store = createTables(dir.file("t.plm"), refs);
  EXPECT_EQ(store->ReadRows(), 0);
  EXPECT_EQ(store->RowsSize(), 0);
}

TEST(TablePattern, GatesOfAFailedConstruction) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    Gate gate;
    const char* missing;  // reference file left out
    int32_t code;
  };
  // Construction fails in each case, yet a gate other than the general ones looks only at its own
  // database. The same missing TxLineI.db stops the transmission-line gate with -100 and lets the
  // guy gate pass.
  const Case cases[] = {
      {"any failure refuses", Gate::Construction, "PelmousI.hed", -100},
      {"cluster writer", Gate::Cluster, "PelmousI.hed", -300},
      {"transmission-line gate, header missing", Gate::TxDatabase, "PelmousI.hed", 0},
      {"transmission-line gate, its database missing", Gate::TxDatabase, "TxLineI.db", -100},
      {"guy gate, transmission-line database missing", Gate::GuyDatabase, "TxLineI.db", 0},
      {"guy gate, its database missing", Gate::GuyDatabase, "GuyinfoI.db", -100},
  };
  for (const Case& c : cases) {
    ReferenceFolder refs;
    fs::remove(refs.file(c.missing));
    TempDir dir;
    auto store = createTables(dir.file("t.plm"), refs);
    ASSERT_LT(store->GetConstructorReturnCode(), 0) << c.what;
    const TableSpec spec{.title = "TEST", .slot = {5, 60}, .gate = c.gate};
    EXPECT_EQ(store->WriteSpec(spec, row(1, 1, "a", 1)), c.code) << c.what;
    // A refused row takes no record, so 51 stays the next free one. An accepted row moves it to
    // 52.
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), c.code == 0 ? 52 : 51) << c.what;
  }
}

TEST(TablePattern, StandardTwoGateRefusesUntilValidationIsOff) {
  const TableSpec gated{.title = "TEST", .slot = {5, 60}, .standard2Gate = true};
  struct Case {
    int16_t standard;
    bool accept;
    int32_t code;
  };
  // Passing true to SetDataValidate is what lets the row through for standard 2. Standard 7 needs
  // no such call.
  for (const Case c : {Case{2, false, -200}, Case{2, true, 0}, Case{7, false, 0}}) {
    ReferenceFolder refs;
    TempDir dir;
    auto store = createTables(dir.file("t.plm"), refs, {.standard = c.standard});
    store->SetDataValidate(c.accept);
    EXPECT_EQ(store->WriteSpec(gated, row(1, 1, "a", 1)), c.code) << c.standard;
  }
}

TEST(TablePattern, ReadModeWritersFail) {
  ReferenceFolder refs;
  RecordFileBuilder b;
  b.writeTo(refs.file("r.plm"));
  auto store = openTables(refs.file("r.plm"), refs);
  EXPECT_EQ(store->WriteRow(row(1, 1, "a", 1)), -1);
  EXPECT_EQ(readFile(refs.file("r.plm")), b.bytes());
}

TEST(TablePattern, DamagedChainsReadAsFailures) {
  struct Case {
    const char* what;
    int32_t link;
  };
  for (const Case c : {Case{"cycle", 50}, Case{"outside the file", 123456}}) {
    ReferenceFolder refs;
    RecordFileBuilder b;
    b.appendToChain(5, 60, Bytes().i32(1).f32(1));
    const int32_t second = b.appendToChain(5, 60, Bytes().i32(2).f32(2));
    // Byte 4 of a linked record names the next one. The value 50 leads back into the chain, where
    // a reader without a check would go round for ever; 123456 points past the end of the file.
    b.set<int32_t>(second, 4, c.link);
    b.writeTo(refs.file("d.plm"));
    auto store = openTables(refs.file("d.plm"), refs);
    EXPECT_EQ(store->ReadRows(), -1) << c.what;
  }
  // A slot whose last record is set but whose first lies before or past the file names no chain.
  for (const int32_t first : {-1, 0, INT32_MIN, 123456}) {
    ReferenceFolder refs;
    RecordFileBuilder b;
    const int32_t only = b.appendToChain(5, 60, Bytes().i32(1).f32(1));
    b.set<int32_t>(5, 60, first);
    b.writeTo(refs.file("d.plm"));
    auto store = openTables(refs.file("d.plm"), refs);
    EXPECT_EQ(store->ReadRows(), -1) << first;
    // The good first record is put back, so the 0 in the last-row entry is the one thing that
    // makes the table empty.
    b.set<int32_t>(5, 60, only);
    b.set<int32_t>(5, 64, 0);  // a last of 0 is an empty table, whatever the first says
    b.writeTo(refs.file("d.plm"));
    EXPECT_EQ(openTables(refs.file("d.plm"), refs)->ReadRows(), 0);
  }
}

TEST(TablePattern, PerLoadCaseRowsGoToTheLastLoadCase) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("lc.plm");
  {
    auto store = createTables(path, refs);
    EXPECT_EQ(store->WriteLcRow(row(1, 1, "none", 1)), -1);  // no load case yet
    // The refused row allocated nothing; the next free record is the same as in a new file.
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), 51);
    for (int lc = 1; lc <= 50; ++lc) {
      int32_t block = 0;
      ASSERT_EQ(store->UpdateLCpointer(block), 0);
      // The cases get 1, 2, 0, 1, 2, 0 rows and so on, which puts empty lists between filled ones.
      for (int i = 0; i < lc % 3; ++i) ASSERT_EQ(store->WriteLcRow(row(static_cast<float>(lc), i, "r", 0)), 0);
    }
  }
  auto store = openTables(path, refs);
  // The lists are read in full before the first one is checked, so a read that overwrote the rows
  // of another load case would be found below.
  for (int lc = 1; lc <= 50; ++lc) ASSERT_EQ(store->ReadLcRows(lc), 0) << lc;
  for (int lc = 1; lc <= 50; ++lc) {
    ASSERT_EQ(store->LcRowsSize(lc), lc % 3) << lc;
    for (int i = 0; i < lc % 3; ++i) {
      Row r{};
      ASSERT_EQ(store->LcRowsAt(lc, i, r), 0);
      EXPECT_EQ(float{r.elevation}, static_cast<float>(lc));
      EXPECT_EQ(int32_t{r.id}, i);
    }
  }
  Row r{};
  EXPECT_EQ(store->ReadLcRows(0), -2);
  EXPECT_EQ(store->ReadLcRows(51), -2);
  EXPECT_EQ(store->LcRowsSize(0), -2);
  EXPECT_EQ(store->LcRowsAt(0, 0, r), -2);
  // Load case 1 has one row, so index 1 is outside the list and answers -1. That differs from the
  // -2 for a load case that does not exist.
  EXPECT_EQ(store->LcRowsAt(1, 1, r), -1);
}

TEST(TablePattern, RowsOfTwoRecordsRunOnAndKeepTheirComments) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("two.krx");
  const TableSpec twoRecords{.title = "TEST", .slot = {6, 16}, .recordsPerRow = 2};
  // 72 payload bytes, then three int16 at the start of the row's second record.
  const std::string rowBytes = Bytes().f32(10).zeros(68).i16(1).i16(2).i16(3).str();
  {
    auto store = createTables(path, refs, {.comments = true});
    for (const char* comment : {"first row", "second row, switched off"}) {
      const int32_t at = store->Get_NextAvilable_RecInPLM();
      ASSERT_EQ(store->appendRow(twoRecords, rowBytes.data(), static_cast<int32_t>(rowBytes.size())), 0);
      // The two records of a row are taken together. The comment that follows takes one more, so a
      // row with its comment uses three: 51 to 53, then 54 to 56.
      EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), at + 2);
      ASSERT_EQ(store->WriteComment(comment), 0);
    }
    ASSERT_EQ(store->WriteRecordComment(), 0);
    // A row longer than its records is refused before anything is written.
    const std::string tooLong(72 + 81, 'x');
    // The first record has room for 72 bytes behind its links and the second for 80, so 152 is the
    // most a row can hold and this one has 153.
    EXPECT_EQ(store->appendRow(twoRecords, tooLong.data(), static_cast<int32_t>(tooLong.size())), -1);
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), 58);  // 57 holds the comment-row entry
  }
  const std::string bytes = readFile(path);
  // Rows in 51 and 54, each with its second record behind it (no links) and its comment after that.
  EXPECT_EQ(ladrix_test::valueAt<int32_t>(bytes, 6, 16), 51);
  EXPECT_EQ(ladrix_test::valueAt<int32_t>(bytes, 6, 20), 54);
  // The link in the first row skips its second record and its comment and goes straight to the
  // next row.
  EXPECT_EQ(ladrix_test::valueAt<int32_t>(bytes, 51, 4), 54);
  // Payload bytes 72 to 77 stand at the very start of record 52, where a linked record would have
  // its links.
  EXPECT_EQ(bytes.substr(51 * 80, 8), Bytes().i16(1).i16(2).i16(3).zeros(2).str());
  EXPECT_EQ(bytes.substr(52 * 80, 9), "first row");

  std::vector<std::string> comments, flags;
  auto store = openTables(path, refs);
  // The walk hands over each row together with its comment, so the pairing is tested without a
  // list of records in between.
  ASSERT_EQ(store->walkTable(twoRecords, 0, [&](const char*, const g_structures::Comment& c) {
    comments.emplace_back(c.text);
    flags.emplace_back(c.isComment);
  }), 0);
  ASSERT_EQ(comments.size(), 2u);
  EXPECT_EQ(comments[0], "first row" + std::string(71, ' '));
  EXPECT_EQ(comments[1], "second row, switched off" + std::string(56, ' '));
  // The switched-off mark was written after the second row and must not reach the first.
  EXPECT_EQ(flags, (std::vector<std::string>{"N", "Y"}));
}
