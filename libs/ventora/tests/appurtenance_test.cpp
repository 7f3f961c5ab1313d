/*
 * Checks the coefficients of flat members (kind 1) and round members (kind 2) from four lookup
 * functions against values worked out by hand. The case tables step through aspect ratios, flow
 * ranges and forced subcritical flow, and each call starts from kUnset so that a result left
 * unwritten does not pass for a computed one. The last test covers refused arguments, checking the
 * status together with what happens to the result.
 */
#include <cmath>

#include "result_slots.h"
#include "ventora.h"

using namespace ventora_test;

TEST(AppurtenanceTia, FlatAndRoundByAspectAndFlow) {
  // The width is 1 in all these cases, so len is also the aspect ratio. A flat member of ratio 10
  // lies 3/18 of the way from 1.4 at 7 to 2.0 at 25, which makes 1.5.
  struct Case {
    int32_t kind;
    float len, wid, C, r;
    uint8_t sub;
    double want, relative;
  };
  // For round members C = 20, 48 and 70 land in the subcritical, transitional and supercritical
  // ranges. An r of 0.15 raises 0.6 by 15 % to 0.69, while 0.3 imposes the subcritical 0.7 even at
  // C = 100.
  const Case tia222g[] = {
      {1, 10, 1, 48, 0, 0, 1.4 + 0.6 * 3 / 18, 1e-6},  // ar 10
      {1, 2, 1, 48, 0, 0, 1.2, 1e-6},
      {1, 30, 1, 48, 0, 0, 2.0, 1e-6},
      {2, 2, 1, 20, 0, 0, 0.7, 1e-6},
      {2, 2, 1, 48, 0, 0, 0.5752, 1e-4},  // 3.76 / 48^0.485
      {2, 7, 1, 48, 0, 0, 3.37 / std::pow(48.0, 0.415), 1e-6},
      {2, 25, 1, 48, 0, 0, 0.8, 1e-6},    // 38.4 / 48
      {2, 2, 1, 70, 0, 0, 0.5, 1e-6},
      {2, 30, 1, 70, 0, 0, 0.6, 1e-6},
      {2, 30, 1, 70, 0.15f, 0, 0.69, 1e-6},
      {2, 2, 1, 100, 0, 1, 0.7, 1e-6},    // forced subcritical
      {2, 2, 1, 100, 0.3f, 0, 0.7, 1e-6},
      // r = 0.2f is above 0.2 in double: subcritical values, and still raised by 30 %.
      {2, 2, 1, 48, 0.2f, 0, 0.7 * 1.3, 1e-6},
      {1, 2, 1, 48, 0.15f, 0, 1.2, 1e-6},  // r does not act on flat members
  };
  for (const Case& c : tia222g) {
    float Ca = kUnset;
    ASSERT_EQ(lookup_28(c.kind, c.len, c.wid, c.C, c.r, c.sub, &Ca), 0);
    EXPECT_TRUE(near_rel(Ca, c.want, c.relative)) << "kind " << c.kind << " ar " << c.len << " C " << c.C << " r " << c.r;
  }
  // The ranges lie higher here, so C = 30, 60 and 80 stand for the three of them. An r of 0.25
  // gives the plain subcritical 1.2, without a raise.
  const Case tia222h[] = {
      {1, 10, 1, 60, 0, 0, 1.5, 1e-6},
      {2, 2, 1, 30, 0, 0, 0.7, 1e-6},
      {2, 2, 1, 60, 0, 0, 4.14 / std::pow(60.0, 0.485), 1e-6},
      {2, 25, 1, 60, 0, 0, 46.8 / 60, 1e-6},
      {2, 2, 1, 80, 0, 0, 0.5, 1e-6},
      {2, 25, 1, 60, 0.15f, 0, 46.8 / 60 * 1.15, 1e-6},
      {2, 25, 1, 60, 0.25f, 0, 1.2, 1e-6},
  };
  for (const Case& c : tia222h) {
    float Ca = kUnset;
    ASSERT_EQ(lookup_222H_29(c.kind, c.len, c.wid, c.C, c.r, c.sub, &Ca), 0);
    EXPECT_TRUE(near_rel(Ca, c.want, c.relative)) << "kind " << c.kind << " ar " << c.len << " C " << c.C;
  }
}

TEST(AppurtenanceS37, TransitionalMeetsNeighboursAtTheBounds) {
  const struct {
    float ar;
    double want;
  } at_lower[] = {{2, 0.70}, {7, 0.80}, {25, 1.22}};
  // The curves meet the neighbouring constants only roughly, hence the absolute tolerance of 0.01:
  // at ratio 2, 1.47 / 3.25^0.63 is about 0.6996 against 0.70.
  for (const auto& c : at_lower) {
    float Ca = kUnset;
    ASSERT_EQ(lookup_S37_13_2(2, c.ar, 1, 3.25f, 0, &Ca), 0);
    EXPECT_NEAR(Ca, c.want, 0.01) << c.ar;
  }
  // The pair at ratio 2 and C = 10 differs only in sub, which lifts the result from 0.45 to 0.7.
  const struct {
    float ar, C;
    uint8_t sub;
    double want;
  } cases[] = {
      {2, 1, 0, 0.7},     {30, 1, 0, 1.2},  {30, 10, 0, 0.5}, {2, 10, 0, 0.45}, {2, 10, 1, 0.7},
      {2, 5, 0, 1.47 / std::pow(5.0, 0.63)}, {10, 2, 0, 0.8 + 0.4 * 3 / 18},
  };
  for (const auto& c : cases) {
    float Ca = kUnset;
    ASSERT_EQ(lookup_S37_13_2(2, c.ar, 1, c.C, c.sub, &Ca), 0);
    EXPECT_TRUE(near_rel(Ca, c.want)) << "ar " << c.ar << " C " << c.C;
  }
}

TEST(AppurtenanceS37, EighteenRunsToAspectFortyAndFlatBySection) {
  struct Case {
    int32_t kind;
    float sel, ar, d1, d2, C;
    double want;
  };
  // Round members interpolate from ratio 7 to 40, hence the 33. For flat ones d2 / d1 picks the
  // row: 1 or less is row A, 2 or more row B, and 1.5 gives (1.2 + 0.9) / 2 = 1.05. A positive
  // selector lowers these two rows to 0.9 and 0.7.
  const Case cases[] = {
      {2, 0, 30, 1, 1, 1, 0.8 + 0.4 * 23 / 33},  // lookup_S37_13_2 gives 1.2 here
      {2, 0, 40, 1, 1, 1, 1.2},
      {1, 0, 2, 1, 1.5f, 48, 1.05},  // halfway between rows A and B
      {1, 0, 2, 2, 1, 48, 1.2},      // row A
      {1, 0, 2, 1, 2, 48, 0.9},      // row B
      {1, 0.5f, 2, 1, 3, 48, 0.7},   // positive selector, row B
      {1, 0.5f, 2, 1, 1, 48, 0.9},   // positive selector, row A
      {1, 0, 40, 1, 1.5f, 48, 1.75},
      {1, 0, 2, 0, 1, 48, 1.2},      // no section shape: row A
      {1, -1, 2, 1, -1, 48, 1.2},
  };
  for (const Case& c : cases) {
    float Ca = kUnset;
    ASSERT_EQ(lookup_S37_18_2(c.kind, c.sel, c.ar, 1, c.d1, c.d2, c.C, 0, &Ca), 0);
    EXPECT_TRUE(near_rel(Ca, c.want)) << "kind " << c.kind << " sel " << c.sel << " ar " << c.ar << " d " << c.d1
                                      << "x" << c.d2;
  }
}

// The first case has both sizes at zero and expects 1, which fixes that the width is checked
// before the length. Kind 9 with a bad size expects 1 or 2, so the sizes also come before the
// kind.
TEST(AppurtenanceErrors, RefusedWithResultsUntouched) {
  expect_refused_untouched({
      {"lookup_28 wid first", 1, [](Slots& s) { return lookup_28(1, 0, 0, 48, 0, 0, &s.f[0]); }},
      {"lookup_28 len", 2, [](Slots& s) { return lookup_28(1, -1, 1, 48, 0, 0, &s.f[0]); }},
      {"lookup_222H_29 wid", 1, [](Slots& s) { return lookup_222H_29(9, 1, -1, 48, 0, 0, &s.f[0]); }},
      {"lookup_222H_29 len", 2, [](Slots& s) { return lookup_222H_29(9, 0, 1, 48, 0, 0, &s.f[0]); }},
      {"lookup_S37_13_2 wid", 1, [](Slots& s) { return lookup_S37_13_2(1, 1, 0, 4, 0, &s.f[0]); }},
      {"lookup_S37_13_2 len", 2, [](Slots& s) { return lookup_S37_13_2(1, 0, 1, 4, 0, &s.f[0]); }},
      {"lookup_S37_18_2 wid", 1, [](Slots& s) { return lookup_S37_18_2(1, 0, 1, 0, 1, 1, 4, 0, &s.f[0]); }},
      {"lookup_S37_18_2 len", 2, [](Slots& s) { return lookup_S37_18_2(1, 0, 0, 1, 1, 1, 4, 0, &s.f[0]); }},
  });
  // An unknown kind is found after the coefficient has been cleared.
  const auto kind3 = {+[](float* Ca) { return lookup_28(3, 2, 1, 48, 0, 0, Ca); },
                      +[](float* Ca) { return lookup_222H_29(0, 2, 1, 48, 0, 0, Ca); },
                      +[](float* Ca) { return lookup_S37_13_2(3, 2, 1, 4, 0, Ca); },
                      +[](float* Ca) { return lookup_S37_18_2(3, 0, 2, 1, 1, 1, 4, 0, Ca); }};
  // The unary plus turns each lambda into a plain function pointer, which gives the list a single
  // element type.
  for (const auto& call : kind3) {
    float Ca = kUnset;
    EXPECT_EQ(call(&Ca), 3);
    EXPECT_EQ(Ca, 0.0f);
  }
}
