// One free-format data line: values separated by commas, blanks or tabs, a comment after "/", and
// repeats written r*c (r copies of c) or r* (r empty values).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace General {

struct DataLine {
  std::vector<std::string> values{std::string()};  // one empty text when the line has none
  int16_t count = 0;
  std::string comment;
};

// A repeat count that is no number, values beyond a 16-bit count, or repeats copying more text
// than 32767 values of 16 characters hold end the parse there with the values read so far. Time
// and memory grow with the line and no faster.
DataLine ParseDataLine(std::string_view line);

}  // namespace General
