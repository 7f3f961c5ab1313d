/*
 * Checks the ice functions: height factor, thickness from that factor, and the cross-section area
 * of an ice ring. The factor and thickness calls return a status and write through their last
 * pointer, so results start at kUnset and are compared only after a status of 0. The final test
 * runs failing calls and demands that their slots keep the marker.
 */
#include <cmath>

#include "result_slots.h"
#include "ventora.h"

using namespace ventora_test;

TEST(IceEscalation, PowerOfHeightWithBounds) {
  // The plain value is (z / 33)^0.1, and the two columns bound it differently. At z = 10 the
  // 0.8875 stands in tia but is raised to 0.9 in s37; at 400 the 1.2834 is still below the 1.4 cap
  // of tia but above the 1.25 cap of s37.
  const struct {
    float z;
    double tia, s37;
  } cases[] = {
      {33, 1.0, 1.0},
      {0, 0.0, 0.9},      // no lower bound in TIA-222-G
      {10, std::pow(10 / 33.0, 0.1), 0.9},  // about 0.8875
      {100, std::pow(100 / 33.0, 0.1), std::pow(100 / 33.0, 0.1)},
      {400, std::pow(400 / 33.0, 0.1), 1.25},  // about 1.2834
      {1000, 1.4, 1.25},  // about 1.4065
  };
  for (const auto& c : cases) {
    float tia = kUnset, s37 = kUnset;
    ASSERT_EQ(calc_Kiz(c.z, &tia), 0);
    ASSERT_EQ(calc_S37_Kiz(c.z, &s37), 0);
    EXPECT_NEAR(tia, c.tia, 1e-6) << c.z;
    EXPECT_NEAR(s37, c.s37, 1e-6) << c.z;
  }
}

TEST(DesignIce, ThicknessByClassAndCategory) {
  struct Case {
    float ti, Kzt, Kiz;
    int32_t cls;
    double want;
  };
  // The last row works out as 2 x 0.75 x 1.25 x 1.2 = 2.25, times 1.5^0.35, about 2.593.
  const Case tia222g[] = {
      {1, 1, 1, 2, 2.0},
      {1, 1, 1, 3, 2.5},
      {1, 2, 1, 2, 2 * std::pow(2.0, 0.35)},  // about 2.549
      {0.75f, 1.5f, 1.2f, 3, 2 * 0.75 * 1.25 * 1.2 * std::pow(1.5, 0.35)},
  };
  for (const Case& c : tia222g) {
    float tiz = kUnset;
    ASSERT_EQ(calc_tiz(c.ti, 0, c.Kzt, c.Kiz, c.cls, &tiz), 0) << c.cls;
    EXPECT_TRUE(near_rel(tiz, c.want)) << c.cls;
  }
  // Unlike the table above, there is no leading factor of 2.
  const Case tia222h[] = {
      {1, 1, 1, 2, 1.0},
      {1, 1, 1, 3, 1.15},
      {1, 1, 1, 4, 1.25},
      {0.5f, 1.3f, 1.1f, 4, 0.5 * 1.25 * 1.1 * std::pow(1.3, 0.35)},
  };
  for (const Case& c : tia222h) {
    float tiz = kUnset;
    ASSERT_EQ(calc_222H_tiz(c.ti, 5, c.Kzt, c.Kiz, c.cls, &tiz), 0) << c.cls;
    EXPECT_TRUE(near_rel(tiz, c.want)) << c.cls;
  }
  float tiz = kUnset;
  ASSERT_EQ(calc_S37_tiz(2, 1.5f, &tiz), 0);
  EXPECT_EQ(tiz, 3.0f);
}

TEST(IceArea, RingAroundARoundMember) {
  float Aiz = kUnset;
  // Area is pi x t x (D + t), so t = 1 on D = 2 gives 3 pi.
  calc_Aiz(1, 2, &Aiz);
  EXPECT_FLOAT_EQ(Aiz, 9.4247775f);
  calc_Aiz(0.5f, 0, &Aiz);
  EXPECT_TRUE(near_rel(Aiz, 0.25 * 3.1415925));
}

TEST(IceErrors, RefusedWithResultsUntouched) {
  // Rows with several bad arguments fix the order of the checks: the second argument, then the
  // thickness, then the class.
  expect_refused_untouched({
      {"calc_Kiz z<0", -1, [](Slots& s) { return calc_Kiz(-1, &s.f[0]); }},
      {"calc_S37_Kiz z<0", -1, [](Slots& s) { return calc_S37_Kiz(-0.1f, &s.f[0]); }},
      {"calc_tiz aux first", -1, [](Slots& s) { return calc_tiz(-1, -1, 1, 1, 4, &s.f[0]); }},
      {"calc_tiz ti<0", -2, [](Slots& s) { return calc_tiz(-1, 0, 1, 1, 4, &s.f[0]); }},
      {"calc_tiz class 4", 20, [](Slots& s) { return calc_tiz(1, 0, 1, 1, 4, &s.f[0]); }},
      {"calc_tiz class 0", 20, [](Slots& s) { return calc_tiz(1, 0, 1, 1, 0, &s.f[0]); }},
      // Class 1 has no ice-thickness factor: no negative thickness reported as success.
      {"calc_tiz class 1", 20, [](Slots& s) { return calc_tiz(1, 0, 1, 1, 1, &s.f[0]); }},
      {"calc_222H_tiz aux first", -1, [](Slots& s) { return calc_222H_tiz(-1, -2, 1, 1, 9, &s.f[0]); }},
      {"calc_222H_tiz ti<0", -2, [](Slots& s) { return calc_222H_tiz(-1, 0, 1, 1, 9, &s.f[0]); }},
      {"calc_222H_tiz category 5", 20, [](Slots& s) { return calc_222H_tiz(1, 0, 1, 1, 5, &s.f[0]); }},
      {"calc_222H_tiz category 1", 20, [](Slots& s) { return calc_222H_tiz(1, 0, 1, 1, 1, &s.f[0]); }},
      {"calc_S37_tiz t<0", -2, [](Slots& s) { return calc_S37_tiz(-1, 1, &s.f[0]); }},
  });
}
