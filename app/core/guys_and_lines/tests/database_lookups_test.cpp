/*
 * Checks the lookups of transmission lines, guys and member shapes by name against small databases
 * that each test writes into its own temporary folder. The lookups go through a store object that
 * the library keeps for the whole process, so the tests also look at what becomes of it: gone
 * after a lookup that had to create one, kept when a project already had one alive. Tests that
 * create such an object delete it at their end, because others expect to find none. Failed lookups
 * are checked both for their return value and for what they leave in the caller's variables.
 */
#include "database_lookups.h"
#include "file_test.h"
#include "tx_line_file.h"
#include "workbook.h"
#include "tx_line_names.h"

#include "ladrixc/ladrixc.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// A user application folder holding the databases the test writes.
struct Databases : ::testing::Test {
  // The random number keeps test runs that share the system's temporary folder apart. The folder
  // path must be declared before the DatabaseFolders value that is built from it.
  fs::path dir = fs::temp_directory_path() / ("guys_and_lines_" + std::to_string(std::random_device{}()));
  DatabaseFolders folders{platform::FromPath(dir), platform::FromPath(dir)};
  ScriptedPrompter prompter;

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  void write(const char* name, const std::string& bytes) const {
    // The stream is a temporary, so the file is closed and complete when the statement ends and a
    // lookup can open it at once. Binary mode keeps bytes that look like line ends unchanged.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  // The unit letter picks the file name only; the values go in as given, without conversion. A
  // second call with the same letter replaces the earlier database.
  void lines(std::vector<refdb::TxLineEntry> entries, char units = 'I') const {
    write(refdb::txLineFileName(units), refdb::encodeTxLineDatabase(entries));
  }
};

TEST_F(Databases, NameListOfTheCatalogue) {
  lines({{"QR", 4.5f, 1, 1, 1, 0, "QRS4-50A"}, {"HJ", 0.1f, 1, 1, 1, 0, "HELIAX 1/2"}}, 'M');
  std::vector<std::string> names, types;
  std::vector<double> sizes;
  // Only the metric file exists, so the imperial read fails, yet it still resets the names to the
  // single blank entry that heads each list.
  EXPECT_FALSE(General::ReadTxLineDBNames(folders.UserAppDir, "I", names, &types, &sizes));
  EXPECT_EQ(names, std::vector<std::string>{""});
  ASSERT_TRUE(General::ReadTxLineDBNames(folders.UserAppDir, "M", names, &types, &sizes));
  // Names keep the padding of their ten-character field: "QRS4-50A" comes back with two blanks,
  // while "HELIAX 1/2" fills the field.
  EXPECT_EQ(names, (std::vector<std::string>{"", "QRS4-50A  ", "HELIAX 1/2"}));
  EXPECT_EQ(types, (std::vector<std::string>{"", "QR", "HJ"}));
  // The size is expected as the double 0.1, not as the single 0.1f widened to a double, which
  // would differ from the eighth digit or so.
  EXPECT_EQ(sizes, (std::vector<double>{0, 4.5, 0.1}));
  // A size that is no number, and a last slot of two bytes: entries all the same.
  lines({{"QR", std::numeric_limits<float>::quiet_NaN(), 1, 1, 1, 0, "QRS4-50A"}}, 'M');
  // The eight zero bytes fill the space up to the next slot, so "HJ" becomes the first two bytes
  // of a slot that ends there. That is enough for an entry; its size reads as 0 and its name as
  // ten zero characters, not blanks.
  std::ofstream(dir / refdb::txLineFileName('M'), std::ios::binary | std::ios::app) << std::string(8, '\0') << "HJ";
  ASSERT_TRUE(General::ReadTxLineDBNames(folders.UserAppDir, "M", names, &types, &sizes));
  EXPECT_EQ(types, (std::vector<std::string>{"", "QR", "HJ"}));
  EXPECT_TRUE(std::isnan(sizes.at(1)));
  EXPECT_EQ(sizes.at(2), 0);
  EXPECT_EQ(names.at(2), std::string(10, '\0'));
  std::ofstream(dir / refdb::txLineFileName('M'), std::ios::binary | std::ios::trunc)
      << std::string(40, '\0') << "H";
  // The first slot starts at byte 40, so this file holds a single byte of it and the list has just
  // its blank head. The types and sizes may be left out of the call.
  ASSERT_TRUE(General::ReadTxLineDBNames(folders.UserAppDir, "M", names));
  EXPECT_EQ(names.size(), 1u);  // one byte of a slot is no entry
}

TEST_F(Databases, LineNamesExactOrOnePartialMatch) {
  lines({{"QR", 4, 1, 1, 1, 0, "QRS4-50A"}, {"QR", 4, 1, 1, 1, 0, "QRS4-50B"}, {"EW", 52, 1, 1, 1, 1, "EW52"}});
  EXPECT_TRUE(General::IsTxLineInDB(prompter, folders, "QRS4-50A", "I"));
  // The blanks around the name are dropped, and "EW5" begins just one entry, EW52, so it is
  // accepted without a message.
  EXPECT_TRUE(General::IsTxLineInDB(prompter, folders, " EW5 ", "I"));
  EXPECT_TRUE(prompter.prompts().empty());
  // "QRS4" begins two entries, so the answer is no and the user is shown both.
  EXPECT_FALSE(General::IsTxLineInDB(prompter, folders, "QRS4", "I"));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "2 partially matching tx-lines are found:\r\n\r\nQRS4-50A\r\nQRS4-50B\r\n\r\n\r\n"
            "Please select from the DropDown list or type a full name as defined in the Data Base.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
  EXPECT_FALSE(General::IsTxLineInDB(prompter, folders, "LDF4", "I"));
  // A name of blanks is refused here, whereas the empty name in the next test matches the entries.
  EXPECT_FALSE(General::IsTxLineInDB(prompter, folders, "  ", "I"));
  EXPECT_EQ(GetConstructorReturnCode(), -1000);  // the lookup's own store object is gone
}

TEST_F(Databases, EveryEntryMatchesAnEmptyNameAndCaseCounts) {
  lines({{"QR", 4, 1, 1, 1, 0, "QRS4-50A"}, {"QR", 4, 1, 1, 1, 0, "QRS4-50B"}});
  EXPECT_FALSE(General::IsTxLineInDB(prompter, folders, "", "I"));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "2 partially matching tx-lines are found:\r\n\r\nQRS4-50A\r\nQRS4-50B\r\n\r\n\r\n"
            "Please select from the DropDown list or type a full name as defined in the Data Base.");
  // Another case is no partial match: the library resolves it (it upper-cases), and no message shows.
  EXPECT_TRUE(General::IsTxLineInDB(prompter, folders, "qrs4-50a", "I"));
  EXPECT_EQ(prompter.prompts().size(), 1u);
  // With QRS4-50B gone from the rewritten file, the same "QRS4" that was ambiguous before has one
  // match and is accepted.
  lines({{"QR", 4, 1, 1, 1, 0, "QRS4-50A"}});
  EXPECT_TRUE(General::IsTxLineInDB(prompter, folders, "QRS4", "I"));
}

TEST_F(Databases, TypeAndSizeOfTheLineThatCompletesAlike) {
  std::string typeSize = "untouched";
  // No metric file has been written yet, which gives -1; a file without a matching line gives -100
  // further down.
  EXPECT_EQ(General::GetTxLineTypeSize(folders.UserAppDir, "M", "QRS4-50C", typeSize), -1);
  lines({{"HJ", 7, 1, 1, 1, 0, "HJ7-50A"}, {"QS", 0.5f, 1, 1, 1, 0, "QRS4-50A"}, {"QT", 9, 1, 1, 1, 0, "QRS4-50B"}},
        'M');
  EXPECT_EQ(General::GetTxLineTypeSize(folders.UserAppDir, "M", "QRS4-50C", typeSize), 0);
  // QRS4-50C is not in the file and is answered from QRS4-50A, the first of the two entries alike.
  // The text is the type followed by the size, so QS and 0.5 make "QS0.5".
  EXPECT_EQ(typeSize, "QS0.5");
  EXPECT_EQ(General::GetTxLineTypeSize(folders.UserAppDir, "M", "HJ7", typeSize), 0);
  EXPECT_EQ(typeSize, "HJ7");
  // The marker text shows that neither failure below writes to the result.
  typeSize = "untouched";
  EXPECT_EQ(General::GetTxLineTypeSize(folders.UserAppDir, "M", "QRS45", typeSize), -100);
  EXPECT_EQ(General::GetTxLineTypeSize(folders.UserAppDir, "I", "QRS4", typeSize), -1);
  EXPECT_EQ(typeSize, "untouched");
}

TEST_F(Databases, LineEntryByName) {
  lines({{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"}});
  TxLineEntry entry;
  ASSERT_TRUE(General::GetTxLineFromDB(folders, " LDF5 ", "I", entry));
  EXPECT_FLOAT_EQ(entry.DV, 1.25f);
  EXPECT_FLOAT_EQ(entry.DH, 0.5f);
  TxLineEntry untouched;
  // The 7 is a marker: a failed lookup must not clear or overwrite the caller's entry.
  untouched.DV = 7;
  EXPECT_FALSE(General::GetTxLineFromDB(folders, "LDF7", "I", untouched));
  EXPECT_FALSE(General::GetTxLineFromDB(folders, "  ", "I", untouched));
  EXPECT_EQ(untouched.DV, 7);
  EXPECT_EQ(GetConstructorReturnCode(), -1000);
}

TEST_F(Databases, GuysByTypeAndDiameter) {
  write(refdb::guyFileName('I'), refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{
                                     {"EHS", 0.25f, 6650}, {"EHS", 0.5f, 26900}}));
  EXPECT_TRUE(General::IsGuyInDB(folders, "EHS", 0.5f, "I"));
  // 0.375 has no record of its own but lies between 0.25 and 0.5 of the same type, so it counts as
  // present. 0.75 lies beyond the largest record and does not.
  EXPECT_TRUE(General::IsGuyInDB(folders, "EHS", 0.375f, "I"));
  EXPECT_FALSE(General::IsGuyInDB(folders, "EHS", 0.75f, "I"));
  EXPECT_FALSE(General::IsGuyInDB(folders, "BB", 0.5f, "I"));
  EXPECT_FALSE(General::IsGuyInDB(folders, "EHS", 0.5f, "M"));  // no metric database
  EXPECT_EQ(GetConstructorReturnCode(), -1000);
}

TEST_F(Databases, GuyInfoInterpolatedAndMetricModulusDividedOnlyWhenFound) {
  write(refdb::guyFileName('M'), refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{
                                     {"EHS", 6.0f, 30, 1.0f, 20.0f, 150000, 140000, 0.2f},
                                     {"EHS", 10.0f, 90, 3.0f, 60.0f, 250000, 220000, 0.6f}}));
  General::GuyInfo info;
  ASSERT_EQ(General::GetGuyInfo(folders, " EHS ", 8.0f, "M", info), 0);
  // 8.0 lies halfway between the records of 6.0 and 10.0, so each value is the mean of the two:
  // weight (1 + 3) / 2 = 2. The modulus comes from the second of the two moduli, (140000 + 220000)
  // / 2 = 180000, divided by 1000.
  EXPECT_FLOAT_EQ(info.weight, 2.0f);
  EXPECT_FLOAT_EQ(info.area, 40.0f);
  EXPECT_FLOAT_EQ(info.modulus, 180.0f);
  EXPECT_FLOAT_EQ(info.thermal, 0.4f);
  // 6.005 is near enough to 6.0 to take that record as it stands. Interpolation would give 140.1
  // instead of 140.
  ASSERT_EQ(General::GetGuyInfo(folders, "EHS", 6.005f, "M", info), 0);
  EXPECT_FLOAT_EQ(info.modulus, 140.0f);  // the 6.0 record's own
  EXPECT_EQ(General::GetGuyInfo(folders, "BB", 8.0f, "M", info), 2);
  // The division by 1000 works on the caller's own variable, so doing it after a failed lookup
  // would turn 140 into 0.14.
  EXPECT_FLOAT_EQ(info.modulus, 140.0f);  // left as it was, not divided again
  EXPECT_EQ(General::GetGuyInfo(folders, "EHS", 8.0f, "I", info), -3);  // no imperial database
}

// A project's store object of the other unit letter: the lookups answer from the database of the units
// they are asked, and leave the object as they found it.
TEST_F(Databases, LiveStoreObjectIsUsedAndKeptWhateverItsUnits) {
  write(refdb::guyFileName('I'), refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{
                                     {"EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f}}));
  write(refdb::guyFileName('M'), refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{
                                     {"EHS", 6.35f, 29.6f, 0.18f, 23.0f, 200000, 165000, 1.2e-5f}}));
  lines({{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"}}, 'I');
  lines({{"LD", 127, 31.75f, 12.7f, 0.45f, 1, "LDF5"}}, 'M');
  write("PelmousI.hed", "");
  const std::string db = platform::SystemText(folders.UserAppDir + "/");  // as the library opens it
  // The live object is imperial, while the lookups below ask for metric values.
  ASSERT_EQ(createCLadrix("", db.c_str(), db.c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  General::GuyInfo info;
  EXPECT_EQ(General::GetGuyInfo(folders, "EHS", 6.35f, "M", info), 0);
  EXPECT_FLOAT_EQ(info.strength, 29.6f);  // kN, not the imperial record's kips
  EXPECT_FLOAT_EQ(info.modulus, 165.0f);
  EXPECT_TRUE(General::IsGuyInDB(folders, "EHS", 6.35f, "M"));
  // The imperial file holds only a diameter of 0.25, so finding 6.35 here would mean that the
  // metric file had been searched.
  EXPECT_FALSE(General::IsGuyInDB(folders, "EHS", 6.35f, "I"));
  TxLineEntry entry;
  ASSERT_TRUE(General::GetTxLineFromDB(folders, "LDF5", "M", entry));
  EXPECT_FLOAT_EQ(entry.DV, 31.75f);
  // The object keeps its own databases for its own calls.
  float strength = 0, weight = 0, area = 0, modulus = 0, thermal = 0;
  EXPECT_EQ(GetGuyInfoFromDB("EHS", 0.25f, &strength, &weight, &area, &modulus, &thermal), 0);
  EXPECT_FLOAT_EQ(strength, 6.65f);
  EXPECT_EQ(GetConstructorReturnCode(), 0);  // still alive
  // The object outlives the test unless it is deleted, and other tests expect the code -1000 of a
  // missing object.
  EXPECT_EQ(DeleteObj(), 0);
}

// A line saved by the editor while a project's store object is alive is found at once, in either units.
TEST_F(Databases, LiveStoreObjectFindsLinesSavedAfterItsCreation) {
  lines({{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"}}, 'I');
  lines({{"LD", 127, 31.75f, 12.7f, 0.45f, 1, "LDF5"}}, 'M');
  write(refdb::guyFileName('I'), refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{{"EHS", 0.25f, 6.65f}}));
  write("PelmousI.hed", "");
  const std::string db = platform::SystemText(folders.UserAppDir + "/");  // as the library opens it
  ASSERT_EQ(createCLadrix("", db.c_str(), db.c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  TxLineEntry entry;
  // Both databases are read once before the save, so that a copy kept from this first reading
  // would be noticed afterwards.
  for (const char* units : {"I", "M"}) {
    ASSERT_TRUE(General::GetTxLineFromDB(folders, "LDF5", units, entry)) << units;
    EXPECT_FALSE(General::GetTxLineFromDB(folders, "NEW7", units, entry)) << units;
  }
  Workbook sheets;
  sheets.SetNumSheets(2);
  // Sheet 1 holds the imperial lines and sheet 2 the metric ones; the two rows differ in the size
  // column alone.
  for (std::int32_t sheet : {1, 2}) {
    sheets.SetSheet(sheet);
    const char* cells[] = {"NEW7", "QS", sheet == 1 ? "7" : "177.6649", "2", "2", "1", "0"};
    for (std::int32_t c = 1; c <= 7; ++c) sheets.SetEntryRC(1, c, cells[c - 1]);
  }
  std::int32_t imperialMark = 0, metricMark = 0;
  ASSERT_TRUE(SaveDatabases(sheets, folders.UserAppDir, imperialMark, metricMark));
  for (const char* units : {"I", "M"}) {
    ASSERT_TRUE(General::GetTxLineFromDB(folders, "NEW7", units, entry)) << units;
    EXPECT_FLOAT_EQ(entry.DV, 2.0f);
    // Saving writes the sheets as the whole database, so a line that is not on them is gone.
    EXPECT_FALSE(General::GetTxLineFromDB(folders, "LDF5", units, entry)) << units;
  }
  EXPECT_EQ(DeleteObj(), 0);
}

TEST_F(Databases, MemberShapeNames) {
  // The test writes no shape file into its folder, yet the angle is known. An unknown name has the
  // code 0.
  EXPECT_TRUE(General::IsMaterialShapeName(folders, "L3X3X1/4"));
  EXPECT_FALSE(General::IsMaterialShapeName(folders, "ZED"));
  EXPECT_GT(General::GetMaterialShapeCode(folders, "L3X3X1/4"), 0);
  EXPECT_EQ(General::GetMaterialShapeCode(folders, "ZED"), 0);
}

}  // namespace
