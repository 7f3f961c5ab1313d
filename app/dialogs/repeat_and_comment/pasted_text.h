// Text that reaches a number box at once, as a paste or a drop, meets the box's key filter too.
#pragma once

#include <cstdint>
#include <string_view>

// A box's key filter: the key's character code back when it passes, 0 when it is refused.
using BoxKeyFilter = std::int16_t (*)(std::int16_t keyAscii);

// True when every character of text would pass the filter as a typed key; control characters,
// Backspace among them, are no typed text.
bool PassesKeyFilter(std::string_view text, BoxKeyFilter filter);
