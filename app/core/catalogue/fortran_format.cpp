#include "fortran_format.h"

#include "plain_numbers.h"
#include "vb_rules.h"

#include <algorithm>

namespace {

// Far beyond any table's FORMAT: what its repeat groups may write in all. A foreign file's repeat
// counts must not exhaust memory or time.
constexpr size_t kMaxExpandedLength = 32767;
// A table's columns are counted in 16 bits.
constexpr size_t kMaxColumns = 32767;
// Far beyond any table's data line; the patterns grow with the widths.
constexpr long kMaxLineWidth = 32767;

// The leading number of a text, rounded; 0 when it has none.
int16_t leadingWhole(std::string_view text) {
  int16_t value = 0;
  return General::ReadPlainWhole(text, value) ? value : VB::CInt(VB::Val(text));
}

// Replaces each n(body) by n copies of the body joined by ",": the first "(" first, its count the
// text back to the "," before it, its body the text up to the first ")" after it. Every pass takes
// one ")" of the FORMAT; copies hold none. What stands before a group holds no "(" and is not read
// again; copies that hold a "(" are, as the next body takes them in whole. So each character is
// read a few times, and the copies are bounded before they are written.
std::string expandGroups(std::string_view text) {
  std::string done;   // no "(" in it
  std::string again;  // copies holding a "(", read before the rest of the text
  size_t at = 0;      // the rest of the text
  size_t written = 0;
  for (;;) {
    std::string body;
    if (const size_t open = again.find('('); open != std::string::npos) {
      done.append(again, 0, open);
      body.assign(again, open + 1);
    } else {
      done += again;
      const size_t next = text.find('(', at);
      if (next == std::string_view::npos) {
        done += text.substr(at);
        return done;
      }
      done += text.substr(at, next - at);
      at = next + 1;
    }
    again.clear();
    if (done.empty()) throw VB::Error(5, "FORMAT group without a repeat count");
    const size_t comma = done.rfind(',');
    const size_t countFrom = comma == std::string::npos ? 0 : comma + 1;
    const int16_t count = leadingWhole(std::string_view(done).substr(countFrom));
    const size_t close = text.find(')', at);
    if (close == std::string_view::npos)
      throw VB::Error(5, "FORMAT group without its closing parenthesis");
    body += text.substr(at, close - at);
    at = close + 1;
    done.resize(countFrom);
    if (count <= 0) continue;
    const size_t copies = static_cast<size_t>(count) * (body.size() + 1) - 1;
    if (copies > kMaxExpandedLength - written) throw VB::Error(6);
    written += copies;
    std::string& out = body.find('(') == std::string::npos ? done : again;
    out.reserve(out.size() + copies);
    for (int k = 0; k < count; ++k) {
      if (k > 0) out += ',';
      out += body;
    }
  }
}

// A column descriptor: count columns of width characters; the pattern is hashes signs "#", then
// "0", then with decimals of 0 or more "." and that many "0". No pattern when hashes is -1.
struct Descriptor {
  int16_t count = 0;
  int16_t width = 0;
  int hashes = -1;
  int decimals = -1;

  std::string pattern() const {
    if (hashes < 0) return {};
    std::string p;
    p.reserve(static_cast<size_t>(hashes) + 2 + static_cast<size_t>(std::max(decimals, 0)));
    p.append(static_cast<size_t>(hashes), '#');
    p += '0';
    if (decimals >= 0) p.append(1, '.').append(static_cast<size_t>(decimals), '0');
    return p;
  }
};

// The signs "#" of a pattern; a column too narrow for its decimals or its digit has fewer than none.
int hashesOf(int count) {
  if (count < 0) throw VB::Error(5);
  return count;
}

// The 1-based position of an upper-case letter in an item, either case, 0 when absent: where InStr
// finds it in the upper-cased item, as only the ASCII letter upper-cases to it.
long letterAt(std::string_view item, char letter) {
  // Setting the lower-case bit makes only the letter's two cases equal.
  const char lower = static_cast<char>(letter | 0x20);
  for (size_t at = 0; at < item.size(); ++at)
    if (static_cast<char>(item[at] | 0x20) == lower) return static_cast<long>(at) + 1;
  return 0;
}

// The column descriptor of an item; false when the item holds no I, F or
// A. Later letters replace what earlier ones found.
bool readDescriptor(std::string_view item, Descriptor& d) {
  const long pI = letterAt(item, 'I');
  const long pF = letterAt(item, 'F');
  const long pA = letterAt(item, 'A');
  if (pI > 0) {
    d.count = leadingWhole(item.substr(0, static_cast<size_t>(pI - 1)));
    d.width = leadingWhole(item.substr(static_cast<size_t>(pI)));
    d.hashes = d.width == 0 ? -1 : hashesOf(d.width - 1);
  }
  if (pF > 0) {
    d.count = General::TrailingInteger(item.substr(0, static_cast<size_t>(pF - 1)));
    const size_t dot = item.find('.');
    const long point = dot == std::string_view::npos ? 0 : static_cast<long>(dot) + 1;
    // No point after the F is a negative length: the descriptor is broken.
    d.width = General::TrailingInteger(VB::Mid(item, pF + 1, point - pF - 1));
    const int16_t decimals = leadingWhole(item.substr(static_cast<size_t>(point)));
    if (decimals < 0) throw VB::Error(5);
    d.hashes = hashesOf(d.width - decimals - 1);
    d.decimals = decimals;
  }
  if (pA > 0) {
    d.hashes = -1;
    d.width = General::TrailingInteger(item.substr(static_cast<size_t>(pA)));
    if (d.width == 1) {  // nA1 is one text column n wide
      d.count = 1;
      d.width = General::TrailingInteger(item.substr(0, static_cast<size_t>(pA - 1)));
    } else {
      d.count = General::TrailingInteger(item.substr(0, static_cast<size_t>(pA - 1)));
    }
    if (d.width <= 0) d.width = 1;
  }
  if (d.count <= 0) d.count = 1;
  return pI > 0 || pF > 0 || pA > 0;
}

}  // namespace

namespace General {

int16_t TrailingInteger(std::string_view text) {
  size_t first = text.size();
  while (first > 0 && text[first - 1] >= '0' && text[first - 1] <= '9') --first;
  std::string_view digits = text.substr(first);
  if (digits.empty()) digits = text;
  if (digits.empty()) return 0;  // as the conversion below would give, without its error
  if (int16_t value = 0; ReadPlainWhole(digits, value)) return value;
  try {
    return VB::CInt(digits);
  } catch (const VB::Error&) {
    return 0;
  }
}

void ParseFortranFormat(std::string_view format, std::vector<int16_t>& colWidths,
                        std::vector<std::string>& colFormats) {
  std::string_view text = TrimBlanks(format);
  if (!text.empty() && text.front() == '(') text.remove_prefix(1);
  if (!text.empty() && text.back() == ')') text.remove_suffix(1);
  if (text.empty()) throw VB::Error(5, "empty FORMAT");

  // Columns go straight to the lists, room made for a column an item, and are taken back when the
  // FORMAT is refused. A FORMAT without groups is read as it stands.
  std::string groupsExpanded;
  const std::string_view expanded =
      text.find('(') == std::string_view::npos ? text : std::string_view(groupsExpanded = expandGroups(text));
  const auto items = static_cast<size_t>(std::count(expanded.begin(), expanded.end(), ',')) + 1;
  const size_t widthsBefore = colWidths.size(), formatsBefore = colFormats.size();
  colWidths.reserve(widthsBefore + std::min(items, kMaxColumns));
  colFormats.reserve(formatsBefore + std::min(items, kMaxColumns));
  long lineWidth = 0;
  int16_t pending = 0;  // blanks that the next column takes
  const char* refusal = nullptr;
  try {
    ForEachListItem(expanded, [&](std::string_view item) {
      try {
        Descriptor d;
        if (readDescriptor(item, d)) {
          if (colWidths.size() + static_cast<size_t>(d.count) > kMaxColumns) {
            refusal = "FORMAT with more columns than a table holds";
            return false;
          }
          const int16_t first = VB::CInt(static_cast<double>(pending) + d.width);
          // A negative blank count must not let wider patterns through.
          lineWidth += std::max<long>(pending, 0) + static_cast<long>(d.count) * d.width;
          if (lineWidth > kMaxLineWidth) {
            refusal = "FORMAT wider than a data line";
            return false;
          }
          colWidths.push_back(first);
          colWidths.insert(colWidths.end(), static_cast<size_t>(d.count - 1), d.width);
          colFormats.insert(colFormats.end(), static_cast<size_t>(d.count), d.pattern());
          pending = 0;
          return true;
        }
        long letter = letterAt(item, 'H');
        if (letter == 0) letter = letterAt(item, 'X');
        if (letter > 0) pending = TrailingInteger(item.substr(0, static_cast<size_t>(letter - 1)));
      } catch (const VB::Error&) {
        // Nothing taken yet: the FORMAT as a whole is refused.
        if (colWidths.size() == widthsBefore) throw;
      }
      return true;
    });
    if (refusal) throw VB::Error(6, refusal);
  } catch (...) {
    colWidths.resize(widthsBefore);
    colFormats.resize(formatsBefore);
    throw;
  }
}

}  // namespace General
