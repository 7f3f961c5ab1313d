#pragma once
// Locating the store's reference files on a case-sensitive file system.

#include <string>

namespace ladrix {

// The error log beside the reference databases. Unlike the data files, its name is joined to the folder
// with a separator of its own.
std::string errorLogPath(const std::string& dbFolder);

// The path of folderText + name, with the last component found by FindIgnoringCase inside its folder
// (the data files are spelled in several cases). Returns the exact join when nothing matches.
std::string resolveCaseInsensitive(const std::string& folderText, const std::string& name);

// The pair of table-header file names (imperial, metric) for a design standard code and structure type.
struct HeaderFilePair {
  const char* imperial;
  const char* metric;
};
HeaderFilePair headerFileNames(int standard, int structureType);

}  // namespace ladrix
