/*
 * Draws the small overlays of the canvases straight from stored geometry. The line, the marker and
 * the picture pane let the mouse through to whatever lies beneath, while ClickPicture takes it and
 * calls its callback.
 */
#include "editor_overlays.h"

#include "image_canvas.h"

#include <QMouseEvent>
#include <QPainter>

DottedLine::DottedLine(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void DottedLine::place(QPoint from, QPoint to) {
  // The extra pixel leaves room for the pen at the far edges: from (5,10) to (5,40) gives a box 2
  // wide and 32 high, with to_ at (0,30).
  const QRect box = QRect(from, to).normalized().adjusted(0, 0, 1, 1);
  setGeometry(box);
  from_ = from - box.topLeft();
  to_ = to - box.topLeft();
  update();
}

void DottedLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
  painter.drawLine(from_, to_);
}

OriginMarker::OriginMarker(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(13, 9);
  hide();
}

void OriginMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 0, 0), 2));
  painter.setBrush(QColor(0, 255, 0));
  painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ClickPicture::mousePressEvent(QMouseEvent* event) {
  // An empty std::function throws when called, so a picture without a callback ignores the press.
  if (event->button() == Qt::LeftButton && clicked) clicked();
}

// The second press of a double click is no click of its own.
void ClickPicture::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// The canvas is held by reference and must outlive the pane; its size is read once, here.
PicturePane::PicturePane(const ImageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(canvas.pixelWidth(), canvas.pixelHeight());
}

void PicturePane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}
