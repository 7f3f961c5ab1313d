// Where the reference databases lie, and their bytes. The files are matched in the user application
// folder without regard to case: the build and other systems spell them otherwise than the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace General {

// "M" exactly picks the metric database, any other units code the imperial one.
std::string GuyDatabaseName(std::string_view units);
std::string TxLineDatabaseName(std::string_view units);

// The folder's file of that name in any case (the exact spelling first); the name as given when the
// folder holds none, so that a writer makes it and never a second one beside it in another case.
std::filesystem::path DatabaseFile(std::string_view folder, std::string_view fileName);

// The whole of a database file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadDatabaseBytes(const std::filesystem::path& file);

}  // namespace General
