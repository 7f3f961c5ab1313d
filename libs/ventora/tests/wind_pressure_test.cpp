/*
 * Holds the wind pressure lookups and formulas to known numbers. The functions hand their results
 * back through pointers, and where a code is checked, 0 means success. A typical test walks a list
 * of rows, calls the function and streams the row's input into the message, so that a failure
 * names its row. Values picked from a table are compared exactly, values that come out of
 * arithmetic through near_rel. The last test covers refused input, including which check wins when
 * two arguments could decide.
 */
#include <cmath>

#include "result_slots.h"
#include "ventora.h"

using namespace ventora_test;

TEST(ExposureTable, RowsByLetterInEitherCase) {
  struct Case {
    char letter;
    float zg, alpha, Kzmin, Ke;
  };
  const Case cases[] = {{'B', 1200, 7.0f, 0.70f, 0.90f}, {'b', 1200, 7.0f, 0.70f, 0.90f},
                        {'C', 900, 9.5f, 0.85f, 1.00f},  {'c', 900, 9.5f, 0.85f, 1.00f},
                        {'D', 700, 11.5f, 1.03f, 1.10f}, {'d', 700, 11.5f, 1.03f, 1.10f}};
  for (const Case& c : cases) {
    float zg, alpha, Kzmin, Ke;
    // ASSERT ends the test on a refusal, because the four floats above have no initial value and
    // must not be compared unless the call filled them.
    ASSERT_EQ(lookup_24(c.letter, &zg, &alpha, &Kzmin, &Ke), 0) << c.letter;
    EXPECT_EQ(zg, c.zg) << c.letter;
    EXPECT_EQ(alpha, c.alpha) << c.letter;
    EXPECT_EQ(Kzmin, c.Kzmin) << c.letter;
    EXPECT_EQ(Ke, c.Ke) << c.letter;
  }
}

TEST(Kz, PowerLawBetweenItsBounds) {
  struct Case {
    float z;
    char exposure;
    double want;
  };
  // The expected value is 2.01 * (z / zg)^(2 / alpha), held between Kzmin and 2.01, with zg and
  // alpha from the letter's lookup_24 row. For z 100 and 'C' that is about 1.27; z 2000 is past
  // the zg of 1200 for 'B', so the cap applies.
  const Case cases[] = {
      {0, 'C', 0.85},                                   // the power is 0, below Kzmin
      {1200, 'b', 2.01},                                // gradient height
      {2000, 'B', 2.01},                                // upper bound
      {10, 'D', 1.03},                                  // the power gives about 0.96
      {100, 'C', 2.01 * std::pow(100.0 / 900, 2 / 9.5)},
      {300, 'd', 2.01 * std::pow(300.0 / 700, 2 / 11.5)},
  };
  for (const Case& c : cases) {
    // Reset for each row, so that a call returning 0 without writing cannot pass on the previous
    // row's value.
    float Kz = kUnset;
    ASSERT_EQ(calc_Kz(c.z, c.exposure, &Kz), 0) << c.z << c.exposure;
    EXPECT_TRUE(near_rel(Kz, c.want)) << c.z << c.exposure;
  }
}

TEST(VelocityPressure, ProductOfFactorsAndSquaredSpeed) {
  float q = kUnset;
  calc_qz(1, 1, 1, 100, 1, &q);
  EXPECT_TRUE(near_rel(q, 25.6));
  // 0.5 * 2 cancels to 1, which leaves 25.6 * 0.85 * 1.15 = 25.024. The speed is the fourth
  // argument here but the last one in calc_222H_qz, which takes one more factor.
  calc_qz(0.5f, 2, 0.85f, 100, 1.15f, &q);
  EXPECT_TRUE(near_rel(q, 25.6 * 0.85 * 1.15));
  calc_222H_qz(1, 1, 1, 1, 1, 100, &q);
  EXPECT_TRUE(near_rel(q, 25.6));
  calc_222H_qz(0.5f, 2, 0.85f, 1.15f, 0.9f, 100, &q);
  EXPECT_TRUE(near_rel(q, 25.6 * 0.85 * 1.15 * 0.9));
  calc_S37_qz(1, 100, &q);
  EXPECT_TRUE(near_rel(q, 27.0));
  // Twice the factor at half the speed must give half the result, 27.0 * 2 * 0.25 = 13.5, which
  // holds only if the speed is squared.
  calc_S37_qz(2, 50, &q);
  EXPECT_TRUE(near_rel(q, 13.5));
}

// Kinds outside 0 to 2, negative ones included, get 0.95 instead of a refusal.
TEST(Directionality, KindsZeroToTwoAreLattice) {
  const struct {
    int32_t kind;
    float want;
  } cases[] = {{-1, 0.95f}, {0, 0.85f}, {1, 0.85f}, {2, 0.85f}, {3, 0.95f}, {4, 0.95f}, {9, 0.95f}};
  for (const auto& c : cases) {
    float Kd = kUnset;
    lookup_22(c.kind, &Kd);
    EXPECT_EQ(Kd, c.want) << c.kind;
  }
}

TEST(GustEffect, HeightStepsAndSlendernessRule) {
  struct Case {
    float h, lenA, lenB;
    int32_t type;
    double want;
  };
  // For type 2 the factor rises from 0.85 at 450 to 1.0 at 600, so 525 gives 0.85 + 0.15 * 75 /
  // 150 = 0.925. A lenA / lenB above 5 gives 1.35 without looking at the type, so 60 / 10 succeeds
  // even with type 7.
  const Case cases[] = {
      {300, 0, 0, 2, 0.85},  {450, 0, 0, 2, 0.85}, {525, 0, 0, 2, 0.925}, {600, 0, 0, 2, 1.0},
      {700, 0, 0, 2, 1.0},   {500, 0, 0, 1, 0.85}, {500, 0, 0, 3, 1.1},   {500, 0, 0, 4, 1.1},
      {100, 60, 10, 7, 1.35},                         // the ratio rule comes before the type
      {525, 50, 10, 2, 0.925},                        // a ratio of exactly 5: the type decides
      {100, 60, 0, 1, 0.85},                          // no ratio without both lengths
      {0, 0, 0, 1, 0.85},
  };
  for (const Case& c : cases) {
    float Gh = kUnset;
    ASSERT_EQ(calc_Gh(c.h, c.lenA, c.lenB, c.type, &Gh), 0) << c.h << " type " << c.type;
    EXPECT_TRUE(near_rel(Gh, c.want)) << c.h << " type " << c.type;
  }
}

TEST(GustFactor, ByTowerType) {
  const struct {
    int32_t type;
    float want;
  } cases[] = {{1, 2.0f}, {2, 2.0f}, {3, 2.5f}, {4, 2.5f}};
  for (const auto& c : cases) {
    float Cg = kUnset;
    ASSERT_EQ(calc_Cg(c.type, &Cg), 0);
    EXPECT_EQ(Cg, c.want) << c.type;
  }
}

TEST(ImportanceFactors, ClassAndCategoryRows) {
  // Rows that hold -1 still return 0, so the code alone does not tell a caller that a factor is
  // usable.
  const struct {
    int32_t cls;
    float wind, wind_ice, ice, quake;
  } classes[] = {{1, 0.87f, -1.0f, -1.0f, -1.0f}, {2, 1, 1, 1, 1}, {3, 1.15f, 1, 1.25f, 1.5f}};
  for (const auto& c : classes) {
    Slots s;
    ASSERT_EQ(lookup_23(c.cls, &s.f[0], &s.f[1], &s.f[2], &s.f[3]), 0);
    EXPECT_EQ(s.f[0], c.wind) << c.cls;
    EXPECT_EQ(s.f[1], c.wind_ice) << c.cls;
    EXPECT_EQ(s.f[2], c.ice) << c.cls;
    EXPECT_EQ(s.f[3], c.quake) << c.cls;
  }
  const struct {
    int32_t cat;
    float ice, second;
  } categories[] = {{1, -1.0f, -1.0f}, {2, 1, 1}, {3, 1.15f, 1.25f}, {4, 1.25f, 1.5f}};
  for (const auto& c : categories) {
    Slots s;
    ASSERT_EQ(lookup_222H_23(c.cat, &s.f[0], &s.f[1]), 0);
    EXPECT_EQ(s.f[0], c.ice) << c.cat;
    EXPECT_EQ(s.f[1], c.second) << c.cat;
  }
}

TEST(WindPressureErrors, RefusedWithResultsUntouched) {
  // A negative height is reported ahead of a bad exposure or the ratio rule, as 1 by calc_Kz and
  // as -1 by calc_Gh. Type 7 is refused here because 50 / 10 is exactly 5 and falls through to the
  // type check.
  expect_refused_untouched({
      {"lookup_24 E", 2400, [](Slots& s) { return lookup_24('E', &s.f[0], &s.f[1], &s.f[2], &s.f[3]); }},
      {"lookup_24 NUL", 2400, [](Slots& s) { return lookup_24('\0', &s.f[0], &s.f[1], &s.f[2], &s.f[3]); }},
      {"calc_Kz exposure", 2400, [](Slots& s) { return calc_Kz(10, 'E', &s.f[0]); }},
      {"calc_Kz z<0 before exposure", 1, [](Slots& s) { return calc_Kz(-1, 'E', &s.f[0]); }},
      {"calc_Gh h<0 before ratio", -1, [](Slots& s) { return calc_Gh(-0.5f, 60, 10, 1, &s.f[0]); }},
      {"calc_Gh type 7", 10, [](Slots& s) { return calc_Gh(100, 50, 10, 7, &s.f[0]); }},
      {"calc_Gh type 0", 10, [](Slots& s) { return calc_Gh(100, 0, 0, 0, &s.f[0]); }},
      {"calc_Cg type 0", 10, [](Slots& s) { return calc_Cg(0, &s.f[0]); }},
      {"calc_Cg type 5", 10, [](Slots& s) { return calc_Cg(5, &s.f[0]); }},
      {"lookup_23 class 0", 20, [](Slots& s) { return lookup_23(0, &s.f[0], &s.f[1], &s.f[2], &s.f[3]); }},
      {"lookup_23 class 4", 20, [](Slots& s) { return lookup_23(4, &s.f[0], &s.f[1], &s.f[2], &s.f[3]); }},
      {"lookup_222H_23 0", 20, [](Slots& s) { return lookup_222H_23(0, &s.f[0], &s.f[1]); }},
      {"lookup_222H_23 5", 20, [](Slots& s) { return lookup_222H_23(5, &s.f[0], &s.f[1]); }},
  });
}
