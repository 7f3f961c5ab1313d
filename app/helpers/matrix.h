// A matrix of doubles indexed from 0 in both dimensions, whose row 0 and column 0 are unused and
// zero: rows 1..m and columns 1..n hold the values.
#pragma once

#include <cstddef>
#include <vector>

class Matrix {
public:
  // Upper bounds of the two dimensions (the matrix holds indices 0..rows, 0..cols).
  Matrix(int rows, int cols) : rows_(rows), cols_(cols), values_((rows + 1) * (cols + 1), 0.0) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  double& operator()(int r, int c) { return values_[index(r, c)]; }
  double operator()(int r, int c) const { return values_[index(r, c)]; }
  bool operator==(const Matrix&) const = default;

private:
  size_t index(int r, int c) const { return size_t(r) * size_t(cols_ + 1) + size_t(c); }
  int rows_;
  int cols_;
  std::vector<double> values_;
};
