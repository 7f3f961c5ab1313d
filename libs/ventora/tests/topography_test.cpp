/*
 * Checks the topographic factor Kzt by two methods: one reads a category row and decays it with
 * height, the other multiplies K1, K2 and K3 from separate lookups. Both square 1 plus the
 * topographic term, and both return exactly 1 for category 1. The lookups are tested alone first,
 * then through calc_Kzt_Met2, which also hands out its three multipliers. A sweep over distance
 * guards the lower bound of 1, and the last test covers statuses and untouched outputs.
 */
#include <cmath>

#include "result_slots.h"
#include "ventora.h"

using namespace ventora_test;

TEST(TopographicCategory, TableRows) {
  const struct {
    int32_t category;
    float Kt, f;
  } cases[] = {{2, 0.43f, 1.25f}, {3, 0.53f, 2.0f}, {4, 0.72f, 1.5f}};
  for (const auto& c : cases) {
    float Kt = kUnset, f = kUnset;
    // The table values come back unchanged, so they are compared exactly.
    ASSERT_EQ(lookup_25(c.category, &Kt, &f), 0);
    EXPECT_EQ(Kt, c.Kt) << c.category;
    EXPECT_EQ(f, c.f) << c.category;
  }
}

TEST(Kzt, TableMethod) {
  struct Case {
    float z, H;
    char exposure;
    int32_t category;
    double want, relative;
  };
  // Kzt is (1 + Ke x Kt / e^(f z / H))², with Ke 0.9, 1.0 and 1.1 for B, C and D in either case.
  // For category 3 at half height the exponent is 2 x 0.5 = 1, giving about 1.382. Since z = 0 is
  // refused, the base row uses 0.001 and a looser tolerance; a tolerance of 0 demands exactly 1.
  const Case cases[] = {
      {10, 100, 'X', 1, 1.0, 0},                   // no topographic effect, whatever the exposure
      {0.001f, 100, 'C', 2, 2.0449, 5e-5},         // (1 + 0.43)^2 at the base
      {50, 100, 'B', 3, std::pow(1 + 0.9 * 0.53 / std::exp(1.0), 2), 1e-6},
      {100, 50, 'd', 4, std::pow(1 + 1.1 * 0.72 / std::exp(3.0), 2), 1e-6},
  };
  for (const Case& c : cases) {
    float Kzt = kUnset;
    ASSERT_EQ(calc_Kzt(c.z, c.H, c.exposure, c.category, &Kzt), 0) << c.category;
    EXPECT_TRUE(near_rel(Kzt, c.want, c.relative)) << c.category;
  }
}

TEST(Multipliers, K1RisesOverTheGentleRange) {
  const struct {
    char exposure;
    int32_t kind;
    float L, H;
    double want;
  } cases[] = {
      {'C', 4, 100, 20, 0.73 * 0.8},  // r = 0.2
      {'C', 4, 80, 20, 0.73},         // r = 0.25 is past the gentle range
      {'C', 4, 400, 20, 0.73},        // r = 0.05, very flat
      {'b', 5, 400, 20, 0.43},        {'D', 6, 100, 15, 0.68 * 0.6}, {'B', 2, 10, 20, 0.38},
  };
  for (const auto& c : cases) {
    float K1 = kUnset;
    ASSERT_EQ(lookup_K1(c.exposure, c.kind, c.L, c.H, &K1), 0);
    EXPECT_TRUE(near_rel(K1, c.want)) << c.exposure << c.kind << " L " << c.L;
  }
}

TEST(Multipliers, K2ByDistanceFromTheCrest) {
  const struct {
    int32_t kind;
    float L, H, x;
    int32_t side;
    double want;
  } cases[] = {
      {2, 100, 20, 50, 1, 0.75},        {2, 100, 20, 50, 0, 1 - 200.0 / 300},
      {4, 100, 20, 50, 0, 1.0},         {6, 100, 20, 50, 1, 1 - 200.0 / 300},
      {2, 100, 50, 100, 1, 0.75},       // steep: 1 - x / (8 H)
      {3, 100, 50, 60, 1, 0.6},         {2, 100, 50, 60, 0, 0.6},
      {2, 100, 20, 300, 1, 0.0},        // beyond the attenuation length
      {3, 100, 50, 1000, 0, 0.0},
  };
  for (const auto& c : cases) {
    float K2 = kUnset;
    ASSERT_EQ(lookup_K2(c.kind, c.L, c.H, c.x, c.side, &K2), 0);
    // An absolute tolerance, because some wanted values are 0, where a relative one would leave no
    // room.
    EXPECT_NEAR(K2, c.want, 1e-6) << "kind " << c.kind << " x " << c.x << " side " << c.side;
  }
}

TEST(Multipliers, K3DecaysWithHeightAndIsCutOff) {
  const struct {
    int32_t kind;
    float L, H, z;
    double want;
  } cases[] = {
      {3, 100, 20, 100, 0.0},  // z reaches L
      {3, 100, 20, 10, std::exp(-0.8)},
      {2, 100, 50, 200, 0.0},  // z reaches 4 H
      {2, 100, 50, 40, std::exp(-1.0)},
      {6, 100, 20, 5, std::exp(-0.3)},
      {5, 400, 20, 30, std::exp(-3.0)},  // very flat: the height-based constant, cut off at L
  };
  for (const auto& c : cases) {
    float K3 = kUnset;
    ASSERT_EQ(lookup_K3(c.kind, c.L, c.H, c.z, &K3), 0);
    EXPECT_NEAR(K3, c.want, 1e-6) << "kind " << c.kind << " z " << c.z;
  }
}

TEST(Kzt, ThreeMultiplierMethod) {
  Slots s;
  ASSERT_EQ(calc_Kzt_Met2(10, 20, 100, 50, 'C', 2, 1, &s.f[0], &s.f[1], &s.f[2], &s.f[3]), 0);
  // H / L is 0.2, so K1 is 0.43 x 0.8 = 0.344. With K2 = 0.75 and K3 = 0.6065 the factor is
  // 1.1565², about 1.337.
  EXPECT_TRUE(near_rel(s.f[0], 0.344));
  EXPECT_TRUE(near_rel(s.f[1], 0.75));
  EXPECT_TRUE(near_rel(s.f[2], std::exp(-0.5)));
  EXPECT_TRUE(near_rel(s.f[3], std::pow(1 + 0.344 * 0.75 * std::exp(-0.5), 2)));

  for (int32_t side : {7, -1}) {
    Slots other;
    ASSERT_EQ(calc_Kzt_Met2(10, 20, 100, 50, 'C', 2, side, &other.f[0], &other.f[1], &other.f[2], &other.f[3]), 0);
    EXPECT_EQ(other.f[1], s.f[1]) << "side " << side << " counts as 1";
    EXPECT_EQ(other.f[3], s.f[3]) << "side " << side;
  }

  Slots flat;
  // Category 1 returns before the lookups: exposure X is not rejected, and the three multipliers
  // are left unwritten, so a caller must not read them.
  ASSERT_EQ(calc_Kzt_Met2(10, 20, 100, 50, 'X', 1, 0, &flat.f[0], &flat.f[1], &flat.f[2], &flat.f[3]), 0);
  EXPECT_EQ(flat.f[3], 1.0f);
  EXPECT_EQ(flat.f[0], kUnset);
  EXPECT_EQ(flat.f[1], kUnset);
  EXPECT_EQ(flat.f[2], kUnset);
}

TEST(Kzt, NeverBelowFlatTerrainDownwindOfTheCrest) {
  for (int32_t kind = 2; kind <= 6; ++kind)
    for (float H : {20.0f, 50.0f})
      for (float x = 0; x <= 2000; x += 25) {
        Slots s;
        ASSERT_EQ(calc_Kzt_Met2(10, H, 100, x, 'C', kind, 1, &s.f[0], &s.f[1], &s.f[2], &s.f[3]), 0);
        EXPECT_GE(s.f[1], 0.0f) << "kind " << kind << " H " << H << " x " << x;
        EXPECT_GE(s.f[3], 1.0f) << "kind " << kind << " H " << H << " x " << x;
      }
  Slots far;
  // Without the floor on K2, 1 - 1000 / 200 = -4 would shrink Kzt to about 0.03.
  ASSERT_EQ(calc_Kzt_Met2(10, 20, 100, 1000, 'C', 2, 1, &far.f[0], &far.f[1], &far.f[2], &far.f[3]), 0);
  EXPECT_EQ(far.f[1], 0.0f);
  EXPECT_EQ(far.f[3], 1.0f);
}

TEST(TopographyErrors, RefusedWithResultsUntouched) {
  const auto met2 = [](float z, float H, float L, char e, int32_t kind) {
    // Copies its arguments, since the call is made later from the table.
    return [=](Slots& s) { return calc_Kzt_Met2(z, H, L, 10, e, kind, 1, &s.f[0], &s.f[1], &s.f[2], &s.f[3]); };
  };
  // A code has meaning only together with its function: 2500 is an unknown kind in lookup_K1 but a
  // bad L in lookup_K2 and lookup_K3. Kzt functions pass on the codes of their lookups and add -1
  // and -2 for z and H. These two are tested even for category 1, ahead of its early return.
  expect_refused_untouched({
      {"lookup_25 1", 2501, [](Slots& s) { return lookup_25(1, &s.f[0], &s.f[1]); }},
      {"lookup_25 5", 2505, [](Slots& s) { return lookup_25(5, &s.f[0], &s.f[1]); }},
      {"lookup_25 0", 2500, [](Slots& s) { return lookup_25(0, &s.f[0], &s.f[1]); }},
      {"lookup_25 6", 2500, [](Slots& s) { return lookup_25(6, &s.f[0], &s.f[1]); }},
      {"calc_Kzt z 0", -1, [](Slots& s) { return calc_Kzt(0, 100, 'C', 1, &s.f[0]); }},
      {"calc_Kzt H 0", -2, [](Slots& s) { return calc_Kzt(10, 0, 'C', 1, &s.f[0]); }},
      {"calc_Kzt 5", 2505, [](Slots& s) { return calc_Kzt(10, 100, 'C', 5, &s.f[0]); }},
      {"calc_Kzt 9", 2500, [](Slots& s) { return calc_Kzt(10, 100, 'C', 9, &s.f[0]); }},
      {"calc_Kzt exposure", 2400, [](Slots& s) { return calc_Kzt(10, 100, 'X', 2, &s.f[0]); }},
      {"lookup_K1 kind 1", 2501, [](Slots& s) { return lookup_K1('X', 1, 0, 20, &s.f[0]); }},
      {"lookup_K1 kind 0", 2500, [](Slots& s) { return lookup_K1('C', 0, 100, 20, &s.f[0]); }},
      {"lookup_K1 kind 7", 2500, [](Slots& s) { return lookup_K1('C', 7, 100, 20, &s.f[0]); }},
      {"lookup_K1 L 0", 2503, [](Slots& s) { return lookup_K1('X', 2, 0, 20, &s.f[0]); }},
      {"lookup_K1 exposure", 2502, [](Slots& s) { return lookup_K1('X', 2, 100, 20, &s.f[0]); }},
      {"lookup_K2 L 0", 2500, [](Slots& s) { return lookup_K2(1, 0, 0, 10, 1, &s.f[0]); }},
      {"lookup_K2 H 0", 2501, [](Slots& s) { return lookup_K2(1, 100, 0, 10, 1, &s.f[0]); }},
      {"lookup_K2 kind 1", 2503, [](Slots& s) { return lookup_K2(1, 100, 20, 10, 1, &s.f[0]); }},
      {"lookup_K2 kind 7", 2502, [](Slots& s) { return lookup_K2(7, 100, 20, 10, 1, &s.f[0]); }},
      {"lookup_K3 L 0", 2500, [](Slots& s) { return lookup_K3(1, -5, 0, 10, &s.f[0]); }},
      {"lookup_K3 H 0", 2501, [](Slots& s) { return lookup_K3(1, 100, -1, 10, &s.f[0]); }},
      {"lookup_K3 kind 1", 2503, [](Slots& s) { return lookup_K3(1, 100, 20, 10, &s.f[0]); }},
      {"lookup_K3 kind 0", 2502, [](Slots& s) { return lookup_K3(0, 100, 20, 10, &s.f[0]); }},
      {"calc_Kzt_Met2 z 0", -1, met2(0, 20, 100, 'C', 1)},
      {"calc_Kzt_Met2 H 0", -2, met2(10, 0, 100, 'C', 1)},
      {"calc_Kzt_Met2 kind 7", 2500, met2(10, 20, 100, 'C', 7)},
      {"calc_Kzt_Met2 L 0", 2503, met2(10, 20, 0, 'C', 2)},
      {"calc_Kzt_Met2 exposure", 2502, met2(10, 20, 100, 'X', 2)},
  });
}
