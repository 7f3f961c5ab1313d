// The unscrambled logo as the PNG picture the report header shows, at half its own size.
#pragma once

#include "word_document.h"

#include <filesystem>

namespace modWordAutomation {

// Throws VB::Error 481 when the file is no picture FreeImage can read.
WordDoc::Picture HalfSizeLogo(const std::filesystem::path& file);

}  // namespace modWordAutomation
