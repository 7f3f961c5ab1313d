// The database files byte by byte, as the store's look-ups read them.

#include "refdb/database_builder.h"

#include <gtest/gtest.h>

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
  ASSERT_EQ(bytes.size(), 3 * refdb::kSlotSize);
  EXPECT_EQ(bytes.substr(0, 40), Bytes().i32(2).zeros(36).str());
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

TEST(DatabaseBuilder, GuyRecordsFollowAHeaderSlot) {
  const std::vector<refdb::GuyEntry> entries = {{"EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f}};
  const std::string bytes = refdb::encodeGuyDatabase(entries);
  ASSERT_EQ(bytes.size(), 2 * refdb::kSlotSize);
  EXPECT_EQ(bytes.substr(0, 40), Bytes().i32(1).zeros(36).str());
  EXPECT_EQ(bytes.substr(40), Bytes()
                                  .text("EHS", 6)
                                  .f32(0.25f)
                                  .f32(6.65f)
                                  .f32(0.121f)
                                  .f32(0.0356f)
                                  .i32(29000)
                                  .i32(24000)
                                  .f32(1.2e-5f)
                                  .text("", 6)
                                  .str());
}

TEST(DatabaseBuilder, RefusesTextsLongerThanTheirFields) {
  const refdb::TxLineEntry longName{"EW", 1, 1, 1, 1, 0, "ELEVEN CHAR"};
  const refdb::TxLineEntry longKind{"EWX", 1, 1, 1, 1, 0, "A"};
  const refdb::GuyEntry longType{"1X19SSX", 1, 1, 1, 1, 1, 1, 1};
  EXPECT_THROW(refdb::encodeTxLineDatabase({&longName, 1}), std::invalid_argument);
  EXPECT_THROW(refdb::encodeTxLineDatabase({&longKind, 1}), std::invalid_argument);
  EXPECT_THROW(refdb::encodeGuyDatabase({&longType, 1}), std::invalid_argument);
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
