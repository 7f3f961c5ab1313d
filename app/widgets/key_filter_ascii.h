// The key filter of the project dialogs' text boxes, used program-wide for number boxes.
#pragma once

#include <cstdint>

namespace General {

// Mode 1 upper-cases a to z, mode 2 passes digits and ".", mode 3 digits only, any other mode
// everything; Backspace always passes. A refused key becomes 0 (the box's window beeps).
void FilterKeyAscii(std::int16_t& KeyAscii, std::int16_t Mode);

}  // namespace General
