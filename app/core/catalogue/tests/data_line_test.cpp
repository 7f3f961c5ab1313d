#include "data_line.h"

#include <gtest/gtest.h>

#include <string>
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
