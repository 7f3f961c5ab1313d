#include "header_file.h"

#include "error_report.h"
#include "file_test.h"
#include "fortran_format.h"
#include "plain_numbers.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

enum class Variant { Input, Output, Mast };
enum class LineKind { Heading, Note, Format, List };

constexpr uint8_t kLineEnd = 32;
constexpr int kBlockSize = 40;
constexpr int kHighestBlock = 820;        // the entry's offset is computed in 16-bit arithmetic
constexpr size_t kHeadingWidth = 80;
constexpr size_t kMaxLineLength = 32767;  // a damaged file's skip counts must not exhaust memory

class Cursor {
public:
  Cursor(std::string_view bytes, size_t pos) : bytes_(bytes), pos_(pos) {}
  uint8_t byte() {
    if (pos_ >= bytes_.size()) throw VB::Error(62);
    return static_cast<uint8_t>(bytes_[pos_++]);
  }
  void appendTo(std::string& text, size_t n) {
    if (n > bytes_.size() - std::min(pos_, bytes_.size())) throw VB::Error(62);
    text.append(bytes_.data() + pos_, n);
    pos_ += n;
  }

private:
  std::string_view bytes_;
  size_t pos_;
};

struct Reader {
  Variant variant;

  int count(uint8_t raw) const {
    const int n = variant == Variant::Output ? raw - 33 : raw;
    if (n < 0) throw VB::Error(5);
    return n;
  }

  // One packed line: skip counts of blanks and runs of characters until a byte 32 ends it. A zero
  // count in heading and note lines is an empty group; in FORMAT and list lines the next byte is
  // a run count. Where no end test applies, a byte 32 is a run of 32 characters.
  std::string line(Cursor& c, LineKind kind) const {
    const bool zeroMeansRun = kind == LineKind::Format || kind == LineKind::List;
    const bool runEnds = kind == LineKind::Note || kind == LineKind::Format ||
                         (kind == LineKind::Heading && variant != Variant::Mast);
    enum { Skip, Run, RunNoEndTest } state = Skip;
    std::string text;
    // Heading and note lines are cut or filled to their width afterwards.
    if (kind == LineKind::Heading || kind == LineKind::Note) text.reserve(kHeadingWidth);
    for (;;) {
      const uint8_t raw = c.byte();
      if (state == Skip) {
        if (raw == kLineEnd) return text;
        const int n = count(raw);
        if (n == 0) {
          state = zeroMeansRun ? RunNoEndTest : Run;
          continue;
        }
        text.append(static_cast<size_t>(n), ' ');
        state = Run;
      } else {
        if (raw == kLineEnd && state == Run && runEnds) return text;
        const int n = raw == kLineEnd ? 32 : count(raw);
        if (n == 0) {
          state = zeroMeansRun ? Run : Skip;
          continue;
        }
        c.appendTo(text, static_cast<size_t>(n));
        state = Skip;
      }
      if (text.size() > kMaxLineLength) throw VB::Error(6);
    }
  }
};

// A heading or note line, cut or filled to its width.
std::string fittedLine(const Reader& r, Cursor& c, LineKind kind) {
  std::string text = r.line(c, kind);
  text.resize(kHeadingWidth, ' ');
  return text;
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Each item of a list line in turn with its column, one item for each column at most.
template <class Take>
void forEachColumnItem(const std::string& line, size_t columns, const Take& take) {
  size_t column = 0;
  General::ForEachListItem(line, [&](std::string_view item) {
    if (column == columns) return false;
    take(column++, item);
    return true;
  });
}

// An item of a list line as Val reads it; the one blank that may open a compacted item is no part
// of a plain number.
double valueOf(std::string_view item) {
  const std::string_view number = item.starts_with(' ') ? item.substr(1) : item;
  double value = 0;
  return General::ReadPlainDecimal(number, value) ? value : VB::Val(item);
}

std::vector<LimitValue> limits(const std::string& line, const std::vector<int16_t>& kinds) {
  std::vector<LimitValue> values(kinds.size());
  forEachColumnItem(line, kinds.size(), [&](size_t i, std::string_view item) {
    if (kinds[i] == kTextCol)
      values[i] = std::string(item);
    else
      values[i] = valueOf(item);
  });
  return values;
}

std::vector<double> factors(const std::string& line, const std::vector<int16_t>& kinds) {
  std::vector<double> values{0};
  size_t k = 0;
  forEachColumnItem(line, kinds.size(), [&](size_t i, std::string_view item) {
    if (kinds[i] != kRealCol) return;
    if (values.size() <= k) values.resize(k + 1);
    values[k++] = valueOf(item);
  });
  return values;
}

void readEntry(TblInfo& info, std::string_view bytes, Variant variant) {
  const Reader r{variant};
  info.NumNoteLines = 0;

  const int directoryWords = variant == Variant::Mast ? 70 : 80;
  if (bytes.size() < static_cast<size_t>(2 * directoryWords)) throw VB::Error(62);
  if (info.TblNum < 1 || info.TblNum > directoryWords) throw VB::Error(9);
  Cursor directory(bytes, 2 * static_cast<size_t>(info.TblNum - 1));
  const uint8_t low = directory.byte();
  const auto block = static_cast<int16_t>(low | (directory.byte() << 8));
  if (block <= 0) throw VB::Error(63, "Bad record number");
  if (block > kHighestBlock) throw VB::Error(6);

  Cursor c(bytes, static_cast<size_t>(block - 1) * kBlockSize);
  c.byte();  // reserved
  const int headings = r.count(c.byte());
  const int notes = r.count(c.byte());
  const int columns = r.count(c.byte());
  if (columns == 0) throw VB::Error(9);
  info.NumCols = static_cast<int16_t>(columns);
  info.ColKinds.assign(static_cast<size_t>(columns), 0);
  for (int16_t& kind : info.ColKinds) kind = static_cast<int16_t>(r.count(c.byte()));

  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(headings));
  for (int k = 0; k < headings; ++k) lines.push_back(fittedLine(r, c, LineKind::Heading));
  // Mast files may open with a blank line, which is not kept.
  const size_t first = variant == Variant::Mast && !lines.empty() && blank(lines[0]) ? 1 : 0;
  info.HeadLines.clear();
  info.HeadLines.reserve(lines.size() - first);
  for (size_t k = first; k < lines.size(); ++k) {
    if (blank(lines[k])) continue;
    info.HeadLines.resize(k - first + 1);
    info.HeadLines[k - first] = std::move(lines[k]);
  }
  if (info.HeadLines.empty()) throw VB::Error(9);
  info.NumHeadLines = static_cast<int16_t>(info.HeadLines.size());

  std::vector<std::string> noteLines;
  noteLines.reserve(static_cast<size_t>(notes));
  for (int k = 0; k < notes; ++k) noteLines.push_back(fittedLine(r, c, LineKind::Note));
  if (notes > 0) info.NoteLines = std::move(noteLines);
  info.NumNoteLines = static_cast<int16_t>(notes);

  info.Format = r.line(c, LineKind::Format);
  if (variant == Variant::Mast) return;
  info.UpLimits = limits(r.line(c, LineKind::List), info.ColKinds);
  info.LowLimits = limits(r.line(c, LineKind::List), info.ColKinds);
  if (variant == Variant::Output) info.ConvFactors = factors(r.line(c, LineKind::List), info.ColKinds);
}

}  // namespace

HeaderFile::HeaderFile(std::string_view bytes)
    : bytes_(new char[bytes.size()]), size_(bytes.size()) {
  std::copy(bytes.begin(), bytes.end(), bytes_.get());
}

HeaderFile HeaderFile::Load(const std::string& path) {
  std::ifstream in(platform::ToPath(path), std::ios::binary | std::ios::ate);
  if (!in) platform::ThrowUnopened(platform::ToPath(path));
  // Read in one go at its size; a file of no size known is read byte by byte.
  if (const std::streamoff size = in.tellg(); size >= 0 && in.seekg(0)) {
    std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(size)]);
    in.read(bytes.get(), size);
    const auto read = static_cast<std::size_t>(in.gcount());
    if (in.eof() && !in.bad()) in.clear();
    if (in.bad()) throw VB::Error(57);
    return HeaderFile(std::move(bytes), read);
  }
  in.clear();
  const std::string bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
  if (in.bad()) throw VB::Error(57);
  return HeaderFile(bytes);
}

namespace General {

void ReadInputHedEntry(TblInfo& info, const HeaderFile& file) {
  readEntry(info, file.bytes(), Variant::Input);
}

void ReadOutputHedEntry(TblInfo& info, const HeaderFile& file) {
  readEntry(info, file.bytes(), Variant::Output);
}

void ReadInfoFromMASTHeader(Prompter& prompter, TblInfo& info, const HeaderFile& file) {
  try {
    readEntry(info, file.bytes(), Variant::Mast);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "ReadInfoFromMASTHeader", CodeUnit::Module, "General");
  }
}

}  // namespace General
