// CMemoryDC: an off-screen drawing surface (a QImage) with the drawing members the tab strip
// paints with. Coordinates are pixels; a line leaves out its end point; rectangles leave out their
// right and bottom edges, as the strip's geometry expects.
#pragma once

#include "colour_arithmetic.h"
#include "tab_strip.h"
#include "vb_rules.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPolygon>
#include <QRegion>

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The text-format flags of DrawText the surface honours. Vertical centring and bottom alignment
// hold for a single line only; without DT_NOPREFIX "&" underlines the next character ("&&" is one
// "&"); DT_CALCRECT draws nothing and widens or lengthens the rectangle to the text.
enum : unsigned {
  DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000, DT_HIDEPREFIX = 0x100000
};

// A picture object: a bitmap (type 1), copied as it is, or an icon (type 3), drawn with its own
// transparency.
struct StdPicture {
  std::variant<QImage, QIcon> Handle;
  int16_t Type() const { return Handle.index() == 0 ? 1 : 3; }
};

// A failure inside a member of the surface as its caller gets it: error 5000 from
// "<program>.CMemoryDC.<member>", the caught error's number and text in the description.
class CMemoryDCError : public VB::Error {
public:
  CMemoryDCError(const char* member, const VB::Error& caught);
  const std::string& source() const { return source_; }

private:
  std::string source_;
};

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
  // The text in the rectangle with the surface's font and text colour, the DT_ flags above; the
  // rectangle comes back as drawn (measured, with DT_CALCRECT).
  void DrawText(const std::string& text, int& left, int& top, int& right, int& bottom, unsigned flags);
  // A bitmap is copied 1:1 from its top-left corner, its pixels of the mask colour (an OLE colour,
  // -1 none) left out; an icon is drawn at width x height, or with shadow as a flat silhouette in
  // the shadow colour (as given, cut to 24 bits; -1 the button shadow). No picture draws nothing.
  void DrawPicture(const std::optional<StdPicture>& picture, int x, int y, int width = 16, int height = 16,
                   bool shadow = false, ColourValue shadowColour = -1, ColourValue maskColour = -1);
  // A picture that holds the icon; a null icon gives none.
  static std::optional<StdPicture> IconToPicture(const QIcon& icon);
  void DrawFocusRect(int left, int top, int right, int bottom);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  // The face the desktop gives for the name, its size from the font's em height, its style; none
  // while there is no surface.
  std::optional<FontSpec> Font() const;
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
  // Calls span(scan line, first x, last x, y) for each run of the area's pixels that lie on the
  // surface and inside the clip.
  template <class Span>
  void spans(const QRect& area, Span&& span);
  void drawBitmap(const QImage& bitmap, int x, int y, int width, int height, ColourValue maskColour);
  void drawIcon(const QIcon& icon, int x, int y, int width, int height, std::optional<QRgb> silhouette);
  void drawMarlett(const std::string& text, int left, int top, int right, int bottom);

  const SystemColours& colours_;
  QImage image_;
  int width_ = 0, height_ = 0;
  std::optional<FontSpec> font_;  // the own font as it was asked for
  QFont qfont_;                   // the font the text is drawn with
  ColourValue foreColor_ = 0;
  std::optional<QRegion> clip_;
};
