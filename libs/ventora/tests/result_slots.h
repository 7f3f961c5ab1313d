// Result locations preset to a marker, so a test sees exactly what a call wrote.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ventora_test {

constexpr float kUnset = -7777.0f;
constexpr int32_t kUnsetInt = -7777;

struct Slots {
  float f[6] = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
  int32_t i = kUnsetInt;

  bool untouched() const {
    for (float v : f)
      if (v != kUnset) return false;
    return i == kUnsetInt;
  }
};

// One failing call: the status it must return and that it writes nothing.
struct ErrorCase {
  std::string what;
  int32_t status;
  std::function<int32_t(Slots&)> call;
};

inline void expect_refused_untouched(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    Slots s;
    EXPECT_EQ(c.call(s), c.status) << c.what;
    EXPECT_TRUE(s.untouched()) << c.what << " wrote a result";
  }
}

// Within about 1e-6 of the worked value, relative.
inline ::testing::AssertionResult near_rel(double actual, double expected, double relative = 1e-6) {
  if (std::abs(actual - expected) <= relative * std::max(std::abs(expected), 1e-30)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << relative << " of " << expected;
}

}  // namespace ventora_test
