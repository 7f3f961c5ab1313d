// Text cleaning, splitting and the small number-text conversions used all over the program.
// Texts are Windows-1252 byte strings.
#pragma once

#include "number_text.h"
#include "text_split.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line end of the project's text files.
inline constexpr std::string_view kCrLf = "\r\n";

namespace General {

// Splits at the delimiter into parts 0 to n-1 (see the cases in the tests): a blank delimiter also
// splits at three blanks and the other way round, a trailing delimiter gives no empty last part,
// an empty text gives one empty part; with compact set the text first goes through
// CompactBlanks. More than 32767 parts is an overflow error (6).
void SplitString(std::string_view text, std::string_view delimiter,
                 std::vector<std::string>& parts, bool compact = false);

// Without leading blanks and tabs and without trailing blanks, tabs and NUL characters.
std::string TrimBlanksTabs(std::string_view text);

// Trims the blanks, turns tabs into blanks and collapses runs of blanks to one; the result is
// left in the argument and returned.
std::string CompactBlanks(std::string& text);

// Spreadsheet column letters of 1 to 702 ("A" to "ZZ").
std::string GetColumnLetters(int16_t column);

// A tree-node tag: a plain number ("12", value set to 0) or a number, a blank, "@" and a value
// ("12 @4.5"). A tag with neither gives 0 and value 0. Conversion errors reach the caller.
int16_t ParseNodeTag(std::string_view tag, float& value);

// True when the whole text (blanks around allowed) reads as a number.
bool isNumber(std::string_view text);

}  // namespace General

namespace FileFunctions {

// The trimmed text with runs of blanks collapsed. With controlChars set, also NULs are removed,
// CR LF pairs, tabs and every character outside 32 to 126 become blanks (before the collapse,
// after the trim, so one blank may remain at an end).
std::string CleanString(std::string text, bool controlChars);

}  // namespace FileFunctions

namespace CommonFunctions {

// Column letters of the character code of the text's first character ("A" gives "BM"); an empty
// text is error 5.
std::string CharCodeToLetters(std::string_view text);

// A value as a whole part and a reduced fraction of the denominator: 2.5 with 64 gives "2 1/2"
// ("2-1/2" with dash), 0.1875 gives "3/16", 3 gives "3". Empty when the value's text is not a
// decimal number. A negative value is written as its magnitude with a leading "-".
std::string FormatFraction(std::string_view valueText, int32_t denominator, bool dash);
std::string FormatFraction(double value, int32_t denominator, bool dash);
std::string FormatFraction(float value, int32_t denominator, bool dash);

// The number of a fraction text ("2 1/2", "2-1/2", "3/8", "2.25"); 0 for an empty text, a zero
// denominator or a text that is no number. A malformed fraction is a conversion error.
float ParseFraction(std::string_view text);

// The titles of the inspection formula tables and measurement tables, compared exactly.
bool isFormulaTable(std::string_view title);
bool isMeasurementTable(std::string_view title);

// The program's identity as the version texts show it.
struct AppIdentity {
  int major = 0;
  int minor = 0;
  int revision = 0;
  std::string title;
};

// version becomes "major.minor.revision", title the application title.
void GetAppVersion(const AppIdentity& app, std::string& version, std::string& title);

}  // namespace CommonFunctions
