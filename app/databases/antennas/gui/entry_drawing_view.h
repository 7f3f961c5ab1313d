// The drawing surface of an entry: shows the canvas's image and hands the mouse's presses, moves
// and releases and the wheel's notches on in the canvas's user units; a move that changed the
// drawing repaints it.
#pragma once

#include <QWidget>

#include <functional>

class ImageCanvas;

class EntryDrawingView : public QWidget {
public:
  EntryDrawingView(ImageCanvas& canvas, QWidget* parent);

  // Buttons as a mouse reports them: 1 left, 2 right, 3 both.
  std::function<void(int button, float x, float y)> pressed;
  std::function<bool(int buttons, float x, float y)> moved;  // true: the drawing changed
  std::function<void(int button, QPoint global)> released;
  std::function<void(int rotation)> wheel;  // one notch over the surface

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  QPointF userPoint(QPointF pixel) const;

  ImageCanvas& canvas_;
};
