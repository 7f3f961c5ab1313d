/*
 * Reshapes report tables by building a new array and moving it over the old one, or by clearing
 * cells in place. Errors end in showArrayError within each function, so callers never see an
 * exception from the array's bounds check.
 */
#include "report_array.h"

#include "report_messages.h"

#include <algorithm>

namespace {

void copyRow(const ReportArray& from, int32_t fromRow, ReportArray& to, int32_t toRow) {
  for (int32_t c = 0; c <= from.ColumnUpper(); ++c) to(toRow, c) = from(fromRow, c);
}

void showArrayError(const std::exception& e, std::string_view procedure) {
  modCommon::ShowError(e, procedure, CodeUnit::Module, "modCommon");
}

}  // namespace

void RedimPreserve(ReportArray& A, int16_t n) {
  try {
    if (n < 0) throw VB::Error(9);
    ReportArray out(n, std::max(A.ColumnUpper(), 0));
    // An array never sized has upper bound -1, so nothing is copied and the result has column 0
    // alone.
    const int32_t kept = std::min<int32_t>(n, A.RowUpper());
    for (int32_t r = 0; r <= kept; ++r) copyRow(A, r, out, r);
    const bool cut = n < A.RowUpper();
    A = std::move(out);
    // Thrown only after A holds the cut array, so the message appears and the cut remains.
    if (cut) throw VB::Error(9);
  } catch (const std::exception& e) {
    showArrayError(e, "RedimPreserve");
  }
}

void ArrayRemoveDuplicates(ReportArray& A, int16_t c) {
  if (c == 0) return;
  try {
    std::string previous;
    for (int32_t r = 1; r <= A.RowUpper(); ++r) {
      // The key is copied before its cell is cleared; otherwise the third of three equal keys
      // would be compared with an empty text and stay.
      std::string key = A(r, c);
      if (key == previous) A(r, c).clear();
      previous = std::move(key);
    }
  } catch (const std::exception& e) {
    showArrayError(e, "ArrayRemoveDuplicates");
  }
}

void ArrayAddEmptyRowAfterGroup(ReportArray& A, int16_t c) {
  if (A.RowUpper() <= 0) return;
  try {
    std::vector<int32_t> order;  // source rows, 0 for an inserted empty row
    std::string previous = A(1, c);
    for (int32_t r = 1; r <= A.RowUpper(); ++r) {
      // Keys a, a, b give the order 1, 2, 0, 3: four rows, the third empty.
      if (A(r, c) != previous) order.push_back(0);
      order.push_back(r);
      previous = A(r, c);
    }
    ReportArray out(int32_t(order.size()), A.ColumnUpper());
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i] > 0) copyRow(A, order[i], out, int32_t(i) + 1);
    A = std::move(out);
  } catch (const std::exception& e) {
    showArrayError(e, "ArrayAddEmptyRowAfterGroup");
  }
}
