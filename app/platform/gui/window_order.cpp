/*
 * Puts a window behind its siblings by raising those, one by one.
 */
#include "window_order.h"

#include <QApplication>
#include <QWidget>

void SendToBackOfOwner(QWidget& window) {
  // The parent may be a child widget; its top-level window is the owner.
  QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  if (!owner) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w == &window || !w->isVisible() || type == Qt::Popup || type == Qt::ToolTip) continue;
    if (w->parentWidget() && w->parentWidget()->window() == owner) w->raise();
  }
}
