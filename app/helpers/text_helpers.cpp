/*
 * Cleans and splits texts, turns numbers into column letters, converts between values and fraction
 * texts, and looks up table titles. CompactBlanks changes its argument, so SplitString and
 * ParseFraction hand it a copy. The FormatFraction overloads for numbers turn the value into text
 * and meet in the text overload, which formats what SplitFraction returns. Number conversions go
 * through the VB functions, whose errors are not caught here and so reach the caller.
 */
#include "text_helpers.h"

#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The titles are compared byte for byte, including the double blank in the first. The array size
// must follow the number of titles: spare entries would be empty and would make an empty title
// match.
constexpr std::array<std::string_view, 23> kFormulaTables = {
    "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION",
    "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM",
    "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION",
    "[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE",
    "[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM",
    "[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT",
    "[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM",
    "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)",
    "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)",
    "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)",
    "[5_9] ANCHOR LOCATION BY TRANSIT (part 2)",
    "[5_10] GUY LENGTH BY TRANSIT",
    "[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)",
    "[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)",
    "[5_12] MAST ALIGNMENT BY TRANSIT (part 1)",
    "[5_12] MAST ALIGNMENT BY TRANSIT (part 2)",
    "[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT",
    "[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION",
    "[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION",
    "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)",
    "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)",
    "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)",
    "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)",
};

constexpr std::array<std::string_view, 7> kMeasurementTables = {
    "TRANSIT LOCATION",          "TRANSIT READINGS",   "GUY ASSEMBLIES",
    "GUY TENSION(DIRECT READING)", "GUY TENSION(TANGENT INTERCEPT)", "GUY TENSION(PULSE)",
    "GUY TENSION(SWING)",
};

}  // namespace

namespace General {

void SplitString(std::string_view text, std::string_view delimiter,
                 std::vector<std::string>& parts, bool compact) {
  // A copy is needed because compacting writes to it and SplitPieces then takes it over.
  std::string work(text);
  // Compacting comes before the split so that tabs and runs of blanks count as one delimiter: "a
  // b \t\t c" becomes "a b c" and gives three parts.
  if (compact) CompactBlanks(work);
  SplitPieces(std::move(work), delimiter, parts);
}

std::string TrimBlanksTabs(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\0')) --e;
  // The second loop stops at b, so a text of blanks alone ends with e equal to b and gives an
  // empty text.
  return std::string(text.substr(b, e - b));
}

std::string CompactBlanks(std::string& text) {
  // The trim removes blanks but not tabs, so a tab at an end becomes a blank that stays: "\tx\t"
  // gives " x ". Tabs must be replaced before the collapse, or mixed runs would not shrink to one
  // blank.
  VB::TrimInPlace(text);
  std::replace(text.begin(), text.end(), '\t', ' ');
  CollapseBlanks(text);
  return text;
}

std::string GetColumnLetters(int16_t column) {
  // The remainder is 0 for the last column of each block of 26, which is why those have cases of
  // their own. Column 28 has q 1 and r 2, giving "AB"; column 52 has q 2 and r 0, so the first
  // letter is 63 + 2, "A", followed by "Z".
  const int r = column % 26, q = column / 26;
  auto letter = [](int code) { return std::string(1, static_cast<char>(code)); };
  if (r == 0 && q == 1) return "Z";
  if (r > 0 && q == 0) return letter(64 + column);
  if (r > 0 && q > 0) return letter(64 + q) + letter(64 + r);
  if (r == 0 && q > 1) return letter(63 + q) + "Z";
  // Zero and negative columns end here, as the quotient and remainder of a negative number are
  // never positive.
  return {};
}

int16_t ParseNodeTag(std::string_view tag, float& value) {
  // Set before any conversion, so the caller does not keep an old value when one throws.
  value = 0;
  if (VB::IsNumeric(tag)) return VB::CInt(tag);
  const long p = VB::InStr(tag, "@");
  if (p == 0) return 0;
  // Positions count from 1, and p - 2 also skips the blank before the "@". In "12 @4.5" p is 4, so
  // the number is the first 2 characters and the value starts at the 5th.
  const int16_t number = VB::CInt(VB::Left(tag, p - 2));
  value = VB::CSng(VB::CDbl(VB::Mid(tag, p + 1)));
  return number;
}

bool isNumber(std::string_view text) { return VB::IsNumeric(text); }

}  // namespace General

namespace FileFunctions {

std::string CleanString(std::string text, bool controlChars) {
  // Trimming comes first, so a blank made from a control character at an end is kept: "x\r\n"
  // gives "x ".
  VB::TrimInPlace(text);
  if (controlChars) {
    size_t kept = 0;  // each character read gives at most one, so the text is written over in place
    for (size_t i = 0; i < text.size(); ++i) {
      // Without the cast, a byte such as 0xE9 would be negative where char is signed.
      const auto c = static_cast<unsigned char>(text[i]);
      // A NUL leaves no blank behind, so the characters around it join up.
      if (c == 0) continue;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        text[kept++] = ' ';
        ++i;
      } else {
        text[kept++] = (c < 32 || c >= 127) ? ' ' : static_cast<char>(c);
      }
    }
    // Cuts off the old characters behind the last one written.
    text.resize(kept);
  }
  // Runs last because the replacements above can create new runs of blanks.
  General::CollapseBlanks(text);
  return text;
}

}  // namespace FileFunctions

namespace CommonFunctions {

std::string CharCodeToLetters(std::string_view text) {
  // Checked first because reading text[0] of an empty view is not allowed.
  if (text.empty()) throw VB::Error(5);
  return General::GetColumnLetters(static_cast<unsigned char>(text[0]));
}

std::string FormatFraction(std::string_view valueText, int32_t denominator, bool dash) {
  const auto parts = SplitFraction(valueText, denominator);
  if (!parts) return {};
  // A negative value that comes out as zero gets no sign, so it reads "0" and not "-0".
  const std::string sign = parts->negative && (parts->whole != 0 || parts->numerator != 0) ? "-" : "";
  if (parts->numerator == 0) return sign + std::to_string(parts->whole);
  const std::string fraction =
      std::to_string(parts->numerator) + "/" + std::to_string(parts->denominator);
  if (parts->whole == 0) return sign + fraction;
  return sign + std::to_string(parts->whole) + (dash ? "-" : " ") + fraction;
}

std::string FormatFraction(double value, int32_t denominator, bool dash) {
  return FormatFraction(VB::CStr(value), denominator, dash);
}

// A separate overload keeps a float from being widened to double, where 0.3f would read
// 0.300000012.
std::string FormatFraction(float value, int32_t denominator, bool dash) {
  return FormatFraction(VB::CStr(value), denominator, dash);
}

float ParseFraction(std::string_view text) {
  std::string t(text);
  General::CompactBlanks(t);
  // With one separator for both spellings, "2 1/2" and "2-1/2" take the same path below.
  std::replace(t.begin(), t.end(), ' ', '-');
  if (t.empty()) return 0;
  const bool fractionChars = std::all_of(t.begin(), t.end(), [](char c) {
    // The range from '/' to ':' covers the slash, the digits and the colon. A point is outside it,
    // so "2.25" is read as a plain number on the next branch, and "word" gives 0.
    return c == ' ' || c == '-' || (c >= '/' && c <= ':');
  });
  if (!fractionChars) return VB::IsNumeric(t) ? VB::CSng(VB::CDbl(t)) : 0;
  if (VB::InStr(t, "/") == 0) return VB::CSng(VB::CDbl(t));
  int32_t whole = 0;
  std::string fraction = t;
  // "2-1/2" has its dash at 2, so whole is 2 and fraction "1/2", and the result is 2 + 1 / 2 =
  // 2.5. Without a dash, whole stays 0.
  if (const long p = VB::InStr(t, "-"); p > 0) {
    whole = VB::CLng(VB::Left(t, p - 1));
    fraction = VB::Mid(t, p + 1);
  }
  const long slash = VB::InStr(fraction, "/");
  const int32_t numerator = VB::CLng(VB::Left(fraction, slash - 1));
  const int32_t denominator = VB::CLng(VB::Mid(fraction, slash + 1));
  // A zero denominator gives 0 for the whole text, so the whole part is dropped too.
  if (denominator == 0) return 0;
  // The cast makes this a floating-point division; with integers 1 / 2 would be 0.
  return static_cast<float>(whole + static_cast<double>(numerator) / denominator);
}

bool isFormulaTable(std::string_view title) {
  return std::find(kFormulaTables.begin(), kFormulaTables.end(), title) != kFormulaTables.end();
}

bool isMeasurementTable(std::string_view title) {
  return std::find(kMeasurementTables.begin(), kMeasurementTables.end(), title) !=
         kMeasurementTables.end();
}

void GetAppVersion(const AppIdentity& app, std::string& version, std::string& title) {
  version = std::to_string(app.major) + "." + std::to_string(app.minor) + "." +
            std::to_string(app.revision);
  title = app.title;
}

}  // namespace CommonFunctions
