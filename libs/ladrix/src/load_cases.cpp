// The load-case directory of the loading file: finding, entering and counting load cases.

#include <cstdint>

#include "table_pattern.h"

namespace {
// 800 load cases and the static case that a loading file appends behind them.
constexpr int32_t kMostCountedLoadCases = 801;
constexpr int32_t kLoadCaseBlockRecords = 10;
}  // namespace

int32_t CLadrix::Get_LoadCondition_Ptr(int32_t lc) { return m_loadCases.block(m_file, lc); }

int32_t CLadrix::loadCaseBlock(int32_t lc) {
  const int32_t block = Get_LoadCondition_Ptr(lc);
  if (block <= 0) throw ladrix::RecordFileError("load case without a block");
  if (!m_file.writable()) m_owners.claim(m_file, block, ladrix::RecordOwners::loadCase(lc));
  return block;
}

int32_t CLadrix::Existing_LoadCases_InPLM(int32_t& rec, int32_t& off, int32_t& count) {
  count = 0;
  rec = 0;
  off = 0;
  const ladrix::LoadCaseDirectory& directory = m_loadCases.directory();
  for (int32_t k = 0; k < directory.baseEntries; ++k) {
    const int64_t byte = directory.firstEntryByte + 4 * k;
    int32_t value = 0;
    m_file.readBytes(byte, &value, sizeof value);
    if (value == 0) {
      rec = static_cast<int32_t>(byte / ladrix::kRecordSize) + 1;
      off = static_cast<int32_t>(byte % ladrix::kRecordSize);
      return 0;
    }
    ++count;
  }
  return 0;
}

void CLadrix::Write_NextLoadCase_ToPLM(int32_t block, int32_t baseSlots) {
  int32_t rec = 0, off = 0, count = 0;
  Existing_LoadCases_InPLM(rec, off, count);
  if (count < baseSlots) {
    m_file.put<int32_t>(rec, off, block);
    return;
  }
  auto newContinuation = [&](int64_t linkByte) {
    const int32_t next = Get_NextAvilable_RecInPLM();
    Set_NextAvilable_RecInPLM(next + 1);
    int32_t slots[ladrix::kContinuationEntries + 1] = {block};
    m_file.write(next, 0, slots, sizeof slots);
    m_file.writeBytes(linkByte, &next, sizeof next);
    m_loadCases.appended(next);  // the chain's new last record
  };
  const int32_t continuation = m_loadCases.lastContinuation(m_file);
  if (continuation == 0) return newContinuation(m_loadCases.directory().continuationByte);
  for (int32_t k = 0; k < ladrix::kContinuationEntries; ++k) {
    if (m_file.get<int32_t>(continuation, 4 * k) == 0) {
      m_file.put<int32_t>(continuation, 4 * k, block);
      return;
    }
  }
  newContinuation(ladrix::RecordFile::position(continuation, ladrix::kContinuationLink));
}

int32_t CLadrix::UpdateLCpointer(int32_t& block) {
  return guarded("UpdateLCpointer", [&] {
    const int32_t first = Get_NextAvilable_RecInPLM();
    Set_NextAvilable_RecInPLM(first + 10);
    Write_NextLoadCase_ToPLM(first, m_loadCases.directory().baseEntries);
    const int32_t count = m_file.get<int32_t>(2, 12) + 1;
    m_file.put<int32_t>(2, 12, count);
    block = Get_LoadCondition_Ptr(count);
    return 0;
  });
}

int32_t CLadrix::ReadNumberOfLoadingC(int32_t& n) {
  return guarded("ReadNumberOfLoadingC", [&] {
    n = m_file.get<int32_t>(2, 12);
    // The hidden static case stays reachable; a damaged count at the top of the range has none behind it.
    if (n < INT32_MAX && Get_LoadCondition_Ptr(n + 1) > 0) ++n;
    return 0;
  });
}

int32_t CLadrix::readableLoadCases(int32_t& n) {
  if (ReadNumberOfLoadingC(n) < 0) return -1;
  return guarded("ReadNumberOfLoadingC", [&] {
    // Every case has a block of its own: a count the file has no room for is damage, not a list to fill.
    if (n > kMostCountedLoadCases || int64_t{n} * kLoadCaseBlockRecords > m_file.recordCount())
      throw ladrix::RecordFileError("more load cases than the file holds");
    return 0;
  });
}

int32_t CLadrix::CheckLC(int32_t lc) {
  log("CheckLC=1");
  if (lc < 1) return -2;  // names no case, whatever the file holds
  int32_t count = 0;
  if (ReadNumberOfLoadingC(count) < 0) return -1;
  log("CheckLC=2");
  return lc < 1 || lc > count ? -2 : 0;
}
