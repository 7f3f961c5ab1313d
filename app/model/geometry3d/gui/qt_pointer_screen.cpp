#include "qt_pointer_screen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

QtPointerScreen::QtPointerScreen() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

QtPointerScreen::~QtPointerScreen() {
  if (grabbed_) grabbed_->releaseMouse();
}

void QtPointerScreen::add(WindowId id, QWidget* widget) { widgets_[id] = widget; }

QWidget* QtPointerScreen::widget(WindowId window) const {
  const auto it = widgets_.find(window);
  return it == widgets_.end() ? nullptr : it->second.data();
}

bool QtPointerScreen::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      lastSeen_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      break;
    case QEvent::Wheel: lastSeen_ = static_cast<QWheelEvent*>(event)->globalPosition().toPoint(); break;
    default: break;
  }
  return false;
}

ScreenPoint QtPointerScreen::cursorPosition() const {
  const QPoint p = lastSeen_.value_or(QCursor::pos());
  return {p.x(), p.y()};
}

ScreenRect QtPointerScreen::windowRect(WindowId window) const {
  const QWidget* w = widget(window);
  if (!w) return {};
  const QPoint origin = w->mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y(), origin.x() + w->width(), origin.y() + w->height()};
}

ScreenRect QtPointerScreen::clientRect(WindowId window) const {
  const QWidget* w = widget(window);
  return w ? ScreenRect{0, 0, w->width(), w->height()} : ScreenRect{};
}

ScreenPoint QtPointerScreen::clientToScreen(WindowId window, ScreenPoint point) const {
  const QWidget* w = widget(window);
  if (!w) return point;
  const QPoint p = w->mapToGlobal(QPoint(point.x, point.y));
  return {p.x(), p.y()};
}

void QtPointerScreen::clipCursor(std::optional<ScreenRect> area) {
  clip_ = area;
  if (grabbed_) grabbed_->releaseMouse();
  grabbed_ = nullptr;
  if (!area) return;
  // The widget that fills the area gets every mouse event until the confinement ends.
  for (const auto& [id, w] : widgets_) {
    const ScreenRect r = windowRect(id);
    if (w && r.left == area->left && r.top == area->top && r.right == area->right &&
        r.bottom == area->bottom) {
      grabbed_ = w;
      w->grabMouse();
      break;
    }
  }
}

QPoint QtPointerScreen::clamp(QPoint global) const {
  if (!clip_) return global;
  // The right and bottom limits are outside the area.
  return {std::clamp(global.x(), clip_->left, std::max(clip_->left, clip_->right - 1)),
          std::clamp(global.y(), clip_->top, std::max(clip_->top, clip_->bottom - 1))};
}
