// The key filter of the numeric text boxes and the small text and window helpers the dialogs share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the filter reads of a text box: its text, caret (from 0) and selection length.
struct TextBoxState {
  std::string Text;
  int SelStart = 0;
  int SelLength = 0;
};

namespace modNumericTextBox {
// Leaves the typed character, turns "." or "," into the decimal separator, or sets it to 0.
void FilterNumericKey(const TextBoxState& box, int16_t& keyAscii, bool minusAllowed, int16_t decimals,
                      char decimalSeparator = '.');
}  // namespace modNumericTextBox

namespace modStringParser {
// The fields between one-character delimiters; a field that opens with the quote character runs
// to the next quote. At least one field.
std::vector<std::string> ParseDelimitedLine(std::string_view line, char delimiter,
                                            std::optional<char> quote = std::nullopt);
}  // namespace modStringParser

namespace modTitleBarHeight {
// Scale modes: 0 user-defined, 1 twips, 2 points, 3 pixels, 5 inches, 6 millimetres, 7 centimetres.
struct WindowHeights {
  double HeightTwips = 0;  // outer
  double ScaleHeight = 0;  // client, in the window's scale mode
  int ScaleMode = 1;
  double ClientHeightTwips = 0;  // what the client height is in twips, for a user-defined scale
  double TwipsPerPixelY = 15;
};
// The non-client height (title bar, menu, borders) in the requested mode, the window's own by default.
float GetTitleBarHeight(const WindowHeights& window, std::optional<int> scaleMode = std::nullopt);
}  // namespace modTitleBarHeight
