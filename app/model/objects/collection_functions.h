// Lookups, the property sort and the row writer of the model collections.
#pragma once

#include "model_collection.h"
#include "vb_rules.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace modCollectionFunc {

// True when an object is held under the key; never fails.
template <class T>
bool isItemExist(const ModelCollection<T>& collection, std::string_view key) {
  const int32_t index = collection.findKey(key);
  return index != 0 && collection.item(index) != nullptr;
}

// The 1-based position of the object under the key (any case), 0 for an empty or absent key.
template <class T>
int32_t GetIndexByKey(const ModelCollection<T>& collection, std::string_view key) {
  return collection.findKey(key);
}

// The same objects ordered by the named property, read as text through PropertyText(object,
// name): numeric orders by the leading number of the text, text order ascending by character
// code whatever isDescending says. Equal values keep their order and every object keeps its own
// key.
template <class T>
ModelCollection<T> SortCollectionByProperty(const ModelCollection<T>& collection,
                                            std::string_view propertyName, bool isNumeric,
                                            bool isDescending) {
  // Each value is read once, and a stable sort keeps equal values in their order.
  struct Entry {
    std::string text;
    double value;
    int32_t position;
  };
  std::vector<Entry> entries;
  entries.reserve(size_t(collection.Count()));
  for (int32_t i = 1; i <= collection.Count(); ++i) {
    std::string text = PropertyText(*collection.item(i), propertyName);
    const double value = isNumeric ? VB::Val(text) : 0;
    entries.push_back({std::move(text), value, i});
  }
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (!isNumeric) return VB::StrComp(a.text, b.text) < 0;
    return isDescending ? a.value > b.value : a.value < b.value;
  });
  ModelCollection<T> sorted;
  for (const Entry& e : entries) sorted.Add(collection.item(e.position), collection.keyAt(e.position));
  return sorted;
}

// The title line before the first object of a non-empty collection, then every object's row.
template <class T>
void WriteTable(const ModelCollection<T>& collection, std::ostream& out) {
  if (collection.Count() == 0) return;
  collection.item(1)->ToStringTitle(&out);
  for (const auto& object : collection) object->ToString(&out);
}

}  // namespace modCollectionFunc
