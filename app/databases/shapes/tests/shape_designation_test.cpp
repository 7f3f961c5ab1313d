#include "shape_designation.h"

#include <gtest/gtest.h>

using namespace ShapeDesignation;

TEST(ShapeDesignation, ConvertsWithEachTypesFactors) {
  struct Case {
    const char* type;
    const char* from;
    bool toMetric;
    const char* want;
  };
  // Lengths at 25.4 mm an inch, weights at 1.488 kg/m a lb/ft, each rounded to 2 decimals half to
  // even: 8 x 25.4 = 203.2, 31 x 1.488 = 46.128; 2.5 x 25.4 = 63.5, 3/16 x 25.4 = 4.7625 -> 4.76 and
  // back 4.76 / 25.4 = 0.1874 -> 0.19; 2-1/4 x 25.4 = 57.15; 3/8 x 25.4 = 9.525, a tie -> 9.52.
  const Case cases[] = {
      {"WIDEFLANGE", "W8x31", true, "W203.2x46.13"},
      {"WIDEFLANGE", "W203.2x46.13", false, "W8x31"},
      {"ANGLE", "L2-1/2x2-1/2x3/16", true, "L63.5x63.5x4.76"},
      {"ANGLE", "L63.5x63.5x4.76", false, "L2.5x2.5x0.19"},
      {"CHANNEL", "C15x50", true, "C381x74.4"},
      {"PLATE", "PL1/4x3/16", true, "PL6.35x4.76"},
      {"HOLLOW", "HSS4x20x3/8", true, "HSS101.6x508x9.52"},
      {"TUBE", "PIPE8x0.5", true, "PIPE203.2x12.7"},
      {"SROUND", "SR1/4", true, "SR6.35"},
      {"SROUND", "SR2-1/4", true, "SR57.15"},
      {"SROUND", "SR57.15", false, "SR2.25"},
      {"T", "WT22x145", true, "WT558.8x215.76"},
      {"ANGLE", "L4x4x1/4x5", true, "L101.6x101.6x6.35x0"},  // a fourth number has no factor
      {"WIDEFLANGE", "W8X31", true, "W0"},                   // a capital X does not split
      {"WIDEFLANGE", "  W8x31 ", true, "W203.2x46.13"},
      {"ANGLE", "   ", true, ""},
      {"BOX", "B2x2", true, "B0x0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertDesignation(c.type, c.from, c.toMetric), c.want) << c.type << " " << c.from;
}

TEST(ShapeDesignation, FactorsAndExamples) {
  EXPECT_EQ(GetConversionFactor("T", 2), 1.488f);
  EXPECT_EQ(GetConversionFactor("T", 3), -1);
  EXPECT_EQ(GetConversionFactor("SROUND", 0), -1);
  EXPECT_EQ(GetConversionFactor("angle", 1), -1);
  EXPECT_EQ(ExampleDesignation("HOLLOW"), "HSS4x20x3/8");
  EXPECT_EQ(ExampleDesignation("BOX"), "");
}
