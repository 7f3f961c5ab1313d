// Look-ups in the transmission-line and guy databases, on database files built with the builder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "guy_and_line_fixture.h"

using line_test::TableFolder;
using line_test::kGuys;
using line_test::kTxLines;
using line_test::LineStore;

namespace {

struct TxResult {
  int32_t code;
  int16_t shape, reference;
  float DV, DH, weight;
};

// The outputs start as sentinels so that a path that leaves one alone shows it.
TxResult readTx(LineStore& s, const char* name) {
  TxResult r{0, -7, -7, -7, -7, -7};
  r.code = s.ReadTxDB(name, r.shape, r.reference, r.DV, r.DH, r.weight);
  return r;
}

void expectRecord(const TxResult& r, const refdb::TxLineEntry& e, const std::string& what) {
  EXPECT_EQ(r.code, 0) << what;
  EXPECT_EQ(r.shape, e.shape + 1) << what;
  EXPECT_FLOAT_EQ(r.DV, e.dv) << what;
  EXPECT_FLOAT_EQ(r.DH, e.dh) << what;
  EXPECT_FLOAT_EQ(r.weight, e.weight) << what;
}

float between(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

TEST(ReferenceNames, SplitIntoLettersAndDigits) {
  struct Case {
    const char* text;
    const char* letters;
    const char* digits;
  };
  const Case cases[] = {{"EW6-3.5a", "EW", "63.5"}, {"#MT12", "#MT", "12"}, {"LDF4 /50A", "LDFA", "450"},
                        {"#c 5", "#", "5"},         {"", "", ""}};
  TableFolder f;
  auto s = f.create();
  for (const Case& c : cases) {
    std::string letters, digits;
    EXPECT_EQ(s->MatRefNameParser(c.text, letters, digits), 0);
    EXPECT_EQ(letters, c.letters) << c.text;
    EXPECT_EQ(digits, c.digits) << c.text;
  }
  // What the strings held stays in front.
  std::string letters = "X", digits = "9";
  s->MatRefNameParser("AB1", letters, digits);
  EXPECT_EQ(letters, "XAB");
  EXPECT_EQ(digits, "91");
}

TEST(ReferenceNames, KindCodesMatchTheirStartOrReversal) {
  struct Case {
    std::string a, b;
    bool match;
  };
  const Case cases[] = {{"WE", "EW", true},  {"E", "EW", true},         {"W", "EW", false},
                        {"EWX", "EW", false}, {"", "RC", true},          {"EW", "EW", true},
                        {"RC", "CR", true},   {std::string("E\0W", 3), "EX", true}};
  for (const Case& c : cases) EXPECT_EQ(LineStore::CompTypes(c.a, c.b), c.match) << c.a << " / " << c.b;
}

TEST(ReferenceNames, SizeIndexWithinTolerance) {
  const std::vector<float> sizes = {1.0f, 2.0f, 3.0f};
  struct Case {
    float x;
    int32_t index;
  };
  const Case cases[] = {{2.01f, 1}, {2.5f, -2}, {1.5f, -1}, {0.9f, -1}, {3.5f, -1}, {0.99f, 0}, {2.96f, 2}};
  for (const Case& c : cases) EXPECT_EQ(LineStore::ifind(sizes, 3, c.x, 0.02f), c.index) << c.x;
  EXPECT_EQ(LineStore::ifind(sizes, 0, 1.0f, 0.02f), -1);
}

TEST(TxDatabase, FoundByNameTakesTheRecordsDimensions) {
  TableFolder f;
  f.txLines(kTxLines);
  auto s = f.create();
  // DV 0 takes DH; shape and reference are not set on this path.
  for (const char* name : {"flat15", "AT15"}) {
    const TxResult r = readTx(*s, name);
    EXPECT_EQ(r.code, 0) << name;
    EXPECT_EQ(r.shape, -7) << name;
    EXPECT_EQ(r.reference, -7) << name;
    EXPECT_FLOAT_EQ(r.DV, 1.5f) << name;
    EXPECT_FLOAT_EQ(r.DH, 1.5f) << name;
    EXPECT_FLOAT_EQ(r.weight, 0.9f) << name;
  }
  // Found only near the start of the name: "15" stands too far in, so the kind walk answers.
  EXPECT_EQ(readTx(*s, "15").code, -4);
}

TEST(TxDatabase, KindAndSizeLookUps) {
  TableFolder f;
  f.txLines(kTxLines);
  auto s = f.create();
  expectRecord(readTx(*s, "EW63"), kTxLines[1], "EW63");
  expectRecord(readTx(*s, "we 77"), kTxLines[2], "reversed kind");
  expectRecord(readTx(*s, "HJ1.26"), kTxLines[5], "within 2 percent");

  const TxResult hj = readTx(*s, "HJ1.0");  // a third of the way from 0.875 to 1.25
  EXPECT_EQ(hj.code, 0);
  EXPECT_EQ(hj.shape, 1);
  EXPECT_FLOAT_EQ(hj.weight, between(0.33f, 0.6f, 1.0f / 3));
  EXPECT_FLOAT_EQ(hj.DV, between(1.1f, 1.6f, 1.0f / 3));
  EXPECT_FLOAT_EQ(hj.DH, between(1.2f, 1.5f, 1.0f / 3));

  const TxResult wc = readTx(*s, "WC1.5");  // round kinds take the size as both dimensions
  EXPECT_EQ(wc.code, 0);
  EXPECT_FLOAT_EQ(wc.DV, 1.5f);
  EXPECT_FLOAT_EQ(wc.DH, 1.5f);
  EXPECT_FLOAT_EQ(wc.weight, between(0.2f, 0.5f, (1.5f - 1.25f) / 0.75f));

  struct Failure {
    const char* name;
    int32_t code;
    int16_t shape;  // -7: not set
  };
  const Failure failures[] = {
      {"EW70", -4, 2},   // no interpolation for EW
      {"HJ0.7", -4, 1},  // between the first two sizes
      {"HJ2", -4, 1},    // above the last
      {"QQ5", -1, -7},   // a kind the file lacks
      {"ABC5", -1, -7},  // three letters are of no kind
  };
  for (const Failure& c : failures) {
    const TxResult r = readTx(*s, c.name);
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(r.shape, c.shape) << c.name;
    EXPECT_FLOAT_EQ(r.weight, -7) << c.name;
  }
}

TEST(TxDatabase, MetricFilesConvertMillimetreSizes) {
  TableFolder f;
  f.txLines(kTxLines, 'M');
  auto s = f.create({.units = 'M'});
  const TxResult hj = readTx(*s, "HJ25.4");  // 25.4 mm is the 1.0 of the run
  EXPECT_EQ(hj.code, 0);
  EXPECT_FLOAT_EQ(hj.weight, between(0.33f, 0.6f, 1.0f / 3));
  // EW sizes are taken as they are.
  expectRecord(readTx(*s, "EW63"), kTxLines[1], "EW63 metric");
}

TEST(TxDatabase, NamesAreCutToTwelveCharacters) {
  TableFolder f;
  f.txLines(kTxLines);
  auto s = f.create();
  // The digits behind the twelfth character are not read.
  expectRecord(readTx(*s, "EW63        999999999999999999999"), kTxLines[1], "long name");
  expectRecord(readTx(*s, "EW63        "), kTxLines[1], "twelve characters");
}

TEST(TxDatabase, FilesWithoutRecords) {
  TableFolder f;
  auto s = f.create();  // the folder's database is empty
  const TxResult empty = readTx(*s, "EW63");
  EXPECT_EQ(empty.code, -4);
  EXPECT_EQ(empty.shape, 1);
  f.remove("TxLineI.db");
  const TxResult missing = readTx(*s, "EW63");
  EXPECT_EQ(missing.code, -2);
  EXPECT_EQ(missing.shape, -7);
  EXPECT_EQ(missing.reference, -7);
}

// A database held between look-ups is read again once the file on disk is another: rewritten in place
// or replaced under its name.
TEST(TxDatabase, AFileChangedOnDiskIsReadAgain) {
  namespace fs = std::filesystem;
  const refdb::TxLineEntry changed{"EW", 63, 4.5f, 5.5f, 2.25f, 1, "WAVEGD 63"};
  struct Case {
    const char* what;
    bool byRename;
  };
  for (const Case c : {Case{"rewritten in place", false}, Case{"replaced under its name", true}}) {
    TableFolder f;
    f.txLines(kTxLines);
    auto s = f.create();
    expectRecord(readTx(*s, "EW63"), kTxLines[1], std::string(c.what) + ", before");
    const std::vector<refdb::TxLineEntry> next = {kTxLines[0], changed};
    const std::string bytes = refdb::encodeTxLineDatabase(next);
    const std::string name = refdb::txLineFileName('I');
    if (c.byRename) {
      f.refs.write("next.db", bytes);
      fs::rename(f.refs.file("next.db"), f.refs.file(name));
    } else {
      f.refs.write(name, bytes);
    }
    expectRecord(readTx(*s, "EW63"), changed, std::string(c.what) + ", after");
  }
}

TEST(TxDatabase, MaterialAndAreaReferences) {
  TableFolder f;
  f.txLines(kTxLines);
  auto s = f.create({.standard = 7});
  for (int16_t id : {10, 11, 12}) ASSERT_EQ(s->WriteMaterial(id, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
  for (const char* name : {"#MT12", "#12", "#mt 12"}) {
    const TxResult r = readTx(*s, name);
    EXPECT_EQ(r.code, 0) << name;
    EXPECT_EQ(r.reference, 3) << name;  // the third material row
    EXPECT_EQ(r.shape, -7) << name;
  }
  EXPECT_EQ(readTx(*s, "#MT40").reference, -40);  // no such material
  EXPECT_EQ(readTx(*s, "#MT").code, -1);
  EXPECT_EQ(readTx(*s, "#MT70000").code, -1);  // not a 16-bit id
  const TxResult area = readTx(*s, "#PA5");
  EXPECT_EQ(area.code, 0);
  EXPECT_EQ(area.reference, -7);
  EXPECT_FLOAT_EQ(area.weight, -7);
}

TEST(TxDatabase, ClusterReferences) {
  TableFolder f;
  f.txLines(kTxLines);
  auto s = f.create({.standard = 7});
  ASSERT_EQ(s->WriteMaterial(7, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
  ASSERT_EQ(s->WriteTxLineCluster(5, "#MT7", 3, 1.5f, 0, 0, 0, 0), 0);
  const int32_t materialCluster = s->Get_NextAvilable_RecInPLM() - 1;
  ASSERT_EQ(s->WriteTxLineCluster(6, "hj1.26", 2, 1.0f, 0, 0, 0, 0), 0);

  const int32_t nextFree = s->Get_NextAvilable_RecInPLM();
  const TxResult material = readTx(*s, "#C5");
  EXPECT_EQ(material.code, 0);
  EXPECT_EQ(material.reference, 1);
  // The cluster row now holds the next free record number.
  EXPECT_EQ(ladrix_test::valueAt<int32_t>(s->fileBytes(), materialCluster, 8), nextFree);

  // A cluster of a database line type: its type is looked up as a typed name is, the reference cleared.
  const TxResult line = readTx(*s, "#C6");
  expectRecord(line, kTxLines[5], "cluster of hj1.26");
  EXPECT_EQ(line.reference, 0);

  const TxResult missing = readTx(*s, "#C9");
  EXPECT_EQ(missing.code, -3);
  EXPECT_EQ(missing.reference, 0);

  s.reset();
  auto reader = f.open();  // the cluster row cannot be written in read mode
  const TxResult readOnly = readTx(*reader, "#C5");
  EXPECT_EQ(readOnly.code, -3);
  EXPECT_EQ(readOnly.reference, 0);
}

namespace {

struct GuyResult {
  int32_t code;
  float strength = -7, weight = -7, area = -7, modulus = -7, thermal = -7;
  bool typeFound = true, diameterMatched = true;
};

GuyResult readGuy(LineStore& s, const char* type, float diameter) {
  GuyResult r{};
  r.code = s.ReadGuyDB(type, diameter, r.strength, r.weight, r.area, r.modulus, r.thermal, r.typeFound,
                       r.diameterMatched);
  return r;
}

}  // namespace

TEST(GuyDatabase, ExactAndInBetweenDiameters) {
  TableFolder f;
  f.guys(kGuys);
  auto s = f.create();
  for (const float d : {0.375f, 0.379f}) {
    const GuyResult r = readGuy(*s, "EHS", d);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.typeFound && r.diameterMatched);
    EXPECT_EQ(r.strength, 15.4f) << d;
    EXPECT_EQ(r.weight, 0.273f);
    EXPECT_EQ(r.area, 0.0799f);
    EXPECT_EQ(r.modulus, 25000.0f);
    EXPECT_EQ(r.thermal, 1.2e-5f);
  }
  const GuyResult half = readGuy(*s, "EHS", 0.3125f);
  EXPECT_EQ(half.code, 0);
  EXPECT_TRUE(half.typeFound && half.diameterMatched);
  EXPECT_FLOAT_EQ(half.strength, (6.65f + 15.4f) / 2);
  EXPECT_FLOAT_EQ(half.weight, (0.121f + 0.273f) / 2);
  EXPECT_FLOAT_EQ(half.area, (0.0356f + 0.0799f) / 2);
  EXPECT_FLOAT_EQ(half.modulus, 24500.0f);
  EXPECT_FLOAT_EQ(half.thermal, 1.1e-5f);
  EXPECT_EQ(readGuy(*s, "1X19", 1.0f).strength, 100.0f);
  EXPECT_EQ(s->FindGuyInDB("EHS", 0.3125f), 0);
  EXPECT_EQ(s->FindGuyInDB("1X19", 0.75f), 0);
}

// Moduli at both ends of the 32-bit range: their difference does not fit an int32.
TEST(GuyDatabase, ModuliFarApartInterpolateWithoutOverflow) {
  TableFolder f;
  f.guys({{"WIDE", 1.0f, 1, 1, 1, 0, INT32_MIN, 1e-5f}, {"WIDE", 2.0f, 1, 1, 1, 0, INT32_MAX, 1e-5f}});
  auto s = f.create();
  const GuyResult r = readGuy(*s, "WIDE", 1.5f);
  EXPECT_EQ(r.code, 0);
  EXPECT_NEAR(r.modulus, -0.5f, 1000.0f);  // halfway, to a float's precision at this size
}

TEST(GuyDatabase, DiametersOutsideTheTypeMatchNothing) {
  TableFolder f;
  f.guys(kGuys);
  auto s = f.create();
  struct Case {
    const char* type;
    float diameter;
    bool typeFound;
  };
  // 0.6 lies between the last EHS and the first 1X19: never interpolated across the two types.
  const Case cases[] = {{"EHS", 0.6f, true}, {"EHS", 0.1f, true}, {"1X19", 1.5f, true},
                        {"ZZZ", 0.5f, false}, {"ehs", 0.375f, false}};
  for (const Case& c : cases) {
    const GuyResult r = readGuy(*s, c.type, c.diameter);
    EXPECT_EQ(r.code, 2) << c.type << " " << c.diameter;
    EXPECT_EQ(r.typeFound, c.typeFound) << c.type << " " << c.diameter;
    if (c.typeFound) {
      EXPECT_FALSE(r.diameterMatched) << c.type << " " << c.diameter;
    }
    EXPECT_EQ(r.strength, -7.0f) << c.type << " " << c.diameter;
    EXPECT_EQ(r.thermal, -7.0f) << c.type << " " << c.diameter;
    EXPECT_EQ(s->FindGuyInDB(c.type, c.diameter), -1);
  }
}

TEST(GuyDatabase, MissingFile) {
  TableFolder f;
  auto s = f.create();
  f.remove("GuyinfoI.db");
  const GuyResult r = readGuy(*s, "EHS", 0.375f);
  EXPECT_EQ(r.code, -3);
  EXPECT_TRUE(r.typeFound && r.diameterMatched);  // untouched
  EXPECT_EQ(r.strength, -7.0f);
  EXPECT_EQ(s->FindGuyInDB("EHS", 0.375f), -1);
}

// The databases stay open between look-ups: one that read to the end of a file leaves the next
// one reading it from the start.
TEST(ReferenceDatabases, ALookUpAfterAMissReadsTheFileAgain) {
  TableFolder f;
  f.guys(kGuys);
  f.txLines(kTxLines);
  auto s = f.create();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(readGuy(*s, "ZZZ", 0.5f).code, 2) << round;
    const GuyResult found = readGuy(*s, "EHS", 0.375f);
    EXPECT_EQ(found.code, 0) << round;
    EXPECT_EQ(found.strength, 15.4f) << round;
    EXPECT_NE(readTx(*s, "NO SUCH LINE").code, 0) << round;
    const TxResult line = readTx(*s, "flat15");
    EXPECT_EQ(line.code, 0) << round;
    EXPECT_FLOAT_EQ(line.DV, 1.5f) << round;
  }
}

// A store of one unit letter asked for the databases of the other: the other files answer, with that
// letter's size rules, and the store's own look-ups stay on its own files.
TEST(ReferenceDatabases, LookUpsInTheDatabasesOfAnotherUnitLetter) {
  TableFolder f;
  f.guys(kGuys);
  f.guys({{"EHS", 6.35f, 29.6f, 0.18f, 23.0f, 200000, 165000, 1.2e-5f}}, 'M');
  f.txLines(kTxLines);
  f.txLines({{"HJ", 12.7f, 15.2f, 17.8f, 0.3f, 0, "HELIAX 1/2"}}, 'M');
  auto s = f.create();
  float strength = 0, weight = 0, area = 0, modulus = 0, thermal = 0;
  EXPECT_EQ(s->GetGuyInfoOfUnits('M', "EHS", 6.35f, strength, weight, area, modulus, thermal), 0);
  EXPECT_EQ(strength, 29.6f);
  EXPECT_EQ(modulus, 165000.0f);
  EXPECT_EQ(s->GetGuyInfoOfUnits('m', "EHS", 0.375f, strength, weight, area, modulus, thermal), 2);
  EXPECT_EQ(s->FindGuyInDBOfUnits('M', "EHS", 6.35f), 0);
  EXPECT_EQ(s->FindGuyInDBOfUnits('I', "EHS", 6.35f), -1);
  int16_t shape = 0, reference = 0;
  float dv = 0, dh = 0, lineWeight = 0;
  EXPECT_EQ(s->ReadTxDBOfUnits('M', "HELIAX 1/2", shape, reference, dv, dh, lineWeight), 0);
  EXPECT_EQ(dv, 15.2f);
  // Back on the store's own letter.
  EXPECT_EQ(readGuy(*s, "EHS", 0.375f).strength, 15.4f);
  EXPECT_EQ(s->FindGuyInDB("EHS", 6.35f), -1);
  EXPECT_FLOAT_EQ(readTx(*s, "HELIAX 1/2").DV, 0.6f);
  f.remove("GuyinfoM.db");
  EXPECT_EQ(s->GetGuyInfoOfUnits('M', "EHS", 6.35f, strength, weight, area, modulus, thermal), -3);
}

TEST(ReferenceDatabases, OrdinaryLookUpsLeaveNothingInTheLog) {
  TableFolder f;
  f.txLines(kTxLines);
  f.guys(kGuys);
  const auto logText = [&] { return ladrix_test::readFile(f.refs.file("LadrixError.log")); };
  f.create().reset();
  const std::string afterConstruction = logText();

  auto s = f.create();
  // By name, by kind and size, by area, a miss, and guys exact and in between.
  for (const char* name : {"flat15", "hj1.26", "#PA", "15"}) readTx(*s, name);
  for (const float d : {0.375f, 0.3125f}) readGuy(*s, "EHS", d);
  s.reset();
  EXPECT_EQ(logText(), afterConstruction);
  EXPECT_EQ(logText().find("txdbname"), std::string::npos);
}
