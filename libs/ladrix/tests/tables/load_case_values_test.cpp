// A load case's block: the title writer and its defaults, the single values, the print-suppression sets
// and the hidden static case.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "load_case_fixture.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::valueAt;

namespace {

// Records are numbered from 1 and are 80 bytes long, so record 3 starts at byte offset 160. A file
// ending inside the record gives a shorter string, and a start past the end of the file makes
// substr throw.
std::string recordOf(const std::string& bytes, int32_t record) {
  return bytes.substr(static_cast<size_t>(record - 1) * 80, 80);
}

Bytes flagSet(std::initializer_list<int32_t> flags) {
  Bytes b;
  for (int32_t f : flags) b.i32(f);
  return b;
}

std::vector<int32_t> flagsOf(const g_structures::SuppressPrinting& s) {
  return plainValues<int32_t>(s, 0, 8);
}

// The two sets differ in the second flag, so a reader that took one set for the other would fail
// on a fresh load case.
const std::vector<int32_t> kLoadingDefaults = {0, 0, 1, 1, 0, 0, 0, 0};
const std::vector<int32_t> kAnalysisDefaults = {0, 1, 1, 1, 0, 0, 0, 0};

// The arguments end up, in order, as azimuth 10.5, speed 20, pressure 30, ice radius 0.25, ice
// density 900, exposure type, standard type -2, antenna load 7, wind, dead and ice factors 1.6,
// 1.2 and 1.1, topo factor 1.05, riskf 4, guyf 2, tempr 5, conv 3, terrain 6, Xr 7, exposure value
// 1 and formula 2, gh 8, ghflag 9. The byte and field checks in the wind tests rest on these
// numbers.
int32_t writeWind(LoadCaseStore& s, int16_t expType = 2) {
  return s.WriteWindLoading(10.5f, 20, 30, 0.25f, 900, expType, -2, 7, 1.6f, 1.2f, 1.1f, 1.05f, 4, 2, 5, 3, 6, 7, 1,
                            2, 8, 9);
}

}  // namespace

// Each continuation record the writer links is the one its later cases' blocks are found through,
// as a fresh walk of the written file finds them: every case's own flag reads back as written.
TEST(LoadCaseValues, CasesPastManyContinuationRecordsKeepTheirOwnBlocks) {
  // The directory's first record has room for 39 load cases and each continuation record for 19.
  // That makes 118 cases: 39, then four full continuation records up to case 115, and three cases
  // in a fifth.
  constexpr int kCases = 39 + 4 * 19 + 3;
  LoadCaseFiles f;
  {
    auto store = f.create();
    for (int lc = 1; lc <= kCases; ++lc) {
      ASSERT_EQ(store->WriteLoadingTitle(("case " + std::to_string(lc)).c_str()), 0);
      // The writer takes no load case number and writes into the case started last, so it has to
      // follow its own title directly. The case number serves as the flag, which makes a block
      // reached through the wrong directory entry visible.
      ASSERT_EQ(store->WriteKeepELFlag(static_cast<int16_t>(lc)), 0);
    }
  }
  // The writing store went out of scope above, so this one has to find the blocks from the file
  // alone.
  auto store = f.open();
  for (int lc = 1; lc <= kCases; ++lc) {
    // Reading takes two steps: ReadKeepELFlag loads the value of one case into the store, and
    // ReadKeepELFlagAt then hands it out.
    ASSERT_EQ(store->ReadKeepELFlag(lc), 0) << lc;
    g_structures::KeepEL keep{};
    ASSERT_EQ(store->ReadKeepELFlagAt(lc, keep), 0) << lc;
    EXPECT_EQ(keep.flag, lc);
    char title[81] = {};
    ASSERT_EQ(store->ReadLoadingTitle(lc, *title), 0);
    EXPECT_EQ(std::string(title), "case " + std::to_string(lc));
  }
}

TEST(LoadCaseValues, NewLoadCaseHasItsDefaultsAndSuppressRecord) {
  LoadCaseFiles f;
  {
    auto store = f.create();
    for (int lc = 1; lc <= 59; ++lc) {
      // The growth of the next free record number tells how many records a title takes: ten for
      // the block and one for its print-suppression record.
      const int32_t before = store->Get_NextAvilable_RecInPLM();
      ASSERT_EQ(store->WriteLoadingTitle(("case " + std::to_string(lc)).c_str()), 0);
      // Cases 40 and 59 also take a continuation record of the directory.
      EXPECT_EQ(store->Get_NextAvilable_RecInPLM() - before, lc == 40 || lc == 59 ? 12 : 11) << lc;
    }
  }
  const std::string bytes = readFile(f.path);
  // The block fills records p to p + 9, so the suppression record that is taken with it comes
  // right after, at p + 10.
  const int32_t p = kFirstBlock, flagsRecord = p + 10;
  EXPECT_EQ(recordOf(bytes, p), Bytes().text("case 1", 6).byte('\0').text("", 73).str());
  EXPECT_EQ(recordOf(bytes, p + 1), std::string(80, '\0'));
  // Only the third and fourth loading flags default to 1; they are the two ones at bytes 48 and
  // 52. This set lies in the block itself, unlike the two analysis sets.
  EXPECT_EQ(recordOf(bytes, p + 2), Bytes().zeros(48).i32(1).i32(1).zeros(24).str());
  // Byte 48 of the block's sixth record holds the number of the suppression record, the link
  // through which both analysis sets are found.
  EXPECT_EQ(recordOf(bytes, p + 5), Bytes().zeros(48).i32(flagsRecord).zeros(28).str());
  // The self-supporting set takes the first 32 bytes and the guyed set the next 32; the last 16
  // stay zero.
  EXPECT_EQ(recordOf(bytes, flagsRecord),
            Bytes().raw(flagSet({0, 1, 1, 1, 0, 0, 0, 0}).str().data(), 32)
                .raw(flagSet({0, 1, 1, 1, 0, 0, 0, 0}).str().data(), 32)
                .zeros(16)
                .str());

  auto store = f.open();
  // At this version the later wind values are taken from the file. An older one would put in
  // defaults such as a guyf of 1, and the comparison with an all-zero struct below would fail.
  store->setVersion(0, 601);
  // Case 1 is found through the directory's first record, 40 and 59 are the first entries of the
  // two continuation records.
  for (int lc : {1, 40, 59}) {
    ASSERT_EQ(store->ReadSuppressPrinting(lc), 0);
    ASSERT_EQ(store->ReadMastSuppressPrinting(lc), 0);
    ASSERT_EQ(store->ReadTorvaleSuppressPrinting(lc), 0);
    ASSERT_EQ(store->ReadKeepELFlag(lc), 0);
    ASSERT_EQ(store->ReadWindLoading(lc), 0);
    g_structures::SuppressPrinting s{};
    ASSERT_EQ(store->SuppressPrintingAt(lc, s), 0);
    EXPECT_EQ(flagsOf(s), kLoadingDefaults) << lc;
    ASSERT_EQ(store->MastSuppressPrintingAt(lc, s), 0);
    EXPECT_EQ(flagsOf(s), kAnalysisDefaults) << lc;
    ASSERT_EQ(store->TorvaleSuppressPrintingAt(lc, s), 0);
    EXPECT_EQ(flagsOf(s), kAnalysisDefaults) << lc;
    // Starting from 7 shows that the zero below was really delivered and not just left in place.
    g_structures::KeepEL keep{7};
    ASSERT_EQ(store->ReadKeepELFlagAt(lc, keep), 0);
    EXPECT_EQ(int16_t{keep.flag}, 0);
    g_structures::WindLoading wind;
    // The fill pattern makes memcmp catch any byte of the struct that WindLoadingAt leaves
    // unwritten.
    std::memset(&wind, 0x55, sizeof wind);
    ASSERT_EQ(store->WindLoadingAt(lc, wind), 0);
    const g_structures::WindLoading zero{};
    EXPECT_EQ(std::memcmp(&wind, &zero, sizeof wind), 0) << lc;
  }
}

TEST(LoadCaseValues, TitlesReadBackUpToSeventyNineCharacters) {
  struct Case {
    std::string written, read;
  };
  const std::string long79(79, 'T');
  const Case cases[] = {{"", ""},
                        {"Wind 0 deg + ice", "Wind 0 deg + ice"},
                        {long79, long79},
                        {long79 + "beyond", long79}};  // a longer title is cut so its NUL still fits
  LoadCaseFiles f;
  {
    auto store = f.create();
    for (const Case& c : cases) ASSERT_EQ(store->WriteLoadingTitle(c.written.c_str()), 0);
  }
  // Each case takes 11 records, so the fourth title's record lies 33 after the first block. Its
  // last byte, at index 79, has to be the NUL although the title given was 85 characters long.
  EXPECT_EQ(readFile(f.path)[(kFirstBlock + 3 * 11 - 1) * 80 + 79], '\0');
  auto store = f.open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The buffer is exactly as long as a title record: 79 characters and the NUL. Filling it with
    // x means a missing terminator can't pass unnoticed.
    char title[80];
    std::memset(title, 'x', sizeof title);
    ASSERT_EQ(store->ReadLoadingTitle(static_cast<int32_t>(i + 1), *title), 0);
    EXPECT_EQ(std::string(title), cases[i].read) << i;
  }
  char title[80] = "untouched";
  // Numbers outside 1 to 4 give -2, and the caller's buffer keeps what it held.
  EXPECT_EQ(store->ReadLoadingTitle(0, *title), -2);
  EXPECT_EQ(store->ReadLoadingTitle(5, *title), -2);
  EXPECT_STREQ(title, "untouched");
}

// The title writer cuts at 79 characters and so can't produce such a record; the builder fills all
// 80 bytes instead. The reader has to drop the last X to make room for its terminator.
TEST(LoadCaseValues, TitleRecordWithoutNulGivesItsFirstSeventyNineCharacters) {
  LoadCaseFiles f;
  RecordFileBuilder b;
  const int32_t block = b.addLoadCase();
  b.put(block, 0, std::string(80, 'X'));
  b.writeTo(f.path);
  auto store = f.open();
  char title[81] = {};
  ASSERT_EQ(store->ReadLoadingTitle(1, *title), 0);
  EXPECT_EQ(std::string(title), std::string(79, 'X'));
}

TEST(LoadCaseValues, WritersTakingALoadCaseOnlyCheckIt) {
  struct Case {
    const char* what;
    std::function<int32_t(LoadCaseStore&, int32_t)> write;     // writes 1, 2, ... 8 (six for the building)
    std::function<std::vector<double>(LoadCaseStore&, int32_t)> read;
  };
  // Builds a reader from a pair of member pointers: the first loads the set into the store, the
  // second copies it out, and the eight flags become doubles so that they compare like the
  // building's floats. The checks are EXPECT because ASSERT can't be used in a lambda that returns
  // a value.
  auto flags = [](auto read, auto at) {
    return [read, at](LoadCaseStore& s, int32_t lc) {
      g_structures::SuppressPrinting rec{};
      EXPECT_EQ((s.*read)(lc), 0);
      EXPECT_EQ((s.*at)(lc, rec), 0);
      const auto v = flagsOf(rec);
      return std::vector<double>(v.begin(), v.end());
    };
  };
  const Case cases[] = {
      {"loading calculation flags",
       [](LoadCaseStore& s, int32_t lc) { return s.WriteSuppressPrinting(lc, 1, 2, 3, 4, 5, 6, 7, 8); },
       flags(&CLadrix::ReadSuppressPrinting, &CLadrix::SuppressPrintingAt)},
      {"self-supporting analysis flags",
       [](LoadCaseStore& s, int32_t lc) { return s.WriteMastSuppressPrinting(lc, 1, 2, 3, 4, 5, 6, 7, 8); },
       flags(&CLadrix::ReadMastSuppressPrinting, &CLadrix::MastSuppressPrintingAt)},
      {"guyed analysis flags",
       [](LoadCaseStore& s, int32_t lc) { return s.WriteTorvaleSuppressPrinting(lc, 1, 2, 3, 4, 5, 6, 7, 8); },
       flags(&CLadrix::ReadTorvaleSuppressPrinting, &CLadrix::TorvaleSuppressPrintingAt)},
      {"supporting building",
       [](LoadCaseStore& s, int32_t lc) { return s.WriteSupportingBuilding(lc, 1, 2, 3, 4, 5, 6); },
       [](LoadCaseStore& s, int32_t lc) {
         float v[6] = {};
         EXPECT_EQ(s.ReadSupportingBuilding(lc, v[0], v[1], v[2], v[3], v[4], v[5]), 0);
         return std::vector<double>(v, v + 6);
       }},
  };
  for (const Case& c : cases) {
    LoadCaseFiles f;
    std::vector<double> untouched;
    {
      auto store = f.create();
      store->WriteLoadingTitle("one");
      store->WriteLoadingTitle("two");
      const std::string before = readFile(f.path);
      // With two cases started, 3 is past the count and 0 below it. Both are refused, and the file
      // has to stay the same byte for byte.
      EXPECT_EQ(c.write(*store, 3), -1) << c.what;
      EXPECT_EQ(c.write(*store, 0), -1) << c.what;
      EXPECT_EQ(readFile(f.path), before) << c.what;
      // The values of case 1 are kept from before the accepted write, which names case 1 but must
      // land in case 2.
      untouched = c.read(*store, 1);
      // Any number within the count writes into the last started load case.
      EXPECT_EQ(c.write(*store, 1), 0) << c.what;
    }
    auto store = f.open();
    // Case 1 still reads as before, while case 2 holds 1, 2, 3 and so on. Distinct values in
    // argument order also reveal two swapped fields.
    EXPECT_EQ(c.read(*store, 1), untouched) << c.what;
    const std::vector<double> written = c.read(*store, 2);
    for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], static_cast<double>(i + 1)) << c.what;
  }
}

TEST(LoadCaseValues, WritersRefuseWithoutALoadCaseOrAfterAFailedConstruction) {
  // The title writer is left out of this list because without a load case it would succeed and
  // start one; its refusal is checked apart, for the failed construction only.
  const std::function<int32_t(LoadCaseStore&)> writers[] = {
      [](LoadCaseStore& s) { return s.WriteKeepELFlag(1); },
      [](LoadCaseStore& s) { return writeWind(s); },
      [](LoadCaseStore& s) { return s.WriteSuppressPrinting(1, 1, 1, 1, 1, 1, 1, 1, 1); },
      [](LoadCaseStore& s) { return s.WriteMastSuppressPrinting(1, 1, 1, 1, 1, 1, 1, 1, 1); },
      [](LoadCaseStore& s) { return s.WriteTorvaleSuppressPrinting(1, 1, 1, 1, 1, 1, 1, 1, 1); },
      [](LoadCaseStore& s) { return s.WriteSupportingBuilding(1, 1, 1, 1, 1, 1, 1); },
  };
  for (bool failed : {false, true}) {
    LoadCaseFiles f;
    // Taking away this reference file is what makes the constructor fail with a negative return
    // code. The writers then answer -100, which has to win over the -1 for a missing load case.
    if (failed) std::filesystem::remove(f.refs.file("PelmousI.hed"));
    auto store = f.create();
    ASSERT_EQ(store->GetConstructorReturnCode() < 0, failed);
    const std::string before = readFile(f.path);
    for (size_t i = 0; i < std::size(writers); ++i) EXPECT_EQ(writers[i](*store), failed ? -100 : -1) << i;
    if (failed) {
      EXPECT_EQ(store->WriteLoadingTitle("refused"), -100);
    }
    EXPECT_EQ(readFile(f.path), before) << failed;
  }
}

TEST(LoadCaseValues, WindLoadingRoundTripsInBothLayouts) {
  struct Case {
    int16_t standard;
    Bytes factors;  // block bytes 240 to 259
    // Byte 300 of the block, that is byte 60 of its fourth record. Under standard 4 the shifted
    // factors leave no room for the ice factor before byte 260, so it is stored here.
    float iceAt300;
    // Standard 4 has no place for the topo factor: the 1.05 passed in is not stored and reads back
    // as 0.
    float topoFactorRead;
  };
  const Case cases[] = {
      {1, Bytes().i32(7).f32(1.05f).f32(1.6f).f32(1.2f).f32(1.1f), 0, 1.05f},
      // Standard 4: standard_type widened at 244, nothing at 248, the factors one place on.
      {4, Bytes().i32(7).i32(-2).zeros(4).f32(1.6f).f32(1.2f), 1.1f, 0},
  };
  for (const Case& c : cases) {
    LoadCaseFiles f;
    {
      auto store = f.create({.standard = c.standard});
      store->WriteLoadingTitle("wind");
      ASSERT_EQ(writeWind(*store), 0);
    }
    const std::string bytes = readFile(f.path);
    const size_t block = (kFirstBlock - 1) * 80;
    // Five floats and two 16-bit integers make 24 bytes: azimuth, speed, pressure, ice radius, ice
    // density, exposure type and standard type. This part is the same in both layouts.
    EXPECT_EQ(bytes.substr(block + 160, 24), Bytes().f32(10.5f).f32(20).f32(30).f32(0.25f).f32(900).i16(2).i16(-2).str());
    EXPECT_EQ(bytes.substr(block + 240, 20), c.factors.str()) << c.standard;
    EXPECT_EQ(valueAt<float>(bytes, kFirstBlock + 3, 60), c.iceAt300);
    // Exposure value and formula, then tempr, guyf, conv and riskf. The stored order differs from
    // the argument order, where riskf and guyf come first. The run starts at byte 76 of the sixth
    // record and goes on into the seventh.
    EXPECT_EQ(bytes.substr(block + 476, 20), Bytes().i16(1).i16(2).f32(5).f32(2).f32(3).f32(4).str());
    // gh and ghflag, followed by terrain and Xr, packed without padding: 4 + 2 + 4 + 4 bytes.
    EXPECT_EQ(bytes.substr(block + 502, 14), Bytes().f32(8).i16(9).i32(6).i32(7).str());

    auto store = f.open();
    // 601 is the first version of type 0 that also reads gh and ghflag; with an older one they
    // would come back as 0.
    store->setVersion(0, 601);
    ASSERT_EQ(store->ReadWindLoading(1), 0);
    g_structures::WindLoading w{};
    ASSERT_EQ(store->WindLoadingAt(1, w), 0);
    const std::vector<float> floats = {w.wind_azimuth, w.wind_speed,      w.wind_pressure,   w.ice_radius,
                                       w.ice_density,  w.wind_load_factor, w.dead_load_factor, w.ice_load_factor,
                                       w.topo_factor,  w.riskf,           w.guyf,            w.tempr,
                                       w.conv,         w.gh};
    const std::vector<float> wantFloats = {10.5f, 20, 30, 0.25f, 900, 1.6f, 1.2f, 1.1f, c.topoFactorRead, 4, 2, 5, 3, 8};
    EXPECT_EQ(floats, wantFloats) << c.standard;
    const std::vector<int32_t> ints = {w.exp_type, w.standard_type, w.antenna_load, w.terrain, w.Xr,
                                       w.exp_value, w.exp_formula, w.ghflag};
    const std::vector<int32_t> wantInts = {2, -2, 7, 6, 7, 1, 2, 9};
    EXPECT_EQ(ints, wantInts) << c.standard;
  }
}

// The change is made on writing: type 4 is stored as 3 under standards 2, 7 and 9 and stays 4
// under 1 and 5.
TEST(LoadCaseValues, ExposureTypeFourBecomesThreeUnderTheGStandards) {
  struct Case {
    int16_t standard;
    int16_t stored;
  };
  for (const Case c : {Case{1, 4}, Case{2, 3}, Case{7, 3}, Case{9, 3}, Case{5, 4}}) {
    LoadCaseFiles f;
    auto store = f.create({.standard = c.standard});
    store->WriteLoadingTitle("wind");
    ASSERT_EQ(writeWind(*store, 4), 0);
    // Closes the store before the file's bytes are looked at.
    store.reset();
    EXPECT_EQ(valueAt<int16_t>(readFile(f.path), kFirstBlock + 2, 20), c.stored) << c.standard;
  }
}

TEST(LoadCaseValues, OlderFilesReadTheWindDefaults) {
  struct Case {
    int16_t type;
    int32_t version;
    bool later;  // temperature, factors, terrain and Xr stored
    bool gh;
  };
  // The rows sit on both sides of each limit. For type 0 the later values start at version 304 and
  // gh at 601; for type 1 at 105 and 210. Type 3 gets the defaults even at version 900.
  const Case cases[] = {{0, 303, false, false}, {0, 304, true, false}, {0, 600, true, false}, {0, 601, true, true},
                        {1, 104, false, false}, {1, 105, true, false}, {1, 209, true, false}, {1, 210, true, true},
                        {3, 900, false, false}};
  LoadCaseFiles f;
  {
    // One file with all values stored serves every row, so the differences below come from the
    // version set on the reading store and not from the bytes.
    auto store = f.create();
    store->WriteLoadingTitle("wind");
    ASSERT_EQ(writeWind(*store), 0);
  }
  for (const Case& c : cases) {
    auto store = f.open();
    store->setVersion(c.type, c.version);
    ASSERT_EQ(store->ReadWindLoading(1), 0);
    g_structures::WindLoading w{};
    ASSERT_EQ(store->WindLoadingAt(1, w), 0);
    const std::vector<float> later = {w.tempr, w.guyf, w.conv, w.riskf, static_cast<float>(w.terrain),
                                      static_cast<float>(w.Xr)};
    // Order as in the list above: tempr, guyf, conv, riskf, terrain, Xr. The defaults are not all
    // zero: guyf and riskf fall back to 1 and conv to 0.01.
    const std::vector<float> want = c.later ? std::vector<float>{5, 2, 3, 4, 6, 7}
                                            : std::vector<float>{0, 1.0f, 0.01f, 1.0f, 0, 0};
    EXPECT_EQ(later, want) << c.type << " " << c.version;
    EXPECT_EQ(float{w.gh}, c.gh ? 8.0f : 0.0f) << c.version;
    EXPECT_EQ(int16_t{w.ghflag}, c.gh ? 9 : 0) << c.version;
    EXPECT_EQ(float{w.wind_azimuth}, 10.5f);
  }
}

TEST(LoadCaseValues, ExposureValueAndFormulaOutOfTheirRangesReadAsZero) {
  struct Case {
    int16_t value, formula;
    int16_t valueRead, formulaRead;
  };
  // Only values that are too large turn into 0: a value of 5 and a formula of 4 do, while 2 and 3
  // are kept. Negative numbers pass through unchanged. In the first two rows just one of the pair
  // is out of range, which shows that each is judged on its own.
  for (const Case c : {Case{5, 3, 0, 3}, Case{2, 4, 2, 0}, Case{-1, -7, -1, -7}}) {
    LoadCaseFiles f;
    {
      auto store = f.create();
      store->WriteLoadingTitle("wind");
      // Puts the pair straight into the block at byte 476, where the wind writer stores it, so the
      // reader meets exactly these numbers.
      store->writeRaw(kFirstBlock + 5, 76, Bytes().i16(c.value).i16(c.formula));
    }
    auto store = f.open();
    ASSERT_EQ(store->ReadWindLoading(1), 0);
    g_structures::WindLoading w{};
    store->WindLoadingAt(1, w);
    EXPECT_EQ(int16_t{w.exp_value}, c.valueRead) << c.value;
    EXPECT_EQ(int16_t{w.exp_formula}, c.formulaRead) << c.formula;
  }
}

TEST(LoadCaseValues, KeepELAndSupportingBuildingPerLoadCase) {
  LoadCaseFiles f;
  // More than 39 cases, so the last eleven are found through a continuation record.
  constexpr int kCases = 50;
  {
    auto store = f.create();
    for (int lc = 1; lc <= kCases; ++lc) {
      store->WriteLoadingTitle("lc");
      ASSERT_EQ(store->WriteKeepELFlag(static_cast<int16_t>(lc % 2 ? -1 : 0)), 0);
      const float x = static_cast<float>(lc);
      ASSERT_EQ(store->WriteSupportingBuilding(lc, x, x + 0.5f, x + 1, -x, 2 * x, 3 * x), 0);
    }
  }
  auto store = f.open();
  g_structures::KeepEL keep{5};
  // Reading the last case first must not make the earlier ones count as read: case 1 still gives
  // -1 and leaves the 5 in place.
  ASSERT_EQ(store->ReadKeepELFlag(kCases), 0);
  EXPECT_EQ(store->ReadKeepELFlagAt(1, keep), -1);  // not read yet
  EXPECT_EQ(int16_t{keep.flag}, 5);
  for (int lc = 1; lc <= kCases; ++lc) ASSERT_EQ(store->ReadKeepELFlag(lc), 0);
  for (int lc = 1; lc <= kCases; ++lc) {
    ASSERT_EQ(store->ReadKeepELFlagAt(lc, keep), 0);
    EXPECT_EQ(int16_t{keep.flag}, lc % 2 ? -1 : 0) << lc;
    float v[6];
    ASSERT_EQ(store->ReadSupportingBuilding(lc, v[0], v[1], v[2], v[3], v[4], v[5]), 0);
    const float x = static_cast<float>(lc);
    EXPECT_EQ(std::vector<float>(v, v + 6), (std::vector<float>{x, x + 0.5f, x + 1, -x, 2 * x, 3 * x})) << lc;
  }
  // A number outside the file's cases gives -2, as distinct from the -1 for a case that exists but
  // has not been read.
  EXPECT_EQ(store->ReadKeepELFlag(kCases + 1), -2);
  EXPECT_EQ(store->ReadKeepELFlagAt(0, keep), -2);
}

TEST(LoadCaseValues, LoadCaseWithoutSuppressRecordKeepsItsOwnDefaults) {
  // An older library wrote load case 2 without a suppress-printing record.
  LoadCaseFiles f;
  RecordFileBuilder b;
  const int32_t first = b.addLoadCase("one");
  b.addLoadCase("two");
  const int32_t third = b.addLoadCase("three");
  // Links case 1 to a record with ones for the self-supporting set and twos for the guyed set.
  // Case 3 gets its own below, while case 2 is left without a link.
  b.set<int32_t>(first + 5, 48, b.appendRaw(Bytes().raw(flagSet({1, 1, 1, 1, 1, 1, 1, 1}).str().data(), 32)
                                                .raw(flagSet({2, 2, 2, 2, 2, 2, 2, 2}).str().data(), 32)));
  b.set<int32_t>(third + 5, 48, b.appendRaw(Bytes().raw(flagSet({3, 0, 3, 0, 3, 0, 3, 0}).str().data(), 32)
                                                .raw(flagSet({4, 0, 4, 0, 4, 0, 4, 0}).str().data(), 32)));
  b.writeTo(f.path);

  auto store = f.open();
  g_structures::SuppressPrinting s{};
  // Case 3 is read first, so its flags are already in the store when case 2, which has none of its
  // own, is read.
  ASSERT_EQ(store->ReadTorvaleSuppressPrinting(3), 0);
  EXPECT_EQ(store->TorvaleSuppressPrintingAt(1, s), -1);  // not read
  for (int lc = 1; lc <= 3; ++lc) {
    ASSERT_EQ(store->ReadMastSuppressPrinting(lc), 0);
    ASSERT_EQ(store->ReadTorvaleSuppressPrinting(lc), 0);
  }
  // Case 2 must show the defaults and not the flags of either neighbour, whichever was read before
  // it.
  const std::vector<int32_t> mast[] = {{1, 1, 1, 1, 1, 1, 1, 1}, kAnalysisDefaults, {3, 0, 3, 0, 3, 0, 3, 0}};
  const std::vector<int32_t> guyed[] = {{2, 2, 2, 2, 2, 2, 2, 2}, kAnalysisDefaults, {4, 0, 4, 0, 4, 0, 4, 0}};
  for (int lc = 1; lc <= 3; ++lc) {
    ASSERT_EQ(store->MastSuppressPrintingAt(lc, s), 0);
    EXPECT_EQ(flagsOf(s), mast[lc - 1]) << lc;
    ASSERT_EQ(store->TorvaleSuppressPrintingAt(lc, s), 0);
    EXPECT_EQ(flagsOf(s), guyed[lc - 1]) << lc;
  }
  EXPECT_EQ(store->MastSuppressPrintingAt(4, s), -2);
}

TEST(LoadCaseValues, FirstAnalysisFlagsWriterTakesTheMissingRecord) {
  LoadCaseFiles f;
  int32_t taken = 0;
  {
    auto store = f.create();
    store->WriteLoadingTitle("old");
    // Clearing the link to the suppression record brings the block into the state of a case that
    // has none.
    store->writeRaw(kFirstBlock + 5, 48, Bytes().i32(0));
    // The next free number is the one the new record will get, so it is noted before the write.
    taken = store->Get_NextAvilable_RecInPLM();
    // The guyed set is written first on purpose: it belongs in the second half of the record, so
    // the writer has to take a whole record and link it, not merely append its 32 bytes.
    ASSERT_EQ(store->WriteTorvaleSuppressPrinting(1, 9, 8, 7, 6, 5, 4, 3, 2), 0);
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), taken + 1);
    ASSERT_EQ(store->WriteMastSuppressPrinting(1, 1, 2, 3, 4, 5, 6, 7, 8), 0);
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), taken + 1);  // the record is there now
  }
  const std::string bytes = readFile(f.path);
  EXPECT_EQ(valueAt<int32_t>(bytes, kFirstBlock + 5, 48), taken);
  // The self-supporting flags come first whatever the order of writing, and the second writer has
  // left the guyed flags 9 to 2 intact.
  EXPECT_EQ(recordOf(bytes, taken).substr(0, 64),
            flagSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2}).str());
}

TEST(LoadCaseValues, TrailingStaticCaseIsHiddenAtClosingAndStaysReachable) {
  struct Case {
    const char* what;
    bool comments;
    int16_t projectType;
    const char* lastTitle;
    int32_t count;
  };
  // The case is hidden only when comments are on, the project type is 0 and the last title is
  // exactly &STATIC&. Each of the other rows breaks one of these conditions and keeps the full
  // count of 2.
  const Case cases[] = {{"hidden", true, 0, "&STATIC&", 1},
                        {"no comments", false, 0, "&STATIC&", 2},
                        {"inspection project", true, 1, "&STATIC&", 2},
                        {"other title", true, 0, "&STATIC", 2}};
  for (const Case& c : cases) {
    LoadCaseFiles f;
    {
      auto store = f.create({.comments = c.comments});
      store->WriteProjType(c.projectType);
      store->WriteLoadingTitle("wind");
      store->WriteLoadingTitle(c.lastTitle);
      store->WriteKeepELFlag(-1);
    }
    // The count in the file, at byte 12 of record 2, is looked at after the store has closed,
    // since hiding takes place then.
    EXPECT_EQ(valueAt<int32_t>(readFile(f.path), 2, 12), c.count) << c.what;
    auto store = f.open();
    int32_t n = 0;
    // The count given here is 2 in every row: with the hidden case the file says 1, yet the reader
    // still counts it.
    ASSERT_EQ(store->ReadNumberOfLoadingC(n), 0);
    EXPECT_EQ(n, 2) << c.what;
    char title[80] = {};
    ASSERT_EQ(store->ReadLoadingTitle(2, *title), 0);
    EXPECT_STREQ(title, c.lastTitle);
    g_structures::KeepEL keep{};
    // The hidden case keeps its block and its directory entry, so its title and flag can be read
    // by number like those of any other case.
    ASSERT_EQ(store->ReadKeepELFlag(2), 0);
    ASSERT_EQ(store->ReadKeepELFlagAt(2, keep), 0);
    EXPECT_EQ(int16_t{keep.flag}, -1) << c.what;
  }
}
