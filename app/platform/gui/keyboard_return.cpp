#include "keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

KeyboardReturn* installed = nullptr;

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

}  // namespace

void KeyboardReturn::Install() {
  if (installed) return;
  installed = new KeyboardReturn(qApp);
  qApp->installEventFilter(installed);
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
  if (holder.elsewhere || (holder.ours && holder.ours != closing)) return;
  // The window the user clicked while this one was up takes it, else the one it came up over, and
  // when that closed first, its owner.
  QWidget* to = movedByUser(closing) ? pressedIn_.data() : shown.returnTo.data();
  if ((!to || !to->isVisible()) && shown.window && shown.window->parentWidget())
    to = shown.window->parentWidget()->window();
  if (to && to->isVisible() && to->windowHandle() != closing) TakeKeyboard(*to);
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
