#include "image_canvas.h"

#include <QPainter>
#include <QPolygon>

#include <cstdlib>

QRgb rgbOf(int32_t colour) {
  return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t colourOf(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

// One-pixel drawing without smoothing, as the old pixel surfaces drew.
void setUp(QPainter& painter, int32_t pen) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen thin(QColor(rgbOf(pen)));
  thin.setWidth(0);
  painter.setPen(thin);
}

}  // namespace

ImageSurface::ImageSurface(int32_t w, int32_t h)
    : image_(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32) {
  image_.fill(rgbOf(kWhite));
}

void ImageSurface::resize(int32_t w, int32_t h) {
  image_ = QImage(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  image_.fill(rgbOf(kWhite));
}

std::unique_ptr<PixelSurface> ImageSurface::createCompatible(int32_t w, int32_t h) const {
  return std::make_unique<ImageSurface>(w, h);
}

void ImageSurface::frameRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  QPainter painter(&image_);
  setUp(painter, 0);
  painter.setBrush(QColor(rgbOf(kWhite)));
  painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void ImageSurface::polygon(const std::vector<PixelPoint>& points, int32_t pen,
                           std::optional<int32_t> fill) {
  QPolygon outline;
  for (const auto& p : points) outline << QPoint(p.x, p.y);
  QPainter painter(&image_);
  setUp(painter, pen);
  painter.setBrush(fill ? QBrush(QColor(rgbOf(*fill))) : QBrush(Qt::NoBrush));
  painter.drawPolygon(outline, Qt::WindingFill);
}

void ImageSurface::line(PixelPoint from, PixelPoint to, int32_t colour) {
  // Bresenham's walk from the first point, stopping before the last.
  const int32_t dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int32_t sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int32_t error = dx + dy, x = from.x, y = from.y;
  const QRgb rgb = rgbOf(colour);
  while (x != to.x || y != to.y) {
    if (image_.valid(x, y)) image_.setPixel(x, y, rgb);
    const int32_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void ImageSurface::filledEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 int32_t colour) {
  QPainter painter(&image_);
  setUp(painter, colour);
  painter.setBrush(QColor(rgbOf(colour)));
  painter.drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void ImageSurface::copyFrom(const PixelSurface& source, int32_t w, int32_t h) {
  const auto& from = dynamic_cast<const ImageSurface&>(source).image();
  QPainter painter(&image_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(0, 0), from, QRect(0, 0, w, h));
}

ImageCanvas::ImageCanvas(int32_t w, int32_t h) : surface_(w, h) {
  ScaleWidth = float(w);
  ScaleHeight = float(h);
}

void ImageCanvas::resize(int32_t w, int32_t h) { surface_.resize(w, h); }

QPointF ImageCanvas::toPixels(float u, float v) const {
  return {(double(u) - ScaleLeft) * pixelWidth() / ScaleWidth,
          (double(v) - ScaleTop) * pixelHeight() / ScaleHeight};
}

void ImageCanvas::Line(float x1, float y1, float x2, float y2, int32_t colour) {
  QPainter painter(&surface_.image());
  setUp(painter, colour);
  painter.drawLine(toPixels(x1, y1), toPixels(x2, y2));
}

void ImageCanvas::Circle(float x, float y, float radius, std::optional<int32_t> colour) {
  QPainter painter(&surface_.image());
  setUp(painter, colour.value_or(ForeColor));
  painter.setBrush(FillSolid ? QBrush(QColor(rgbOf(FillColor))) : QBrush(Qt::NoBrush));
  const QPointF centre = toPixels(x, y);
  const double rx = std::abs(radius * pixelWidth() / ScaleWidth);
  const double ry = std::abs(radius * pixelHeight() / ScaleHeight);
  painter.drawEllipse(centre, rx, ry);
}

int32_t ImageCanvas::pixel(int32_t x, int32_t y) const {
  if (!surface_.image().valid(x, y)) return -1;
  return colourOf(surface_.image().pixel(x, y));
}

void ImageCanvas::setPixel(int32_t x, int32_t y, int32_t colour) {
  if (surface_.image().valid(x, y)) surface_.image().setPixel(x, y, rgbOf(colour));
}

void ImageCanvas::clear() { surface_.image().fill(rgbOf(kWhite)); }
