// Builds an object file of 80-byte records from its layout: the tests of the reader and of its
// users write their files with it.
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

// Records count from 1 and offsets within a record from 0, in bytes. Callers must stay inside the
// number of records given at construction.
class ObjectFileBuilder {
public:
  explicit ObjectFileBuilder(int records) : bytes_(size_t(records) * 80, '\0') {}

  void int32At(int record, int offset, int32_t v) {
    // Written lowest byte first by shifting, so the result does not depend on the machine's byte
    // order; the unsigned cast keeps negative values well defined.
    for (int i = 0; i < 4; ++i) at(record, offset + i) = static_cast<char>((uint32_t(v) >> (8 * i)) & 0xFF);
  }
  void int16At(int record, int offset, int16_t v) {
    at(record, offset) = static_cast<char>(v & 0xFF);
    at(record, offset + 1) = static_cast<char>((uint16_t(v) >> 8) & 0xFF);
  }
  void singleAt(int record, int offset, float v) {
    uint32_t bits;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&bits, &v, 4);
    int32At(record, offset, static_cast<int32_t>(bits));
  }
  void textAt(int record, int offset, std::string_view text) {
    // Nothing is padded, so the bytes after the text stay NUL.
    for (size_t i = 0; i < text.size(); ++i) at(record, offset + int(i)) = text[i];
  }
  void count(int32_t n) { int32At(2, 4, n); }
  // Entries are four bytes each from the start of record 3: object 2 is at offset 4.
  void directory(int object, int32_t nameRecord) { int32At(3, 4 * (object - 1), nameRecord); }
  void object(int nameRecord, std::string_view name, int32_t firstFormula, int32_t firstConnection) {
    textAt(nameRecord, 0, name);
    int32At(nameRecord, 20, firstFormula);
    int32At(nameRecord, 28, firstConnection);
  }
  void link(int record, int32_t next) { int32At(record, 4, next); }

  std::istringstream stream() const { return std::istringstream(bytes_, std::ios::binary); }
  const std::string& bytes() const { return bytes_; }

private:
  char& at(int record, int offset) { return bytes_[size_t(record - 1) * 80 + offset]; }
  std::string bytes_;
};
