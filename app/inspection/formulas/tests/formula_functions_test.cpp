/*
 * Tests the formula functions directly on rows of text, without a workbook. A call returns a code
 * and writes its results through references: 0 is success, 1 an empty or non-numeric input, 2 a
 * run-time error reported through the prompter, and a negative code a refusal whose number depends
 * on the formula. Results are preset to odd values such as -7 or 9, so that a value left alone can
 * be told from one set to zero. Most expected numbers are compared exactly, so even a reordering
 * of the arithmetic in a formula can fail a test.
 */
#include "alignment_formulas.h"
#include "guy_tension_formulas.h"
#include "scripted_prompter.h"
#include "transit_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace FormulaSheet;

namespace {

// A row of texts; column c is entry c - 1.
FormulaRow Row(std::initializer_list<const char*> texts) {
  FormulaRow row;
  for (const char* t : texts) row.push_back({t, std::nullopt});
  return row;
}

using OneResult = std::function<int16_t(Prompter&, const FormulaRow&, double&)>;

// One call of a formula with a single result; the expected value is compared without a tolerance.
struct GuyCase {
  const char* name;
  OneResult formula;
  FormulaRow row;
  int16_t code;
  double want;
};

// The unit constants are set to imperial before each test, and each test has a new prompter, so
// messages from one test cannot count in another.
class Formulas : public ::testing::Test {
protected:
  void SetUp() override { SetUnitConsts("I"); }
  ScriptedPrompter prompter;

  template <size_t N>
  void ExpectCases(const GuyCase (&cases)[N]) {
    for (const auto& c : cases) {
      // Neither 0 nor an expected value, so a formula that returns without writing its result is
      // noticed.
      double result = -7;
      EXPECT_EQ(c.formula(prompter, c.row, result), c.code) << c.name;
      EXPECT_EQ(result, c.want) << c.name;
    }
    // Refusals must be silent. A case that ends in a reported run-time error therefore cannot be
    // put in such a table.
    EXPECT_TRUE(prompter.prompts().empty());
  }
};

// The example guy L = 500, R = 400, w = 1 through the seven tension formulas and back.
TEST_F(Formulas, GuyTensionExamplesGiveTheirExactValues) {
  // Lengths 500 and 400 give a height of 300. For an average of 10 the bottom tension is the root
  // of (10 - 0.15)² + 0.2², or 9.852, and the top one the root of (10 + 0.15)² + 0.2², or 10.152.
  // Going back by 5_2 gives 10.00003 and not 10, so that pair is not an exact inverse, while 5_4
  // and 5_6 return the same bottom tension.
  const GuyCase cases[] = {
      {"5_1", CalcGuyTenBotFromAvg, Row({"", "", "500", "400", "1", "10"}), 0, 9.852030247619016},
      {"5_2", CalcGuyTenAvgFromBot, Row({"", "", "500", "400", "1", "9.852030247619016"}), 0,
       10.000030453667915},
      {"5_3", CalcGuyTenTopFromAvg, Row({"", "", "500", "400", "1", "10"}), 0, 10.151970252123476},
      {"5_5", CalcPulseFromGuyTenBot, Row({"", "", "500", "400", "1", "3", "9.852030247619016"}), 0,
       5.289105364821348},
      {"swing", CalcSwingFromGuyTenBot, Row({"", "", "500", "400", "1", "3", "9.852030247619016"}), 0,
       4.760194835344886},
      {"5_4", CalcGuyTenBotFromPulse, Row({"", "", "500", "400", "1", "3", "5.289105364821348"}), 0,
       9.852030247619016},
      {"5_7", CalcTanInterFromTenBot, Row({"", "", "500", "400", "1", "9.852030247619016"}), 0, 12.5},
      {"5_6", CalcGuyTenBotFromTanInter, Row({"", "", "500", "400", "1", "12.5"}), 0, 9.852030247619016},
      // L = R: no height, computed normally.
      {"5_1 level", CalcGuyTenBotFromAvg, Row({"", "", "400", "400", "1", "10"}), 0,
       std::pow(100.04, 0.5)},
  };
  ExpectCases(cases);
}

TEST_F(Formulas, GuyTensionRefusalsLeaveTheResultZero) {
  // The eight formulas share their first columns, so one row with seven entries is long enough for
  // all of them.
  const OneResult all[] = {CalcGuyTenBotFromAvg,   CalcGuyTenAvgFromBot,      CalcGuyTenTopFromAvg,
                           CalcGuyTenBotFromPulse, CalcPulseFromGuyTenBot,    CalcSwingFromGuyTenBot,
                           CalcGuyTenBotFromTanInter, CalcTanInterFromTenBot};
  for (const auto& f : all) {
    double result = -7;
    // A guy of 300 cannot span 400 horizontally: 300² - 400² is negative and leaves no height.
    EXPECT_EQ(f(prompter, Row({"", "", "300", "400", "1", "10", "3"}), result), -1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(f(prompter, Row({"", "", "500", "400", "1", "", "3"}), result), 1);
    EXPECT_EQ(f(prompter, Row({"", "", "500", "x", "1", "10", "3"}), result), 1);
  }
  // The bottom tension 0.1 lies below the weight term of 0.2, so 5_5 has no pulse. The last two
  // rows differ in the tension alone: with a zero length, 5 gives -2 and 0 gives -3.
  const GuyCase cases[] = {
      {"5_4 t = 0", CalcGuyTenBotFromPulse, Row({"", "", "500", "400", "1", "3", "0"}), -1, 0},
      {"5_4 t empty", CalcGuyTenBotFromPulse, Row({"", "", "500", "400", "1", "3", ""}), 1, 0},
      {"5_6 d = 0", CalcGuyTenBotFromTanInter, Row({"", "", "500", "400", "1", "0"}), -1, 0},
      {"5_5 Tb low", CalcPulseFromGuyTenBot, Row({"", "", "500", "400", "1", "3", "0.1"}), -1, 0},
      {"5_2 under root", CalcGuyTenAvgFromBot, Row({"", "", "500", "400", "1", "-0.35"}), -4, 0},
      {"5_7 L = 0", CalcTanInterFromTenBot, Row({"", "", "0", "0", "1", "5"}), -2, 0},
      {"5_7 Tb = 0 too", CalcTanInterFromTenBot, Row({"", "", "0", "0", "1", "0"}), -3, 0},
  };
  ExpectCases(cases);
}

TEST_F(Formulas, ARowTooShortIsARunTimeErrorWithItsMessage) {
  double result = -7;
  // The average tension is the sixth entry and this row has five. The error is caught inside the
  // formula, which still zeroes the result before it returns 2.
  EXPECT_EQ(CalcGuyTenBotFromAvg(prompter, Row({"", "", "500", "400", "1"}), result), 2);
  EXPECT_EQ(result, 0);
  // Stops the test here when no message came, since the next line reads the first one.
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "Error 9 (Subscript out of range) in function CalcGuyTenBotFromAvg");
}

TEST_F(Formulas, AnchorLocationByTransit) {
  struct Case {
    const char* legs; const char* at; const char* w7; const char* w8; const char* x11;
    double radius, elevation;
  };
  const Case cases[] = {{"3", "0", "5", "5", "0", 326.1050807568883, 8.397459621556038},
                        {"4", "1", "6", "8", "2", 323.33905535310384, 8.897459621556038}};
  for (const auto& c : cases) {
    double r = -7, e = -7, slant = -7;
    const FormulaRow row = Row({"", "", c.legs, c.at, "200", "100", c.w7, c.w8, "30", "15", c.x11, "5"});
    EXPECT_EQ(CalcAncLocByTran(prompter, row, r, e, slant), 0);
    EXPECT_EQ(r, c.radius) << c.legs;
    EXPECT_EQ(e, c.elevation) << c.legs;
    // Both cases share the heights 200 and 100 and the angles 30 and 15, so their slant distance
    // is the same: 100 / (tan 30 - tan 15) = 323.2, divided by cos 15 gives 334.6.
    EXPECT_EQ(slant, 334.60652149512333) << c.legs;
  }
  // Only exactly 3 legs is triangular: 3.5 takes the square factors of the second case.
  double r3 = 0, e3 = 0, s3 = 0, r4 = 0, e4 = 0, s4 = 0;
  CalcAncLocByTran(prompter, Row({"", "", "3.5", "1", "200", "100", "6", "8", "30", "15", "2", "5"}), r3, e3, s3);
  CalcAncLocByTran(prompter, Row({"", "", "4", "1", "200", "100", "6", "8", "30", "15", "2", "5"}), r4, e4, s4);
  EXPECT_EQ(r3, r4);
  // Equal heights in the first row and equal angles in the second leave no triangle to solve. The
  // refusal zeroes the radius but does not touch the slant distance.
  for (auto row : {Row({"", "", "3", "0", "100", "100", "5", "5", "30", "15", "0", "5"}),
                   Row({"", "", "3", "0", "200", "100", "5", "5", "30", "30", "0", "5"})}) {
    double r = -7, e = -7, slant = -7;
    EXPECT_EQ(CalcAncLocByTran(prompter, row, r, e, slant), -1);
    EXPECT_EQ(slant, -7);
    EXPECT_EQ(r, 0);
  }
  double r = -7, e = -7, slant = -7;
  EXPECT_EQ(CalcAncLocByTran(prompter, Row({"", "", "3", "0", "200", "100", "5", "5", "30", "15", "0", ""}), r, e, slant), 1);
}

TEST_F(Formulas, GuyLengthAndCompositeGuys) {
  double len = -7;
  // The horizontal part is 326.1 - 5 × 0.58 = 323.2 and the vertical part 200 - 8.4 = 191.6, which
  // gives a length of 375.72.
  EXPECT_EQ(CalcGuyLenByTransit(prompter, Row({"", "", "326.1", "8.4", "5", "200", "0.58"}), len), 0);
  EXPECT_EQ(len, 375.72436705649005);
  EXPECT_EQ(CalcGuyLenByTransit(prompter, Row({"", "", "326.1", "8.4", "5", "200", "a"}), len), 1);

  const auto composite = [&](const char* x9, std::array<double, 5>& r) {
    return CalcPropofCompsitGuys(prompter,
                                 Row({"", "", "100", "0.5", "1.0", "50", "0.25", "0.6", x9, "0.0000065",
                                      "20000", "0.000007"}),
                                 r[0], r[1], r[2], r[3], r[4]);
  };
  // The total length is 100 + 50 = 150. The equivalent area is 150 / (100 / 0.5 + 50 × 29000 /
  // (0.25 × 20000)) = 150 / 490, referred to the first modulus, which is returned as the modulus
  // of the whole. Weight and expansion are means weighted by length, the weight being (100 + 30) /
  // 150.
  std::array<double, 5> r{};
  EXPECT_EQ(composite("29000", r), 0);
  EXPECT_EQ(r[0], 150);
  EXPECT_EQ(r[1], 0.30612244897959184);
  EXPECT_EQ(r[2], 0.8666666666666667);
  EXPECT_EQ(r[3], 29000);
  EXPECT_NEAR(r[4], 0.0000066666666666667, 1e-19);
  // The total length is written before the first modulus is checked, so a refusal with -1 leaves
  // 150 in the first place and the other four as they were.
  std::array<double, 5> kept{0, 9, 9, 9, 9};
  EXPECT_EQ(composite("0", kept), -1);
  EXPECT_EQ(kept, (std::array<double, 5>{150, 9, 9, 9, 9}));
  // Two zero areas give -2. Lengths of 100 and -100 add up to zero and give -3.
  const FormulaRow noStiffness = Row({"", "", "100", "0", "1", "50", "0", "0.6", "29000", "0", "20000", "0"});
  EXPECT_EQ(CalcPropofCompsitGuys(prompter, noStiffness, r[0], r[1], r[2], r[3], r[4]), -2);
  const FormulaRow noLength = Row({"", "", "100", "0.5", "1", "-100", "0.25", "0.6", "29000", "0", "20000", "0"});
  EXPECT_EQ(CalcPropofCompsitGuys(prompter, noLength, r[0], r[1], r[2], r[3], r[4]), -3);
  EXPECT_EQ(r[1], 0);
}

TEST_F(Formulas, MastAlignmentByTransit) {
  // The fourth entry is the height that divides the twist's sine; the tests below vary it and the
  // number of legs and keep the readings fixed.
  const auto row = [](const char* legs, const char* h) {
    return Row({legs, "0", "0", h, "1", "1", "1", "2", "2", "3", "3", "0", "0"});
  };
  std::array<double, 6> r{};
  EXPECT_EQ(CalcMastAlignByTran(prompter, row("3", "10"), r), 0);
  EXPECT_NEAR(r[0], -1 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(r[1], 1, 1e-12);
  EXPECT_EQ(r[2], r[0]);
  EXPECT_EQ(r[3], r[1]);
  // The resultant of the two components: the root of 1/3 + 1 is 1.1547.
  EXPECT_NEAR(r[4], 1.1547, 1e-4);
  // The sine is 3.4641 / 10 = 0.34641, an angle of 20.268 degrees. With a height of 1 it would be
  // 3.4641, the case without an angle further down.
  EXPECT_NEAR(r[5], 20.268, 1e-3);
  // A leg count of 0 is worked out as three legs are.
  std::array<double, 6> zero{};
  EXPECT_EQ(CalcMastAlignByTran(prompter, row("0", "10"), zero), 0);
  EXPECT_EQ(zero, r);

  // A three-legged mast has no leg D to read: its empty pair changes nothing. Four legs need it.
  std::array<double, 6> noLegD{};
  EXPECT_EQ(CalcMastAlignByTran(prompter, Row({"3", "0", "0", "10", "1", "1", "1", "2", "2", "3", "3", "", ""}), noLegD), 0);
  EXPECT_EQ(noLegD, r);
  EXPECT_EQ(CalcMastAlignByTran(prompter, Row({"4", "0", "0", "10", "1", "1", "1", "2", "2", "3", "3", "", ""}), noLegD), 1);
  EXPECT_EQ(CalcMastAlignByTran(prompter, Row({"3", "0", "0", "10", "1", "1", "1", "2", "2", "3", "", "", ""}), noLegD), 1);

  // Five legs are not refused: the code is 0, the first five results are set to zero and the twist
  // keeps its earlier value.
  std::array<double, 6> five{9, 9, 9, 9, 9, 9};
  EXPECT_EQ(CalcMastAlignByTran(prompter, row("5", "10"), five), 0);
  EXPECT_EQ(five, (std::array<double, 6>{0, 0, 0, 0, 0, 9}));

  // The twist's sine beyond 1 has no angle.
  std::array<double, 6> steep{};
  EXPECT_EQ(CalcMastAlignByTran(prompter, row("3", "1"), steep), 0);
  EXPECT_TRUE(std::isnan(steep[5]));
  // Checked before the zero height below, which does raise a message.
  EXPECT_TRUE(prompter.prompts().empty());

  EXPECT_EQ(CalcMastAlignByTran(prompter, row("3", "0"), steep), 2);
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0],
            "Error 11 (Division by zero) in procedure CalcMastAlignByTran of Module FormulaSheet");
}

TEST_F(Formulas, TurnbuckleAdjustmentsAgreeWithTheirSummary) {
  std::array<double, 4> align{};
  EXPECT_EQ(CalcAdjust4TwrAlign(prompter, Row({"", "3", "1", "0", "7", "7"}), align), 0);
  EXPECT_NEAR(align[1], -0.5, 1e-15);
  EXPECT_EQ(align[0], 1);
  EXPECT_EQ(align[3], 0);
  // With four legs, opposite guys get opposite adjustments: 1 and -1, 2 and -2.
  EXPECT_EQ(CalcAdjust4TwrAlign(prompter, Row({"", "4", "1", "2", "7", "7"}), align), 0);
  EXPECT_EQ(align, (std::array<double, 4>{1, 2, -1, -2}));
  // A zero in the last column is refused, and all four results of the call before are cleared.
  EXPECT_EQ(CalcAdjust4TwrAlign(prompter, Row({"", "4", "1", "2", "7", "0"}), align), -1);
  EXPECT_EQ(align, (std::array<double, 4>{}));

  double tension = 0;
  // The change is 100 × 12 × 1 / (1 × 1000) = 1.2, negative for a rise in tension. A zero in the
  // third column gives -1 and in the fourth -2.
  EXPECT_EQ(CalcAdjust4Tension(prompter, Row({"", "100", "1", "1000", "1"}), tension), 0);
  EXPECT_EQ(tension, -1.2);
  EXPECT_EQ(CalcAdjust4Tension(prompter, Row({"", "100", "0", "1000", "1"}), tension), -1);
  EXPECT_EQ(CalcAdjust4Tension(prompter, Row({"", "100", "1", "0", "1"}), tension), -2);

  double left = 9, right = 9;
  EXPECT_EQ(CalcAdjust4Rot(prompter, Row({"", "100", "80", "6", "0"}), left, right), 0);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(CalcAdjust4Rot(prompter, Row({"", "0", "80", "6", "2"}), left, right), -1);
  // These two rotation terms are used by the summary checks below, so no other call may write to
  // them in between.
  EXPECT_EQ(CalcAdjust4Rot(prompter, Row({"", "100", "80", "6", "2"}), left, right), 0);

  // Summary row: guy, direction, legs, d1, d2, angle, c8, c9, modulus, area, width, tension change.
  const auto summary = [&](const char* guy, const char* dir, const char* legs, const char* modulus,
                           const char* c9, double& sum) {
    return CalcTurnBAdjSum(prompter, Row({"", guy, dir, legs, "1", "2", "2", "80", c9, modulus, "1", "6", "0.5"}), sum);
  };
  // The parts are worked out from the same numbers as the summary row, so each sum can be checked
  // against its separate terms.
  std::array<double, 4> three{}, four{};
  CalcAdjust4TwrAlign(prompter, Row({"", "3", "1", "2", "80", "100"}), three);
  CalcAdjust4TwrAlign(prompter, Row({"", "4", "1", "2", "80", "100"}), four);
  double sumTension = 0;
  CalcAdjust4Tension(prompter, Row({"", "100", "1", "1000", "0.5"}), sumTension);
  double sum = 0;
  EXPECT_EQ(summary("4", "x", "3", "1000", "100", sum), 0);
  EXPECT_EQ(sum, sumTension);  // no alignment term for guy 4 of three legs
  EXPECT_EQ(summary("2", "l", "3", "1000", "100", sum), 0);
  EXPECT_NEAR(sum, three[1] + sumTension, 1e-12);  // lower-case l: no rotation term
  EXPECT_EQ(summary("4", "L", "4", "1000", "100", sum), 0);
  EXPECT_NEAR(sum, four[3] + left + sumTension, 1e-12);
  EXPECT_EQ(summary("3", "R", "4", "1000", "100", sum), 0);
  EXPECT_NEAR(sum, four[2] + right + sumTension, 1e-12);
  EXPECT_EQ(summary("1", "L", "3", "1000", "0", sum), -1);
  EXPECT_EQ(sum, 0);
  // The alignment term is already in the sum when the zero modulus is found, and it stays there.
  // The refusal with -1 above leaves 0 instead.
  EXPECT_EQ(summary("1", "L", "3", "0", "100", sum), -2);
  EXPECT_EQ(sum, three[0]);
  double nothing = 5;
  // A zero area gives -3, whether or not the modulus is zero too. An empty leg count comes before
  // both and gives 1.
  EXPECT_EQ(CalcTurnBAdjSum(prompter, Row({"", "1", "L", "3", "1", "2", "2", "80", "100", "1000", "0", "6", "0.5"}), nothing), -3);
  EXPECT_EQ(CalcTurnBAdjSum(prompter, Row({"", "1", "L", "3", "1", "2", "2", "80", "100", "0", "0", "6", "0.5"}), nothing), -3);
  EXPECT_EQ(CalcTurnBAdjSum(prompter, Row({"", "1", "L", "", "1", "2", "2", "80", "100", "0", "0", "6", "0.5"}), nothing), 1);
  EXPECT_EQ(nothing, 0);
}

TEST_F(Formulas, TemperatureFormulasRefuseZeroDivisorsInOrder) {
  // V, L, area, modulus, guy expansion, T0, mast height, mast modulus, mast area, mast expansion, dt
  const auto tempRow = [](const char* len, const char* mastArea) {
    return Row({"", "", "300", len, "0.5", "29000", "0.0000065", "10", "300", "29000", mastArea,
                "0.0000065", "20"});
  };
  double t = 9;
  EXPECT_EQ(CalcTensDueToTempChange(prompter, tempRow("500", "2"), t), 0);
  EXPECT_LT(t, 10);  // warmer guy with the same mast expansion slackens
  // Length and mast area are both zero here; the code for the length wins, so the order of the
  // checks matters.
  EXPECT_EQ(CalcTensDueToTempChange(prompter, tempRow("0", "0"), t), -1);
  EXPECT_EQ(CalcTensDueToTempChange(prompter, tempRow("500", "0"), t), -3);
  EXPECT_EQ(t, 0);

  // V, horizontal, w, area, modulus, pulses, mast expansion, T0, h, mast area, mast modulus,
  // guy expansion, t0, t
  const auto chartRow = [](const char* area, const char* mastModulus, const char* t0) {
    return Row({"", "", "300", "400", "1", area, "29000", "3", "0.0000065", t0, "300", "2",
                mastModulus, "0.0000065", "60", "60"});
  };
  double tension = 9, pulse = 9;
  // Both temperatures are 60, so the tension must come back bit for bit and not merely close.
  EXPECT_EQ(CalcTemprTensPulsChart(prompter, chartRow("0.5", "29000", "9.852030247619016"), tension, pulse), 0);
  EXPECT_EQ(tension, 9.852030247619016);  // no temperature change
  EXPECT_GT(pulse, 0);
  // With guy area and mast modulus both zero, the guy area is reported first; the modulus alone
  // gives -5.
  EXPECT_EQ(CalcTemprTensPulsChart(prompter, chartRow("0", "0", "10"), tension, pulse), -2);
  EXPECT_EQ(CalcTemprTensPulsChart(prompter, chartRow("0.5", "0", "10"), tension, pulse), -5);
  // A tension below the guy's weight term (w R / 2F = 0.2) has no pulse time: the tension at t
  // stands and the pulse time is no number, so the row keeps the tension and leaves the time empty.
  EXPECT_EQ(CalcTemprTensPulsChart(prompter, chartRow("0.5", "29000", "0.1"), tension, pulse), 0);
  EXPECT_EQ(tension, 0.1);
  EXPECT_TRUE(std::isnan(pulse));
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
