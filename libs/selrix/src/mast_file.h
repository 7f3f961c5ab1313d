#pragma once
// Where the reader finds things in a .MST file, and the small helpers its table readers share.

#include <cstdint>
#include <cstring>
#include <vector>

#include "ladrix/output_file.h"
#include "ladrix/row_lists.h"
#include "ladrix/trace_log.h"
#include "selrix/selrix.h"

namespace selrix {

using ladrix::RecordFileError;

// --- header fields (file byte offsets) ---
inline constexpr int64_t kMastGeometryRecordByte = 84;
inline constexpr int64_t kCaseCountByte = 92;
inline constexpr int64_t kMaxFoundLoadsByte = 128;
inline constexpr int64_t kMaxForcesFirstByte = 132;
inline constexpr int64_t kMaxForcesLastByte = 136;
inline constexpr int64_t kMaxAntennaFirstByte = 140;
inline constexpr int64_t kMaxAntennaLastByte = 144;
inline constexpr int64_t kFactoredResSlotByte = 152;
inline constexpr ladrix::LoadCaseDirectory kDirectory{160, 39, 316};
inline constexpr int64_t kTrueAzimuthByte = 320;
inline constexpr int64_t kRatioBlocksByte = 340;  // first and last record per member kind, 8 bytes a kind
// The member property reader takes the area 560 to 719; its ten chain entries sit at 600 to 639.
inline constexpr int64_t kMemberPropertyAreaByte = 560;
inline constexpr size_t kMemberPropertyAreaSize = 160;
inline constexpr size_t kMemberPropertyEntries = 40;
inline constexpr int32_t kMemberPropertyChains = 10;

// --- load-case block: the title is record R; these sit at file byte 80 x R + offset, the node block's
// pointers in record R+2 ---
inline constexpr int32_t kTitleSize = 80;
inline constexpr int32_t kAntennaSlotOffset = 32;
inline constexpr int32_t kNodeBlockOffset = 134;

// Per-case results of one mast node: two records. In the base row code[1] is the number of legs.
struct NodeRow {
  int8_t code[4];
  float value[39];
};
static_assert(sizeof(NodeRow) == 160);

// The first values values of the node row starting at record (the rest left zero).
inline NodeRow readNodeRow(const ladrix::OutputFile& file, int64_t record, int values = 39) {
  NodeRow row{};
  file.read(file.at(record), &row, sizeof row.code + sizeof(float) * static_cast<size_t>(values));
  return row;
}

inline constexpr float kInchesToFeet = 0.083333336f;
inline constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace selrix

template <class... Parts> void CSelrix::trace(const Parts&... parts) { m_log->line(parts...); }

template <class Body> int CSelrix::traced(const std::string& startLine, const char* errorLine, Body&& body) {
  trace(startLine);
  try {
    return body();
  } catch (const selrix::RecordFileError&) {
    if (errorLine) trace(errorLine);
    return -1;
  }
}

template <class Visit> void CSelrix::walkChain(int32_t first, Visit&& visit) {
  m_file->walkBack(first, [&](int32_t n) {
    const ladrix::Record record = m_file->record(n);
    trace("bak ptr = ", ladrix::valueAt<int32_t>(record.data(), ladrix::kBackLinkOffset));
    trace("fwd ptr= ", ladrix::valueAt<int32_t>(record.data(), ladrix::kForwardLinkOffset));
    visit(reinterpret_cast<const char*>(record.data()));
  });
}

template <class Visit> void CSelrix::walkSlot(int64_t slotByte, Visit&& visit) {
  const ladrix::OutputFile::Slot slot = m_file->slotAt(slotByte);
  traceDataPointers(slot.first, slot.last);
  if (!slot.empty()) walkChain(slot.last, visit);
}
