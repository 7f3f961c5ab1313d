#include "memory_dc.h"

#include <gtest/gtest.h>

namespace {

SystemColours Colours() {
  SystemColours c;
  c.values[0x10] = RGB(128, 128, 128);
  return c;
}

TEST(CMemoryDC, GrowsOnlyAndKeepsItsDrawing) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  EXPECT_FALSE(dc.IsCreated());
  dc.FillRect(0, 0, 5, 5, 0xFF);  // nothing to draw on yet
  dc.setWidth(10);
  dc.setHeight(6);
  EXPECT_EQ(dc.Width(), 10);
  EXPECT_EQ(dc.Height(), 6);
  dc.FillRect(0, 0, -1, -1, 0x00FF00);  // right and bottom before left and top: the whole surface
  EXPECT_EQ(dc.GetPixel(9, 5), 0x00FF00);
  dc.setWidth(4);  // smaller: nothing changes
  EXPECT_EQ(dc.Width(), 10);
  EXPECT_EQ(dc.GetPixel(9, 5), 0x00FF00);
  dc.FillRect(0, 0, 3, 3, -1);  // -1 paints nothing
  EXPECT_EQ(dc.GetPixel(0, 0), 0x00FF00);
  EXPECT_EQ(dc.TextWidth(""), 0);
  EXPECT_EQ(dc.TextHeight(""), 0);
}

TEST(CMemoryDC, LinesFramesAndGradients) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  dc.setWidth(8);
  dc.setHeight(8);
  dc.Cls(0);
  dc.drawLine(1, 1, 5, 1, SystemColour::ButtonShadow);  // translated; end point left out
  EXPECT_EQ(dc.GetPixel(1, 1), RGB(128, 128, 128));
  EXPECT_EQ(dc.GetPixel(4, 1), RGB(128, 128, 128));
  EXPECT_EQ(dc.GetPixel(5, 1), 0);
  dc.Cls(0);
  dc.Draw3DRect(2, 2, 2, 6, 0xFF, 0xFF00);  // left equal to right: the left line only
  EXPECT_EQ(dc.GetPixel(2, 5), 0xFF);
  EXPECT_EQ(dc.GetPixel(2, 3), 0xFF);
  EXPECT_EQ(dc.GetPixel(2, 2), 0);  // the pen stops short of its end point
  EXPECT_EQ(dc.GetPixel(3, 2), 0);
  dc.Draw3DRect(0, 0, 4, 4, 0xFF, 0xFF00);
  EXPECT_EQ(dc.GetPixel(0, 2), 0xFF);
  EXPECT_EQ(dc.GetPixel(0, 3), 0xFF00);  // the bottom edge runs to the left edge
  EXPECT_EQ(dc.GetPixel(0, 0), 0xFF);
  EXPECT_EQ(dc.GetPixel(2, 0), 0xFF);
  EXPECT_EQ(dc.GetPixel(3, 0), 0xFF00);  // the right edge starts at the top-right corner
  EXPECT_EQ(dc.GetPixel(3, 3), 0xFF00);
  EXPECT_EQ(dc.GetPixel(4, 4), 0);
  dc.DrawGradient(0, 7, 3, 1, 0, 0xFFFFFF, 0);
  EXPECT_EQ(dc.GetPixel(0, 7), 0xFFFFFF);
  EXPECT_EQ(dc.GetPixel(1, 7), 0x808080);
  EXPECT_EQ(dc.GetPixel(2, 7), 0);
  dc.DrawGradient(5, 5, 1, 1, SystemColour::ButtonShadow, SystemColour::ButtonShadow, 0);
  EXPECT_EQ(dc.GetPixel(5, 5), 0x10);  // the index's low bits, not the system colour
}

TEST(CMemoryDC, ClipAndCopy) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  dc.setWidth(10);
  dc.setHeight(10);
  dc.Cls(0);
  const QRect box = dc.SetClipPolygon(QPolygon({QPoint(0, 0), QPoint(9, 0), QPoint(0, 9)}));
  EXPECT_EQ(box.left(), 0);
  dc.FillRect(0, 0, 10, 10, 0xFF);
  dc.ClearClip();
  EXPECT_EQ(dc.GetPixel(1, 1), 0xFF);
  EXPECT_EQ(dc.GetPixel(8, 8), 0);  // outside the triangle
  QImage target(4, 4, QImage::Format_RGB32);
  target.fill(Qt::white);
  dc.BitBlt(target, 1, 1, 2, 2, 0, 0);
  EXPECT_EQ(FromQRgb(target.pixel(1, 1)), 0xFF);
  EXPECT_EQ(FromQRgb(target.pixel(0, 0)), 0xFFFFFF);
  dc.BitBlt(target, 0, 0, 4, 4, 9, 9);  // beyond the surface the target is left as it is
  EXPECT_EQ(FromQRgb(target.pixel(3, 3)), 0xFFFFFF);
}

}  // namespace
