// Reading the database sources: the fields of a record, and the refusal of what the files could not
// hold or the look-ups would misread.
#include "database_source.h"

#include <gtest/gtest.h>

#include <sstream>

using database_source::Database;

namespace {

Database read(const std::string& text) {
  std::istringstream in(text);
  return database_source::readDatabase(in);
}

const std::string kEhs = "EHS 0.25 6.65 0.121 0.0352 27000 27000 1.15e-5\n";
const std::string kLine = "CX 0.5 0.63 0.63 0.15 0 CX0.5\n";

}  // namespace

TEST(DatabaseSource, ReadsGuyRecordsInOrder) {
  const Database db = read("# strands\r\n\r\nguys\r\n" + kEhs + "EHS 0.375 15.4 0.273 0.0792 27000 26000 1.2e-5\r\n");
  ASSERT_TRUE(db.guys);
  ASSERT_EQ(db.guyEntries.size(), 2u);
  const refdb::GuyEntry& e = db.guyEntries[1];
  EXPECT_EQ(e.type, "EHS");
  EXPECT_EQ(e.diameter, 0.375f);
  EXPECT_EQ(e.strength, 15.4f);
  EXPECT_EQ(e.weight, 0.273f);
  EXPECT_EQ(e.area, 0.0792f);
  EXPECT_EQ(e.modulus, 27000);
  EXPECT_EQ(e.prestretchedModulus, 26000);
  EXPECT_EQ(e.thermal, 1.2e-5f);
}

TEST(DatabaseSource, ALineNameIsTheRestOfItsLine) {
  const Database db = read("lines\n" + kLine + "CX 0.875  1.09 1.1 0.33 1   HALF INCH  \n");
  ASSERT_FALSE(db.guys);
  ASSERT_EQ(db.lineEntries.size(), 2u);
  const refdb::TxLineEntry& e = db.lineEntries[1];
  EXPECT_EQ(e.kind, "CX");
  EXPECT_EQ(e.size, 0.875f);
  EXPECT_EQ(e.dv, 1.09f);
  EXPECT_EQ(e.dh, 1.1f);
  EXPECT_EQ(e.weight, 0.33f);
  EXPECT_EQ(e.shape, 1);
  EXPECT_EQ(e.name, "HALF INCH");
}

TEST(DatabaseSource, FilesOfBothUnitsAndTheirFactoryCopies) {
  const auto guys = database_source::databaseFiles(read("guys\n" + kEhs));
  ASSERT_EQ(guys.size(), 4u);
  EXPECT_EQ(guys[0].name, "GuyinfoI.db");
  EXPECT_EQ(guys[1].name, "GuyinfoM.db");
  EXPECT_EQ(guys[2].name, "guyinfoI.def");
  EXPECT_EQ(guys[3].name, "guyinfoM.def");
  EXPECT_NE(guys[0].bytes, guys[1].bytes);
  EXPECT_EQ(guys[2].bytes, guys[0].bytes);
  EXPECT_EQ(guys[3].bytes, guys[1].bytes);
  const auto lines = database_source::databaseFiles(read("lines\n" + kLine));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].name, "TxLineI.db");
  EXPECT_EQ(lines[1].name, "TxLineM.db");
  EXPECT_EQ(lines[2].name, "TxlineI.def");
  EXPECT_EQ(lines[3].name, "TxlineM.def");
  EXPECT_EQ(lines[3].bytes, lines[1].bytes);
}

TEST(DatabaseSource, RefusesWhatTheFilesOrTheLookUpsCannotTake) {
  struct Case {
    std::string source, message;
  };
  const Case cases[] = {
      {"", "no \"guys\" or \"lines\" line"},
      {"strands\n" + kEhs, "line 1: the source begins with \"guys\" or \"lines\""},
      {"guys\n", "no records"},
      {"guys\nEHS 0.25 6.65 0.121 0.0352 27000 27000\n", "line 2: a guy has eight fields"},
      {"guys\nEHS 0.25 6.65 0.121 0.0352 27000 27000 1e-5 9\n", "line 2: a guy has eight fields"},
      {"guys\nEHS 0.25 6,65 0.121 0.0352 27000 27000 1e-5\n", "line 2: the strength is no number: \"6,65\""},
      {"guys\nEHS 0.25 6.65 0.121 0.0352 27000.5 27000 1e-5\n", "line 2: the modulus is no number"},
      {"guys\n" + kEhs + kEhs, "line 3: a diameter not above the one before it of EHS"},
      {"guys\n" + kEhs + "HS 0.25 4.75 0.121 0.0352 27000 27000 1e-5\nEHS 0.5 26.9 0.517 0.1497 27000 27000 1e-5\n",
       "line 4: the records of EHS do not stand together"},
      {"guys\nehs 0.25 6.65 0.121 0.0352 27000 27000 1e-5\n", "line 2: a guy type in capitals: \"ehs\""},
      {"guys\nSTRAND7 0.25 6.65 0.121 0.0352 27000 27000 1e-5\n", "line 2: guy type longer than 6"},
      {"guys\n" + kEhs + "EHS19 0.75 58.3 1.155 0.3358 24000 24000 1e-5\n", "the guy type EHS19 begins with the type EHS"},
      {"lines\nCX 0.5 0.63 0.63 0.15 0\n", "line 2: a line has seven fields"},
      {"lines\nCX 0.5 0.63 0.63 0.15 2 CX0.5\n", "line 2: the shape is 0 (round) or 1 (rectangular)"},
      {"lines\nCX 0.5 0.63 0.63 0.15 0 Cx0.5\n", "line 2: a name in capitals"},
      {"lines\nCX 0.5 0.63 0.63 0.15 0 ELEVEN CHAR\n", "line 2: line name longer than 10"},
      {"lines\n" + kLine + "CX 0.875 1.09 1.09 0.33 0 CX0.5\n", "line 3: the name CX0.5 stands twice"},
      {"lines\n" + kLine + "CX 0.375 0.44 0.44 0.08 0 CX0.375\n", "line 3: a size not above the one before it of CX"},
  };
  for (const Case& c : cases) {
    try {
      read(c.source);
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << "\nwanted: " << c.message;
    }
  }
}

TEST(DatabaseSource, RefusesMoreRecordsThanTheEditorsRead) {
  std::string source = "lines\n";
  for (int i = 1; i <= 819; ++i) source += "CX " + std::to_string(i) + " 1 1 1 0 N" + std::to_string(i) + "\n";
  EXPECT_THROW(read(source), std::runtime_error);
  source.resize(source.rfind("CX 819"));
  EXPECT_EQ(read(source).lineEntries.size(), 818u);
}
