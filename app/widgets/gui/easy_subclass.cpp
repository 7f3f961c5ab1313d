#include "easy_subclass.h"

#include <QCoreApplication>

#include <algorithm>

bool CEasySubclass_v1::has(const std::vector<QEvent::Type>& list, QEvent::Type type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

bool CEasySubclass_v1::add(std::vector<QEvent::Type>& list, std::initializer_list<QEvent::Type> types) {
  bool allNew = true;
  for (QEvent::Type t : types) {
    if (has(list, t))
      allNew = false;
    else
      list.push_back(t);
  }
  return allNew;
}

bool CEasySubclass_v1::SubClass(QObject* hWnd, ISubclassingSink* sink) {
  if (target_ || !hWnd) return false;
  target_ = hWnd;
  sink_ = sink;
  hWnd->installEventFilter(this);
  return true;
}

bool CEasySubclass_v1::UnSubClass() {
  if (!target_) return false;
  target_->removeEventFilter(this);
  target_ = nullptr;
  sink_ = nullptr;
  return true;
}

bool CEasySubclass_v1::CallOrigWndProc(QEvent* event) {
  if (!target_) return false;
  passing_ = true;
  const bool accepted = QCoreApplication::sendEvent(target_, event);
  passing_ = false;
  return accepted;
}

bool CEasySubclass_v1::eventFilter(QObject* watched, QEvent* event) {
  if (watched != target_ || passing_ || !sink_) return false;
  const QEvent::Type type = event->type();
  long result = 0;
  if (has(before_, type)) {
    bool handled = false;
    sink_->Before(handled, result, watched, event);
    lastResult_ = result;
    if (handled) return true;
  }
  // The sink may have changed the event's type; the after list is asked with the new one.
  if (!has(after_, event->type())) return false;
  result = CallOrigWndProc(event) ? 1 : 0;
  if (target_ && sink_) sink_->After(result, watched, event);
  lastResult_ = result;
  return true;
}
