#include "sort_table_choice.h"

#include <algorithm>

namespace {

// After removing entry k: the entry now at k, or the last one when k was last.
int AfterRemoval(int k, std::size_t size) {
  if (size == 0) return -1;
  return std::min(k, static_cast<int>(size) - 1);
}

}  // namespace

SortTableChoice::SortTableChoice(std::vector<std::string> columns) : cols_(std::move(columns)) {
  std::sort(cols_.begin(), cols_.end());
  colsIndex_ = cols_.empty() ? -1 : 0;
}

void SortTableChoice::SelectCol(int index) {
  if (index >= -1 && index < static_cast<int>(cols_.size())) colsIndex_ = index;
}

void SortTableChoice::SelectKey(int index) {
  if (index >= -1 && index < static_cast<int>(keys_.size())) keysIndex_ = index;
}

void SortTableChoice::ToKey() {
  if (colsIndex_ < 0) return;
  keys_.push_back(cols_[static_cast<std::size_t>(colsIndex_)]);
  keysIndex_ = static_cast<int>(keys_.size()) - 1;
  cols_.erase(cols_.begin() + colsIndex_);
  colsIndex_ = AfterRemoval(colsIndex_, cols_.size());
}

void SortTableChoice::ToCol() {
  if (keysIndex_ < 0) return;
  const std::string key = keys_[static_cast<std::size_t>(keysIndex_)];
  cols_.insert(std::upper_bound(cols_.begin(), cols_.end(), key), key);
  colsIndex_ = static_cast<int>(cols_.size()) - 1;
  keys_.erase(keys_.begin() + keysIndex_);
  keysIndex_ = AfterRemoval(keysIndex_, keys_.size());
}
