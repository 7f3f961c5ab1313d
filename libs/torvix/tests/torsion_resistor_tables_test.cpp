#include <gtest/gtest.h>

#include "opened_reader.h"

using torvix_test::Bytes;
using torvix_test::Records;
using torvix_test::TvqWriter;
namespace gs = torvix::g_structures;

namespace {

// Effect records of a level: members 3 and 6, a leg connection on leg 3, a face connection, and one
// record of each mast effect carrying the level's number.
std::array<Records, 6> levelEffects(float level) {
  Bytes conLeg, conFace, values;
  conLeg.f32(level).i32(3);
  for (int k = 1; k <= 7; ++k) conLeg.f32(static_cast<float>(k));
  conFace.f32(level).i32(2).i32(3);
  for (int k = 1; k <= 5; ++k) conFace.f32(static_cast<float>(k));
  for (int k = 0; k < 7; ++k) values.f32(level + static_cast<float>(k));
  return {Records{Bytes().i32(3).f32(level).f32(2).f32(3).f32(4).str(), Bytes().i32(6).f32(level).f32(2).f32(3).f32(4).str()},
          Records{conLeg.str()}, Records{conFace.str()}, Records{values.str()}, Records{values.str()},
          Records{values.str()}};
}

std::array<Records, 6> maximumEffects(float level) {
  const std::string marks = "abcdefghij";
  return {Records{Bytes().f32(level).f32(2).f32(3).f32(4).text(marks, 4).str()},
          Records{Bytes().f32(level).f32(2).f32(3).f32(4).f32(5).f32(6).text(marks, 10).str()}, Records{}, Records{},
          Records{}, Records{}};
}

// Three levels at 30, 60 and 90; level 2 has no entry in case 2 nor among the maxima.
TvqWriter threeLevels(float trueAzimuth, int16_t standard = 1) {
  TvqWriter w(trueAzimuth, standard);
  const int32_t cases[] = {w.addLoadCase(), w.addLoadCase()};
  for (int level = 1; level <= 3; ++level) {
    w.addTorsionResistor(30.0f * static_cast<float>(level));
    for (int c = 0; c < 2; ++c)
      if (c == 0 || level != 2) w.caseEffects(cases[c], level, w.effectDirectory(levelEffects(static_cast<float>(level))));
    if (level != 2) w.maxEffects(level, w.effectDirectory(maximumEffects(static_cast<float>(level))));
  }
  return w;
}

}  // namespace

TEST(TorvixTorsionResistors, LevelsAndTheirElevations) {
  OpenedReader t(threeLevels(0));
  float elevs[3] = {};
  EXPECT_EQ(t->GetNumberOfTR(elevs, 3), 3);
  EXPECT_EQ(elevs[0], 30.0f);
  EXPECT_EQ(elevs[1], 60.0f);
  EXPECT_EQ(elevs[2], 90.0f);
  float room[2] = {};
  EXPECT_EQ(t->GetNumberOfTR(room, 2), -1);  // more levels than the caller has room for
  EXPECT_EQ(t->GetNumberOfTR(nullptr, 0), -1);

  OpenedReader none((TvqWriter()));
  EXPECT_EQ(none->GetNumberOfTR(elevs, 3), 0);
  ASSERT_EQ(none->ReadAllMaximumOutriggerTables(), 0);
  EXPECT_EQ(none->MaxEffInOutrigMembSize(1), 0);
}

TEST(TorvixTorsionResistors, EveryLevelKeepsItsTable) {
  OpenedReader t(threeLevels(20));
  ASSERT_EQ(t->ReadAllOutriggerTables(1), 0);
  ASSERT_EQ(t->ReadAllOutriggerTables(2), 0);
  EXPECT_EQ(t->EffOutrigMemberNumTbls(1), 3);
  EXPECT_EQ(t->EffinMastHorizNumTbls(1), 3);
  EXPECT_EQ(t->EffOutrigMemberNumTbls(2), 3);
  EXPECT_EQ(t->EffOutrigMemberTblSize(2, 2), 0);  // level 2 has no entry in case 2
  gs::TREffectinMastLeg leg{};
  ASSERT_EQ(t->EffinMastlegAt(2, 3, 0, leg), 0);
  EXPECT_EQ(float{leg.val1}, 3.0f);  // table 3 is level 3's
  ASSERT_EQ(t->EffinMastlegAt(1, 2, 0, leg), 0);
  EXPECT_EQ(float{leg.val7}, 8.0f);

  gs::TREffectinMember member{};
  ASSERT_EQ(t->EffOutrigMemberTblSize(1, 1), 2);
  ASSERT_EQ(t->EffOutrigMemberAt(1, 1, 0, member), 0);
  EXPECT_FLOAT_EQ(float{member.faceAzim}, 200);
  EXPECT_FLOAT_EQ(float{member.legAzim}, 140);
  EXPECT_EQ(float{member.val1}, 1.0f);
  EXPECT_EQ(float{member.val2}, 2.0f);
  ASSERT_EQ(t->EffOutrigMemberAt(1, 1, 1, member), 0);
  EXPECT_FLOAT_EQ(float{member.faceAzim}, 320);
  EXPECT_FLOAT_EQ(float{member.legAzim}, 20);

  gs::TREffectinConctonLeg conLeg{};
  ASSERT_EQ(t->EffConOnLegAt(1, 1, 0, conLeg), 0);
  EXPECT_FLOAT_EQ(float{conLeg.legAzim}, 260);
  const float want[] = {1, 2, 3, 4, 3, 5, 6};
  const float got[] = {conLeg.val1, conLeg.val2, conLeg.val3, conLeg.val4, conLeg.val5, conLeg.val6, conLeg.val7};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(got[k], want[k]) << k;
  gs::TREffectinConctonFace conFace{};
  ASSERT_EQ(t->EffConOnFaceAt(1, 1, 0, conFace), 0);
  EXPECT_FLOAT_EQ(float{conFace.faceAzim}, 320);
  EXPECT_FLOAT_EQ(float{conFace.legAzim}, 140);
  EXPECT_EQ(float{conFace.val4}, 4.0f);

  EXPECT_EQ(t->EffOutrigMemberAt(1, 1, 2, member), -1);
  EXPECT_EQ(t->EffOutrigMemberAt(1, 4, 0, member), -1);
  EXPECT_EQ(t->EffOutrigMemberTblSize(1, 0), 0);
  EXPECT_EQ(t->EffOutrigMemberNumTbls(3), -2);
  EXPECT_EQ(t->EffOutrigMemberAt(0, 1, 0, member), -2);
  EXPECT_EQ(t->ReadAllOutriggerTables(3), -2);
}

TEST(TorvixTorsionResistors, MaximaPerLevel) {
  OpenedReader t(threeLevels(0));
  ASSERT_EQ(t->ReadAllMaximumOutriggerTables(), 0);
  EXPECT_EQ(t->MaxEffInOutrigMembSize(1), 1);
  EXPECT_EQ(t->MaxEffInOutrigMembSize(2), 0);
  EXPECT_EQ(t->MaxEffInOutrigMembSize(3), 1);
  EXPECT_EQ(t->MaxEffInOutrigMembSize(4), 0);
  EXPECT_EQ(t->MaxEffInMastLegSize(1), 0);
  gs::MaxEffOutrMemb member{};
  ASSERT_EQ(t->MaxEffInOutrigMembAt(0, 3, member), 0);
  EXPECT_EQ(float{member.val1}, 3.0f);
  EXPECT_STREQ(member.label, "abcd");
  gs::MaxEffConOnLegFace conLeg{};
  ASSERT_EQ(t->MaxEffInConLegAt(0, 1, conLeg), 0);
  EXPECT_STREQ(conLeg.label, "abcdefghij");
  EXPECT_EQ(t->MaxEffInConLegAt(1, 1, conLeg), -1);
  EXPECT_EQ(t->MaxEffInConLegAt(0, 2, conLeg), -1);
}

TEST(TorvixTorsionResistors, StandardTwoMovesTheCaseEntries) {
  OpenedReader shifted(threeLevels(0, 2), false, 2);
  ASSERT_EQ(shifted->ReadAllOutriggerTables(1), 0);
  EXPECT_EQ(shifted->EffOutrigMemberTblSize(1, 1), 2);
  OpenedReader misread(threeLevels(0, 2), false, 1);  // read one record too early: no entries there
  ASSERT_EQ(misread->ReadAllOutriggerTables(1), 0);
  EXPECT_EQ(misread->EffOutrigMemberTblSize(1, 1), 0);
}

TEST(TorvixTorsionResistors, DamagedEffectBlocksFail) {
  TvqWriter w = threeLevels(0);
  const int32_t block = w.wordAt(160);
  const int32_t directory = w.wordAt((int64_t{block} + 6) * 80 + 16);
  w.word(TvqWriter::recordStart(directory) + 4, 1 << 26);
  OpenedReader t(w);
  EXPECT_EQ(t->ReadAllOutriggerTables(1), -1);
  EXPECT_EQ(t->EffOutrigMemberNumTbls(1), -1);
}

// The drivers call every reader of a level whatever the earlier ones returned; a failure in the last
// level leaves the driver's result 0 and the file failed, which the next read reports.
TEST(TorvixTorsionResistors, DriverDoesNotStopAtAFailingReader) {
  TvqWriter w;
  const int32_t block = w.addLoadCase();
  w.addTorsionResistor(30);
  const int32_t directory = w.effectDirectory(levelEffects(1));
  w.caseEffects(block, 1, directory);
  w.word(TvqWriter::recordStart(directory) + 4, 1 << 26);  // the outrigger members run past the file
  OpenedReader t(w);
  EXPECT_EQ(t->ReadAllOutriggerTables(1), 0);
  EXPECT_EQ(t->ReadMastLoading(1), -1);
  const std::string log = t.log();
  for (const char* reader : {"ReadEffOutrigMember", "ReadEffConOnLeg", "ReadEffConOnFace", "ReadEffinMastleg",
                             "ReadEffinMastDiag", "ReadEffinMastHoriz"})
    EXPECT_NE(log.find(std::string("Error - ") + reader), std::string::npos) << reader;
}

TEST(TorvixTorsionResistors, LegAndFaceAzimuths) {
  struct Case {
    int32_t n, legs;
    float leg, face;
  };
  for (const Case c : {Case{2, 4, 135, 180}, Case{2, 3, 120, 180}, Case{5, 4, 0, 0}, Case{4, 4, 315, 360},
                       Case{3, 3, 240, 300}, Case{4, 3, 0, 0}, Case{1, 3, 0, 60}}) {
    EXPECT_EQ(CTorvix::getLegAzimuth(c.n, c.legs), c.leg) << c.n << "/" << c.legs;
    EXPECT_EQ(CTorvix::getFaceAzimuth(c.n, c.legs), c.face) << c.n << "/" << c.legs;
  }
}
