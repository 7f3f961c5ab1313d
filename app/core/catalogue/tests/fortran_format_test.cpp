#include "fortran_format.h"
#include "long_inputs.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using General::ParseFortranFormat;
using General::TrailingInteger;

namespace {

struct Columns {
  std::vector<int16_t> widths;
  std::vector<std::string> formats;
};

Columns parse(const std::string& format) {
  Columns c;
  ParseFortranFormat(format, c.widths, c.formats);
  return c;
}

std::vector<std::string> times(int n, const std::string& pattern) {
  return std::vector<std::string>(static_cast<size_t>(n), pattern);
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace

TEST(ParseFortranFormat, WorkedExamplesAndEdgeCases) {
  struct Case {
    const char* format;
    std::vector<int16_t> widths;
    std::vector<std::string> formats;
  };
  const Case cases[] = {
      {"(4F8.1,3F12.1,f8.1)", {8, 8, 8, 8, 12, 12, 12, 8},
       join({times(4, "######0.0"), times(3, "##########0.0"), {"######0.0"}})},
      {"(f7.1,a8,1x,i4,f8.2,f8.3,f7.1,f7.1,a8,f7.2,f7.2)", {7, 8, 5, 8, 8, 7, 7, 8, 7, 7},
       {"#####0.0", "", "###0", "#####0.00", "####0.000", "#####0.0", "#####0.0", "", "####0.00", "####0.00"}},
      {"(f10.1,f10.2,1x,2a1,f10.2,1x,2a1,f10.2,1x,2a1,f10.2,1x,2a1)", {10, 10, 3, 10, 3, 10, 3, 10, 3},
       {"########0.0", "#######0.00", "", "#######0.00", "", "#######0.00", "", "#######0.00", ""}},
      {"(i6,i9,i9,i9,i9,i10,i14,i12)", {6, 9, 9, 9, 9, 10, 14, 12},
       join({{"#####0"}, times(4, "########0"), {"#########0", "#############0", "###########0"}})},
      // Repeat groups expand in place; a count of 0 makes the group vanish.
      {"I5,2(F8.3,1X),A10", {5, 8, 9, 11}, {"####0", "####0.000", "####0.000", ""}},
      {"I5,0(F8.3),A4", {5, 4}, {"####0", ""}},
      {"(2X,(F8.3),I5)", {7}, {"####0"}},
      // "80A1" and "2a1" are one text column as wide as the count.
      {"(80A1)", {80}, {""}},
      {"2a1,A12", {2, 12}, {"", ""}},
      {"3A4", {4, 4, 4}, {"", "", ""}},
      // The later blank descriptor replaces the earlier one; an X without a number gives 0.
      {"2X,3X,I5", {8}, {"####0"}},
      {"4X,X,I5", {5}, {"####0"}},
      {"I5,3X", {5}, {"####0"}},
      // Case does not matter, and letters count wherever they stand in an item.
      {"i5,I5, f6.2 ", {5, 5, 6}, {"####0", "####0", "###0.00"}},
      {"I5,4HDATA", {5, 1}, {"####0", ""}},
      // Descriptors that are not columns add nothing.
      {"I3,E12.4,/,I2", {3, 2}, {"##0", "#0"}},
      // A broken descriptor after the first column adds nothing; the others still count.
      {"I5,F8,I3", {5, 3}, {"####0", "##0"}},
  };
  for (const Case& c : cases) {
    const Columns got = parse(c.format);
    EXPECT_EQ(got.widths, c.widths) << c.format;
    EXPECT_EQ(got.formats, c.formats) << c.format;
  }
}

TEST(ParseFortranFormat, AppendsAfterWhatTheListsHold) {
  Columns c;
  ParseFortranFormat("(i4,f6.1)", c.widths, c.formats);
  ParseFortranFormat("(a3)", c.widths, c.formats);
  EXPECT_EQ(c.widths, (std::vector<int16_t>{4, 6, 3}));
  EXPECT_EQ(c.formats, (std::vector<std::string>{"###0", "####0.0", ""}));
}

TEST(ParseFortranFormat, MalformedFormatsThrowAndAppendNothing) {
  // Among them a group at the very start, which has no count and must not hang.
  for (const char* format : {"", "(", "()", "  ", "I5,2(F8.3", "((I5),F8.3)",
                             "F8,I5", "I-3", "999(999(999(I5)))", "30000(I5,I6,I7)",
                             "(4000(32767I1))", "(32767I1,I1)",
                             // Beyond any data line: groups together, and columns' widths together.
                             "16383(E),16383(E)", "(2I16384)", "(I32767,I1)"}) {
    Columns c{{7}, {"#"}};
    EXPECT_THROW(ParseFortranFormat(format, c.widths, c.formats), VB::Error) << format;
    EXPECT_EQ(c.widths, (std::vector<int16_t>{7})) << format;
    EXPECT_EQ(c.formats, (std::vector<std::string>{"#"})) << format;
  }
}

TEST(ParseFortranFormat, ColumnsFitASixteenBitCount) {
  Columns c;
  ParseFortranFormat("(32766I1)", c.widths, c.formats);
  ParseFortranFormat("(I1)", c.widths, c.formats);
  EXPECT_EQ(c.widths.size(), 32767u);
  EXPECT_THROW(ParseFortranFormat("(I1)", c.widths, c.formats), VB::Error);
  EXPECT_EQ(c.widths.size(), 32767u);
}

TEST(TrailingInteger, DigitsAfterTheLastNonDigit) {
  struct Case {
    const char* text;
    int16_t want;
  };
  const Case cases[] = {{"12", 12}, {"X34", 34}, {" 5", 5}, {"", 0},   {"AB", 0},
                        {"1.25", 25}, {"12.", 12}, {"-7", 7}, {"99999", 0},
                        {"A0032767", 32767}, {"32768", 0}};
  for (const Case& c : cases) EXPECT_EQ(TrailingInteger(c.text), c.want) << c.text;
}

// Blanks are trimmed from the ends, tabs count as blanks and a run of blanks as one, whichever item
// it falls in; a final comma opens no item.
TEST(ForEachListItem, ItemsOfTheCompactedText) {
  struct Case {
    const char* text;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"", {""}},
      {",", {""}},
      {"  a , b  ", {"a ", " b"}},
      {"a,\tb", {"a", " b"}},
      {"\t5", {" 5"}},
      {"a  \t b,c", {"a b", "c"}},
      {"a,,b,", {"a", "", "b"}},
      {"a, \t", {"a", " "}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> items;
    General::ForEachListItem(c.text, [&](std::string_view item) {
      items.emplace_back(item);
      return true;
    });
    EXPECT_EQ(items, c.want) << c.text;
  }
  std::vector<std::string> firstTwo;
  General::ForEachListItem("1, 2,  3", [&](std::string_view item) {
    firstTwo.emplace_back(item);
    return firstTwo.size() < 2;
  });
  EXPECT_EQ(firstTwo, (std::vector<std::string>{"1", " 2"}));
}

// FORMATs as long as a header file's line holds, of the shapes a damaged or foreign file may give:
// groups each within the bound of one but far beyond it together, groups nested so that every pass
// takes the rest of the text again, columns wider than any line. Each is refused within a second
// and a few times its own size; a long FORMAT that a line can use gives its columns in the same
// bounds.
TEST(ParseFortranFormat, FullLengthFormatsEndInTimeAndMemory) {
  constexpr size_t kLine = 32767;
  auto repeated = [](std::string_view piece) { return fixtures::repeatedTo(piece, kLine); };
  auto nested = [](std::string_view open, std::string_view inner) {
    const size_t depth = (kLine - inner.size()) / (open.size() + 1);
    std::string s;
    for (size_t k = 0; k < depth; ++k) s += open;
    return s + std::string(inner) + std::string(depth, ')');
  };
  struct Case {
    const char* shape;
    std::string format;
    size_t columns;          // 0: refused
    int64_t timesTheFormat;  // the bound of the peak memory
  };
  const Case cases[] = {
      {"groups in a row", repeated("16383(E),"), 0, 8},
      {"nested groups of one", nested("1(", "E"), 0, 8},
      {"nested groups of two", nested("2(", "I5"), 0, 8},
      {"columns wider than a line", repeated("I32767,"), 0, 8},
      // Each column's width and pattern take 34 bytes, 11 times its item.
      {"a column an item", repeated("I1,"), kLine / 3, 24},
  };
  for (const Case& c : cases) {
    Columns got;
    bool refused = false;
    const fixtures::ReadingCost cost = fixtures::costOf([&] {
      Columns columns;
      refused = false;
      try {
        ParseFortranFormat(c.format, columns.widths, columns.formats);
      } catch (const VB::Error& e) {
        refused = e.number() == 6;
      }
      got = std::move(columns);
    });
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(refused, c.columns == 0);
    EXPECT_EQ(got.widths, std::vector<int16_t>(c.columns, 1));
    EXPECT_EQ(got.formats, times(static_cast<int>(c.columns), "0"));
    EXPECT_LT(cost.seconds, 1.0);
    if (!peak::kResidentMemoryTells) continue;  // the address sanitizer's own memory hides it
    ASSERT_GE(cost.peakBytes, 0) << "the kernel gives no peak memory";
    EXPECT_LT(cost.peakBytes, c.timesTheFormat * static_cast<int64_t>(c.format.size())) << cost.peakBytes;
  }
}
