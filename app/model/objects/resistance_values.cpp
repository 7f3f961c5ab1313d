#include "resistance_values.h"

#include "model_collection.h"
#include "vb_rules.h"

clsResistValuesCollect::Item clsResistValuesCollect::Add(const clsResistanceValues& values, const std::string& sKey) {
  auto record = std::make_shared<clsResistanceValues>(values);
  if (!sKey.empty() && !byKey_.emplace(VB::UCase(sKey), record).second) throw DuplicateKeyError();
  items_.push_back(record);
  keys_.push_back(sKey);
  return record;
}

std::size_t clsResistValuesCollect::checked(int32_t index) const {
  if (index < 1 || index > Count()) throw VB::Error(9);
  return static_cast<std::size_t>(index) - 1;
}

const clsResistValuesCollect::Item& clsResistValuesCollect::item(int32_t index) const { return items_[checked(index)]; }

const clsResistValuesCollect::Item& clsResistValuesCollect::item(std::string_view key) const {
  const auto at = key.empty() ? byKey_.end() : byKey_.find(VB::UCase(key));
  if (at == byKey_.end()) throw VB::Error(5);
  return at->second;
}

const clsResistanceValues* clsResistValuesCollect::Find(std::string_view key) const {
  const auto at = key.empty() ? byKey_.end() : byKey_.find(VB::UCase(key));
  return at == byKey_.end() ? nullptr : at->second.get();
}

const std::string& clsResistValuesCollect::keyAt(int32_t index) const { return keys_[checked(index)]; }

void clsResistValuesCollect::Remove(int32_t index) {
  const std::size_t at = checked(index);
  if (!keys_[at].empty()) byKey_.erase(VB::UCase(keys_[at]));
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
}

void clsResistValuesCollect::Remove(std::string_view key) {
  const clsResistanceValues* record = Find(key);
  if (!record) throw VB::Error(5);
  for (std::size_t k = 0; k < items_.size(); ++k)
    if (items_[k].get() == record) return Remove(static_cast<int32_t>(k + 1));
}

void clsResistValuesCollect::Clear() {
  items_.clear();
  keys_.clear();
  byKey_.clear();
}
