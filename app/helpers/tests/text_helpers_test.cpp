/*
 * Checks text splitting and cleaning, column letters, node tags, number and fraction texts, table
 * titles and the version text. Most checks are tables of input and expected result, so a new rule
 * usually means a new row. Inputs that cannot be converted are expected to throw VB::Error, while
 * several others give 0 or an empty text, and the tests keep the two apart.
 */
#include "text_helpers.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<std::string>;

TEST(SplitString, Cases) {
  struct Case {
    const char* text;
    const char* delimiter;
    bool compact;
    Parts want;
  };
  const Case cases[] = {
      {"a b c", " ", false, {"a", "b", "c"}},
      {"a   b \t\t c", " ", true, {"a", "b", "c"}},
      {"a,b,", ",", false, {"a", "b"}},
      {",a", ",", false, {"", "a"}},
      {"a,,b", ",", false, {"a", "", "b"}},
      {"", ",", false, {""}},
      {"a   b", " ", false, {"a", "", "", "b"}},
      {"a   b c", "   ", false, {"a", "  b c"}},
      {"a;;b", ";;", false, {"a", ";b"}},  // only one character of a long delimiter goes
  };
  for (const auto& c : cases) {
    // The old entry shows that the result replaces the contents of the vector instead of adding to
    // them.
    Parts parts = {"stale"};
    General::SplitString(c.text, c.delimiter, parts, c.compact);
    EXPECT_EQ(parts, c.want) << '"' << c.text << '"';
  }
}

TEST(SplitString, TooManyPartsOverflow) {
  Parts parts;
  EXPECT_THROW(General::SplitString(std::string(40000, ','), ",", parts), VB::Error);
  // This text has 32768 pieces, but the empty last one is dropped, so it just fits the limit of
  // 32767 parts.
  General::SplitString(std::string(32767, ','), ",", parts);
  EXPECT_EQ(parts.size(), 32767u);
}

TEST(TextCleaning, TrimAndCompact) {
  EXPECT_EQ(General::TrimBlanksTabs(" \t a b \t"), "a b");
  // The length is given because the literal holds NULs, at which a plain C string would end.
  EXPECT_EQ(General::TrimBlanksTabs(std::string(" \t a b \t\0\0", 10)), "a b");
  std::string text = "  a \t\t b   c ";
  EXPECT_EQ(General::CompactBlanks(text), "a b c");
  // The argument itself is changed too, not just the returned copy.
  EXPECT_EQ(text, "a b c");
  std::string tabbed = "\tx\t";
  EXPECT_EQ(General::CompactBlanks(tabbed), " x ");  // tabs at the ends become blanks after the trim
}

TEST(TextCleaning, CleanString) {
  struct Case {
    std::string in;
    bool flag;
    const char* want;
  };
  // The flag decides about tabs: without it they stay and separate runs of blanks, with it they
  // become blanks and collapse with their neighbours. A byte outside ASCII becomes a blank, so
  // "caf\xE9 bar" has two in a row before the collapse.
  const Case cases[] = {
      {"  two   words  ", false, "two words"},
      {"  one\r\n\ttwo   ", true, "one two"},
      {"caf\xE9 bar", true, "caf bar"},
      {std::string("ab\0c", 4), true, "abc"},
      {"x\r\n", true, "x "},  // a control character at an end leaves one blank
      {"a\tb", false, "a\tb"},
      {"~ok\x7F", true, "~ok "},
      {"", true, ""},
      {"      ", false, ""},
      {std::string("   \0  ", 6), true, ""},  // the trim stops at the NUL, dropped after it
      {"\t a  \t  b\t", false, "\t a \t b\t"},
      {"\t a  \t  b\t", true, " a b "},
      {"   a text  longer    than the  short-string room   ", false, "a text longer than the short-string room"},
      {"\r\n\r\n  x  \r\n\r\n", true, " x "},
  };
  for (const auto& c : cases) EXPECT_EQ(FileFunctions::CleanString(c.in, c.flag), c.want) << c.in;
}

TEST(TextHelpers, ColumnLetters) {
  struct Case {
    int16_t n;
    const char* want;
  };
  // The multiples of 26 are the edge cases, as they end in "Z" and do not move on to the next
  // first letter. Column 0 has no letters.
  const Case cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {78, "BZ"},
                        {702, "ZZ"}, {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(General::GetColumnLetters(c.n), c.want) << c.n;
  // The code of "A" is 65, which is 2 * 26 + 13, so the letters are the 2nd and the 13th, "BM".
  EXPECT_EQ(CommonFunctions::CharCodeToLetters("A"), "BM");
  EXPECT_THROW(CommonFunctions::CharCodeToLetters(""), VB::Error);
}

TEST(TextHelpers, NodeTags) {
  float value = -1;
  EXPECT_EQ(General::ParseNodeTag("12 @4.5", value), 12);
  EXPECT_FLOAT_EQ(value, 4.5f);
  EXPECT_EQ(General::ParseNodeTag("7", value), 7);
  // A tag without a value resets the variable, so nothing is left from the tag before.
  EXPECT_EQ(value, 0);
  value = 3;
  EXPECT_EQ(General::ParseNodeTag("node", value), 0);
  EXPECT_EQ(value, 0);
  // The "@" makes this a tag with a value, so the text before it must convert; "node" without one
  // is simply 0.
  EXPECT_THROW(General::ParseNodeTag("x @1", value), VB::Error);
}

TEST(TextHelpers, NumberTexts) {
  struct Case {
    const char* text;
    bool number, decimal;
  };
  // The decimal test is the stricter one: blanks around the number and an exponent pass isNumber
  // but not isDecimalText.
  const Case cases[] = {
      {"12", true, true},     {" 12.5 ", true, false}, {"-3.25", true, true}, {"+.5", true, true},
      {"1e3", true, false},   {"", false, false},      {".", false, false},   {"1.2.3", false, false},
      {"12a", false, false},  {"-", false, false},     {"5.", true, true},    {"--5", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(General::isNumber(c.text), c.number) << c.text;
    EXPECT_EQ(CommonFunctions::isDecimalText(c.text), c.decimal) << c.text;
  }
}

TEST(Fractions, Format) {
  struct Case {
    double value;
    bool dash;
    const char* want;
  };
  // 2.999 is nearer to 3 than to 2 63/64, so the fraction carries into the whole part. The sign
  // stands once in front, and 1e-5 gives an empty text because its text form has an exponent.
  const Case cases[] = {
      {2.5, false, "2 1/2"}, {2.5, true, "2-1/2"}, {0.1875, false, "3/16"}, {0.1875, true, "3/16"},
      {2.999, false, "3"},   {3, false, "3"},      {0, false, "0"},         {0.5, false, "1/2"},
      {-2.5, false, "-2 1/2"}, {-0.5, false, "-1/2"}, {-2.999, true, "-3"},  {1e-5, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CommonFunctions::FormatFraction(c.value, 64, c.dash), c.want) << c.value;
  EXPECT_EQ(CommonFunctions::FormatFraction("abc", 64, false), "");
  EXPECT_EQ(CommonFunctions::FormatFraction("1.5", 64, false), "1 1/2");
  // 0.3 is 19.2 sixty-fourths, which becomes 19.
  EXPECT_EQ(CommonFunctions::FormatFraction(0.3f, 64, false), "19/64");
}

TEST(Fractions, Parse) {
  struct Case {
    const char* text;
    float want;
  };
  const Case cases[] = {
      {"2 1/2", 2.5f}, {"2-1/2", 2.5f}, {"  2  1/2  ", 2.5f}, {"3/8", 0.375f}, {"3/0", 0},
      {"2.25", 2.25f}, {"word", 0},     {"", 0},              {"12", 12},      {"1 3/4", 1.75f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CommonFunctions::ParseFraction(c.text), c.want) << c.text;
  // A leading minus is taken for the separator between whole part and fraction, so the whole part
  // is empty and fails to convert.
  EXPECT_THROW(CommonFunctions::ParseFraction("-1/2"), VB::Error);
  // The text after the first slash, "2/3", is not a whole number.
  EXPECT_THROW(CommonFunctions::ParseFraction("1/2/3"), VB::Error);
}

TEST(TextHelpers, InspectionTitles) {
  // The two blanks after "GUY" belong to the title, so the spelling with one blank is a different
  // text.
  EXPECT_TRUE(CommonFunctions::isFormulaTable("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION"));
  EXPECT_FALSE(CommonFunctions::isFormulaTable("[5_1] GUY TENSION AT BOTTOM FROM AVERAGE GUY TENSION"));
  EXPECT_TRUE(CommonFunctions::isFormulaTable("[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)"));
  // Case counts as well: "PART" does not match "part".
  EXPECT_FALSE(CommonFunctions::isFormulaTable("[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (PART 2)"));
  EXPECT_TRUE(CommonFunctions::isMeasurementTable("GUY TENSION(SWING)"));
  EXPECT_FALSE(CommonFunctions::isMeasurementTable("guy tension(swing)"));
  EXPECT_FALSE(CommonFunctions::isMeasurementTable("GUY GEOMETRY"));
}

TEST(TextHelpers, AppVersion) {
  std::string version, title;
  CommonFunctions::GetAppVersion({3, 1, 42, "TORVALEER"}, version, title);
  EXPECT_EQ(version, "3.1.42");
  EXPECT_EQ(title, "TORVALEER");
}

}  // namespace
