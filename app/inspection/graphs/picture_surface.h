// A picture the drawings go to: lines, circles, arcs and opaque text in the picture's scale units
// (twips, y down), with the line width and fill that the old picture boxes kept as state. The
// program paints on a QImage or a widget; the tests record the calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_sink.h"

namespace PictureColour {
constexpr int32_t Black = 0x000000, Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, White = 0xFFFFFF;
}

// The pixels of a picture, top row first, four bytes a pixel in the order blue, green, red, alpha.
struct RasterImage {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Bgra;
};

class PictureSurface : public LineSink {
public:
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }

  // Clears what was drawn; the background picture stays.
  virtual void Clear() = 0;
  // One of the background pictures ("plan", "planrange", "profrange"), drawn at the top left.
  virtual void SetBackground(std::string_view key) = 0;
  void SetDrawWidth(int width) { drawWidth_ = width; }
  void SetForeColor(int32_t colour) { foreColour_ = colour; }
  // Circles are filled with the fill colour while the fill is solid.
  void SetFill(bool solid, int32_t colour) { fillSolid_ = solid, fillColour_ = colour; }
  // A circle in the colour, or the drawing colour when none is given.
  virtual void Circle(double x, double y, double r, std::optional<int32_t> colour) = 0;
  // An arc counter-clockwise on the screen from one angle to the other (radians, 0 to the right).
  virtual void Arc(double x, double y, double r, double start, double end, int32_t colour) = 0;
  // Text with its top left corner at (x, y), on an opaque white background.
  virtual void Text(double x, double y, const std::string& text, bool bold) = 0;
  virtual double TextWidth(const std::string& text) const = 0;
  virtual double TextHeight(const std::string& text) const = 0;
  // Moves a picture placed on the surface (the north arrow's head) to a new top left corner.
  virtual void MovePicture(std::string_view name, double left, double top) = 0;
  // What the surface holds now, background included; and its size in pixels.
  virtual RasterImage Image() const = 0;
  virtual int PixelWidth() const = 0;
  virtual int PixelHeight() const = 0;

protected:
  PictureSurface(double scaleWidth, double scaleHeight) : scaleWidth_(scaleWidth), scaleHeight_(scaleHeight) {}
  int drawWidth() const { return drawWidth_; }
  int32_t foreColour() const { return foreColour_; }
  bool fillSolid() const { return fillSolid_; }
  int32_t fillColour() const { return fillColour_; }

private:
  double scaleWidth_, scaleHeight_;
  int drawWidth_ = 1;
  int32_t foreColour_ = PictureColour::Black;
  bool fillSolid_ = false;
  int32_t fillColour_ = PictureColour::White;
};
