#include "keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>

namespace {

// Marks a key event the program sent on to its own window.
constexpr std::uint8_t kSentOn = 0x4b;

xcb_connection_t* XConnection() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr;
}

// Whether that X window is one of the program's windows on the screen (a native child window
// included).
bool OnScreen(xcb_window_t window) {
  const QWindowList windows = QGuiApplication::allWindows();
  return std::any_of(windows.begin(), windows.end(), [window](const QWindow* w) {
    return w->handle() && w->isVisible() && static_cast<xcb_window_t>(w->winId()) == window;
  });
}

}  // namespace

void KeyboardReturn::Install() {
  static KeyboardReturn* filter = nullptr;
  if (filter) return;
  filter = new KeyboardReturn(qApp);
  qApp->installEventFilter(filter);
  qApp->installNativeEventFilter(filter);
}

bool KeyboardReturn::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  const std::uint8_t type = event->response_type & ~0x80;
  if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
  auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
  if ((event->response_type & 0x80) && key->pad0 == kSentOn) {
    resent_ = std::max(0, resent_ - 1);
    return false;
  }
  // A key for a window on the screen goes to it, unless keys sent on are still to come: it waits
  // behind them.
  const bool shown = OnScreen(key->event);
  if (shown && resent_ == 0) return false;
  xcb_window_t to = key->event;
  if (!shown) {
    QWidget* window = handedTo_ && handedTo_->isVisible() ? handedTo_.data() : QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    if (!window || !window->isVisible()) return false;
    to = static_cast<xcb_window_t>(window->winId());
  }
  xcb_connection_t* x = XConnection();
  if (!x) return false;
  xcb_key_press_event_t sent = *key;
  sent.event = to;
  sent.child = XCB_NONE;
  sent.pad0 = kSentOn;
  xcb_send_event(x, 0, sent.event, type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                 reinterpret_cast<const char*>(&sent));
  xcb_flush(x);
  ++resent_;
  return true;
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
  if (to && to->isVisible() && to->windowHandle() != closing) {
    handedTo_ = to;
    TakeKeyboard(*to);
  }
}

void TakeKeyboard(QWidget& window) {
  // The X server is told at once; the window manager and Qt follow from the focus events it sends.
  // Asking the window manager as well would have it set the focus a second time when it gets round
  // to it, and the window would lose the keyboard for a moment then.
  if (xcb_connection_t* x = XConnection()) {
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(x);
    return;
  }
  window.activateWindow();
}
