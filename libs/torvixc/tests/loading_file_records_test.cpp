// The tables the main program reads into its loading-file records: each column of the output row
// lands in the record field of that column, and the comment fields keep what the caller put there.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "flat_reader.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;
namespace plm = ::g_structures;

namespace {

// Degrees by which the reader turns azimuth columns; large enough that 350 passes 360 and has to
// wrap.
constexpr float kTrueAzimuth = 30;

// A pole output with one row in each of these tables and one load case.
TvqWriter poleFile() {
  // Pole tables hang on fixed words of the file, the shear values on a word of the mast record,
  // and the two factor tables on words of the load case block.
  TvqWriter w(kTrueAzimuth);
  w.chain(400, Bytes().text("SEC-A", 6).i32(12).f32(20).f32(30).f32(25).f32(0.5f).i32(3).i32(1).i32(2).i32(4).i32(5));
  // Flange: integer columns 1, 6, 7, 11 and 12; column 10 an azimuth.
  w.chain(408, Bytes().i32(11).f32(40).f32(36).f32(2).f32(3).i32(7).i32(-2).f32(4).f32(5).f32(350).i32(6).i32(8).f32(9));
  // Gusset payload order: columns 1, 4, 5, 2, 3, then 6 to 8 (integer columns 1 and 6 to 8).
  w.chain(440, Bytes().i32(21).f32(4.5f).f32(5.5f).f32(2.5f).f32(3.5f).i32(22).i32(23).i32(24));
  // One output record feeds two tables: id 7, the name and the next eight values go to the
  // material type, and the five values from 29000 on to the material property, which takes the
  // same id.
  w.chain(464, Bytes().i32(7).text("GALV-STEEL12", 12).i32(3).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7)
                   .f32(29000).f32(490).f32(65).f32(50).f32(6.5e-6f));
  // The shear resistances start 72 bytes into the mast record, so that record has to be located
  // first.
  w.chain(TvqWriter::recordStart(w.mastRecord()) + 72, Bytes().f32(10).f32(20).f32(30).f32(40).f32(50));
  const int32_t block = w.addLoadCase("WIND", 1);
  // The second and third values are azimuths: 350 should come back as 20 and -30 as -60.
  w.chain(TvqWriter::caseWord(block, 48), Bytes().f32(1).f32(350).f32(-30).f32(4).f32(5).f32(6).f32(7).f32(8));
  Bytes exposure;
  for (int k = 1; k <= 11; ++k) exposure.f32(0.5f * k);
  w.chain(TvqWriter::caseWord(block, 204), exposure);
  w.caseRuns(block, {});
  w.maxRuns({});
  return w;
}

// A record full of stale bytes, as a caller's buffer may be, with a comment of its own.
template <class Record> Record stale() {
  // The 0x5A filler makes a field that fill forgets show up as an odd value instead of a plausible
  // zero. The lengths 7 and 2 include the closing NUL of each text.
  Record r;
  std::memset(&r, 0x5A, sizeof r);
  std::memcpy(r.comment.text, "CALLER", 7);
  std::memcpy(r.comment.isComment, "N", 2);
  return r;
}

// Compares the whole comment, including the filler bytes behind the short texts, so clearing or
// rewriting the tail fails too.
template <class Record> bool keepsComment(const Record& r) {
  const Record before = stale<Record>();
  return std::memcmp(&r.comment, &before.comment, sizeof r.comment) == 0;
}

// Field values, compared exactly: every value the file gives is exact in float32.
template <class T> void expectInOrder(std::initializer_list<T> got, std::type_identity_t<std::initializer_list<T>> want) {
  // T is deduced from got alone, so its fields must share one type; that is why tests check
  // integer and float columns in separate lists. A size mismatch ends this helper, not the calling
  // test, and keeps the loop from reading past the shorter list.
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got.begin()[k], want.begin()[k]) << "value " << k;
}

// Gives each test a pole reader whose tables are already loaded. A failed assertion in SetUp skips
// the test body, so the tests can rely on both calls having worked.
struct LoadingFileRecords : FlatReader {
  void SetUp() override {
    ASSERT_EQ(create(file(poleFile()), -1), 0);
    ASSERT_EQ(ReadTorvaleReportTbls(), 0);
  }
};

}  // namespace

TEST_F(LoadingFileRecords, PoleSectionTakesEveryColumn) {
  ASSERT_EQ(PoleSectionsSize(), 1);
  auto r = stale<plm::PoleSection>();
  ASSERT_EQ(PoleSectionsAt(0, &r), 0);
  // The trailing space is part of the six characters stored in the file; putText stops at a NUL,
  // not at a blank. The comparison also needs a NUL written over the filler.
  EXPECT_STREQ(r.sectionname, "SEC-A ");
  expectInOrder({r.numofsides, r.MatId, r.flangeIDbot, r.flangeIDtop, r.weldIDbot, r.weldIDtop}, {12, 3, 1, 2, 4, 5});
  expectInOrder({r.Length, r.outdiambot, r.outdiamtop, r.thickness}, {20, 30, 25, 0.5f});
  // The braces make a temporary copy, so the macro binds its reference to that and not to the
  // record's field.
  EXPECT_EQ(int32_t{r.polesectionId}, 0);
  EXPECT_TRUE(keepsComment(r));
}

TEST_F(LoadingFileRecords, FlangeIntegerColumnsKeepTheirValues) {
  auto r = stale<plm::PoleFlange>();
  ASSERT_EQ(PoleFlangesAt(0, &r), 0);
  // These would break under a numeric conversion: the bits of 11 read as a float are a tiny number
  // that would become 0, and the bits of -2 are a NaN. Copying the bits returns both intact.
  expectInOrder({r.id, r.MatId, r.value7, r.value11, r.value12}, {11, 7, -2, 6, 8});
  expectInOrder({r.value2, r.value3, r.value4, r.value5, r.value8, r.value9, r.value13}, {40, 36, 2, 3, 4, 5, 9});
  // 350 + 30 is 380, which wraps to 20.
  EXPECT_FLOAT_EQ(float{r.value10}, 350 + kTrueAzimuth - 360);
  EXPECT_TRUE(keepsComment(r));
}

// Each float was written as its column number plus a half, 4.5 for column 4 and so on, so a value
// in the wrong field names the column it came from.
TEST_F(LoadingFileRecords, GussetColumnsInTableOrder) {
  auto r = stale<plm::FlangeGusset>();
  ASSERT_EQ(PoleFlangeGussetsAt(0, &r), 0);
  expectInOrder({r.id, r.value6, r.value7, r.MatId}, {21, 22, 23, 24});
  expectInOrder({r.value2, r.value3, r.value4, r.value5}, {2.5f, 3.5f, 4.5f, 5.5f});
  EXPECT_TRUE(keepsComment(r));
}

// The output has no column 9 (value 6) and a 12-character name, which the table cuts to 8.
TEST_F(LoadingFileRecords, MaterialTypeAndPropertyOfOneOutputRecord) {
  // Both tables count one row although the file holds a single record for them.
  ASSERT_EQ(PoleMaterialTypesSize(), 1);
  ASSERT_EQ(PoleMaterialPropertiesSize(), 1);
  auto type = stale<plm::G_MaterialType>();
  ASSERT_EQ(MaterialTypesAt(0, &type), 0);
  // The record's name field leaves room for eight characters and a NUL, so EL12 is dropped.
  EXPECT_STREQ(type.name, "GALV-STE");
  expectInOrder({type.id, type.numofelements}, {7, 3});
  // The 0 between 5 and 6 is column9, which fill sets itself. Without it the filler would show
  // here, and a shift by one column would put 6 in its place.
  expectInOrder({type.orientation, type.vertical, type.horizontal, type.thickness, type.flange, type.column9,
                 type.column10, type.column11},
                {1, 2, 3, 4, 5, 0, 6, 7});
  EXPECT_TRUE(keepsComment(type));

  auto property = stale<plm::G_MaterialProperty>();
  ASSERT_EQ(PoleMaterialPropertiesAt(0, &property), 0);
  EXPECT_EQ(int32_t{property.id}, 7);
  expectInOrder({property.elasticity, property.unitweight, property.Fu, property.Fy, property.thermal},
                {29000, 490, 65, 50, 6.5e-6f});
  EXPECT_TRUE(keepsComment(property));
}

TEST_F(LoadingFileRecords, ResistanceAndFactorValuesInOrder) {
  auto shear = stale<plm::FactoredLegFaceShear>();
  ASSERT_EQ(LegFaceShearResAt(0, &shear), 0);
  expectInOrder({shear.value1, shear.value2, shear.value3, shear.value4, shear.value5}, {10, 20, 30, 40, 50});
  EXPECT_TRUE(keepsComment(shear));

  auto special = stale<plm::SpecialFactor>();
  // Load cases count from 1 and rows from 0.
  ASSERT_EQ(SpecialFactorsAt(1, 0, &special), 0);
  EXPECT_EQ(float{special.values[0]}, 1.0f);
  EXPECT_FLOAT_EQ(float{special.values[1]}, 350 + kTrueAzimuth - 360);
  // This angle is turned the other way, -30 - 30 = -60, and stays negative instead of wrapping to
  // 300.
  EXPECT_FLOAT_EQ(float{special.values[2]}, -30 - kTrueAzimuth);
  for (int k = 3; k < 8; ++k) EXPECT_EQ(float{special.values[k]}, k + 1.0f) << k;
  EXPECT_TRUE(keepsComment(special));

  auto exposure = stale<plm::ExposureFactor>();
  ASSERT_EQ(ExposureFactorsAt(1, 0, &exposure), 0);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(float{exposure.values[k]}, 0.5f * (k + 1)) << k;
  EXPECT_TRUE(keepsComment(exposure));
}

// A call that copies no row leaves every byte of the caller's record as it was.
TEST_F(LoadingFileRecords, CallsWithoutARowLeaveTheRecordAlone) {
  // The record comes in by value, so before is an exact copy of it, filler included. The table has
  // row 0 alone, which makes -1 and 1 the nearest indexes outside it on either side.
  const auto expectUntouched = [](const char* name, auto record, auto at) {
    const auto before = record;
    for (int32_t i : {-1, 1}) EXPECT_EQ(at(i, &record), -1) << name << " row " << i;
    EXPECT_EQ(at(0, nullptr), -1) << name;
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << name;
  };
  expectUntouched("PoleSectionsAt", stale<plm::PoleSection>(), PoleSectionsAt);
  expectUntouched("PoleFlangesAt", stale<plm::PoleFlange>(), PoleFlangesAt);
  expectUntouched("PoleFlangeGussetsAt", stale<plm::FlangeGusset>(), PoleFlangeGussetsAt);
  expectUntouched("MaterialTypesAt", stale<plm::G_MaterialType>(), MaterialTypesAt);
  expectUntouched("PoleMaterialPropertiesAt", stale<plm::G_MaterialProperty>(), PoleMaterialPropertiesAt);
  expectUntouched("LegFaceShearResAt", stale<plm::FactoredLegFaceShear>(), LegFaceShearResAt);
  // The lambda fixes load case 1, which exists, so the row index is what fails here.
  expectUntouched("SpecialFactorsAt", stale<plm::SpecialFactor>(),
                  [](int32_t i, plm::SpecialFactor* r) { return SpecialFactorsAt(1, i, r); });
  expectUntouched("ExposureFactorsAt", stale<plm::ExposureFactor>(),
                  [](int32_t i, plm::ExposureFactor* r) { return ExposureFactorsAt(1, i, r); });

  // A load case outside the file.
  const auto specialBefore = stale<plm::SpecialFactor>();
  const auto exposureBefore = stale<plm::ExposureFactor>();
  // Cases 0 and 2 lie on either side of the single case 1. They give -2, which tells a wrong load
  // case from a wrong row or a null pointer, both -1.
  for (int32_t lc : {0, 2}) {
    auto special = specialBefore;
    auto exposure = exposureBefore;
    EXPECT_EQ(SpecialFactorsAt(lc, 0, &special), -2) << lc;
    EXPECT_EQ(ExposureFactorsAt(lc, 0, &exposure), -2) << lc;
    EXPECT_EQ(std::memcmp(&special, &specialBefore, sizeof special), 0) << lc;
    EXPECT_EQ(std::memcmp(&exposure, &exposureBefore, sizeof exposure), 0) << lc;
  }
}
