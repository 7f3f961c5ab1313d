#include "key_filter.h"

#include <gtest/gtest.h>

namespace {

using modNumericTextBox::FilterNumericKey;

struct KeyCase {
  const char* text;
  int selStart, selLength;
  char key;
  bool minus;
  int decimals;
  char separator;
  int want;  // the code left, 0 refused
};

TEST(FilterNumericKey, Rules) {
  const KeyCase cases[] = {
      {"12.34", 5, 0, '5', false, 2, '.', 0},     // two decimals already, caret after them
      {"12.34", 1, 0, '5', false, 2, '.', '5'},   // caret before the separator
      {"12.34", 0, 5, '5', false, 2, '.', '5'},   // all selected: the typing replaces it
      {"12.3", 4, 0, '5', false, 2, '.', '5'},
      {"12", 2, 0, '.', false, 0, '.', 0},        // no decimals: no separator
      {"12", 2, 0, ',', false, 0, '.', 0},
      {"12", 2, 0, '7', false, 0, '.', '7'},
      {"12", 2, 0, '.', false, 2, ',', ','},      // "." enters the locale's ","
      {"1,5", 3, 0, ',', false, 2, ',', 0},       // one separator already
      {"1,5", 0, 3, ',', false, 2, ',', ','},
      {"5", 0, 0, '-', true, 0, '.', '-'},
      {"5", 1, 0, '-', true, 0, '.', 0},
      {"-5", 0, 0, '-', true, 0, '.', 0},
      {"-5", 0, 2, '-', true, 0, '.', '-'},
      {"5", 0, 0, '-', false, 0, '.', 0},
      {"5", 1, 0, 8, false, 0, '.', 8},           // backspace and Esc pass
      {"5", 1, 0, 27, false, 0, '.', 27},
      {"5", 1, 0, 3, false, 0, '.', 0},           // clipboard keys and Enter do not
      {"5", 1, 0, 22, false, 0, '.', 0},
      {"5", 1, 0, 24, false, 0, '.', 0},
      {"5", 1, 0, 13, false, 0, '.', 0},
      {"5", 1, 0, 'a', false, 0, '.', 0},
  };
  for (const KeyCase& c : cases) {
    int16_t key = c.key;
    FilterNumericKey({c.text, c.selStart, c.selLength}, key, c.minus, static_cast<int16_t>(c.decimals),
                     c.separator);
    EXPECT_EQ(key, c.want) << c.text << " key " << int(c.key) << " caret " << c.selStart;
  }
}

TEST(ParseDelimitedLine, Fields) {
  using modStringParser::ParseDelimitedLine;
  using V = std::vector<std::string>;
  EXPECT_EQ(ParseDelimitedLine("8x6x1/2", 'x'), (V{"8", "6", "1/2"}));
  EXPECT_EQ(ParseDelimitedLine("a,b,", ','), (V{"a", "b", ""}));
  EXPECT_EQ(ParseDelimitedLine("", ','), (V{""}));
  EXPECT_EQ(ParseDelimitedLine(" 'a,b' ,c", ',', '\''), (V{"a,b", "c"}));
  EXPECT_EQ(ParseDelimitedLine(" a, b", ',', '\''), (V{" a", " b"}));  // leading blanks kept
  EXPECT_EQ(ParseDelimitedLine("'", ',', '\''), (V{""}));               // a lone quote
  EXPECT_EQ(ParseDelimitedLine("'abc", ',', '\''), (V{"abc"}));         // no closing quote
  EXPECT_EQ(ParseDelimitedLine("'a'x,b", ',', '\''), (V{"a", "b"}));    // text after the quote dropped
}

TEST(GetTitleBarHeight, ScaleModes) {
  using namespace modTitleBarHeight;
  EXPECT_FLOAT_EQ(GetTitleBarHeight({3000, 2600, 1, 0, 15}), 400);
  EXPECT_FLOAT_EQ(GetTitleBarHeight({3000, 2600, 1, 0, 15}, 3), 400.0f / 15);
  EXPECT_FLOAT_EQ(GetTitleBarHeight({3000, 130, 3, 0, 20}, 1), 400);  // client in pixels of 20 twips
  // a user scale: the 400 twips in the window's own units, 100 units over the client's 2600 twips
  EXPECT_FLOAT_EQ(GetTitleBarHeight({3000, 100, 0, 2600, 15}), 400.0f * 100 / 2600);
}

}  // namespace
