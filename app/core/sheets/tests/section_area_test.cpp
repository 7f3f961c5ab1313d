#include "section_area.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::int32_t code;
  float a, b, c, d;
  double want;
};

// Areas worked by hand from each shape's formula.
const Case kAreas[] = {
    {1, 2, 0, 0, 0, 0.7854 * 2 * 2},                     // B takes A
    {1, 0, 3, 0, 0, 0.7854 * 3 * 3},                     // A takes B
    {1, 0, 0, 1, 1, -1},                                  // no diameter at all
    {2, 4, 4, 0.5, 0.5, 0.7854 * (16 - 9)},              // tube of wall 0.5
    {2, 0, 0, 0.5, 0.5, -1},
    {3, 0, 2, 3, 3, 3 * 2},                              // A takes C
    {3, 2, 0, 3, 3, 2 * 3},                              // B takes C
    {4, 0, 5, 0.5, 0.5, 0.5 * 0.5},                      // A takes C
    {4, 2, 5, 0, 0, 2 * 5},                              // C takes B
    {4, 0, 5, 0, 0, -1},                                 // A and C both zero
    {5, 3, 2, 0.25, 0.25, 1.1875},
    {6, 6, 2, 0.25, 0.375, 6 * 0.25 + 2 * 0.375 * 1.75},
    {7, 4, 3, 0.5, 0.5, 2 * 0.5 * (7 - 1.645)},
    {8, 10, 5, 0.25, 0.5, 2 * 5 * 0.5 + 9 * 0.25},
    {9, 1, 1, 1, 1, 0},
    {0, 1, 1, 1, 1, 0},
};

TEST(CalcSectionArea, AreaPerShapeCode) {
  for (const Case& k : kAreas)
    EXPECT_FLOAT_EQ(General::CalcSectionArea(k.code, k.a, k.b, k.c, k.d), static_cast<float>(k.want))
        << "code " << k.code << " A " << k.a << " B " << k.b << " C " << k.c;
}

}  // namespace
