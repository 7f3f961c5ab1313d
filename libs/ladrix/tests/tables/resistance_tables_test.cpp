// Pole resistances, factored leg and face shear resistances, factored member resistances.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "structure_fixture.h"

using g_structures::FactoredLegFaceShear;
using g_structures::FactoredMemberRes;
using g_structures::PoleResistance;
using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::valueAt;
using namespace structure_test;

namespace {

// The reals of a record, in order (each record is its reals followed by the comment).
template <class Rec> std::vector<float> realsOf(const Rec& r) {
  // The count comes from where the comment member starts, so it needs a record that opens with its
  // floats, without gaps: ten reals put the comment at byte 40, and 40 / 4 gives 10 values.
  std::vector<float> values(offsetof(Rec, comment) / sizeof(float));
  std::memcpy(values.data(), &r, values.size() * sizeof(float));
  return values;
}

// Packs the expected values as consecutive 32-bit floats, so a row's payload can be compared byte
// for byte without going through the store's own readers.
std::string realBytes(const std::vector<float>& values) {
  Bytes b;
  for (float v : values) b.f32(v);
  return b.str();
}

}  // namespace

// Checks the same three rows twice: first as raw bytes in the closed file, then through a store
// that reopens it.
TEST(Resistances, EveryTableRoundTripsAtItsSlot) {
  const std::vector<float> pole = {1, 2, 3, 4, 5, 6, 7, 8.5f};
  const std::vector<float> shear = {10, 20, 30, 40, -50};
  const std::vector<float> member = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  Folder f;
  {
    auto s = create(f, {.structureType = 3, .comments = true});
    ASSERT_EQ(s->WritePoleResistance(1, 2, 3, 4, 5, 6, 7, 8.5f), 0);
    ASSERT_EQ(s->WriteComment("pole"), 0);
    ASSERT_EQ(s->WriteLegFaceShearRes(10, 20, 30, 40, -50), 0);
    ASSERT_EQ(s->WriteComment("shear"), 0);
    ASSERT_EQ(s->WriteRecordComment(), 0);
    ASSERT_EQ(s->WriteFactoredMemberRes(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f), 0);
    ASSERT_EQ(s->WriteComment("member"), 0);
  }
  const std::string bytes = readFile(f.path());
  // The pole resistances slot is the pair at byte 661, between the aligned words.
  EXPECT_EQ(valueAt<int32_t>(bytes, 9, 21), 51);
  // Both halves of the pair name record 51 because the table holds a single row.
  EXPECT_EQ(valueAt<int32_t>(bytes, 9, 25), 51);
  EXPECT_EQ(valueAt<int32_t>(bytes, 7, 0), 53);
  EXPECT_EQ(valueAt<int32_t>(bytes, 7, 8), 56);  // behind the comment-row entry at 55
  // The lengths are four bytes per real: 8 reals make 32, 5 make 20 and 10 make 40.
  EXPECT_EQ(payloadOf(bytes, 51, 32), realBytes(pole));
  EXPECT_EQ(payloadOf(bytes, 53, 20), realBytes(shear));
  EXPECT_EQ(payloadOf(bytes, 56, 40), realBytes(member));

  auto s = open(f);
  ASSERT_EQ(s->ReadPoleResistances(), 0);
  ASSERT_EQ(s->ReadLegFaceShearRes(), 0);
  ASSERT_EQ(s->ReadFactoredMemberRes(), 0);
  ASSERT_EQ(s->PoleResistancesSize(), 1);
  ASSERT_EQ(s->LegFaceShearResSize(), 1);
  ASSERT_EQ(s->FactoredMemberResSize(), 1);
  PoleResistance p{};
  FactoredLegFaceShear l{};
  FactoredMemberRes m{};
  ASSERT_EQ(s->PoleResistancesAt(0, p), 0);
  ASSERT_EQ(s->LegFaceShearResAt(0, l), 0);
  ASSERT_EQ(s->FactoredMemberResAt(0, m), 0);
  // Exact float equality is right here, since the values are stored and read back as floats with
  // no arithmetic between.
  EXPECT_EQ(realsOf(p), pole);
  EXPECT_EQ(realsOf(l), shear);
  EXPECT_EQ(realsOf(m), member);
  EXPECT_EQ(std::string(p.comment.text).substr(0, 5), "pole ");
  // WriteRecordComment was called after the shear row only, so that row's flag reads Y and the
  // pole row keeps N.
  EXPECT_STREQ(p.comment.isComment, "N");
  EXPECT_STREQ(l.comment.isComment, "Y");
  EXPECT_EQ(std::string(m.comment.text).substr(0, 7), "member ");
  // Indexes start at 0, so with one row both 1 and -1 are out of range.
  EXPECT_EQ(s->PoleResistancesAt(1, p), -1);
  EXPECT_EQ(s->LegFaceShearResAt(-1, l), -1);
  EXPECT_EQ(s->FactoredMemberResAt(1, m), -1);
}

TEST(Resistances, OnlyTheWrittenTableHasRows) {
  Folder f;
  {
    auto s = create(f);
    ASSERT_EQ(s->WriteLegFaceShearRes(1, 2, 3, 4, 5), 0);
    ASSERT_EQ(s->WriteLegFaceShearRes(6, 7, 8, 9, 10), 0);
  }
  auto s = open(f);
  // Reading a table that was never written still returns 0; only its size tells that it is empty.
  ASSERT_EQ(s->ReadPoleResistances(), 0);
  ASSERT_EQ(s->ReadLegFaceShearRes(), 0);
  ASSERT_EQ(s->ReadFactoredMemberRes(), 0);
  EXPECT_EQ(s->PoleResistancesSize(), 0);
  EXPECT_EQ(s->LegFaceShearResSize(), 2);
  EXPECT_EQ(s->FactoredMemberResSize(), 0);
}

TEST(Resistances, EachValueIsCheckedAgainstItsColumn) {
  // Narrows one column per table to 0..1; the other columns keep the limits of plus and minus
  // 1000000.
  Folder f({{"FACTORED MEMBER RESISTANCES", 10, "0", "1"},
            {"POLE RESISTANCES", 1, "0", "1"},
            {"FACTORED LEG AND FACE SHEAR RESISTANCE", 5, "0", "1"}});
  auto s = create(f);
  const int32_t next = s->Get_NextAvilable_RecInPLM();
  // The code is -99 minus the 1-based column: column 10 gives -109, column 1 gives -100, column 5
  // gives -104.
  EXPECT_EQ(s->WriteFactoredMemberRes(0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5f), -109);
  EXPECT_EQ(s->WriteFactoredMemberRes(9e6f, 0, 0, 0, 0, 0, 0, 0, 0, 1.5f), -109);  // the last failing field wins
  EXPECT_EQ(s->WriteFactoredMemberRes(9e6f, 0, 0, 0, 0, 0, 0, 0, 0, 1), -100);
  EXPECT_EQ(s->WritePoleResistance(2, 0, 0, 0, 0, 0, 0, 0), -100);
  EXPECT_EQ(s->WriteLegFaceShearRes(0, 0, 0, 0, -1), -104);
  // A refused row must not use up a record number.
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), next);
  // With this set to true, the 1.5 refused above is accepted and its row takes one record.
  s->SetDataValidate(true);
  EXPECT_EQ(s->WriteFactoredMemberRes(0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5f), 0);
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), next + 1);
}
