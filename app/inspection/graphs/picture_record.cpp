#include "picture_record.h"

#include <cmath>
#include <functional>
#include <string>

PictureCall& PictureRecord::add(PictureCall::Kind kind, double x, double y, int32_t colour) {
  PictureCall& c = calls_.emplace_back();
  c.kind = kind;
  c.x1 = x;
  c.y1 = y;
  c.colour = colour;
  c.width = drawWidth();
  return c;
}

void PictureRecord::Line(float x1, float y1, float x2, float y2, std::optional<int32_t> colour) {
  PictureCall& c = add(PictureCall::Kind::Line, x1, y1, colour.value_or(foreColour()));
  c.x2 = x2;
  c.y2 = y2;
}

void PictureRecord::Circle(double x, double y, double r, std::optional<int32_t> colour) {
  PictureCall& c = add(PictureCall::Kind::Circle, x, y, colour.value_or(foreColour()));
  c.r = r;
  c.filled = fillSolid();
  c.fillColour = fillColour();
}

void PictureRecord::Arc(double x, double y, double r, double start, double end, int32_t colour) {
  PictureCall& c = add(PictureCall::Kind::Arc, x, y, colour);
  c.r = r;
  c.start = start;
  c.end = end;
}

void PictureRecord::Text(double x, double y, const std::string& text, bool bold) {
  PictureCall& c = add(PictureCall::Kind::Text, x, y, foreColour());
  c.text = text;
  c.bold = bold;
}

void PictureRecord::MovePicture(std::string_view name, double left, double top) {
  add(PictureCall::Kind::Move, left, top, foreColour()).text = name;
}

RasterImage PictureRecord::Image() const {
  RasterImage image{PixelWidth(), PixelHeight(), {}};
  image.Bgra.assign(size_t(image.Width) * size_t(image.Height) * 4, 0xFF);
  return image;
}

int PictureRecord::PixelWidth() const { return int(std::lround(ScaleWidth() / 15)); }

int PictureRecord::PixelHeight() const { return int(std::lround(ScaleHeight() / 15)); }

std::size_t PictureRecord::Fingerprint() const {
  std::string bytes = background_;
  const auto put = [&bytes](const auto& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  for (const PictureCall& c : calls_) {
    put(c.kind), put(c.x1), put(c.y1), put(c.x2), put(c.y2), put(c.r), put(c.start), put(c.end);
    put(c.colour), put(c.width), put(c.filled), put(c.fillColour), put(c.bold), put(c.text.size());
    bytes += c.text;
  }
  return std::hash<std::string>{}(bytes);
}

void PictureRecord::ReplayOn(PictureSurface& surface) const {
  surface.SetBackground(background_);
  for (const PictureCall& c : calls_) {
    surface.SetDrawWidth(c.width);
    switch (c.kind) {
      case PictureCall::Kind::Line:
        surface.Line(float(c.x1), float(c.y1), float(c.x2), float(c.y2), c.colour);
        break;
      case PictureCall::Kind::Circle:
        surface.SetFill(c.filled, c.fillColour);
        surface.Circle(c.x1, c.y1, c.r, c.colour);
        break;
      case PictureCall::Kind::Arc:
        surface.Arc(c.x1, c.y1, c.r, c.start, c.end, c.colour);
        break;
      case PictureCall::Kind::Text:
        surface.SetForeColor(c.colour);
        surface.Text(c.x1, c.y1, c.text, c.bold);
        break;
      case PictureCall::Kind::Move:
        surface.MovePicture(c.text, c.x1, c.y1);
        break;
    }
  }
}
