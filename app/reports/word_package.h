// Writing a document package: a ZIP archive of named parts, written beside its file and renamed
// over it once complete, so that a failed save leaves the previous file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct PackagePart {
  std::string name;   // path inside the archive
  std::string bytes;
  // A part put together from text held elsewhere: these pieces in order, in place of bytes. They
  // must stay valid until the package is written.
  std::vector<std::string_view> pieces;
};

// How the parts are put in the archive: deflated, or stored as they are for a save that a later
// one replaces (a long report's part-way saves), which then costs no more than writing the bytes.
enum class Packing { Deflated, Stored };

// Throws VB::Error: 76 when the folder does not exist, 70 when the file cannot be replaced or the
// folder not written, 61 when the disk is full, 75 for any other failure.
void WritePackage(const std::filesystem::path& path, const std::vector<PackagePart>& parts,
                  Packing packing = Packing::Deflated);
