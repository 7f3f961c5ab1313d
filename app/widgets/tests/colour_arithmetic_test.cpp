#include "colour_arithmetic.h"

#include <gtest/gtest.h>

namespace {

SystemColours Desktop() {
  SystemColours c;
  for (int i = 0; i < SystemColours::kCount; ++i) c.values[i] = RGB(i, 2 * i, 3 * i);
  c.values[0x0F] = RGB(212, 208, 200);  // button face
  c.values[0x05] = 0xFFFFFF;
  return c;
}

TEST(ColourArithmetic, TranslateColor) {
  const SystemColours desk = Desktop();
  struct Case { ColourValue in, want; };
  const Case cases[] = {{0x00123456, 0x00123456},
                        {SystemColour::ButtonFace, RGB(212, 208, 200)},
                        {SysColour(0x10), RGB(16, 32, 48)},
                        {SysColour(31), -1},      // past the table
                        {-1, -1},
                        {0x01000005, -1},         // a palette index with no palette
                        {0x02AABBCC, 0x00AABBCC}};
  for (auto c : cases) EXPECT_EQ(TranslateColor(c.in, desk), c.want) << std::hex << c.in;
}

TEST(ColourArithmetic, GetRGB) {
  EXPECT_EQ(GetRGB(0x0000FF00, 2), 255);
  EXPECT_EQ(GetRGB(0x00123456, 1), 0x56);
  EXPECT_EQ(GetRGB(0x00123456, 3), 0x12);
  EXPECT_EQ(GetRGB(0x0000FF00, 4), 0);
  EXPECT_EQ(GetRGB(SystemColour::ButtonFace, 1), 0);
  EXPECT_EQ(GetRGB(-1, 1), 0);
}

TEST(ColourArithmetic, Blends) {
  const SystemColours desk = Desktop();
  EXPECT_EQ(AlphaBlend(0xFFFFFF, 0, 128, desk), 0x808080);
  EXPECT_EQ(AlphaBlend(0xFFFFFF, 0, 255, desk), 0xFFFFFF);
  EXPECT_EQ(AlphaBlend(0xFFFFFF, 0x102030, 0, desk), 0x102030);
  // a system colour is translated: button face over white at 100
  EXPECT_EQ(AlphaBlend(SystemColour::ButtonFace, 0xFFFFFF, 100, desk), RGB(238, 237, 233));
  EXPECT_THROW(AlphaBlend(0xFFFFFF, 0, 300, desk), std::overflow_error);

  // 20.5 % of the first colour
  EXPECT_EQ(LightenColor(RGB(200, 0, 0), RGB(0, 0, 100), 205), RGB(42, 0, 80));
  EXPECT_EQ(LightenColor(RGB(255, 255, 255), RGB(255, 255, 255), 50), RGB(255, 255, 255));
  EXPECT_EQ(LightenColor(SystemColour::ButtonFace, RGB(0, 0, 0), 50), 0);  // untranslated: black
  EXPECT_EQ(LightenColor(RGB(138, 168, 228), 0xFFFFFF, 240), RGB(227, 235, 249));
}

TEST(ColourArithmetic, ShiftsAtTheirEnds) {
  const SystemColours desk = Desktop();
  EXPECT_EQ(ShiftColor(0xFFFFFF, 20, false, desk), 0xFFFFFF);
  EXPECT_EQ(ShiftColor(0xFFFFFF, -300, false, desk), 0);
  EXPECT_EQ(ShiftColor(RGB(10, 20, 192), 24, true, desk), RGB(34, 44, 216));
  EXPECT_EQ(ShiftColor(SystemColour::ButtonFace, 24, false, desk), RGB(236, 232, 224));
  EXPECT_EQ(ShiftColorEx(0x808080, 0.5f), 0xFFFFFF);
  EXPECT_EQ(ShiftColorEx(0x808080, -1.0f), 0);
  EXPECT_EQ(ShiftColorEx(RGB(10, 100, 200), 0.1f), RGB(36, 126, 226));  // 25.5 rounds to even 26
  EXPECT_EQ(ShiftColorEx(RGB(10, 100, 200), -0.1f), RGB(0, 74, 174));
}

TEST(ColourArithmetic, GradientRamps) {
  // width 1 in direction 0: the half-sum of the two colours
  EXPECT_EQ(GradientRamp(1, 1, 0x0000FF, 0, 0).at(0, 0), 0x00007F);
  // black to white over three pixels: white, 0x808080, black from the left
  const GradientRamp h(3, 1, 0, 0xFFFFFF, 0);
  EXPECT_EQ((std::vector<ColourValue>{h.at(0, 0), h.at(1, 0), h.at(2, 0)}),
            (std::vector<ColourValue>{0xFFFFFF, 0x808080, 0}));
  EXPECT_FALSE(h.plainRows());
  // vertical: the second colour in the top row, one colour along each row
  const GradientRamp v(2, 3, RGB(0, 0, 200), RGB(0, 0, 0), 1);
  EXPECT_EQ(v.at(0, 0), 0);
  EXPECT_EQ(v.at(1, 1), RGB(0, 0, 100));
  EXPECT_EQ(v.at(1, 2), RGB(0, 0, 200));
  EXPECT_TRUE(v.plainRows());
  // diagonals: direction 2 top-left to bottom-right, 3 bottom-left to top-right
  const GradientRamp d2(2, 2, 0xFF, 0, 2), d3(2, 2, 0xFF, 0, 3);
  EXPECT_EQ(d2.at(0, 0), 0);
  EXPECT_EQ(d2.at(1, 1), 0xFF);
  EXPECT_EQ(d3.at(0, 1), 0);
  EXPECT_EQ(d3.at(1, 0), 0xFF);
  // another direction paints black
  const GradientRamp other(3, 2, 0xFF, 0xFF00, 7);
  EXPECT_EQ(other.at(2, 1), 0);
  // a system colour is cut to its low bits, not translated
  EXPECT_EQ(GradientRamp(1, 1, SysColour(0x10) & 0xFFFFFF, SysColour(0x10) & 0xFFFFFF, 0).at(0, 0), 0x10);
  EXPECT_TRUE(GradientRamp(0, 5, 0, 0, 1).empty());
}

}  // namespace
