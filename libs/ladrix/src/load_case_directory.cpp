#include "ladrix/load_case_directory.h"

namespace ladrix {

void LoadCaseIndex::reset() {
  started_ = false;
  next_ = 0;
  records_.clear();
  seen_.clear();
}

void LoadCaseIndex::appended(int32_t record) {
  if (!started_ || next_ > 0 || record <= 0 || seen_.count(record)) return reset();
  seen_.insert(record);
  records_.push_back(record);
  next_ = 0;
}

bool LoadCaseIndex::reach(const RecordFile& file, size_t index) {
  if (!started_) {
    file.readBytes(directory_.continuationByte, &next_, sizeof next_);
    started_ = true;
  }
  while (records_.size() <= index) {
    if (next_ <= 0) return false;
    const int32_t record = file.checkedRecord(next_);
    const int32_t link = file.get<int32_t>(record, kContinuationLink);
    seen_.insert(record);
    if (link > 0 && seen_.count(link)) throw RecordFileError("load-case directory does not end");
    records_.push_back(record);
    next_ = link;
  }
  return true;
}

int32_t LoadCaseIndex::block(const RecordFile& file, int32_t lc) {
  if (lc < 1) return 0;
  int32_t word = 0;
  if (lc <= directory_.baseEntries) {
    file.readBytes(directory_.firstEntryByte + 4 * int64_t{lc - 1}, &word, sizeof word);
    return word;
  }
  const int64_t k = int64_t{lc} - directory_.baseEntries - 1;
  const auto index = static_cast<size_t>(k / kContinuationEntries);
  if (!reach(file, index)) return 0;
  return file.get<int32_t>(records_[index], static_cast<int32_t>(4 * (k % kContinuationEntries)));
}

int32_t LoadCaseIndex::lastContinuation(const RecordFile& file) {
  while (reach(file, records_.size())) {
  }
  return records_.empty() ? 0 : records_.back();
}

}  // namespace ladrix
