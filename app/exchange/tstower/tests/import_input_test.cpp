#include "import_input.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace modImportTsTowerFile;

int ErrorNumber(const auto& work) {
  try {
    work();
  } catch (const VB::Error& e) {
    return e.number();
  }
  return 0;
}

TEST(TsTowerInput, EveryLineEndEndsALineAndTheLastNeedsNone) {
  TsTowerInput file("a\r\nb\nc\rd");
  for (const char* want : {"a", "b", "c", "d"}) EXPECT_EQ(file.nextLine(), want);
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(ErrorNumber([&] { file.nextLine(); }), 62);
  file.rewind();
  EXPECT_EQ(file.current(), "");
  EXPECT_EQ(file.nextLine(), "a");
  // Empty lines of each line end, and a last line that has one.
  TsTowerInput empty("\r\n\n\r\r\nz\n");
  for (const char* want : {"", "", "", "", "z"}) EXPECT_EQ(empty.nextLine(), want);
  EXPECT_TRUE(empty.atEnd());
}

TEST(TsTowerInput, AHeadIsFoundAtTheStartOfALineInAnyCase) {
  TsTowerInput file("*tower data\r\nx *PANELS DATA\r\n1`2\r\n*Panels Data\r\n3`4\r\n");
  file.findSection("*TOWER DATA");  // the first line can be the head
  EXPECT_EQ(file.nextLine(), "x *PANELS DATA");
  file.findSection("*PANELS DATA");
  EXPECT_EQ(file.nextLine(), "3`4");
  // The current line is tested first, so a head just read is found again.
  file.rewind();
  file.findSection("*PANELS DATA");
  file.findSection("*PANELS DATA");
  EXPECT_EQ(file.current(), "*Panels Data");
}

TEST(TsTowerInput, AMissingHeadIsTheEndOfFileWithTheLastLineCurrent) {
  TsTowerInput file("*TOWER DATA\r\n1`2\r\n");
  EXPECT_EQ(ErrorNumber([&] { file.findSection("*GUY DATA"); }), 62);
  EXPECT_EQ(file.current(), "1`2");
}

TEST(SplitRecord, CompactsBlanksAndCutsAtEveryBackquote) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"1`2`3", {"1", "2", "3"}},
      {"1`2`", {"1", "2"}},  // no empty last field
      {"1``3", {"1", "", "3"}},
      {"", {""}},
      {"  K \t  Brace`  2  ", {"K Brace", " 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitRecord(c.line), c.fields) << c.line;
  EXPECT_EQ(ErrorNumber([] { Field(SplitRecord("1`2"), 2); }), 9);
}

// The record split is one pass of its own, eight characters at a time; it must cut every line as
// the shared compacting split does: here every line of up to seven characters of blank, tab,
// backquote and a letter, after 0 to 8 letters, so that each falls across the eight-character
// boundary at every place.
TEST(SplitRecord, CutsEveryLineAsTheSharedSplitDoes) {
  constexpr char kAlphabet[] = {' ', '\t', '`', 'a'};
  std::size_t lines = 0, differing = 0;
  for (std::size_t letters = 0; letters <= 8; ++letters)
    for (std::size_t length = 0; length <= 7; ++length) {
      std::size_t count = 1;
      for (std::size_t k = 0; k < length; ++k) count *= 4;
      for (std::size_t n = 0; n < count; ++n) {
        std::string line(letters, 'b');
        for (std::size_t k = 0, rest = n; k < length; ++k, rest /= 4) line += kAlphabet[rest % 4];
        std::vector<std::string> shared;
        General::SplitString(line, "`", shared, true);
        ++lines;
        if (SplitRecord(line) != shared) ADD_FAILURE() << "[" << line << "]" << ++differing;
      }
    }
  EXPECT_EQ(lines, 9u * 21845u);  // 1 + 4 + ... + 4^7 after each number of letters
  // At the limit of fields: 32768 are cut, one more is an overflow as in the shared split.
  const std::string most(32767, '`');
  EXPECT_EQ(SplitRecord(most + "a").size(), 32768u);
  EXPECT_EQ(ErrorNumber([&] { SplitRecord(most + "`a"); }), 6);
  EXPECT_EQ(ErrorNumber([&] {
              std::vector<std::string> shared;
              General::SplitString(most + "`a", "`", shared, true);
            }),
            6);
}

TEST(TsTowerInput, AHeadSearchFromTheLastLineLeavesItCurrent) {
  TsTowerInput file("*TOWER DATA\r\n1`2");
  file.nextLine();
  file.nextLine();
  // No line is left to pass over: the current line stays the one read last.
  EXPECT_EQ(ErrorNumber([&] { file.findSection("*GUY DATA"); }), 62);
  EXPECT_EQ(file.current(), "1`2");
  // Searched from the middle, past the last head line: the file's last line is current.
  TsTowerInput middle("*TOWER DATA\r\n*PANELS DATA\r\n1`2\r\n3`4");
  middle.findSection("*PANELS DATA");
  EXPECT_EQ(ErrorNumber([&] { middle.findSection("*GUY DATA"); }), 62);
  EXPECT_EQ(middle.current(), "3`4");
  EXPECT_EQ(ErrorNumber([&] { middle.nextLine(); }), 62);
  TsTowerInput none("");
  EXPECT_EQ(ErrorNumber([&] { none.findSection("*GUY DATA"); }), 62);
  EXPECT_EQ(none.current(), "");
  // Case folds for ASCII letters only: an accented letter is never the head's plain one.
  TsTowerInput accented("*GUY D\xc1TA\r\n*guy data\r\n");
  accented.findSection("*GUY DATA");
  EXPECT_EQ(accented.current(), "*guy data");
}

TEST(FieldNumbers, LeadingValueNeverFailsStrictOnlyTakesNumbers) {
  EXPECT_EQ(LeadingNumber(" 12.5 m"), 12.5);
  EXPECT_EQ(LeadingNumber("m12"), 0);
  EXPECT_EQ(StrictNumber(" 12.5 "), 12.5);
  EXPECT_EQ(ErrorNumber([] { StrictNumber("12.5 m"); }), 13);
  EXPECT_EQ(ErrorNumber([] { StrictNumber(""); }), 13);
  EXPECT_EQ(Whole(2.5), 2);
  EXPECT_EQ(Whole(3.5), 4);
  EXPECT_EQ(Whole(-2.5), -2);
  EXPECT_EQ(ErrorNumber([] { Whole(32768); }), 6);
}

}  // namespace
