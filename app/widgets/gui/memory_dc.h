// CMemoryDC: an off-screen drawing surface (a QImage) with the drawing members the tab strip
// paints with. Coordinates are pixels; a line leaves out its end point; rectangles leave out their
// right and bottom edges, as the strip's geometry expects.
#pragma once

#include "colour_arithmetic.h"
#include "tab_strip.h"

#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QRegion>

#include <optional>
#include <string>
#include <vector>

enum : unsigned { DT_CENTER = 1 };

// Lines and pixels on any image, the window's included; colours are colour values.
void DrawImageLine(QImage& image, int x1, int y1, int x2, int y2, ColourValue colour,
                   const QRegion* clip = nullptr);
// A pen path through the points, each segment without its end point.
void DrawPenPath(QImage& image, const std::vector<QPoint>& points, ColourValue colour);
QRgb ToQRgb(ColourValue colour);
ColourValue FromQRgb(QRgb rgb);

class CMemoryDC {
public:
  explicit CMemoryDC(const SystemColours& colours) : colours_(colours) {}

  bool IsCreated() const { return !image_.isNull(); }
  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Grow only; a growth makes a new surface that loses its font and text colour.
  void setWidth(int width);
  void setHeight(int height);

  ColourValue TranslateColor(ColourValue ole) const { return ::TranslateColor(ole, colours_); }
  ColourValue AlphaBlend(ColourValue first, ColourValue second, int alpha) const {
    return ::AlphaBlend(first, second, alpha, colours_);
  }
  ColourValue ShiftColor(ColourValue ole, int amount, bool proportionalBlue) const {
    return ::ShiftColor(ole, amount, proportionalBlue, colours_);
  }
  static ColourValue LightenColor(ColourValue a, ColourValue b, int amount) { return ::LightenColor(a, b, amount); }

  void Cls(ColourValue ole) { FillRect(0, 0, width_, height_, ole); }
  // A right edge left of the left edge means the surface's width; likewise the bottom.
  void FillRect(int left, int top, int right, int bottom, ColourValue ole);
  void drawLine(int x1, int y1, int x2, int y2, ColourValue ole);
  void SetPixel(int x, int y, ColourValue colour);
  ColourValue GetPixel(int x, int y) const;
  void Draw3DRect(int left, int top, int right, int bottom, ColourValue topLeft, ColourValue bottomRight);
  // Colours as given, cut to 24 bits.
  void DrawGradient(int x, int y, int width, int height, ColourValue first, ColourValue second,
                    int direction);
  void DrawText(const std::string& text, int left, int top, int right, int bottom, unsigned flags);
  void DrawPicture(const QImage& picture, int x, int y, int width = 16, int height = 16);
  void DrawFocusRect(int left, int top, int right, int bottom);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  void setFont(const FontSpec& font);
  ColourValue ForeColor() const { return IsCreated() ? foreColor_ : 0; }
  void setForeColor(ColourValue ole) { foreColor_ = TranslateColor(ole); }
  // Later painting stays inside the polygon (odd-even rule) until the clip is lifted; the box
  // of the region is returned.
  QRect SetClipPolygon(const QPolygon& polygon);
  QRect SetClipRect(int left, int top, int right, int bottom);
  void ClearClip() { clip_.reset(); }
  // Copies width x height from (sx, sy) of this surface to (x, y) of the target; 0 means the
  // surface's own width or height.
  void BitBlt(QImage& target, int x, int y, int width, int height, int sx, int sy) const;

private:
  void create(int width, int height);
  void put(int x, int y, QRgb rgb);
  QFont qfont() const;

  const SystemColours& colours_;
  QImage image_;
  int width_ = 0, height_ = 0;
  std::optional<FontSpec> font_;
  ColourValue foreColor_ = 0;
  std::optional<QRegion> clip_;
};
