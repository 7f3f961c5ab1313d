/*
 * Cleans, formats and splits text for the report. Number values are first written with VB::CStr
 * and then split as text, so a fraction follows from the printed digits and not from the binary
 * value.
 */
#include "report_text.h"

#include "number_text.h"
#include "text_split.h"
#include "vb_rules.h"

#include <algorithm>

namespace modCommon {

std::string NormalizeBlanks(std::string& text) {
  text = VB::Trim(text);
  std::replace(text.begin(), text.end(), '\t', ' ');
  std::replace(text.begin(), text.end(), '\0', ' ');
  General::CollapseBlanks(text);
  // The second trim is needed because tabs and NULs become blanks only after the first: a leading
  // tab is by now a blank at the start.
  text = VB::Trim(text);
  return text;
}

std::string IntToText(int16_t value) { return VB::CStr(value); }
std::string LngToText(int32_t value) { return VB::CStr(value); }

std::string FractionText(std::string_view valueText, int32_t denominator, bool dash) {
  const auto parts = CommonFunctions::SplitFraction(valueText, denominator);
  if (!parts) return {};
  // The sign stands before the first digit, so a negative value below 1 keeps it too.
  const std::string sign = parts->negative && (parts->whole != 0 || parts->numerator != 0) ? "-" : "";
  if (parts->numerator == 0) return sign + VB::CStr(parts->whole);
  const std::string fraction = VB::CStr(parts->numerator) + "/" + VB::CStr(parts->denominator);
  if (parts->whole == 0) return "  " + sign + fraction;
  return sign + VB::CStr(parts->whole) + (dash ? "-" : "  ") + fraction;
}

std::string FractionText(double value, int32_t denominator, bool dash) {
  return FractionText(VB::CStr(value), denominator, dash);
}

// Kept apart from the double form: a single 0.1 widened to double would be written with extra
// digits after the 1.
std::string FractionText(float value, int32_t denominator, bool dash) {
  return FractionText(VB::CStr(value), denominator, dash);
}

int32_t ColorIndexOf(int32_t rgbColor) { return rgbColor == 0 ? 1 : 2; }

}  // namespace modCommon

void SplitText(std::string_view text, std::string_view separator, std::vector<std::string>& pieces,
               bool clean) {
  std::string work(text);
  if (clean) modCommon::NormalizeBlanks(work);
  General::SplitPieces(std::move(work), separator, pieces);
}
