#include "ladrix/chain_index.h"

namespace ladrix {

void ChainIndex::reset() {
  first_ = 0;
  records_.clear();
  words_.clear();
  firstPosition_.clear();
}

void ChainIndex::append(const RecordFile& file, int32_t record) {
  // A chain longer than the file has records runs in a circle.
  if (size() >= file.recordCount()) throw RecordFileError("record chain does not end");
  records_.push_back(record);
  words_.push_back(file.get<int32_t>(record, word_));
  firstPosition_.try_emplace(words_.back(), size());
}

void ChainIndex::sync(const RecordFile& file) {
  int32_t slot[2] = {};
  file.readBytes(slotByte_, slot, sizeof slot);
  const auto [first, last] = slot;
  // Only a last of 0 marks an empty chain; a negative one leaves the chain as its links run.
  if (first <= 0 || last == 0) {
    reset();
    return;
  }
  try {
    int32_t from = 0;  // the record whose forward link leads on
    if (first == first_ && !records_.empty()) {
      from = records_.back();
    } else {
      reset();
      append(file, file.checkedRecord(first));
      first_ = first;
      from = first;
    }
    for (int32_t next = file.get<int32_t>(from, kForwardLinkOffset); next != 0;
         next = file.get<int32_t>(from, kForwardLinkOffset)) {
      from = file.checkedRecord(next);
      append(file, from);
    }
  } catch (const RecordFileError&) {
    reset();  // the next look-up walks the chain again and fails the same way
    throw;
  }
}

int32_t ChainIndex::positionOf(int32_t value) const {
  const auto it = firstPosition_.find(value);
  return it == firstPosition_.end() ? 0 : it->second;
}

}  // namespace ladrix
