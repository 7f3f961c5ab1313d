#include "entry_drawing_view.h"

#include "entry_drawing.h"
#include "image_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

EntryDrawingView::EntryDrawingView(EntryDrawing& drawing, ImageCanvas& canvas, QWidget* parent)
    : QWidget(parent), drawing_(drawing), canvas_(canvas) {
  setFixedSize(canvas.pixelWidth(), canvas.pixelHeight());
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

QPointF EntryDrawingView::userPoint(QPointF pixel) const {
  return {canvas_.ScaleLeft + pixel.x() * canvas_.ScaleWidth / canvas_.pixelWidth(),
          canvas_.ScaleTop + pixel.y() * canvas_.ScaleHeight / canvas_.pixelHeight()};
}

void EntryDrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void EntryDrawingView::mousePressEvent(QMouseEvent* event) {
  const QPointF at = userPoint(event->position());
  drawing_.MouseDown(static_cast<float>(at.x()), static_cast<float>(at.y()));
  if (event->button() == Qt::RightButton) setCursor(Qt::OpenHandCursor);
}

void EntryDrawingView::mouseMoveEvent(QMouseEvent* event) {
  setFocus();
  const QPointF at = userPoint(event->position());
  const int buttons = (event->buttons() & Qt::LeftButton ? 1 : 0) | (event->buttons() & Qt::RightButton ? 2 : 0);
  if (drawing_.MouseMove(buttons, static_cast<float>(at.x()), static_cast<float>(at.y())) && redraw) redraw();
}

void EntryDrawingView::mouseReleaseEvent(QMouseEvent*) { unsetCursor(); }

void EntryDrawingView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta != 0 && wheel) wheel(delta);
  event->accept();
}
