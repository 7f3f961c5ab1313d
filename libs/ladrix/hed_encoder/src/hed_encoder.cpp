#include "hed/hed_encoder.h"

#include <algorithm>
#include <stdexcept>

namespace hed {

namespace {

constexpr uint8_t kLineEnd = 32;
constexpr size_t kBlock = 40;
constexpr size_t kIndexWords = 80;
constexpr int kHighestBlock = 820;  // readers compute the entry's offset in 16-bit arithmetic
constexpr size_t kMaxList = 127;

// A count byte: output files add 33, and no count may look like the line end.
struct Counts {
  Variant variant;
  int offset() const { return variant == Variant::Output ? 33 : 0; }
  int largest() const { return variant == Variant::Output ? 222 : 255; }
  char byte(size_t count) const { return static_cast<char>(static_cast<int>(count) + offset()); }
  // The largest piece not above limit whose count byte is not the line end.
  size_t piece(size_t length) const {
    size_t n = std::min<size_t>(length, static_cast<size_t>(largest()));
    if (variant != Variant::Output && n == kLineEnd) --n;
    return n;
  }
};

void appendBlanks(std::string& out, const Counts& c, size_t blanks) {
  // Skips above a count's reach go in pieces joined by empty runs.
  while (true) {
    const size_t n = c.piece(blanks);
    out += c.byte(n);
    blanks -= n;
    if (blanks == 0) return;
    out += c.byte(0);
  }
}

void appendRun(std::string& out, const Counts& c, std::string_view chars) {
  // Runs above a count's reach go in pieces joined by skips of 0.
  while (true) {
    const size_t n = c.piece(chars.size());
    out += c.byte(n);
    out.append(chars.substr(0, n));
    chars.remove_prefix(n);
    if (chars.empty()) return;
    out += c.byte(0);
  }
}

void requireItems(std::span<const std::string> items) {
  for (const auto& item : items)
    if (item.empty() || item.find(',') != std::string::npos)
      throw std::invalid_argument("a limit or factor item is empty or holds a comma");
}

}  // namespace

std::string encodeLine(Variant variant, std::string_view text, LineKind kind) {
  const Counts c{variant};
  if (kind == LineKind::Format && text.find_first_not_of(' ') == std::string_view::npos)
    throw std::invalid_argument("a FORMAT line needs at least one character");
  std::string out;
  for (size_t i = 0;;) {
    const size_t wordStart = text.find_first_not_of(' ', i);
    if (wordStart == std::string_view::npos) break;  // trailing blanks are not stored
    const size_t blanks = wordStart - i;
    // A skip split by an empty run reads back only in heading and note lines.
    if (kind == LineKind::Format && c.piece(blanks) < blanks)
      throw std::invalid_argument("a FORMAT line with more blanks in a row than a count holds");
    appendBlanks(out, c, blanks);
    const size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    appendRun(out, c, text.substr(wordStart, wordEnd - wordStart));
    i = wordEnd;
  }
  out += static_cast<char>(kLineEnd);
  return out;
}

std::string encodeList(Variant variant, std::span<const std::string> items) {
  requireItems(items);
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
  if (text.empty() || text.size() > kMaxList) throw std::invalid_argument("a limit or factor list holds 1 to 127 characters");
  const Counts c{variant};
  std::string out;
  out += c.byte(0);
  out += c.byte(text.size());
  out += text;
  out += static_cast<char>(kLineEnd);
  return out;
}

std::string encodeFile(Variant variant, std::span<const Entry> entries) {
  const Counts c{variant};
  const size_t indexWords = variant == Variant::Mast ? 70 : kIndexWords;
  std::string file(kIndexWords * 2, '\0');
  for (const Entry& e : entries) {
    if (e.tableNumber < 1 || static_cast<size_t>(e.tableNumber) > indexWords)
      throw std::invalid_argument("table number outside the index");
    if (e.columnKinds.empty()) throw std::invalid_argument("a table needs at least one column");
    if (e.headingLines.empty()) throw std::invalid_argument("a table needs a heading line");
    if (e.headingLines.size() > 255 || e.noteLines.size() > 255 || e.columnKinds.size() > 255)
      throw std::invalid_argument("too many lines or columns for a count byte");
    if (variant == Variant::Input && e.headingLines[0].find_first_not_of(' ') == std::string::npos)
      throw std::invalid_argument("the first heading line of an input file holds the title");

    const size_t block = file.size() / kBlock + 1;
    if (block > static_cast<size_t>(kHighestBlock)) throw std::invalid_argument("file too long for its index");
    const auto word = static_cast<int16_t>(block);
    file[2 * (e.tableNumber - 1)] = static_cast<char>(word & 0xFF);
    file[2 * (e.tableNumber - 1) + 1] = static_cast<char>((word >> 8) & 0xFF);

    std::string entry;
    entry += static_cast<char>(e.tableNumber);
    entry += c.byte(e.headingLines.size());
    entry += c.byte(e.noteLines.size());
    entry += c.byte(e.columnKinds.size());
    for (uint8_t kind : e.columnKinds) entry += c.byte(kind);
    for (const auto& line : e.headingLines) entry += encodeLine(variant, line, LineKind::Heading);
    for (const auto& line : e.noteLines) entry += encodeLine(variant, line, LineKind::Heading);
    entry += encodeLine(variant, e.format, LineKind::Format);
    if (variant != Variant::Mast) {
      entry += encodeList(variant, e.upperLimits);
      entry += encodeList(variant, e.lowerLimits);
    }
    if (variant == Variant::Output) entry += encodeList(variant, e.conversionFactors);
    entry.resize((entry.size() + kBlock - 1) / kBlock * kBlock, '\0');
    file += entry;
  }
  return file;
}

}  // namespace hed
