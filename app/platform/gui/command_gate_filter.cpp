#include "command_gate_filter.h"

#include "command_gate.h"
#include "process.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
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

// A dialog that comes up while a command runs or in a pause is the window on top, and asks for
// the keyboard: the progress window, which each of its repaints activates, may hold it.
void NoteShown(QObject* watched) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || !w->isWindow() || !w->isModal()) return;
  if (pauses > 0) raisedInPause.emplace_back(w);
  QTimer::singleShot(0, w, [w] {
    if (w->isVisible() && !w->isActiveWindow()) w->activateWindow();
  });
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
  if (event->type() == QEvent::Show && (pauses > 0 || CommandGate::Busy())) NoteShown(watched);
  const Input input = InputOf(*event);
  if (input == Input::Asks && pauses == 0) CommandGate::CountRequest();
  if (input == Input::None || (!CommandGate::Busy() && pauses == 0)) return false;
  QWidget* target = TargetWindow(watched);
  if (!target || Passes(target)) return false;
  // A close event taken by a filter would count as accepted: the window stays.
  if (event->type() == QEvent::Close) event->ignore();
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
