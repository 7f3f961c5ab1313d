/*
 * Paints graphs onto a QImage that the surface holds. Coordinates arrive in scale units and are
 * multiplied by sx_ and sy_, the pixels per unit, while the background decorations and the arrow
 * head are laid out in plain pixels. A drawing call opens its own QPainter on image_ and closes it
 * on return, so pen, brush and font do not carry over to the next call. Setting a background wipes
 * the picture and therefore comes before the drawing; Image() hands out the pixels as a copy.
 */
#include "painter_surface.h"

#include "qt_text.h"
#include "windows_colour.h"

#include <QFontMetricsF>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// The legend of a background picture: a caption over three colour swatches with their texts.
void DrawLegend(QPainter& painter, const QStringList& captions) {
  const QRectF box(560, 10, 230, 110);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  painter.drawText(QRectF(box.left(), box.top() + 4, box.width(), 20), Qt::AlignHCenter, "Legend");
  // Captions are matched to these colours by index, so the list passed in needs three. With the
  // box top at 10 the swatches start at y 42, 67 and 92.
  const QColor swatches[] = {Qt::black, Qt::green, Qt::red};
  for (int i = 0; i < 3; ++i) {
    const double y = box.top() + 32 + i * 25;
    painter.fillRect(QRectF(box.left() + 10, y, 30, 12), swatches[i]);
    painter.drawText(QPointF(box.left() + 50, y + 11), captions[i]);
  }
}

void DrawNorthArrow(QPainter& painter) {
  painter.setPen(QPen(Qt::blue, 3));
  painter.drawLine(QPointF(40, 110), QPointF(40, 30));
  painter.setBrush(Qt::blue);
  painter.drawPolygon(QPolygonF{{40, 14}, {32, 34}, {48, 34}});
  painter.setBrush(Qt::white);
  painter.setPen(QPen(Qt::blue, 1));
  painter.drawEllipse(QPointF(40, 125), 10, 10);
  painter.drawText(QRectF(30, 115, 20, 20), Qt::AlignCenter, "N");
}

}  // namespace

PainterSurface::PainterSurface(QSize pixels, double scaleWidth, double scaleHeight)
    : PictureSurface(scaleWidth, scaleHeight), image_(pixels, QImage::Format_ARGB32),
      sx_(pixels.width() / scaleWidth), sy_(pixels.height() / scaleHeight) {
  // A new QImage has uninitialised pixels, so they are filled before anything draws on them or
  // reads them.
  Clear();
}

QPen PainterSurface::pen(int32_t colour) const {
  // The width counts in pixels, unscaled, and never falls below 1.
  return QPen(RgbColour(colour), std::max(1.0, drawWidth() * 1.0), Qt::SolidLine, Qt::RoundCap);
}

void PainterSurface::drawBackground(QPainter& painter) const {
  if (background_ == "plan") {
    DrawNorthArrow(painter);
    DrawLegend(painter, {"Allowable", "Measured", "Excess"});
  } else if (background_ == "planrange" || background_ == "profrange") {
    if (background_ == "planrange") DrawNorthArrow(painter);
    DrawLegend(painter, {"Allowable Range", "Measured", "Out of Range"});
  }
}

void PainterSurface::Clear() {
  image_.fill(Qt::white);
  QPainter painter(&image_);
  painter.setFont(font_);
  drawBackground(painter);
}

// Whatever was drawn before is lost; a key that drawBackground() does not know leaves plain white.
void PainterSurface::SetBackground(std::string_view key) {
  background_ = key;
  Clear();
}

void PainterSurface::Line(float x1, float y1, float x2, float y2, std::optional<int32_t> colour) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen(colour.value_or(foreColour())));
  painter.drawLine(pixel(x1, y1), pixel(x2, y2));
}

void PainterSurface::Circle(double x, double y, double r, std::optional<int32_t> colour) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen(colour.value_or(foreColour())));
  painter.setBrush(fillSolid() ? QBrush(RgbColour(fillColour())) : QBrush(Qt::NoBrush));
  painter.drawEllipse(pixel(x, y), r * sx_, r * sy_);
}

void PainterSurface::Arc(double x, double y, double r, double start, double end, int32_t colour) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen(colour));
  const QPointF c = pixel(x, y);
  const QRectF box(c.x() - r * sx_, c.y() - r * sy_, 2 * r * sx_, 2 * r * sy_);
  double span = end - start;
  // An arc that runs past angle zero ends below its start: from 3π/2 to π/2 the span is -π, which
  // becomes π, or 2880 in the sixteenths of a degree that drawArc() takes.
  if (span < 0) span += 2 * std::numbers::pi;
  const auto sixteenths = [](double radians) { return int(std::lround(radians * 180 / std::numbers::pi * 16)); };
  painter.drawArc(box, sixteenths(start), sixteenths(span));
}

void PainterSurface::Text(double x, double y, const std::string& text, bool bold) {
  QPainter painter(&image_);
  QFont font = font_;
  font.setBold(bold);
  painter.setFont(font);
  painter.setPen(RgbColour(foreColour()));
  painter.setBackground(Qt::white);
  // Opaque mode fills the text's background with white, so lines already drawn there do not run
  // through the letters.
  painter.setBackgroundMode(Qt::OpaqueMode);
  const QString s = ToQString(text);
  // The caller's y is the top of the text, but drawText() wants the baseline, which lies one
  // ascent lower.
  painter.drawText(QPointF(x * sx_, y * sy_ + QFontMetricsF(font).ascent()), s);
}

double PainterSurface::TextWidth(const std::string& text) const {
  return QFontMetricsF(font_).horizontalAdvance(ToQString(text)) / sx_;
}

double PainterSurface::TextHeight(const std::string&) const { return QFontMetricsF(font_).height() / sy_; }

void PainterSurface::MovePicture(std::string_view, double left, double top) {
  // The only moved picture is an arrow head: a filled triangle pointing up, its tip at the top.
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // This is the top left corner of the arrow's box, not its tip: a corner at pixel (100, 50) puts
  // the tip at (110, 50) and the base at y 70.
  const QPointF corner = pixel(left, top);
  const double w = 20;
  painter.drawPolygon(
      QPolygonF{{corner.x() + w / 2, corner.y()}, {corner.x(), corner.y() + w}, {corner.x() + w, corner.y() + w}});
}

RasterImage PainterSurface::Image() const {
  const QImage argb = image_.convertToFormat(QImage::Format_ARGB32);
  RasterImage out{argb.width(), argb.height(), {}};
  // Rows are packed without gaps, so row y starts at byte y * Width * 4.
  out.Bgra.resize(size_t(out.Width) * size_t(out.Height) * 4);
  // Format_ARGB32 holds each pixel as a 32-bit value, which is blue, green, red, alpha in memory here.
  for (int y = 0; y < argb.height(); ++y)
    std::memcpy(out.Bgra.data() + size_t(y) * size_t(out.Width) * 4, argb.constScanLine(y), size_t(out.Width) * 4);
  return out;
}
