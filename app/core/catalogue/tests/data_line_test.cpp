#include "data_line.h"
#include "long_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using General::ParseDataLine;

TEST(ParseDataLine, ValuesRepeatsAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> values;
    const char* comment;
  };
  const Case cases[] = {
      {"1, 2 3", {"1", "2", "3"}, ""},
      {"1,,3", {"1", "", "3"}, ""},
      {"1 ,2", {"1", "2"}, ""},
      {"1 2,3", {"1", "2", "3"}, ""},
      {"\t 1 \t  2  ", {"1", "2"}, ""},
      {"1,2,", {"1", "2"}, ""},
      {"1, 2 / note \t", {"1", "2"}, "note"},
      // A repeated value stays as written.
      {"3*5", {"5", "5", "5"}, ""},
      {"2*7.6", {"7.6", "7.6"}, ""},
      {"2*100000, 1", {"100000", "100000", "1"}, ""},
      {"2*ABC", {"ABC", "ABC"}, ""},
      // Empty repeats at the start, in the middle and at the end, also after a value repeat.
      {"3*,1", {"", "", "", "1"}, ""},
      {"1,3*,2", {"1", "", "", "", "2"}, ""},
      {"1 2 3*", {"1", "2", "", "", ""}, ""},
      {"2*5 3* 4", {"5", "5", "", "", "", "4"}, ""},
      {"1 2*/x", {"1", "", ""}, "x"},
      {"1 / note with 3*4", {"1"}, "note with 3*4"},
      // An unreadable repeat count ends the parse with the values read so far.
      {"1, x*5, 2", {"1"}, ""},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseDataLine(c.line);
    EXPECT_EQ(parsed.values, c.values) << c.line;
    EXPECT_EQ(parsed.count, static_cast<int16_t>(c.values.size())) << c.line;
    EXPECT_EQ(parsed.comment, c.comment) << c.line;
  }
}

TEST(ParseDataLine, LinesWithoutValuesHoldOneEmptyValue) {
  for (const char* line : {"", "   ", "/ only a comment", "0*5", "x*1"}) {
    const auto parsed = ParseDataLine(line);
    EXPECT_EQ(parsed.count, 0) << line;
    EXPECT_EQ(parsed.values, std::vector<std::string>{""}) << line;
  }
  EXPECT_EQ(ParseDataLine("/ only a comment").comment, "only a comment");
}

TEST(ParseDataLine, CountStaysWithinSixteenBits) {
  EXPECT_EQ(ParseDataLine("40000*1").count, 0);
  // A repeat count out of every integer's range stops the parse; what came before stays.
  for (const char* line : {"7, -1e300*5, 8", "7, 1e300*5", "7 -40000*2"}) {
    const auto parsed = ParseDataLine(line);
    EXPECT_EQ(parsed.count, 1) << line;
    EXPECT_EQ(parsed.values, std::vector<std::string>{"7"}) << line;
  }
  EXPECT_EQ(ParseDataLine("7, -2*5, 8").count, 2);  // a small negative count gives no values
  const auto full = ParseDataLine("32767*1, 2");
  EXPECT_EQ(full.count, 32767);
  EXPECT_EQ(full.values.back(), "1");
}

// Lines of 64 KB, longer than the text input files hold, of the shapes a damaged file may give:
// commas or blanks only, and a repeat of a long value. Each ends within a second and a bound of its
// length: the 32767 values a line may give take 32 bytes each, 16 times a line of two-byte values;
// repeats may not copy a long value beyond what those values hold.
TEST(ParseDataLine, LongLinesEndInTimeAndMemory) {
  constexpr size_t kLine = 65536;
  auto repeated = [](std::string_view piece) { return fixtures::repeatedTo(piece, kLine); };
  struct Case {
    const char* shape;
    std::string line;
    size_t count;
    std::string last;  // the last value
    int64_t timesTheLine;
  };
  const std::string longValue(kLine - 8, 'A');
  const Case cases[] = {
      {"commas", std::string(kLine, ','), 32767, "", 24},
      {"values and blanks", repeated("7 "), 32767, "7", 24},
      {"values and commas", repeated("12.5,"), kLine / 5, "12.5", 24},
      {"a long value repeated", "30000*" + longValue, 0, "", 8},
      {"a long value repeated a few times", "8*" + longValue, 8, longValue, 16},
  };
  for (const Case& c : cases) {
    General::DataLine parsed;
    const fixtures::ReadingCost cost = fixtures::costOf([&] { parsed = ParseDataLine(c.line); });
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(parsed.count, static_cast<int16_t>(c.count));
    EXPECT_EQ(parsed.values.size(), std::max<size_t>(c.count, 1));
    EXPECT_EQ(parsed.values.back(), c.last);
    EXPECT_LT(cost.seconds, 1.0);
    if (!peak::kResidentMemoryTells) continue;  // the address sanitizer's own memory hides it
    ASSERT_GE(cost.peakBytes, 0) << "the kernel gives no peak memory";
    EXPECT_LT(cost.peakBytes, c.timesTheLine * static_cast<int64_t>(c.line.size())) << cost.peakBytes;
  }
}
