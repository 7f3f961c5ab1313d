// Writing a document package: a ZIP archive of named parts, written beside its file and renamed
// over it once complete, so that a failed save leaves the previous file as it was.
#pragma once

#include "deflated_text.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct PackagePart {
  std::string name;   // path inside the archive
  std::string bytes;
  // A part deflated already, in place of bytes, written as it is; its pieces must stay valid until
  // the package is written.
  DeflatedPieces deflated;
};

// Throws VB::Error: 76 when the folder does not exist, 70 when the file cannot be replaced or the
// folder not written, 61 when the disk is full, 7 when the compressor cannot be had, 75 for any
// other failure.
void WritePackage(const std::filesystem::path& path, const std::vector<PackagePart>& parts);
