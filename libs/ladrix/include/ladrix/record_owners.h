#pragma once
// Which table or load case each record of a file being read belongs to. Every table's chain (or range)
// and every load case's block is its owner's alone, so a reader that claims each record it reads
// reads a file's records once each, whatever the file's links say: a record met again under another
// owner is a damaged file, refused before its rows are read a second time.

#include <cstdint>
#include <vector>

#include "ladrix/record_file.h"

namespace ladrix {

class RecordOwners {
public:
  // The owner of a table's records: the file byte of its slot, so that the tables that share one slot
  // are one owner.
  static int64_t table(int64_t slotByte) { return slotByte + 1; }
  // The owner of a load case's block record.
  static int64_t loadCase(int32_t lc) { return -int64_t{lc}; }

  // Takes record (checked inside the file) for owner; throws RecordFileError when another owner has it.
  void claim(const RecordFile& file, int32_t record, int64_t owner);
  void reset() { owners_.clear(); }

private:
  std::vector<int64_t> owners_;  // by record number, 0: not claimed; sized at the first claim
};

}  // namespace ladrix
