// Lookups, the property sort and the row writer of the model collections.
#pragma once

#include "model_collection.h"
#include "vb_rules.h"

#include <ostream>
#include <string>
#include <string_view>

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
  ModelCollection<T> sorted;
  for (int32_t i = 1; i <= collection.Count(); ++i) {
    const auto& object = collection.item(i);
    const std::string k = PropertyText(*object, propertyName);
    const double kValue = VB::Val(k);
    int32_t before = 1;
    for (; before <= sorted.Count(); ++before) {
      const std::string f = PropertyText(*sorted.item(before), propertyName);
      const bool stops = !isNumeric     ? VB::StrComp(f, k) > 0
                         : isDescending ? VB::Val(f) < kValue
                                        : VB::Val(f) > kValue;
      if (stops) break;
    }
    sorted.Insert(before, object, collection.keyAt(i));
  }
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
