#include "entry_drawing_view.h"

#include "image_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

int ButtonOf(Qt::MouseButton button) { return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0; }

}  // namespace

EntryDrawingView::EntryDrawingView(ImageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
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
  if (event->button() == Qt::RightButton) setCursor(Qt::OpenHandCursor);
  if (pressed) pressed(ButtonOf(event->button()), static_cast<float>(at.x()), static_cast<float>(at.y()));
  update();
}

void EntryDrawingView::mouseMoveEvent(QMouseEvent* event) {
  setFocus();
  const QPointF at = userPoint(event->position());
  const int buttons = (event->buttons() & Qt::LeftButton ? 1 : 0) | (event->buttons() & Qt::RightButton ? 2 : 0);
  if (moved && moved(buttons, static_cast<float>(at.x()), static_cast<float>(at.y()))) update();
}

void EntryDrawingView::mouseReleaseEvent(QMouseEvent* event) {
  unsetCursor();
  if (released) released(ButtonOf(event->button()), event->globalPosition().toPoint());
}

void EntryDrawingView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta != 0 && wheel) wheel(delta);
  update();
  event->accept();
}
