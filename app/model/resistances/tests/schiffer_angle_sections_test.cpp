// The bent leg angles of three-legged towers: the full section and the thin-walled centroid.
#include "schiffer_angle_sections.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// The area can be followed by hand. For L = 4, k = 0.75, t = 0.375, two flats of (4 - 0.75) x
// 0.375 = 1.21875 and three bend parts of 0.140625 add up to 2.859375. rmin equals rz, the least
// of the radii.
TEST(SchifferAngle, FullSections) {
  const struct {
    float L, k, t;
    WantedSection want;
  } cases[] = {
      {4, 0.75f, 0.375f,
       {.Area = "2.859375", .Ix = "3.9055", .Iy = "3.0538", .I3 = "2.6273", .I4 = "4.3307", .rx = "1.1687",
        .ry = "1.0334", .rz = "0.9586", .r4 = "1.2307", .rmin = "0.9586", .Centroid = "1.6135"}},
      {6, 1.0f, 0.5f,
       {.Area = "5.75", .Ix = "17.4919", .Iy = "13.8244", .I3 = "11.9886", .I4 = "19.3235", .rx = "1.7442",
        .ry = "1.5506", .rz = "1.4439", .r4 = "1.8332", .rmin = "1.4439", .Centroid = "2.4016"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L);
    ScriptedPrompter prompter;
    SectionProperties props;
    SchiffAngleprop(prompter, c.L, c.k, c.t, props);
    ExpectSection(props, c.want);
    EXPECT_TRUE(prompter.texts().empty());
  }
}

// These are the five parts of the first full section. Their area-weighted x is 4.6136 / 2.859375 =
// 1.6135, the Centroid expected there. The first flat lies along the x axis, so its y is t / 2 =
// 0.1875.
TEST(SchifferAngle, PartCentroids) {
  const struct {
    const char *area, *x, *y;
  } want[] = {{"1.21875", "2.4465", "0.1875"},
              {"1.21875", "1.2065", "2.3353"},
              {"0.140625", "0.5919", "0.2424"},
              {"0.140625", "0.3267", "0.7017"},
              {"0.140625", "0.2296", "0.3395"}};
  const auto parts = SchiffAngleParts(4, 0.75, 0.375);
  // The loop runs over the returned parts, so want needs a row for each, in the same order.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE("part " + std::to_string(i + 1));
    ExpectDigits(parts[i].area, want[i].area, "area");
    ExpectDigits(parts[i].x, want[i].x, "x");
    ExpectDigits(parts[i].y, want[i].y, "y");
  }
}

TEST(SchifferAngle, ThinWalledCentroid) {
  const struct {
    float t;
    const char* xbar;
  } cases[] = {{0.375f, "1.5462"}, {0.5f, "1.5932"}};  // bent at 3 t, and at 2.5 t from t = 0.5 on
  // The first case has the leg and thickness of the full section above, yet gives 1.5462 instead
  // of 1.6135, so the two centroids are not interchangeable.
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    float xbar = 0;
    SchiffAngleCenterofGravity(prompter, 4, c.t, xbar);
    ExpectDigits(xbar, c.xbar, "xbar");
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST(SchifferAngle, FailuresLeaveTheOutputs) {
  ScriptedPrompter prompter;
  // Every field starts at 7, so even a partial write before the error would show.
  SectionProperties props = Filled(7);
  SchiffAngleprop(prompter, 0.75f, 0.75f, 0.375f, props);  // a leg equal to k
  EXPECT_TRUE(SameRecord(props, Filled(7)));
  float xbar = 9;
  SchiffAngleCenterofGravity(prompter, 0.25f, 0.5f, xbar);  // a leg of t / 2
  EXPECT_EQ(xbar, 9);
  // Errors are reported through the prompter and not thrown, so both calls return and their
  // messages stand in call order.
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{
                "Error 11 (Division by zero) in procedure SchiffAngleprop of Module modResistancesCalc",
                "Error 11 (Division by zero) in procedure SchiffAngleCenterofGravity of Module modResistancesCalc"}));
}

}  // namespace
}  // namespace resistances_test
