// A surface that keeps every drawing call: the tests read the geometry from it, and a window
// paints it by replaying the calls on its own surface.
#pragma once

#include <cstddef>

#include "picture_surface.h"

struct PictureCall {
  enum class Kind { Line, Circle, Arc, Text, Move } kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; circle, arc and text: (x1, y1)
  double r = 0, start = 0, end = 0;       // circle and arc
  int32_t colour = 0;
  int width = 1;
  bool filled = false;  // circle
  int32_t fillColour = 0;
  std::string text;  // text; the moved picture's name
  bool bold = false;
};

class PictureRecord : public PictureSurface {
public:
  // Text metrics of a fixed font: so many twips a character, so high a line.
  static constexpr double kCharWidth = 100, kLineHeight = 200;

  PictureRecord(double scaleWidth, double scaleHeight) : PictureSurface(scaleWidth, scaleHeight) {}

  const std::vector<PictureCall>& Calls() const { return calls_; }
  const std::string& Background() const { return background_; }
  // Each replayed call carries its own width, colour and fill.
  void ReplayOn(PictureSurface& surface) const;

  void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> colour) override;
  void Clear() override { calls_.clear(); }
  void SetBackground(std::string_view key) override { background_ = key; }
  void Circle(double x, double y, double r, std::optional<int32_t> colour) override;
  void Arc(double x, double y, double r, double start, double end, int32_t colour) override;
  void Text(double x, double y, const std::string& text, bool bold) override;
  double TextWidth(const std::string& text) const override { return kCharWidth * double(text.size()); }
  double TextHeight(const std::string&) const override { return kLineHeight; }
  void MovePicture(std::string_view name, double left, double top) override;
  // A white picture of the surface's size at 15 twips a pixel.
  RasterImage Image() const override;
  int PixelWidth() const override;
  int PixelHeight() const override;
  // A hash of the background and every call: two records of the same drawing have the same one.
  std::size_t Fingerprint() const;

private:
  PictureCall& add(PictureCall::Kind kind, double x, double y, int32_t colour);

  std::vector<PictureCall> calls_;
  std::string background_;
};

// A record of a drawing meant for another surface: its text is measured there, so that what is
// placed by the size of a text lands as it would when drawn there directly.
class MeasuredRecord : public PictureRecord {
public:
  explicit MeasuredRecord(const PictureSurface& target)
      : PictureRecord(target.ScaleWidth(), target.ScaleHeight()), target_(target) {}
  double TextWidth(const std::string& text) const override { return target_.TextWidth(text); }
  double TextHeight(const std::string& text) const override { return target_.TextHeight(text); }

private:
  const PictureSurface& target_;
};
