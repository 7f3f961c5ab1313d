#include "qt_system_timers.h"

#include <QTimerEvent>

int QtSystemTimers::start(int periodMs, std::function<void()> tick) {
  const int id = startTimer(periodMs < 0 ? 0 : periodMs);
  if (id != 0) ticks_[id] = std::move(tick);
  return id;
}

void QtSystemTimers::stop(int id) {
  if (ticks_.erase(id) > 0) killTimer(id);
}

void QtSystemTimers::timerEvent(QTimerEvent* event) {
  const auto it = ticks_.find(event->timerId());
  if (it == ticks_.end()) return;  // stopped meanwhile
  const std::function<void()> tick = it->second;  // the handler may stop its own timer
  tick();
}
