// A canvas on screen: shows an ImageCanvas that follows the widget's size under the same user
// scale, and hands its mouse events on in the canvas's user units.
#pragma once

#include "image_canvas.h"

#include <QWidget>

#include <functional>

class QtPointerScreen;

class CanvasWidget : public QWidget {
public:
  // Mouse buttons 1 left, 2 right, 4 middle (in a move the held ones); shift 1 Shift, 2 Ctrl,
  // 4 Alt; x and y in user units.
  using MouseHandler = std::function<void(int32_t button, int32_t shift, float x, float y)>;

  // With a screen, positions stay inside the area it confines the pointer to.
  explicit CanvasWidget(QWidget* parent = nullptr, QtPointerScreen* screen = nullptr);

  ImageCanvas& canvas() { return canvas_; }
  const ImageCanvas& canvas() const { return canvas_; }
  QPointF userPoint(QPointF pixel) const;
  QPointF pixelPoint(double x, double y) const;

  MouseHandler mouseDown, mouseMove, mouseUp;
  std::function<void()> doubleClick;
  // After the picture took the widget's new size.
  std::function<void()> resized;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void hand(const MouseHandler& handler, QMouseEvent* event, Qt::MouseButtons buttons);

  ImageCanvas canvas_;
  QtPointerScreen* screen_;
};
