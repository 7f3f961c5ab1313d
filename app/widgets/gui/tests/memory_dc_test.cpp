#include "memory_dc.h"
#include "colour_arithmetic.h"

#include <QIcon>
#include <QPixmap>

#include <array>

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

// A fill paints the pixels of [left, right) x [top, bottom) that lie on the surface and inside the
// clip, and no other: rectangles across each edge, with and without a triangle clipped.
TEST(CMemoryDC, FillRectPaintsItsPixelsOnTheSurfaceInsideTheClip) {
  const SystemColours colours = Colours();
  struct Case {
    int left, top, right, bottom;
  };
  const Case cases[] = {{-3, -2, 4, 5}, {6, 7, 15, 14}, {2, 3, 7, 8}, {-5, 4, 20, 6}, {4, 4, 4, 9}};
  const QPolygon triangle({QPoint(0, 0), QPoint(11, 0), QPoint(0, 9)});
  for (const bool clipped : {false, true})
    for (const Case& c : cases) {
      CMemoryDC dc(colours);
      dc.setWidth(12);
      dc.setHeight(10);
      dc.Cls(0);
      if (clipped) dc.SetClipPolygon(triangle);
      dc.FillRect(c.left, c.top, c.right, c.bottom, 0xFF);
      dc.ClearClip();
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
          const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
          const bool painted = inside && (!clipped || QRegion(triangle, Qt::OddEvenFill).contains(QPoint(x, y)));
          EXPECT_EQ(dc.GetPixel(x, y), painted ? 0xFF : 0)
              << "(" << x << ", " << y << ") of " << c.left << "," << c.top << "-" << c.right << "," << c.bottom
              << (clipped ? " clipped" : "");
        }
    }
}

// A copy takes each pixel of the block that lies on the surface to its place on the target, in
// the target's format, and leaves every other target pixel as it was: blocks across each edge of
// the surface and of the target, into targets of four formats.
TEST(CMemoryDC, BitBltCopiesThePartOnTheSurfaceAndTheTarget) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  dc.setWidth(9);
  dc.setHeight(7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) dc.SetPixel(x, y, (x * 20) << 16 | (y * 30) << 8 | 0x40);
  struct Case {
    int x, y, width, height, sx, sy;
  };
  const Case cases[] = {{0, 0, 0, 0, 0, 0}, {2, 1, 4, 3, 5, 4}, {-2, -1, 6, 5, 0, 0},
                        {3, 3, 9, 9, 1, 1}, {1, 2, 5, 5, -3, -2}, {0, 0, 3, 3, 8, 6}};
  for (const QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888})
    for (const Case& c : cases) {
      QImage target(6, 5, format);
      target.fill(Qt::white);
      dc.BitBlt(target, c.x, c.y, c.width, c.height, c.sx, c.sy);
      const int width = c.width == 0 ? 9 : c.width, height = c.height == 0 ? 7 : c.height;
      for (int ty = 0; ty < 5; ++ty)
        for (int tx = 0; tx < 6; ++tx) {
          const int col = tx - c.x, row = ty - c.y, fx = c.sx + col, fy = c.sy + row;
          const bool copied = col >= 0 && row >= 0 && col < width && row < height && fx >= 0 && fy >= 0 && fx < 9 && fy < 7;
          EXPECT_EQ(FromQRgb(target.pixel(tx, ty)), copied ? dc.GetPixel(fx, fy) : 0xFFFFFF)
              << "(" << tx << ", " << ty << ") format " << format << " block " << c.x << "," << c.y << " " << c.width
              << "x" << c.height << " from " << c.sx << "," << c.sy;
        }
    }
}

// A gradient in each direction drawn across the surface's edges, with and without a clip, paints
// the pixels on the surface (and inside the clip) with the gradient's own colours, and no others.
TEST(CMemoryDC, GradientsPaintTheirPixelsOnTheSurfaceInsideTheClip) {
  const SystemColours colours = Colours();
  const QPolygon triangle({QPoint(0, 0), QPoint(11, 0), QPoint(0, 9)});
  for (const int direction : {0, 1, 2, 3})
    for (const bool clipped : {false, true})
      for (const QPoint at : {QPoint(-3, -2), QPoint(5, 4), QPoint(2, 1)}) {
        CMemoryDC dc(colours);
        dc.setWidth(12);
        dc.setHeight(10);
        dc.Cls(0);
        if (clipped) dc.SetClipPolygon(triangle);
        dc.DrawGradient(at.x(), at.y(), 9, 7, 0x102030, 0xF0E0D0, direction);
        dc.ClearClip();
        const GradientRamp ramp(9, 7, 0x102030, 0xF0E0D0, direction);
        for (int y = 0; y < 10; ++y)
          for (int x = 0; x < 12; ++x) {
            const int col = x - at.x(), row = y - at.y();
            const bool inside = col >= 0 && row >= 0 && col < 9 && row < 7 &&
                                (!clipped || QRegion(triangle, Qt::OddEvenFill).contains(QPoint(x, y)));
            EXPECT_EQ(dc.GetPixel(x, y), inside ? ramp.at(col, row) : 0)
                << "(" << x << ", " << y << ") from " << at.x() << "," << at.y() << " direction " << direction
                << (clipped ? " clipped" : "");
          }
      }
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

namespace {

// A 16 x 16 icon: an opaque red square from (4, 4) to (11, 11), one faint pixel at (0, 0), the
// rest transparent.
QIcon SquareIcon() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  image.setPixel(0, 0, qRgba(0, 0, 255, 40));
  return QIcon(QPixmap::fromImage(image));
}

TEST(CMemoryDC, IconsPlainAndAsSilhouettes) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  dc.setWidth(20);
  dc.setHeight(20);
  const std::optional<StdPicture> icon = dc.IconToPicture(SquareIcon());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Type(), 3);
  EXPECT_FALSE(dc.IconToPicture(QIcon()));
  struct Case {
    bool shadow;
    ColourValue shadowColour, inside;
  };
  const Case cases[] = {
      {false, 0x00FF00, RGB(255, 0, 0)},               // no shadow: the icon's own colours
      {true, 0x00FF00, 0x00FF00},                      // the silhouette in the colour given
      {true, -1, RGB(128, 128, 128)},                  // the button shadow of the desktop
      {true, SystemColour::Highlight, 0x0D},           // a system colour as given, not translated
  };
  for (const Case& c : cases) {
    dc.Cls(0xFFFFFF);
    dc.DrawPicture(icon, 2, 2, 16, 16, c.shadow, c.shadowColour);
    EXPECT_EQ(dc.GetPixel(2 + 4, 2 + 4), c.inside) << c.shadowColour;
    EXPECT_EQ(dc.GetPixel(2 + 11, 2 + 11), c.inside) << c.shadowColour;
    EXPECT_EQ(dc.GetPixel(2 + 3, 2 + 4), 0xFFFFFF) << "transparent around the square";
    EXPECT_EQ(dc.GetPixel(2 + 12, 2 + 12), 0xFFFFFF);
    // A faint pixel is flat in the silhouette, and blended into the ground otherwise.
    const ColourValue faint = dc.GetPixel(2, 2);
    if (c.shadow) {
      EXPECT_EQ(faint, c.inside) << c.shadowColour;
    } else {
      EXPECT_NE(faint, 0xFFFFFF);
      EXPECT_NE(faint, RGB(0, 0, 255));
    }
  }
  dc.Cls(0xFFFFFF);
  dc.DrawPicture(icon, 0, 0, 8, 8, true, 0);  // drawn at the size asked: the square at 2..5
  EXPECT_EQ(dc.GetPixel(3, 3), 0);
  EXPECT_EQ(dc.GetPixel(7, 7), 0xFFFFFF);
  dc.Cls(0xFFFFFF);
  dc.DrawPicture(std::nullopt, 0, 0);  // no picture: nothing drawn
  EXPECT_EQ(dc.GetPixel(8, 8), 0xFFFFFF);
}

TEST(CMemoryDC, BitmapsCopiedWithoutTheirMaskColour) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  dc.setWidth(10);
  dc.setHeight(10);
  QImage bitmap(4, 2, QImage::Format_RGB32);  // blue left half, magenta right half
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) bitmap.setPixel(x, y, x < 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 255));
  const StdPicture picture{bitmap};
  EXPECT_EQ(picture.Type(), 1);
  const ColourValue blue = RGB(0, 0, 255), magenta = RGB(255, 0, 255);
  dc.Cls(0);
  dc.DrawPicture(picture, 1, 1);  // 16 x 16 asked: the bitmap's own 4 x 2, not stretched
  EXPECT_EQ(dc.GetPixel(1, 1), blue);
  EXPECT_EQ(dc.GetPixel(4, 2), magenta);
  EXPECT_EQ(dc.GetPixel(5, 1), 0);
  EXPECT_EQ(dc.GetPixel(1, 3), 0);
  dc.Cls(0);
  dc.DrawPicture(picture, 1, 1, 16, 16, false, -1, magenta);
  EXPECT_EQ(dc.GetPixel(2, 2), blue);
  EXPECT_EQ(dc.GetPixel(3, 1), 0) << "the mask colour lets the surface through";
  dc.Cls(0);
  dc.DrawPicture(picture, 1, 1, 3, 1);  // a smaller size cuts the copy
  EXPECT_EQ(dc.GetPixel(3, 1), magenta);
  EXPECT_EQ(dc.GetPixel(4, 1), 0);
  EXPECT_EQ(dc.GetPixel(1, 2), 0);
}

// The box round the pixels that differ from the ground.
QRect Ink(const CMemoryDC& dc, ColourValue ground) {
  QRect box;
  for (int y = 0; y < dc.Height(); ++y)
    for (int x = 0; x < dc.Width(); ++x)
      if (dc.GetPixel(x, y) != ground) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(CMemoryDC, TextMeasuredAndPlacedByItsFlags) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  dc.setWidth(200);
  dc.setHeight(80);
  dc.setFont({"DejaVu Sans", 12, false});
  dc.Cls(0xFFFFFF);
  const int w = dc.TextWidth("Mast"), h = dc.TextHeight("Mast");
  ASSERT_GT(w, 0);

  // Measuring draws nothing and gives the text's box from the left and top given.
  int l = 10, t = 5, r = 12, b = 6;
  dc.DrawText("Mast", l, t, r, b, DT_CALCRECT | DT_CENTER);
  EXPECT_EQ((std::array{l, t, r, b}), (std::array{10, 5, 10 + w, 5 + h}));
  EXPECT_TRUE(Ink(dc, 0xFFFFFF).isNull());
  // Wrapped lines keep the width and grow downwards; a line break counts without wrapping too.
  l = 0, t = 0, r = w + 4, b = 0;
  dc.DrawText("Mast Mast Mast", l, t, r, b, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(r, w + 4);
  EXPECT_GE(b, 3 * h - 3);
  l = 0, t = 0, r = 1, b = 0;
  dc.DrawText("Mast\r\nMast", l, t, r, b, DT_CALCRECT);
  EXPECT_EQ(r, w);
  EXPECT_GE(b, 2 * h - 2);
  // "&" marks the next letter unless told otherwise; "&&" is one "&".
  const int amp = dc.TextWidth("&");
  struct Prefix {
    const char* text;
    unsigned flags;
    int width;
  };
  for (const Prefix& p : {Prefix{"M&ast", 0, w}, Prefix{"M&ast", DT_NOPREFIX, w + amp},
                          Prefix{"M&&ast", DT_SINGLELINE, w + amp}}) {
    l = 0, t = 0, r = 0, b = 0;
    dc.DrawText(p.text, l, t, r, b, DT_CALCRECT | p.flags);
    EXPECT_NEAR(r, p.width, 1) << p.text << " " << p.flags;
  }
  // Cut with an ellipsis to the width.
  l = 0, t = 0, r = w, b = h;
  dc.DrawText("Mast Mast", l, t, r, b, DT_CALCRECT | DT_END_ELLIPSIS);
  EXPECT_LE(r, w);
  r = w;
  dc.DrawText("Mast Mast", l, t, r, b, DT_CALCRECT);
  EXPECT_GT(r, w);

  // Drawing leaves the rectangle as it is; the text sits where its flags put it.
  struct Place {
    unsigned flags;
    bool right, middle;
  };
  const Place places[] = {{0, false, false},
                          {DT_RIGHT, true, false},
                          {DT_VCENTER, false, false},  // no single line: the top
                          {DT_SINGLELINE | DT_VCENTER | DT_RIGHT, true, true},
                          {DT_SINGLELINE | DT_BOTTOM, false, false}};
  for (const Place& p : places) {
    dc.Cls(0xFFFFFF);
    l = 20, t = 10, r = 180, b = 70;
    dc.setForeColor(0);
    dc.DrawText("Mast", l, t, r, b, p.flags);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{20, 10, 180, 70})) << p.flags;
    const QRect ink = Ink(dc, 0xFFFFFF);
    ASSERT_FALSE(ink.isNull()) << p.flags;
    EXPECT_EQ(ink.left() < 100, !p.right) << p.flags;
    if (p.flags & DT_BOTTOM)
      EXPECT_GT(ink.top(), 40) << p.flags;
    else
      EXPECT_EQ(std::abs(ink.center().y() - 40) < 8, p.middle) << p.flags;
  }
  dc.Cls(0xFFFFFF);
  l = 20, t = 10, r = 24, b = 70;
  dc.DrawText("Mast", l, t, r, b, 0);
  EXPECT_LE(Ink(dc, 0xFFFFFF).right(), 23) << "clipped to the rectangle";
  dc.DrawText("Mast", l, t, r, b, DT_NOCLIP);
  EXPECT_GT(Ink(dc, 0xFFFFFF).right(), 24);
}

TEST(CMemoryDC, FontDescribedFromWhatTheDesktopGives) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  EXPECT_FALSE(dc.Font()) << "no surface, no font";
  dc.setWidth(4);
  FontSpec asked{"DejaVu Sans", 12, true};
  asked.Italic = asked.Underline = asked.Strikethrough = true;
  asked.Charset = 2;
  dc.setFont(asked);
  const std::optional<FontSpec> got = dc.Font();
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->Name.empty());
  EXPECT_DOUBLE_EQ(got->Size, 12);  // 12 x 96 / 72 = 16 pixels, back to 12 points
  EXPECT_EQ(got->Weight, 700);
  EXPECT_TRUE(got->Bold);
  EXPECT_TRUE(got->Italic && got->Underline && got->Strikethrough);
  EXPECT_EQ(got->Charset, 2);
  // 8 points: 768 / 72 makes 10 pixels whole, which reads back as 7.5 points.
  asked = {"DejaVu Sans", 8, false};
  asked.Weight = 400;
  dc.setFont(asked);
  EXPECT_DOUBLE_EQ(dc.Font()->Size, 7.5);
  EXPECT_FALSE(dc.Font()->Bold);
}

TEST(CMemoryDC, FailuresComeBackAsItsOwnError) {
  const SystemColours colours = Colours();
  CMemoryDC dc(colours);
  dc.setWidth(4);
  dc.setFont({"DejaVu Sans", 12, false});
  const double size = dc.Font()->Size;
  try {
    dc.setFont({"DejaVu Sans", 1e10, false});  // beyond a logical font's height
    FAIL() << "no error";
  } catch (const CMemoryDCError& e) {
    EXPECT_EQ(e.number(), 5000);
    EXPECT_EQ(e.source(), "window_widgets_view_test.CMemoryDC.Font");
    EXPECT_EQ(e.description(), "CMemoryDC component failure!\r\n\r\n6: Overflow\r\nOn line: 0");
  }
  EXPECT_DOUBLE_EQ(dc.Font()->Size, size) << "the font before stays";
}

}  // namespace
