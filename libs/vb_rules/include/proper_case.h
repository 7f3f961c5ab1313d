// StrConv's proper case, kept apart from vb_rules.h for its few users.
#pragma once

#include <string>
#include <string_view>

namespace VB {

// The first letter of every word upper case, all other letters lower case (Windows-1252); words
// are separated by blanks, tabs, line breaks and NULs.
std::string ProperCase(std::string_view text);

}  // namespace VB
