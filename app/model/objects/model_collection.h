// An ordered collection of shared model objects, read by 1-based position or by enumeration;
// an object may carry a text key, unique without regard to letter case.
#pragma once

#include "vb_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline VB::Error DuplicateKeyError() {
  return VB::Error(457, "This key is already associated with an element of this collection");
}

template <class T>
class ModelCollection {
public:
  using Item = std::shared_ptr<T>;

private:
  struct Entry {
    Item item;
    std::string key;
  };

public:

  // Appends the object, under the key when it is not empty; a key already present is error 457
  // and the collection stays as it was.
  const Item& Add(Item item, std::string_view key = {}) { return Insert(Count() + 1, item, key); }
  // Puts the object before position `before` (Count() + 1 appends).
  const Item& Insert(int32_t before, Item item, std::string_view key = {}) {
    if (before < 1 || before > Count() + 1) throw VB::Error(9);
    std::string folded = VB::UCase(key);
    if (!key.empty() && keys_.count(folded) != 0) throw DuplicateKeyError();
    const size_t at = size_t(before) - 1;
    const bool appended = at == entries_.size();
    const auto inserted = entries_.insert(entries_.begin() + ptrdiff_t(at), Entry{std::move(item), std::string(key)});
    if (!key.empty()) keys_.emplace(std::move(folded), at);
    if (appended && settled_ == at) settled_ = entries_.size();
    if (!appended) settled_ = std::min(settled_, at);
    return inserted->item;
  }

  int32_t Count() const { return int32_t(entries_.size()); }
  // Position 1 to Count(), else error 9; an absent key is error 5.
  const Item& item(int32_t index) const { return entries_[checked(index)].item; }
  const Item& item(std::string_view key) const {
    const int32_t index = findKey(key);
    if (index == 0) throw VB::Error(5);
    return item(index);
  }
  // The key the object at that position was added under, empty for none.
  const std::string& keyAt(int32_t index) const { return entries_[checked(index)].key; }
  void Remove(int32_t index) {
    const size_t at = checked(index);
    if (!entries_[at].key.empty()) keys_.erase(VB::UCase(entries_[at].key));
    entries_.erase(entries_.begin() + ptrdiff_t(at));
    settled_ = std::min(settled_, at);
  }
  void Remove(std::string_view key) {
    const int32_t index = findKey(key);
    if (index == 0) throw VB::Error(5);
    Remove(index);
  }
  void Clear() {
    entries_.clear();
    keys_.clear();
    settled_ = 0;
  }

  // The position of the last object whose key equals key without regard to case; 0 for none.
  // Keys are unique, so the last is the only one.
  int32_t findKey(std::string_view key) const {
    if (key.empty()) return 0;
    const auto found = keys_.find(VB::UCase(key));
    if (found == keys_.end()) return 0;
    if (found->second >= settled_) settlePositions();
    return int32_t(found->second) + 1;
  }

  class const_iterator {
  public:
    using Inner = typename std::vector<Entry>::const_iterator;
    explicit const_iterator(Inner at) : at_(at) {}
    const Item& operator*() const { return at_->item; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const const_iterator&) const = default;

  private:
    Inner at_;
  };
  const_iterator begin() const { return const_iterator(entries_.begin()); }
  const_iterator end() const { return const_iterator(entries_.end()); }

private:
  size_t checked(int32_t index) const {
    if (index < 1 || index > Count()) throw VB::Error(9);
    return size_t(index) - 1;
  }
  // The positions from settled_ on as the entries now stand, after an insertion or a removal
  // before the end moved them: once for any number of such changes.
  void settlePositions() const {
    for (size_t at = settled_; at < entries_.size(); ++at)
      if (!entries_[at].key.empty()) keys_.find(VB::UCase(entries_[at].key))->second = at;
    settled_ = entries_.size();
  }
  std::vector<Entry> entries_;
  // The keys in upper case, each with its entry's position (from 0): whether one is held and
  // where are known without a walk of the entries. The positions from settled_ on may be out of
  // date; a lookup that meets one brings them up to date.
  mutable std::unordered_map<std::string, size_t> keys_;
  mutable size_t settled_ = 0;
};
