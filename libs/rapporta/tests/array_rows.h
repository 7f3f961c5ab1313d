// Report arrays as rows of texts, so that a test compares a whole table at once.
#pragma once

#include "report_array.h"

#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

// Rows 1 up, columns 1 up.
inline Rows ShownRows(const ReportArray& A) {
  Rows rows;
  for (int32_t i = 1; i <= A.RowUpper(); ++i) {
    rows.emplace_back();
    for (int32_t j = 1; j <= A.ColumnUpper(); ++j) rows.back().push_back(A(i, j));
  }
  return rows;
}

// A one-column array of the texts, from row 1.
inline ReportArray ColumnOf(const std::vector<std::string>& texts) {
  ReportArray A(int32_t(texts.size()), 1);
  for (size_t i = 0; i < texts.size(); ++i) A(int32_t(i + 1), 1) = texts[i];
  return A;
}
