// The database files byte by byte, as the store's look-ups read them.

#include "refdb/database_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::TempDir;

TEST(DatabaseBuilder, TxLineRecordsFollowAHeaderSlot) {
  const std::vector<refdb::TxLineEntry> entries = {{"EW", 63, 1.5f, 2.5f, 0.75f, 1, "EW63"},
                                                   {"W", 0.5f, 0, 0.6f, 0.2f, 0, "1/2 WIDE"}};
  const std::string bytes = refdb::encodeTxLineDatabase(entries);
  ASSERT_EQ(bytes.size(), 3 * refdb::kSlotSize - 8);  // the last slot ends with the name
  EXPECT_EQ(bytes.substr(0, 40), Bytes().i32(1).zeros(36).str());
  EXPECT_EQ(bytes.substr(40, 40), Bytes()
                                      .text("EW", 2)
                                      .f32(63)
                                      .f32(1.5f)
                                      .f32(2.5f)
                                      .f32(0.75f)
                                      .i16(1)
                                      .zeros(2)
                                      .text("EW63", 10)
                                      .zeros(8)
                                      .str());
  // A one-letter kind code ends at its zero byte.
  EXPECT_EQ(bytes.substr(80, 2), std::string("W\0", 2));
  EXPECT_EQ(bytes.substr(102, 10), "1/2 WIDE  ");
}

TEST(DatabaseBuilder, TxLineRecordsReadBackAndNoneMakeAnEmptyFile) {
  const std::vector<refdb::TxLineEntry> entries = {{"EW", 63, 1.5f, 2.5f, 0.75f, 1, "EW63"},
                                                   {"LD", 5, 1, 1, 0.2f, 0, "LDF5"}};
  const std::string bytes = refdb::encodeTxLineDatabase(entries);
  const refdb::TxLineFile file = refdb::decodeTxLineRecords(bytes);
  EXPECT_EQ(file.mark, 1);
  ASSERT_EQ(file.records.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    const g_structures::TxLineDBRecord want = refdb::txLineRecord(entries[k]);
    EXPECT_EQ(std::memcmp(&file.records[k], &want, sizeof want), 0) << k;
  }
  EXPECT_EQ(refdb::encodeTxLineRecords(file.records), bytes);
  EXPECT_EQ(refdb::encodeTxLineDatabase(std::vector<refdb::TxLineEntry>{}), "");
  // A slot is a record once the file reaches its second byte; the rest reads as zeros.
  EXPECT_EQ(refdb::decodeTxLineRecords(std::string(41, '\0')).records.size(), 0u);
  const refdb::TxLineFile two = refdb::decodeTxLineRecords(std::string(40, '\0') + "HJ");
  ASSERT_EQ(two.records.size(), 1u);
  EXPECT_EQ(std::string(two.records[0].kind, 2), "HJ");
  EXPECT_EQ(+two.records[0].size, 0);
}

// A guy record as its slot is laid out: type, four singles, two whole moduli, a single, six blanks.
std::string guySlot(const std::string& type, float d, float s, float w, float a, int32_t e, int32_t p, float t) {
  return Bytes().text(type, 6).f32(d).f32(s).f32(w).f32(a).i32(e).i32(p).f32(t).text("", 6).str();
}

TEST(DatabaseBuilder, GuyFileIsASheetStateHeaderAndOneSlotPerGuy) {
  const std::vector<refdb::GuyEntry> entries = {{"EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f},
                                                {"EHS", 0.375f, 15.4f, 0.273f, 0.0799f, 29000, 25000, 1.1e-5f},
                                                {"1X19", 0.5f, 34.5f, 0.5f, 0.15f, 22000, 21000, 1.3e-5f}};
  const std::string bytes = refdb::encodeGuyDatabase(entries);
  ASSERT_EQ(bytes.size(), 160u);
  EXPECT_EQ(bytes.substr(0, 40), Bytes().i32(0).zeros(36).str());  // the sheet as saved, not a count
  EXPECT_EQ(bytes.substr(40, 40), guySlot("EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f));
  EXPECT_EQ(bytes.substr(120, 40), guySlot("1X19", 0.5f, 34.5f, 0.5f, 0.15f, 22000, 21000, 1.3e-5f));
  for (size_t slot = 1; slot <= 3; ++slot) EXPECT_EQ(bytes.substr(40 * slot + 34, 6), "      ") << slot;
  EXPECT_EQ(refdb::encodeGuyDatabase({}), "");
}

TEST(DatabaseBuilder, GuyTypeIsCutToItsField) {
  const refdb::GuyEntry longType{"1X19SSX", 1, 2, 3, 4, 5, 6, 7};
  const std::string bytes = refdb::encodeGuyDatabase({&longType, 1});
  EXPECT_EQ(bytes.substr(40), guySlot("1X19SS", 1, 2, 3, 4, 5, 6, 7));
}

TEST(DatabaseBuilder, GuyRecordsReadBackFromTheirSlots) {
  const std::string header = Bytes().i32(2).zeros(36).str();  // a sheet marked changed reads the same
  const std::string first = guySlot("EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f);
  const std::string second = guySlot("BB", 9.5f, 40, 0.4f, 51.6f, 150000, 140000, 1.15e-5f);
  const auto records = refdb::decodeGuyRecords(header + first + second + second.substr(0, 39));
  ASSERT_EQ(records.size(), 2u);  // the slot the file ends inside is no record
  const g_structures::GuyDBRecord& r = records[1];
  EXPECT_EQ(std::string(r.Db_Guy_type, 6), "BB    ");
  EXPECT_EQ(+r.Db_Guy_diam, 9.5f);
  EXPECT_EQ(+r.Db_Guy_strength, 40.0f);
  EXPECT_EQ(+r.Db_Guy_weight, 0.4f);
  EXPECT_EQ(+r.Db_Guy_area, 51.6f);
  EXPECT_EQ(+r.Db_Guy_emod, 150000);
  EXPECT_EQ(+r.Db_Guy_prestr_emod, 140000);
  EXPECT_EQ(+r.Db_Guy_thexp, 1.15e-5f);
  EXPECT_EQ(refdb::encodeGuyRecords(refdb::decodeGuyRecords(header + first + second)),
            Bytes().i32(0).zeros(36).str() + first + second);
  EXPECT_TRUE(refdb::decodeGuyRecords(header).empty());
  EXPECT_TRUE(refdb::decodeGuyRecords("").empty());
  EXPECT_TRUE(refdb::decodeGuyRecords(header.substr(0, 20)).empty());
}

TEST(DatabaseBuilder, RefusesTextsLongerThanTheirFields) {
  const refdb::TxLineEntry longName{"EW", 1, 1, 1, 1, 0, "ELEVEN CHAR"};
  const refdb::TxLineEntry longKind{"EWX", 1, 1, 1, 1, 0, "A"};
  EXPECT_THROW(refdb::encodeTxLineDatabase({&longName, 1}), std::invalid_argument);
  EXPECT_THROW(refdb::encodeTxLineDatabase({&longKind, 1}), std::invalid_argument);
}

TEST(DatabaseBuilder, FileNamesFollowTheUnitLetter) {
  EXPECT_STREQ(refdb::txLineFileName('M'), "TxLineM.db");
  EXPECT_STREQ(refdb::txLineFileName('m'), "TxLineM.db");
  EXPECT_STREQ(refdb::txLineFileName('I'), "TxLineI.db");
  EXPECT_STREQ(refdb::guyFileName('x'), "GuyinfoI.db");
  EXPECT_STREQ(refdb::guyFileName('M'), "GuyinfoM.db");
}

TEST(DatabaseBuilder, SaveReplacesTheFileOnlyWhenComplete) {
  TempDir dir;
  const std::string path = dir.write("GuyinfoI.db", "old");
  ASSERT_TRUE(refdb::saveDatabase(path, "new bytes"));
  EXPECT_EQ(readFile(path), "new bytes");
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  // A folder that does not exist: nothing is written and the call says so.
  EXPECT_FALSE(refdb::saveDatabase(dir.file("missing/TxLineI.db"), "x"));
}
