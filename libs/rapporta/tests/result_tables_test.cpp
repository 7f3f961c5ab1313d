// The result tables: their cells, range marks, footnotes and row order.

#include "array_rows.h"
#include "fake_store.h"
#include "recorded_messages.h"
#include "result_tables.h"

#include <gtest/gtest.h>

using namespace g_structures;

namespace {

// Marks a value that was never computed; the tables show it as an empty cell and do not test it.
constexpr float kNone = -99999.0f;

// The first three values are fixed filler; the last four are two pairs, each a value followed by
// its allowable.
TowerVerticalStraightness verticality(float resultant, float allowed, float straightness, float allowedStraightness) {
  TowerVerticalStraightness r{};
  r.value1 = 120, r.value2 = 1.5f, r.value3 = -0.25f, r.value4 = resultant, r.value5 = allowed;
  r.value6 = straightness, r.value7 = allowedStraightness;
  return r;
}

// After the elevation come two pairs, each a twist followed by its allowable.
TowerTwist twist(float elevation, float fromBase, float allowedFromBase, float between, float allowedBetween) {
  TowerTwist r{};
  r.value1 = elevation, r.value2 = fromBase, r.value3 = allowedFromBase, r.value4 = between, r.value5 = allowedBetween;
  return r;
}

MesuredGuyTensions guyResult(std::string_view id, float elevation, float atDesign, float lower = 40,
                             float upper = 60, float temperature = 10) {
  MesuredGuyTensions r{};
  PutText(r.ID, id);
  PutText(r.text, " 1/2 EHS ");
  r.value1 = elevation, r.value2 = temperature, r.value3 = 50.004f, r.value4 = atDesign, r.value5 = 45;
  r.value6 = lower, r.value7 = upper;
  return r;
}

// The defaults sit on rounding edges: 4.5, 5.5 and 12.5 print as 4, 6 and 12, since halves go to
// the even number. The gap is still tested against the unrounded range.
MesuredTurnGaps turnGap(std::string_view id, float key, float gap, float lower = 5.5f, float upper = 12.5f) {
  MesuredTurnGaps r{};
  PutText(r.Guyline, id);
  r.value1 = key, r.value2 = 0.5f, r.value3 = 1.375f, r.value4 = 4.5f, r.value5 = gap;
  r.range[0] = lower, r.range[1] = upper, r.suggestadjust = 0.25f;
  return r;
}

class ResultTables : public RecordedMessages {
protected:
  FakeStore store;
  ReportArray A;
  std::string footnote;
};

// A value equal to its allowable is not marked: 2 against 2 stays plain and 2.01 gets the star.
// One marked cell is enough to set the footnote.
TEST_F(ResultTables, VerticalityMarksAboveTheAllowableOnly) {
  struct Case {
    TowerVerticalStraightness row;
    std::string resultant, straightness, footnote;
  };
  const Case cases[] = {
      {verticality(2.0f, 2.0f, 1.0f, 1.5f), "2", "1", ""},
      {verticality(2.01f, 2.0f, 1.0f, 1.5f), "2.01*", "1", std::string(kOutsideAllowable)},
      {verticality(1.0f, 2.0f, 1.75f, 1.5f), "1", "1.75*", std::string(kOutsideAllowable)},
      {verticality(1.0f, 2.0f, kNone, kNone), "1", "", ""},
      {verticality(kNone, 2.0f, 1.0f, kNone), "", "1", ""},  // a limit never computed tests nothing
  };
  for (const Case& c : cases) {
    store.vertStraightness = {c.row};
    // A table without marks leaves the footnote as it was, so the text of the previous case has to
    // be cleared first.
    footnote.clear();
    ASSERT_TRUE(GetVertStraightnessTbl(store, 7, A, footnote));
    EXPECT_EQ(A(1, 4), c.resultant);
    EXPECT_EQ(A(1, 6), c.straightness);
    EXPECT_EQ(footnote, c.footnote) << c.resultant << " " << c.straightness;
  }
  // The array still holds the last case, where the resultant and the straightness limit are both
  // uncomputed and therefore empty.
  EXPECT_EQ(ShownRows(A), (Rows{{"120", "1.5", "-0.25", "", "2", "1", ""}}));
}

// Signs are ignored on both sides: -1.2 exceeds 1, and -0.75 exceeds 0.5, while 0.2 stays within
// -0.5. The cells keep their signs.
TEST_F(ResultTables, TwistComparesMagnitudes) {
  store.twists = {twist(120, -1.2f, 1.0f, 0.5f, -1.0f), twist(80, 0.2f, -0.5f, -0.75f, 0.5f)};
  ASSERT_TRUE(GetTowerTwistTbl(store, 5, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"120", "-1.2*", "1", "0.5", "-1"}, {"80", "0.2", "-0.5", "-0.75*", "0.5"}}));
  EXPECT_EQ(footnote, kOutsideAllowable);
}

// The input is out of order and one id has a leading blank, yet it counts as the same guy. Rows
// run from the highest elevation down, the id is printed on the first row of a guy, and an empty
// row separates guys. An unmarked tension ends in a blank where the star would stand; 40 lies on
// the lower limit and counts as inside.
TEST_F(ResultTables, GuyTensionsByElevationEachGuyOnce) {
  store.guyTensionResults = {guyResult("G2", 100, 52.5f), guyResult("G1", 110, 30), guyResult(" G1", 120, 40)};
  ASSERT_TRUE(GetMesGuyTensTbl(store, 7, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "120", "1/2 EHS", "50", "40 ", "45", "40.00 - 60.00"},
                                {"", "110", "1/2 EHS", "50", "30*", "45", "40.00 - 60.00"},
                                {"", "", "", "", "", "", ""},
                                {"G2", "100", "1/2 EHS", "50", "52.5 ", "45", "40.00 - 60.00"}}));
  EXPECT_EQ(footnote, kOutsideAllowable);
}

// With eight columns the temperature becomes the fourth cell and the later ones move right; with
// seven it is left out. The second half puts the tension exactly on the lower limit of 60, so
// there is no star and the footnote passed in survives.
TEST_F(ResultTables, GuyTensionTemperatureColumnOnlyWithEightColumns) {
  store.guyTensionResults = {guyResult("G1", 120, 60, 12.5f, 15.25f, 10.5f)};
  footnote = "as passed";
  ASSERT_TRUE(GetMesGuyTensTbl(store, 8, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "120", "1/2 EHS", "10.5", "50", "60*", "45", "12.50 - 15.25"}}));
  footnote = "as passed";
  store.guyTensionResults = {guyResult("G1", 120, 60, 60, 70)};
  ASSERT_TRUE(GetMesGuyTensTbl(store, 7, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "120", "1/2 EHS", "50", "60 ", "45", "60.00 - 70.00"}}));
  EXPECT_EQ(footnote, "as passed");
}

// Compared as a plain number, -99999 would fall below the lower limits of 40 and 5.5 and be
// marked. It must give an empty cell, without even the blank that follows an unmarked value.
TEST_F(ResultTables, UncomputedTestedValuesShowEmptyAndUnmarked) {
  store.guyTensionResults = {guyResult("G1", 120, kNone)};
  store.turnGaps = {turnGap("G1", 120, kNone)};
  ASSERT_TRUE(GetMesGuyTensTbl(store, 7, A, footnote));
  EXPECT_EQ(A(1, 5), "");
  ASSERT_TRUE(GetMesGuyTensAvgTbl(store, 5, A, footnote));
  EXPECT_EQ(A(1, 3), "");
  for (std::string_view units : {"I", "M"}) {
    ASSERT_TRUE(GetMesTurnGapTbl(store, units, 7, A, footnote));
    EXPECT_EQ(A(1, 5), "") << units;
  }
  EXPECT_EQ(footnote, "");
}

// Elevations are compared after rounding to two decimals: 120.001, 119.996 and 120 all become
// 120.00 and form one level. In the second case the two readings at 120 are gathered although 80
// lies between them.
TEST_F(ResultTables, GuyLevelsGatherByRoundedElevation) {
  struct Case {
    std::vector<float> elevations;
    Rows want;
  };
  const Case cases[] = {
      {{120.001f, 119.996f, 120, 80}, {{"120", "50", "40 ", "45", "40.00 - 60.00"}, {"80", "50", "40 ", "45", "40.00 - 60.00"}}},
      {{120, 80, 120, 60},
       {{"120", "50", "40 ", "45", "40.00 - 60.00"},
        {"80", "50", "40 ", "45", "40.00 - 60.00"},
        {"60", "50", "40 ", "45", "40.00 - 60.00"}}},
  };
  for (const Case& c : cases) {
    store.guyTensionResults.clear();
    for (float e : c.elevations) store.guyTensionResults.push_back(guyResult("G", e, 40));
    ASSERT_TRUE(GetMesGuyTensAvgTbl(store, 5, A, footnote));
    EXPECT_EQ(ShownRows(A), c.want) << c.elevations[0];
  }
  // The readings of a level are counted in column 0, which the sort leaves in place.
  EXPECT_EQ(A(1, 0), "2");
}

TEST_F(ResultTables, GuyLevelAveragesRoundedValuesAgainstTwoDecimalLimits) {
  store.guyTensionResults = {guyResult("G1", 100, 11.998f, 12.004f, 14.016f), guyResult("G2", 100, 12.004f, 12.004f, 14.0f),
                             guyResult("G1", 50, 30, 10, 20)};
  // The upper limits 14.016 and 14.0 of the first level average 14.008, printed as 14.01. At
  // elevation 50 the single reading of 30 lies above 20 and is marked.
  ASSERT_TRUE(GetMesGuyTensAvgTbl(store, 5, A, footnote));
  // 12.00 and 12.00 average 12, inside 12.00 - 14.01 although below the stored lower limits.
  EXPECT_EQ(ShownRows(A), (Rows{{"100", "50", "12 ", "45", "12.00 - 14.01"}, {"50", "50", "30*", "45", "10.00 - 20.00"}}));
  EXPECT_EQ(footnote, kOutsideAllowable);
}

TEST_F(ResultTables, TurnGapsInFractionsOrTenths) {
  // The input order is 120, 80, 100, and the rows come out as 120, 100, 80. G1 therefore appears
  // twice, and its id is printed again after the empty row.
  store.turnGaps = {turnGap("G1", 120, 0.375f), turnGap("G1", 80, 9.54f), turnGap("G2", 100, 5.5f)};
  ASSERT_TRUE(GetMesTurnGapTbl(store, "I", 7, A, footnote));
  // The gap 9.54 has 0.54 * 64 = 34.56, rounded to 35/64. The gap 5.5 equals the lower limit and
  // stays unmarked, even though the range column prints that limit as 6.
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "120", "  1/2", "1-3/8 x 4", "  3/8*", "6 - 12", "0.25"},
                                {"", "", "", "", "", "", ""},
                                {"G2", "100", "  1/2", "1-3/8 x 4", "5-1/2 ", "6 - 12", "0.25"},
                                {"", "", "", "", "", "", ""},
                                {"G1", "80", "  1/2", "1-3/8 x 4", "9-35/64 ", "6 - 12", "0.25"}}));
  EXPECT_EQ(footnote, kOutsideDesirable);

  footnote.clear();
  // The test uses the unrounded gap: 12.5 and 12.51 both print as 12.5, but only 12.51 is above
  // the limit and gets the star.
  store.turnGaps = {turnGap("G1", 80, 9.54f), turnGap("G1", 70, 12.5f), turnGap("G1", 60, 12.51f)};
  ASSERT_TRUE(GetMesTurnGapTbl(store, "M", 7, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "80", "0.5", "1.4 x 4", "9.5 ", "6 - 12", "0.25"},
                                {"", "70", "0.5", "1.4 x 4", "12.5 ", "6 - 12", "0.25"},
                                {"", "60", "0.5", "1.4 x 4", "12.5*", "6 - 12", "0.25"}}));
  EXPECT_EQ(footnote, kOutsideDesirable);
}

TEST_F(ResultTables, AnUnmeasuredTurnbuckleLeavesItsCellsEmptyAndTheOtherRowsPrint) {
  // A turnbuckle whose length was never measured has no range either; beside it a whole row.
  MesuredTurnGaps unmeasured = turnGap("G1", 120, 3.0f, kNone, kNone);
  unmeasured.value4 = kNone;
  store.turnGaps = {unmeasured, turnGap("G2", 100, 5.5f)};
  for (std::string_view units : {"I", "M"}) {
    footnote.clear();
    ASSERT_TRUE(GetMesTurnGapTbl(store, units, 7, A, footnote)) << units;
    // Two turnbuckles of different guys take three rows, because an empty one stands between them.
    EXPECT_EQ(A.RowUpper(), 3) << units;
    EXPECT_EQ(A(1, 1), "G1");
    // Only the end of the cell is compared, since the size before it is written as a fraction or
    // in tenths depending on the units.
    EXPECT_EQ(A(1, 4).substr(A(1, 4).size() - 3), " x ") << units;  // the size, no length
    EXPECT_EQ(A(1, 5).find('*'), std::string::npos) << units;  // a gap with no range is not marked
    EXPECT_EQ(A(1, 6), "") << units;
    EXPECT_EQ(A(3, 1), "G2");
    EXPECT_EQ(A(3, 6), "6 - 12");
    EXPECT_EQ(footnote, "") << units;
  }
  EXPECT_TRUE(texts().empty());
}

TEST_F(ResultTables, EmptyResultListsGiveFalse) {
  // A known cell shows that the array is left alone when there is nothing to list.
  A = ColumnOf({"kept"});
  EXPECT_FALSE(GetVertStraightnessTbl(store, 7, A, footnote));
  EXPECT_FALSE(GetTowerTwistTbl(store, 5, A, footnote));
  EXPECT_FALSE(GetMesGuyTensTbl(store, 7, A, footnote));
  EXPECT_FALSE(GetMesGuyTensAvgTbl(store, 5, A, footnote));
  EXPECT_FALSE(GetMesTurnGapTbl(store, "I", 7, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"kept"}}));
}

// A twist row needs five cells, so three columns cause a subscript error. It is caught inside the
// call, recorded as a message and returned as false.
TEST_F(ResultTables, ALayoutTooNarrowIsTrappedAsFalse) {
  store.twists = {twist(120, 1, 1, 1, 1)};
  EXPECT_FALSE(GetTowerTwistTbl(store, 3, A, footnote));
  EXPECT_EQ(texts(), (std::vector<std::string>{"False (Subscript out of range)"}));
}

// No readings count as the same temperature, and the output then keeps its old value, so a caller
// has to set it beforehand. With readings that agree it receives their temperature, here 10; one
// differing reading of 12 gives false.
TEST_F(ResultTables, SameReadingTemperature) {
  float t = -1;
  EXPECT_TRUE(IsMesGuyTensSameTemp(store, t));
  EXPECT_EQ(t, -1);  // no readings: untouched
  store.guyTensionResults = {guyResult("G1", 120, 40, 40, 60, 10), guyResult("G2", 80, 40, 40, 60, 10)};
  EXPECT_TRUE(IsMesGuyTensSameTemp(store, t));
  EXPECT_EQ(t, 10);
  store.guyTensionResults.push_back(guyResult("G3", 60, 40, 40, 60, 12));
  EXPECT_FALSE(IsMesGuyTensSameTemp(store, t));
}

}  // namespace
