// Timers that tick only when the test says so.
#pragma once

#include "system_timers.h"

#include <map>

class FakeTimers : public SystemTimers {
public:
  int start(int periodMs, std::function<void()> tick) override {
    ++starts;
    running[++lastId] = {periodMs, std::move(tick)};
    return lastId;
  }
  void stop(int id) override { running.erase(id); }
  void tickAll() {
    const auto copy = running;
    for (auto& [id, t] : copy)
      if (running.count(id)) t.tick();
  }
  int period() const { return running.empty() ? 0 : running.begin()->second.period; }

  struct Running { int period; std::function<void()> tick; };
  std::map<int, Running> running;
  int starts = 0, lastId = 0;
};
