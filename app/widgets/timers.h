// The two timer objects of the widgets over the platform's window-less timers: CTimer, which the
// tab strip repeats its scrolling with, and the TimerX control of the project window.
#pragma once

#include "property_bag.h"
#include "system_timers.h"

#include <cstdint>
#include <functional>

// A new positive interval (re)starts it; 0 or below stops it and keeps the old interval.
class CTimer {
public:
  explicit CTimer(SystemTimers& timers) : timers_(timers) {}
  ~CTimer() { setEnabled(false); }
  CTimer(const CTimer&) = delete;
  CTimer& operator=(const CTimer&) = delete;

  int32_t Interval() const { return interval_; }
  void setInterval(int32_t value);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool value);
  void RaiseTimerEvent() { if (Timer) Timer(); }

  std::function<void()> Timer;

private:
  SystemTimers& timers_;
  int32_t interval_ = 1000;
  bool enabled_ = false;
  int id_ = 0;
};

// Raises Timer every Interval ms while Enable is True; Interval 0 stops the timer while Enable
// stays True, and only the next Enable = True starts it again.
class TimerX {
public:
  explicit TimerX(SystemTimers& timers) : timers_(timers) {}
  ~TimerX() { stopTimer(); }
  TimerX(const TimerX&) = delete;
  TimerX& operator=(const TimerX&) = delete;

  int32_t Interval() const { return interval_; }
  void setInterval(int32_t value);
  bool Enable() const { return enable_; }
  void setEnable(bool value);
  bool running() const { return id_ != 0; }

  // Reading starts no timer.
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  std::function<void()> Timer;

private:
  void startTimer();
  void stopTimer();

  SystemTimers& timers_;
  int32_t interval_ = 0;
  bool enable_ = false;
  int id_ = 0;
};
