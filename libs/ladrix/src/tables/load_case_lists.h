#pragma once
// The in-memory lists of the per-load-case tables and values, kept by load-case number so that a load
// case read out of order, or not read at all, never lends its place to another one.

#include "table_pattern.h"

template <class T> void CLadrix::keepEntry(LoadCaseEntries<T>& entries, int32_t lc, const T& value) {
  if (entries.size() < static_cast<size_t>(lc)) entries.resize(static_cast<size_t>(lc));
  entries[static_cast<size_t>(lc - 1)] = {true, value};
}

template <class T> int32_t CLadrix::entryAt(const LoadCaseEntries<T>& entries, int32_t lc, T& out) {
  if (CheckLC(lc) < 0) return -2;
  if (static_cast<size_t>(lc) > entries.size() || !entries[static_cast<size_t>(lc - 1)].read) return -1;
  out = entries[static_cast<size_t>(lc - 1)].value;
  return 0;
}
