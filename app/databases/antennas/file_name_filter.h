// The key filter of the antenna data editor's name box: an entry's name becomes its file name, so
// the characters that may not stand in one are refused as they are typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace modFileNameTextBox {

// The message shown for a refused character.
inline constexpr std::string_view kRefusedMessage =
    "Antenna name can't contain any of the following characters: \r\n\\ / : * ?  < > | _ ~";

// A refused character's key code becomes 0 and the message comes back; any other key is left and
// the text is empty.
std::string FilterFileNameKey(std::int16_t& KeyAscii);
// The name holds none of the refused characters.
bool IsFileNameText(std::string_view name);

}  // namespace modFileNameTextBox
