// The two-index arrays of the cable-network analysis: both indices from 0 to their upper bounds,
// entry 0 kept empty by the callers; an index outside the bounds is error 9, as the analysis
// relies on it to stop on results that do not fit.
#pragma once

#include "vb_rules.h"

#include "virudud/g_structures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace cable_network {

template <class T> class Array2 {
public:
  // All entries new and zero.
  void ReDim(std::int32_t upper1, std::int32_t upper2) {
    if (upper1 < 0 || upper2 < 0) throw VB::Error(9);
    upper1_ = upper1;
    upper2_ = upper2;
    data_.assign(static_cast<std::size_t>(upper1 + 1) * static_cast<std::size_t>(upper2 + 1), T{});
  }
  // The second index grows or shrinks; entries inside both bounds keep their values.
  void ReDimPreserve(std::int32_t upper2) {
    Array2 grown;
    grown.ReDim(upper1_, upper2);
    for (std::int32_t i = 0; i <= upper1_; ++i)
      for (std::int32_t j = 0; j <= std::min(upper2, upper2_); ++j) grown(i, j) = (*this)(i, j);
    *this = std::move(grown);
  }
  std::int32_t UBound1() const { return upper1_; }
  std::int32_t UBound2() const { return upper2_; }
  T& operator()(std::int32_t i, std::int32_t j) { return data_[place(i, j)]; }
  const T& operator()(std::int32_t i, std::int32_t j) const { return data_[place(i, j)]; }

private:
  std::size_t place(std::int32_t i, std::int32_t j) const {
    if (i < 0 || i > upper1_ || j < 0 || j > upper2_) throw VB::Error(9);
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(upper2_ + 1) + static_cast<std::size_t>(j);
  }
  std::int32_t upper1_ = 0;
  std::int32_t upper2_ = 0;
  std::vector<T> data_ = std::vector<T>(1);
};

// A node's place: x, y, z of "NETWORK NODES" columns 2 to 4 and the node number of column 1.
struct NodePos {
  float Y = 0;
  float X = 0;
  float Z = 0;
  std::int16_t node = 0;
};

using ElementForce = virudud::g_structures::ElementForce;
using SupportAction = virudud::g_structures::SupportAction;

}  // namespace cable_network
