// Outside the G group the two exposure-factor tables of a load case share one chain of the
// loading file, and a row of the second table can be byte for byte a row of the first. A project
// file therefore ends the comment record of each of these rows with a character that names its
// table. Loading files for the outside programs keep no comment records, so nothing they read
// changes; a file written without the tags reads as it always did.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ExposureTags {

enum class Table : char {
  Untagged = 0,
  First = '\x01',   // the table written through WriteExposureFactor
  Second = '\x02',  // the table written through WriteExposureFactorG
};

// The last of the comment record's 80 characters.
inline constexpr std::size_t kTagAt = 79;

// The comment text a project file keeps for a row of the table: the row's text cut or padded with
// blanks to kTagAt characters, then the tag.
inline std::string Tagged(std::string_view text, Table table) {
  std::string out(text.substr(0, kTagAt));
  out.resize(kTagAt, ' ');
  out += static_cast<char>(table);
  return out;
}

// The table that a record's comment text (at least kTagAt + 1 characters) names.
inline Table TagOf(const char* text) {
  const char c = text[kTagAt];
  if (c == static_cast<char>(Table::First)) return Table::First;
  if (c == static_cast<char>(Table::Second)) return Table::Second;
  return Table::Untagged;
}

}  // namespace ExposureTags
