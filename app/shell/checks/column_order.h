// Order tests of two columns of one row: the checked value stands for its own column, the other
// cell is read from the same row of the same sheet of the workbook.
#pragma once

#include "workbook.h"

#include <cstdint>

// a strictly below b.
bool IsLessThan(float a, float b);

// True when col is neither column, when the partner cell is blank, or when the first column's
// value is strictly below the second's; an error answers true.
bool IsColLessThanCol(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col,
                      const CellValue& value, std::int32_t firstCol, std::int32_t secondCol);
// True when col is neither column or when the first column's value is not below the second's;
// a blank partner counts as 0. An error answers true.
bool IsColNotLessThanCol(const Workbook& book, std::int32_t sheet, std::int32_t row,
                         std::int32_t col, const CellValue& value, std::int32_t firstCol,
                         std::int32_t secondCol);
// True when col is neither column or when the two values differ; a blank partner counts as 0. An
// error answers true.
bool IsColNotEqualCol(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col,
                      const CellValue& value, std::int32_t firstCol, std::int32_t secondCol);
