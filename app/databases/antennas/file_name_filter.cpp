/*
 * Checks single keys and whole names against one shared set of characters, so typing and later
 * checks agree.
 */
#include "file_name_filter.h"

namespace {
constexpr std::string_view kRefused = "\"*/:<>?\\_|~";
}  // namespace

namespace modFileNameTextBox {

std::string FilterFileNameKey(std::int16_t& KeyAscii) {
  // The range test precedes the cast because code 314 would shrink to 58, a colon.
  if (KeyAscii <= 0 || KeyAscii > 255 || kRefused.find(static_cast<char>(KeyAscii)) == std::string_view::npos)
    return {};
  KeyAscii = 0;
  return std::string(kRefusedMessage);
}

bool IsFileNameText(std::string_view name) { return name.find_first_of(kRefused) == std::string_view::npos; }

}  // namespace modFileNameTextBox
