/*
 * Checks the projected-area functions for antenna mounts: the force coefficient of a frame, its
 * normal and transverse areas, their combination at a wind angle, and sums over platforms, collars
 * and loose members. The normal area builds on the coefficient, and passes on its failures with
 * 100 added. Wanted values are mostly written as the arithmetic behind them. The closing test
 * separates calls that refuse before writing from those that have already stored a result when
 * they fail.
 */
#include <cmath>
#include <numbers>

#include "result_slots.h"
#include "ventora.h"

using namespace ventora_test;

TEST(FrameForce, BySolidityAndKind) {
  const struct {
    int32_t kind;
    float Around, Aflat, Ag;
    // The tolerance is per row because 1.9987 is rounded to five digits and could not meet 1e-6.
    double want, relative;
  } cases[] = {
      {1, 6, 0, 10, 1.58, 1e-6},
      {1, 0, 0, 10, 1.9987, 5e-5},     // 1.58 + 1.05 x 0.6^1.8
      {1, 0, 3, 10, 1.58 + 1.05 * std::pow(0.3, 1.8), 1e-6},
      {1, 5, 5, 10, 2.0008, 1e-6},     // 1.58 + 2.63 x 0.16
      {1, 4, 4, 10, 1.58 + 2.63 * 0.04, 1e-6},
      {3, 2, 3, 10, 2.05, 1e-6},       // square section at e = 0.5
      {2, 2, 2, 10, 2.064, 1e-6},      // triangular section at e = 0.4
  };
  for (const auto& c : cases) {
    float Ca = kUnset;
    ASSERT_EQ(calc_Cas(c.kind, c.Around, c.Aflat, c.Ag, &Ca), 0);
    EXPECT_TRUE(near_rel(Ca, c.want, c.relative)) << "kind " << c.kind << " e " << (c.Around + c.Aflat) / c.Ag;
  }
}

TEST(MountFrame, NormalArea) {
  const float round[] = {1, 1}, flat[] = {2}, round2[] = {1}, flat2[] = {1};
  float EPAn = kUnset;
  // Solidity is (1 + 1 + 2) / 10 = 0.4, which gives a coefficient of 2.064. Flat area counts in
  // full and round area at 0.664, so 2.064 x (2 + 2 x 0.664) = 6.868992. Null arrays are accepted
  // when their counts are 0.
  ASSERT_EQ(calc_EPAn_MF(2, 10, round, flat, 2, 1, nullptr, nullptr, 0, 0, &EPAn), 0);
  EXPECT_TRUE(near_rel(EPAn, 6.868992));
  // The second group bypasses the coefficient and solidity: its round unit adds 0.6 and its flat
  // unit 1.0.
  ASSERT_EQ(calc_EPAn_MF(2, 10, round, flat, 2, 1, round2, flat2, 1, 1, &EPAn), 0);
  EXPECT_TRUE(near_rel(EPAn, 8.468992));
  // Without the round members solidity drops to 0.2, so the coefficient rises to 2.596 and the
  // area is 2.596 x 2 + 1.0 = 6.192.
  ASSERT_EQ(calc_EPAn_MF(2, 10, round, flat, -1, 1, round2, flat2, 0, 1, &EPAn), 0);  // a negative count is empty
  const double Ca = 3.4 * 0.04 - 4.7 * 0.2 + 3.4;
  EXPECT_TRUE(near_rel(EPAn, Ca * 2 + 1.0));
}

TEST(MountFrame, TransverseAreaTakesTheLargestMemberInFull) {
  const float A[] = {1};
  const int32_t flatA[] = {0};
  const float B[] = {2, 2};
  const struct {
    int32_t flags[2];
    // Members weigh 1.2 if round and 2.0 if flat; the largest of B counts in full and the rest, A
    // included, at half. For flags 0, 1 that is 4 + 0.5 x (1.2 + 2.4) = 5.8. A flag of 2 still
    // weighs 2.0 but loses the tie, leaving 2.4 + 0.5 x (1.2 + 4) = 5.0.
    double want;
  } cases[] = {
      {{0, 1}, 5.8},  // the flat member wins the tie
      {{1, 0}, 5.8},  // the first, flat, member stays the largest
      {{0, 2}, 5.0},  // the tie asks for a flag of exactly 1
  };
  for (const auto& c : cases) {
    float EPAt = kUnset;
    ASSERT_EQ(calc_EPAt_MF(99, A, flatA, 1, B, c.flags, 2, &EPAt), 0);
    EXPECT_TRUE(near_rel(EPAt, c.want)) << c.flags[0] << "," << c.flags[1];
  }
  // Largest means by area before weighting: the round 3 wins with 3.6, although the flat 2 weighs
  // 4.0. The total is 7.2.
  const float B3[] = {1, 3, 2};
  const int32_t flatB3[] = {1, 0, 1};
  float EPAt = kUnset;
  ASSERT_EQ(calc_EPAt_MF(0, A, flatA, 1, B3, flatB3, 3, &EPAt), 0);
  EXPECT_TRUE(near_rel(EPAt, 3.6 + 0.5 * (1.2 + 2 + 3.6 + 4 - 3.6)));
  // With B empty no member counts in full, so A gives 0.5 x 1.2.
  ASSERT_EQ(calc_EPAt_MF(0, A, flatA, 1, nullptr, nullptr, 0, &EPAt), 0);
  EXPECT_TRUE(near_rel(EPAt, 0.6));
}

TEST(MountFrame, AreaAtAWindAngle) {
  const struct {
    float az1, az2, fraction;
    uint8_t use;
    // The wanted value is 2 + 2 cos² of the azimuth difference, so whole and half turns give 4 and
    // a quarter turn 2. Only with use set does the fraction matter: 0.25 is taken off 3, leaving
    // 2.25.
    double want;
  } cases[] = {
      {0, 0, 0.5f, 0, 4},    {0, 90, 0.5f, 0, 2},  {0, 180, 0.5f, 0, 4}, {10, 370, 0.5f, 0, 4},
      {0, 45, 0.5f, 0, 3},   {0, 45, 0.25f, 1, 2.25}, {0, 135, 1, 0, 3}, {200, 10, 0.5f, 0, 2 + 2 * std::pow(std::cos(10 * std::numbers::pi / 180), 2)},
      {90, -90, 0.5f, 0, 4},
  };
  for (const auto& c : cases) {
    float EPAa = kUnset;
    ASSERT_EQ(calc_EPAa(2, 4, c.az1, c.az2, c.fraction, c.use, &EPAa), 0);
    EXPECT_NEAR(EPAa, c.want, 1e-5) << c.az1 << " to " << c.az2;
  }
}

TEST(MountSums, PlatformsCollarsAndMembers) {
  const float one[] = {1};
  float EPAa = kUnset;
  // Weighted area is 1.2 + 2.0 = 3.2; kind 1 takes 0.67 of it and kind 2 takes 0.75.
  ASSERT_EQ(calc_EPAa_LPP(1, one, one, 1, 1, &EPAa), 0);
  EXPECT_TRUE(near_rel(EPAa, 2.144));
  ASSERT_EQ(calc_EPAa_LPP(2, one, one, 1, 1, &EPAa), 0);
  EXPECT_TRUE(near_rel(EPAa, 2.4));

  // The first group is scaled by 1.75 times the factor and the second by 0.5: 5.6 + 1.6.
  ASSERT_EQ(calc_EPAa_SCRP(1, one, one, 1, 1, one, one, 1, 1, &EPAa), 0);
  EXPECT_TRUE(near_rel(EPAa, 7.2));
  const float two[] = {1, 1};
  ASSERT_EQ(calc_EPAa_SCRP(2, two, nullptr, 2, 0, nullptr, two, 0, 2, &EPAa), 0);
  EXPECT_TRUE(near_rel(EPAa, 1.75 * 2 * 2.4 + 0.5 * 4));

  const struct {
    uint8_t per_member, is_round;
    // The 42 enters none of these values. With per_member clear, round gives half of the flat
    // result.
    double want;
  } slp[] = {{1, 1, 1.2}, {1, 0, 2.0}, {0, 1, 3.0}, {0, 0, 6.0}};
  for (const auto& c : slp) {
    ASSERT_EQ(calc_EPAa_SLP_El(2, c.per_member, c.is_round, 42, 3, 0.5f, &EPAa), 0);
    EXPECT_TRUE(near_rel(EPAa, c.want)) << int(c.per_member) << int(c.is_round);
  }

  const float a[] = {1, 2}, b[] = {3, 4}, w[] = {0.5f, 2};
  float sa = kUnset, sb = kUnset;
  ASSERT_EQ(calc_EPAa_GA(a, b, w, 2, &sa, &sb), 0);
  EXPECT_TRUE(near_rel(sa, 4.5));
  EXPECT_TRUE(near_rel(sb, 9.5));
  // An empty list is a success and must overwrite the previous sums with zero.
  ASSERT_EQ(calc_EPAa_GA(nullptr, nullptr, nullptr, 0, &sa, &sb), 0);
  EXPECT_EQ(sa, 0.0f);
  EXPECT_EQ(sb, 0.0f);
}

TEST(MountErrors, RefusedWithResultsUntouched) {
  // Static storage lets the captureless lambdas below name these arrays, and keeps the pointers
  // held by the closures valid.
  static const float ok[] = {1, 1}, bad[] = {1, -1};
  static const int32_t flags[] = {0, 1};
  static const float zero[] = {1, 0};
  const auto epan = [](float Ag, const float* r, const float* f, const float* r2, const float* f2, int32_t kind = 2) {
    return [=](Slots& s) { return calc_EPAn_MF(kind, Ag, r, f, 2, 2, r2, f2, 2, 2, &s.f[0]); };
  };
  const auto scrp = [](float factor, const float* r1, const float* f1, const float* r2, const float* f2) {
    return [=](Slots& s) { return calc_EPAa_SCRP(factor, r1, f1, 2, 2, r2, f2, 2, 2, &s.f[0]); };
  };
  // Most rows leave later arguments bad as well, so a reordered check would return another status.
  // In calc_EPAn_MF the coefficient is computed, and can fail with 104 or 105, before the second
  // group is looked at.
  expect_refused_untouched({
      {"calc_Cas Ag", 1, [](Slots& s) { return calc_Cas(9, -1, -1, 0, &s.f[0]); }},
      {"calc_Cas Around", 2, [](Slots& s) { return calc_Cas(9, -1, -1, 10, &s.f[0]); }},
      {"calc_Cas Aflat", 3, [](Slots& s) { return calc_Cas(9, 1, -1, 10, &s.f[0]); }},
      {"calc_Cas e>1", 4, [](Slots& s) { return calc_Cas(9, 5, 6, 10, &s.f[0]); }},
      {"calc_Cas kind 4", 5, [](Slots& s) { return calc_Cas(4, 1, 1, 10, &s.f[0]); }},
      {"calc_Cas kind 0", 5, [](Slots& s) { return calc_Cas(0, 1, 1, 10, &s.f[0]); }},
      {"calc_EPAn_MF Ag", 7, epan(0, bad, bad, bad, bad)},
      {"calc_EPAn_MF round", 1, epan(10, bad, bad, bad, bad)},
      {"calc_EPAn_MF flat", 2, epan(10, ok, bad, bad, bad)},
      {"calc_EPAn_MF solidity", 104, epan(3, ok, ok, bad, bad)},
      {"calc_EPAn_MF kind", 105, epan(10, ok, ok, bad, bad, 7)},
      {"calc_EPAn_MF round2", 4, epan(10, ok, ok, bad, bad)},
      {"calc_EPAn_MF flat2", 5, epan(10, ok, ok, ok, bad)},
      {"calc_EPAa EPAn", 1, [](Slots& s) { return calc_EPAa(-1, -1, 0, 0, 2, 0, &s.f[0]); }},
      {"calc_EPAa EPAt", 2, [](Slots& s) { return calc_EPAa(-1, 1, 0, 0, 2, 0, &s.f[0]); }},
      {"calc_EPAa fraction>1", 3, [](Slots& s) { return calc_EPAa(1, 1, 0, 0, 1.5f, 0, &s.f[0]); }},
      {"calc_EPAa fraction 0 unused", 4, [](Slots& s) { return calc_EPAa(1, 1, 0, 0, 0, 0, &s.f[0]); }},
      {"calc_EPAa_LPP round", 1, [](Slots& s) { return calc_EPAa_LPP(1, bad, bad, 2, 2, &s.f[0]); }},
      {"calc_EPAa_LPP flat", 2, [](Slots& s) { return calc_EPAa_LPP(1, ok, bad, 2, 2, &s.f[0]); }},
      {"calc_EPAa_SCRP factor", 7, scrp(-1, bad, bad, bad, bad)},
      {"calc_EPAa_SCRP round1", 1, scrp(1, bad, bad, bad, bad)},
      {"calc_EPAa_SCRP flat1", 2, scrp(1, ok, bad, bad, bad)},
      {"calc_EPAa_SCRP round2", 3, scrp(1, ok, ok, bad, bad)},
      {"calc_EPAa_SCRP flat2", 4, scrp(1, ok, ok, ok, bad)},
      {"calc_EPAa_SLP_El area", 1, [](Slots& s) { return calc_EPAa_SLP_El(-1, 1, 1, 0, 1, 1, &s.f[0]); }},
  });

  // The functions that write a result before their failing test.
  float EPAt = kUnset;
  // Callers must go by the status here, since the 0 left behind looks like a valid area.
  EXPECT_EQ(calc_EPAt_MF(0, bad, flags, 2, ok, flags, 2, &EPAt), 1);
  EXPECT_EQ(EPAt, 0.0f);
  EPAt = kUnset;
  EXPECT_EQ(calc_EPAt_MF(0, ok, flags, 2, zero, flags, 2, &EPAt), 2);
  EXPECT_EQ(EPAt, 0.0f);

  float EPAa = kUnset;
  // An unknown kind still leaves the unreduced 3.2 in the result.
  EXPECT_EQ(calc_EPAa_LPP(3, ok, ok, 1, 1, &EPAa), 3);
  EXPECT_TRUE(near_rel(EPAa, 3.2));

  float sa = kUnset, sb = kUnset;
  EXPECT_EQ(calc_EPAa_GA(ok, ok, nullptr, 2, &sa, &sb), 3);
  EXPECT_EQ(sa, 0.0f);
  EXPECT_EQ(sb, 0.0f);
}
