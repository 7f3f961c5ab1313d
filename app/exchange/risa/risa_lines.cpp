#include "risa_lines.h"

#include "prompter.h"
#include "standard_error.h"
#include "text_helpers.h"
#include "whole_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace modReadRisaInput {

namespace {

// The next c from `from` on, or end.
const char* nextOf(const char* from, const char* end, char c) {
  const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
  return found ? static_cast<const char*>(found) : end;
}

// Every line end is CR LF and the bytes end with one (or are none).
bool endsAllCrLf(const std::string& bytes) {
  if (!bytes.empty() && !bytes.ends_with("\r\n")) return false;
  const char* const end = bytes.data() + bytes.size();
  size_t pairs = 0, lineFeeds = 0;
  for (const char* cr = nextOf(bytes.data(), end, '\r'); cr < end; cr = nextOf(cr + 1, end, '\r'), ++pairs)
    if (cr + 1 == end || cr[1] != '\n') return false;
  for (const char* lf = nextOf(bytes.data(), end, '\n'); lf < end; lf = nextOf(lf + 1, end, '\n')) ++lineFeeds;
  return lineFeeds == pairs;  // no line feed without its carriage return
}

// Every line end, CR LF, CR alone or LF alone, becomes CR LF.
std::string withCrLf(std::string bytes) {
  if (endsAllCrLf(bytes)) return bytes;
  std::string copy;
  copy.reserve(bytes.size() + bytes.size() / 16 + 2);
  const char* const end = bytes.data() + bytes.size();
  const char* at = bytes.data();
  const char* cr = nextOf(at, end, '\r');
  const char* lf = nextOf(at, end, '\n');
  while (at < end) {
    const char* lineEnd = std::min(cr, lf);
    copy.append(at, lineEnd);
    if (lineEnd == end) break;
    copy += "\r\n";
    // A CR as the last byte has no LF after it, though lf (at the end) is then cr + 1.
    at = lineEnd + (lineEnd == cr && lf < end && lf == cr + 1 ? 2 : 1);
    if (cr < at) cr = nextOf(at, end, '\r');
    if (lf < at) lf = nextOf(at, end, '\n');
  }
  if (!copy.empty() && !copy.ends_with("\r\n")) copy += "\r\n";
  return copy;
}

unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

constexpr size_t kPairEntries = 4096;
size_t pairOf(char a, char b) { return (byteOf(a) * 31u + byteOf(b)) % kPairEntries; }

}  // namespace

WorkCopy::WorkCopy(const std::filesystem::path& input)
    : text_(withCrLf(platform::WholeFileBytes(input, kInputFile, 53))),
      file_(std::filesystem::temp_directory_path(), "risa-input-XXXXXX") {
  // The file is new and empty: opened without truncating it, which on some file systems would
  // have its close wait for the disk.
  std::ofstream out(file_.path(), std::ios::binary | std::ios::in | std::ios::out);
  out << text_;
  out.close();
  if (!out) throw VB::Error(75);
}

std::optional<std::string_view> WorkCopy::readLine() {
  if (at_ >= text_.size()) return std::nullopt;
  // Up to the next LF, without the CR before it: every line of the copy ends with CR LF.
  const size_t end = text_.find('\n', at_);
  std::string_view line(text_.data() + at_, end - at_);
  line.remove_suffix(1);
  at_ = end + 1;
  return line;
}

std::string_view WorkCopy::nextLine() {
  std::optional<std::string_view> line = readLine();
  if (!line) throw VB::Error(62);
  return *line;
}

std::optional<WorkCopy> CopyFile(Prompter& prompter, const std::filesystem::path& input) {
  try {
    return std::optional<WorkCopy>(std::in_place, input);
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "CopyFile", CodeUnit::Module, "modReadRisaInput"));
    return std::nullopt;
  }
}

RisaValue GetValueAfterEqual(std::string_view line) {
  const int16_t p = FindSubstringPos(line, "=");
  const std::string_view rest = line.substr(static_cast<size_t>(p));
  // Decimal numbers only: a value such as "&H10" is a name, not a hexadecimal number.
  if (rest.find('&') == std::string_view::npos && VB::IsNumeric(rest)) return VB::CDbl(rest);
  return std::string(rest);
}

std::string AsText(const RisaValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return VB::CStr(*number);
  return std::get<std::string>(value);
}

double AsNumber(const RisaValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  throw VB::Error(13);
}

int16_t AsInteger(const RisaValue& value) { return VB::CInt(AsNumber(value)); }

int16_t FindSubstringPos(std::string_view text, std::string_view sought) {
  const size_t at = sought.size() == 1 ? text.find(sought.front()) : text.find(sought);
  return at == std::string_view::npos ? int16_t{0} : static_cast<int16_t>(at + 1);
}

double RoundUpToInteger(double value) { return std::ceil(value); }

KeyTable::KeyTable(std::vector<SectionKey> keys) : keys_(std::move(keys)) {
  shortest_ = keys_.empty() ? 0 : keys_.front().key.size();
  for (const SectionKey& k : keys_) {
    shortest_ = std::min(shortest_, k.key.size());
    for (const char c : k.key)
      if (classOf_[byteOf(c)] == 0) classOf_[byteOf(c)] = static_cast<uint16_t>(classes_++);
  }
  size_t characters = 0;
  for (const SectionKey& k : keys_) characters += k.key.size();
  next_.reserve((characters + 1) * classes_);
  firstKey_.reserve(characters + 1);
  next_.assign(classes_, 0);
  firstKey_.assign(1, npos);
  for (size_t k = 0; k < keys_.size(); ++k) {
    size_t node = 0;
    for (const char c : keys_[k].key) {
      const size_t at = node * classes_ + classOf_[byteOf(c)];
      if (next_[at] == 0) {
        next_[at] = static_cast<int32_t>(firstKey_.size());
        firstKey_.push_back(npos);
        next_.resize(next_.size() + classes_, 0);
      }
      node = static_cast<size_t>(next_[at]);
    }
    firstKey_[node] = std::min(firstKey_[node], k);
  }
  if (shortest_ < 2) return;
  // A pair at j in a key's first shortest_ characters ends that many characters from where the
  // key begins: a place ending with it is shortest_ - 2 - j before the key, at the most.
  skip_.assign(kPairEntries, static_cast<uint8_t>(std::min<size_t>(shortest_ - 1, 255)));
  for (const SectionKey& k : keys_)
    for (size_t j = 0; j + 2 <= shortest_; ++j) {
      uint8_t& skip = skip_[pairOf(k.key[j], k.key[j + 1])];
      skip = static_cast<uint8_t>(std::min<size_t>(skip, shortest_ - 2 - j));
    }
}

size_t KeyTable::firstAt(std::string_view line, size_t at, size_t first) const {
  auto node = static_cast<size_t>(next_[classOf_[byteOf(line[at])]]);
  for (size_t j = at + 1; node != 0; ++j) {
    first = std::min(first, firstKey_[node]);
    node = j == line.size() ? 0 : static_cast<size_t>(next_[node * classes_ + classOf_[byteOf(line[j])]]);
  }
  return first;
}

size_t KeyTable::firstHeld(std::string_view line) const {
  size_t first = firstKey_[0];  // an empty key is in every line
  if (line.size() < shortest_) return first;
  // A key begins no nearer the line's end than the shortest key's length.
  const size_t lastStart = line.size() - shortest_;
  if (skip_.empty()) {
    for (size_t i = 0; i <= lastStart && i < line.size() && first != 0; ++i) first = firstAt(line, i, first);
    return first;
  }
  // The pair ending the shortest key's length from i tells how far on the next key can begin.
  for (size_t i = 0; i <= lastStart && first != 0;) {
    const uint8_t skip = skip_[pairOf(line[i + shortest_ - 2], line[i + shortest_ - 1])];
    if (skip == 0) first = firstAt(line, i++, first);
    else i += skip;
  }
  return first;
}

bool MatchKey(const KeyTable& keys, std::string_view line) {
  const size_t k = keys.firstHeld(line);
  if (k == KeyTable::npos) return false;
  keys[k].handle(line);
  return true;
}

void ReadRecordLines(WorkCopy& file, std::string_view& current, std::string_view linePrefix,
                     std::string_view nextOpening, const KeyTable& keys) {
  while (current.starts_with(linePrefix) && !current.starts_with(nextOpening)) {
    std::optional<std::string_view> next = file.readLine();
    if (!next) return;
    current = *next;
    MatchKey(keys, current);
  }
}

int16_t RecordCount(std::string_view line) {
  std::vector<std::string> pieces;
  General::SplitString(line, "=", pieces, true);
  return pieces.size() > 1 && VB::IsNumeric(pieces[1]) ? VB::CInt(VB::CDbl(pieces[1])) : int16_t{0};
}

int16_t ReadRecordCount(WorkCopy& file, std::string_view& current, std::string_view countKey) {
  while (!current.starts_with(countKey)) {
    std::optional<std::string_view> next = file.readLine();
    if (!next) break;
    current = *next;
  }
  return RecordCount(current);
}

bool ReadNumberedRecord(WorkCopy& file, std::string_view& current, std::string_view opening, int16_t number,
                        const KeyTable& keys) {
  const std::string next = std::string(opening) + std::to_string(number + 1);
  while (!current.starts_with(next)) {
    std::optional<std::string_view> line = file.readLine();
    if (!line) return false;
    current = *line;
    MatchKey(keys, current);
  }
  return true;
}

void AddImportError(std::string& importErrors, std::string_view message, std::string_view line) {
  importErrors.append(message).append(line) += "\r\n";
}

void ReadKeyedLines(WorkCopy& file, const KeyTable& keys, std::string_view stopKey,
                    std::string_view failureMessage, std::string& importErrors) {
  while (auto line = file.readLine()) {
    try {
      MatchKey(keys, *line);
    } catch (const std::exception&) {
      if (failureMessage.empty()) throw;
      AddImportError(importErrors, failureMessage, *line);
      return;
    }
    if (!stopKey.empty() && line->find(stopKey) != std::string_view::npos) return;
  }
}

}  // namespace modReadRisaInput
