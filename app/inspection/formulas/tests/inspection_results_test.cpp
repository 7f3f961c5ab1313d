/*
 * Checks the constants chosen by units and standard, the elevation and mast lookups, the record
 * searches and the sorted transit sheet, on rows held in memory. Small builders zero a record and
 * set a few fields, so an expected value can be traced to a few numbers. The elevation tolerance
 * is passed in by the caller, and some cases repeat one query under 0.5 and 0.1524 to show the
 * match change. Text fields are padded with blanks to full width, which separates lookups that
 * trim an id from those that compare it whole. A sorted sheet must be built before its rows,
 * counted from 1, are read.
 */
#include "elevation_lists.h"
#include "inspection_results.h"
#include "mast_lookups.h"
#include "record_lookups.h"
#include "sorted_transit_readings.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace modOutputReport;

namespace {

struct UnitCase {
  const char* units;
  // 0.1524 is 0.5 x 0.3048: the metric tolerance is the same half foot in metres.
  float elevTol;
  const char* inchMark;
  float vibr, halfWeight, twistLen, lenFactor;
};

// Lower-case "m" is metric for every constant but the elevation tolerance.
const UnitCase kUnits[] = {
    {"M", 0.1524F, "", 0.004F, 0.0049F, 3.0F, 1000.0F},
    {"m", 0.5F, "", 0.004F, 0.0049F, 3.0F, 1000.0F},
    {"I", 0.5F, "''", 0.00012422F, 0.0005F, 10.0F, 12.0F},
    {"", 0.5F, "''", 0.00012422F, 0.0005F, 10.0F, 12.0F},
};

// The empty code gets the same constants as "I", so a project without a units code is worked in
// inches and feet.
TEST(InspectionResults, UnitConstantsFollowTheUnitsCode) {
  for (const auto& c : kUnits) {
    InspectionResults res;
    res.SetConstants(c.units, "U");
    EXPECT_FLOAT_EQ(res.ElevTol, c.elevTol) << c.units;
    EXPECT_EQ(res.InchMark, c.inchMark) << c.units;
    EXPECT_FLOAT_EQ(res.GuyVibrCoef, c.vibr) << c.units;
    EXPECT_FLOAT_EQ(res.GuyHalfWeightCoef, c.halfWeight) << c.units;
    EXPECT_FLOAT_EQ(res.TwistLenUnit, c.twistLen) << c.units;
    EXPECT_FLOAT_EQ(res.LenUnitFactor, c.lenFactor) << c.units;
  }
}

TEST(InspectionResults, AllowRatioByStandardIgnoresCase) {
  const struct {
    const char* standard;
    float ratio;
  } cases[] = {{"U", 400}, {"g", 400}, {"h", 400}, {"C12", 500}, {"C", 500}, {"", 500}};
  for (const auto& c : cases) {
    InspectionResults res;
    // Zeroed first, so a standard that set nothing would show as 0 and not as a value left by
    // construction.
    res.AllowRatio = 0;
    res.SetAllowRatioByStd(c.standard);
    EXPECT_FLOAT_EQ(res.AllowRatio, c.ratio) << c.standard;
  }
}

// The three tables start jagged, with one cell and with no rows at all, so the reset has to grow a
// table as well as shrink one.
TEST(InspectionResults, ResetLeavesOneEmptyCellPerArray) {
  InspectionResults res;
  res.InspTwistRes = {{"1", "2"}, {"3"}};
  res.InspVerticalityRes = {{"4"}};
  res.InspGuyTensionRes = {};
  res.ResetResultArrays();
  for (const ResultTable* t : {&res.InspTwistRes, &res.InspVerticalityRes, &res.InspGuyTensionRes}) {
    // Stops here on an empty table, as front() below needs a row.
    ASSERT_EQ(t->size(), 1U);
    ASSERT_EQ(t->front().size(), 1U);
    EXPECT_TRUE(t->front().front().empty());
  }
}

TEST(ElevationLists, FindElevIndexTakesTheFirstLevelWithinTolerance) {
  const std::vector<float> list = {120.0F, 100.0F, 100.3F, 80.0F};
  // List order wins over closeness: 100.0 at index 1 is 0.3 off and is taken before the exact
  // 100.3 at index 2. Under 0.1524 the 0.3 is too far, and index 2 is found.
  EXPECT_EQ(FindElevIndex(100.3F, list, 0.5F), 1);
  EXPECT_EQ(FindElevIndex(100.3F, list, 0.1524F), 2);
  EXPECT_EQ(FindElevIndex(80.5F, list, 0.5F), -1);  // a difference of exactly the tolerance is another level
  EXPECT_EQ(FindElevIndex(50.0F, list, 0.5F), -1);
  EXPECT_EQ(FindElevIndex(0.0F, {}, 0.5F), -1);
}

// Values are put in ascending order of their keys: keys 2, 0, 1 on a, b, c give b, c, a. Values
// and keys are both changed in place.
TEST(ElevationLists, SortByRecOrdersByKeyLaterFirstAmongEquals) {
  const float a = 1.5F, b = 2.5F, c = 3.5F;
  const struct {
    std::vector<float> values;
    std::vector<std::int32_t> keys;
    std::int32_t count;
    std::vector<float> want;
  } cases[] = {
      {{a, b, c}, {2, 0, 1}, 3, {b, c, a}},
      {{a, b}, {1, 1}, 2, {b, a}},
      {{a, b, c, 9.0F}, {1, 0, 5, 7}, 2, {b, a, 0.0F, 0.0F}},  // entries beyond the count become 0
      {{a, b}, {0, 0}, 0, {0.0F, 0.0F}},
  };
  // Taken by copy because the sort writes to both lists and the cases are const.
  for (auto c : cases) {
    ASSERT_TRUE(SortByRec(c.values, c.keys, c.count));
    EXPECT_EQ(c.values, c.want);
    // Each key within the count is spent, left at -1, so the same key list cannot drive a second
    // sort.
    for (std::int32_t i = 0; i < c.count; ++i) EXPECT_EQ(c.keys[static_cast<std::size_t>(i)], -1);
  }
}

// A refused count, above the size or negative, must leave both lists as they were.
TEST(ElevationLists, SortByRecRefusesACountBeyondTheLists) {
  std::vector<float> values = {1.0F, 2.0F};
  std::vector<std::int32_t> keys = {1, 0};
  EXPECT_FALSE(SortByRec(values, keys, 3));
  EXPECT_FALSE(SortByRec(values, keys, -1));
  EXPECT_EQ(values, (std::vector<float>{1.0F, 2.0F}));
  EXPECT_EQ(keys, (std::vector<std::int32_t>{1, 0}));
}

}  // namespace

namespace {

g_structures::MastGeometry Section(float bottom, float top, float fwBottom, float fwTop, std::int32_t legs) {
  g_structures::MastGeometry row{};
  row.bottomelevation = bottom;
  row.topelevation = top;
  row.fwbottom = fwBottom;
  row.fwTop = fwTop;
  row.numoflegs = legs;
  return row;
}

g_structures::Guy GuyAt(float elevation, float attachedRadius) {
  g_structures::Guy guy{};
  guy.elevation = elevation;
  guy.attachedradius = attachedRadius;
  return guy;
}

// The width runs linearly between a section's ends: at 20 in the section 0 to 40, halfway from 6
// to 5, it is 5.5. The shared elevation 40 belongs to the lower section, with 3 legs. Both 100,
// above the top, and -5, below the base, take the last row's top width and legs.
TEST(MastLookups, FaceWidthAndLegsOfTheSectionAtAnElevation) {
  const std::vector<g_structures::MastGeometry> rows = {Section(0, 40, 6, 5, 3), Section(40, 80, 5, 4, 4)};
  const struct {
    float elevation, faceWidth;
    std::int16_t legs;
  } cases[] = {{20, 5.5F, 3}, {40, 5, 3}, {60, 4.5F, 4}, {100, 4, 4}, {-5, 4, 4}};
  for (const auto& c : cases) {
    // Starts at -1 so that an output the lookup did not write would show.
    float fw = -1;
    std::int16_t legs = -1;
    FWAndNumLegsOf(rows, c.elevation, fw, legs);
    EXPECT_FLOAT_EQ(fw, c.faceWidth) << c.elevation;
    EXPECT_EQ(legs, c.legs) << c.elevation;
  }
  EXPECT_FLOAT_EQ(MastBaseElevOf(rows), 0);
  EXPECT_FLOAT_EQ(MastTopElevOf(rows), 80);
  // The base is the lowest bottom of all rows, here in the second one, so the rows need not be in
  // order.
  EXPECT_FLOAT_EQ(MastBaseElevOf({Section(12, 40, 6, 5, 3), Section(5, 12, 5, 4, 3)}), 5);
}

TEST(MastLookups, NoMastRowsGiveZeros) {
  float fw = -1;
  std::int16_t legs = -1;
  FWAndNumLegsOf({}, 20, fw, legs);
  EXPECT_EQ(fw, 0);
  EXPECT_EQ(legs, 0);
  EXPECT_EQ(MastBaseElevOf({}), 0);
  EXPECT_EQ(MastTopElevOf({}), 0);
}

// The spread is the chord between neighbours among count / 2 attachment points on the circle: 2 r
// sin(2 pi / count). Six guys at 1000 give 2 x 1000 x sin 60 = 1732, divided by 1000 for "M" to
// 1.732. Four guys give 0.
TEST(MastLookups, GuySpreadCountsTheFirstRunOfTheLevel) {
  const std::vector<g_structures::Guy> six(6, GuyAt(100, 1000));
  std::int16_t count = 0;
  EXPECT_NEAR(GuySpreadOf(six, "M", 100, 0.1524F, count), 1.7320508F, 1e-6);
  EXPECT_EQ(count, 6);

  const std::vector<g_structures::Guy> four(4, GuyAt(100, 1000));
  count = 0;
  EXPECT_EQ(GuySpreadOf(four, "M", 100, 0.1524F, count), 0);
  EXPECT_EQ(count, 4);

  // Four at the level, one elsewhere, four more at the level: the second run is not counted.
  std::vector<g_structures::Guy> split(4, GuyAt(100, 20));
  split.push_back(GuyAt(150, 20));
  split.insert(split.end(), 4, GuyAt(100, 20));
  count = 0;
  // Were the second run counted too, eight guys would give 28.28 and not 0.
  EXPECT_EQ(GuySpreadOf(split, "I", 100, 0.5F, count), 0);
  EXPECT_EQ(count, 4);

  const std::vector<g_structures::Guy> eight(8, GuyAt(100, 20));
  count = 0;
  // 2 x 20 x sin 45 = 28.28; under "I" the radius is not scaled.
  EXPECT_NEAR(GuySpreadOf(eight, "I", 100, 0.5F, count), 40 * std::sqrt(0.5), 1e-5);
}

TEST(MastLookups, SteelConstantsByUnits) {
  float e = 0, a = 0;
  GetMastElasModAndTherCoef("I", e, a);
  EXPECT_FLOAT_EQ(e, 29000);
  EXPECT_FLOAT_EQ(a, 1.17E-05F);
  GetMastElasModAndTherCoef("i", e, a);  // only the exact code is imperial
  EXPECT_FLOAT_EQ(e, 199.95F);
}

}  // namespace

namespace {

g_structures::PanelProperty Materials(float bottom, float top, std::int32_t leg) {
  g_structures::PanelProperty row{};
  row.bottomelevation = bottom;
  row.topelevation = top;
  row.mat_leg = leg;
  return row;
}

// The id is what a section's mat_leg refers to; a row's position in the list plays no part.
g_structures::MaterialType Material(std::int32_t id, float vertical, float horizontal) {
  g_structures::MaterialType row{};
  row.id = id;
  row.value2 = vertical;
  row.value3 = horizontal;
  return row;
}

// Cuts text that is too long and pads the rest with blanks. No terminating null is written, so a
// filled field must be read with its length.
template <std::size_t N> void PutText(char (&field)[N], std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : ' ';
}

// The elevation picks a section, its mat_leg picks the material by id, and the horizontal
// dimension is divided by the length factor: at 60, leg 9 gives 1.5 / 1000 = 0.0015. A failed
// material lookup returns false and sets the width to 0.
TEST(RecordLookups, LegWidthFromTheSectionsLegMaterial) {
  const std::vector<g_structures::PanelProperty> mast = {Materials(0, 40, 7), Materials(40, 80, 9)};
  const std::vector<g_structures::MaterialType> types = {Material(9, 3, 1.5F), Material(7, 2.5F, 0)};
  float w = -1;
  ASSERT_TRUE(LegWidthOf(mast, types, 20, 12, w));
  EXPECT_FLOAT_EQ(w, 2.5F / 12);  // no horizontal dimension: the vertical one
  ASSERT_TRUE(LegWidthOf(mast, types, 60, 1000, w));
  EXPECT_FLOAT_EQ(w, 0.0015F);
  ASSERT_TRUE(LegWidthOf(mast, types, 120, 12, w));  // above every section: the last row's leg
  EXPECT_FLOAT_EQ(w, 0.125F);
  EXPECT_FALSE(LegWidthOf(mast, {Material(8, 2, 2)}, 20, 12, w));
  EXPECT_EQ(w, 0);
  EXPECT_FALSE(LegWidthOf({}, types, 20, 12, w));

  g_structures::PanelProperty rec{};
  // Counted from 1, unlike the other indexes here; the shared elevation 40 again goes to the lower
  // section.
  EXPECT_EQ(MastMatRecOf(mast, 40, rec), 1);
  EXPECT_EQ(MastMatRecOf(mast, 500, rec), 2);
  EXPECT_EQ(MastMatRecOf({}, 5, rec), -1);
  g_structures::MaterialType m{};
  EXPECT_EQ(MatPropsOf(types, 0, m), -1);
}

TEST(RecordLookups, TransitLocationByTrimmedIdWithMissingAtZero) {
  std::vector<g_structures::TransitLocation> rows(3);
  PutText(rows[0].ID, "T1");
  PutText(rows[1].ID, "North");
  PutText(rows[2].ID, "  t3\t");
  EXPECT_EQ(TrLocIndexOf(rows, "north "), 1);
  EXPECT_EQ(TrLocIndexOf(rows, "T3"), 2);
  EXPECT_EQ(TrLocIndexOf(rows, "T9"), 0);  // the same key as the first location
}

TEST(RecordLookups, GuyTensionReadingNeedsItsExactIdAndTr) {
  std::vector<g_structures::GuyTension> rows(2);
  PutText(rows[0].ID1, "A");
  PutText(rows[0].TR, "L");
  rows[0].ID2 = 100;
  PutText(rows[1].ID1, "A");
  PutText(rows[1].TR, "R");
  rows[1].ID2 = 100.2F;
  g_structures::GuyTension rec{};
  // Both rows lie within 0.5 of 100.3, so the code R is what decides. Id and code must come padded
  // to their full 9 and 2 characters.
  EXPECT_EQ(GuyTenRecOf(rows, "A        ", 100.3F, "R ", 0.5F, rec), 1);
  EXPECT_FLOAT_EQ(rec.ID2, 100.2F);
  EXPECT_EQ(GuyTenRecOf(rows, "A", 100, "L ", 0.5F, rec), -1);  // without its trailing blanks
  EXPECT_EQ(GuyTenRecOf(rows, "A        ", 101, "L ", 0.5F, rec), -1);
}

}  // namespace

namespace {

// Values 3 and 4 follow from the elevation, so a row read back can be matched to its source: 100
// gives 100.75.
g_structures::TransitReadings Reading(std::string_view id, float elevation, float angle) {
  g_structures::TransitReadings rec{};
  PutText(rec.ID, id);
  rec.value1 = elevation;
  rec.value2 = angle;
  rec.value3 = elevation + 0.5F;
  rec.value4 = elevation + 0.75F;
  rec.value5 = 4;
  return rec;
}

std::vector<float> ElevationsOf(const SortedTransitReadings& sorted) {
  std::vector<float> out;
  for (std::int32_t r = 1; r <= sorted.Rows(); ++r) {
    g_structures::TransitReadings rec{};
    EXPECT_EQ(sorted.GetTransitReadRow(r, rec), 0);
    out.push_back(rec.value1);
  }
  return out;
}

const std::vector<g_structures::TransitReadings> kReadings = {
    Reading("B", 40, 12), Reading("A", 120, 30), Reading("B", 80, 0), Reading("A", 60, 20), Reading("b ", 100, 25)};

TEST(SortedTransitReadings, ByElevationHighestFirstAndReadBackWhole) {
  SortedTransitReadings sorted;
  // The second argument picks the sort: 2 by elevation, 1 by location.
  sorted.Build(kReadings, 2);
  EXPECT_EQ(ElevationsOf(sorted), (std::vector<float>{120, 100, 80, 60, 40}));
  g_structures::TransitReadings rec{};
  ASSERT_EQ(sorted.GetTransitReadRow(2, rec), 0);
  EXPECT_EQ(std::string_view(rec.ID, 9), "b        ");
  EXPECT_FLOAT_EQ(rec.value2, 25);
  EXPECT_FLOAT_EQ(rec.value4, 100.75F);
  EXPECT_FLOAT_EQ(rec.value5, 4);
  // Rows 1 to 5 exist; either side of them the read returns -1.
  EXPECT_EQ(sorted.GetTransitReadRow(6, rec), -1);
  EXPECT_EQ(sorted.GetTransitReadRow(0, rec), -1);
  EXPECT_EQ(sorted.FindTransitRowByElev(80.3F, 0.5F), 3);
  EXPECT_EQ(sorted.FindTransitRowByElev(80.3F, 0.1524F), -1);
}

TEST(SortedTransitReadings, ByLocationGroupsTheGuySightings) {
  SortedTransitReadings sorted;
  sorted.Build(kReadings, 1);
  std::vector<std::string> ids;
  for (std::int32_t r = 1; r <= sorted.Rows(); ++r) {
    g_structures::TransitReadings rec{};
    sorted.GetTransitReadRow(r, rec);
    // One id was entered as "b", and the sort groups it with "B".
    ids.push_back(VB::UCase(std::string_view(rec.ID, 1)));
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"B", "B", "B", "A", "A"}));

  std::vector<g_structures::TransitReadings> list;
  ASSERT_EQ(sorted.GetGuyReadingsByTrLocID(" B", list), 0);
  ASSERT_EQ(list.size(), 2U);  // the reading at vertical angle 0 is no guy sighting
  // 12 + 25: the sum leaves the order within a location open.
  EXPECT_FLOAT_EQ(list[0].value2 + list[1].value2, 37);

  // The list is filled beforehand to show that it is replaced. A location without sightings still
  // returns 0 and leaves one row at elevation 0, so the list's size does not tell that nothing was
  // found.
  list.assign(3, Reading("X", 1, 1));
  ASSERT_EQ(sorted.GetGuyReadingsByTrLocID("C", list), 0);
  ASSERT_EQ(list.size(), 1U);
  EXPECT_EQ(list[0].value1, 0);
}

TEST(SortedTransitReadings, NoReadingsGiveAnEmptySheet) {
  SortedTransitReadings sorted;
  sorted.Build({}, 2);
  EXPECT_EQ(sorted.Rows(), 0);
  // Looks for 0 because a blank cell read as a number would match it.
  EXPECT_EQ(sorted.FindTransitRowByElev(0, 0.5F), -1);
}

}  // namespace
