// The text of a TsTower input file: lines ending CR LF, records of fields joined by a backquote,
// and the forms values take in them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modExportToTsTower {

inline constexpr std::string_view kSectionsTable = "LATTICE PANEL GEOMETRYSECTIONS";

// What the writers produce: the file's text and the warnings met on the way.
struct TsTowerText {
  std::string text;
  std::vector<std::string> warnings;  // each once, in the order met
  void Line(std::string_view line);
  void Warn(std::string warning);
};

// One record; each value is added in its form.
class TsRecord {
public:
  // Room for a member record's fields, the longest the writers make, so that it grows once.
  TsRecord() { line_.reserve(256); }
  TsRecord& Whole(std::int16_t value);
  TsRecord& Single(float value);
  TsRecord& Double(double value);
  TsRecord& Flag(bool value);
  // A fixed text of the format; written as it stands.
  TsRecord& Fixed(std::string_view text);
  // A text from the tables: a backquote, CR or LF would split the record, so each becomes a blank
  // with a warning naming the field.
  TsRecord& Text(std::string_view text, TsTowerText& out);
  // Fixed text repeated count times.
  TsRecord& Repeat(std::string_view text, int count);
  // The fields of another record, after these.
  TsRecord& Fields(const TsRecord& other);
  void WriteTo(TsTowerText& out) const;
  const std::string& Joined() const { return line_; }

private:
  void Add(std::string_view field);
  std::string line_;
  int fields_ = 0;
};

}  // namespace modExportToTsTower
