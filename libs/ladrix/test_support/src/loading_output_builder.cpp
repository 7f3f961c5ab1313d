/*
 * Places calculated-load rows into a load-case block of a file under construction. A layout looked
 * up for the table gives its slot, the room for a row and the way of storing. Range tables reserve
 * consecutive records, fill them and then enter the first and last numbers in the slot; chain
 * tables leave links and slot to appendToChain. The block must already exist, since slots are
 * found relative to its first record.
 */
#include "ladrix_test/loading_output_builder.h"

#include <stdexcept>
#include <string>

namespace ladrix_test {

namespace {

struct Layout {
  int32_t slotByte;
  // An upper limit and the step between rows, not the exact row length: a shorter row leaves the
  // rest of its place zero.
  size_t rowBytes;       // the row's place in a record (a whole record, or its payload, for one row)
  int32_t rowsPerRecord;
  bool chain;
};

Layout layoutOf(LoadingOutput table) {
  // A chained record gives its first 8 bytes to the two links, which leaves 80 - 8 = 72 for the
  // payload.
  constexpr size_t kRecord = RecordFileBuilder::kRecordSize, kPayload = kRecord - 8;
  switch (table) {
    case LoadingOutput::MastDistributed: return {332, 32, 2, false};
    case LoadingOutput::MastConcentrated: return {356, kRecord, 1, false};
    case LoadingOutput::TorvaleDistributed: return {320, 28, 2, false};
    case LoadingOutput::TorvaleConcentrated: return {364, kRecord, 1, false};
    case LoadingOutput::TorvaleConcentratedSecond: return {388, kRecord, 1, false};
    case LoadingOutput::DueToLadders: return {340, 32, 2, false};
    case LoadingOutput::DueToTxLines: return {348, 32, 2, false};
    case LoadingOutput::DueToShrouds: return {528, 32, 2, false};
    case LoadingOutput::PanelPoints: return {380, kRecord, 1, false};
    case LoadingOutput::PanelLoading: return {372, kRecord, 1, false};
    case LoadingOutput::DueToOtherMountings: return {152, kRecord, 1, false};
    case LoadingOutput::DueToAntennas: return {260, kRecord, 1, false};
    case LoadingOutput::IndividualElements: return {232, kRecord, 1, false};
    case LoadingOutput::OntoReflectors: return {304, kPayload, 1, true};
    case LoadingOutput::DueToReflectors: return {312, kPayload, 1, true};
  }
  throw std::invalid_argument("unknown calculated-load table");
}

// The slot at block byte b of the block: record block + b / 80, offset b % 80.
int32_t slotRecord(int32_t block, const Layout& l) { return block + l.slotByte / RecordFileBuilder::kRecordSize; }
// For slot byte 332, 332 / 80 = 4 and 332 % 80 = 12, so the slot is at offset 12 of record block +
// 4.
int32_t slotOffset(const Layout& l) { return l.slotByte % RecordFileBuilder::kRecordSize; }

}  // namespace

// All rows are measured before anything is written, so a row that is too long throws with the file
// unchanged.
int32_t writeLoadingOutput(RecordFileBuilder& file, int32_t block, LoadingOutput table,
                           const std::vector<std::string_view>& rows) {
  const Layout l = layoutOf(table);
  for (auto row : rows)
    if (row.size() > l.rowBytes) throw std::invalid_argument("a calculated-load row longer than its place");
  if (rows.empty()) return 0;
  if (l.chain) {
    int32_t first = 0;
    for (auto row : rows) {
      const int32_t n = file.appendToChain(slotRecord(block, l), slotOffset(l), row);
      if (first == 0) first = n;
    }
    return first;
  }
  // Rounds up: 3 rows at two to a record give (3 + 2 - 1) / 2 = 2 records.
  const auto records = static_cast<int32_t>((rows.size() + static_cast<size_t>(l.rowsPerRecord) - 1) /
                                            static_cast<size_t>(l.rowsPerRecord));
  const int32_t first = file.reserve(records);
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto record = first + static_cast<int32_t>(i / static_cast<size_t>(l.rowsPerRecord));
    // % and * work from left to right: row 3 of a 32-byte table gets 3 % 2 * 32 = 32, the second
    // half of its record.
    const auto offset = static_cast<int32_t>(i % static_cast<size_t>(l.rowsPerRecord) * l.rowBytes);
    file.put(record, offset, rows[i]);
  }
  setLoadingOutputSlot(file, block, table, first, first + records - 1);
  return first;
}

// The numbers are stored unchecked, the last one 4 bytes behind the first.
void setLoadingOutputSlot(RecordFileBuilder& file, int32_t block, LoadingOutput table, int32_t first, int32_t last) {
  const Layout l = layoutOf(table);
  file.set<int32_t>(slotRecord(block, l), slotOffset(l), first);
  file.set<int32_t>(slotRecord(block, l), slotOffset(l) + 4, last);
}

}  // namespace ladrix_test
