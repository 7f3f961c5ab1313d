/*
 * Fixes the results of the array, sorting, line geometry and work-area helpers by worked values.
 * Most weight lies on the edges: caps, empty input, elements left out or kept in place, sort
 * direction and rounding of halves. A scripted prompter records the messages so that they can be
 * compared as text.
 */
#include "array_helpers.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TEST(ArrayHelpers, FindMinValCapsAt9999) {
  ScriptedPrompter prompter;
  EXPECT_EQ(CommonFunctions::FindMinVal(prompter, std::vector<double>{5, 3, 12}), 3);
  // Larger values and an empty array both come back as 9999, without a message.
  EXPECT_EQ(CommonFunctions::FindMinVal(prompter, std::vector<int>{12000, 15000}), 9999);
  EXPECT_EQ(CommonFunctions::FindMinVal(prompter, std::vector<float>{}), 9999);
  EXPECT_TRUE(prompter.prompts().empty());
  // This value overflows, so the result is 0 and a message is recorded; the check for no prompts
  // has to come before it.
  EXPECT_EQ(CommonFunctions::FindMinVal(prompter, std::vector<double>{-1e300}), 0);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Error 6 (Overflow) in procedure FindMinVal of Module CommonFunctions"}));
}

TEST(ArrayHelpers, FindMaxValLeavesOutTheLastElement) {
  EXPECT_EQ(CommonFunctions::FindMaxVal(std::vector<double>{1.5, 2.5, 0.7, 0}), 2.5);
  EXPECT_EQ(CommonFunctions::FindMaxVal(std::vector<int>{1, 9, 5}), 9);
  // The 9 stands last and is passed over, so 5 is the maximum. A lone element is still returned.
  EXPECT_EQ(CommonFunctions::FindMaxVal(std::vector<int>{1, 5, 9}), 5);
  EXPECT_EQ(CommonFunctions::FindMaxVal(std::vector<int>{4}), 4);
  EXPECT_THROW(CommonFunctions::FindMaxVal(std::vector<int>{}), VB::Error);
}

TEST(ArrayHelpers, QuickSortBothWays) {
  std::vector<int> v = {3, 1, 2};
  CommonFunctions::QuickSortArray(v, false);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
  CommonFunctions::QuickSortArray(v, true);
  EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
  // Upper case sorts ahead of lower case, and the byte E9 behind all ASCII letters, so bytes have
  // to compare as unsigned.
  std::vector<std::string> t = {"b", "\xE9", "B", "a"};
  CommonFunctions::QuickSortArray(t, false);
  EXPECT_EQ(t, (std::vector<std::string>{"B", "a", "b", "\xE9"}));  // by character code
  std::vector<int> part = {5, 4, 3, 2, 1};
  // The third argument is the last index to sort, itself included: elements 0 to 2 are ordered and
  // the rest stay.
  CommonFunctions::QuickSortArray(part, false, 2);
  EXPECT_EQ(part, (std::vector<int>{3, 4, 5, 2, 1}));
}

// The id marks where a row stood before sorting, so the checks can tell which row moved.
struct GuyRow {
  float elevation;
  int id;
};

TEST(ArrayHelpers, CombSortsAreDescending) {
  auto first = [](const GuyRow& r) { return r.elevation; };
  std::vector<GuyRow> readings = {{1, 0}, {5, 1}, {3, 2}};
  CommonFunctions::SortGuyReadingsByFirstValue(readings, first);
  EXPECT_EQ(readings[0].id, 1);
  EXPECT_EQ(readings[1].id, 2);
  EXPECT_EQ(readings[2].id, 0);
  // Guy rows keep their unused element 0 in place.
  std::vector<GuyRow> rows = {{99, -1}, {1, 0}, {5, 1}, {3, 2}};
  CommonFunctions::SortGuyRowsByFirstValue(rows, first);
  EXPECT_EQ(rows[0].id, -1);
  EXPECT_EQ(rows[1].id, 1);
  EXPECT_EQ(rows[3].id, 0);
}

void expectPoint(const Point3D& p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 1e-5);
  EXPECT_NEAR(p.y, y, 1e-5);
  EXPECT_NEAR(p.z, z, 1e-5);
}

TEST(ArrayHelpers, MidLineOfDiscreteAppurtenance) {
  // Azimuth 90 at distance 2 puts the line at x 2. The height 10 is in y, and the length 4 runs
  // along z, which is north.
  Line3D l = CommonFunctions::getMidLineOfDA(10, 4, 2, 90, 0, 0, false);
  expectPoint(l.p1, 2, 10, 0);
  expectPoint(l.p2, 2, 10, 4);
  // With the flag set the line is centred on the point, two units to each side, and runs from
  // north to south.
  l = CommonFunctions::getMidLineOfDA(10, 4, 2, 90, 0, 0, true);
  expectPoint(l.p1, 2, 10, 2);
  expectPoint(l.p2, 2, 10, -2);
  // Turned by 90 degrees in plan the axis runs east; a vertical orientation of 90 turns it from
  // north to up.
  l = CommonFunctions::getMidLineOfDA(10, 4, 2, 90, 0, 90, false);
  expectPoint(l.p2, 6, 10, 0);
  l = CommonFunctions::getMidLineOfDA(10, 4, 2, 90, 90, 0, false);
  expectPoint(l.p2, 2, 14, 0);
}

TEST(ArrayHelpers, WorkAreaInTwips) {
  // The third and fourth numbers act as right and bottom edges: the height is (1050 - 30) * 12 =
  // 12240, not 1050 * 12.
  const auto w = CommonFunctions::GetWorkAreaTwips({0, 30, 1920, 1050, 15, 12});
  EXPECT_EQ(w.left, 0);
  EXPECT_EQ(w.top, 360);
  EXPECT_EQ(w.width, 28800);
  EXPECT_EQ(w.height, 12240);
  // The width is (10 - 3) * 12.5 = 87.5, a half that shows the rounding.
  const auto odd = CommonFunctions::GetWorkAreaTwips({3, 0, 10, 10, 12.5f, 1});
  EXPECT_EQ(odd.left, 38);   // 37.5 to the even neighbour
  EXPECT_EQ(odd.width, 88);  // 87.5 likewise
}

}  // namespace
