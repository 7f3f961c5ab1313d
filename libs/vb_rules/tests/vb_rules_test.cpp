/*
 * Checks the VB conversion, formatting, rounding and text functions against fixed results. Most
 * tests walk a table of inputs and expected values in one loop and stream the input or the
 * expected text into the failure message, so a broken row can be told from its neighbours. Refused
 * input must surface as a thrown VB::Error; where the error number matters, the test catches the
 * exception and reads it. Non-ASCII text is written as Windows-1252 byte escapes, one byte per
 * letter. The tests share constant tables and a helper but no changing state, so they can run in
 * any order.
 */
#include "proper_case.h"
#include "text_split.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ValCase {
  const char* in;
  double want;
};

// Hex digits that fit 16 bits are read as a signed 16-bit number: &HFFFF is 65535 - 65536 = -1,
// while &H10000 needs a 17th bit and stays 65536. The same wrap happens at 32 bits, so &HFFFFFFFF
// is -1 too. Blanks between digits are skipped (" 1 2 3" gives 123), D works as an exponent letter
// like E, and an exponent without digits is dropped, so "2e+" is 2. Reading stops without an error
// at the first character that does not fit, as at the comma of "1,000".
const ValCase kVal[] = {
    {"12.5 ft", 12.5}, {"&H10", 16},     {"&HFFFF", -1},    {"&H8000", -32768},
    {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},  {"", 0},
    {"1e3x", 1000},    {"1D2", 100},     {" 1 2 3", 123},   {"\t-4.5", -4.5},
    {".5", 0.5},       {"1.2.3", 1.2},   {"1,000", 1},      {"-", 0},
    {"abc", 0},        {"2e", 2},        {"2e+", 2},        {"+7", 7},
    {"--5", 0},        {"3.5E-2", 0.035},
};

TEST(VbVal, ReadsTheLeadingNumber) {
  for (const auto& c : kVal) EXPECT_DOUBLE_EQ(VB::Val(c.in), c.want) << c.in;
}

TEST(VbVal, OverflowIsError6) {
  try {
    VB::Val("1e400");
    // Reached if Val returns instead of throwing; without it a missing error would pass unnoticed.
    FAIL() << "no error";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 6);
    EXPECT_EQ(e.description(), "Overflow");
  }
  // Nine hex digits make 4886718825, above the 32-bit limit of 4294967295, so the value is refused
  // rather than wrapped.
  EXPECT_THROW(VB::Val("&H123456789"), VB::Error);
}

// A plain decimal (sign, digits, one point) is read where it stands; a blank or an exponent after
// it, which Val reads on, and overflow and underflow take the full reading.
TEST(VbVal, PlainDecimalsHandOverBlanksExponentsAndRangeEdges) {
  // A line feed is skipped like a blank, so "12.5\n3" joins up to 12.53. A point or an exponent
  // with no digit before it ("+.", ".e5") reads as 0.
  const ValCase cases[] = {
      {"- 5", -5},   {"12 .5", 12.5}, {"12.5\n3", 12.53}, {"1.5e2", 150}, {"1.5d", 1.5},
      {"7.", 7},     {"+.", 0},       {".e5", 0},         {"-0.75;", -0.75},
  };
  // Compared exactly, unlike the table above, which allows a few units in the last place: the
  // short and the full reading must give the same double.
  for (const auto& c : cases) EXPECT_EQ(VB::Val(c.in), c.want) << c.in;
  const std::string huge(310, '9');  // about 1E+310, beyond the largest double
  EXPECT_THROW(VB::Val(huge), VB::Error);
  EXPECT_THROW(VB::CDbl(huge), VB::Error);
  // IsNumeric answers False for a number out of range; it does not pass the overflow error on.
  EXPECT_FALSE(VB::IsNumeric(huge));
  // Too small is not an error, unlike too large: the value falls below the smallest positive
  // double, about 4.9E-324, and becomes 0.
  const std::string tiny = "0." + std::string(400, '0') + "1";  // 1E-401 reads as zero
  EXPECT_EQ(VB::Val(tiny), 0);
  EXPECT_EQ(VB::CDbl(tiny), 0);
  EXPECT_TRUE(VB::IsNumeric(tiny));
}

// "Whole" refers to the text, not to the value: 12.5 is accepted, but the entire text must be a
// number. "12 ft", which Val reads as 12, is refused here.
TEST(VbCDbl, AcceptsWholeNumbersOnly) {
  struct Case {
    const char* in;
    bool numeric;
    double value;
  };
  // Blanks and tabs are allowed around the number but not inside it: "1 2" fails here, while Val
  // joins such digits. Rows marked false carry a dummy value that is never compared.
  const Case cases[] = {
      {" 12.5 ", true, 12.5}, {"-3", true, -3}, {"1e3", true, 1000}, {"&H1F", true, 31},
      {"1.", true, 1},        {".5", true, 0.5}, {"", false, 0},    {".", false, 0},
      {"12 ft", false, 0},    {"1,5", false, 0}, {"-", false, 0},   {"&H", false, 0},
      {"1 2", false, 0},      {"1e400", false, 0}, {"&HFFFFFFFFF", false, 0}, {"\t7\t", true, 7},
      {"1D2", true, 100},     {"2e", false, 0},   {"&O17", true, 15}, {"+", false, 0},
      {"+.25", true, 0.25},   {"-0.1", true, -0.1}, {"1e-400", true, 0}, {"4.9e-324", true, 4.9e-324},
      {"0.1000000000000000055511151231257827", true, 0.1}, {"123456789012345678901234567890", true, 1.2345678901234568e29},
  };
  for (const auto& c : cases) {
    // IsNumeric and CDbl must agree on every row: what the first refuses, the second must throw
    // on.
    EXPECT_EQ(VB::IsNumeric(c.in), c.numeric) << c.in;
    if (c.numeric)
      EXPECT_DOUBLE_EQ(VB::CDbl(c.in), c.value) << c.in;
    else
      EXPECT_THROW(VB::CDbl(c.in), VB::Error) << c.in;
  }
}

// Numbers read to the same double the C library reads, to the last bit: halfway cases, long
// mantissas, the edges of the range.
TEST(VbCDbl, RoundsAsTheCLibraryDoes) {
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
  // 9007199254740992. The last text is exactly 1 + 2^-53, again a tie, and gives 1. A reader that
  // cuts long mantissas short or rounds twice can miss such cases by one bit.
  for (const char* text : {"0.1", "2.675", "9007199254740993", "1.7976931348623157e308", "2.2250738585072011e-308",
                           "4.9406564584124654e-324", "1e-330", "0.30000000000000004441", "-123.456e-7",
                           "5e-324", "8.589973e9", "1.00000000000000011102230246251565404236316680908203125"}) {
    EXPECT_EQ(VB::CDbl(text), std::strtod(text, nullptr)) << text;
    EXPECT_EQ(VB::Val(text), std::strtod(text, nullptr)) << text;
  }
}

TEST(VbCBool, ReadsTruthWordsAndNumbers) {
  struct Case {
    const char* in;
    bool value;
  };
  // Case and surrounding blanks do not matter, and a number is true when it is not zero, so 2.5
  // counts as true.
  const Case cases[] = {{"True", true}, {"fALSE", false}, {" true ", true}, {"0", false},
                        {"-1", true},   {"2.5", true},    {"0.0", false}};
  for (const auto& c : cases) EXPECT_EQ(VB::CBool(c.in), c.value) << c.in;
  // The word must match in full, and empty text is an error rather than False.
  for (const char* bad : {"", "yes", "Truex", "T"}) EXPECT_THROW(VB::CBool(bad), VB::Error) << bad;
}

TEST(VbConversions, RoundToEvenAndCheckRange) {
  EXPECT_EQ(VB::CInt(2.5), 2);
  EXPECT_EQ(VB::CInt(3.5), 4);
  EXPECT_EQ(VB::CInt(-2.5), -2);
  // The range is checked after rounding: 32767.4 becomes 32767 and fits, while the tie 32767.5
  // goes to the even 32768 and overflows.
  EXPECT_EQ(VB::CInt(32767.4), 32767);
  EXPECT_THROW(VB::CInt(32767.5), VB::Error);
  EXPECT_THROW(VB::CInt(-32769.0), VB::Error);
  EXPECT_EQ(VB::CLng(-2147483648.0), INT32_MIN);
  EXPECT_THROW(VB::CLng(2147483648.0), VB::Error);
  // Text is first read as a number and then rounded by the same rule: 7.5 lies between 7 and 8 and
  // goes to the even 8.
  EXPECT_EQ(VB::CInt(std::string_view(" 7.5")), 8);
  // The largest Single is about 3.4E+38, so 1E+39 must raise an error instead of turning into
  // infinity.
  EXPECT_THROW(VB::CSng(1e39), VB::Error);
  EXPECT_FLOAT_EQ(VB::CSng(0.1), 0.1f);
}

// A Single is rounded to seven digits from its exact binary value, halves to the even digit,
// and the rounding may carry it into the next decade and so into the exponent form.
TEST(VbCStr, SinglesRoundToSevenDigitsFromTheirExactValue) {
  struct Case {
    float in;
    const char* want;
  } const cases[] = {
      {1234567.5f, "1234568"},   // 2469135/2, a true half: up to the even 8
      {1234568.5f, "1234568"},   // down to the even 8
      {-1234566.5f, "-1234566"},
      {9999999.0f, "9999999"},
      {0.0001f, "0.0001"},       // 9.99999974737875E-05 rounds up into 1E-04, still fixed
      {0.00001f, "1E-05"},       // below 1E-04: the exponent form
      {0.000123456f, "0.000123456"},  // exponent -4: still fixed
      {0.0000123456f, "1.23456E-05"},
      {0.00123456f, "0.00123456"},
      {123.456f, "123.456"},     // 123.456001281738 to seven digits
      {-2.5f, "-2.5"},
      {65.4321f, "65.4321"},
      {10000000.0f, "1E+07"},
      {0.5f, "0.5"},
      {3.0f, "3"},
  };
  // The message shows the expected text because a stream prints a float with six digits by
  // default: 1234567.5 and 1234568.5 would both appear as 1.23457e+06.
  for (const auto& c : cases) EXPECT_EQ(VB::CStr(c.in), c.want) << c.want;
}

TEST(VbCStr, WritesShortestTexts) {
  struct Case {
    double in;
    const char* want;
  };
  // A Double is written with at most 15 significant digits and no trailing zeros: 0.1 + 0.2 is
  // 0.30000000000000004 and shows as 0.3. 123456789012345 has 15 digits and stays plain; 1E15 has
  // 16 and takes the exponent form. Negative zero loses its sign.
  const Case cases[] = {
      {0.1, "0.1"},        {12.5, "12.5"},      {-3, "-3"},          {100, "100"},
      {0.0001, "0.0001"},  {0.00001, "1E-05"},  {1e15, "1E+15"},     {-0.0, "0"},
      {123456789012345.0, "123456789012345"},   {1.0 / 3, "0.333333333333333"},
      {0.1 + 0.2, "0.3"},  {2.5e-10, "2.5E-10"}, {1.5e300, "1.5E+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(VB::CStr(c.in), c.want) << c.in;
  // The argument type sets the digit count: the same value passed as a Double would show the
  // Single's binary tail, 0.100000001490116.
  EXPECT_EQ(VB::CStr(0.1f), "0.1");
  EXPECT_EQ(VB::CStr(1.0f / 3), "0.3333333");
  // 16777216 has eight digits, one more than a Single keeps, so it is rounded to seven and written
  // with an exponent.
  EXPECT_EQ(VB::CStr(16777216.0f), "1.677722E+07");
  EXPECT_EQ(VB::CStr(42), "42");
  EXPECT_EQ(VB::CStr(true), "True");
  // Str keeps a place for the sign, a blank when the number is not negative; CStr does not.
  EXPECT_EQ(VB::Str(5.0), " 5");
  EXPECT_EQ(VB::Str(-5.0), "-5");
  EXPECT_EQ(VB::Str(0.25f), " 0.25");
}

struct FormatCase {
  double in;
  const char* pattern;
  const char* want;
};

// Takes the value as a double, so cases that depend on the seven digits of a Single or on integer
// arguments must call VB::Format directly.
void expectFormats(const std::vector<FormatCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(VB::Format(c.in, c.pattern), c.want) << c.in << " " << c.pattern;
}

TEST(VbFormat, NumberPatterns) {
  // A comma after the last digit place divides by 1000: 1234567 becomes 1234.567 and prints as
  // 1,235. A percent sign multiplies by 100. E+ writes the exponent's sign in both directions, E-
  // just for negative exponents. Rounding the mantissa may carry: 99999 is 9.9999E+04, which turns
  // into 1.0E+05 at one decimal. Semicolons part the sections for positive, negative and zero
  // values; an empty negative section falls back to the first one with a minus sign, so -2 gives
  // "-2".
  expectFormats({
      {1234.5, "#####0.00", "1234.50"},
      {1234.5, "0.00", "1234.50"},
      {-1234.5, "0.00", "-1234.50"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1.005, "0.00", "1.01"},  // halves of the decimal value go up
      {2.675, "0.00", "2.68"},
      {0.5, "#.##", ".5"},
      {1, "0.##", "1."},
      {1.25, "####0.##", "1.25"},
      {0, "#", ""},
      {0, "0.0", "0.0"},
      {-0.001, "0.00", "-0.00"},
      {5, "000", "005"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {999.999, "#,##0.00", "1,000.00"},
      {12, "#,##0", "12"},
      {1234567, "#,##0,", "1,235"},
      {0.256, "0.0%", "25.6%"},
      {12345, "0.000E+0#", "1.235E+4"},
      {0.00012345, "0.00E+00", "1.23E-04"},
      {0.00012345, "0.00E-00", "1.23E-04"},
      {12345, "0.00E-00", "1.23E04"},
      {99999, "0.0E+00", "1.0E+05"},
      {0, "0.00E+00", "0.00E+00"},
      {3.5, "\"L=\"0.0\\m", "L=3.5m"},
      {-3.5, "0.0;(0.0)", "(3.5)"},
      {0, "0.0;(0.0);\"nil\"", "nil"},
      {-2, "0;;\"zero\"", "-2"},
      {1.5, ".00", "1.50"},
      {1234.5678, "Fixed", "1234.57"},
      {1234.5678, "Standard", "1,234.57"},
      {0.5, "Percent", "50.00%"},
      {1234.5678, "Scientific", "1.23E+03"},
      {1234.5678, "General Number", "1234.5678"},
      {0.1, "", "0.1"},
      {12.3456, "######0.0000", "12.3456"},
      {-12.34564, "######0.0000", "-12.3456"},
  });
}

TEST(VbFormat, SingleAndIntegerValues) {
  // A Single carries 7 significant digits: its binary tail never shows.
  EXPECT_EQ(VB::Format(0.1f, "0.000000000"), "0.100000000");
  // Digits past the 15th are filled with zeros; the exact binary value would end in ...01 at 17
  // decimals.
  EXPECT_EQ(VB::Format(0.1, "0.00000000000000000"), "0.10000000000000000");
  EXPECT_EQ(VB::Format(2.675f, "0.00"), "2.68");
  EXPECT_EQ(VB::Format(1234567, "#,##0"), "1,234,567");
  EXPECT_EQ(VB::Format(-42, "000"), "-042");
  // The magnitude of INT64_MIN does not fit a signed 64-bit integer, so it cannot simply be
  // negated, and its 19 digits would not survive a detour through a Double's 15.
  EXPECT_EQ(VB::Format(static_cast<long long>(INT64_MIN), "0"), "-9223372036854775808");
  EXPECT_EQ(VB::Format(7, ""), "7");
}

// Plain patterns ("0.00", "#0.0", "0") are written in whole numbers from the value's exact binary
// form: first rounded to 15 (a Single 7) significant digits, halves to even, then to the
// pattern's decimals, halves away from zero.
TEST(VbFormat, PlainPatternsRoundTwiceFromTheExactValue) {
  expectFormats({
      // 1.005 is 1.00499999999999989..., 1.00500000000000 at 15 digits, so it goes up.
      {1.005, "0.00", "1.01"},
      // 9.995 is 9.99499999999999921...: 9.99500000000000, up, carrying into the next decade.
      {9.995, "0.00", "10.00"},
      {99.95, "#0.0", "100.0"},
      {0.125, "0.00", "0.13"},  // an exact half goes away from zero
      {-2.5, "0", "-3"},
      // 1E14 + 0.5 is exact and has 16 digits: the tie at the 15th goes to the even ...000, the
      // one of 1E14 + 1.5 to ...002.
      {100000000000000.5, "0", "100000000000000"},
      {100000000000001.5, "0", "100000000000002"},
      {100000000000000.5, "0.0", "100000000000000.0"},
      // 999999999999999.9 is 999999999999999.875, 1.00000000000000E+15 at 15 digits.
      {999999999999999.9, "0", "1000000000000000"},
      {1e15, "0.00", "1000000000000000.00"},
      // 5E-5 is 5.0000000000000002E-05: 15 digits make it an exact half, which goes up.
      {0.00005, "0.0000", "0.0001"},
      {0.00004999, "0.0000", "0.0000"},
      {0.000001, "0.00000", "0.00000"},
      {-0.004, "0.00", "-0.00"},  // the sign of the value, not of its rounded text
      {-0.0, "0.00", "0.00"},
      {0.5, "#.00", ".50"},
      {3.14159, "00.00", "03.14"},
      {3.14159, "##0", "3"},
      {0.3, "#", ""},
      {5.25, "0.", "5."},
      {12.5, "0.#0", "12.50"},
  });
  // 2.675f is 2.6749999523..., 2.675000 at a Single's 7 digits but 2.67499995231628 at 15.
  EXPECT_EQ(VB::Format(2.675f, "0.00"), "2.68");
  // The cast leaves the value unchanged and switches from the 7-digit to the 15-digit first
  // rounding, which alone changes the result.
  EXPECT_EQ(VB::Format(static_cast<double>(2.675f), "0.00"), "2.67");
  // 1000000.5 and 1000001.5 are exact Singles with 8 digits: ties at the 7th go to even.
  EXPECT_EQ(VB::Format(1000000.5f, "0.0"), "1000000.0");
  EXPECT_EQ(VB::Format(1000001.5f, "0"), "1000002");
  EXPECT_EQ(VB::Format(99.95f, "#0.0"), "100.0");  // 99.9499969..., 99.95000 at 7 digits
}

TEST(VbRound, HalvesGoToEven) {
  struct Case {
    double in;
    int decimals;
    double want;
  };
  // Round differs from Format on ties: 0.125 at two decimals is 12.5 hundredths and goes to the
  // even 0.12, where Format with "0.00" gives 0.13.
  const Case cases[] = {
      {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
      {2.4, 0, 2}, {-2.6, 0, -3}, {1.23456, 3, 1.235},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(VB::Round(c.in, c.decimals), c.want) << c.in;
  EXPECT_THROW(VB::Round(1, -1), VB::Error);
  // Int goes down to the next whole number and Fix cuts toward zero, so the two differ for
  // negative fractions.
  EXPECT_EQ(VB::Int(-2.5), -3);
  EXPECT_EQ(VB::Fix(-2.5), -2);
  EXPECT_EQ(VB::Int(2.5), 2);
  EXPECT_EQ(VB::Fix(2.5), 2);
}

TEST(VbDivide, ZeroDivisorsAsTheRuntimeNumbersThem) {
  EXPECT_DOUBLE_EQ(VB::Divide(3, -4), -0.75);
  EXPECT_EQ(VB::Divide(0, 2), 0);
  // With a zero divisor the dividend decides the number: nonzero gives 11, 0 / 0 gives 6. 1E300 /
  // 1E-300 has a valid divisor, but its quotient of 1E600 exceeds a Double and is an overflow,
  // also 6.
  const struct {
    double a, b;
    int number;
  } failures[] = {{1, 0, 11}, {-1, 0, 11}, {0, 0, 6}, {1e300, 1e-300, 6}};
  for (const auto& f : failures) {
    try {
      VB::Divide(f.a, f.b);
      // ADD_FAILURE records the failure and goes on, so the remaining rows are still tried.
      ADD_FAILURE() << f.a << " / " << f.b;
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), f.number) << f.a << " / " << f.b;
    }
  }
}

TEST(VbText, TrimsBlanksOnly) {
  // The trailing blank goes, but the tab before it stops the trimming and shields the blank
  // between b and itself.
  EXPECT_EQ(VB::Trim("  a b \t "), "a b \t");
  EXPECT_EQ(VB::LTrim("  a  "), "a  ");
  EXPECT_EQ(VB::RTrim("  a  "), "  a");
  EXPECT_EQ(VB::Trim("    "), "");
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {{"", ""}, {"    ", ""}, {" a ", "a"}, {"\ta b\t", "\ta b\t"},
                        {"   blanks on both sides of a long text   ", "blanks on both sides of a long text"}};
  for (const auto& c : cases) {
    std::string text = c.in;
    VB::TrimInPlace(text);
    EXPECT_EQ(text, c.want) << '"' << c.in << '"';
  }
}

TEST(VbText, CollapsesRunsOfBlanks) {
  struct Case {
    const char* in;
    const char* want;
  };
  // A run shrinks to one blank and is never removed, even at the ends, so this is no substitute
  // for Trim.
  const Case cases[] = {{"", ""},
                        {"     ", " "},
                        {"  a  ", " a "},
                        {"a \t  b", "a \t b"},  // only blanks collapse
                        {"no  runs   of    blanks     left      in a long text",
                         "no runs of blanks left in a long text"}};
  for (const auto& c : cases) {
    std::string text = c.in;
    General::CollapseBlanks(text);
    EXPECT_EQ(text, c.want) << '"' << c.in << '"';
  }
}

TEST(VbText, CaseOfWindows1252) {
  // The distance between small and capital letters is not constant in this code page: 0xE9 to 0xC9
  // is 0x20, 0x9A to 0x8A is 0x10, and 0xFF to 0x9F is 0x60.
  EXPECT_EQ(VB::UCase("abc\xE9\xFF\x9A"), "ABC\xC9\x9F\x8A");
  // 0xD7, the multiplication sign, sits among the capitals and must not be shifted with them.
  EXPECT_EQ(VB::LCase("ABC\xC9\x9F\x8A\xD7"), "abc\xE9\xFF\x9A\xD7");
  EXPECT_EQ(VB::UCase("\xDF\xF7"), "\xDF\xF7");  // sharp s and the division sign stay
  EXPECT_EQ(VB::ProperCase("Table of Contents"), "Table Of Contents");
  EXPECT_EQ(VB::ProperCase("LOADING CONDITIONS"), "Loading Conditions");
  // A blank or a tab starts a new word, an apostrophe does not: D'UN becomes D'un. The other
  // letters are lowered, those beyond ASCII included.
  EXPECT_EQ(VB::ProperCase("  \xC9TAGE\tD'UN M\xC2T"), "  \xC9tage\tD'un M\xE2t");
  EXPECT_TRUE(VB::TextEquals("Guy Geometry", "GUY GEOMETRY"));
  EXPECT_FALSE(VB::TextEquals("GUY", "GUYS"));
  EXPECT_EQ(VB::StrComp("abc", "ABC"), 1);
  EXPECT_EQ(VB::StrComp("abc", "ABC", VB::Compare::Text), 0);
  EXPECT_EQ(VB::StrComp("a", "b", VB::Compare::Text), -1);
  // 0xE9 is 233 and sorts after z at 122; compared as signed char it would be -23 and come first.
  EXPECT_EQ(VB::StrComp("\xE9", "z"), 1);  // bytes compare unsigned
}

TEST(VbText, OneBasedPositions) {
  EXPECT_EQ(VB::Mid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(VB::Mid("abcdef", 5), "ef");
  // A start just past the end is allowed and yields an empty text, and a length that is too long
  // is clipped; a start of 0 or a negative length is an error.
  EXPECT_EQ(VB::Mid("abc", 4), "");
  EXPECT_EQ(VB::Mid("abc", 2, 10), "bc");
  EXPECT_THROW(VB::Mid("abc", 0), VB::Error);
  EXPECT_THROW(VB::Mid("abc", 1, -1), VB::Error);
  EXPECT_EQ(VB::Left("abc", 2), "ab");
  EXPECT_EQ(VB::Left("abc", 5), "abc");
  EXPECT_EQ(VB::Right("abc", 2), "bc");
  EXPECT_EQ(VB::Right("abc", 5), "abc");
  EXPECT_THROW(VB::Left("abc", -1), VB::Error);

  EXPECT_EQ(VB::InStr("a,b,c", ","), 2);
  // The search begins at position 3, but the result still counts from the start of the text.
  EXPECT_EQ(VB::InStr(3, "a,b,c", ","), 4);
  EXPECT_EQ(VB::InStr("abc", "x"), 0);
  EXPECT_EQ(VB::InStr("abc", "B"), 0);
  EXPECT_EQ(VB::InStr("abc", "B", VB::Compare::Text), 2);
  EXPECT_EQ(VB::InStr(2, "abc", ""), 2);
  EXPECT_EQ(VB::InStr(4, "abc", "c"), 0);
  EXPECT_THROW(VB::InStr(0, "abc", "a"), VB::Error);
  EXPECT_EQ(VB::InStrRev("a\\b\\c", "\\"), 4);
  // Backslashes stand at 2 and 4; a start of 3 hides the later one, so the search backwards finds
  // 2.
  EXPECT_EQ(VB::InStrRev("a\\b\\c", "\\", 3), 2);
  EXPECT_EQ(VB::InStrRev("abc", "x"), 0);
}

TEST(VbText, ReplaceIsOnePass) {
  // Inserted text is not searched again; otherwise the new plus signs would be replaced without
  // end.
  EXPECT_EQ(VB::Replace("a+b+c", "+", "++"), "a++b++c");
  EXPECT_EQ(VB::Replace("xx", "x", "xx"), "xxxx");
  // Matches are taken from the left and do not overlap: the first two letters become b and the
  // third is left over.
  EXPECT_EQ(VB::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(VB::Replace("Sin sin", "SIN", "s", VB::Compare::Text), "s s");
  EXPECT_EQ(VB::Replace("abc", "", "x"), "abc");
}

TEST(VbLike, Patterns) {
  struct Case {
    const char* text;
    const char* pattern;
    bool want;
  };
  // "*.*.*" demands two points, so 1.23 fails. "*[!0-9.]*" is true once a character is neither a
  // digit nor a point. The closing hyphen in "[+-]" stands for itself, "[*]" is a literal star,
  // and the empty list "[]" takes up no character, so "[]a" matches a plain a.
  const Case cases[] = {
      {"+12", "[+-]*", true},     {"12", "[+-]*", false},   {"1.2.3", "*.*.*", true},
      {"1.23", "*.*.*", false},   {"12a", "*[!0-9.]*", true}, {"12.5", "*[!0-9.]*", false},
      {"a7", "?#", true},         {"ab", "?#", false},      {"", "*", true},
      {"abc", "a*c", true},       {"abd", "a*c", false},    {"F", "[A-F]", true},
      {"G", "[A-F]", false},      {"a", "[]a", true},       {"x*y", "x[*]y", true},
  };
  for (const auto& c : cases) EXPECT_EQ(VB::Like(c.text, c.pattern), c.want) << c.text << " " << c.pattern;
  // A list that is never closed is an error, not a failed match.
  EXPECT_THROW(VB::Like("a", "[a"), VB::Error);
}

TEST(VbError, CarriesNumberAndText) {
  const VB::Error e(13);
  EXPECT_EQ(e.number(), 13);
  // what() returns a C string, so its contents are compared here, not the pointers.
  EXPECT_STREQ(e.what(), "Type mismatch");
  // A number without a text of its own gets the general description instead of an error or an
  // empty text.
  EXPECT_EQ(VB::ErrorDescription(424242), "Application-defined or object-defined error");
  EXPECT_EQ(VB::Error(1000, "own text").description(), "own text");
}

}  // namespace
