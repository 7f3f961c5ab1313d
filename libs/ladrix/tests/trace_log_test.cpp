#include "ladrix/trace_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "ladrix_test/temp_dir.h"

namespace {

using ladrix_test::readFile;
using ladrix_test::TempDir;

// Writes the same values to an std::ofstream and to a TraceLog, each through operator<<.
struct BothWays {
  TempDir dir;
  std::ofstream stream{dir.file("stream.log")};
  ladrix::TraceLog log;
  BothWays() { EXPECT_TRUE(log.open(dir.file("trace.log"))); }
  template <class T> BothWays& operator<<(const T& v) {
    stream << v;
    log << v;
    return *this;
  }
  void compare() {
    stream.close();
    log.close();
    const std::string want = readFile(dir.file("stream.log"));
    const std::string got = readFile(dir.file("trace.log"));
    ASSERT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want) << "first difference at byte " << std::mismatch(got.begin(), got.end(), want.begin()).first - got.begin();
  }
};

TEST(TraceLog, WritesEveryKindOfValueAsAStreamDoes) {
  BothWays both;
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float floats[] = {0.0f, -0.0f, 1.0f, -1.5f, 0.1f, 1e-5f, 1e-4f, 123456.0f, 123456.7f, 999999.5f, 1234567.0f,
                          1e20f, 3.4028235e38f, 1e-40f, 1.17549435e-38f, inf, -inf, nan, -nan, 57.29578f, 0.083333336f};
  for (float f : floats) both << "f=" << f << '\n';
  const double doubles[] = {0.0, 2.5e-300, 1.0 / 3, -7e15, 1e16, 0.000123456789, 100000.0, 1e6};
  for (double d : doubles) both << "d=" << d << '\n';
  both << "ints " << int16_t{-32768} << " " << int32_t{std::numeric_limits<int32_t>::min()} << " " << uint32_t{4000000000u}
       << " " << int64_t{std::numeric_limits<int64_t>::max()} << " " << uint64_t{18446744073709551615ull} << '\n';
  both << "bools " << true << false << " chars " << 'A' << static_cast<signed char>('b') << static_cast<unsigned char>('c')
       << static_cast<int8_t>(65) << '\n';
  const char text[12] = "in a\0record";
  both << "texts " << text << "|" << std::string("std") << "|" << std::string_view("view") << "|" << "" << '\n';
  both.compare();
}

// Float bit patterns spread over the whole range, and the values the readers' test files hold.
TEST(TraceLog, WritesAnyFloatAsAStreamDoes) {
  BothWays both;
  uint32_t bits = 12345;
  for (int k = 0; k < 200000; ++k) {
    bits = bits * 1664525u + 1013904223u;
    both << std::bit_cast<float>(bits) << '=';
    both << static_cast<float>(k) * 0.5f + 0.01f * static_cast<float>(k % 1600) << '\n';
  }
  both.compare();
}

// Where six digits change: around the powers of ten and around midpoints between six-digit strings.
TEST(TraceLog, WritesFloatsAtDigitBoundariesAsAStreamDoes) {
  BothWays both;
  for (int e = -45; e <= 38; ++e)
    for (double lead : {1.0, 9.999995, 1.000005, 2.500005, 9.999994999}) {
      float f = static_cast<float>(lead * std::pow(10.0, e));
      for (int step = 0; step < 40; ++step, f = std::nextafter(f, -1.0f)) both << f << ' ' << -f << '\n';
    }
  for (uint32_t i = 1; i < 200000; ++i) both << static_cast<float>(i) + 0.5f << ' ' << static_cast<float>(i) / 8 << '\n';
  both.compare();
}

// Around the one-digit integers, of every width and sign, and an enumeration's value.
TEST(TraceLog, WritesIntegersAroundOneDigitAsAStreamDoes) {
  enum Code : int16_t { kLow = -3, kOne = 1, kHigh = 11 };
  BothWays both;
  for (int v = -12; v <= 12; ++v) {
    both << static_cast<int16_t>(v) << ' ' << v << ' ' << static_cast<int64_t>(v) << ' ';
    both << static_cast<uint16_t>(v + 12) << ' ' << static_cast<uint32_t>(v + 12) << ' ' << static_cast<uint64_t>(v + 12) << '\n';
  }
  both << kLow << ' ' << kOne << ' ' << kHigh << '\n';
  both.compare();
}

// A record's text field that fills its array runs on into the next field, as a stream writes it; the
// log keeps that text.
TEST(TraceLog, WritesACharacterArrayWithoutItsNulAsAStreamDoes) {
  struct Fields {
    char name[4];
    char more[12];
  } fields = {{'M', 'A', 'S', 'T'}, "-A1"};
  BothWays both;
  both << "name " << fields.name << "|" << fields.more << '\n';
  both.compare();
}

// A text field of n characters followed by another field, as in a record.
template <size_t n> struct TextThenNext {
  char text[n];
  char next[4];
};

// Arrays of every short length, their NUL at each place or missing (the text then runs on into the
// next field), on both sides of a word's end.
TEST(TraceLog, WritesCharacterArraysOfEveryShortLengthAsAStreamDoes) {
  BothWays both;
  [&]<size_t... N>(std::index_sequence<N...>) {
    (
        [&] {
          TextThenNext<N + 1> fields;
          for (size_t nul = 0; nul <= N + 1; ++nul) {
            std::memset(fields.text, 'a', sizeof fields.text);
            std::memcpy(fields.next, "bc", 3);
            if (nul <= N) fields.text[nul] = '\0';
            both << fields.text << '|' << '\n';
          }
        }(),
        ...);
  }(std::make_index_sequence<16>{});
  both.compare();
}

// One float in every 4,099 bit patterns: every exponent, both signs, subnormals, infinities and NaNs.
TEST(TraceLog, WritesFloatsOfEveryExponentAsAStreamDoes) {
  BothWays both;
  for (uint64_t bits = 0; bits <= UINT32_MAX; bits += 4099) both << std::bit_cast<float>(static_cast<uint32_t>(bits)) << '\n';
  const float edges[] = {std::numeric_limits<float>::denorm_min(), std::nextafter(std::numeric_limits<float>::min(), 0.0f),
                         std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), 1e-4f, 1e6f, 999999.4f,
                         999999.6f, 9.999994e-5f, 9.999996e-5f, 1e-5f, 1e38f, 1e-38f};
  for (float f : edges)
    for (float g : {std::nextafter(f, 0.0f), f, std::nextafter(f, 2 * f)}) both << g << ' ' << -g << '\n';
  both.compare();
}

// Floats that lie exactly halfway between two six-digit texts, and their neighbours: n x 10^t with n a
// seven-digit odd multiple of 5 is a float when it equals m x 2^t, m = n / 5^-t whole and below 2^24.
TEST(TraceLog, WritesFloatsHalfwayBetweenSixDigitsAsAStreamDoes) {
  BothWays both;
  auto halfway = [&](double v) {
    const auto f = static_cast<float>(v);
    ASSERT_EQ(static_cast<double>(f), v);
    both << f << ' ' << std::nextafter(f, 0.0f) << ' ' << std::nextafter(f, 2 * f) << ' ' << -f << '\n';
  };
  for (uint32_t n = 1000005; n < 10000000; n += 70) {
    if (n * 5u < (1u << 24)) halfway(std::ldexp(n * 5u, 1));  // n x 10
    for (uint32_t m = n, t = 0;; m /= 5, ++t) {
      if (m < (1u << 24)) halfway(std::ldexp(m, -static_cast<int>(t)));
      if (m % 5 != 0) break;
    }
  }
  both.compare();
}

// Runs of floats joined by a separator, the longest texts among them, across many block boundaries.
TEST(TraceLog, WritesRunsOfFloatsAsAStreamWritesThemOneByOne) {
  TempDir dir;
  std::ostringstream want;
  {
    ladrix::TraceLog log;
    ASSERT_TRUE(log.open(dir.file("floats.log")));
    float values[13];
    for (int line = 0; line < 30000; ++line) {
      const size_t n = static_cast<size_t>(line % 14);
      for (size_t k = 0; k < n; ++k)
        values[k] = (k % 2 ? -1.234567e-38f : -0.000123457f) * static_cast<float>(line % 7 + 1);
      log << "v=" << ladrix::Floats{values, n, '='} << '\n';
      want << "v=";
      for (size_t k = 0; k < n; ++k) want << (k ? "=" : "") << values[k];
      want << '\n';
    }
  }
  EXPECT_TRUE(readFile(dir.file("floats.log")) == want.str());
}

// A line of every kind of part written at once, as a stream writes the parts one by one and ends the
// line, across many block ends; one line longer than a block; and while held.
TEST(TraceLog, WritesLinesAsAStreamWritesTheirParts) {
  enum Code : int16_t { kCode = -12 };
  BothWays both;
  ladrix::TraceLog& log = both.log;
  auto line = [&](const auto&... parts) {
    (both.stream << ... << parts) << '\n';
    log.line(parts...);
  };
  const float values[] = {0.5f, -1.25e-20f, 123456.7f};
  TextThenNext<4> fields;
  std::memcpy(fields.text, "MAST", 4);  // no NUL: runs on into the next field
  std::memcpy(fields.next, "-A1", 4);
  const std::string big(300 * 1024, 'b');
  for (int k = 0; k < 20000; ++k) {
    line("Data  =", static_cast<float>(k) * 0.37f, "=", k, " - ", static_cast<int16_t>(k % 19 - 9), 'c', true);
    line(std::string("text "), std::string_view("view"), static_cast<const char*>("ptr"), "", int64_t{-k} << 40,
         1e300, kCode, fields.text, "|");
    const auto n = static_cast<size_t>(k % 4);
    log.line(ladrix::Floats{values, n, '='}, " ", ladrix::Fixed{k * 0.001});
    for (size_t v = 0; v < n; ++v) both.stream << (v ? "=" : "") << values[v];
    both.stream << " " << std::to_string(k * 0.001) << '\n';
    if (k == 7000) line("start ", big, " end");
    if (k == 9000) {
      const size_t mark = log.hold();
      line("held ", k);
      EXPECT_EQ(log.release(mark), "held 9000\n");
    }
  }
  both.compare();
}

// ladrix::Fixed against std::to_string, which the store's older trace lines were built with.
TEST(TraceLog, WritesFixedNumbersAsToStringDoes) {
  TempDir dir;
  std::string want;
  {
    ladrix::TraceLog log;
    ASSERT_TRUE(log.open(dir.file("fixed.log")));
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float floats[] = {0.0f, -0.0f, 1.0f, -1.5f, 0.1f, 1e-7f, 0.0000005f, 0.0000015f, 123456.7f, 1e20f,
                            3.4028235e38f, -3.4028235e38f, 1e-40f, 57.29578f, 359.99997f, inf, -inf, nan, -nan};
    for (float f : floats) {
      log << "a=" << ladrix::Fixed{f} << '\n';
      want += "a=" + std::to_string(f) + '\n';
    }
    uint32_t bits = 777;
    for (int k = 0; k < 20000; ++k) {
      bits = bits * 1664525u + 1013904223u;
      const float f = std::bit_cast<float>(bits);
      const double d = static_cast<double>(static_cast<int32_t>(bits)) / 1024.0 + 0.0000005;
      log << ladrix::Fixed{f} << ' ' << ladrix::Fixed{d} << '\n';
      want += std::to_string(f) + ' ' + std::to_string(d) + '\n';
    }
  }
  const std::string got = readFile(dir.file("fixed.log"));
  ASSERT_EQ(got.size(), want.size());
  EXPECT_TRUE(got == want) << "first difference at byte " << std::mismatch(got.begin(), got.end(), want.begin()).first - got.begin();
}

// Below 2^20 a Fixed is written from its millionths: midpoints and values next to them, carries into
// the integer part, signs of values that round to zero, both ends of that range and values past it,
// and sweeps over the floats and doubles inside it, against std::to_string.
TEST(TraceLog, WritesSmallFixedNumbersAsToStringDoes) {
  TempDir dir;
  std::string want;
  {
    ladrix::TraceLog log;
    ASSERT_TRUE(log.open(dir.file("fixed.log")));
    auto both = [&](double d) {
      log << ladrix::Fixed{d} << '\n';
      want += std::to_string(d) + '\n';
    };
    const double edges[] = {0.0078125, 0.0234375, 1.0078125, 0.0000005, 0.0000015, 0.9999995, 0.99999949999,
                            0.9999996, 999999.9999996, 1048575.9999999, 0x1p20, 0x1p20 - 0x1p-32, 1e-7, 4e-7,
                            5e-7, 6e-7, 0.5, 123.456789, 123.4567885, 65536.0000005, 1e9 / 3, 98765432.1234567,
                            4294967295.5000005, 1e12 / 7};
    for (const double d : edges)
      for (const double sign : {1.0, -1.0}) {
        both(sign * d);
        both(std::nextafter(sign * d, 0.0));
        both(std::nextafter(sign * d, sign * 2.0));
      }
    for (uint32_t bits = 0; bits <= std::bit_cast<uint32_t>(0x1p20f); bits += 4099) {
      both(std::bit_cast<float>(bits));
      both(std::bit_cast<float>(bits | 0x80000000u));
    }
    uint64_t state = 12345;
    for (int k = 0; k < 100000; ++k) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      both(std::ldexp(static_cast<double>(state >> 11), -33) - 0x1p19);  // [-2^19, 2^19 + 2^19)
    }
  }
  const std::string got = readFile(dir.file("fixed.log"));
  ASSERT_EQ(got.size(), want.size());
  EXPECT_TRUE(got == want) << "first difference at byte " << std::mismatch(got.begin(), got.end(), want.begin()).first - got.begin();
}

TEST(TraceLog, HeldTextComesBackAndReachesTheFile) {
  TempDir dir;
  std::string all;
  {
    ladrix::TraceLog log;
    ASSERT_TRUE(log.open(dir.file("t.log")));
    log << "before\n";
    const size_t mark = log.hold();
    std::string held;
    for (int k = 0; k < 100000; ++k) held += "line " + std::to_string(k) + '\n';
    log << held;
    EXPECT_EQ(log.release(mark), held);
    log << held;
    all = "before\n" + held + held;
  }
  EXPECT_EQ(readFile(dir.file("t.log")), all);
}

// A text longer than the block the log gathers, between short ones, and many values in one line.
TEST(TraceLog, TextsLongerThanTheBlockReachTheFileWhole) {
  TempDir dir;
  std::string want;
  {
    ladrix::TraceLog log;
    ASSERT_TRUE(log.open(dir.file("t.log")));
    std::string line = "start\n";
    for (int k = 0; k < 3; ++k) {
      const std::string big(300000 + 123457 * k, static_cast<char>('a' + k));
      log << line << big << k << '\n';
      want += line + big + std::to_string(k) + '\n';
    }
    for (int k = 0; k < 100000; ++k) {
      log << k << '=';
      want += std::to_string(k) + '=';
    }
  }
  EXPECT_TRUE(readFile(dir.file("t.log")) == want);
}

// A log opened over an older one holds nothing of it: once its first block is written the file is
// what was written so far, and at the end the new text alone, whatever the two lengths.
TEST(TraceLog, ALogOpenedOverAnOlderOneEndsAsTheNewText) {
  struct Case {
    const char* what;
    size_t oldBytes, newBytes;
  };
  const Case cases[] = {
      {"a short log over a long one", 3 << 20, 40},
      {"nothing traced over a long log", 3 << 20, 0},
      {"a long log over a short one", 10, 700000},
      {"a long log over a longer one", 5 << 20, 700000},
      {"no older log", 0, 300000},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.file("t.log");
    if (c.oldBytes) std::ofstream(path, std::ios::binary) << std::string(c.oldBytes, 'o');
    std::string want;
    for (size_t k = 0; want.size() < c.newBytes; ++k) want += "line " + std::to_string(k) + '\n';
    want.resize(c.newBytes);
    {
      ladrix::TraceLog log;
      ASSERT_TRUE(log.open(path)) << c.what;
      log << want;
      log.flush();
      EXPECT_TRUE(readFile(path) == want) << c.what << ": after the flush";
    }
    EXPECT_TRUE(readFile(path) == want) << c.what;
  }
}

TEST(TraceLog, AFolderThatIsNotThereOpensNothing) {
  TempDir dir;
  ladrix::TraceLog log;
  EXPECT_FALSE(log.open(dir.file("no/such/t.log")));
  EXPECT_FALSE(log.is_open());
  log << "dropped" << 1.5f;  // writes nowhere, and does not fail
}

}  // namespace
