/*
 * Moves column places between two lists, the columns still offered and the chosen sort keys, so
 * that each place sits in exactly one of them. Places count from 1 into the offered names, while
 * the two selections count from 0, with -1 for none. Every move also sets both selections again,
 * so that they stay within the changed lists.
 */
#include "sort_table_choice.h"

#include <algorithm>
#include <numeric>

namespace {

// After removing entry k: the entry now at k, or the last one when k was last.
int AfterRemoval(int k, std::size_t size) {
  if (size == 0) return -1;
  return std::min(k, static_cast<int>(size) - 1);
}

}  // namespace

SortTableChoice::SortTableChoice(std::vector<std::string> columns) : offered_(std::move(columns)) {
  cols_.resize(offered_.size());
  std::iota(cols_.begin(), cols_.end(), 1);
  colsIndex_ = cols_.empty() ? -1 : 0;
}

std::vector<std::string> SortTableChoice::names(const std::vector<std::int32_t>& places) const {
  std::vector<std::string> v;
  for (const std::int32_t p : places) v.push_back(offered_[static_cast<std::size_t>(p - 1)]);
  return v;
}

SortTblAnswer SortTableChoice::Answer() const { return {keys_, opDesc}; }

void SortTableChoice::SelectCol(int index) {
  // An index out of range leaves the old selection; -1 clears it.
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
  const std::int32_t key = keys_[static_cast<std::size_t>(keysIndex_)];
  // The columns stay ascending whatever the order of the keys: key 2 goes between 1 and 3.
  cols_.insert(std::upper_bound(cols_.begin(), cols_.end(), key), key);
  colsIndex_ = static_cast<int>(cols_.size()) - 1;
  keys_.erase(keys_.begin() + keysIndex_);
  keysIndex_ = AfterRemoval(keysIndex_, keys_.size());
}
