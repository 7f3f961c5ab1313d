#pragma once
// Writes the calculated loads that the outside loading program adds to the load-case blocks of a
// loading file, laid out as that program writes them, for the tests of the readers.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ladrix_test/record_file_builder.h"

namespace ladrix_test {

// The calculated-load tables of a load case, each with its slot in the block.
enum class LoadingOutput {
  MastDistributed,            // block byte 332, rows of 32 bytes, two to a record
  MastConcentrated,           // 356, rows of 40 bytes
  TorvaleDistributed,         // 320, rows of 28 bytes, two to a record
  TorvaleConcentrated,        // 364, rows of 36 bytes
  TorvaleConcentratedSecond,  // 388, rows of 32 bytes
  DueToLadders,               // 340, rows of 32 bytes, two to a record
  DueToTxLines,               // 348, the same
  DueToShrouds,               // 528, the same
  PanelPoints,                // 380, rows of 28 bytes
  PanelLoading,               // 372, rows of 32 bytes
  DueToOtherMountings,        // 152, rows of up to 80 bytes (kind and group id behind the 40 of the loads)
  DueToAntennas,              // 260, rows of 62 bytes
  IndividualElements,         // 232, rows of 32 bytes
  OntoReflectors,             // 304, a chain of data records, payloads of 44 bytes
  DueToReflectors,            // 312, a chain, payloads of 72 bytes
};

// Writes rows of one table into the load case whose block record is block. A range table becomes
// records at the next free record, without links, its rows packed from each record's first byte (the
// second half of a last record of a two-row table stays zero), its first and last record numbers in the
// table's slot; the reflector tables become chains of data records. A row longer than its place throws.
// Returns the first record written, 0 for no rows (the slot keeps what it held).
int32_t writeLoadingOutput(RecordFileBuilder& file, int32_t block, LoadingOutput table,
                           const std::vector<std::string_view>& rows);

// Sets a table's slot by hand: a range written elsewhere, reversed or pointing outside the file.
void setLoadingOutputSlot(RecordFileBuilder& file, int32_t block, LoadingOutput table, int32_t first, int32_t last);

}  // namespace ladrix_test
