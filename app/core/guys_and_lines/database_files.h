// Where the reference databases lie, and how large they can be. The files are matched in the user application
// folder without regard to case: the build and other systems spell them otherwise than the program.
#pragma once

#include "whole_file.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace General {

// "M" exactly picks the metric database, any other units code the imperial one.
std::string GuyDatabaseName(std::string_view units);
std::string TxLineDatabaseName(std::string_view units);

// The folder's file of that name in any case (the exact spelling first); the name as given when the
// folder holds none, so that a writer makes it and never a second one beside it in another case.
std::filesystem::path DatabaseFile(std::string_view folder, std::string_view fileName);

// The database files as they are read whole (platform::ReadWholeFile): a real one holds some hundred
// 40-byte records, a few KB; 16 MB is 400,000 of them, rows that the sheets still hold.
inline constexpr platform::FileKind kGuyDatabase{"guy database", std::uintmax_t{16} << 20};
inline constexpr platform::FileKind kTxLineDatabase{"transmission line database", std::uintmax_t{16} << 20};

}  // namespace General
