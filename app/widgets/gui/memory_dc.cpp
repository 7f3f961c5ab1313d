#include "memory_dc.h"

#include "qt_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>

QRgb ToQRgb(ColourValue c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

ColourValue FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

void DrawImageLine(QImage& image, int x1, int y1, int x2, int y2, ColourValue colour, const QRegion* clip) {
  // Bresenham, leaving out the end point as the platform's pens do.
  const QRgb rgb = ToQRgb(colour);
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy, x = x1, y = y1;
  while (x != x2 || y != y2) {
    if (image.rect().contains(x, y) && (!clip || clip->contains(QPoint(x, y)))) image.setPixel(x, y, rgb);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void DrawPenPath(QImage& image, const std::vector<QPoint>& points, ColourValue colour) {
  for (size_t i = 1; i < points.size(); ++i)
    DrawImageLine(image, points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour);
}

void CMemoryDC::create(int width, int height) {
  // A zero size still makes a surface, of one pixel, as the platform does.
  image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image_.fill(Qt::black);
  width_ = width;
  height_ = height;
  font_.reset();
  foreColor_ = 0;
  clip_.reset();
}

void CMemoryDC::setWidth(int width) {
  if (width > width_ || !IsCreated()) create(std::max(width, width_), height_);
}

void CMemoryDC::setHeight(int height) {
  if (height > height_ || !IsCreated()) create(width_, std::max(height, height_));
}

void CMemoryDC::put(int x, int y, QRgb rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (clip_ && !clip_->contains(QPoint(x, y))) return;
  image_.setPixel(x, y, rgb);
}

void CMemoryDC::FillRect(int left, int top, int right, int bottom, ColourValue ole) {
  if (!IsCreated() || ole == -1) return;
  if (right < left) right = width_;
  if (bottom < top) bottom = height_;
  const QRgb rgb = ToQRgb(TranslateColor(ole));
  for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
    for (int x = std::max(left, 0); x < std::min(right, width_); ++x) put(x, y, rgb);
}

void CMemoryDC::drawLine(int x1, int y1, int x2, int y2, ColourValue ole) {
  if (!IsCreated()) return;
  const QRegion* clip = clip_ ? &*clip_ : nullptr;
  DrawImageLine(image_, x1, y1, x2, y2, TranslateColor(ole), clip);
}

void CMemoryDC::SetPixel(int x, int y, ColourValue colour) {
  if (IsCreated()) put(x, y, ToQRgb(colour));
}

ColourValue CMemoryDC::GetPixel(int x, int y) const {
  if (!IsCreated() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return FromQRgb(image_.pixel(x, y));
}

void CMemoryDC::Draw3DRect(int left, int top, int right, int bottom, ColourValue topLeft,
                           ColourValue bottomRight) {
  drawLine(left, bottom - 1, left, top, topLeft);
  if (left == right) return;
  drawLine(left, top, right - 1, top, topLeft);
  drawLine(right - 1, top, right - 1, bottom - 1, bottomRight);
  drawLine(right - 1, bottom - 1, left - 1, bottom - 1, bottomRight);
}

void CMemoryDC::DrawGradient(int x, int y, int width, int height, ColourValue first, ColourValue second,
                             int direction) {
  const std::vector<ColourValue> pixels =
      GradientPixels(width, height, first & 0xFFFFFF, second & 0xFFFFFF, direction);
  if (pixels.empty() || !IsCreated()) return;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      put(x + col, y + row, ToQRgb(pixels[static_cast<size_t>(row) * width + col]));
}

QFont CMemoryDC::qfont() const {
  const FontSpec spec = font_.value_or(FontSpec{});
  QFont font(ToQString(spec.Name));
  // The sizes are points on a 96 dpi screen, whatever the display says.
  font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(spec.Size * 96.0 / 72.0))));
  font.setBold(spec.Bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void CMemoryDC::setFont(const FontSpec& font) {
  if (IsCreated()) font_ = font;
}

int CMemoryDC::TextWidth(const std::string& text) const {
  if (text.empty() || !IsCreated()) return 0;
  return QFontMetrics(qfont()).horizontalAdvance(ToQString(text));
}

int CMemoryDC::TextHeight(const std::string& text) const {
  if (text.empty() || !IsCreated()) return 0;
  return QFontMetrics(qfont()).height();
}

void CMemoryDC::DrawText(const std::string& text, int left, int top, int right, int bottom, unsigned flags) {
  if (!IsCreated() || text.empty()) return;
  const QRgb rgb = ToQRgb(foreColor_);
  if (font_ && font_->Name == "Marlett") {
    // The symbol font is not on this desktop: its two glyphs the strip uses are drawn as shapes,
    // the close cross "r" and the drop-down triangle "6", at the font's size.
    const int size = std::max(5, static_cast<int>(std::nearbyint(font_->Size * 96.0 / 72.0)) - 2);
    for (char glyph : text) {
      if (glyph == 'r') {
        for (int k = 0; k < size; ++k) {
          put(left + k, top + k, rgb);
          put(left + k + 1, top + k, rgb);
          put(left + size - 1 - k, top + k, rgb);
          put(left + size - k, top + k, rgb);
        }
      } else if (glyph == '6') {
        const int half = size / 2, x0 = left + (right - left - size) / 2, y0 = top + (bottom - top - half) / 2;
        for (int row = 0; row <= half; ++row)
          for (int x = x0 + row; x < x0 + size - row; ++x) put(x, y0 + row, rgb);
      }
    }
    return;
  }
  QPainter painter(&image_);
  if (clip_) painter.setClipRegion(*clip_);
  painter.setFont(qfont());
  painter.setPen(QColor(rgb));
  const QRect box(left, top, std::max(0, right - left), std::max(0, bottom - top));
  const int align = (flags & DT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
  painter.drawText(box, align | Qt::TextSingleLine, ToQString(text));
}

void CMemoryDC::DrawPicture(const QImage& picture, int x, int y, int width, int height) {
  if (!IsCreated() || picture.isNull()) return;
  QPainter painter(&image_);
  if (clip_) painter.setClipRegion(*clip_);
  painter.drawImage(QRect(x, y, width, height), picture);
}

void CMemoryDC::DrawFocusRect(int left, int top, int right, int bottom) {
  if (!IsCreated()) return;
  // Dotted, by inverting every other pixel of the outline.
  const auto invert = [this](int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    image_.setPixel(x, y, image_.pixel(x, y) ^ 0x00FFFFFF);
  };
  for (int x = left; x < right; x += 2) {
    invert(x, top);
    invert(x, bottom - 1);
  }
  for (int y = top + 2; y < bottom - 1; y += 2) {
    invert(left, y);
    invert(right - 1, y);
  }
}

QRect CMemoryDC::SetClipPolygon(const QPolygon& polygon) {
  clip_ = QRegion(polygon, Qt::OddEvenFill);
  return clip_->boundingRect();
}

QRect CMemoryDC::SetClipRect(int left, int top, int right, int bottom) {
  clip_ = QRegion(left, top, right - left, bottom - top);
  return clip_->boundingRect();
}

void CMemoryDC::BitBlt(QImage& target, int x, int y, int width, int height, int sx, int sy) const {
  if (!IsCreated()) return;
  if (width == 0) width = width_;
  if (height == 0) height = height_;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const int fx = sx + col, fy = sy + row, tx = x + col, ty = y + row;
      if (fx < 0 || fy < 0 || fx >= width_ || fy >= height_) continue;  // beyond the surface: left as it is
      if (!target.rect().contains(tx, ty)) continue;
      target.setPixel(tx, ty, image_.pixel(fx, fy));
    }
}
