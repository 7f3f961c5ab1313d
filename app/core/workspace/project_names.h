// The names of a project's files: the project name with the characters that file names cannot
// hold escaped, the base name of every file of the project; the extension of each project kind,
// and the edition a title names.
#pragma once

#include "prompter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MRegistry {

// Every occurrence of the search text, letter case ignored, replaced in one pass from the start;
// a replacement is never searched again.
std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement);

// The escaped name: "~" becomes "~TL" first, then \ / : * ? " < > | become "~BS", "~SL", "~CL",
// "~ST", "~QM", "~QQ", "~LT", "~GT", "~PP".
std::string EscapePrjName(std::string_view name);

// The extension of a project kind: 0 ".KRX", 1 ".BRV", 2 ".QRV"; none for any other kind.
std::optional<std::string_view> PrjFileExt(std::int32_t kind);

// The escaped name with the kind's extension, appended unless the upper-cased escaped name already
// ends with it. An unknown kind shows "Unknown project type!" and gives the escaped name alone.
std::string PrjFileName(Prompter& prompter, std::string_view name, std::int32_t kind);
// The same for a known kind, without a word; nothing for an unknown kind.
std::optional<std::string> KnownPrjFileName(std::string_view name, std::int32_t kind);

// The project name of a bare file name: the codes undone ("~TL" last) and the text from the last
// "." on cut off.
std::string FileNameToPrjName(std::string_view fileName);

// 0 for "TORVALEER", 1 for "BREVANTHOLE 3", 2 for "QUARVENTILOS" (letter case ignored), else -1.
std::int16_t EditionModeFromTitle(std::string_view title);

}  // namespace MRegistry
