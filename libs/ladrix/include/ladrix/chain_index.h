#pragma once
// The records of one table chain and one int32 word of each, read once and then kept in step with the
// file: rows appended at the chain's end are taken in on the next look-up, and a changed first record
// reads the chain again. Whoever rewrites the links or the indexed words of rows already in the chain
// (a sort) resets the index.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ladrix/record_file.h"

namespace ladrix {

class ChainIndex {
public:
  // The chain whose first/last pair is at file byte slotByte, each row with its word at record offset word.
  ChainIndex(int64_t slotByte, int32_t word) : slotByte_(slotByte), word_(word) {}

  // Brings the index in step with the file. Throws RecordFileError where a walk of the chain would:
  // a link outside the file or a chain that does not end.
  void sync(const RecordFile& file);
  void reset();

  int32_t size() const { return static_cast<int32_t>(records_.size()); }
  int32_t record(int32_t position) const { return records_[static_cast<size_t>(position - 1)]; }
  int32_t word(int32_t position) const { return words_[static_cast<size_t>(position - 1)]; }
  // 1-based position of the first row whose word is value; 0 when none.
  int32_t positionOf(int32_t value) const;

private:
  void append(const RecordFile& file, int32_t record);

  int64_t slotByte_;
  int32_t word_;
  int32_t first_ = 0;
  std::vector<int32_t> records_, words_;
  std::unordered_map<int32_t, int32_t> firstPosition_;
};

}  // namespace ladrix
