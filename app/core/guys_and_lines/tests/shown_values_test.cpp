// The value a stored single shows in a database column: the single rounded half away from zero as
// VB::Format writes it under the column's pattern, read back by VB::Val.

#include "shown_values.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr const char* kFourDecimals = "######0.0000";
constexpr const char* kUpToFourDecimals = "#####0.####";
constexpr const char* kFourDigits = "0.000E+0#";

TEST(ShownValues, RoundHalfAwayFromZeroAtTheColumnsPlace) {
  struct Case {
    float stored;
    double shown;
  };
  // Worked from each single's exact value: 0.123456f = 0.12345600128 shows 0.1235; 0.03125 = 2^-5
  // lies half way and goes up to 0.0313, -0.03125 down to -0.0313; 2.00005f = 2.00005006790 lies
  // above the half; 123456.78f = 123456.78125 exactly, half way again; 0.00004f = 0.0000399999990.
  const Case decimals[] = {{0.123456f, 0.1235},    {0.03125f, 0.0313},  {-0.03125f, -0.0313},
                           {2.00005f, 2.0001},     {0.25f, 0.25},       {123456.78f, 123456.7813},
                           {0.00004f, 0},          {-1.5f, -1.5},       {3e9f, 3e9}};
  for (const Case& c : decimals) {
    EXPECT_EQ(ShownAtDecimals(c.stored, kFourDecimals, 4), c.shown) << c.stored;
    EXPECT_EQ(ShownAtDecimals(c.stored, kUpToFourDecimals, 4), c.shown) << c.stored;
  }
  // 1.23456e-5 to four digits is 1.235e-5; 9999.7 carries into a fifth digit, 1.000E+04; 12345
  // lies half way between 1.234E+04 and 1.235E+04.
  const Case digits[] = {{1.23456e-5f, 1.235e-5}, {-6.5e-6f, -6.5e-6}, {9999.7f, 1e4},
                         {1e-7f, 1e-7},           {12345.f, 1.235e4},  {0.1f, 0.1}};
  for (const Case& c : digits) EXPECT_EQ(ShownAtFourDigits(c.stored, kFourDigits), c.shown) << c.stored;
}

TEST(ShownValues, ZerosKeepTheSignTheTextGives) {
  // A small negative shows "-0.0000", read as minus zero; a minus zero itself shows "0.0000".
  EXPECT_TRUE(std::signbit(ShownAtDecimals(-0.00001f, kFourDecimals, 4)));
  EXPECT_FALSE(std::signbit(ShownAtDecimals(-0.0f, kFourDecimals, 4)));
  EXPECT_FALSE(std::signbit(ShownAtFourDigits(-0.0f, kFourDigits)));
  // A foreign file's NaN or infinity has no number text: it shows 0.
  for (float odd : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(ShownAtDecimals(odd, kFourDecimals, 4), 0);
    EXPECT_EQ(ShownAtFourDigits(-odd, kFourDigits), 0);
  }
}

// Singles spread over every exponent the columns meet, both signs, each against the text Format
// writes for it read back by Val: the rounding never strays from the text's by a bit.
TEST(ShownValues, EverySingleShowsWhatItsTextReadsBackAs) {
  for (std::uint32_t bits = 0x30000000u; bits < 0x50800000u; bits += 40961u) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      float stored;
      const std::uint32_t pattern = bits | sign;
      std::memcpy(&stored, &pattern, sizeof stored);
      const double value = stored;
      ASSERT_EQ(ShownAtDecimals(stored, kFourDecimals, 4), VB::Val(VB::Format(value, kFourDecimals))) << stored;
      ASSERT_EQ(ShownAtDecimals(stored, kUpToFourDecimals, 4), VB::Val(VB::Format(value, kUpToFourDecimals))) << stored;
      ASSERT_EQ(ShownAtFourDigits(stored, kFourDigits), VB::Val(VB::Format(value, kFourDigits))) << stored;
    }
  }
}

}  // namespace
