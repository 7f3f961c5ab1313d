#include "plain_numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

double fromChars(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// Plain decimals of every length and point position give from_chars's value to the last bit, the
// ones with too many digits for an exact division included.
TEST(ReadPlainDecimal, EveryPlainDecimalGivesTheCorrectlyRoundedValue) {
  std::mt19937_64 random(73);
  for (int n = 0; n < 20000; ++n) {
    std::string digits = std::to_string(random() >> (n % 60));
    const size_t point = static_cast<size_t>(random() % (digits.size() + 2));
    if (point <= digits.size()) digits.insert(point, ".");
    const std::string text = (n % 3 == 0 ? "-" : "") + digits;
    double value = 0;
    ASSERT_TRUE(General::ReadPlainDecimal(text, value)) << text;
    const double want = fromChars(text);
    EXPECT_EQ(std::memcmp(&value, &want, sizeof want), 0) << text;
  }
}

TEST(ReadPlainDecimal, OtherFormsAreLeftToTheGeneralConversion) {
  for (const char* text : {"", "-", ".", "-.", "1e3", "+1", "1.2.3", "1-2", " 1", "1 ", "&H1F", "0x1"}) {
    double value = 0;
    EXPECT_FALSE(General::ReadPlainDecimal(text, value)) << text;
  }
  double zero = 1;
  ASSERT_TRUE(General::ReadPlainDecimal("-0.00", zero));
  EXPECT_TRUE(zero == 0 && std::signbit(zero));
}

TEST(ReadPlainWhole, DigitsWithinSixteenBits) {
  struct Case {
    const char* text;
    bool plain;
    int16_t value;
  };
  const Case cases[] = {{"0", true, 0}, {"00012", true, 12}, {"32767", true, 32767}, {"32768", false, 0},
                        {"000001", false, 0}, {"", false, 0}, {"-1", false, 0}, {"1.", false, 0}};
  for (const Case& c : cases) {
    int16_t value = -1;
    EXPECT_EQ(General::ReadPlainWhole(c.text, value), c.plain) << c.text;
    if (c.plain) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}
