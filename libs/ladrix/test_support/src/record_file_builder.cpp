/*
 * Keeps the whole file as one byte string and edits it in place. Record 2 holds the next free
 * record and the load-case count, and new records are taken through reserve, which moves the free
 * number on. Chains and the load-case directory are built on top by writing record numbers into
 * slots and links. Nothing reaches the disk until writeTo.
 */
#include "ladrix_test/record_file_builder.h"

#include <fstream>
#include <stdexcept>

namespace ladrix_test {

Bytes& Bytes::text(std::string_view s, size_t n, char pad) {
  const std::string_view cut = s.substr(0, n);
  data_.append(cut);
  data_.append(n - cut.size(), pad);
  return *this;
}

RecordFileBuilder::RecordFileBuilder() : data_(49 * kRecordSize, '\0') { setNextFree(50); }

RecordFileBuilder& RecordFileBuilder::project(int16_t standard, int16_t structureType, char units, bool comments) {
  set<int16_t>(2, 72, standard);
  set<int16_t>(2, 74, structureType);
  set<char>(2, 76, units);
  set<char>(2, 77, comments ? 1 : 0);
  return *this;
}

// Writing past the end first extends the file with zeros. Records count from 1.
void RecordFileBuilder::put(int32_t record, int32_t offset, std::string_view bytes) {
  const size_t at = position(record, offset);
  if (data_.size() < at + bytes.size()) data_.resize(at + bytes.size(), '\0');
  data_.replace(at, bytes.size(), bytes);
}

int32_t RecordFileBuilder::appendRaw(std::string_view bytes) {
  if (bytes.size() > kRecordSize) throw std::invalid_argument("a record holds 80 bytes");
  const int32_t n = reserve(1);
  put(n, 0, bytes);
  return n;
}

// With 50 free and n = 10 it returns 50, and the next free record becomes 60.
int32_t RecordFileBuilder::reserve(int32_t n) {
  const int32_t first = nextFree();
  setNextFree(first + n);
  put(first + n - 1, kRecordSize - 1, std::string(1, '\0'));  // the file reaches the last record
  return first;
}

int32_t RecordFileBuilder::appendToChain(int32_t slotRecord, int32_t slotOffset, std::string_view payload) {
  if (payload.size() > kRecordSize - 8) throw std::invalid_argument("a payload holds 72 bytes");
  const int32_t n = reserve(1);
  const int32_t first = get<int32_t>(slotRecord, slotOffset);
  const int32_t last = get<int32_t>(slotRecord, slotOffset + 4);
  // The slot's old last record becomes the back link, so it must be read before the slot is
  // updated below.
  set<int32_t>(n, 0, last);
  set<int32_t>(n, 4, 0);
  put(n, 8, payload);
  // Two zeros mean an empty chain, and the new record becomes its first; otherwise the old last
  // record gets a forward link to it.
  if (first == 0 && last == 0)
    set<int32_t>(slotRecord, slotOffset, n);
  else
    set<int32_t>(last, 4, n);
  set<int32_t>(slotRecord, slotOffset + 4, n);
  return n;
}

int32_t RecordFileBuilder::addLoadCase(std::string_view title) {
  const int32_t block = reserve(10);
  // At most 79 characters and a closing zero fill the 80-byte record.
  if (!title.empty()) put(block, 0, Bytes().text(title, 79, '\0').byte('\0'));
  addLoadCaseAt(block);
  return block;
}

int32_t RecordFileBuilder::addLoadCaseAt(int32_t block) {
  const int32_t lc = loadCaseCount() + 1;
  enterLoadCase(block, lc);
  set<int32_t>(2, 12, lc);
  return lc;
}

void RecordFileBuilder::enterLoadCase(int32_t block, int32_t lc) {
  // The first part runs on from byte 160 (into record 4 in loading files); the link follows it.
  if (lc <= directorySlots_) return set<int32_t>(3, 4 * (lc - 1), block);
  // Continuation records hold 19 cases each and end with the link to the next one.
  const int32_t index = (lc - directorySlots_ - 1) / 19, slot = (lc - directorySlots_ - 1) % 19;
  // With 39 first slots, case 40 gives index 0, slot 0 and case 59 gives index 1, slot 0. The loop
  // keeps the place of the last link followed, so that a new record can be hooked in there.
  int32_t linkRecord = 3, linkOffset = 4 * directorySlots_;
  int32_t continuation = get<int32_t>(linkRecord, linkOffset);
  for (int32_t k = 0; k < index; ++k) {
    linkRecord = continuation;
    linkOffset = 76;
    continuation = get<int32_t>(continuation, 76);
  }
  // Slot 0 is the first case of a continuation record that does not exist yet. This relies on
  // cases being entered in rising order.
  if (slot == 0) {
    continuation = reserve(1);
    set<int32_t>(linkRecord, linkOffset, continuation);
  }
  set<int32_t>(continuation, 4 * slot, block);
}

void RecordFileBuilder::writeTo(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data_.data(), static_cast<std::streamsize>(data_.size()));
  // Testing the stream once here catches a failed open as well as a failed write.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace ladrix_test
