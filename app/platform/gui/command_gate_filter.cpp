#include "command_gate_filter.h"

#include "command_gate.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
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
  if (!CommandGate::Busy() || !IsInput(event->type())) return false;
  QWidget* target = TargetWindow(watched);
  if (!target) return false;
  if (QWidget* popup = QApplication::activePopupWidget()) return target != popup;
  // The dialog on top and the windows it owns (a notes window it opened) take their input.
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* w = target; modal && w; w = w->parentWidget())
    if (w == modal) return false;
  return true;
}

void CommandGateFilter::Install() {
  static CommandGateFilter* filter = nullptr;
  if (filter) return;
  filter = new CommandGateFilter(qApp);
  qApp->installEventFilter(filter);
  CommandGate::SetPoster([](std::function<void()> start) { QTimer::singleShot(0, qApp, std::move(start)); });
}
