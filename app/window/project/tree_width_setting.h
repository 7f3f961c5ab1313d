// The table-tree width of the project window kept for the next window, in the per-user setting
// "MainForm", "TblListSplitWidth" under the application title.
#pragma once

#include "prompter.h"
#include "registry.h"

#include <cstdint>
#include <string_view>

// The stored width in place of the default that width holds: a whole number, at least 1000. An
// absent or empty value keeps the default; a value that is not a number is reported.
void LoadSplitterTVWidth(Registry& registry, Prompter& prompter, std::string_view appTitle, std::int32_t& width);
// Stores the width as decimal text; a failed write is reported.
void SaveSplitterTVWidth(Registry& registry, Prompter& prompter, std::string_view appTitle, std::int32_t width);
