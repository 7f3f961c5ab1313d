/*
 * Checks the pole force coefficients of three code editions, looked up by number of sides n and
 * flow parameter C. Polygon rows are anchored at certain side counts, and a count in between is
 * interpolated on the angle 360 / n, not on n. The rows probe the limits of C, the jump from
 * polygon to round, and the ratios that raise the coefficient or force low flow. The last test
 * ties the two tables of the newest edition together through their selector argument.
 */
#include <cmath>

#include "result_slots.h"
#include "ventora.h"

using namespace ventora_test;

namespace {

struct Case {
  int32_t n;
  float C;
  double want, relative;
};

// 2 to 7 sides, from 1.2 at 45 degrees to 2.0 at 180.
double few_sided(int32_t n) { return 1.2 + 0.8 * (360.0 / n - 45) / 135; }

}  // namespace

TEST(PoleTia222G, RowsBetweenAnchors) {
  struct GCase {
    int32_t n;
    float C, r;
    uint8_t sub;
    double want, relative;
  };
  // At C = 100, ten sides have an angle of 36 degrees, between 30 (1.0) and 45 (1.2), so the
  // result is 1.0 + 0.2 x 6 / 15 = 1.08. Counts above 18 or below 2 use the round row. Setting sub
  // forces the low-flow value: 12 sides at C = 100 go from 1.0 to 1.2. A ratio of 0.15 turns the
  // round 0.8 at C = 48 into 0.92.
  const GCase cases[] = {
      {2, 48, 0, 0, 2.0, 1e-6},
      {4, 48, 0, 0, 1.4667, 5e-5},
      {4, 10, 0, 0, few_sided(4), 1e-6},  // whatever C
      {4, 100, 0, 1, few_sided(4), 1e-6},
      {6, 48, 0, 0, 1.2889, 5e-5},
      {12, 48, 0, 0, 1.0802, 5e-5},       // 2.99 / 48^0.263
      {10, 100, 0, 0, 1.08, 1e-6},
      {12, 20, 0, 0, 1.2, 1e-6},
      {12, 31.9f, 0, 0, 1.2, 1e-6},
      {16, 48, 0, 0, 12.6 / std::pow(48.0, 0.678), 1e-6},
      {14, 100, 0, 0, 0.75 + 0.25 * (360.0 / 14 - 22.5) / 7.5, 1e-6},
      {18, 100, 0, 0, 0.65, 1e-6},
      {17, 48, 0, 0, 25.8 / std::pow(48.0, 0.885) +
                          (12.6 / std::pow(48.0, 0.678) - 25.8 / std::pow(48.0, 0.885)) * (360.0 / 17 - 20) / 2.5,
       1e-6},
      {20, 48, 0, 0, 0.8, 1e-6},
      {20, 32, 0, 0, 1.2, 1e-6},          // transitional from C = 32 on
      {20, 64, 0, 0, 0.6, 1e-6},
      {1, 100, 0, 0, 0.6, 1e-6},
      {-3, 100, 0, 0, 0.6, 1e-6},
      {20, 48, 0.15f, 0, 0.92, 1e-6},
      {20, 48, 0.2f, 0, 0.8 * 1.3, 1e-6},  // r = 0.2f is not above 0.2 here
      {12, 100, 0.3f, 0, 1.2, 1e-6},       // subcritical, no multiplier
      {12, 100, 0, 1, 1.2, 1e-6},
  };
  for (const GCase& c : cases) {
    float Ca = kUnset;
    lookup_27(c.n, c.C, c.r, c.sub, &Ca);
    EXPECT_TRUE(near_rel(Ca, c.want, c.relative)) << c.n << " sides, C " << c.C << " r " << c.r;
  }
}

TEST(PoleEia222F, SixteenSidesIsTheLastPolygon) {
  // The coefficient jumps up on entering the middle range: 12 sides have 1.2 at C = 31 but 12.5 /
  // 32^0.6 = 1.5625 at 32. Above 16 sides nothing is blended; 17 takes the round value directly.
  const Case cases[] = {
      {16, 48, 0.72 + 16 / 44.8, 1e-6},  // about 1.0771
      {17, 100, 0.59, 1e-6},             // round row
      {18, 48, 130 / std::pow(48.0, 1.3), 1e-6},
      {12, 100, 1.03, 1e-6},
      {32, 32, 1.4363, 5e-5},            // round: the coefficient steps at C = 32
      {12, 32, 1.5625, 1e-6},
      {12, 31, 1.2, 1e-6},
      {0, 31, 1.2, 1e-6},
      {4, 10, few_sided(4), 1e-6},
      {14, 48, 0.72 + 16 / 44.8 + (12.5 / std::pow(48.0, 0.6) - 0.72 - 16 / 44.8) * (360.0 / 14 - 22.5) / 7.5, 1e-6},
  };
  for (const Case& c : cases) {
    float Ca = kUnset;
    // The 123 stands for an argument that enters none of the wanted values.
    lookup_222F_tbl1(c.n, c.C, 123, &Ca);
    EXPECT_TRUE(near_rel(Ca, c.want, c.relative)) << c.n << " sides, C " << c.C;
  }
}

TEST(PoleTia222H, MainTableAndMultipliers) {
  // Kept at full precision so the multiplier rows can use 1e-6; the rounded 1.0367 needs a looser
  // tolerance.
  const double twelve60 = 4.12 / std::pow(60.0, 0.337);
  const struct {
    int32_t n;
    float C, p, q;
    uint8_t sub;
    double want, relative;
  } cases[] = {
      {12, 60, 0, 0, 0, 1.0367, 5e-5},
      {12, 60, 0, 0, 0, twelve60, 1e-6},
      {18, 70, 0, 0, 0, 0.789, 5e-4},
      {0, 78, 0, 0, 0, 0.6, 1e-6},
      {0, 39, 0, 0, 0, 1.2, 1e-6},       // C = 39 is still subcritical
      {0, 80, 0, 0, 0, 0.6, 1e-6},
      {16, 100, 0, 0, 0, 0.75, 1e-6},
      {4, 60, 0, 0, 0, few_sided(4), 1e-6},
      {4, 60, 0, 0, 1, few_sided(4), 1e-6},
      {12, 60, 0.3f, 0, 0, 1.2375, 1e-6},          // 1.2 x 1.03125
      {12, 60, 0, 0.15f, 0, twelve60 * 1.15, 1e-6},
      {12, 60, 0, 0.25f, 0, 1.2, 1e-6},
      // p = 0.2f: not above 0.2 in single, above it in double, so neither subcritical nor raised by q.
      {12, 60, 0.2f, 0.15f, 0, twelve60, 1e-6},
      // q = 0.2f: above 0.2 in double (subcritical) and not above it in single (raised by 30 %).
      {12, 60, 0, 0.2f, 0, 1.2 * 1.3, 1e-6},
  };
  for (const auto& c : cases) {
    float Ca = kUnset;
    // The third argument is the table selector, and a positive value stays in the main table.
    lookup_222H_28(c.n, c.C, 1, c.p, c.q, c.sub, &Ca);
    EXPECT_TRUE(near_rel(Ca, c.want, c.relative)) << c.n << " sides, C " << c.C << " p " << c.p << " q " << c.q;
  }
}

TEST(PoleTia222H, SecondTable) {
  const struct {
    int32_t n;
    float C;
    uint8_t sub;
    double want;
  } cases[] = {
      {12, 60, 1, 1.2},  {13, 60, 1, 1.1},  {0, 60, 1, 1.1},  {4, 60, 1, 1.2},
      {4, 10, 0, 1.2},   {4, 100, 0, 1.2},  {16, 20, 0, 1.1}, {14, 20, 0, 1.1 + 0.1 * (360.0 / 14 - 22.5) / 7.5},
      {0, 100, 0, 0.45}, {0, 39, 0, 1.1},   {0, 60, 0, 124 / std::pow(60.0, 1.29)},
      {12, 60, 0, 7.43 / std::pow(60.0, 0.498)}, {10, 100, 0, 0.85 + 0.35 * 6 / 15},
  };
  for (const auto& c : cases) {
    float Ca = kUnset;
    // Ratios of 0.5 would force low flow in the main table. Here they must have no effect: the
    // round row at C = 100 stays at 0.45.
    lookup_222H_28b(c.n, c.C, 1, 0.5f, 0.5f, c.sub, &Ca);
    EXPECT_TRUE(near_rel(Ca, c.want)) << c.n << " sides, C " << c.C << " sub " << int(c.sub);
  }
}

TEST(PoleTia222H, ZeroSelectorHandsOverToTheSecondTable) {
  for (int32_t n : {0, 4, 10, 12, 14, 18, 30})
    for (float C : {20.0f, 39.0f, 60.0f, 100.0f})
      for (uint8_t sub : {0, 1})
        for (float s : {0.0f, -2.0f}) {
          float main = kUnset, second = kUnset;
          lookup_222H_28(n, C, s, 0.3f, 0.15f, sub, &main);
          lookup_222H_28b(n, C, s, 0.3f, 0.15f, sub, &second);
          EXPECT_EQ(main, second) << n << " sides, C " << C;
        }
}
