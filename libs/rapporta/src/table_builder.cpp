/*
 * Writes numbers as cell texts, cleans stored text fields and blanks the cells of values never
 * computed, for the table builders.
 */
#include "table_builder.h"

#include "report_messages.h"
#include "report_text.h"
#include "standard_error.h"
#include "vb_rules.h"

#include <algorithm>

std::string RoundedText(float value, int decimals) { return VB::CStr(VB::Round(double(value), decimals)); }

std::string PlainText(float value) { return VB::CStr(value); }

std::string FixedText(double value) { return VB::Format(VB::Round(value, 2), "0.00"); }
std::string FixedText(float value) { return FixedText(double(value)); }

// The field may lack a NUL, and has none once it is written back padded with blanks.
std::string CleanField(char* field, size_t width) {
  std::string text(field, strnlen(field, width));
  modCommon::NormalizeBlanks(text);
  std::memset(field, ' ', width);
  std::memcpy(field, text.data(), std::min(text.size(), width));
  return text;
}

// Compares texts, so it finds the marker only in general form, as PlainText writes it: "-99999",
// not "-99999.00".
void CleanData(ReportArray& A) {
  static const std::string noValue = VB::CStr(kNoValue);
  for (int32_t i = 1; i <= A.RowUpper(); ++i)
    for (int32_t j = 1; j <= A.ColumnUpper(); ++j)
      if (A(i, j) == noValue) A(i, j).clear();
}

void ShowBuilderError(const std::exception& error) {
  modCommon::ShowMessage("False (" + ErrorOf(error).description() + ")");
}
