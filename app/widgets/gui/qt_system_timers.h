// The platform's window-less timers as Qt timers on the user-interface thread.
#pragma once

#include "system_timers.h"

#include <QObject>

#include <functional>
#include <map>

class QtSystemTimers : public QObject, public SystemTimers {
public:
  int start(int periodMs, std::function<void()> tick) override;
  void stop(int id) override;

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  std::map<int, std::function<void()>> ticks_;
};
