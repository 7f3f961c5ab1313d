// A checked cell's value as the rules read it: the cell's text for a text column, its number for
// the others (an empty value stands for a blank). Conversions follow the Basic rules; a value that
// cannot be converted throws the Basic error.
#pragma once

#include "workbook_types.h"

#include <cstdint>
#include <string>

namespace CheckValues {

// The text of the value: a number as CStr writes it, a blank as "".
std::string Text(const CellValue& value);
// True for a number and a blank, and for a text that reads wholly as a number.
bool IsNumeric(const CellValue& value);
// The number at the start of the value's text (0 when none).
double Leading(const CellValue& value);
// The leading number as a 16-bit whole number, halves to even.
std::int16_t NumberOf(const CellValue& value);
// The value itself as a whole or real number; a text that is no number is error 13.
double Real(const CellValue& value);
std::int16_t Whole16(const CellValue& value);
std::int32_t Whole32(const CellValue& value);
float Single(const CellValue& value);

}  // namespace CheckValues
