// The number and text rules of the original Basic runtime that the program's data depends on:
// how text is read as a number, how numbers are written back as text, rounding, trimming,
// case-insensitive comparison and 1-based positions. Text is Windows-1252 byte text; numbers are
// read and written in the C locale (a point as decimal separator, no thousands separator).
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VB {

// A runtime error of the Basic rules, carrying its error number (5 invalid argument, 6 overflow,
// 9 subscript out of range, 11 division by zero, 13 type mismatch, ...) and its standard description.
class Error : public std::runtime_error {
public:
  explicit Error(int number);
  Error(int number, const std::string& description);
  int number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }

private:
  int number_;
  std::string description_;
};

// The standard description of an error number ("Overflow" for 6); "Application-defined or
// object-defined error" for numbers without one.
std::string ErrorDescription(int number);

// ---- text to number -------------------------------------------------------------------------

// The leading number of a text: blanks, tabs and line feeds are skipped anywhere, "&H" and "&O"
// read hexadecimal and octal integers (16-bit when up to 4 hex digits, else 32-bit, as signed values),
// an exponent may be written with E or D. Stops at the first character that cannot continue the
// number; a text without a number gives 0. A value beyond the double range is error 6.
double Val(std::string_view text);

// Strict conversion of a whole text (blanks around allowed): decimal numbers with optional sign,
// point and exponent, or "&H"/"&O" integers. IsNumeric tells whether CDbl succeeds; CDbl throws
// error 13 on a text that is not a number.
bool IsNumeric(std::string_view text);
double CDbl(std::string_view text);
// A text as a truth value: "True" or "False" in any letter case (blanks around allowed), or a
// number, 0 being False; anything else is error 13.
bool CBool(std::string_view text);

// Conversions with banker's rounding and range checks (error 6 beyond the target range).
int16_t CInt(double value);
int32_t CLng(double value);
float CSng(double value);
int16_t CInt(std::string_view text);
int32_t CLng(std::string_view text);

// ---- number to text -------------------------------------------------------------------------

// As CStr writes a value: the shortest text of 15 significant digits for a Double (7 for a
// Single), in exponent form ("1E-05", "1.5E+15") when the exponent is below -4 or at least the
// digit count; integers as they are; booleans as "True"/"False".
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(bool value);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string CStr(T value) { return std::to_string(value); }

// As Str writes a value: CStr with a leading blank in place of the sign of a non-negative value.
std::string Str(double value);
std::string Str(float value);

// Format with a number pattern: digit placeholders "0" and "#", "." decimal point, "," thousands
// grouping (or scaling by 1000 right before the point), "%", exponents "E+0"/"E-0"/"e+0"/"e-0",
// literals in double quotes or after a backslash, up to four ";" sections (positive; negative;
// zero; the fourth is unused for numbers). Halves are rounded away from zero on the decimal value.
// The named formats "General Number", "General", "Fixed", "Standard", "Percent" and "Scientific"
// are understood; an empty pattern writes as CStr does.
std::string Format(double value, std::string_view pattern);
std::string Format(float value, std::string_view pattern);
std::string Format(int value, std::string_view pattern);
std::string Format(long long value, std::string_view pattern);

// ---- rounding -------------------------------------------------------------------------------

// Round to a number of decimals (0 to 22, else error 5); halves go to the even neighbour.
double Round(double value, int decimals = 0);
// Int rounds toward minus infinity, Fix toward zero.
double Int(double value);
double Fix(double value);

// a / b of two Doubles: a zero divisor is error 11, or error 6 when a is zero too; a quotient
// beyond the Double range is error 6.
double Divide(double a, double b);

// ---- text -----------------------------------------------------------------------------------

// Trim, LTrim and RTrim remove blanks (character 32) only.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
// Trim of a text kept where it is, for the callers that own it.
void TrimInPlace(std::string& text);

// Upper and lower case of Windows-1252 text (accented letters included).
std::string UCase(std::string_view text);
void UCaseInPlace(std::string& text);
std::string LCase(std::string_view text);

enum class Compare { Binary, Text };

// -1, 0 or 1 as the first text sorts before, equal to or after the second; Text compares case
// insensitively.
int StrComp(std::string_view a, std::string_view b, Compare compare = Compare::Binary);
// Case-insensitive equality.
bool TextEquals(std::string_view a, std::string_view b);

// 1-based positions. Mid, Left and Right clip at the ends of the text; a start below 1 or a
// negative length is error 5.
std::string Mid(std::string_view text, long start);
std::string Mid(std::string_view text, long start, long length);
std::string Left(std::string_view text, long length);
std::string Right(std::string_view text, long length);
// Position of the first occurrence at or after start (1-based), 0 when absent; an empty search
// text is found at start when start is within the text. A start below 1 is error 5.
long InStr(std::string_view text, std::string_view find, Compare compare = Compare::Binary);
long InStr(long start, std::string_view text, std::string_view find,
           Compare compare = Compare::Binary);
// Position of the last occurrence that ends at or before start (-1 for the whole text).
long InStrRev(std::string_view text, std::string_view find, long start = -1,
              Compare compare = Compare::Binary);

// Every occurrence of find replaced in one left-to-right pass (the inserted text is never searched
// again); an empty find leaves the text as it is.
std::string Replace(std::string_view text, std::string_view find, std::string_view with,
                    Compare compare = Compare::Binary);

// The Like operator with binary comparison: "?" one character, "*" any run, "#" one digit,
// "[abc]", "[a-z]" and "[!...]" character lists. A list without its closing bracket is error 93.
bool Like(std::string_view text, std::string_view pattern);

}  // namespace VB
