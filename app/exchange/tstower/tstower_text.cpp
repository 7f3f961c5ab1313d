/*
 * Builds the lines of a TsTower input file. A record gathers its values as text joined by
 * backquotes, and WriteTo hands the finished line to the output, which ends it with CR LF. Each
 * adding method returns the record itself, so a row can be written as one chain of calls.
 */
#include "tstower_text.h"

#include "vb_rules.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace modExportToTsTower {

void TsTowerText::Line(std::string_view line) {
  text += line;
  text += "\r\n";
}

void TsTowerText::Warn(std::string warning) {
  if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) warnings.push_back(std::move(warning));
}

void TsRecord::Add(std::string_view field) {
  // The count, not the line's length, decides whether a separator is due, so an empty first field
  // keeps its place: an empty text and then 5 give "`5".
  if (fields_++ > 0) line_ += '`';
  line_ += field;
}

TsRecord& TsRecord::Whole(std::int16_t value) {
  // Its decimal digits, as VB::CStr gives them, without a string of its own.
  char digits[8];
  // The longest value, -32768, takes six characters, so the eight are enough and the conversion's
  // error code needs no check.
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  Add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  return *this;
}
TsRecord& TsRecord::Single(float value) {
  Add(VB::CStr(value));
  return *this;
}
TsRecord& TsRecord::Double(double value) {
  Add(VB::CStr(value));
  return *this;
}
TsRecord& TsRecord::Flag(bool value) {
  Add(VB::CStr(value));
  return *this;
}
TsRecord& TsRecord::Fixed(std::string_view text) {
  Add(text);
  return *this;
}
TsRecord& TsRecord::Repeat(std::string_view text, int count) {
  for (int i = 0; i < count; ++i) Add(text);
  return *this;
}

TsRecord& TsRecord::Fields(const TsRecord& other) {
  // Add would count an empty record as one blank field and shift the fields after it.
  if (other.fields_ == 0) return *this;
  Add(other.line_);
  // Add has counted the whole joined line as one field, so the others are counted here: 2 fields
  // here and 3 there give 2 + 1 + 2 = 5.
  fields_ += other.fields_ - 1;
  return *this;
}

TsRecord& TsRecord::Text(std::string_view text, TsTowerText& out) {
  if (std::none_of(text.begin(), text.end(), [](char c) { return c == '`' || c == '\r' || c == '\n'; })) {
    Add(text);
    return *this;
  }
  std::string clean(text);
  bool replaced = false;
  for (char& c : clean)
    if (c == '`' || c == '\r' || c == '\n') {
      c = ' ';
      replaced = true;
    }
  if (replaced)
    out.Warn("The text \"" + clean + "\" held a backquote or a line break; each was written as a blank.");
  Add(clean);
  return *this;
}

void TsRecord::WriteTo(TsTowerText& out) const { out.Line(line_); }

}  // namespace modExportToTsTower
