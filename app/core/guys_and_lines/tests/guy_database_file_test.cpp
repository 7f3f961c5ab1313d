/*
 * Checks the guy database file from both sides: records are written and compared with bytes built
 * by hand, and bytes built by hand are read back as records. A file is a 40-byte header followed
 * by slots of 40 bytes, except that an empty list makes a file of no bytes. The tests also cover
 * cut-off slots, file names in another case, and the lists of types and diameters made from a
 * file.
 */
#include "database_lookups.h"
#include "file_test.h"
#include "guy_database_file.h"

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using g_structures::GuyDBRecord;
using ladrix_test::Bytes;
using ladrix_test::readFile;

// The second modulus is set 5000 below the first, so the default 29000 is paired with 24000, the
// pair that the expected slots spell out.
GuyDBRecord guy(const char* type, float diameter, float strength = 1, std::int32_t modulus = 29000) {
  return refdb::guyRecord({type, diameter, strength, 0.121f, 0.0356f, modulus, modulus - 5000, 1.2e-5f});
}

// A guy's slot as the file lays it out, built field by field.
std::string slot(const char* type, float d, float s, float w, float a, std::int32_t e, std::int32_t p, float t) {
  // The fields add up to one slot: 6 + 4 * 4 + 2 * 4 + 4 + 6 = 40 bytes.
  return Bytes().text(type, 6).f32(d).f32(s).f32(w).f32(a).i32(e).i32(p).f32(t).text("", 6).str();
}

// A mark of four bytes and 36 zeros, as long as one slot, so guy k counted from 0 starts at byte
// 40 * (k + 1).
const std::string kHeader = Bytes().i32(0).zeros(36).str();

struct GuyFile : ::testing::Test {
  ladrix_test::TempDir dir;
  std::string folder = platform::FromPath(dir.path());
};

TEST_F(GuyFile, WritesAHeaderAndOneSlotPerGuy) {
  const GuyDBRecord guys[] = {guy("EHS", 0.25f, 6.65f), guy("EHS", 0.375f, 15.4f), guy("1X19", 0.5f, 34.5f)};
  ASSERT_TRUE(General::WriteGuyDatabase(folder, "guyinfoI.db", guys));
  const std::string bytes = readFile(dir.file("guyinfoI.db"));
  // One header and three slots: 40 + 3 * 40 = 160. The second guy is therefore at byte 80.
  ASSERT_EQ(bytes.size(), 160u);
  EXPECT_EQ(bytes.substr(0, 40), kHeader);
  EXPECT_EQ(bytes.substr(80, 40), slot("EHS", 0.375f, 15.4f, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f));
  std::vector<GuyDBRecord> back;
  ASSERT_TRUE(General::ReadGuyDatabase(folder, "guyinfoI.db", back));
  ASSERT_EQ(back.size(), 3u);
  // Comparing raw bytes also covers the padding of the type and the unnamed end of the record,
  // which a comparison by field would miss.
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(std::memcmp(&back[k], &guys[k], sizeof guys[k]), 0) << k;
}

TEST_F(GuyFile, EmptyListIsAnEmptyFileAndHeaderAloneHoldsNoGuy) {
  dir.write("guyinfoM.db", "old bytes");
  ASSERT_TRUE(General::WriteGuyDatabase(folder, "guyinfoM.db", {}));
  // An empty list writes no header either, and the old content must not remain.
  EXPECT_EQ(fs::file_size(dir.file("guyinfoM.db")), 0u);
  // The vector starts with a guy in it to show that reading replaces the content instead of adding
  // to it.
  std::vector<GuyDBRecord> back{guy("X", 1)};
  EXPECT_TRUE(General::ReadGuyDatabase(folder, "guyinfoM.db", back));
  EXPECT_TRUE(back.empty());
  dir.write("guyinfoM.db", kHeader);
  EXPECT_TRUE(General::ReadGuyDatabase(folder, "guyinfoM.db", back));
  EXPECT_TRUE(back.empty());
  EXPECT_FALSE(General::ReadGuyDatabase(folder, "guyinfoI.def", back));
}

TEST_F(GuyFile, ReadsWholeSlotsOnly) {
  const std::string first = slot("BB", 9.5f, 40, 0.4f, 51.6f, 150000, 140000, 1.15e-5f);
  // The second slot lacks its last byte and is dropped whole. The 2 in the header does not change
  // that, since the number of guys follows from the length of the file.
  dir.write("guyinfoM.db", Bytes().i32(2).zeros(36).str() + first + first.substr(0, 39));
  std::vector<GuyDBRecord> back;
  ASSERT_TRUE(General::ReadGuyDatabase(folder, "guyinfoM.db", back));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(std::string(back[0].Db_Guy_type, 6), "BB    ");
  // The unary plus hands EXPECT_EQ a value rather than a reference into the record.
  EXPECT_EQ(+back[0].Db_Guy_thexp, 1.15e-5f);
}

TEST_F(GuyFile, FindsTheFileInAnyCaseAndReplacesIt) {
  dir.write("GuyinfoI.db", kHeader + slot("OLD", 1, 1, 1, 1, 1, 1, 1));
  const GuyDBRecord guys[] = {guy("NEW", 0.5f)};
  std::vector<GuyDBRecord> back;
  ASSERT_TRUE(General::ReadGuyDatabase(folder, "guyinfoI.db", back));
  EXPECT_EQ(std::string(back.at(0).Db_Guy_type, 6), "OLD   ");
  ASSERT_TRUE(General::WriteGuyDatabase(folder, "guyinfoI.db", guys));
  // Writing must go into the file found under its existing spelling. On a case-sensitive file
  // system a plain open by the given name would leave two databases side by side.
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(dir.path())) files.push_back(platform::FromPath(e.path().filename()));
  EXPECT_EQ(files, std::vector<std::string>{"GuyinfoI.db"});
  ASSERT_TRUE(General::ReadGuyDatabase(folder, "GUYINFOI.DB", back));
  EXPECT_EQ(std::string(back.at(0).Db_Guy_type, 6), "NEW   ");
}

TEST_F(GuyFile, HoldsMoreGuysThanSixteenBitPositionsReach) {
  std::vector<GuyDBRecord> guys;
  // The modulus carries the index k, so the last record proves that it was read from its own
  // place.
  for (int k = 0; k < 1000; ++k) guys.push_back(guy("EHS", 0.25f + 0.01f * static_cast<float>(k), 1, k));
  ASSERT_TRUE(General::WriteGuyDatabase(folder, "guyinfoI.db", guys));
  // 40 * 1001 is 40040 bytes, beyond the 32767 that a signed 16-bit position can hold.
  EXPECT_EQ(fs::file_size(dir.file("guyinfoI.db")), 40u * 1001);
  std::vector<GuyDBRecord> back;
  ASSERT_TRUE(General::ReadGuyDatabase(folder, "guyinfoI.db", back));
  ASSERT_EQ(back.size(), 1000u);
  EXPECT_EQ(+back[999].Db_Guy_emod, 999);
}

TEST_F(GuyFile, NameListOfTheGuys) {
  const GuyDBRecord guys[] = {guy("EHS", 0.25f), guy("EHS", 0.375f), guy("1X19", 0.1f)};
  ASSERT_TRUE(General::WriteGuyDatabase(folder, "GuyinfoM.db", guys));
  std::vector<std::string> types{"stale"}, diameters;
  ASSERT_TRUE(General::ReadGuyDBNames(folder, "M", types, diameters));
  // Each list starts with a blank entry, "stale" is gone, and the types come without the padding
  // of their six-character field. Equal types are listed once for each guy, so the two lists stay
  // in step.
  EXPECT_EQ(types, (std::vector<std::string>{"", "EHS", "EHS", "1X19"}));
  EXPECT_EQ(diameters, (std::vector<std::string>{"", "0.25", "0.375", "0.1"}));
  EXPECT_FALSE(General::ReadGuyDBNames(folder, "I", types, diameters));
  // A missing file still resets both lists to their blank entry, so no metric guys are left over
  // from the call before.
  EXPECT_EQ(types, std::vector<std::string>{""});
  EXPECT_EQ(diameters, std::vector<std::string>{""});
  // Only "M" exactly is the metric file.
  EXPECT_FALSE(General::ReadGuyDBNames(folder, "m", types, diameters));
}

}  // namespace
