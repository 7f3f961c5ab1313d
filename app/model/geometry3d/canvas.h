// A picture surface of a window: a user scale over its pixels, its own drawing methods in user
// units, single pixels, and a device that draws in pixels (the off-screen drawing of a view).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct PixelPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Drawing in pixels, y down. Colours are Windows colour values (red in the low byte).
class PixelSurface {
public:
  virtual ~PixelSurface() = default;
  // A new surface of w x h pixels, like this one.
  virtual std::unique_ptr<PixelSurface> createCompatible(int32_t w, int32_t h) const = 0;
  // Filled white inside a one-pixel black frame; the right and bottom limits are left out.
  virtual void frameRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  // The closed outline in a one-pixel pen, filled with the winding rule when a fill is given.
  virtual void polygon(const std::vector<PixelPoint>& points, int32_t pen,
                       std::optional<int32_t> fill) = 0;
  // A one-pixel line without its last pixel.
  virtual void line(PixelPoint from, PixelPoint to, int32_t colour) = 0;
  // An ellipse in the bounding box, outline and inside in the colour.
  virtual void filledEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom,
                             int32_t colour) = 0;
  // Replaces the area from (0, 0) of w x h pixels by the source's.
  virtual void copyFrom(const PixelSurface& source, int32_t w, int32_t h) = 0;
};

class Canvas {
public:
  virtual ~Canvas() = default;

  // The user coordinates of the top-left corner and the visible extent; either extent may be
  // negative (a negative height makes y grow upward).
  float ScaleLeft = 0;
  float ScaleTop = 0;
  float ScaleWidth = 1;
  float ScaleHeight = 1;
  int32_t DrawWidth = 1;
  bool FillSolid = false;  // false: transparent
  int32_t FillColor = 0;
  int32_t ForeColor = 0;

  // The inner size in pixels.
  virtual int32_t pixelWidth() const = 0;
  virtual int32_t pixelHeight() const = 0;
  // The surface's own device, or nothing.
  virtual PixelSurface* device() = 0;

  // The picture's own drawing in user units: a line in a colour, and a circle in a colour (the
  // fore colour when none is given) filled as FillSolid and FillColor say.
  virtual void Line(float x1, float y1, float x2, float y2, int32_t colour) = 0;
  virtual void Circle(float x, float y, float radius, std::optional<int32_t> colour) = 0;

  // Single pixels in pixel coordinates; -1 for a point outside the picture.
  virtual int32_t pixel(int32_t x, int32_t y) const = 0;
  virtual void setPixel(int32_t x, int32_t y, int32_t colour) = 0;
  virtual void clear() = 0;
};
