#include "county_file_builder.h"

#include "file_test.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "county_site_data.h"
#include "error_report.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "whole_file.h"

namespace General {

namespace {

bool isSectionStart(const std::string& line) { return VB::UCase(VB::Trim(line)) == "FORMATTED TABLE"; }

// Each byte as the text comparison folds it, taken from the program's own upper-casing once.
const std::array<char, 256>& foldedBytes() {
  static const std::array<char, 256> folded = [] {
    std::array<char, 256> table{};
    for (size_t b = 0; b < table.size(); ++b) table[b] = VB::UCase(std::string(1, static_cast<char>(b)))[0];
    return table;
  }();
  return folded;
}

// Whether the line holds "deleted" in any case, as the text comparison finds it: every county line
// is asked, so no folded copy of it is made.
bool isSectionEnd(const std::string& line) {
  if (line.find_first_not_of(' ') == std::string::npos) return false;
  static constexpr std::string_view kEnd = "DELETED";
  const auto& folded = foldedBytes();
  const auto same = [&](char a, char b) { return folded[static_cast<unsigned char>(a)] == b; };
  return std::search(line.begin(), line.end(), kEnd.begin(), kEnd.end(), same) != line.end();
}

void putText(char* field, size_t size, std::string_view text) {
  std::memset(field, ' ', size);
  std::memcpy(field, text.data(), std::min(size, text.size()));
}

float valueOf(std::string_view word) {
  if (word == "-") return -1.0f;
  return VB::CSng(VB::CDbl(word));
}

// The words of a county line, blanks compacted, taken in turn in one pass however long the line:
// an empty line is one empty word and a blank at its end starts no word. More than 32768 words is
// an overflow (6), the limit of the program's text splitter.
class LineWords {
public:
  explicit LineWords(std::string line) : text_(std::move(line)) {
    CompactBlanks(text_);
    left_ = static_cast<size_t>(std::count(text_.begin(), text_.end(), ' ')) + 1;
    if (!text_.empty() && text_.back() == ' ') --left_;
    if (left_ > kMaxWords) throw VB::Error(6);
  }
  size_t left() const { return left_; }
  std::string_view peek() const {
    if (left_ == 0) throw std::out_of_range("no word left on the county line");
    return std::string_view(text_).substr(from_, std::min(text_.find(' ', from_), text_.size()) - from_);
  }
  std::string_view take() {
    const std::string_view word = peek();
    from_ += word.size() + 1;
    --left_;
    return word;
  }
  // Where the next word starts, and the words taken since such a place with the blanks between.
  size_t offset() const { return from_; }
  std::string_view takenSince(size_t offset) const {
    return from_ > offset ? std::string_view(text_).substr(offset, from_ - 1 - offset) : std::string_view();
  }

private:
  static constexpr size_t kMaxWords = 32768;
  std::string text_;
  size_t from_ = 0;
  size_t left_;
};

// One county line into its record; the state and name are kept before a value can fail, so that
// the error names the county.
void convertLine(const std::string& line, CountyRecord& record, std::string& state, std::string& name) {
  LineWords words(line);
  state = VB::Trim(words.take());
  putText(record.State, sizeof record.State, state);
  // The name runs to the first word that opens with a digit or is "-", the first value; never to the
  // last word.
  const size_t nameStart = words.offset();
  while (words.left() > 1) {
    const std::string_view word = words.peek();
    if (word == "-" || (!word.empty() && word[0] >= '0' && word[0] <= '9')) break;
    words.take();
  }
  name = words.takenSince(nameStart);
  if (name.empty()) throw VB::Error(9);
  putText(record.County, sizeof record.County, name);
  float values[9];  // the record's fields are unaligned: filled apart, then copied in
  for (float& value : values) value = valueOf(words.take());
  std::memcpy(record.Values, values, sizeof values);
  size_t notes = 0;
  while (words.left() > 0) {
    std::string_view word = words.take();
    if (!word.empty() && word.back() == ',') word.remove_suffix(1);
    if (word.size() != 1 || word[0] < '0' || word[0] > '9' || notes == sizeof record.Notes)
      throw VB::Error(13);
    record.Notes[notes++] = word[0];
  }
}

void reportFailure(Prompter& prompter, const std::string& state, const std::string& name, const VB::Error& error) {
  prompter.tell("Error load: " + state + " " + VB::Trim(name));
  prompter.tell(error.description());
}

}  // namespace

bool BuildCountyFile(const std::string& tablePath, const std::string& countyPath, Prompter& prompter) {
  std::string records, state, name;
  try {
    std::ifstream in(platform::ToPath(tablePath));
    if (!in) platform::ThrowUnopened(platform::ToPath(tablePath));
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!inSection) {
        inSection = isSectionStart(line);
        continue;
      }
      if (isSectionEnd(line)) {
        inSection = false;
        continue;
      }
      CountyRecord record{};
      std::memset(record.Notes, ' ', sizeof record.Notes);
      state.clear();
      name.clear();
      convertLine(line, record, state, name);
      records.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    const std::filesystem::path partial = platform::ToPath(countyPath + ".new");
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(records.data(), static_cast<std::streamsize>(records.size()));
      if (!out.flush()) throw VB::Error(75);
    }
    std::filesystem::rename(partial, platform::ToPath(countyPath));
    return true;
  } catch (const std::out_of_range&) {
    reportFailure(prompter, state, name, VB::Error(9));
  } catch (const std::exception& e) {
    reportFailure(prompter, state, name, ErrorOf(e));
  }
  return false;
}

}  // namespace General
