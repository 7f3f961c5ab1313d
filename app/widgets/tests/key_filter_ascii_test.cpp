#include "key_filter_ascii.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::int16_t key, mode, want;
};
const Case kKeys[] = {{'7', 2, '7'}, {'.', 2, '.'}, {'-', 2, 0},  {'a', 2, 0},   {8, 2, 8},
                      {'7', 3, '7'}, {'.', 3, 0},   {'-', 3, 0},  {8, 3, 8},     {'a', 1, 'A'},
                      {'Z', 1, 'Z'}, {'1', 1, '1'}, {'-', 0, '-'}, {'x', 4, 'x'}};

TEST(FilterKeyAscii, ModesPassOrRefuse) {
  for (const auto& c : kKeys) {
    std::int16_t key = c.key;
    General::FilterKeyAscii(key, c.mode);
    EXPECT_EQ(key, c.want) << c.key << " mode " << c.mode;
  }
}

}  // namespace
