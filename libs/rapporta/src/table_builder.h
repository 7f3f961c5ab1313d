// What every inspection table builder shares: the no-value marker, the number and text forms of
// its cells, and the frame that sizes the report array, fills a row from each record and traps
// the errors.
#pragma once

#include "report_array.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

// Inspection values that were never computed are stored as this.
inline constexpr float kNoValue = -99999.0f;
inline bool IsNoValue(float value) { return value == kNoValue; }

// The value rounded, halves to even, in general number form.
std::string RoundedText(float value, int decimals = 2);
// The value unrounded in general number form, at most 7 significant digits.
std::string PlainText(float value);
// The value rounded to two decimals and written "0.00".
std::string FixedText(float value);
std::string FixedText(double value);

// A fixed-width text field up to its NUL, cleaned of blanks; the cleaned text goes back into the
// field padded with blanks to its width.
std::string CleanField(char* field, size_t width);
template <size_t N>
std::string CleanField(char (&field)[N]) { return CleanField(field, N); }

// Empties every cell of rows and columns from 1 that holds the no-value marker's text.
void CleanData(ReportArray& A);

// The message of a builder that trapped an error: "False (" description ")".
void ShowBuilderError(const std::exception& error);

// The frame of a builder: with n rows, the array is sized to rows 0..n and columns 0..c, row i is
// filled from record i - 1 when it reads, and the no-value cells are emptied. False, the array
// untouched, when there are no rows (or no store to ask).
template <class Rec, class Read, class Fill>
bool FillTable(int32_t n, int32_t c, ReportArray& A, Read read, Fill fill) {
  if (n <= 0) return false;
  A = ReportArray(n, c);
  for (int32_t i = 1; i <= n; ++i) {
    Rec rec;
    std::memset(&rec, 0, sizeof rec);
    if (read(i - 1, rec) == 0) fill(i, rec);
  }
  CleanData(A);
  return true;
}

// Runs a builder's body, showing a trapped error and answering False for it.
template <class Body>
bool Trapped(Body body) {
  try {
    return body();
  } catch (const std::exception& e) {
    ShowBuilderError(e);
    return false;
  }
}
