#include "fortran_format.h"

#include "text_helpers.h"
#include "vb_rules.h"

namespace {

// Far beyond any table's FORMAT; a foreign file's repeat counts must not exhaust memory.
constexpr size_t kMaxExpandedLength = 32767;
// A table's columns are counted in 16 bits.
constexpr size_t kMaxColumns = 32767;

// The leading number of a text, rounded; 0 when it has none.
int16_t leadingWhole(std::string_view text) { return VB::CInt(VB::Val(text)); }

std::string signs(int count) {
  if (count < 0) throw VB::Error(5);
  return std::string(static_cast<size_t>(count), '#');
}

// Replaces each n(body) by n copies of the body. Every pass removes one ")" and bodies hold none,
// so the passes end; only the length needs a bound.
std::string expandGroups(std::string text) {
  for (long p = VB::InStr(text, "("); p > 0; p = VB::InStr(text, "(")) {
    if (p == 1) throw VB::Error(5, "FORMAT group without a repeat count");
    const long comma = VB::InStrRev(text, ",", p - 1);
    const int16_t count = leadingWhole(VB::Mid(text, comma + 1, p - comma - 1));
    const long close = VB::InStr(p, text, ")");
    if (close == 0) throw VB::Error(5, "FORMAT group without its closing parenthesis");
    const std::string body = VB::Mid(text, p + 1, close - p - 1);
    std::string copies;
    for (int k = 0; k < count; ++k) {
      if (k > 0) copies += ',';
      copies += body;
      if (copies.size() > kMaxExpandedLength) throw VB::Error(6);
    }
    text = VB::Left(text, comma) + copies + text.substr(static_cast<size_t>(close));
  }
  return text;
}

struct Descriptor {
  int16_t count = 0;
  int16_t width = 0;
  std::string pattern;
};

// The column descriptor of an item; false when the item holds no I, F or A. Later letters replace
// what earlier ones found.
bool readDescriptor(const std::string& item, Descriptor& d) {
  const long pI = VB::InStr(item, "I", VB::Compare::Text);
  const long pF = VB::InStr(item, "F", VB::Compare::Text);
  const long pA = VB::InStr(item, "A", VB::Compare::Text);
  if (pI > 0) {
    d.count = leadingWhole(VB::Left(item, pI - 1));
    d.width = leadingWhole(VB::Mid(item, pI + 1));
    d.pattern = d.width == 0 ? std::string() : signs(d.width - 1) + "0";
  }
  if (pF > 0) {
    d.count = General::TrailingInteger(VB::Left(item, pF - 1));
    const long point = VB::InStr(item, ".");
    d.width = General::TrailingInteger(VB::Mid(item, pF + 1, point - pF - 1));
    const int16_t decimals = leadingWhole(VB::Mid(item, point + 1));
    if (decimals < 0) throw VB::Error(5);
    d.pattern = signs(d.width - decimals - 1) + "0." + std::string(static_cast<size_t>(decimals), '0');
  }
  if (pA > 0) {
    d.pattern.clear();
    d.width = General::TrailingInteger(VB::Mid(item, pA + 1));
    if (d.width == 1) {  // nA1 is one text column n wide
      d.count = 1;
      d.width = General::TrailingInteger(VB::Left(item, pA - 1));
    } else {
      d.count = General::TrailingInteger(VB::Left(item, pA - 1));
    }
    if (d.width <= 0) d.width = 1;
  }
  if (d.count <= 0) d.count = 1;
  return pI > 0 || pF > 0 || pA > 0;
}

}  // namespace

namespace General {

int16_t TrailingInteger(std::string_view text) {
  const size_t last = text.find_last_not_of("0123456789");
  std::string_view digits = last == std::string_view::npos ? text : text.substr(last + 1);
  if (digits.empty()) digits = text;
  try {
    return VB::CInt(digits);
  } catch (const VB::Error&) {
    return 0;
  }
}

void ParseFortranFormat(std::string_view format, std::vector<int16_t>& colWidths,
                        std::vector<std::string>& colFormats) {
  std::string text = VB::Trim(format);
  if (!text.empty() && text.front() == '(') text.erase(0, 1);
  if (!text.empty() && text.back() == ')') text.pop_back();
  if (text.empty()) throw VB::Error(5, "empty FORMAT");

  std::vector<std::string> items;
  SplitString(expandGroups(std::move(text)), ",", items, true);

  std::vector<int16_t> widths;
  std::vector<std::string> patterns;
  int16_t pending = 0;  // blanks that the next column takes
  bool tooManyColumns = false;
  for (const std::string& item : items) {
    try {
      Descriptor d;
      if (readDescriptor(item, d)) {
        if (colWidths.size() + widths.size() + static_cast<size_t>(d.count) > kMaxColumns) {
          tooManyColumns = true;
          break;
        }
        widths.push_back(VB::CInt(static_cast<double>(pending) + d.width));
        widths.insert(widths.end(), static_cast<size_t>(d.count - 1), d.width);
        patterns.insert(patterns.end(), static_cast<size_t>(d.count), d.pattern);
        pending = 0;
        continue;
      }
      long letter = VB::InStr(item, "H", VB::Compare::Text);
      if (letter == 0) letter = VB::InStr(item, "X", VB::Compare::Text);
      if (letter > 0) pending = TrailingInteger(VB::Left(item, letter - 1));
    } catch (const VB::Error&) {
      if (widths.empty()) throw;  // nothing taken yet: the FORMAT as a whole is refused
    }
  }
  if (tooManyColumns) throw VB::Error(6, "FORMAT with more columns than a table holds");
  colWidths.insert(colWidths.end(), widths.begin(), widths.end());
  colFormats.insert(colFormats.end(), patterns.begin(), patterns.end());
}

}  // namespace General
