// Window-less periodic timers of the platform: the ticks arrive on the user-interface thread.
#pragma once

#include <functional>

class SystemTimers {
public:
  virtual ~SystemTimers() = default;
  // Starts a timer with that period; the identifier, or 0 when the platform gives no timer.
  virtual int start(int periodMs, std::function<void()> tick) = 0;
  // After this no tick of that timer arrives.
  virtual void stop(int id) = 0;
};
