#include "timers.h"

void CTimer::setInterval(int32_t value) {
  if (value == interval_) return;
  if (value > 0) {
    setEnabled(false);
    interval_ = value;
    setEnabled(true);
  } else {
    setEnabled(false);
  }
}

void CTimer::setEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (value) {
    id_ = timers_.start(interval_, [this] { RaiseTimerEvent(); });
  } else if (id_ != 0) {
    timers_.stop(id_);
    id_ = 0;
  }
}

void TimerX::startTimer() { id_ = timers_.start(interval_, [this] { if (Timer) Timer(); }); }

void TimerX::stopTimer() {
  if (id_ == 0) return;
  timers_.stop(id_);
  id_ = 0;
}

void TimerX::setEnable(bool value) {
  if (value && id_ == 0 && interval_ > 0) startTimer();
  if (!value) stopTimer();
  enable_ = value;
}

void TimerX::setInterval(int32_t value) {
  interval_ = value > 0 ? value : 0;
  if (enable_ && id_ != 0) {
    stopTimer();
    if (interval_ > 0) startTimer();
  }
}

void TimerX::ReadProperties(const PropertyBag& bag) {
  enable_ = bag.readBool("Enable", false);
  const long long interval = bag.readInt("Interval", 0);
  interval_ = interval > 0 ? static_cast<int32_t>(interval) : 0;
}

void TimerX::WriteProperties(PropertyBag& bag) const {
  bag.writeBool("Enable", enable_, false);
  bag.writeInt("Interval", interval_, 0);
}
