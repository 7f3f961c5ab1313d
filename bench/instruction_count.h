#pragma once
// The instructions of a measured stretch, counted when the bench runs under callgrind
// (scripts/bench-instructions, which starts it with collection off): the stretch is collected on
// its own and dumped under its name, and the script sums each name's dumps. Outside callgrind
// the requests are a few no-op instructions.

#include <valgrind/callgrind.h>

#include <string>

namespace bench {

class CountedStretch {
public:
  explicit CountedStretch(std::string name) : name_(std::move(name)) {
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
  }
  ~CountedStretch() {
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name_.c_str());
  }
  CountedStretch(const CountedStretch&) = delete;
  CountedStretch& operator=(const CountedStretch&) = delete;

private:
  std::string name_;
};

}  // namespace bench
