// Section properties of the round, flat, flanged and bent-plate shapes against worked values.
#include "bent_plate_sections.h"
#include "shape_sections.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <functional>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// The routines take different arguments, so each case wraps its call in a lambda that needs just
// the prompter and the record.
struct ShapeCase {
  const char* what;
  std::function<void(Prompter&, SectionProperties&)> routine;
  WantedSection want;
};

TEST(ShapeSections, WorkedSections) {
  // The plate by hand: Area 6 x 0.5 = 3, Ix 0.5 x 216 / 12 = 9, Iy 6 x 0.125 / 12 = 0.0625. I3 is
  // the sum of both, 9.0625, rz is sqrt(9.0625 / 3) = 1.7381, and rmin is the smaller of rx and
  // ry.
  const ShapeCase cases[] = {
      {"plate 6 x 0.5", [](Prompter& p, SectionProperties& s) { Plateprop(p, 6, 0.5f, s); },
       {.Area = "3", .Ix = "9", .Iy = "0.0625", .I3 = "9.0625", .I4 = "0", .rx = "1.7321", .ry = "0.1443",
        .rz = "1.7381", .r4 = "0", .rmin = "0.1443"}},
      {"tube 2.375 / 0.154", [](Prompter& p, SectionProperties& s) { Pipeprop(p, 2.375f, 0.154f, s); },
       {.Area = "1.0745", .Ix = "0", .Iy = "0", .I3 = "0", .I4 = "0", .rx = "0.7871", .ry = "0.7871",
        .rz = "0.7871", .r4 = "0", .rmin = "0.7871"}},
      {"solid round 2", [](Prompter& p, SectionProperties& s) { SolidRoundprop(p, 2, s); },
       {.Area = "3.141592", .Ix = "0", .rx = "0.5", .ry = "0.5", .rz = "0.5", .r4 = "0", .rmin = "0.5"}},
      {"channel 6 / 2 / 0.343 / 0.2",
       [](Prompter& p, SectionProperties& s) { Channelprop(p, 1, 6, 2, 0.343f, 0.2f, s); },
       {.Area = "2.4348", .Ix = "13.491", .Iy = "0.946", .I3 = "14.437", .I4 = "0", .rx = "2.3539",
        .ry = "0.6233", .rz = "2.4350", .rmin = "0.6233"}},
      // Back to back: Area and Iy of the group; Ix, rx, I3 and rz of one channel.
      {"two channels", [](Prompter& p, SectionProperties& s) { Channelprop(p, 2, 6, 2, 0.343f, 0.2f, s); },
       {.Area = "4.8696", .Ix = "13.491", .Iy = "4.327", .I3 = "14.437", .rx = "2.3539", .ry = "0.9426",
        .rz = "2.4350", .rmin = "0.9426"}},
      // The group's Iy counts two channels whatever their number; the area counts them all.
      {"three channels", [](Prompter& p, SectionProperties& s) { Channelprop(p, 3, 6, 2, 0.343f, 0.2f, s); },
       {.Area = "7.3044", .Iy = "4.327", .ry = "0.770"}},
      // h = 7: Area 32 - 7 x 3.75, Ix (4 x 512 - 3.75 x 343) / 12, Iy (7 x 0.25^3 + 2 x 0.5 x 64) / 12.
      {"wide flange 8 / 4 / 0.5 / 0.25",
       [](Prompter& p, SectionProperties& s) { WideFlangeprop(p, 8, 4, 0.5f, 0.25f, s); },
       {.Area = "5.75", .Ix = "63.4792", .Iy = "5.3424", .I3 = "68.8216", .rx = "3.3226", .ry = "0.9639",
        .rz = "3.4596", .rmin = "0.9639"}},
      {"tee 4 / 4 / 0.5 / 0.25", [](Prompter& p, SectionProperties& s) { Teeprop(p, 4, 4, 0.5f, 0.25f, s); },
       {.Area = "2.875", .Ix = "3.3697", .Iy = "2.6712", .I3 = "6.0409", .rx = "1.0826", .ry = "0.9639"}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    // Starting from 7 and not 0 tells a field set to 0, such as Ix of the tube, from one the
    // routine does not write, such as Centroid.
    SectionProperties props = Filled(7);
    c.routine(prompter, props);
    ExpectSection(props, c.want);
    EXPECT_EQ(props.Centroid, 7) << "the shapes leave the centroid alone";
    EXPECT_TRUE(prompter.texts().empty());
  }
}

// A wall of 1.75 in a diameter of 3.5 leaves a bore of 3.5 - 2 x 1.75 = 0, so both routines must
// fill the whole record alike.
TEST(ShapeSections, TubeWithAWallOfHalfItsDiameterIsASolidRound) {
  ScriptedPrompter prompter;
  SectionProperties tube, round;
  Pipeprop(prompter, 3.5f, 1.75f, tube);
  SolidRoundprop(prompter, 3.5f, round);
  EXPECT_TRUE(SameRecord(tube, round));
}

TEST(ShapeSections, AFailureKeepsTheFieldsWrittenBeforeIt) {
  // No width: area and moments 0, then the radius divides 0 by 0.
  ScriptedPrompter prompter;
  SectionProperties props = Filled(7);
  Plateprop(prompter, 0, 0.5f, props);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 6 (Overflow) in procedure Plateprop of Module modResistancesCalc"});
  // Area and I3 are computed before the division and hold 0; the radii come after it and keep the
  // 7, so a failed call leaves a mix of new and old values.
  EXPECT_EQ(props.Area, 0);
  EXPECT_EQ(props.I3, 0);
  EXPECT_EQ(props.rx, 7);
  EXPECT_EQ(props.rmin, 7);
}

TEST(BentPlate, OutlinePoints) {
  // X starts with two stale points to show that the builder replaces what a list holds instead of
  // appending to it.
  std::vector<float> X{1, 2}, Y;
  BuildBentPlateOutline(3, 0.25f, X, Y);
  ASSERT_EQ(X.size(), 20u);
  ASSERT_EQ(Y.size(), 20u);
  // Bend centre (0.75, 0.75); outer arc radius 0.75, inner 0.5; flats 2.25 long at 60 degrees.
  const struct {
    int i;
    const char *x, *y;
  } points[] = {{0, "0.75", "0.75"},         {1, "3", "0.25"},           {2, "3", "0"},
                {3, "0.75", "0"},            {4, "0.49348", "0.04523"},  {9, "0.100481", "1.125"},
                {10, "1.225481", "3.073557"}, {11, "1.441987", "2.948557"}, {12, "0.316987", "1"},
                {15, "0.316987", "0.5"}};
  // Points 3 to 9 follow the outer arc and 12 to 18 the inner one, in steps of 20 degrees. Point 9
  // is (0.75 - 0.75 cos 30, 0.75 + 0.75 sin 30) = (0.100481, 1.125); the flat adds 2.25 (cos 60,
  // sin 60) to it and reaches point 10.
  for (const auto& p : points) {
    ExpectDigits(X[p.i], p.x, "X" + std::to_string(p.i));
    ExpectDigits(Y[p.i], p.y, "Y" + std::to_string(p.i));
  }
  EXPECT_EQ(X[18], 0.75f);
  EXPECT_EQ(Y[18], 0.25f);
  // Point 19 repeats point 1, so edges taken between neighbours from 1 on close the outline.
  EXPECT_EQ(X[19], X[1]);
  EXPECT_EQ(Y[19], Y[1]);
}

TEST(BentPlate, PropertiesFromTheOutline) {
  ScriptedPrompter prompter;
  std::vector<float> X, Y;
  BuildBentPlateOutline(3, 0.25f, X, Y);
  SectionProperties props;
  props.Centroid = 7;
  // The return value is a failure flag: false here, true for lists that do not match in length.
  EXPECT_FALSE(CalcGeomPropbyCoord(prompter, X, Y, props));
  // The area is that of a polygon with chords for arcs: the flats give 2 x 2.25 x 0.25 = 1.125 and
  // six steps of 0.5 sin 20 x (0.75^2 - 0.5^2) give 0.3206, together 1.4456. I3 and I4 are
  // principal moments here; I3 is not Ix + Iy as it is for a plate.
  ExpectSection(props, {.Area = "1.4456", .Ix = "1.3256", .Iy = "0.9145", .I3 = "1.5311", .I4 = "0.709",
                        .r4 = "0.7003", .rmin = "0.7003", .Centroid = "7"});
  EXPECT_EQ(props.rmin, props.r4);
  // Turning a pair of perpendicular axes keeps the sum of the moments: 1.5311 + 0.709 = 1.3256 +
  // 0.9145 = 2.2401.
  EXPECT_NEAR(props.I3 + props.I4, props.Ix + props.Iy, 1e-4);
  EXPECT_TRUE(prompter.texts().empty());

  // The routine adds into the record: a second call without zeroing does not repeat the values.
  SectionProperties again = props;
  CalcGeomPropbyCoord(prompter, X, Y, again);
  EXPECT_GT(std::fabs(again.Area - props.Area), 0.1);
}

TEST(BentPlate, ListsOfDifferentLengthsComputeNothing) {
  ScriptedPrompter prompter;
  std::vector<float> X, Y;
  BuildBentPlateOutline(3, 0.25f, X, Y);
  // 20 X values now face 19 Y values; the lengths have to be compared before anything is added,
  // since the record must come back untouched.
  Y.pop_back();
  SectionProperties props = Filled(3);
  EXPECT_TRUE(CalcGeomPropbyCoord(prompter, X, Y, props));
  EXPECT_TRUE(SameRecord(props, Filled(3)));
  EXPECT_TRUE(prompter.texts().empty());
}

}  // namespace
}  // namespace resistances_test
