/*
 * Checks the text helpers of the report: blank cleaning, splitting, fractions, integers and colour
 * indexes, mostly through tables of input and expected output.
 */
#include "report_text.h"

#include <gtest/gtest.h>

using Pieces = std::vector<std::string>;

// Tabs and NUL characters count as blanks, runs shrink to one blank and the ends are trimmed; the
// argument itself is changed too.
TEST(ReportText, NormalizeBlanksCleansAndKeepsTheResult) {
  std::string text = std::string(" \tone  two\t") + '\0' + "three \t ";
  EXPECT_EQ(modCommon::NormalizeBlanks(text), "one two three");
  EXPECT_EQ(text, "one two three");
  std::string nulEnds = std::string(1, '\0') + "a" + '\0';
  EXPECT_EQ(modCommon::NormalizeBlanks(nulEnds), "a");
}

// An empty piece survives at the start or in the middle, but a trailing separator adds none. In
// these cases a longer separator loses one character per cut, so a;;b at ;; gives a and ;b.
TEST(ReportText, SplitText) {
  struct Case {
    const char* text;
    const char* separator;
    bool clean;
    Pieces want;
  };
  const Case cases[] = {
      {"a,,b", ",", false, {"a", "", "b"}},
      {",a", ",", false, {"", "a"}},
      {"", ",", false, {""}},
      {"a,b,", ",", false, {"a", "b"}},
      {"a, b", ",", false, {"a", " b"}},
      {"  a ,\tb ", ",", true, {"a ", " b"}},
      {"a b   c", " ", false, {"a", "b", "", "", "c"}},
      {"a b   c d", "   ", false, {"a", "b", "  c d"}},
      {"a;;b", ";;", false, {"a", ";b"}},
  };
  for (const auto& c : cases) {
    // The old entry shows that the list is replaced, not extended.
    Pieces pieces{"old"};
    const std::string text = c.text;
    SplitText(text, c.separator, pieces, c.clean);
    EXPECT_EQ(pieces, c.want) << '"' << c.text << "\" at \"" << c.separator << '"';
    EXPECT_EQ(text, c.text);
  }
}

// Fractions are rounded to 64ths and reduced: 2.999 rounds to 2 and 64/64, which carries to 3.
// Text that is no plain number gives an empty string.
TEST(ReportText, FractionText) {
  struct Case {
    double value;
    bool dash;
    const char* want;
  };
  const Case cases[] = {
      {2.5, true, "2-1/2"},   {0.375, true, "  3/8"}, {3, true, "3"},   {2.999, true, "3"},
      {0.999, true, "1"},     {0.5, true, "  1/2"},   {2.5, false, "2  1/2"},
      {1.1875, true, "1-3/16"}, {0, true, "0"},       {-2.5, true, "-2-1/2"}, {-0.375, true, "  -3/8"},
  };
  for (const auto& c : cases) EXPECT_EQ(modCommon::FractionText(c.value, 64, c.dash), c.want) << c.value;
  EXPECT_EQ(modCommon::FractionText(0.375f, 64, true), "  3/8");
  EXPECT_EQ(modCommon::FractionText("N/A", 64, true), "");
  EXPECT_EQ(modCommon::FractionText("1e5", 64, true), "");
}

TEST(ReportText, IntegersAndColourIndexes) {
  EXPECT_EQ(modCommon::IntToText(0), "0");
  EXPECT_EQ(modCommon::IntToText(-20), "-20");
  EXPECT_EQ(modCommon::LngToText(10640), "10640");
  EXPECT_EQ(modCommon::ColorIndexOf(0), 1);
  EXPECT_EQ(modCommon::ColorIndexOf(0xFFFFFF), 2);
}
