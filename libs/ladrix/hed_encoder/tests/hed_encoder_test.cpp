#include "hed/hed_encoder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using hed::Entry;
using hed::LineKind;
using hed::Variant;

namespace {
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}
}  // namespace

TEST(HedEncoder, LinesAsSkipAndRunGroups) {
  struct Case {
    Variant variant;
    const char* text;
    std::string want;
  };
  const Case cases[] = {
      {Variant::Input, "MATERIAL TYPES", bytes({0, 8}) + "MATERIAL" + bytes({1, 5}) + "TYPES" + bytes({32})},
      {Variant::Input, "  TABLE  A", bytes({2, 5}) + "TABLE" + bytes({2, 1}) + "A" + bytes({32})},
      {Variant::Output, "  TABLE  A", bytes({35, 38}) + "TABLE" + bytes({35, 34}) + "A" + bytes({32})},
      {Variant::Input, "", bytes({32})},
      {Variant::Input, "A   ", bytes({0, 1}) + "A" + bytes({32})},
  };
  for (const Case& c : cases) EXPECT_EQ(hed::encodeLine(c.variant, c.text, LineKind::Heading), c.want) << c.text;
}

TEST(HedEncoder, NoCountLooksLikeTheLineEnd) {
  // A word of 32 letters and a gap of 32 blanks: neither count may be stored as 32.
  const std::string word(32, 'W');
  const std::string line = hed::encodeLine(Variant::Input, std::string(32, ' ') + word, LineKind::Heading);
  EXPECT_EQ(line, bytes({31, 0, 1, 31}) + word.substr(0, 31) + bytes({0, 1}) + "W" + bytes({32}));
  EXPECT_EQ(line.find(' '), line.size() - 1);
  // Long runs are cut at what a count holds: 255 here, 222 in output files.
  const std::string longWord(300, 'x');
  const std::string in = hed::encodeLine(Variant::Input, longWord, LineKind::Heading);
  EXPECT_EQ(in.substr(0, 2), bytes({0, 255}));
  EXPECT_EQ(static_cast<uint8_t>(in[257]), 0);
  EXPECT_EQ(static_cast<uint8_t>(in[258]), 45);
  const std::string out = hed::encodeLine(Variant::Output, longWord, LineKind::Heading);
  EXPECT_EQ(out.substr(0, 2), bytes({33, 255}));
  EXPECT_EQ(out.substr(224, 2), bytes({33, 33 + 78}));
}

TEST(HedEncoder, FormatLinesRefuseWhatTheirReadersCannotTake) {
  EXPECT_EQ(hed::encodeLine(Variant::Input, "(f10.2,i5)", LineKind::Format), bytes({0, 10}) + "(f10.2,i5)" + bytes({32}));
  EXPECT_THROW(hed::encodeLine(Variant::Input, "", LineKind::Format), std::invalid_argument);
  EXPECT_EQ(hed::encodeLine(Variant::Input, "(a," + std::string(40, ' ') + "b)", LineKind::Format),
            bytes({0, 3}) + "(a," + bytes({40, 2}) + "b)" + bytes({32}));
  // 32 blanks would need a split skip, which one FORMAT reader takes for a run.
  EXPECT_THROW(hed::encodeLine(Variant::Input, "(a," + std::string(32, ' ') + "b)", LineKind::Format),
               std::invalid_argument);
}

TEST(HedEncoder, ListsAreOneRunWithoutEmptyItems) {
  const std::vector<std::string> items{"10", "2.5", "1e3"};
  EXPECT_EQ(hed::encodeList(Variant::Input, items), bytes({0, 10}) + "10,2.5,1e3" + bytes({32}));
  EXPECT_EQ(hed::encodeList(Variant::Output, items), bytes({33, 43}) + "10,2.5,1e3" + bytes({32}));
  const std::vector<std::string> empty{"1", "", "2"};
  EXPECT_THROW(hed::encodeList(Variant::Input, empty), std::invalid_argument);
  const std::vector<std::string> tooLong(30, "12345");
  EXPECT_THROW(hed::encodeList(Variant::Input, tooLong), std::invalid_argument);
}

TEST(HedEncoder, FileIndexPointsAtEachEntrysBlock) {
  const Entry entries[] = {
      {.tableNumber = 3, .columnKinds = {2, 3}, .headingLines = {"FIRST TABLE", "  col 1  col 2"},
       .format = "(f10.2,i5)", .upperLimits = {"100", "5"}, .lowerLimits = {"0", "1"}},
      {.tableNumber = 1, .columnKinds = {1}, .headingLines = {"SECOND"}, .noteLines = {"a note"},
       .format = "(a12)", .upperLimits = {"!"}, .lowerLimits = {"!"}},
  };
  const std::string file = hed::encodeFile(Variant::Input, entries);
  ASSERT_EQ(file.size() % 40, 0u);
  EXPECT_EQ(file.substr(4, 2), bytes({5, 0}));  // table 3 right behind the 80-word index
  const int second = static_cast<uint8_t>(file[0]);
  EXPECT_EQ(second, 7);  // the first entry's 63 bytes take blocks 5 and 6
  const std::string first = file.substr(160, 40);
  EXPECT_EQ(first.substr(0, 6), bytes({3, 2, 0, 2, 2, 3}));
  EXPECT_EQ(static_cast<uint8_t>(file[(second - 1) * 40]), 1);  // byte 0 is the table number
  EXPECT_EQ(file.substr(2, 2), bytes({0, 0}));  // table 2 has no entry
}

TEST(HedEncoder, RefusesEntriesNoReaderCouldFind) {
  const auto encode = [](Entry e) { hed::encodeFile(Variant::Input, std::span<const Entry>(&e, 1)); };
  const Entry good{.tableNumber = 1, .columnKinds = {2}, .headingLines = {"T"}, .format = "(f5.1)",
                   .upperLimits = {"1"}, .lowerLimits = {"0"}};
  EXPECT_NO_THROW(encode(good));
  Entry noColumns = good;
  noColumns.columnKinds.clear();
  EXPECT_THROW(encode(noColumns), std::invalid_argument);
  Entry badNumber = good;
  badNumber.tableNumber = 81;
  EXPECT_THROW(encode(badNumber), std::invalid_argument);
  Entry blankTitle = good;
  blankTitle.headingLines = {"   "};
  EXPECT_THROW(encode(blankTitle), std::invalid_argument);
}
