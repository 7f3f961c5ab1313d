#include "keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

void KeyboardReturn::Install() {
  static KeyboardReturn* filter = nullptr;
  if (filter) return;
  filter = new KeyboardReturn(qApp);
  qApp->installEventFilter(filter);
}

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) watch(*w);
  return false;
}

void KeyboardReturn::watch(QWidget& window) {
  // A menu or a tip never takes the keyboard from its window, nor does a window shown without it; a
  // platform that gives such a window the keyboard all the same (offscreen) has it given back by
  // no one, or the window under it would lose and take the keyboard at each one that comes and goes.
  const Qt::WindowType type = window.windowType();
  QWindow* handle = window.windowHandle();
  if (!handle || type == Qt::Popup || type == Qt::ToolTip || window.testAttribute(Qt::WA_ShowWithoutActivating)) return;
  QWidget* active = QApplication::activeWindow();
  QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  const bool watching = shown_.count(handle) > 0;
  shown_[handle] = {&window, active && active != &window ? active : owner};
  if (watching) return;
  // The window is still on the screen when it turns invisible: the keyboard moves before it goes.
  connect(handle, &QWindow::visibleChanged, this, [this, handle](bool visible) {
    if (!visible) handBack(handle);
  });
  connect(handle, &QObject::destroyed, this, [this, handle] { shown_.erase(handle); });
}

void KeyboardReturn::handBack(QWindow* closing) {
  // A window that never had the keyboard leaves it where it is.
  if (QGuiApplication::focusWindow() != closing) return;
  const Shown& shown = shown_[closing];
  QWidget* to = shown.returnTo;
  // The window it came up over closed first: its owner takes the keyboard.
  if ((!to || !to->isVisible()) && shown.window && shown.window->parentWidget())
    to = shown.window->parentWidget()->window();
  if (to && to->isVisible() && to->windowHandle() != closing) TakeKeyboard(*to);
}

void TakeKeyboard(QWidget& window) {
  // The X server is told at once; the window manager and Qt follow from the focus events it sends.
  // Asking the window manager as well would have it set the focus a second time when it gets round
  // to it, and the window would lose the keyboard for a moment then.
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (xcb_connection_t* x = x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr) {
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(x);
    return;
  }
  window.activateWindow();
}
