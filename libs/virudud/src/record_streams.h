#pragma once
// Byte streams kept in chains of the record file: int32 length, then the bytes, across the 72-byte
// payloads of linked records.

#include <cstdint>
#include <string>
#include <vector>

#include "ladrix/record_file.h"

namespace virudud {

// A file that does not hold what its header promises; code is one of the library's codes.
struct FileError {
  int32_t code;
};

// Appends the records of one stream to image (a file being built, record n at byte (n - 1) * 80,
// starting after the records already there) and returns its first record.
int32_t appendStream(std::string& image, const std::string& bytes);

// The stream of the chain that starts at first. Every record may belong to one chain only: used marks
// those taken (indexed by record number). Throws FileError for a broken chain or a length that does
// not match the chain.
std::string readStream(const ladrix::RecordFile& file, int32_t first, std::vector<bool>& used);

}  // namespace virudud
