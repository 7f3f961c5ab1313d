/*
 * Reads numbers from text, writes them back and handles byte strings by Basic's rules, raising
 * VB::Error on input they refuse. On the way in, plainDecimalEnd tries the text where it stands;
 * readRadix and collectDecimal take the other forms, and decimalValue makes the double. On the way
 * out, Format parses its pattern into Sections, turns the value into a Decimal and lets
 * formatSection merge the two, unless FixedPatternText can write it directly. Parsed patterns are
 * kept per thread, the only state that outlives a call. Case-insensitive functions fold through
 * upperOf, one byte to one byte.
 */
#include "vb_rules.h"
#include "fixed_pattern_text.h"
#include "single_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace VB {

namespace {

struct ErrorText {
  int number;
  const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {3, "Return without GoSub"},
    {5, "Invalid procedure call or argument"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {70, "Permission denied"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable or With block variable not set"},
    {93, "Invalid pattern string"},
    {94, "Invalid use of Null"},
};

// A carriage return is not among them, so it ends a number in Val.
bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&H"/"&O" integers: up to 16 bits worth of digits give a signed 16-bit value, up to 32 bits a
// signed 32-bit value, more is an overflow.
double radixInteger(uint64_t value) {
  if (value > 0xFFFFFFFFull) throw Error(6);
  // The size of the value decides, not the count of digits written: &HFFFF and &H0000FFFF both
  // give -1, &H10000 gives 65536.
  if (value <= 0xFFFFull) return static_cast<int16_t>(static_cast<uint16_t>(value));
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Reads "&H..." or "&O..." starting at the "&". Returns the number of characters consumed, 0 when
// the text there is no radix prefix.
size_t readRadix(std::string_view t, size_t i, bool skipBlanks, double& out) {
  if (i + 1 >= t.size() || t[i] != '&') return 0;
  const char kind = t[i + 1];
  const int radix = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
  if (radix == 0) return 0;
  size_t j = i + 2;
  uint64_t value = 0;
  for (; j < t.size(); ++j) {
    if (skipBlanks && isValBlank(t[j])) continue;
    const int d = hexValue(t[j]);
    if (d < 0 || d >= radix) break;
    value = value * radix + d;
    // Checked after every digit, so the value is below 2^32 before the next multiplication and the
    // 64-bit product cannot wrap.
    if (value > 0xFFFFFFFFull) throw Error(6);
  }
  out = radixInteger(value);
  // A bare "&H" returns 2 with out set to 0. Val accepts that as 0, while CDbl asks for more than
  // 2 characters and so for a digit.
  return j - i;
}

// Collects a decimal number (sign, digits, point, exponent written E or D) starting at i into
// the strtod form. Returns the position after the last character used; digits tells whether the
// mantissa held any digit.
size_t collectDecimal(std::string_view t, size_t i, bool skipBlanks, std::string& out,
                      bool& digits) {
  auto skip = [&](size_t k) {
    while (skipBlanks && k < t.size() && isValBlank(t[k])) ++k;
    return k;
  };
  digits = false;
  i = skip(i);
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
  bool point = false;
  // With skipBlanks the blanks between digits vanish, so "1 234.5" is collected as "1234.5". A
  // second point ends the number.
  for (i = skip(i); i < t.size(); i = skip(i + 1)) {
    if (isDigit(t[i])) {
      out += t[i];
      digits = true;
    } else if (t[i] == '.' && !point) {
      out += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits || i >= t.size()) return i;
  const char e = t[i];
  if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return i;
  size_t j = skip(i + 1);
  std::string exponent = "e";
  if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
    exponent += t[j];
    j = skip(j + 1);
  }
  bool expDigits = false;
  for (; j < t.size() && isDigit(t[j]); j = skip(j + 1)) {
    exponent += t[j];
    expDigits = true;
  }
  // A letter without exponent digits is not part of the number: for "12E+" the position of the "E"
  // is returned, so Val reads 12 and CDbl, which needs the whole text used, raises error 13.
  if (!expDigits) return i;
  out += exponent;
  return j;
}

// The end of the plain decimal at i (a sign maybe, digits, one point at most), which is already
// in the form collectDecimal gives when the text goes on with no blank and no exponent.
size_t plainDecimalEnd(std::string_view t, size_t i, bool& digits) {
  // Nothing is copied: the caller passes the stretch from i to the returned end on as a view. A
  // lone sign or point moves the end too, so digits must be looked at before the stretch is taken
  // for a number.
  digits = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i]))
      digits = true;
    else if (t[i] == '.' && !point)
      point = true;
    else
      break;
  }
  return i;
}

// The value of a number in the form collectDecimal gives, infinite when too large. from_chars
// rounds as strtod does and is many times faster; what it leaves (underflow) strtod reads.
double decimalValue(std::string_view number) {
  const char* first = number.data();
  const char* const last = first + number.size();
  // from_chars accepts a leading minus but no plus.
  if (first != last && *first == '+') ++first;
  double v = 0;
  const auto [end, error] = std::from_chars(first, last, v);
  // from_chars reports overflow and underflow alike and leaves v at 0. strtod tells them apart:
  // "1e400" becomes infinite, which the callers look for, and "1e-400" becomes 0.
  if (error != std::errc() || end != last) v = std::strtod(std::string(number).c_str(), nullptr);
  return v;
}

double toDouble(std::string_view number) {
  const double v = decimalValue(number);
  if (std::isinf(v)) throw Error(6);
  return v;
}

unsigned char upperOf(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // The accented letters lie 32 above their capitals, as in ASCII. 0xF7 is the division sign and
  // stays, and the sharp s (0xDF) lies outside the range and stays too. The pairs that do not
  // follow this distance are in the switch.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}

unsigned char lowerOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // The mirror of upperOf, with the multiplication sign 0xD7 left alone.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

std::string foldFor(std::string_view text, Compare compare) {
  // Folding keeps the length, so a position found in the folded text is valid in the original.
  // InStr, InStrRev and Replace depend on this.
  return compare == Compare::Text ? UCase(text) : std::string(text);
}

std::string shortest(double value, int significant) {
  if (value == 0) return "0";  // also drops the sign of a negative zero
  // The general form of printf's %.*G, as to_chars writes it without the locale and several times
  // faster; its letters (exponent, inf, nan) in upper case as %G has them.
  char buf[40];
  char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant).ptr;
  std::transform(buf, end, buf, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  return std::string(buf, end);
}

// ---- decimal digits for Format --------------------------------------------------------------

// A non-negative decimal value: digits without leading or trailing zeros (empty for zero) and the
// number of digits before the decimal point (may be negative or beyond the digits).
struct Decimal {
  // The value is 0.DIGITS times 10^point: 1500 is "15" with point 4, and 0.05 is "5" with point
  // -1.
  std::string digits;
  int point = 0;

  void normalise() {
    const size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
      digits.clear();
      point = 0;
      return;
    }
    digits.erase(0, lead);
    // Each leading zero dropped moves the point one place to the left: "00120" with point 3
    // becomes "12" with point 1, still 1.2. Trailing zeros go without touching the point.
    point -= static_cast<int>(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
  }

  bool zero() const { return digits.empty(); }

  // Rounds half away from zero to the given number of decimals.
  void round(int decimals) {
    // The number of digits that stay. 0.96 to one decimal has "96" with point 0 and keeps 1; the 6
    // rounds up, the 9 turns to 0 and a new 1 goes in front with point 1, which makes 1.0.
    const int keep = point + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    // The first digit lies more than one place below the last decimal kept, so the value cannot
    // round up: 0.004 to one decimal is 0. With keep at exactly 0 the first digit still decides,
    // and 0.07 becomes 0.1.
    if (keep < 0) {
      digits.clear();
      point = 0;
      return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int k = keep - 1;
      while (k >= 0 && digits[k] == '9') digits[k--] = '0';
      if (k >= 0) {
        ++digits[k];
      } else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
    normalise();
  }

  std::string integerDigits() const {
    if (point <= 0) return {};
    std::string d = digits.substr(0, std::min<size_t>(point, digits.size()));
    // Puts back the zeros that normalise took away: "15" with point 4 gives "1500".
    d.resize(point, '0');
    return d;
  }

  char fractionDigit(int i) const {
    // Digit 0 is the one right after the point. Places before the first or after the last stored
    // digit read as 0, so callers may ask beyond the stored digits.
    const int idx = point + i;
    return idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[idx] : '0';
  }
};

Decimal decimalOf(double magnitude, int significant) {
  // The value is cut to its significant digits here and rounded to the pattern's decimals later,
  // on the decimal text. So 2.675, stored slightly lower in binary, becomes "2675" at 15 digits
  // and then 2.68 under "0.00".
  Decimal d;
  if (magnitude == 0) return d;
  char buf[64];
  // to_chars writes what printf's "%.*e" writes, without reading a locale or a format
  const auto written = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, significant - 1);
  *written.ptr = '\0';
  const std::string_view s(buf, static_cast<std::size_t>(written.ptr - buf));
  const size_t e = s.find('e');
  d.digits.reserve(e);
  for (char c : s.substr(0, e))
    if (isDigit(c)) d.digits += c;
  // Scientific form has one digit before its point, hence the 1 added: "1.5e+03" gives point 4.
  // atoi stops at the terminator written above.
  d.point = std::atoi(buf + e + 1) + 1;
  d.normalise();
  return d;
}

Decimal decimalOf(unsigned long long magnitude) {
  Decimal d;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  d.normalise();
  return d;
}

// One section of a number pattern, parsed.
struct Section {
  enum class Kind { Literal, IntDigit, Point, FracDigit, Exponent, ExpDigit };
  struct Item {
    Kind kind;
    std::string text;  // literal text; the placeholder ('0' or '#'); the exponent letter
  };
  // In pattern order; formatSection walks them once from left to right and fills in the digits.
  // The counts below are gathered while parsing, because rounding and alignment need them before
  // the first item is written.
  std::vector<Item> items;
  bool grouping = false;
  int scale = 0;  // power of ten applied before formatting ("%" +2, scaling comma -3)
  bool exponent = false;
  bool exponentPlus = false;
  int intDigits = 0, fracDigits = 0, expZeros = 0;
  // Up to this index decimals are written even when zero; with -1 no decimal is obligatory.
  int lastFracZero = -1;  // index of the last "0" among the fraction placeholders
};

Section parseSection(std::string_view p) {
  Section s;
  using K = Section::Kind;
  auto literal = [&](std::string_view text) {
    if (!s.items.empty() && s.items.back().kind == K::Literal)
      s.items.back().text += text;
    else
      s.items.push_back({K::Literal, std::string(text)});
  };
  bool point = false;
  int pendingCommas = 0;  // commas after integer placeholders, not yet known as grouping or scaling
  // A comma's meaning depends on what follows. In "#,##0" a digit placeholder comes next, so it
  // means grouping. In "0,," none does, so the scale drops by 6 and 2500000 is written as 3.
  auto settleCommas = [&](bool followedByDigit) {
    if (pendingCommas == 0) return;
    if (followedByDigit)
      s.grouping = true;
    else
      s.scale -= 3 * pendingCommas;
    pendingCommas = 0;
  };
  for (size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '"') {
      const size_t end = p.find('"', i + 1);
      literal(p.substr(i + 1, (end == std::string_view::npos ? p.size() : end) - i - 1));
      // A quote left open takes the rest of the pattern as literal text, and the loop ends.
      i = end == std::string_view::npos ? p.size() : end;
    } else if (c == '\\') {
      if (i + 1 < p.size()) literal(p.substr(++i, 1));
    } else if (c == '0' || c == '#') {
      if (s.exponent) {
        s.items.push_back({K::ExpDigit, std::string(1, c)});
        if (c == '0') ++s.expZeros;
      } else if (point) {
        // Taken before the count goes up, so the index starts at 0: "0.0#0" gives 2.
        if (c == '0') s.lastFracZero = s.fracDigits;
        ++s.fracDigits;
        s.items.push_back({K::FracDigit, std::string(1, c)});
      } else {
        settleCommas(true);
        ++s.intDigits;
        s.items.push_back({K::IntDigit, std::string(1, c)});
      }
    } else if (c == '.' && !point && !s.exponent) {
      settleCommas(false);
      point = true;
      s.items.push_back({K::Point, "."});
    } else if (c == ',' && !point && !s.exponent) {
      // Before the first whole-number placeholder a comma has nothing to group or scale and is
      // plain text.
      if (s.intDigits > 0)
        ++pendingCommas;
      else
        literal(",");
    } else if (c == '%') {
      s.scale += 2;
      literal("%");
    } else if ((c == 'E' || c == 'e') && !s.exponent && i + 1 < p.size() &&
               (p[i + 1] == '+' || p[i + 1] == '-') && s.intDigits + s.fracDigits > 0) {
      settleCommas(false);
      s.exponent = true;
      s.exponentPlus = p[i + 1] == '+';
      s.items.push_back({K::Exponent, std::string(1, c)});
      ++i;
    } else {
      literal(p.substr(i, 1));
    }
  }
  // Commas at the very end of the pattern count as scaling, as those right before the point do.
  settleCommas(false);
  return s;
}

std::string formatSection(const Section& s, Decimal value) {
  using K = Section::Kind;
  // Scaling only moves the decimal point, so "%" and scaling commas bring in no binary rounding
  // error. It comes before the rounding so that the decimals are counted on the scaled value.
  value.point += s.scale;
  int exponent = 0;
  if (s.exponent && !value.zero()) {
    // The exponent makes the whole part as wide as its placeholders. Under "0.00E+00", 12345 has
    // point 5 and one whole digit, so the exponent is 4 and the text 1.23E+04. 9.999 rounds to
    // 10.00, and the step below turns that into 1.00E+01.
    exponent = value.point - s.intDigits;
    value.point = s.intDigits;
    value.round(s.fracDigits);
    if (value.point > s.intDigits) {  // the rounding carried into a new digit
      ++exponent;
      --value.point;
    }
  } else {
    value.round(s.fracDigits);
  }
  const std::string whole = value.integerDigits();
  const int n = static_cast<int>(whole.size());
  int lastFrac = s.lastFracZero;
  // Finds the last "#" decimal that has something to show. 1.25 under "0.0##" starts with index 0
  // as obligatory and ends with 1, so both decimals are written and the third place is not.
  for (int i = s.fracDigits - 1; i > lastFrac; --i)
    if (value.fractionDigit(i) != '0') lastFrac = i;

  std::string out;
  auto emitWholeDigit = [&](int fromRight, char digit) {
    out += digit;
    // A comma follows a digit with 3, 6, 9 and so on digits to its right; none follows the last
    // digit, where fromRight is 0.
    if (s.grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
  };
  int intSeen = 0, fracSeen = 0;
  bool wholeWritten = s.intDigits > 0;
  for (const auto& item : s.items) {
    switch (item.kind) {
      case K::Literal: out += item.text; break;
      case K::IntDigit: {
        // Placeholders are matched with digits from the right. 1234 under "00" writes 1 and 2 at
        // the first placeholder, then 3 there and 4 at the second; 7 under "000" writes two zeros,
        // then the 7.
        const int fromRight = s.intDigits - 1 - intSeen;
        if (intSeen++ == 0)  // the leftmost placeholder takes every digit beyond the pattern
          for (int k = 0; k < n - s.intDigits; ++k) emitWholeDigit(n - 1 - k, whole[k]);
        if (fromRight < n)
          emitWholeDigit(fromRight, whole[n - 1 - fromRight]);
        else if (item.text[0] == '0')
          emitWholeDigit(fromRight, '0');
        break;
      }
      case K::Point:
        if (!wholeWritten) {  // a pattern without integer placeholders still shows the whole part
          out += whole;
          wholeWritten = true;
        }
        out += '.';
        break;
      case K::FracDigit:
        if (fracSeen <= lastFrac) out += value.fractionDigit(fracSeen);
        // Counted even when the digit is left out, so that the index stays in step with the
        // placeholders.
        ++fracSeen;
        break;
      case K::Exponent: {
        out += item.text;
        if (exponent < 0)
          out += '-';
        else if (s.exponentPlus)
          out += '+';
        std::string digits = std::to_string(std::abs(exponent));
        // "E+00" asks for two digits and writes 4 as "04". Without zeros one digit is still
        // written, and a longer exponent is never cut.
        const size_t minDigits = std::max(1, s.expZeros);
        if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
        out += digits;
        break;
      }
      case K::ExpDigit: break;  // written with the exponent letter
    }
  }
  return out;
}

// The sections are views into the pattern, which must outlive them. There is at least one, even
// for an empty pattern, and formatDecimal relies on that when it reads the first. A semicolon in
// quotes or after a backslash does not split.
std::vector<std::string_view> splitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '"')
      quoted = !quoted;
    else if (pattern[i] == '\\' && !quoted)
      ++i;
    else if (pattern[i] == ';' && !quoted) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(std::min(start, pattern.size())));
  return sections;
}

struct NamedFormat {
  const char* name;
  const char* pattern;  // nullptr: written as CStr does
};

constexpr NamedFormat kNamedFormats[] = {
    {"GENERAL NUMBER", nullptr}, {"GENERAL", nullptr},      {"FIXED", "0.00"},
    {"STANDARD", "#,##0.00"},    {"PERCENT", "0.00%"},      {"SCIENTIFIC", "0.00E+00"},
};

// The placeholders of a section without literals, grouping, scaling or exponent, its whole part
// '#' then '0' and its last decimal a '0' (so that every decimal shows).
std::optional<detail::PlainPattern> plainOf(const Section& s) {
  if (s.grouping || s.scale != 0 || s.exponent) return std::nullopt;
  // With "#" as the last decimal the text could be shorter than the pattern, which the plain
  // writer cannot do.
  if (s.fracDigits > 0 && s.lastFracZero != s.fracDigits - 1) return std::nullopt;
  detail::PlainPattern plain;
  for (const auto& item : s.items) {
    switch (item.kind) {
      case Section::Kind::IntDigit:
        if (item.text[0] == '0')
          ++plain.minWhole;
        else if (plain.minWhole > 0)
          return std::nullopt;
        break;
      case Section::Kind::Point: plain.point = true; break;
      case Section::Kind::FracDigit: ++plain.decimals; break;
      // Literals change the text between the digits, so they need formatSection.
      default: return std::nullopt;
    }
  }
  return plain;
}

// A pattern's sections parsed, or none for a pattern written as CStr does; an empty section
// stays unparsed and is passed over. A plain one-section pattern is also kept in its short form.
struct ParsedPattern {
  // The text as the caller gave it, a named format included, because parsedPattern looks entries
  // up by it.
  std::string pattern;
  bool shortest = false;
  std::vector<std::optional<Section>> sections;
  std::optional<detail::PlainPattern> plain;
};

ParsedPattern parsePattern(std::string_view pattern) {
  ParsedPattern parsed{std::string(pattern), false, {}, std::nullopt};
  for (const auto& named : kNamedFormats) {
    if (TextEquals(pattern, named.name)) {
      // "General" leaves with no sections at all, so shortest must be tested before any section is
      // read. The other names go on as the pattern they stand for.
      if (!named.pattern) parsed.shortest = true;
      else pattern = named.pattern;
      break;
    }
  }
  if (pattern.empty()) parsed.shortest = true;
  if (parsed.shortest) return parsed;
  for (std::string_view section : splitSections(pattern))
    parsed.sections.push_back(section.empty() ? std::nullopt : std::optional<Section>(parseSection(section)));
  if (parsed.sections.size() == 1 && parsed.sections[0]) parsed.plain = plainOf(*parsed.sections[0]);
  return parsed;
}

// A column of numbers is written with one pattern over and over: the last few patterns are kept
// parsed, so that a value costs its digits and not the reading of its pattern.
const ParsedPattern& parsedPattern(std::string_view pattern) {
  constexpr std::size_t kKept = 8;
  // One store for each thread, so no lock is needed. The returned reference holds only until the
  // next call on the same thread, since adding an entry may move the others and a full store
  // overwrites one.
  thread_local std::vector<ParsedPattern> kept;
  thread_local std::size_t next = 0;
  for (const ParsedPattern& p : kept)
    if (p.pattern == pattern) return p;
  if (kept.size() < kKept) return kept.emplace_back(parsePattern(pattern));
  ParsedPattern& slot = kept[next];
  // Slots are replaced in turn, whether or not they were used lately.
  next = (next + 1) % kKept;
  return slot = parsePattern(pattern);
}

// Format over a decimal magnitude and its sign; shortestText makes the CStr form of the value.
template <class ShortestText>
std::string formatDecimal(const Decimal& magnitude, bool negative, const ParsedPattern& parsed,
                          ShortestText&& shortestText) {
  if (parsed.shortest) return shortestText();
  const auto& sections = parsed.sections;
  // A negative section writes no sign of its own accord; its literals must show it, as the
  // parentheses do in "0;(0)". When that section is missing or empty, the first one is used with a
  // minus in front.
  if (negative && sections.size() > 1 && sections[1]) return formatSection(*sections[1], magnitude);
  // The test is made before rounding to the pattern's decimals: 0.001 does not take the zero
  // section even where two decimals show 0.00.
  if (magnitude.zero() && sections.size() > 2 && sections[2]) return formatSection(*sections[2], magnitude);
  const std::string text = sections[0] ? formatSection(*sections[0], magnitude) : std::string();
  return negative ? "-" + text : text;
}

std::string formatFloating(double value, int significant, std::string_view pattern) {
  // These have no decimal digits to lay out, so the pattern is not applied.
  if (std::isnan(value) || std::isinf(value)) return shortest(value, significant);
  const ParsedPattern& parsed = parsedPattern(pattern);
  // FixedPatternText declines values outside its range, and those go on to the general writer.
  if (parsed.plain)
    if (auto text = detail::FixedPatternText(value, significant, *parsed.plain)) return std::move(*text);
  return formatDecimal(decimalOf(std::fabs(value), significant), value < 0, parsed,
                       [&] { return shortest(value, significant); });
}

std::string formatInteger(long long value, std::string_view pattern) {
  // Negated as unsigned, because the magnitude of the lowest long long does not fit a long long.
  const unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
  return formatDecimal(decimalOf(magnitude), value < 0, parsedPattern(pattern), [&] { return std::to_string(value); });
}

// Like: matches text from ti against pattern from pi, backtracking over "*".
bool likeFrom(std::string_view t, size_t ti, std::string_view p, size_t pi) {
  while (pi < p.size()) {
    const char c = p[pi];
    if (c == '*') {
      while (pi < p.size() && p[pi] == '*') ++pi;
      if (pi == p.size()) return true;
      // The rest of the pattern is tried at every position, the end of the text included, since it
      // may match nothing. Each further "*" nests another such search, so the time grows quickly
      // with their number.
      for (size_t k = ti; k <= t.size(); ++k)
        if (likeFrom(t, k, p, pi)) return true;
      return false;
    }
    if (c == '[') {
      const size_t close = p.find(']', pi + 1);
      if (close == std::string_view::npos) throw Error(93);
      std::string_view list = p.substr(pi + 1, close - pi - 1);
      pi = close + 1;
      if (list.empty()) continue;  // "[]" matches the empty string
      if (ti >= t.size()) return false;
      const bool negate = list[0] == '!';
      if (negate) list.remove_prefix(1);
      // Compared as unsigned so that accented letters rank above ASCII in a range.
      const auto ch = static_cast<unsigned char>(t[ti]);
      bool found = false;
      for (size_t k = 0; k < list.size() && !found; ++k) {
        // A hyphen makes a range only between two characters. In "[a-]" or "[-a]" it stands for
        // itself.
        if (k + 2 < list.size() && list[k + 1] == '-') {
          const auto lo = static_cast<unsigned char>(list[k]);
          const auto hi = static_cast<unsigned char>(list[k + 2]);
          if (hi < lo) throw Error(93);
          found = ch >= lo && ch <= hi;
          k += 2;
        } else {
          found = static_cast<unsigned char>(list[k]) == ch;
        }
      }
      // Fails when a plain list lacks the character or a negated one holds it.
      if (found == negate) return false;
      ++ti;
      continue;
    }
    if (ti >= t.size()) return false;
    // The text still has a character here. "#" stands for a digit only, so a literal "#" has to be
    // written as "[#]".
    if (c == '?' || (c == '#' && isDigit(t[ti])) || (c != '#' && c == t[ti])) {
      ++ti;
      ++pi;
      continue;
    }
    return false;
  }
  // The pattern is used up, so any text left over means no match.
  return ti == t.size();
}

}  // namespace

// ---- errors ---------------------------------------------------------------------------------

std::string ErrorDescription(int number) {
  for (const auto& e : kErrorTexts)
    if (e.number == number) return e.text;
  return "Application-defined or object-defined error";
}

Error::Error(int number) : Error(number, ErrorDescription(number)) {}

// The description also goes to runtime_error, so what() and description() give the same text.
Error::Error(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

// ---- text to number -------------------------------------------------------------------------

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isValBlank(text[i])) ++i;
  if (i < text.size() && text[i] != '&') {  // a plain decimal read where it stands
    bool plainDigits = false;
    const size_t end = plainDecimalEnd(text, i, plainDigits);
    const char next = end < text.size() ? text[end] : '\0';
    const bool exponent = next == 'e' || next == 'E' || next == 'd' || next == 'D';
    // A blank may be followed by more digits ("1 2" reads as 12), and an exponent needs its D
    // turned into E, so both go on to collectDecimal. Everything else is settled here. The '\0'
    // that stands for the end of the text is neither.
    if (!isValBlank(next) && !(plainDigits && exponent))
      return plainDigits ? toDouble(text.substr(i, end - i)) : 0;
  }
  double radix = 0;
  // The prefix alone is enough to finish: "&H" without digits gives 0.
  if (readRadix(text, i, true, radix) > 0) return radix;
  std::string number;
  bool digits = false;
  collectDecimal(text, i, true, number, digits);
  return digits ? toDouble(number) : 0;
}

namespace {

// The text without the blanks and tabs around it, as CDbl reads it.
std::string_view numberText(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

}  // namespace

// Told without raising CDbl's error, as most texts asked are no number; the rare radix forms are
// read by CDbl itself.
bool IsNumeric(std::string_view text) {
  const std::string_view t = numberText(text);
  bool plainDigits = false;
  // An empty text, a lone sign and a lone point reach their end without a digit and are refused. A
  // number too large for a Double is refused as well, since CDbl would raise error 6 on it.
  if (plainDecimalEnd(t, 0, plainDigits) == t.size()) return plainDigits && !std::isinf(decimalValue(t));
  if (!t.empty() && t.front() == '&') {
    try {
      CDbl(t);
      return true;
    } catch (const Error&) {
      return false;
    }
  }
  std::string number;
  bool digits = false;
  // Blanks inside the number are not skipped here, so "1 2" is not numeric although Val reads it.
  return collectDecimal(t, 0, false, number, digits) == t.size() && digits &&
         !std::isinf(decimalValue(number));
}

bool CBool(std::string_view text) {
  const std::string word = UCase(Trim(text));
  if (word == "TRUE") return true;
  if (word == "FALSE") return false;
  // Numeric texts are judged by value, so "0.0" is False and "-1" True.
  return CDbl(text) != 0;
}

double CDbl(std::string_view text) {
  const std::string_view t = numberText(text);
  bool plainDigits = false;
  if (plainDecimalEnd(t, 0, plainDigits) == t.size()) {
    if (plainDigits) return toDouble(t);
    throw Error(13);
  }
  double radix = 0;
  const size_t used = readRadix(t, 0, false, radix);
  // Every character must belong to the number: "&H1G" uses 3 of 4 and ends in error 13.
  if (used > 2 && used == t.size()) return radix;
  std::string number;
  bool digits = false;
  if (used == 0 && collectDecimal(t, 0, false, number, digits) == t.size() && digits)
    return toDouble(number);
  throw Error(13);
}

int16_t CInt(double value) {
  const double r = std::nearbyint(value);
  // Checked after rounding, so 32767.4 passes and 32767.5, rounded to 32768, is an overflow.
  // Written as a negated range so that a NaN fails it too.
  if (!(r >= -32768.0 && r <= 32767.0)) throw Error(6);
  return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
  const double r = std::nearbyint(value);
  // Both limits are exact as doubles, so the comparison loses nothing.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw Error(6);
  return static_cast<int32_t>(r);
}

float CSng(double value) {
  if (std::isnan(value) || std::fabs(value) > FLT_MAX) throw Error(6);
  return static_cast<float>(value);
}

double Divide(double a, double b) {
  if (b == 0) throw Error(a == 0 ? 6 : 11);
  const double q = a / b;
  if (std::isinf(q)) throw Error(6);
  return q;
}

int16_t CInt(std::string_view text) { return CInt(CDbl(text)); }
int32_t CLng(std::string_view text) { return CLng(CDbl(text)); }

// ---- number to text -------------------------------------------------------------------------

std::string CStr(double value) { return shortest(value, 15); }
std::string CStr(float value) {
  if (auto text = detail::FixedSingleText(value)) return std::move(*text);
  // Every float widens to a double exactly, so the seven digits come from the same value.
  return shortest(value, 7);
}
std::string CStr(bool value) { return value ? "True" : "False"; }

std::string Str(double value) { return value < 0 ? CStr(value) : " " + CStr(value); }
std::string Str(float value) { return value < 0 ? CStr(value) : " " + CStr(value); }

std::string Format(double value, std::string_view pattern) {
  return formatFloating(value, 15, pattern);
}
std::string Format(float value, std::string_view pattern) {
  return formatFloating(value, 7, pattern);
}
std::string Format(int value, std::string_view pattern) { return formatInteger(value, pattern); }
std::string Format(long long value, std::string_view pattern) {
  return formatInteger(value, pattern);
}

// ---- rounding -------------------------------------------------------------------------------

double Round(double value, int decimals) {
  if (decimals < 0 || decimals > 22) throw Error(5);
  if (decimals == 0) return std::nearbyint(value);
  // 10^22 is the largest power of ten a Double holds exactly, which fits the limit of 22 decimals.
  const double factor = std::pow(10.0, decimals);
  const double scaled = value * factor;
  // A value so large that scaling overflows has no decimals left to round and comes back
  // unchanged, as do NaN and the infinities.
  if (!std::isfinite(scaled)) return value;
  return std::nearbyint(scaled) / factor;
}

// The two differ below zero: -2.5 gives -3 with Int and -2 with Fix.
double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

// ---- text -----------------------------------------------------------------------------------

std::string LTrim(std::string_view text) {
  const size_t b = text.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(text.substr(b));
}

std::string RTrim(std::string_view text) {
  const size_t e = text.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(text.substr(0, e + 1));
}

void TrimInPlace(std::string& text) {
  const size_t e = text.find_last_not_of(' ');
  if (e == std::string::npos) {
    text.clear();
    return;
  }
  // The end is cut first, so fewer characters move when the front goes. A non-blank is known to
  // exist by now, so the search in the next line finds one.
  text.erase(e + 1);
  text.erase(0, text.find_first_not_of(' '));
}

std::string Trim(std::string_view text) {
  std::string out(text);
  TrimInPlace(out);
  return out;
}

void UCaseInPlace(std::string& text) {
  for (char& c : text) c = static_cast<char>(upperOf(static_cast<unsigned char>(c)));
}

std::string UCase(std::string_view text) {
  std::string out(text);
  UCaseInPlace(out);
  return out;
}

std::string LCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(lowerOf(static_cast<unsigned char>(c)));
  return out;
}

int StrComp(std::string_view a, std::string_view b, Compare compare) {
  if (compare == Compare::Text) {  // the upper-case texts compared, a character at a time, without copies
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] == b[i]) continue;
      const unsigned char x = upperOf(static_cast<unsigned char>(a[i])), y = upperOf(static_cast<unsigned char>(b[i]));
      // Ordered by the byte of the upper-case letter, not by alphabet: accented capitals come
      // after "Z".
      if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
  }
  const int c = a.compare(b);  // string_view compares as unsigned characters
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool TextEquals(std::string_view a, std::string_view b) {
  // Folding never changes a length, so texts of unequal size differ without being read.
  return a.size() == b.size() && StrComp(a, b, Compare::Text) == 0;
}

std::string Mid(std::string_view text, long start) {
  if (start < 1) throw Error(5);
  return static_cast<size_t>(start) > text.size() ? std::string()
                                                  : std::string(text.substr(start - 1));
}

std::string Mid(std::string_view text, long start, long length) {
  if (start < 1 || length < 0) throw Error(5);
  if (static_cast<size_t>(start) > text.size()) return {};
  // substr shortens a length that runs past the end, and start is known to lie within the text.
  return std::string(text.substr(start - 1, length));
}

std::string Left(std::string_view text, long length) {
  if (length < 0) throw Error(5);
  return std::string(text.substr(0, length));
}

std::string Right(std::string_view text, long length) {
  if (length < 0) throw Error(5);
  const size_t n = std::min<size_t>(length, text.size());
  return std::string(text.substr(text.size() - n));
}

long InStr(std::string_view text, std::string_view find, Compare compare) {
  return InStr(1, text, find, compare);
}

long InStr(long start, std::string_view text, std::string_view find, Compare compare) {
  if (start < 1) throw Error(5);
  // This comes before the search, so an empty text gives 0 even for an empty search text.
  if (static_cast<size_t>(start) > text.size()) return 0;
  const std::string t = foldFor(text, compare), f = foldFor(find, compare);
  const size_t pos = t.find(f, start - 1);
  return pos == std::string::npos ? 0 : static_cast<long>(pos) + 1;
}

long InStrRev(std::string_view text, std::string_view find, long start, Compare compare) {
  if (start == 0 || start < -1) throw Error(5);
  const long len = static_cast<long>(text.size());
  if (start == -1) start = len;
  if (start > len) return 0;
  // With an empty text start has become 0 here, so the answer is 0 as well.
  if (find.empty()) return start;
  if (static_cast<long>(find.size()) > start) return 0;
  // Cutting the text at start makes every match end there or earlier: "bc" in "abcabc" from 5 is
  // searched in "abcab" and found at 2.
  const std::string t = foldFor(text.substr(0, start), compare), f = foldFor(find, compare);
  const size_t pos = t.rfind(f);
  return pos == std::string::npos ? 0 : static_cast<long>(pos) + 1;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view with,
                    Compare compare) {
  if (find.empty()) return std::string(text);
  const std::string t = foldFor(text, compare), f = foldFor(find, compare);
  std::string out;
  size_t from = 0;
  for (size_t pos = t.find(f); pos != std::string::npos; pos = t.find(f, from)) {
    // Matches are found in the folded copy, but the kept parts come from the original and so keep
    // their letter case.
    out.append(text.substr(from, pos - from)).append(with);
    // The search goes on behind the whole match, so matches never overlap: "aa" replaced by "b" in
    // "aaa" gives "ba".
    from = pos + f.size();
  }
  out.append(text.substr(from));
  return out;
}

bool Like(std::string_view text, std::string_view pattern) { return likeFrom(text, 0, pattern, 0); }

}  // namespace VB
