#include "data_line.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>

namespace {

constexpr int kMaxValues = 32767;
// Repeats copy their value: their copies together hold no more text than the 32767 values could at
// 16 characters each, so that a short line cannot fill memory.
constexpr size_t kMaxRepeatedText = 16 * kMaxValues;

bool blankOrTab(char c) { return c == ' ' || c == '\t'; }

// The first blank or tab in [from, to), npos when none: a test a character, as a token is cut at
// every value.
size_t firstBlankOrTab(std::string_view text, size_t from, size_t to) {
  for (size_t i = from; i < std::min(to, text.size()); ++i)
    if (blankOrTab(text[i])) return i;
  return std::string_view::npos;
}

size_t firstOtherThanBlankOrTab(std::string_view text, size_t from) {
  for (size_t i = from; i < text.size(); ++i)
    if (!blankOrTab(text[i])) return i;
  return std::string_view::npos;
}

std::string_view trimmedBlanksTabs(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && blankOrTab(text[b])) ++b;
  while (e > b && blankOrTab(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// Cuts a trimmed line into its tokens from the left: at the first comma, unless a blank comes
// before it with something other than blanks between the two; without a comma at the first blank.
// One pass: the next comma is looked for again only once the cut has passed it.
class Tokens {
public:
  explicit Tokens(std::string_view line) : line_(line), comma_(line.find(',')) {}

  bool next(std::string_view& token) {
    if (from_ >= line_.size()) return false;
    if (comma_ != std::string_view::npos && comma_ < from_) comma_ = line_.find(',', from_);
    const size_t blank = firstBlankOrTab(line_, from_, comma_);
    size_t separator = comma_;
    if (comma_ == std::string_view::npos ||
        (blank != std::string_view::npos && firstOtherThanBlankOrTab(line_, blank) < comma_))
      separator = blank;
    if (separator == std::string_view::npos) {
      token = trimmedBlanksTabs(line_.substr(from_));
      from_ = line_.size();
      return true;
    }
    token = trimmedBlanksTabs(line_.substr(from_, separator - from_));
    from_ = std::min(firstOtherThanBlankOrTab(line_, separator + 1), line_.size());
    return true;
  }

private:
  std::string_view line_;
  size_t from_ = 0;
  size_t comma_;  // the next comma at or after from_, or none
};

}  // namespace

namespace General {

DataLine ParseDataLine(std::string_view line) {
  DataLine parsed;
  std::string text(line);
  CompactBlanks(text);
  if (text.empty()) return parsed;
  if (const size_t slash = text.find('/'); slash != std::string::npos) {
    parsed.comment = TrimBlanksTabs(std::string_view(text).substr(slash + 1));
    text = VB::Trim(std::string_view(text).substr(0, slash));
  }

  const std::string_view cut = trimmedBlanksTabs(text);
  // Room for a value a token, counted first: the list need not grow value by value.
  size_t tokenCount = 0;
  std::string_view token;
  for (Tokens counting(cut); counting.next(token);) ++tokenCount;
  std::vector<std::string> values;
  values.reserve(std::min<size_t>(kMaxValues, tokenCount));
  size_t repeatedText = 0;
  for (Tokens tokens(cut); tokens.next(token);) {
    const size_t star = token.find('*');
    double repeats = 1;
    if (star != std::string_view::npos) {
      try {
        repeats = VB::Fix(VB::CDbl(token.substr(0, star)));
      } catch (const VB::Error&) {
        break;
      }
    }
    // A count outside what the value count can hold stops the parse, as one that does not convert.
    if (!(repeats >= -kMaxValues - 1 && repeats <= kMaxValues - static_cast<double>(values.size()))) break;
    // The repeated value stays as written: "2*7.6" is two values 7.6, "3*" three empty ones.
    const std::string_view value = star == std::string_view::npos ? token : token.substr(star + 1);
    const int copies = static_cast<int>(repeats);
    if (star != std::string_view::npos && copies > 0) {
      // Copies beyond what repeats may hold stop the parse as well.
      if (static_cast<size_t>(copies) * value.size() > kMaxRepeatedText - repeatedText) break;
      repeatedText += static_cast<size_t>(copies) * value.size();
    }
    for (int k = 0; k < copies; ++k) values.emplace_back(value);
  }
  parsed.count = static_cast<int16_t>(values.size());
  if (!values.empty()) parsed.values = std::move(values);
  return parsed;
}

}  // namespace General
