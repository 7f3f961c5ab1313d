// Single project values: their places in the file, their defaults and the records created on demand.

#include <gtest/gtest.h>

#include "hed/hed_encoder.h"
#include "ladrix_test/record_file_builder.h"
#include "test_store.h"

using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;
using ladrix_test::valueAt;

namespace {

struct NewFile {
  ReferenceFolder refs;
  TempDir dir;
  std::string path = dir.file("p.krx");
  std::unique_ptr<TestStore> store;
  explicit NewFile(CreateOptions o = {}) { store = createStore(path, refs, o); }
  std::unique_ptr<TestStore> reopen() {
    store.reset();
    return openStore(path, refs);
  }
};

}  // namespace

TEST(ProjectValues, NewFileDefaults) {
  NewFile f;
  float importance = 0;
  int16_t option = 0, structClass = 7;
  g_structures::SuppressPatLoad suppress{5};
  EXPECT_EQ(f.store->ReadImportFactor(importance), 0);
  EXPECT_FLOAT_EQ(importance, 1.0f);
  EXPECT_EQ(f.store->ReadNewOption(option), 0);
  EXPECT_EQ(option, 1);
  EXPECT_EQ(f.store->ReadSuppressPatLoadFlag(suppress), 0);
  EXPECT_EQ(int16_t{suppress.flag}, 0);
  EXPECT_EQ(f.store->ReadStructClass(structClass), -2);
  EXPECT_EQ(structClass, 7);
  int32_t method = 0, direction = 9;
  float l = -1, x = -1;
  EXPECT_EQ(f.store->ReadTopoParam222H(method, l, x, direction), 0);
  EXPECT_EQ(method, 1);  // 0 is no method
  EXPECT_EQ(direction, 0);
  g_structures::MetaData md;
  EXPECT_EQ(f.store->ReadMetaData(md), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&md), sizeof md), std::string(sizeof md, ' '));
}

TEST(ProjectValues, EveryValueReadsBackFromItsPlace) {
  NewFile f({.standard = 2, .units = 'M'});
  TestStore& s = *f.store;
  ASSERT_EQ(s.WriteProjectTitle("Mast 42 at the ridge"), 0);
  ASSERT_EQ(s.WriteSuppressPatLoadFlag(1), 0);
  ASSERT_EQ(s.WriteSupportedOn('B', 12.5f), 0);
  ASSERT_EQ(s.WriteImportFactor(1.15f), 0);
  ASSERT_EQ(s.WriteOtherMountingFormat(3), 0);
  ASSERT_EQ(s.WriteTowerNumOfLegs(4), 0);
  ASSERT_EQ(s.WriteTrueTowerAzim(33.5f), 0);
  ASSERT_EQ(s.WriteDAWindLoadFlag(1), 0);
  ASSERT_EQ(s.WriteDesignTemp(-40), 0);
  ASSERT_EQ(s.WriteGuyTensBRVflag(1), 0);
  ASSERT_EQ(s.WriteProjType(0), 0);
  ASSERT_EQ(s.WriteFileVersion(531), 0);
  ASSERT_EQ(s.WriteInspecReportTblPrint(1, 0, 1, 1, 0), 0);
  ASSERT_EQ(s.WriteZs(900), 0);
  ASSERT_EQ(s.WriteTopoParam222H(2, 150, 75, 1), 0);
  ASSERT_EQ(s.WriteFWMeasureFlag(1), 0);
  ASSERT_EQ(s.WriteBalanceTensionFlag(1), 0);
  ASSERT_EQ(s.WriteConsiderKaFlag(0), 0);
  ASSERT_EQ(s.WriteAusParameters(3, 2.5f, 45, 1.1f, 0.9f, 1.05f), 0);
  ASSERT_EQ(s.WriteStructClass(3), 0);
  ASSERT_EQ(s.WriteExposureCategory('C'), 0);
  ASSERT_EQ(s.WriteTopographicCategory(2), 0);
  ASSERT_EQ(s.WriteLargeDisplacement('Y', 25), 0);
  ASSERT_EQ(s.WriteH(80), 0);
  ASSERT_EQ(s.WriteISLocParm(1, 2, 3, 4), 0);

  const std::string bytes = s.fileBytes();
  EXPECT_EQ(valueAt<int16_t>(bytes, 9, 62), 0);
  EXPECT_EQ(valueAt<int32_t>(bytes, 9, 64), 531);
  EXPECT_FLOAT_EQ(valueAt<float>(bytes, 16, 32), 900);
  EXPECT_EQ(valueAt<int32_t>(bytes, 16, 36), 1);  // wind direction first
  EXPECT_EQ(valueAt<int32_t>(bytes, 16, 40), 2);
  EXPECT_EQ(valueAt<int32_t>(bytes, 17, 0), 3);
  EXPECT_EQ(bytes[159], 'B');

  // The object's version and project type decide the defaults, so read them back on this object.
  char title[81] = {};
  EXPECT_EQ(s.ReadProjectTitle(title), 0);
  EXPECT_STREQ(title, "Mast 42 at the ridge");
  g_structures::Units units{};
  EXPECT_EQ(s.ReadUnits(units), 0);
  EXPECT_EQ(units.letter, 'M');
  g_structures::SupportedOn on{};
  EXPECT_EQ(s.ReadSupportedOn(on), 0);
  EXPECT_EQ(on.supportCode, 'B');
  EXPECT_FLOAT_EQ(float{on.elevationAtBase}, 12.5f);
  float fv = 0;
  int32_t iv = 0;
  int16_t sv = 0;
  EXPECT_EQ(s.ReadImportFactor(fv), 0);
  EXPECT_FLOAT_EQ(fv, 1.15f);
  EXPECT_EQ(s.ReadOtherMountingFormat(sv), 0);
  EXPECT_EQ(sv, 3);
  EXPECT_EQ(s.ReadTowerNumOfLegs(iv), 0);
  EXPECT_EQ(iv, 4);
  EXPECT_EQ(s.ReadTrueTowerAzim(fv), 0);
  EXPECT_FLOAT_EQ(fv, 33.5f);
  EXPECT_EQ(s.ReadDAWindLoadFlag(iv), 0);
  EXPECT_EQ(iv, 1);
  EXPECT_EQ(s.ReadDesignTemp(fv), 0);
  EXPECT_FLOAT_EQ(fv, -40);
  EXPECT_EQ(s.ReadGuyTensBRVflag(sv), 0);
  EXPECT_EQ(sv, 1);
  EXPECT_EQ(s.ReadFileVersion(iv), 0);
  EXPECT_EQ(iv, 531);
  int16_t p[5] = {};
  EXPECT_EQ(s.ReadInspecReportTblPrint(p[0], p[1], p[2], p[3], p[4]), 0);
  EXPECT_EQ(std::vector<int16_t>(p, p + 5), (std::vector<int16_t>{1, 0, 1, 1, 0}));
  int32_t method = 0, direction = 0;
  float l = 0, x = 0;
  EXPECT_EQ(s.ReadTopoParam222H(method, l, x, direction), 0);
  EXPECT_EQ(method, 2);
  EXPECT_EQ(direction, 1);
  EXPECT_FLOAT_EQ(l, 150);
  EXPECT_FLOAT_EQ(x, 75);
  EXPECT_EQ(s.ReadFWMeasureFlag(iv), 0);
  EXPECT_EQ(iv, 1);
  EXPECT_EQ(s.ReadBalanceTensionFlag(iv), 0);
  EXPECT_EQ(iv, 1);
  EXPECT_EQ(s.ReadConsiderKaFlag(iv), 0);
  EXPECT_EQ(iv, 0);
  int32_t region = 0;
  float aus[5] = {};
  EXPECT_EQ(s.ReadAusParameters(region, aus[0], aus[1], aus[2], aus[3], aus[4]), 0);
  EXPECT_EQ(region, 3);
  EXPECT_FLOAT_EQ(aus[4], 1.05f);
  EXPECT_EQ(s.ReadStructClass(sv), 0);
  EXPECT_EQ(sv, 3);
  g_structures::ExpCategory exposure{};
  EXPECT_EQ(s.ReadExposureCategory(exposure), 0);
  EXPECT_EQ(exposure.letter, 'C');
  EXPECT_EQ(s.ReadTopographicCategory(sv), 0);
  EXPECT_EQ(sv, 2);
  g_structures::LargeDisplacement large{};
  EXPECT_EQ(s.ReadLargeDisplacement(large), 0);
  EXPECT_EQ(large.letter, 'Y');
  EXPECT_EQ(int16_t{large.iterations}, 25);
  EXPECT_EQ(s.ReadH(fv), 0);
  EXPECT_FLOAT_EQ(fv, 80);
  int16_t is[4] = {};
  EXPECT_EQ(s.ReadISLocParm(is[0], is[1], is[2], is[3]), 0);
  EXPECT_EQ(std::vector<int16_t>(is, is + 4), (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST(ProjectValues, DesignRecordIsTakenByTheFirstOfItsWriters) {
  NewFile f;
  ASSERT_EQ(f.store->WriteH(12), 0);
  EXPECT_EQ(valueAt<int32_t>(f.store->fileBytes(), 2, 4), 51);
  ASSERT_EQ(f.store->WriteStructClass(2), 0);
  EXPECT_EQ(f.store->Get_NextAvilable_RecInPLM(), 52);
  const std::string bytes = f.store->fileBytes();
  EXPECT_EQ(valueAt<int16_t>(bytes, 51, 0), 2);
  EXPECT_FLOAT_EQ(valueAt<float>(bytes, 51, 8), 12);
}

TEST(ProjectValues, StandardFourKeepsTheTowerLocationWhereOthersKeepFactors) {
  NewFile f({.standard = 4});
  f.store->SetDataValidate(true);  // the empty header file has no limits for it
  ASSERT_EQ(f.store->WriteTowerLocation("W3", 1.5f, 2.5f, 3.5f, 12.345f), 0);
  ASSERT_EQ(f.store->WriteISLocParm(5, 6, 7, 8), 0);  // into the factor record at byte 536's pointer
  const std::string bytes = f.store->fileBytes();
  EXPECT_EQ(valueAt<int32_t>(bytes, 7, 56), 50);
  EXPECT_EQ(valueAt<int16_t>(bytes, 2, 66), 1234);
  EXPECT_EQ(bytes.substr(128, 2), "W3");
  g_structures::TowerLocation location{};
  EXPECT_EQ(f.store->ReadTowerLocation(location), 0);
  EXPECT_FLOAT_EQ(float{location.fourth}, 12.34f);
  EXPECT_FLOAT_EQ(float{location.second}, 2.5f);
  EXPECT_EQ(std::string(location.code, 2), "W3");
  float kd = 0, kda = 0, ka = 0;
  int32_t locked = 0;
  EXPECT_EQ(f.store->ReadKaKd(kd, kda, ka, locked), 0);
  EXPECT_FLOAT_EQ(kd, 0.85f);
}

TEST(ProjectValues, TowerLocationIsRangeChecked) {
  ReferenceFolder refs;
  const hed::Entry entry{.tableNumber = 1, .columnKinds = {1, 2, 2, 2, 2}, .headingLines = {"TOWER LOCATION"},
                         .format = "(a2,4f10.2)", .upperLimits = {"!", "90", "180", "10", "50"},
                         .lowerLimits = {"!", "-90", "-180", "0", "0"}};
  refs.write("PelmoauI.hed", hed::encodeFile(hed::Variant::Input, std::span(&entry, 1)));
  TempDir dir;
  auto store = createStore(dir.file("a.plm"), refs, {.standard = 4});
  EXPECT_EQ(store->WriteTowerLocation("W3", 10, 20, 11, 5), -103);
  g_structures::TowerLocation location{};
  EXPECT_EQ(store->ReadTowerLocation(location), 0);
  EXPECT_FLOAT_EQ(float{location.first}, 0);  // refused: nothing written
  store->SetDataValidate(true);
  EXPECT_EQ(store->WriteTowerLocation("W3", 10, 20, 11, 5), 0);
  EXPECT_EQ(store->ReadTowerLocation(location), 0);
  EXPECT_FLOAT_EQ(float{location.third}, 11);
}

TEST(ProjectValues, OlderFilesReadTheirDefaults) {
  struct Case {
    const char* what;
    int16_t projectType;
    int32_t version;
    int32_t stored;
    int32_t considerKa, balanceTension, fwMeasure;
  };
  const Case cases[] = {
      {"tower file 5.0.8", 0, 508, 0, 1, 0, 0},      {"tower file 5.0.9", 0, 509, 0, 0, 0, 0},
      {"tower file 5.3.0", 0, 530, 7, 7, 7, 7},      {"inspection 1.9.9", 1, 199, 7, 7, 0, 0},
      {"inspection 2.0.0", 1, 200, 7, 7, 7, 7},
  };
  for (const Case& c : cases) {
    NewFile f;
    f.store->WriteProjType(c.projectType);
    f.store->WriteFileVersion(c.version);
    f.store->WriteConsiderKaFlag(c.stored);
    f.store->WriteBalanceTensionFlag(c.stored);
    f.store->WriteFWMeasureFlag(c.stored);
    int32_t v = -1;
    EXPECT_EQ(f.store->ReadConsiderKaFlag(v), 0);
    EXPECT_EQ(v, c.considerKa) << c.what;
    EXPECT_EQ(f.store->ReadBalanceTensionFlag(v), 0);
    EXPECT_EQ(v, c.balanceTension) << c.what;
    EXPECT_EQ(f.store->ReadFWMeasureFlag(v), 0);
    EXPECT_EQ(v, c.fwMeasure) << c.what;
  }
}

TEST(ProjectValues, OtherMountingFormatOfOlderFiles) {
  struct Case {
    const char* what;
    int16_t standard, projectType;
    int32_t version;
    bool secondChain;
    int16_t format;
  };
  const Case cases[] = {
      {"G file before the code", 2, 0, 301, false, 1}, {"H file before the code", 7, 0, 301, false, 1},
      {"U file before the code", 1, 0, 301, false, 0}, {"inspection before the code", 2, 1, 101, false, 1},
      {"second chain present", 1, 0, 301, true, 4},    {"file with the code", 1, 0, 302, false, 4},
  };
  for (const Case& c : cases) {
    NewFile f({.standard = c.standard});
    f.store->WriteProjType(c.projectType);
    f.store->WriteFileVersion(c.version);
    f.store->WriteOtherMountingFormat(4);
    if (c.secondChain) {
      ASSERT_EQ(f.store->UpdatePointers(9, 8, false, 0, 0, 1), 0);
    }
    int16_t format = -1;
    EXPECT_EQ(f.store->ReadOtherMountingFormat(format), 0);
    EXPECT_EQ(format, c.format) << c.what;
  }
}

TEST(ProjectValues, TopographicValuesOutsideTheirChoicesReadAsTheFirst) {
  NewFile f;
  f.store->WriteTopoParam222H(7, 1, 2, 5);
  int32_t method = 0, direction = 0;
  float l = 0, x = 0;
  EXPECT_EQ(f.store->ReadTopoParam222H(method, l, x, direction), 0);
  EXPECT_EQ(method, 1);
  EXPECT_EQ(direction, 1);
}

TEST(ProjectValues, TextsAreCutToTheirFields) {
  NewFile f;
  const std::string longTitle(100, 'T');
  ASSERT_EQ(f.store->WriteProjectTitle(longTitle.c_str()), 0);
  EXPECT_EQ(f.store->fileBytes().substr(0, 80), std::string(80, 'T'));
  char title[81] = {};
  EXPECT_EQ(f.store->ReadProjectTitle(title), 0);
  EXPECT_EQ(std::string(title), std::string(79, 'T'));

  ASSERT_EQ(f.store->WriteCountyInformation(1, 2, 3, 4, 5, 6, 7, 8, 9, "TEXAS", std::string(40, 'c').c_str(), 43,
                                            101),
            0);
  g_structures::County county{};
  EXPECT_EQ(f.store->ReadCountyInformation(county), 0);
  EXPECT_EQ(std::string(county.state), "TE");
  EXPECT_EQ(std::string(county.county), std::string(25, 'c'));
  EXPECT_EQ(int16_t{county.stateIndex}, 43);
  EXPECT_EQ(int16_t{county.countyIndex}, 101);
  EXPECT_FLOAT_EQ(float{county.ssMax}, 9);
}

TEST(ProjectValues, MetaDataBlock) {
  struct Case {
    size_t commentLength;
    int32_t commentRecords;
  };
  for (const Case c : {Case{0, 0}, Case{80, 1}, Case{81, 2}, Case{2500, 32}}) {
    NewFile f;
    const std::string owner(120, 'o');
    const std::string comment(c.commentLength, 'x');
    const int32_t first = f.store->Get_NextAvilable_RecInPLM();
    ASSERT_EQ(f.store->WriteMetaData("Ridge", "ID-7", owner.c_str(), "Fab", "Inst", "Client", "Canada",
                                     "2001-02-03xyz", "2020-01-01", comment.c_str()),
              0);
    EXPECT_EQ(f.store->Get_NextAvilable_RecInPLM(), first + 8 + c.commentRecords) << c.commentLength;
    const std::string bytes = f.store->fileBytes();
    EXPECT_EQ(valueAt<int32_t>(bytes, 2, 8), first);
    EXPECT_EQ(valueAt<int32_t>(bytes, first + 7, 22), c.commentRecords ? first + 8 : 0);
    EXPECT_EQ(valueAt<int32_t>(bytes, first + 7, 26), c.commentRecords ? first + 7 + c.commentRecords : 0);

    auto store = f.reopen();
    g_structures::MetaData md;
    EXPECT_EQ(store->ReadMetaData(md), 0);
    EXPECT_STREQ(md.location, "Ridge");
    EXPECT_EQ(std::string(md.owner), std::string(79, 'o'));
    EXPECT_STREQ(md.date_built, "2001-02-03x");
    EXPECT_STREQ(md.country, "Canada");
    const std::string read(md.comment, sizeof md.comment);
    const size_t kept = std::min<size_t>(c.commentLength, 1999);
    EXPECT_EQ(read.substr(0, kept), comment.substr(0, kept)) << c.commentLength;
    EXPECT_EQ(read.substr(kept), std::string(sizeof md.comment - kept, ' ')) << c.commentLength;
  }
}

TEST(ProjectValues, GatedWritersRefuseAfterAFailedConstruction) {
  ReferenceFolder refs(true, false);  // no header file: -4
  TempDir dir;
  auto store = createStore(dir.file("g.plm"), refs);
  ASSERT_EQ(store->GetConstructorReturnCode(), -4);
  EXPECT_EQ(store->WriteProjectTitle("t"), -100);
  EXPECT_EQ(store->WriteSuppressPatLoadFlag(1), -100);
  EXPECT_EQ(store->WriteSupportedOn('A', 1), -100);
  EXPECT_EQ(store->WriteTowerLocation("A", 1, 1, 1, 1), -100);
  EXPECT_EQ(store->WriteFileVersion(500), -100);
  EXPECT_EQ(store->WriteMetaData("", "", "", "", "", "", "", "", "", ""), -100);
  EXPECT_EQ(store->WriteZs(5), 0);
  EXPECT_EQ(store->WriteH(5), 0);
}

TEST(ProjectValues, ReadModeWritersFailAndReadersOfOldFilesGiveTheirCodes) {
  ReferenceFolder refs;
  RecordFileBuilder b;  // a file from before the design and factor records
  b.writeTo(refs.file("old.plm"));
  auto store = openStore(refs.file("old.plm"), refs);
  EXPECT_EQ(store->WriteZs(5), -1);
  EXPECT_EQ(store->WriteH(5), -1);
  float h = 3;
  EXPECT_EQ(store->ReadH(h), -2);
  EXPECT_FLOAT_EQ(h, 3);
  int16_t is[4] = {9, 9, 9, 9};
  EXPECT_EQ(store->ReadISLocParm(is[0], is[1], is[2], is[3]), 0);
  EXPECT_EQ(is[0], 9);
}
