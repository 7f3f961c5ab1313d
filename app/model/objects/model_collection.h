// An ordered collection of shared model objects, read by 1-based position or by enumeration;
// an object may carry a text key, unique without regard to letter case.
#pragma once

#include "vb_rules.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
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
    const auto at = entries_.insert(entries_.begin() + (before - 1),
                                    Entry{std::move(item), std::string(key)});
    if (!key.empty()) keys_.insert(std::move(folded));
    return at->item;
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
    entries_.erase(entries_.begin() + at);
  }
  void Remove(std::string_view key) {
    const int32_t index = findKey(key);
    if (index == 0) throw VB::Error(5);
    Remove(index);
  }
  void Clear() {
    entries_.clear();
    keys_.clear();
  }

  // The position of the last object whose key equals key without regard to case; 0 for none.
  int32_t findKey(std::string_view key) const {
    if (key.empty() || keys_.count(VB::UCase(key)) == 0) return 0;
    for (int32_t i = Count(); i >= 1; --i)
      if (VB::TextEquals(entries_[size_t(i) - 1].key, key)) return i;
    return 0;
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
  std::vector<Entry> entries_;
  // The keys in upper case: whether one is held is known without a walk of the entries.
  std::unordered_set<std::string> keys_;
};
