// A picture surface painted on a QImage: the graphs saved as pictures and the pictures of the
// windows, which paint the image they get from a replayed record.
#pragma once

#include <QImage>
#include <QPainter>

#include <map>
#include <string>

#include "picture_surface.h"

class PainterSurface : public PictureSurface {
public:
  // A white image of the pixel size over the scale (twips, y down).
  PainterSurface(QSize pixels, double scaleWidth, double scaleHeight);

  const QImage& image() const { return image_; }

  void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> colour) override;
  void Clear() override;
  void SetBackground(std::string_view key) override;
  void Circle(double x, double y, double r, std::optional<int32_t> colour) override;
  void Arc(double x, double y, double r, double start, double end, int32_t colour) override;
  void Text(double x, double y, const std::string& text, bool bold) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  void MovePicture(std::string_view name, double left, double top) override;
  RasterImage Image() const override;
  int PixelWidth() const override { return image_.width(); }
  int PixelHeight() const override { return image_.height(); }

private:
  QPointF pixel(double x, double y) const { return {x * sx_, y * sy_}; }
  QPen pen(int32_t colour) const;
  void drawBackground(QPainter& painter) const;

  QImage image_;
  double sx_, sy_;
  std::string background_;
  QFont font_;
};
