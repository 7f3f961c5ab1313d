// How the TsTower import reads its input: the file's lines with a read position, the search for a
// section head, records split at the backquote, the two ways a field becomes a number, and the two
// ways a section reader reports a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vb_rules.h"

class Prompter;

namespace modImportTsTowerFile {

class TsTowerInput {
public:
  // The lines of the text; CR LF, LF and CR all end a line, and a last line needs no end.
  explicit TsTowerInput(std::string text);
  // The whole file; one that cannot be read, or is refused (not a regular file, or far larger than
  // any input), is error 53.
  static TsTowerInput FromFile(const std::filesystem::path& path);

  // Back to the first line, as the driver sets it before every reader.
  void rewind();
  bool atEnd() const { return next_ >= lineCount(); }
  // The next line, which becomes the current one; past the end is error 62.
  const std::string& nextLine();
  // The line read last (empty before the first read).
  const std::string& current() const { return current_; }
  // From the current line on (after a rewind, from the first line), reads up to the first line
  // that begins with head without regard to case; error 62 when the file ends first, the last
  // line then being the current one. A head begins with a star.
  void findSection(std::string_view head);

private:
  std::size_t lineCount() const { return starts_.size() - 1; }
  std::string_view lineAt(std::size_t i) const;
  std::string text_;
  // Where each line begins in text_, and last the text's end: every reader walks the lines again
  // from the first, so they are never copied but to become the current one. 32 bits are room for
  // any input that is read, and keep the index within a small multiple of the text.
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> starred_;  // the lines that begin with a star, as every head does
  std::size_t next_ = 0;
  std::string current_;
};

// Whether the line begins with head without regard to case, as the line upper-cased would; head
// is upper case ASCII, which no upper-cased character outside ASCII can equal.
bool BeginsWithHead(std::string_view line, std::string_view head);

// The count line after a section head, read and cleaned: its value halves to the even neighbour,
// nothing when it is no number (the section then adds nothing, silently).
std::optional<std::int16_t> ReadCountLine(TsTowerInput& file);

// A record's fields: the line with its blanks compacted, cut at every backquote.
std::vector<std::string> SplitRecord(std::string_view line);
// Field i, counted from 0; a record without it is error 9.
const std::string& Field(const std::vector<std::string>& fields, std::size_t i);

// The fields of SplitRecord as views of the record's own compacted text, for the sections of a
// record a member or a panel: a reader splitting line after line into one keeps its room.
class RecordFields {
public:
  RecordFields() = default;
  explicit RecordFields(std::string_view line) { Split(line); }
  void Split(std::string_view line);
  std::size_t size() const { return count_; }
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1] + 1;
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }

private:
  std::string text_;
  // Where each of the count_ fields ends in text_, at its backquote or the end; kept as long as
  // the longest record read, one more than its characters, and never shrunk.
  std::vector<std::size_t> ends_;
  std::size_t count_ = 0;
};
std::string_view Field(const RecordFields& fields, std::size_t i);

// The number the field begins with, 0 when it begins with none.
double LeadingNumber(std::string_view field);
// The field as a number, error 13 when it is not one.
double StrictNumber(std::string_view field);
// A whole 16-bit number, halves to the even neighbour; error 6 outside the range.
std::int16_t Whole(double value);

// An orientation of the file in the tables' terms: the file's angles are the tables' turned by 90
// degrees (the export writes |x| + 90), so 90 is taken off, within 0 to 360.
float TablesOrientation(double fileAngle);

// Appends to a collection of the table file, whose rows are counted in 16 bits: one beyond
// 32767 is error 6 and is not added, so that no input can grow the model without bound.
template <class Collection, class Item>
void AppendRow(Collection& collection, Item&& item) {
  if (collection.Count() >= 32767) throw VB::Error(6);
  collection.Add(std::forward<Item>(item));
}

// The parse-error style: the reader's message, the line it was reading and CR LF.
void AppendParseError(std::string& errors, std::string_view message, std::string_view line);

// The message style: a reader that traps its errors, reported under its own name.
inline constexpr std::string_view kModule = "modImportTsTowerFile";

}  // namespace modImportTsTowerFile
