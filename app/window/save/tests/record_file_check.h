// A structural check of a written loading file, made from the file's bytes alone (not through the
// library that wrote it): 80-byte records, the next free record, the load-case directory and the
// table chains of the directory records and of each load-case block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace save_test {

struct RecordFileCheck {
  std::vector<std::string> problems;       // empty for a sound file
  std::vector<std::int32_t> chainLengths;  // of every table chain found, in slot order
  std::int32_t loadCases = 0;              // blocks in the directory, a hidden static one included
};

RecordFileCheck CheckRecordFile(const std::string& path);

}  // namespace save_test
