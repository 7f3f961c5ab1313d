#include "canvas_widget.h"

#include "qt_pointer_screen.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

int32_t ButtonCodes(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int32_t ShiftCodes(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent, QtPointerScreen* screen)
    : QWidget(parent), canvas_(1, 1), screen_(screen) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(1, 1);
}

QPointF CanvasWidget::userPoint(QPointF pixel) const {
  return {canvas_.ScaleLeft + pixel.x() * canvas_.ScaleWidth / canvas_.pixelWidth(),
          canvas_.ScaleTop + pixel.y() * canvas_.ScaleHeight / canvas_.pixelHeight()};
}

QPointF CanvasWidget::pixelPoint(double x, double y) const {
  return {(x - canvas_.ScaleLeft) * canvas_.pixelWidth() / canvas_.ScaleWidth,
          (y - canvas_.ScaleTop) * canvas_.pixelHeight() / canvas_.ScaleHeight};
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (width() == canvas_.pixelWidth() && height() == canvas_.pixelHeight()) return;
  canvas_.resize(width(), height());
  if (resized) resized();
}

void CanvasWidget::hand(const MouseHandler& handler, QMouseEvent* event, Qt::MouseButtons buttons) {
  if (!handler) return;
  QPointF local = event->position();
  // A confined pointer is handed on at the edge it is held to.
  if (screen_) {
    const QPoint global = screen_->clamp(event->globalPosition().toPoint());
    if (global != event->globalPosition().toPoint()) local = mapFromGlobal(global);
  }
  const QPointF at = userPoint(local);
  handler(ButtonCodes(buttons), ShiftCodes(event->modifiers()), float(at.x()), float(at.y()));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) { hand(mouseDown, event, event->button()); }

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) { hand(mouseMove, event, event->buttons()); }

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) { hand(mouseUp, event, event->button()); }

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent*) {
  // The second press of a double click is the double click alone.
  if (doubleClick) doubleClick();
}
