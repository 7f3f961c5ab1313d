#include "data_line.h"

#include "text_helpers.h"
#include "vb_rules.h"

namespace {

constexpr int kMaxValues = 32767;

std::string trimBlanksTabs(std::string_view text) {
  const size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(" \t") - b + 1));
}

// Cuts the line into its tokens: at the first comma, unless a blank comes before it with
// something other than blanks between the two; without a comma at the first blank.
std::vector<std::string> tokens(std::string text) {
  std::vector<std::string> out;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const size_t blank = text.find_first_of(" \t");
    size_t separator = comma;
    if (comma == std::string::npos ||
        (blank < comma && text.find_first_not_of(" \t", blank) < comma))
      separator = blank;
    if (separator == std::string::npos) {
      out.push_back(trimBlanksTabs(text));
      break;
    }
    out.push_back(trimBlanksTabs(text.substr(0, separator)));
    text = trimBlanksTabs(text.substr(separator + 1));
  }
  return out;
}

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

  std::vector<std::string> values;
  for (const std::string& token : tokens(trimBlanksTabs(text))) {
    const size_t star = token.find('*');
    double repeats = 1;
    if (star != std::string::npos) {
      try {
        repeats = VB::Fix(VB::CDbl(std::string_view(token).substr(0, star)));
      } catch (const VB::Error&) {
        break;
      }
    }
    // A count outside what the value count can hold stops the parse, as one that does not convert.
    if (!(repeats >= -kMaxValues - 1 && repeats <= kMaxValues - static_cast<double>(values.size()))) break;
    // The repeated value stays as written: "2*7.6" is two values 7.6, "3*" three empty ones.
    const std::string value = star == std::string::npos ? token : token.substr(star + 1);
    for (int k = 0; k < static_cast<int>(repeats); ++k) values.push_back(value);
  }
  parsed.count = static_cast<int16_t>(values.size());
  if (!values.empty()) parsed.values = std::move(values);
  return parsed;
}

}  // namespace General
