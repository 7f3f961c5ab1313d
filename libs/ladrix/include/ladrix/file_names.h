#pragma once
// The one rule by which the programs find a data file whatever the letter case of its name: the
// store, the database editors and the installers all use it, so that they read and write one file.

#include <filesystem>
#include <string>
#include <string_view>

namespace ladrix {

// The name of the folder's entry that equals name ignoring ASCII letter case; of several such
// entries the one first in byte order, whichever spelling was asked for. name itself when none.
std::string FindIgnoringCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace ladrix
