#include "keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

KeyboardReturn* installed = nullptr;

// Marks a key event the program sent on to its own window.
constexpr std::uint8_t kSentOn = 0x4b;

xcb_connection_t* XServer() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr;
}

// Who has the keyboard: a window of the program, another program, or no one (the keyboard gone
// back to the root window or to none, as when the window that had it left the screen).
struct Holder {
  QWindow* ours = nullptr;
  bool elsewhere = false;
};

Holder KeyboardHolder() {
  xcb_connection_t* x = XServer();
  // Any other platform keeps its own account of the keyboard, which is the program's.
  if (!x) return {QGuiApplication::focusWindow(), QGuiApplication::focusWindow() == nullptr};
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
  const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
  std::free(reply);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root) return {};
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && w->winId() == focus) return {w, false};
  return {nullptr, true};
}

// The top-level widget of a widget or of a window.
QWidget* WindowOf(QObject* o) {
  if (auto* w = qobject_cast<QWidget*>(o)) return w->window();
  if (auto* handle = qobject_cast<QWindow*>(o))
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == handle) return w;
  return nullptr;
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
  if (installed) return;
  installed = new KeyboardReturn(qApp);
  qApp->installEventFilter(installed);
  qApp->installNativeEventFilter(installed);
}

void KeyboardReturn::Give(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (!installed || !handle || !window.isVisible()) return;
  if (!installed->shown_.count(handle)) installed->watch(window);
  const auto it = installed->shown_.find(handle);
  if (it == installed->shown_.end()) return;
  it->second.handsBack = it->second.giving = true;
  // A window not yet on the screen cannot take the keyboard: it takes it once exposed.
  if (handle->isExposed()) installed->give(handle);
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
  xcb_connection_t* x = XServer();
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
  switch (event->type()) {
    case QEvent::Show:
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) watch(*w);
      break;
    case QEvent::Expose:
      if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed()) give(handle);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The user's press puts the keyboard in its window, whether or not a running command lets
      // the press through.
      if (event->spontaneous())
        if (QWidget* window = WindowOf(watched)) {
          pressedIn_ = window;
          ++presses_;
        }
      break;
    default:
      break;
  }
  return false;
}

void KeyboardReturn::watch(QWidget& window) {
  // A menu or a tip never takes the keyboard from its window, nor does a window shown without it
  // unless given it; a platform that gives such a window the keyboard all the same (offscreen) has
  // it given back by no one, or the window under it would lose and take the keyboard at each one
  // that comes and goes.
  const Qt::WindowType type = window.windowType();
  QWindow* handle = window.windowHandle();
  if (!handle || type == Qt::Popup || type == Qt::ToolTip) return;
  QWidget* active = QApplication::activeWindow();
  QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  const bool watching = shown_.count(handle) > 0;
  shown_[handle] = {&window, active && active != &window ? active : owner, presses_,
                    !window.testAttribute(Qt::WA_ShowWithoutActivating), false};
  if (watching) return;
  // The window is still on the screen when it turns invisible: the keyboard moves before it goes.
  connect(handle, &QWindow::visibleChanged, this, [this, handle](bool visible) {
    if (!visible) handBack(handle);
  });
  connect(handle, &QObject::destroyed, this, [this, handle] { shown_.erase(handle); });
}

bool KeyboardReturn::movedByUser(QWindow* handle) const {
  const auto it = shown_.find(handle);
  return it != shown_.end() && it->second.presses != presses_ && pressedIn_ && pressedIn_ != it->second.window;
}

void KeyboardReturn::give(QWindow* handle) {
  const auto it = shown_.find(handle);
  if (it == shown_.end() || !it->second.giving) return;
  Shown& shown = it->second;
  shown.giving = false;
  if (!shown.window || !shown.window->isVisible() || movedByUser(handle)) return;
  const Holder holder = KeyboardHolder();
  if (holder.ours == handle || holder.elsewhere) return;
  TakeKeyboard(*shown.window);
}

void KeyboardReturn::handBack(QWindow* closing) {
  const auto it = shown_.find(closing);
  if (it == shown_.end()) return;
  Shown& shown = it->second;
  shown.giving = false;
  if (!shown.handsBack) return;
  // A window that does not have the keyboard leaves it where it is: with the window the user
  // clicked, or with another program. Where no window has it (the window system gave it to this
  // window as it went), it comes back all the same.
  const Holder holder = KeyboardHolder();
  if (holder.ours && holder.ours != closing) handedTo_ = WindowOf(holder.ours);
  if (holder.elsewhere || (holder.ours && holder.ours != closing)) return;
  // The window the user clicked while this one was up takes it, else the one it came up over, and
  // when that closed first, its owner.
  QWidget* to = movedByUser(closing) ? pressedIn_.data() : shown.returnTo.data();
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
  if (xcb_connection_t* x = XServer()) {
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(x);
    return;
  }
  window.activateWindow();
}
