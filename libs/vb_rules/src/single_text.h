// CStr's text of a Single in the range most table values fall in, without the general formatter.
#pragma once

#include <optional>
#include <string>

namespace VB::detail {

// The text of %.7G for a non-zero finite value that rounds to 1E-4 or more and below 1E+7 (the
// fixed form); nothing for any other value, which the general formatter writes.
std::optional<std::string> FixedSingleText(float value);

}  // namespace VB::detail
