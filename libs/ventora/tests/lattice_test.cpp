/*
 * Checks the lattice functions: force coefficient, stepped and continuous direction factors, flow
 * parameter, and the reduction for round members that depends on that parameter. Each successful
 * call must return 0 before its outputs, preset to kUnset, are compared with worked values. The
 * rows cluster on sector edges, flow limits and the r = 0.2 limit, where a changed comparison
 * would show first. The last test covers statuses, the order of the checks and the rule that a
 * refused call writes nothing.
 */
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "result_slots.h"
#include "ventora.h"

using namespace ventora_test;

namespace {

// Callers pass the already multiplied angle: twice theta for four legs, 1.5 times theta for three.
double sin2_degrees(double degrees) {
  const double s = std::sin(degrees * std::numbers::pi / 180);
  return s * s;
}

}  // namespace

TEST(LatticeForce, QuadraticInSolidity) {
  const struct {
    int32_t legs;
    float eps;
    // The curve is not monotonic: for four legs it is 4.0 at eps 0, 2.05 at 0.5 and 2.1 at 1, so
    // the middle rows are needed to fix the quadratic.
    double want;
  } cases[] = {{3, 0, 3.4}, {3, 1, 2.1}, {4, 0, 4.0}, {4, 1, 2.1}, {4, 0.5f, 2.05}, {3, 0.4f, 2.064}};
  for (const auto& c : cases) {
    float Cf = kUnset;
    ASSERT_EQ(calc_Cf_latticed(c.legs, c.eps, &Cf), 0);
    EXPECT_TRUE(near_rel(Cf, c.want)) << c.legs << " legs, eps " << c.eps;
  }
}

TEST(DirectionFactors, SteppedAtTheSectorEdges) {
  struct Case {
    int32_t legs;
    float azimuth, eps;
    double Df, Dr;
  };
  // A sector includes its lower edge and excludes its upper one, hence the pairs 14.9 / 15 and
  // 344.9 / 345 for three legs, and 22.4 / 22.5 and 67.4 / 67.5 for four. With four legs the
  // diagonal factor is 1 + 0.75 eps, cut at 1.2: eps 0.2 gives 1.15, while 0.5 would give 1.375.
  const Case cases[] = {
      {3, 60, 0.3f, 1.0, 1.0},     {3, 0, 0.3f, 0.80, 1.0},     {3, 90, 0.3f, 0.85, 1.0},
      {3, 14.9f, 0.3f, 0.80, 1.0}, {3, 15, 0.3f, 0.85, 1.0},    {3, 44.9f, 0.3f, 0.85, 1.0},
      {3, 45, 0.3f, 1.0, 1.0},     {3, 105, 0.3f, 0.80, 1.0},   {3, 344.9f, 0.3f, 0.85, 1.0},
      {3, 345, 0.3f, 0.80, 1.0},   {3, 370, 0.3f, 0.80, 1.0},   // as 10
      {3, -30, 0.3f, 0.85, 1.0},   // as 330
      {3, -10, 0.3f, 0.80, 1.0},   // as 350
      {4, 45, 0.2f, 1.15, 1.15},   {4, 45, 0.5f, 1.2, 1.2},     // limited, not 1.375
      {4, 22.5f, 0.2f, 1.15, 1.15}, {4, 22.4f, 0.2f, 1.0, 1.0}, {4, 67.4f, 0.2f, 1.15, 1.15},
      {4, 67.5f, 0.2f, 1.0, 1.0},  {4, 0, 0.2f, 1.0, 1.0},      {4, 315, 0.1f, 1.075, 1.075},
      {4, -45, 0.1f, 1.075, 1.075},
  };
  for (const Case& c : cases) {
    float Df = kUnset, Dr = kUnset;
    ASSERT_EQ(lookup_26(c.legs, c.azimuth, c.eps, &Df, &Dr), 0);
    EXPECT_TRUE(near_rel(Df, c.Df)) << c.legs << " legs at " << c.azimuth;
    EXPECT_TRUE(near_rel(Dr, c.Dr)) << c.legs << " legs at " << c.azimuth;
  }
}

TEST(DirectionFactors, ContinuousBySector) {
  struct Case {
    int32_t legs;
    float azimuth, eps;
    int32_t theta;
    double Kdf, Kdr;
  };
  // Theta is the azimuth minus the sector's centre, then truncated toward zero: 45.5 - 90 = -44.5
  // becomes -44. Past 315 degrees, four legs report the azimuth itself, as 316, which leaves the
  // factors right because sin squared of 632 and of 88 degrees are equal. For four legs at 30
  // degrees and eps 0.3, Kdf is 1 + 0.55 x 0.3 x 0.75 = 1.12375. With three legs Kdf falls below 1
  // and Kdr stays at 1.
  const Case cases[] = {
      {4, 30, 0.3f, 30, 1.12375, 1.18},
      {4, 0, 0.3f, 0, 1.0, 1.0},
      {4, 100.7f, 0.3f, 10, 1 + 0.55 * 0.3 * sin2_degrees(20), 1 + 0.8 * 0.3 * sin2_degrees(20)},
      {4, 30, 0.9f, 30, 1 + 0.55 * 0.2 * 0.75, 1 + 0.8 * 0.2 * 0.75},  // e = 0.2 above 0.8
      {4, 30, 0.6f, 30, 1 + 0.55 * 0.4 * 0.75, 1 + 0.8 * 0.4 * 0.75},  // e = 1 - eps
      {4, 30, 0.1f, 30, 1 + 0.55 * 0.2 * 0.75, 1 + 0.8 * 0.2 * 0.75},  // e = 0.2 below 0.2
      {4, 45, 0.3f, 45, 1.165, 1.24},                                   // last azimuth of sector 1
      {4, 45.5f, 0.3f, -44, 1 + 0.165 * sin2_degrees(88), 1 + 0.24 * sin2_degrees(88)},
      {4, 315, 0.3f, 45, 1.165, 1.24},
      {4, 316, 0.3f, 316, 1 + 0.165 * sin2_degrees(632), 1 + 0.24 * sin2_degrees(632)},
      {3, 60, 0.3f, 0, 1.0, 1.0},
      {3, 0, 0.3f, -60, 0.9, 1.0},
      {3, 120, 0.3f, 60, 0.9, 1.0},
      {3, 121, 0.3f, -59, 1 - 0.1 * sin2_degrees(88.5), 1.0},
      {3, 250, 0.3f, -50, 1 - 0.1 * sin2_degrees(75), 1.0},
  };
  for (const Case& c : cases) {
    Slots s;
    // The integer slot receives theta, and the factors are computed from that truncated value, not
    // from the azimuth as given.
    ASSERT_EQ(calc_Kdf_Kdr(c.legs, c.azimuth, c.eps, &s.i, &s.f[0], &s.f[1]), 0);
    EXPECT_EQ(s.i, c.theta) << c.legs << " legs at " << c.azimuth;
    EXPECT_TRUE(near_rel(s.f[0], c.Kdf)) << c.legs << " legs at " << c.azimuth;
    EXPECT_TRUE(near_rel(s.f[1], c.Kdr)) << c.legs << " legs at " << c.azimuth;
  }
}

TEST(DirectionFactors, AzimuthWithoutDirectionCountsAsZero) {
  for (int32_t legs : {3, 4})
    for (float azimuth : {NAN, INFINITY, -INFINITY}) {
      Slots zero, other;
      ASSERT_EQ(lookup_26(legs, 0, 0.3f, &zero.f[0], &zero.f[1]), 0);
      ASSERT_EQ(lookup_26(legs, azimuth, 0.3f, &other.f[0], &other.f[1]), 0);
      ASSERT_EQ(calc_Kdf_Kdr(legs, 0, 0.3f, &zero.i, &zero.f[2], &zero.f[3]), 0);
      ASSERT_EQ(calc_Kdf_Kdr(legs, azimuth, 0.3f, &other.i, &other.f[2], &other.f[3]), 0);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(other.f[k], zero.f[k]) << legs << " legs, azimuth " << azimuth;
      EXPECT_EQ(other.i, zero.i) << legs << " legs, azimuth " << azimuth;
    }
}

TEST(FlowParameter, RootOfFactorsTimesSpeedAndDiameter) {
  float C = kUnset, C2 = kUnset;
  ASSERT_EQ(calc_C(1, 1, 1, 100, 0.5f, &C), 0);
  EXPECT_TRUE(near_rel(C, 50));
  ASSERT_EQ(calc_C(1.15f, 1.2f, 0.9f, 90, 0.25f, &C), 0);
  // The product 1.242 has the root 1.1145, and times 22.5 this is about 25.08.
  EXPECT_TRUE(near_rel(C, std::sqrt(1.15 * 1.2 * 0.9) * 22.5));
  ASSERT_EQ(calc_222H_C(1.15f, 1.2f, 0.9f, 90, 0.25f, &C2), 0);
  // Exact equality: both editions must yield the same float, not just a close one.
  EXPECT_EQ(C2, C);
}

TEST(RoundReduction, BlendsByFlowAndRatio) {
  struct Case {
    float C, eps, r;
    double want;
  };
  using Reduction = int32_t (*)(float C, float eps, float r, float* Rr);
  // One table shape serves three functions, so each has to fit the Reduction pointer type. The
  // name is streamed because the failing line is shared by them.
  const auto check = [](const char* name, Reduction reduction, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      float Rr = kUnset;
      ASSERT_EQ(reduction(c.C, c.eps, c.r, &Rr), 0) << name;
      EXPECT_TRUE(near_rel(Rr, c.want)) << name << " C " << c.C << " eps " << c.eps << " r " << c.r;
    }
  };
  // Between C = 32 and 64 the value blends linearly, so 48 gives (0.57 + 0.36) / 2 = 0.465. A
  // ratio r of 0.15 multiplies that by 1.15, and 0.2f by 1.3; a larger r switches to the low-flow
  // value 0.57. As a double, 0.2f lies slightly above 0.2, so the limit has to be compared in
  // single precision for the 0.6045 row to hold.
  check("calc_Rr", calc_Rr,
        {
            {20, 0, 0, 0.57},       {32, 0, 0, 0.57},       {48, 0, 0, 0.465},       {64, 0, 0, 0.36},
            {70, 0, 0, 0.36},       {48, 0, 0.1f, 0.465},   {48, 0, 0.15f, 0.53475}, {48, 0, 0.3f, 0.57},
            {48, 0, 0.2f, 0.6045},  // r = 0.2f still raises the blend
            {48, 0, std::nextafter(0.2f, 1.0f), 0.57},
            {20, 1, 0, 1.0},        // the polynomial gives 1.05
            {70, 1, 0, 0.96},
            {20, 0.5f, 0, 0.685},   {70, 0.5f, 0, 0.65375},
        });
  // The same blend with limits 39 and 78, so its midpoint is 58.5.
  check("calc_222H_Rr", calc_222H_Rr,
        {
            {39, 0, 0, 0.57}, {58.5f, 0, 0, 0.465}, {78, 0, 0, 0.36}, {58.5f, 0, 0.15f, 0.53475},
            {58.5f, 0, 0.25f, 0.57}, {58.5f, 0.5f, 0, (0.685 + 0.65375) / 2},
        });
  // No ratio in S37: r = 0.3 must change nothing.
  check("calc_S37_Rr", [](float C, float eps, float, float* Rr) { return calc_S37_Rr(C, eps, Rr); },
        {
            {1, 0, 0.3f, 0.57}, {3.25f, 0, 0.3f, 0.57}, {4.875f, 0, 0.3f, 0.465}, {6.5f, 0, 0.3f, 0.36},
            {10, 0, 0.3f, 0.36}, {3.25f, 0.5f, 0.3f, 0.685}, {6.5f, 0.5f, 0.3f, 0.65375},
        });
}

TEST(LatticeErrors, RefusedWithResultsUntouched) {
  const auto kdf = [](int32_t legs, float eps) {
    // Captures by value, because the returned closure runs after legs and eps have gone out of
    // scope.
    return [=](Slots& s) { return calc_Kdf_Kdr(legs, 30, eps, &s.i, &s.f[0], &s.f[1]); };
  };
  // The leg status tells only the side of the range: 1 leg gives 2 and 6 legs give 5. In calc_C
  // the product of the factors is tested before the diameter. Two negative factors make a positive
  // product, so the third factor has a test of its own and returns -3.
  expect_refused_untouched({
      {"Cf eps<0 first", -1, [](Slots& s) { return calc_Cf_latticed(2, -0.1f, &s.f[0]); }},
      {"Cf eps>1 first", 1, [](Slots& s) { return calc_Cf_latticed(5, 1.1f, &s.f[0]); }},
      {"Cf legs 2", 2, [](Slots& s) { return calc_Cf_latticed(2, 0.5f, &s.f[0]); }},
      {"Cf legs 5", 5, [](Slots& s) { return calc_Cf_latticed(5, 0.5f, &s.f[0]); }},
      {"lookup_26 eps<0", -1, [](Slots& s) { return lookup_26(2, 0, -0.1f, &s.f[0], &s.f[1]); }},
      {"lookup_26 eps>1", 1, [](Slots& s) { return lookup_26(3, 0, 1.5f, &s.f[0], &s.f[1]); }},
      {"lookup_26 legs 2", 2, [](Slots& s) { return lookup_26(2, 0, 0.5f, &s.f[0], &s.f[1]); }},
      {"lookup_26 legs 5", 5, [](Slots& s) { return lookup_26(5, 0, 0.5f, &s.f[0], &s.f[1]); }},
      {"Kdf eps<0", -1, kdf(4, -0.1f)},
      {"Kdf eps>1", 1, kdf(4, 1.01f)},
      {"Kdf legs 1", 2, kdf(1, 0.3f)},
      {"Kdf legs 6", 5, kdf(6, 0.3f)},
      {"calc_C product<0 first", -10, [](Slots& s) { return calc_C(-1, 1, 1, 100, 0, &s.f[0]); }},
      {"calc_C f3<=0", -3, [](Slots& s) { return calc_C(-1, 1, -1, 100, 0.5f, &s.f[0]); }},
      {"calc_C V<0", -4, [](Slots& s) { return calc_C(1, 1, 1, -1, 0.5f, &s.f[0]); }},
      {"calc_C D 0", -5, [](Slots& s) { return calc_C(1, 1, 1, 100, 0, &s.f[0]); }},
      {"calc_222H_C D 0", -5, [](Slots& s) { return calc_222H_C(1, 1, 1, 100, 0, &s.f[0]); }},
      {"calc_Rr eps<0", -1, [](Slots& s) { return calc_Rr(48, -0.5f, 0, &s.f[0]); }},
      {"calc_Rr eps>1", 1, [](Slots& s) { return calc_Rr(48, 2, 0, &s.f[0]); }},
      {"calc_222H_Rr eps<0", -1, [](Slots& s) { return calc_222H_Rr(48, -0.5f, 0, &s.f[0]); }},
      {"calc_222H_Rr eps>1", 1, [](Slots& s) { return calc_222H_Rr(48, 2, 0, &s.f[0]); }},
      {"calc_S37_Rr eps<0", -1, [](Slots& s) { return calc_S37_Rr(4, -0.5f, &s.f[0]); }},
      {"calc_S37_Rr eps>1", 1, [](Slots& s) { return calc_S37_Rr(4, 2, &s.f[0]); }},
  });
}
