// The small widgets that lie over the editor's canvases: the rubber band, the local-origin marker,
// the close box and the north arrow. They are children of a canvas, so a redraw of the canvas's
// picture leaves them as they are.
#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

class ImageCanvas;

// A dotted blue line between two points of its parent; the mouse goes through it.
class DottedLine : public QWidget {
public:
  explicit DottedLine(QWidget* parent);
  void place(QPoint from, QPoint to);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPoint from_, to_;
};

// A 13 by 9 circle filled green with a red border 2 pixels wide; the mouse goes through it.
class OriginMarker : public QWidget {
public:
  explicit OriginMarker(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture that answers a left click; a double click is one click.
class ClickPicture : public QLabel {
public:
  explicit ClickPicture(QWidget* parent) : QLabel(parent) {}
  std::function<void()> clicked;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Shows a canvas's picture as it is now; the mouse goes through it.
class PicturePane : public QWidget {
public:
  PicturePane(const ImageCanvas& canvas, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const ImageCanvas& canvas_;
};
