// The canvas and its pixel device on QImage: what the views draw on, and what tests read back.
#pragma once

#include "canvas.h"

#include <QImage>

// Windows colour values (red in the low byte) and Qt colours.
QRgb rgbOf(int32_t colour);
int32_t colourOf(QRgb rgb);

class ImageSurface : public PixelSurface {
public:
  ImageSurface(int32_t w, int32_t h);
  void resize(int32_t w, int32_t h);

  std::unique_ptr<PixelSurface> createCompatible(int32_t w, int32_t h) const override;
  void frameRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void polygon(const std::vector<PixelPoint>& points, int32_t pen,
               std::optional<int32_t> fill) override;
  void line(PixelPoint from, PixelPoint to, int32_t colour) override;
  void filledEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom,
                     int32_t colour) override;
  void copyFrom(const PixelSurface& source, int32_t w, int32_t h) override;

  QImage& image() { return image_; }
  const QImage& image() const { return image_; }

private:
  QImage image_;
};

// A picture of a fixed pixel size whose own drawing goes through the user scale.
class ImageCanvas : public Canvas {
public:
  ImageCanvas(int32_t w, int32_t h);
  // A new white picture of that size under the same user scale.
  void resize(int32_t w, int32_t h);

  int32_t pixelWidth() const override { return surface_.image().width(); }
  int32_t pixelHeight() const override { return surface_.image().height(); }
  PixelSurface* device() override { return &surface_; }
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override;
  void Circle(float x, float y, float radius, std::optional<int32_t> colour) override;
  int32_t pixel(int32_t x, int32_t y) const override;
  void setPixel(int32_t x, int32_t y, int32_t colour) override;
  void clear() override;

  const QImage& image() const { return surface_.image(); }

private:
  QPointF toPixels(float u, float v) const;
  ImageSurface surface_;
};
