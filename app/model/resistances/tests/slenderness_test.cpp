// Member lengths of a panel, slenderness ratios and effective slenderness ratios.
#include "slenderness.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// The elevations 0 to 10 and the panelheight of 10 ft agree. The widths, Wb at the bottom and Wt
// at the top, set the taper.
LatticePanelRec Panel(const char* type, float Wb, float Wt, std::int32_t subdivisions = 0, std::int32_t legs = 3) {
  return {.topelevation = 10, .bottomelevation = 0, .fwbottom = Wb, .fwTop = Wt, .panelheight = 10,
          .numoflegs = legs, .numofsubdivision = subdivisions, .panelType = type};
}

TEST(MemberLengths, TrueLengthsOfATaperedPanel) {
  // Wb 6, Wt 5 over 10 ft: delta = -0.5 ft; the squared slant height of the face hp^2 + delta^2.
  const double slant = 100 + 0.25;
  const struct {
    const char* type;
    double run;  // the diagonal's horizontal run, ft
  } cases[] = {{"X ", 5.5}, {"K", 0}, {"V ", 2.5}, {"A ", 3}, {"S", 5.5}, {"Z", 5.5}, {"C", 5.5}, {"D", 5.5}};
  // The run is Wb + delta = 5.5 for X, S, Z, C and D, half the top width, 5 / 2, for V, and half
  // the bottom width, 6 / 2, for A. The blank after X, V and A must not keep the type from being
  // recognised.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ScriptedPrompter prompter;
    MemberLengths lengths{.LapSpliceLength = 7};
    const bool known = std::string(c.type) != "K";
    EXPECT_EQ(CalcMemLength(prompter, Panel(c.type, 6, 5), lengths), known);
    // K is no known type to this routine: it returns false, names the elevations in its message
    // and leaves the leg length at its starting 0.
    if (!known) {
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Unknown panel type at elevations: 0 - 10"});
      EXPECT_EQ(lengths.LegLength, 0);
      continue;
    }
    EXPECT_TRUE(prompter.texts().empty());
    // A leg leans by delta in two directions, hence delta^2 twice: sqrt(100 + 0.25 + 0.25) x 12 =
    // 120.3 in. The factor 12 turns feet into inches.
    EXPECT_NEAR(lengths.LegLength, std::sqrt(0.25 + slant) * 12, 1e-4);
    EXPECT_NEAR(lengths.DiagonalLength, std::sqrt(c.run * c.run + slant) * 12, 1e-4);
    // The horizontal is the top width, 5 ft = 60 in, and the internal length is half of it.
    EXPECT_NEAR(lengths.HorizontalLength, 60, 1e-5);
    EXPECT_NEAR(lengths.InternalLength, 30, 1e-5);
    // The lap splice length is not derived from the panel, so the caller's 7 stays.
    EXPECT_EQ(lengths.LapSpliceLength, 7);
  }
}

TEST(MemberLengths, StraightPanelAndNoHeight) {
  ScriptedPrompter prompter;
  MemberLengths lengths;
  ASSERT_TRUE(CalcMemLength(prompter, Panel("X", 4, 4), lengths));
  EXPECT_NEAR(lengths.LegLength, 120, 1e-4);
  EXPECT_NEAR(lengths.DiagonalLength, std::sqrt(16.0 + 100) * 12, 1e-4);

  LatticePanelRec flat = Panel("X", 4, 4);
  // panelheight stays 10 here, so it is the equal elevations that make the height 0 and stop the
  // routine before it writes the leg length.
  flat.topelevation = flat.bottomelevation;
  MemberLengths untouched{.LegLength = 1};
  EXPECT_FALSE(CalcMemLength(prompter, flat, untouched));
  EXPECT_EQ(untouched.LegLength, 1);
  EXPECT_EQ(prompter.texts().back(), "Panal height is = 0");
}

// Lengths of the member kinds of one panel and the section radii rx 1.2, ry 1.0, rmin 0.8.
const MemberLengths kLengths{.LegLength = 120, .DiagonalLength = 100, .HorizontalLength = 48, .InternalLength = 24,
                             .LapSpliceLength = 40};

// One call of CalcLoverR: its inputs, then the expected ratio and part lengths. upper is the type
// of the panel above, and a stitch of 0 means no stitches.
struct RatioCase {
  const char* what;
  const char* standard;
  LatticePanelRec panel;
  const char* shape;
  std::int32_t elements;
  std::int32_t kind;
  const char* upper;
  bool hasHorizontal;
  float stitch;
  double LoverR, L1, L2;  // L1, L2 < 0: not written
};

TEST(SlendernessRatio, PartLengthsAndRatios) {
  // Wb 6, Wt 4: an X diagonal of 100 in is cut 40 in from the top and 60 in from the bottom.
  const RatioCase cases[] = {
      {"X diagonal", "G", Panel("X", 6, 4), "ANGLE", 1, kDiagonal, "X", true, 0, 75, 60, 100},
      {"X diagonal, one sub-division", "G", Panel("X", 6, 4, 1), "ANGLE", 1, kDiagonal, "X", true, 0, 75, 40, 60},
      {"X diagonal, two sub-divisions", "G", Panel("X", 6, 4, 2), "ANGLE", 1, kDiagonal, "X", true, 0, 60,
       100.0 / 3, 60},
      {"A diagonal", "G", Panel("A", 6, 4), "ANGLE", 1, kDiagonal, "X", true, 0, 125, 100, 100},
      {"V diagonal, one sub-division", "G", Panel("V", 6, 4, 1), "ANGLE", 1, kDiagonal, "X", true, 0, 100, 50, 100},
      {"K diagonal", "G", Panel("K", 6, 4), "ANGLE", 1, kDiagonal, "X", true, 0, 125, 100, 100},
      {"horizontal of an A panel", "G", Panel("A", 6, 4), "ANGLE", 1, kHorizontal, "X", true, 0, 30, 24, 24},
      {"horizontal under a V panel", "G", Panel("K", 6, 4), "ANGLE", 1, kHorizontal, "V", true, 0, 60, 24, 24},
      {"horizontal of a K panel", "G", Panel("K", 6, 4), "ANGLE", 1, kHorizontal, "X", true, 0, 60, 48, 48},
      {"internal bracing, 4 legs", "G", Panel("K", 6, 4, 0, 4), "ANGLE", 1, kInternalBracing, "X", true, 0, 15, 12,
       12},
      {"internal bracing, 3 legs", "G", Panel("K", 6, 4), "ANGLE", 1, kInternalBracing, "X", true, 0, 30, 24, 24},
      // Legs: L' / rmin, or in a D or C panel without a horizontal the largest of 2L'/rx, 2L'/ry, L'/rmin.
      {"leg", "G", Panel("D", 6, 4), "ANGLE", 1, kLeg, "X", true, 0, 150, -1, -1},
      {"leg, two sub-divisions", "G", Panel("K", 6, 4, 2), "ANGLE", 1, kLeg, "X", false, 0, 50, -1, -1},
      {"D leg without a horizontal", "G", Panel("D", 6, 4), "ANGLE", 1, kLeg, "X", false, 0, 240, -1, -1},
      {"C leg, C18, 4 legs, angle", "C18", Panel("C", 6, 4, 0, 4), "angle", 1, kLeg, "X", false, 0, 264, -1, -1},
      {"C leg, C18, 3 legs", "C18", Panel("C", 6, 4), "ANGLE", 1, kLeg, "X", false, 0, 240, -1, -1},
      {"C leg, C18, 4 legs, pipe", "C18", Panel("C", 6, 4, 0, 4), "PIPE", 1, kLeg, "X", false, 0, 240, -1, -1},
      {"lap splice", "G", Panel("K", 6, 4), "ANGLE", 1, kLapSplice, "X", true, 0, 50, -1, -1},
      // Built up: TIA the largest of every part over rx and ry; CSA with the stitch term 0.65 a / rmin.
      {"double angle, G", "G", Panel("K", 6, 4), "ANGLE", 2, kDiagonal, "X", true, 24, 100, 100, 100},
      {"double angle, C", "C", Panel("K", 6, 4), "ANGLE", 2, kDiagonal, "X", true, 24,
       std::sqrt(10000 + std::pow(0.65 * 24 / 0.8, 2)), 100, 100},
      {"double angle, C12, no stitches", "C12", Panel("K", 6, 4), "ANGLE", 2, kDiagonal, "X", true, 0,
       std::sqrt(10000 + std::pow(0.65 * 100 / 0.8, 2)), 100, 100},
  };
  // For the D leg without a horizontal the candidates are 2 x 120 / 1.2 = 200, 2 x 120 / 1.0 = 240
  // and 120 / 0.8 = 150, so 240 governs. Under C18 an angle leg of a four-legged C panel takes 1.1
  // times that, 264, also when the shape is written in lower case; three legs or a pipe stay at
  // 240.
  for (const RatioCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    // Legs and lap splices must leave L1 and L2 alone, which the starting -1 makes visible.
    float L1 = -1, L2 = -1;
    SlendernessDetail detail;
    // The radii go in as rx, ry, rmin; all three are plain floats, so a swapped pair would still
    // compile.
    const float ratio = CalcLoverR(prompter, c.standard, c.panel, c.shape, MaterialTypeRec{.numofelements = c.elements},
                                   kLengths, c.stitch, 1.2f, 1.0f, 0.8f, c.kind, c.upper, c.hasHorizontal, L1, L2,
                                   detail);
    // The CSA stitch term is 0.65 x 24 / 0.8 = 19.5, which gives sqrt(100^2 + 19.5^2) = 101.9.
    // Without stitches the full 100 in takes the place of the spacing: 0.65 x 100 / 0.8 = 81.25,
    // and the ratio rises to 128.8.
    EXPECT_NEAR(ratio, c.LoverR, 1e-3);
    EXPECT_NEAR(L1, c.L1, 1e-4);
    EXPECT_NEAR(L2, c.L2, 1e-4);
    EXPECT_TRUE(prompter.texts().empty());
  }
}

// CalcLoverR fills the detail that CalcKLoverR takes: for two elements the stitch spacing, rmin as
// ComponentRadius and ry as RadiusY. FullLength is filled for a single member as well.
TEST(SlendernessRatio, DetailForTheEffectiveRatio) {
  ScriptedPrompter prompter;
  float L1 = 0, L2 = 0;
  SlendernessDetail detail;
  CalcLoverR(prompter, "U", Panel("K", 6, 4), "ANGLE", MaterialTypeRec{.numofelements = 2}, kLengths, 24, 1.2f, 1.0f,
             0.8f, kDiagonal, "X", true, L1, L2, detail);
  EXPECT_EQ(detail.StitchSpacing, 24);
  EXPECT_EQ(detail.ComponentRadius, 0.8f);
  EXPECT_EQ(detail.RadiusY, 1.0f);
  EXPECT_EQ(detail.FullLength, 100);
  // A single member leaves the built-up fields at 0.
  SlendernessDetail single;
  CalcLoverR(prompter, "U", Panel("K", 6, 4), "ANGLE", MaterialTypeRec{.numofelements = 1}, kLengths, 24, 1.2f, 1.0f,
             0.8f, kDiagonal, "X", true, L1, L2, single);
  EXPECT_EQ(single.ComponentRadius, 0);
  EXPECT_EQ(single.FullLength, 100);
}

// Connection rows of a member with `left` and `right` bolts at its ends (0: no bolt group).
std::vector<TowerComponentRec> BoltedEnds(std::int32_t left, std::int32_t right, std::int32_t id = 3) {
  // Only the first row describes the member; the second keeps its defaults.
  std::vector<TowerComponentRec> rows(2);
  rows[0].id = id;
  auto put = [](ConnectionRec& c, std::int32_t bolts) {
    c.id = bolts > 0 ? 1 : 0;
    c.bolts.lineRef = bolts > 0 ? 1 : 0;
    // lineRef 1 matches the lineId of this one line. An end with 0 bolts gets no line, and its id
    // and lineRef are 0.
    if (bolts > 0) c.bolts.lines.push_back({.lineId = 1, .numbolts = bolts, .pitch = 3, .diameter = 0.75f,
                                            .boltlength = 2, .fub = 120, .gage = 1, .enddistance = 1.5f,
                                            .fifthvalue = 0, .sixthvalue = 0});
  };
  put(rows[0].start, left);
  put(rows[0].end, right);
  return rows;
}

// formula is the number CalcKLoverR reports for the case it chose, and KLoverR the ratio it must
// return.
struct EffectiveCase {
  const char* what;
  const char* standard;
  float LoverR;
  std::vector<TowerComponentRec> rows;
  const char* panelType;
  const char* shape;
  std::int32_t elements;
  std::int32_t kind;
  SlendernessDetail detail;
  double KLoverR;
  std::int16_t formula;
};

// For a single angle at L/r 130 the bolts decide: one at each end keeps 130 (formula 4), one at a
// single end gives 28.6 + 0.762 x 130 = 127.66 (5), and two or more at both give 46.2 + 0.615 x
// 130 = 126.15 (6). No rows, or a component id of 0, count as the last case.
TEST(EffectiveSlenderness, FormulaCases) {
  const SlendernessDetail none;
  const SlendernessDetail stitched{.ComponentRadius = 0.5f, .RadiusY = 1, .StitchSpacing = 24, .FullLength = 120};
  const EffectiveCase cases[] = {
      {"one bolt at each end", "C", 130, BoltedEnds(1, 1), "K", "ANGLE", 1, kDiagonal, none, 130, 4},
      {"one bolt at one end", "C", 130, BoltedEnds(1, 2), "K", "ANGLE", 1, kDiagonal, none, 127.66, 5},
      {"two bolts at both ends", "G", 130, BoltedEnds(2, 3), "K", "ANGLE", 1, kDiagonal, none, 126.15, 6},
      {"no connection rows", "C", 130, {}, "K", "ANGLE", 1, kDiagonal, none, 126.15, 6},
      {"a component without a number", "C", 130, BoltedEnds(1, 1, 0), "K", "ANGLE", 1, kDiagonal, none, 126.15, 6},
      {"L/r 120, built up", "C", 120, BoltedEnds(1, 1), "K", "ANGLE", 2, kDiagonal, none, 120, 1},
      {"L/r 120, X panel", "C", 120, BoltedEnds(1, 1), "X", "ANGLE", 1, kDiagonal, none, 120, 2},
      {"L/r 120, other panel", "C", 120, BoltedEnds(1, 1), "K", "ANGLE", 1, kDiagonal, none, 120, 3},
      {"L/r 100, X panel", "C", 100, {}, "X", "ANGLE", 1, kDiagonal, none, 105, 2},
      {"L/r 100, other panel", "C", 100, {}, "K", "TEE", 1, kDiagonal, none, 110, 3},
      {"solid round at 80, X", "C", 80, {}, "X", "SOLID ROUND", 1, kDiagonal, none, 76, 0},
      {"solid round at 80", "C", 80, {}, "K", "SOLID ROUND", 1, kDiagonal, none, 72, 0},
      {"solid round at 100, X", "C", 100, {}, "X", "SOLID ROUND", 1, kDiagonal, none, 85, 0},
      {"solid round at 130", "C", 130, {}, "K", "SOLID ROUND", 1, kDiagonal, none, 91, 0},
      {"pipe at 100", "C", 100, {}, "K", "PIPE", 1, kDiagonal, none, 100, 1},
      {"tube at 130", "C", 130, {}, "K", "TUBE", 1, kDiagonal, none, 130, 4},
      // TIA: a built-up member's stitches, or one bolt at its left end the full length over ry.
      {"double angle, stitches", "G", 100, BoltedEnds(2, 2), "K", "ANGLE", 2, kDiagonal, stitched,
       std::sqrt(48.0 * 48 + 100 * 100), 1},
      {"double angle, one bolt left", "H", 100, BoltedEnds(1, 2), "K", "ANGLE", 2, kDiagonal, stitched, 120, 1},
      {"double angle, CSA", "C12", 100, BoltedEnds(2, 2), "K", "ANGLE", 2, kDiagonal, stitched, 100, 1},
  };
  // Up to 120 the panel decides for a single member: X gives 30 + 0.75 L/r, 105 at 100 (formula
  // 2), another type 60 + 0.5 L/r, 110 at 100 (3), and both meet L/r itself at 120. A solid round
  // takes a factor instead: at 80 it is 0.95 in an X panel and 0.9 in a K panel, at 100 in X 0.85,
  // at 130 in K 0.7.
  for (const EffectiveCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    // 9 is none of the expected numbers, so a formula left unwritten shows.
    std::int16_t formula = 9;
    // For the stitched double angle under G, 24 / 0.5 = 48 joins as sqrt(48^2 + 100^2) = 110.9;
    // under H with one bolt at the left end, 120 / 1 = 120 governs. Under C12 the ratio stays 100,
    // since CalcLoverR has already put the stitch term in for CSA.
    const auto klr = CalcKLoverR(prompter, c.standard, c.LoverR, c.rows, Panel(c.panelType, 6, 4), c.shape,
                                 MaterialTypeRec{.numofelements = c.elements}, c.kind, c.detail, formula);
    // An empty result has to end the test here, before *klr reads it.
    ASSERT_TRUE(klr.has_value());
    EXPECT_NEAR(*klr, c.KLoverR, 1e-3);
    EXPECT_EQ(formula, c.formula);
    EXPECT_TRUE(prompter.texts().empty());
  }
}

// A leg keeps its ratio and a lap splice takes half, 0.5 x 90 = 45, even with a stitched detail
// under G. Neither writes formula, so for these kinds it says nothing about the result.
TEST(EffectiveSlenderness, LegsAndLapSplicesKeepTheFormula) {
  ScriptedPrompter prompter;
  std::int16_t formula = 9;
  const SlendernessDetail stitched{.ComponentRadius = 0.5f, .RadiusY = 1, .StitchSpacing = 24, .FullLength = 120};
  EXPECT_EQ(CalcKLoverR(prompter, "G", 90, {}, Panel("X", 6, 4), "ANGLE", {}, kLeg, stitched, formula), 90.0f);
  EXPECT_EQ(CalcKLoverR(prompter, "G", 90, {}, Panel("X", 6, 4), "ANGLE", {}, kLapSplice, stitched, formula), 45.0f);
  EXPECT_EQ(formula, 9);
  // Another shape keeps the case it is given and computes by it.
  formula = 3;
  // formula is read here as well as written: for this shape the caller's 3 gives 60 + 0.5 x 100 =
  // 110, although an X panel would give an angle 105.
  EXPECT_NEAR(*CalcKLoverR(prompter, "C", 100, {}, Panel("X", 6, 4), "HOLLOW SECTION", {}, kDiagonal, {}, formula), 110,
              1e-4);
  EXPECT_EQ(formula, 3);
}

}  // namespace
}  // namespace resistances_test
