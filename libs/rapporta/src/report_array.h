// The two-dimensional arrays in which the report's tables travel: rows and columns from 0 to their
// upper bounds, row 0 and column 0 never shown. And the helpers that reshape them.
#pragma once

#include "vb_rules.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

template <class T>
class Array2D {
public:
  Array2D() = default;
  // Rows 0 to rowUpper, columns 0 to columnUpper; a bound below 0 is error 9.
  Array2D(int32_t rowUpper, int32_t columnUpper) {
    if (rowUpper < 0 || columnUpper < 0) throw VB::Error(9);
    rows_ = rowUpper + 1;
    columns_ = columnUpper + 1;
    cells_.assign(size_t(rows_) * size_t(columns_), T{});
  }

  // -1 for an array that was never sized.
  int32_t RowUpper() const { return rows_ - 1; }
  int32_t ColumnUpper() const { return columns_ - 1; }

  // Error 9 outside the bounds.
  T& operator()(int32_t row, int32_t column) { return cells_[indexOf(row, column)]; }
  const T& operator()(int32_t row, int32_t column) const { return cells_[indexOf(row, column)]; }

  bool operator==(const Array2D&) const = default;

private:
  size_t indexOf(int32_t row, int32_t column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) throw VB::Error(9);
    return size_t(row) * size_t(columns_) + size_t(column);
  }

  int32_t rows_ = 0;
  int32_t columns_ = 0;
  std::vector<T> cells_;
};

// A report array of texts.
using ReportArray = Array2D<std::string>;

// Rows 0 to n with the columns unchanged; the cells inside the new bounds keep their texts. An n
// below the old upper row bound cuts the array there and shows the out-of-range message.
void RedimPreserve(ReportArray& A, int16_t n);

// Each run of equal keys in column c keeps its first key and shows the others empty; column 0
// does nothing. Errors show their message and leave the array as far as it got.
void ArrayRemoveDuplicates(ReportArray& A, int16_t c);

// Row 0 empty, then the rows from 1 with an empty row before each row whose key in column c
// differs from the row above. An array with no row below row 0 stays as it is.
void ArrayAddEmptyRowAfterGroup(ReportArray& A, int16_t c);

namespace modCommon {

namespace remove_item_detail {

inline void checkRemoval(int32_t k, int32_t upper) {
  if (k < 0 || k > upper) throw VB::Error(9, "Subscript out of Range");
  if (upper == 0) throw VB::Error(9, "You must pass a resizable array to this function");
}

}  // namespace remove_item_detail

// Removes element k of a one-dimensional array: the elements behind it move one place down and the
// array loses its last place. An index outside the array is error 9; the only element of an array
// cannot go (the array cannot be sized to nothing), also error 9.
template <class T>
void ArrayRemoveItem(std::vector<T>& X, int32_t k) {
  remove_item_detail::checkRemoval(k, int32_t(X.size()) - 1);
  X.erase(X.begin() + k);
}

// Removes column k of a two-dimensional array: in rows 1 up the columns behind it move one to the
// left (row 0 stays) and the array loses its last column. Errors as for one dimension.
template <class T>
void ArrayRemoveItem(Array2D<T>& X, int32_t k) {
  const int32_t last = X.ColumnUpper();
  remove_item_detail::checkRemoval(k, last);
  Array2D<T> out(X.RowUpper(), last - 1);
  for (int32_t r = 0; r <= X.RowUpper(); ++r)
    for (int32_t c = 0; c < last; ++c)
      out(r, c) = std::move(X(r, r >= 1 && c >= k ? c + 1 : c));
  X = std::move(out);
}

}  // namespace modCommon
