// The comma-separated table rows that the model objects write into the table text file: numbers
// in the C locale (a point, at most seven significant digits for single precision), texts
// unquoted. The file's reader splits values at commas, blanks and tabs and takes everything after
// a "/" as the comment, so a text value holding one of them cannot be written.
#pragma once

#include "vb_rules.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace RowText {

// The value itself; a value holding a comma, a blank, a tab or a "/" is error 5, naming the
// value and what it is.
const std::string& Checked(std::string_view what, const std::string& value);

// How a row ends after its values.
enum class RowEnd {
  LastValue,       // 1,2,3
  CommaAndMarker,  // 1,2,3, //  (the marker of a comment, with no comment after it)
};

std::string Join(const std::vector<std::string>& values, RowEnd end);

// Writes text as one line (CR LF, as the table text file has them) when out is given; gives
// text back.
std::string Written(std::ostream* out, std::string text);

}  // namespace RowText
