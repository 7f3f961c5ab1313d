// The line grammar of a RISA Tower input file: the private work copy with its line ends made
// alike, key-value lines, and the engine that reads a section as a table of keys.
#pragma once

#include "unique_file.h"
#include "whole_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class Prompter;

namespace modReadRisaInput {

// An input file: a real one holds a few MB at the most.
inline constexpr platform::FileKind kInputFile{"RISA Tower input", std::uintmax_t{64} << 20};

// The input's lines, each line end (CR LF, CR alone or LF alone) made one, kept in a private
// temporary file that goes with this object whatever happened; a user's file is never touched.
// The copy is read once: the readers, which each go through it from its first line, read its
// bytes kept here, line by line, so that nothing but the copy grows with the input.
class WorkCopy {
public:
  // Throws VB::Error 53 when the input cannot be read or is refused (not a regular file, or far
  // larger than any input), 75 when the copy cannot be written.
  explicit WorkCopy(const std::filesystem::path& input);
  WorkCopy(const WorkCopy&) = delete;
  WorkCopy& operator=(const WorkCopy&) = delete;

  const std::filesystem::path& path() const { return file_.path(); }
  // Back to the first line, as the driver sets it before every reader.
  void rewind() { at_ = 0; }
  // The next line, without its CR LF; nothing at the end of the file. A line read stays valid as
  // long as the copy.
  std::optional<std::string_view> readLine();
  // The next line; reading past the end of the file is error 62.
  std::string_view nextLine();
  // No line left to read.
  bool atEnd() const { return at_ >= text_.size(); }
  // A place to come back to after reading ahead.
  size_t position() const { return at_; }
  void seek(size_t at) { at_ = at; }

private:
  std::string text_;  // the copy's bytes, each line ending with CR LF; read before the copy is made
  platform::UniqueFile file_;
  size_t at_ = 0;     // where the next line begins in text_
};

// The work copy of the input, or nothing after the standard message of CopyFile.
std::optional<WorkCopy> CopyFile(Prompter& prompter, const std::filesystem::path& input);

// The value of a key-value line: the text after its first "=" (the whole line without one), a
// number when it reads as a decimal number, else the text as it stands.
using RisaValue = std::variant<double, std::string>;
RisaValue GetValueAfterEqual(std::string_view line);
// A value for a text field: a number in its shortest decimal form.
std::string AsText(const RisaValue& value);
// A value for a numeric field: a text is a type mismatch (error 13).
double AsNumber(const RisaValue& value);
int16_t AsInteger(const RisaValue& value);  // half to the even neighbour, error 6 out of range

// 1-based position of sought in text, with case; 0 when absent.
int16_t FindSubstringPos(std::string_view text, std::string_view sought);
// The smallest whole number not below the value.
double RoundUpToInteger(double value);

// One key of a section: a line holding the key (anywhere, with case) goes to its handler. The
// key's text outlives its table (the sections' keys are literals).
struct SectionKey {
  std::string_view key;
  std::function<void(std::string_view line)> handle;
};

// The keys of a section in the order they are tried, with a tree of their characters, so that
// finding the first key a line holds takes one walk along the line rather than a search of it
// for every key.
class KeyTable {
public:
  KeyTable(std::initializer_list<SectionKey> keys) : KeyTable(std::vector<SectionKey>(keys)) {}
  explicit KeyTable(std::vector<SectionKey> keys);

  // The position in the table of the first key that the line holds; npos for a line with none.
  size_t firstHeld(std::string_view line) const;
  const SectionKey& operator[](size_t position) const { return keys_[position]; }

  static constexpr size_t npos = static_cast<size_t>(-1);

private:
  std::vector<SectionKey> keys_;
  // The tree's nodes, the root first, each a row of its next nodes by the class of the character
  // (0 for none): the characters of no key are class 0, every other character has its own.
  std::array<uint16_t, 256> classOf_{};
  size_t classes_ = 1;
  std::vector<int32_t> next_;
  std::vector<size_t> firstKey_;  // by node: the first key ending there
  size_t shortest_ = 0;            // the length of the shortest key
  // The search by pairs of characters, with a shortest key of two or more: by the hash of the
  // pair ending shortest_ characters from a place, how far on from that place a key can begin
  // at the earliest.
  std::vector<uint8_t> skip_;
  // The first key beginning at the line's position, or npos, at most first.
  size_t firstAt(std::string_view line, size_t at, size_t first) const;
};

// The handler of the first key of the table that the line holds, run; false for a line with none.
bool MatchKey(const KeyTable& keys, std::string_view line);

// Reads the lines of one record of a record group: while the current line begins with
// linePrefix and does not begin with nextOpening (the opening line of the next record), the next
// line becomes current and goes to MatchKey. The line that ended the record stays current, as
// the first line of the next one; the file's end also ends it.
void ReadRecordLines(WorkCopy& file, std::string_view& current, std::string_view linePrefix,
                     std::string_view nextOpening, const KeyTable& keys);

// The record count of a section's count line: the number after its first "=", 0 when there is
// none or it is not a number.
int16_t RecordCount(std::string_view line);

// From the current line on, reads until a line begins with countKey (or the file ends) and gives
// the count of that line, which stays current.
int16_t ReadRecordCount(WorkCopy& file, std::string_view& current, std::string_view countKey);

// Reads the lines of record number of a group whose records open with opening followed by their
// number: each next line becomes current and goes to MatchKey, until the opening line of the next
// record (which stays current) or the end of the file. True when the next record's opening was
// reached.
bool ReadNumberedRecord(WorkCopy& file, std::string_view& current, std::string_view opening, int16_t number,
                        const KeyTable& keys);

// The message of a failing section and the line it failed on, as one line of importErrors.
void AddImportError(std::string& importErrors, std::string_view message, std::string_view line);

// Reads lines from the work copy's position: each line goes to the handler of the first key of
// the table that it holds (a line with none is skipped); reading stops after a line holding
// stopKey (when given) or at the end of the file. A failing handler appends the section's
// message, the line and CR LF to importErrors and ends the reading; without a message the
// failure reaches the caller.
void ReadKeyedLines(WorkCopy& file, const KeyTable& keys, std::string_view stopKey,
                    std::string_view failureMessage, std::string& importErrors);

}  // namespace modReadRisaInput
