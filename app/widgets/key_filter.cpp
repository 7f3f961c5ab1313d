#include "key_filter.h"

#include "vb_rules.h"

namespace modNumericTextBox {

void FilterNumericKey(const TextBoxState& box, int16_t& keyAscii, bool minusAllowed, int16_t decimals,
                      char decimalSeparator) {
  const std::string& text = box.Text;
  const bool wholeSelected = box.SelLength == static_cast<int>(text.size());
  const long sep = text.empty() ? 0 : VB::InStrRev(text, std::string(1, decimalSeparator));
  if (keyAscii >= '0' && keyAscii <= '9') {
    const long length = static_cast<long>(text.size());
    if (sep > 0 && box.SelStart >= sep && !wholeSelected && length - sep + 1 > decimals) keyAscii = 0;
    return;
  }
  switch (keyAscii) {
  case 8:
  case 27: return;
  case '.':
  case ',':
    if (decimals == 0) {
      keyAscii = 0;
    } else if (sep == 0) {
      if (decimalSeparator == '.') keyAscii = 46;
      if (decimalSeparator == ',') keyAscii = 44;
    } else if (!wholeSelected) {
      keyAscii = 0;
    }
    return;
  case '-':
    if (!minusAllowed)
      keyAscii = 0;
    else if (!wholeSelected && (text.find('-') != std::string::npos || box.SelStart != 0))
      keyAscii = 0;
    return;
  default: keyAscii = 0;
  }
}

}  // namespace modNumericTextBox

namespace modStringParser {

std::vector<std::string> ParseDelimitedLine(std::string_view line, char delimiter, std::optional<char> quote) {
  std::vector<std::string> fields;
  const std::string delim(1, delimiter);
  std::string r(line);
  long found = 0;
  do {
    std::string field;
    found = 0;
    const std::string trimmed = VB::LTrim(r);
    if (quote && !trimmed.empty() && trimmed.front() == *quote) {
      r = trimmed;
      if (r.size() >= 2) {
        const long closing = VB::InStr(2, r, std::string(1, *quote));
        field = closing > 0 ? VB::Mid(r, 2, closing - 2) : VB::Mid(r, 2);
        if (closing > 0 && closing < static_cast<long>(r.size())) found = VB::InStr(closing + 1, r, delim);
      }
    } else if (!r.empty()) {
      found = VB::InStr(r, delim);
      field = found > 0 ? VB::Left(r, found - 1) : r;
    }
    r = found > 0 && found < static_cast<long>(r.size()) ? VB::Mid(r, found + 1) : std::string();
    fields.push_back(std::move(field));
  } while (found > 0);
  return fields;
}

}  // namespace modStringParser

namespace modTitleBarHeight {

namespace {
// Twips per unit of each fixed scale mode.
double TwipsPer(int mode, double twipsPerPixel) {
  switch (mode) {
  case 2: return 20;
  case 3: return twipsPerPixel;
  case 5: return 1440;
  case 6: return 1440 / 25.4;
  case 7: return 1440 / 2.54;
  default: return 1;
  }
}
}  // namespace

float GetTitleBarHeight(const WindowHeights& w, std::optional<int> scaleMode) {
  const int m = scaleMode.value_or(w.ScaleMode);
  const int t = m == 0 ? 1 : m;
  const double clientTwips = w.ScaleMode == 0 ? w.ClientHeightTwips : w.ScaleHeight * TwipsPer(w.ScaleMode, w.TwipsPerPixelY);
  const double per = TwipsPer(t, w.TwipsPerPixelY);
  double result = w.HeightTwips / per - clientTwips / per;
  if (m == 0) result = result * w.ScaleHeight / (w.HeightTwips - result);
  return static_cast<float>(result);
}

}  // namespace modTitleBarHeight
