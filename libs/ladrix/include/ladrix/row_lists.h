#pragma once
// The Size and At accessors of the row lists that the loading-file store and the output readers
// hold: a list of rows, a list of them per load case, and per load case one per level. Row indexes
// are 0-based, load cases and levels 1-based; nothing outside the held lists is reached: a list not
// held has 0 rows, and a row outside the rows held gives -1.
//
// check is the caller's own check of the load case, returned as it is when it is not 0: the callers
// differ in the codes their checks give.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ladrix {

template <class Rec> int32_t rowCount(const std::vector<Rec>& rows) { return static_cast<int32_t>(rows.size()); }

template <class Rec> int32_t rowAt(const std::vector<Rec>& rows, int32_t i, Rec& out) {
  if (i < 0 || i >= rowCount(rows)) return -1;
  out = rows[static_cast<size_t>(i)];
  return 0;
}

// Element k (1-based) of a list of lists, or null when fewer are held.
template <class List> const typename List::value_type* element(const List& list, int32_t k) {
  return k >= 1 && static_cast<size_t>(k) <= list.size() ? &list[static_cast<size_t>(k) - 1] : nullptr;
}

template <class Rec> int32_t caseRowCount(const std::vector<std::vector<Rec>>& lists, int32_t lc, int32_t check) {
  if (check != 0) return check;
  const auto* rows = element(lists, lc);
  return rows ? rowCount(*rows) : 0;
}

template <class Rec>
int32_t caseRowAt(const std::vector<std::vector<Rec>>& lists, int32_t lc, int32_t i, Rec& out, int32_t check) {
  if (check != 0) return check;
  const auto* rows = element(lists, lc);
  return rows ? rowAt(*rows, i, out) : -1;
}

template <class Rec> int32_t levelCount(const std::vector<std::vector<std::vector<Rec>>>& lists, int32_t lc,
                                        int32_t check) {
  if (check != 0) return check;
  const auto* levels = element(lists, lc);
  return levels ? static_cast<int32_t>(levels->size()) : 0;
}

template <class Rec>
int32_t levelRowCount(const std::vector<std::vector<std::vector<Rec>>>& lists, int32_t lc, int32_t t, int32_t check) {
  if (check != 0) return check;
  const auto* levels = element(lists, lc);
  const auto* rows = levels ? element(*levels, t) : nullptr;
  return rows ? rowCount(*rows) : 0;
}

template <class Rec>
int32_t levelRowAt(const std::vector<std::vector<std::vector<Rec>>>& lists, int32_t lc, int32_t t, int32_t i, Rec& out,
                   int32_t check) {
  if (check != 0) return check;
  const auto* levels = element(lists, lc);
  const auto* rows = levels ? element(*levels, t) : nullptr;
  return rows ? rowAt(*rows, i, out) : -1;
}

}  // namespace ladrix
