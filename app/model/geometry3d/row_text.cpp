#include "row_text.h"

namespace RowText {

const std::string& Checked(std::string_view what, const std::string& value) {
  if (value.find_first_of(", \t/") != std::string::npos)
    throw VB::Error(5, "The " + std::string(what) + " \"" + value +
                           "\" holds a comma, a blank, a tab or a slash and cannot be written "
                           "into a table row");
  return value;
}

std::string Join(const std::vector<std::string>& values, RowEnd end) {
  std::string row;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) row += ',';
    row += values[i];
  }
  if (end == RowEnd::CommaAndMarker) row += ", // ";
  return row;
}

std::string Written(std::ostream* out, std::string text) {
  if (out) *out << text << "\r\n";
  return text;
}

}  // namespace RowText
