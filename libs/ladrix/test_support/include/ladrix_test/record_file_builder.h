#pragma once
// Builds record files byte by byte for test fixtures, independently of the libraries that read them:
// 80-byte records numbered from 1, data records with backward and forward links, chains listed in
// directory slots, the load-case directory with its continuation records.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ladrix_test {

// Little-endian bytes laid out field by field: Bytes().i32(7).f32(1.5f).text("AB", 4).
class Bytes {
public:
  Bytes& i16(int16_t v) { return raw(&v, sizeof v); }
  Bytes& i32(int32_t v) { return raw(&v, sizeof v); }
  Bytes& f32(float v) { return raw(&v, sizeof v); }
  Bytes& byte(char c) { return raw(&c, 1); }
  // The first n characters of s, padded with pad.
  Bytes& text(std::string_view s, size_t n, char pad = ' ');
  Bytes& zeros(size_t n) { data_.append(n, '\0'); return *this; }
  Bytes& raw(const void* p, size_t n) { data_.append(static_cast<const char*>(p), n); return *this; }
  const std::string& str() const { return data_; }
  operator std::string_view() const { return data_; }

private:
  std::string data_;
};

// The value at record/offset of a file's bytes (zero past their end).
template <class T> T valueAt(std::string_view bytes, int32_t record, int32_t offset) {
  T v{};
  const size_t at = static_cast<size_t>(record - 1) * 80 + static_cast<size_t>(offset);
  if (record >= 1 && at + sizeof v <= bytes.size()) std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

class RecordFileBuilder {
public:
  static constexpr int32_t kRecordSize = 80;

  // A file of records 1 to 49 (zero) whose next free record is 50, as a new loading file starts.
  RecordFileBuilder();

  int32_t nextFree() const { return get<int32_t>(2, 0); }
  int32_t loadCaseCount() const { return get<int32_t>(2, 12); }

  // Design standard, structure type, unit letter and comments flag of record 2.
  RecordFileBuilder& project(int16_t standard, int16_t structureType, char units, bool comments);

  // The directory's first part holds this many entries from byte 160 on, then the link to the first
  // continuation record (39 in loading files, 26 in guyed-mast output files).
  RecordFileBuilder& loadCaseDirectory(int32_t firstSlots) {
    directorySlots_ = firstSlots;
    return *this;
  }

  // A raw record (no links) at the next free record; returns its number.
  int32_t appendRaw(std::string_view bytes);
  // n consecutive records at the next free record, left zero; returns the first.
  int32_t reserve(int32_t n);
  // A data record holding payload, linked at the end of the chain whose slot is at record/offset.
  int32_t appendToChain(int32_t slotRecord, int32_t slotOffset, std::string_view payload);
  // A 10-record load-case block entered in the directory (continuation records as needed); returns
  // the block record and raises the load-case count.
  int32_t addLoadCase(std::string_view title = {});
  // Enters block (another case's, say) as the next load case and raises the count; returns the case.
  int32_t addLoadCaseAt(int32_t block);

  // Raw access, for fields and for damaging a file on purpose.
  void put(int32_t record, int32_t offset, std::string_view bytes);
  template <class T> void set(int32_t record, int32_t offset, T v) {
    put(record, offset, std::string_view(reinterpret_cast<const char*>(&v), sizeof v));
  }
  template <class T> T get(int32_t record, int32_t offset) const { return valueAt<T>(data_, record, offset); }
  // Cuts the file after byte n.
  void truncate(size_t n) { data_.resize(n); }

  const std::string& bytes() const { return data_; }
  void writeTo(const std::string& path) const;

private:
  static size_t position(int32_t record, int32_t offset) { return static_cast<size_t>(record - 1) * kRecordSize + offset; }
  void setNextFree(int32_t n) { set<int32_t>(2, 0, n); }
  void enterLoadCase(int32_t block, int32_t lc);

  std::string data_;
  int32_t directorySlots_ = 39;
};

}  // namespace ladrix_test
