// The drawing surface of an entry: shows the canvas's image, hands mouse drags and wheel notches
// on in the canvas's user units, and asks for a redraw when a drag changed the view.
#pragma once

#include <QWidget>

#include <functional>

class EntryDrawing;
class ImageCanvas;

class EntryDrawingView : public QWidget {
public:
  EntryDrawingView(EntryDrawing& drawing, ImageCanvas& canvas, QWidget* parent);

  std::function<void()> redraw;             // after a drag changed the view
  std::function<void(int rotation)> wheel;  // one notch over the surface

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  QPointF userPoint(QPointF pixel) const;

  EntryDrawing& drawing_;
  ImageCanvas& canvas_;
};
