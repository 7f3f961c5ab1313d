// The entry file of the antenna and mount databases: the whole text enciphered byte by byte with
// the format's key, a type line and one member line per member, fields split at "," and lines at
// LF. Files are read and written whole, never line by line, since enciphered bytes take any value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace modEncryption {

// Byte k of the text XOR byte (k + 1) mod m of the key (k from 0): both directions are the same
// call, and the result is as long as the text.
std::string CryptText(std::string_view text, std::string_view key);

}  // namespace modEncryption

namespace AntennaDBFile {

// The key of the entry file format, shared by every reader and writer: a file written with
// another one does not read.
inline constexpr std::string_view kKey = "Qm7#Vx2kLp9$";

using Fields = std::vector<std::string>;

// Pieces at every delimiter: "a,,b," gives a, "", b and "".
Fields SplitAt(std::string_view text, char delimiter);

// One line of an entry, its fields found at "," as they are asked for: nothing is copied, so that
// a line of any shape costs no more than its text.
class EntryLine {
public:
  explicit EntryLine(std::string_view text) : text_(text) {}
  std::string_view text() const { return text_; }
  // The number of fields: one more than the commas.
  std::size_t size() const;
  // The field, or an empty text past the line's last.
  std::string_view operator[](std::size_t index) const;

private:
  std::string_view text_;
};

// The deciphered lines of an entry, split at LF: the text held once with where each line begins,
// so that an entry of any shape (millions of empty lines) takes a small multiple of its file.
class EntryLines {
public:
  EntryLines() = default;
  explicit EntryLines(std::string plain);
  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }
  // The line, valid while the lines live.
  EntryLine operator[](std::size_t index) const;

private:
  std::string text_;
  std::vector<std::uint32_t> starts_;
};

// The deciphered text of the file in one read; error 53 when it cannot be opened or read, or is
// refused (not a regular file, or far larger than any entry).
std::string ReadPlainText(const std::filesystem::path& path);
// The deciphered lines; a text without a LF is one line, one ending in LF has an empty last line.
EntryLines ReadLines(const std::filesystem::path& path);
// The plain text enciphered as the file's whole content, written beside the file and renamed over
// it; on a failure (VB error 75) the file keeps what it held.
void WritePlainText(const std::filesystem::path& path, std::string_view plain);

// The field or an empty text past the end of the line.
const std::string& FieldOr(const Fields& fields, std::size_t index);

}  // namespace AntennaDBFile
