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
  const Case cases[] = {
      {"WIDEFLANGE", "W8x31", true, "W203.05x46.13"},
      {"WIDEFLANGE", "W203.05x46.13", false, "W8x31"},
      {"ANGLE", "L2-1/2x2-1/2x3/16", true, "L63.45x63.45x4.76"},
      {"ANGLE", "L63.45x63.45x4.76", false, "L2.5x2.5x0.19"},
      {"CHANNEL", "C15x50", true, "C380.71x74.4"},
      {"PLATE", "PL1/4x3/16", true, "PL6.35x4.76"},
      {"HOLLOW", "HSS4x20x3/8", true, "HSS101.52x507.61x9.52"},
      {"TUBE", "PIPE8x0.5", true, "PIPE203.05x12.69"},
      {"SROUND", "SR1/4", true, "SR6.35"},
      {"T", "WT22x145", true, "WT558.38x215.76"},
      {"ANGLE", "L4x4x1/4x5", true, "L101.52x101.52x6.35x0"},  // a fourth number has no factor
      {"WIDEFLANGE", "W8X31", true, "W0"},                     // a capital X does not split
      {"WIDEFLANGE", "  W8x31 ", true, "W203.05x46.13"},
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
