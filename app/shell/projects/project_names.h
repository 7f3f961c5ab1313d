// The names of a project's files: the project name with the characters that file names cannot
// hold escaped, the base name of every file of the project.
#pragma once

#include <string>
#include <string_view>

namespace MRegistry {

// Every occurrence of the search text, letter case ignored, replaced in one pass from the start;
// a replacement is never searched again.
std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement);

// The escaped name: "~" becomes "~TL" first, then \ / : * ? " < > | become "~BS", "~SL", "~CL",
// "~ST", "~QM", "~QQ", "~LT", "~GT", "~PP".
std::string EscapePrjName(std::string_view name);

}  // namespace MRegistry
