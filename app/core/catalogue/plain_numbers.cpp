#include "plain_numbers.h"

#include <charconv>

namespace General {

bool ReadPlainWhole(std::string_view text, int16_t& value) {
  if (text.empty() || text.size() > 5) return false;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > 32767) return false;
  value = static_cast<int16_t>(v);
  return true;
}

bool ReadPlainDecimal(std::string_view text, double& value) {
  bool digits = false, point = false;
  for (size_t i = !text.empty() && text.front() == '-' ? 1 : 0; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else if (text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  if (!digits) return false;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace General
