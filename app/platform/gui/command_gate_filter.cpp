#include "command_gate_filter.h"

#include "command_gate.h"
#include "keyboard_return.h"
#include "process.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

enum class Input { None, Follow, Asks };

// What the user gives: a request (a key, a click, a close) or what only follows one (a release, a
// move). The window system's close of a window is the user's; the program's own close is not.
Input InputOf(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::Drop:
      return Input::Asks;
    case QEvent::Close:
      return event.spontaneous() ? Input::Asks : Input::None;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return Input::Follow;
    default:
      return Input::None;
  }
}

// Pauses of long work going on: no window takes input then.
int pauses = 0;

// The dialogs that came up inside a pause, as a question an event asked there: each is the window
// on top and takes its input, or nothing could answer it and the work below would never go on.
std::vector<QPointer<QWidget>> raisedInPause;

// What waits for the pauses to end (a message to show).
std::vector<std::function<void()>> held;

// A dialog that comes up while a command runs or in a pause is the window on top, and takes the
// keyboard from the progress window, which each of its repaints gives it, once on the screen.
void NoteShown(QObject* watched) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || !w->isWindow() || !w->isModal()) return;
  if (pauses > 0) raisedInPause.emplace_back(w);
  KeyboardReturn::Give(*w);
}

bool RaisedInPause(const QWidget* modal) {
  std::erase_if(raisedInPause, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
  return modal && std::any_of(raisedInPause.begin(), raisedInPause.end(),
                              [modal](const QPointer<QWidget>& w) { return w == modal; });
}

// Shows what waited, once no pause runs; what that shows may pause and hold again.
void ReleaseHeld() {
  if (pauses > 0 || held.empty()) return;
  for (const std::function<void()>& show : std::exchange(held, {})) show();
}

// The typing held while a window opens (CommandGateFilter::TypeAhead), in the order given.
struct HeldKey {
  QEvent::Type type;
  int key;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode, virtualKey, nativeModifiers;
  QString text;
  bool autoRepeat;
  ushort count;
};

HeldKey HeldOf(const QKeyEvent& key) {
  return {key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(), key.nativeModifiers(),
          key.text(), key.isAutoRepeat(), static_cast<ushort>(key.count())};
}

// More than a hand types in a window's opening is no typing ahead.
constexpr std::size_t kMostHeldKeys = 512;

struct TypedAhead {
  int scopes = 0;                 // TypeAhead alive
  std::vector<HeldKey> keys;      // held, waiting
  std::set<int> down;             // held presses whose release is to be held too
  QPointer<QWidget> window;       // kept for; none: told refused when the scopes end
  bool kept = false;
  bool delivering = false;
  bool boxCameUp = false;         // a box shown while a held key was given
};

TypedAhead& typedAhead() {
  static TypedAhead t;
  return t;
}

// Typing, as against a key that asks for a command.
bool IsTyping(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return !(key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35);
}

// Holds a key the running command would refuse, while a window opens: true when held.
bool HoldTyped(QEvent& event) {
  TypedAhead& t = typedAhead();
  if (t.scopes == 0 || (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  if (event.type() == QEvent::KeyRelease) {
    if (!t.down.count(key.key()) || key.isAutoRepeat()) return false;
    t.down.erase(key.key());
  } else {
    if (!IsTyping(key) || t.keys.size() >= kMostHeldKeys) return false;
    t.down.insert(key.key());
  }
  t.keys.push_back(HeldOf(key));
  return true;
}

// Gives the held typing, once no command runs and its window has the keyboard, to the widget with
// the keyboard there; while no window has it (the window manager not yet round to the new window)
// it waits. Refused, told once: all of it when another window has the keyboard, and what follows a
// key that brought a box up, which was meant for the window, not for the box. Keys the user types
// meanwhile go behind it (QueueTyped), in the order typed.
void GiveTyped() {
  TypedAhead& t = typedAhead();
  if (t.delivering || t.scopes > 0 || t.keys.empty() || CommandGate::Busy() || pauses > 0) return;
  QWidget* active = QApplication::activeWindow();
  if (t.window && !active) return;
  const QPointer<QWidget> window = std::exchange(t.window, nullptr);
  t.delivering = true;
  t.boxCameUp = false;
  bool refused = false;
  while (!t.keys.empty()) {
    const HeldKey k = t.keys.front();
    t.keys.erase(t.keys.begin());
    QWidget* to = QApplication::focusWidget();
    if (!window || !to || !(to == window || window->isAncestorOf(to)) || QApplication::activeModalWidget() ||
        t.boxCameUp || CommandGate::Busy()) {
      refused = refused || k.type == QEvent::KeyPress;
      continue;
    }
    QKeyEvent event(k.type, k.key, k.modifiers, k.scanCode, k.virtualKey, k.nativeModifiers, k.text, k.autoRepeat,
                    k.count);
    QApplication::sendEvent(to, &event);
  }
  t.delivering = false;
  if (refused) CommandGate::TellRefused();
}

// A key the user typed while held ones wait for their window or are being given: queued behind
// them, unless a box they brought up takes it. The keys given are not the user's own as the window
// system sends them. True when queued.
bool QueueTyped(QEvent& event) {
  TypedAhead& t = typedAhead();
  const bool waiting = t.scopes == 0 && t.window && !t.keys.empty();
  if (!(t.delivering || waiting) || !event.spontaneous() || t.boxCameUp || QApplication::activeModalWidget() ||
      (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease))
    return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  t.keys.push_back(HeldOf(key));
  return true;
}

// An activation change that an item view would answer by drawing itself again, unchanged: its
// colours are the same in an active and an inactive window. In a pause the progress window comes
// and goes, and every grid and tree on screen would be drawn again at each of its comings.
bool RepaintsUnchanged(QObject* watched, const QEvent& event) {
  if (event.type() != QEvent::WindowActivate && event.type() != QEvent::WindowDeactivate) return false;
  const auto* view = qobject_cast<QAbstractItemView*>(watched);
  return view && view->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// One pause of the wait for an outside program, from the window's thread.
void PumpWhileProgramRuns() {
  if (QThread::currentThread() != qApp->thread()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return;
  }
  // The program is looked at again at least this often.
  CommandGateFilter::Pause(20);
}

// Whether the command lets the input reach the window: the menu open on top, or the dialog on top
// and the windows it owns (a notes window it opened); in a pause only when that dialog came up in it.
// A pop-up over the dialog (a file name's completion list) hands its keys on to the dialog's box.
bool Passes(QWidget* target) {
  QWidget* modal = QApplication::activeModalWidget();
  if (pauses > 0 && !RaisedInPause(modal)) return false;
  if (QWidget* popup = QApplication::activePopupWidget(); popup && target == popup) return true;
  for (QWidget* w = target; modal && w; w = w->parentWidget())
    if (w == modal) return true;
  return false;
}

// The window the input is for: a widget's own; an action's, by the first widget showing it or
// else by its owner, as for any other object.
QWidget* TargetWindow(QObject* watched) {
  if (auto* action = qobject_cast<QAction*>(watched))
    for (QObject* o : action->associatedObjects())
      if (auto* w = qobject_cast<QWidget*>(o)) return w->window();
  for (QObject* o = watched; o; o = o->parent())
    if (auto* w = qobject_cast<QWidget*>(o)) return w->window();
  return nullptr;
}

}  // namespace

bool CommandGateFilter::eventFilter(QObject* watched, QEvent* event) {
  if (pauses > 0 && RepaintsUnchanged(watched, *event)) return true;
  if (event->type() == QEvent::Show && (pauses > 0 || CommandGate::Busy())) NoteShown(watched);
  if (event->type() == QEvent::Show && typedAhead().delivering)
    if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isModal()) typedAhead().boxCameUp = true;
  const Input input = InputOf(*event);
  // What was typed ahead goes before anything given after it, and once its window has the keyboard.
  if (input != Input::None && QueueTyped(*event)) {
    GiveTyped();
    return true;
  }
  if (input != Input::None && !typedAhead().keys.empty()) GiveTyped();
  // A window that comes to have the keyboard gives it to its focus widget once this event is done.
  if (event->type() == QEvent::WindowActivate && !typedAhead().keys.empty()) CommandGate::Post(GiveTyped);
  if (input == Input::Asks && pauses == 0) CommandGate::CountRequest();
  if (input == Input::None || (!CommandGate::Busy() && pauses == 0)) return false;
  QWidget* target = TargetWindow(watched);
  if (!target || Passes(target)) return false;
  // A close event taken by a filter would count as accepted: the window stays.
  if (event->type() == QEvent::Close) event->ignore();
  if (HoldTyped(*event)) return true;
  if (input == Input::Asks) CommandGate::TellRefused();
  return true;
}

void CommandGateFilter::Install() {
  static CommandGateFilter* filter = nullptr;
  if (filter) return;
  filter = new CommandGateFilter(qApp);
  qApp->installEventFilter(filter);
  CommandGate::SetPoster([](std::function<void()> start) { QTimer::singleShot(0, qApp, std::move(start)); });
  platform::SetWaitPump(PumpWhileProgramRuns);
}

void CommandGateFilter::Pause(int waitMs) {
  {
    struct Pausing {
      Pausing() { ++pauses; }
      ~Pausing() { --pauses; }
    } pausing;
    if (waitMs <= 0) {
      QCoreApplication::processEvents();
    } else {
      QTimer wake;
      wake.setSingleShot(true);
      wake.start(waitMs);
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
  }
  ReleaseHeld();
}

void CommandGateFilter::AfterPause(std::function<void()> show) {
  if (pauses == 0) return show();
  held.push_back(std::move(show));
}

bool CommandGateFilter::TypingAhead() { return typedAhead().scopes > 0; }

CommandGateFilter::TypeAhead::TypeAhead() { ++typedAhead().scopes; }

CommandGateFilter::TypeAhead::~TypeAhead() {
  TypedAhead& t = typedAhead();
  t.kept = t.kept || kept_;
  if (--t.scopes > 0) return;
  t.down.clear();
  const bool kept = std::exchange(t.kept, false);
  if (!kept) t.window = nullptr;
  if (t.keys.empty()) return;
  if (!kept) {
    const bool pressed = std::any_of(t.keys.begin(), t.keys.end(), [](const HeldKey& k) { return k.type == QEvent::KeyPress; });
    t.keys.clear();
    if (pressed) CommandGate::TellRefused();
    return;
  }
  // Given once the command's last write is done; a key given before that comes after them.
  CommandGate::AfterRequest(GiveTyped);
}

void CommandGateFilter::TypeAhead::KeepFor(QWidget* window) {
  kept_ = window != nullptr;
  typedAhead().window = window;
}

