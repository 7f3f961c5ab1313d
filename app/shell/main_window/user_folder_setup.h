// A user folder made ready at the start from the program folder: the three edition folders with the
// help document, the antenna and mount database folders and the reference databases and logo the
// program reads there. What the user folder holds already is kept; only the help, which is the
// program's own document, is brought up to date. The folders made are the user's alone (0700), and
// so becomes the program's own user folder of an earlier run that others could enter; a folder the
// user named (named), and a shared one (sticky or set-group-id), keep their rights.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace UserFolderSetup {

// The edition folders under the user folder, as the titles choose them.
inline constexpr const char* kEditionFolders[] = {"Torvaleer", "Brevanthole", "Quarventilos"};

// Copies what is missing. What could not be made is listed (the paths), the rest is still done.
std::vector<std::string> Install(const std::filesystem::path& programDir, const std::filesystem::path& userDir,
                                 bool named);

}  // namespace UserFolderSetup
