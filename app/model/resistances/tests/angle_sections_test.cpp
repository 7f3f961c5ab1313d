// The k distance and the section properties of single and back-to-back angles.
#include "angle_sections.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

TEST(AngleK, FilletByTheProductOfTheLegs) {
  const struct {
    float leg1, leg2;
    int sixteenths;
  } cases[] = {
      {3, 2, 5},  {3.01f, 2, 6}, {2.99f, 2, 4}, {5, 3.5f, 7},         {6, 4, 8},
      {4, 4, 6},  {4.01f, 4.01f, 8}, {6, 6, 8}, {6.01f, 6.01f, 10}, {2.5f, 2.5f, 4},
  };
  for (const auto& c : cases) {
    const float want = 0.25f + c.sixteenths / 16.0f;
    EXPECT_FLOAT_EQ(CalcAngleK(c.leg1, c.leg2, 0.25f), want) << c.leg1 << " x " << c.leg2;
    EXPECT_FLOAT_EQ(CalcAngleK(c.leg2, c.leg1, 0.25f), want) << c.leg2 << " x " << c.leg1;
  }
}

struct AngleCase {
  const char* what;
  std::int16_t n;
  float A, B, t, gap;
  WantedSection want;
};

TEST(AngleSections, SingleAndBackToBackAngles) {
  const AngleCase cases[] = {
      {"6 x 4 x 0.5", 1, 6, 4, 0.5f, 0,
       {.Area = "4.75", .Ix = "17.395", .Iy = "6.270", .I3 = "3.593", .I4 = "20.072", .rx = "1.914",
        .ry = "1.149", .rz = "0.870", .r4 = "2.056", .rmin = "0.870", .Centroid = "0.987"}},
      // The legs exchanged: Ix with Iy and rx with ry, the principal moments kept.
      {"4 x 6 x 0.5", 1, 4, 6, 0.5f, 0,
       {.Area = "4.75", .Ix = "6.270", .Iy = "17.395", .I3 = "3.593", .I4 = "20.072", .rx = "1.149",
        .ry = "1.914", .rz = "0.870", .r4 = "2.056", .rmin = "0.870", .Centroid = "1.987"}},
      {"4 x 4 x 0.5", 1, 4, 4, 0.5f, 0, {.I3 = "2.295", .I4 = "8.828", .rz = "0.782", .rmin = "0.782"}},
      // A gap record thickness of 0 stands for 1.5 t.
      {"two 3 x 3 x 0.25", 2, 3, 3, 0.25f, 0,
       {.Area = "2.875", .Ix = "1.244", .Iy = "5.538", .rx = "0.930", .ry = "1.388", .rz = "0.592",
        .rmin = "0.592"}},
      {"two 4 x 3 x 0.375", 2, 4, 3, 0.375f, 0.375f, {.Area = "4.969", .Iy = "8.509", .ry = "1.309"}},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    SectionProperties props;
    Angleprop(prompter, c.n, c.A, c.B, c.t, MaterialTypeRec{.thickness = c.gap}, props);
    ExpectSection(props, c.want);
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST(AngleSections, ACountOfOneOrLessIsOneAngle) {
  ScriptedPrompter prompter;
  SectionProperties one;
  Angleprop(prompter, 1, 3, 3, 0.25f, MaterialTypeRec{}, one);
  for (const std::int16_t n : {0, 1, -1}) {
    SectionProperties props;
    Angleprop(prompter, n, 3, 3, 0.25f, MaterialTypeRec{.thickness = 9}, props);
    EXPECT_TRUE(SameRecord(props, one)) << n;
  }
  // Two angles differ from one only in their area, Iy and ry.
  SectionProperties two;
  Angleprop(prompter, 2, 3, 3, 0.25f, MaterialTypeRec{}, two);
  EXPECT_EQ(two.Area, 2 * one.Area);
  EXPECT_GT(two.Iy, 2 * one.Iy);
  EXPECT_EQ(two.Ix, one.Ix);
  EXPECT_EQ(two.rz, one.rz);
  EXPECT_EQ(two.Centroid, one.Centroid);
  EXPECT_TRUE(prompter.texts().empty());
}

TEST(AngleSections, DegenerateSizesLeaveTheRecord) {
  const struct {
    float A, B, t;
    const char* message;
  } cases[] = {
      {0, 0.5f, 0.5f, "Error 6 (Overflow) in procedure Angleprop of Module modResistancesCalc"},  // 0 / 0
      {1, 0.5f, 1.5f, "Error 11 (Division by zero) in procedure Angleprop of Module modResistancesCalc"},
      {4, 4, 0, "Error 6 (Overflow) in procedure Angleprop of Module modResistancesCalc"},  // no area
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    SectionProperties props = Filled(7);
    Angleprop(prompter, 1, c.A, c.B, c.t, MaterialTypeRec{}, props);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.message}) << c.A << " " << c.B << " " << c.t;
    EXPECT_TRUE(SameRecord(props, Filled(7)));
  }
}

}  // namespace
}  // namespace resistances_test
