#include <gtest/gtest.h>

#include "mast_fixture.h"

using namespace selrix_test;

namespace {

std::string geometryPayload(char label, int32_t num, float first) {
  Bytes p;
  p.byte(label).i32(num).text("junk", 4);
  for (int k = 0; k < 5; ++k) p.f32(first + k);
  return p.text("unused", 43).str();
}

std::string propertyPayload(std::string_view label, float first) {
  Bytes p;
  p.text(label, 4).text("pad", 4);
  for (int k = 0; k < 6; ++k) p.f32(first + k);
  return p.zeros(40).str();
}

}  // namespace

TEST(SelrixFixedTables, MastGeometryFromItsChainEnteredAtTheLastRecord) {
  MastOutputBuilder b;
  b.addMastGeometry(geometryPayload('A', 7, 1));
  b.addMastGeometry(geometryPayload('B', -2, 11));
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMastGeometry(), 0);
  ASSERT_EQ(mast->MastGeometrySize(), 2);
  selrix::g_structures::MastGeometry row{};
  ASSERT_EQ(mast->MastGeometryAt(0, row), 0);
  EXPECT_EQ(int32_t{row.num}, -2);
  EXPECT_EQ(float{row.val1}, 11.0f);
  EXPECT_EQ(float{row.val5}, 15.0f);
  EXPECT_EQ(row.label[0], 'B');
  EXPECT_EQ(row.label[1], '\0');
  ASSERT_EQ(mast->MastGeometryAt(1, row), 0);
  EXPECT_EQ(int32_t{row.num}, 7);
  EXPECT_EQ(float{row.val3}, 3.0f);
  EXPECT_EQ(mast->MastGeometryAt(2, row), -1);
  EXPECT_EQ(mast->MastGeometryAt(-1, row), -1);
  ASSERT_EQ(mast->ReadMastGeometry(), 0);  // read again: replaced, not doubled
  EXPECT_EQ(mast->MastGeometrySize(), 2);
  EXPECT_NE(mast.closeAndReadLog().find("Data pointers : Start ="), std::string::npos);
}

TEST(SelrixFixedTables, MemberPropertiesOfTheTenChainsInSlotOrder) {
  MastOutputBuilder b;
  b.addMemberProperty(9, propertyPayload("LAST", 90));
  b.addMemberProperty(0, propertyPayload("L1a", 1));
  b.addMemberProperty(0, propertyPayload("L1b", 11));
  b.addMemberProperty(3, propertyPayload("D4", 40));
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMemberProperties(), 0);
  ASSERT_EQ(mast->MemberPropertiesSize(), 4);
  const struct {
    const char* label;
    float val1, val6;
  } want[] = {{"L1b", 11, 16}, {"L1a", 1, 6}, {"D4", 40, 45}, {"LAST", 90, 95}};
  for (int i = 0; i < 4; ++i) {
    selrix::g_structures::MemberProperties row{};
    ASSERT_EQ(mast->MemberPropertiesAt(i, row), 0);
    EXPECT_EQ(std::string(row.label, 4), Bytes().text(want[i].label, 4).str());
    EXPECT_EQ(row.label[4], '\0');
    EXPECT_EQ(float{row.val1}, want[i].val1);
    EXPECT_EQ(float{row.val6}, want[i].val6);
  }
}

TEST(SelrixFixedTables, MemberPropertiesNeedTheWholeHeaderArea) {
  MastOutputBuilder b;
  b.file().truncate(640);  // ends before byte 720
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadMemberProperties(), -1);
  EXPECT_NE(mast.closeAndReadLog().find("Error - ReadMemberProperties"), std::string::npos);
}

TEST(SelrixFixedTables, FactoredResistancesAreTheFirstTenPayloadValues) {
  MastOutputBuilder b;
  Bytes p;
  for (int k = 1; k <= 10; ++k) p.f32(k * 1.5f);
  b.addFactoredResistance(p.zeros(32));
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadFactrmemberResist(), 0);
  ASSERT_EQ(mast->FactrmemberResistSize(), 1);
  // The caller's record may be longer: only the first 40 bytes are written.
  unsigned char longer[120];
  std::memset(longer, 0xAB, sizeof longer);
  ASSERT_EQ(mast->FactrmemberResistAt(0, *reinterpret_cast<selrix::g_structures::FactoredMemberRes*>(longer)), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(longer), 40), p.str().substr(0, 40));
  EXPECT_EQ(longer[40], 0xAB);
}

TEST(SelrixFixedTables, DamagedChainsFailWithoutEndlessWalks) {
  struct Damage {
    const char* what;
    void (*apply)(MastOutputBuilder&);
  };
  const Damage damages[] = {
      {"geometry record outside the file", [](MastOutputBuilder& b) { b.file().set<int32_t>(2, 4, 1 << 30); }},
      {"geometry record 0", [](MastOutputBuilder& b) { b.file().set<int32_t>(2, 4, 0); }},
      {"chain that links to itself",
       [](MastOutputBuilder& b) {
         const int32_t n = b.addMastGeometry(geometryPayload('A', 1, 1));
         b.file().set<int32_t>(n, 0, n);
       }},
      {"backward link outside the file",
       [](MastOutputBuilder& b) {
         const int32_t n = b.addMastGeometry(geometryPayload('A', 1, 1));
         b.file().set<int32_t>(n, 0, 99999);
       }},
  };
  for (const Damage& d : damages) {
    MastOutputBuilder b;
    d.apply(b);
    OpenedMast mast(b);
    EXPECT_EQ(mast->ReadMastGeometry(), -1) << d.what;
    EXPECT_EQ(mast->ReadFactrmemberResist(), -1) << d.what << ": the stream stays failed";
  }
}
