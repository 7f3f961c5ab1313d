#include "check_values.h"

#include "vb_rules.h"

#include <variant>

namespace CheckValues {

std::string Text(const CellValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return VB::CStr(*number);
  return {};
}

bool IsNumeric(const CellValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return VB::IsNumeric(*text);
  return true;
}

double Leading(const CellValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return VB::Val(Text(value));
}

std::int16_t NumberOf(const CellValue& value) { return VB::CInt(Leading(value)); }

double Real(const CellValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return VB::CDbl(*text);
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return 0;
}

std::int16_t Whole16(const CellValue& value) { return VB::CInt(Real(value)); }
std::int32_t Whole32(const CellValue& value) { return VB::CLng(Real(value)); }
float Single(const CellValue& value) { return VB::CSng(Real(value)); }

}  // namespace CheckValues
