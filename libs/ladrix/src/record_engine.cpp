// Allocation and chaining of records: the next free record, appending to a chain, counting and
// reordering chains, and the common table writer.

#include <algorithm>
#include <cstring>
#include <vector>

#include "ladrix/azimuth.h"
#include "table_pattern.h"

using ladrix::kPayloadOffset;
using ladrix::kRecordSize;

int32_t CLadrix::Get_Int_From_File(int32_t record, int32_t offset) { return m_file.get<int32_t>(record, offset); }

// Appends the next free record to the chain whose slot lies at record and offset: first record
// number, last at +4, optional floats at +8 and +12. From slot (0, 0) with record 50 free and
// nrecs 1, the first call leaves slot (50, 50) and 51 free; the second writes links (50, 0) into
// record 51, points record 50 forward to 51 and leaves slot (50, 51).
int32_t CLadrix::UpdatePointers(int32_t record, int32_t offset, bool withValues, float value1, float value2,
                                int32_t nrecs) {
  return guarded("UpdatePointers", [&] {
    const int32_t next = Get_NextAvilable_RecInPLM();
    const int32_t first = m_file.get<int32_t>(record, offset);
    const int32_t last = m_file.get<int32_t>(record, offset + 4);
    const int32_t links[2] = {last, 0};
    m_file.write(next, 0, links, sizeof links);
    if (first == 0 && last == 0) {
      m_file.put<int32_t>(record, offset, next);
      // value1 is stored only with a chain's first row, while value2 is overwritten by each append
      // that carries values.
      if (withValues) m_file.put<float>(record, offset + 8, value1);
    } else {
      m_file.put<int32_t>(m_file.checkedRecord(last), ladrix::kForwardLinkOffset, next);
    }
    if (withValues) m_file.put<float>(record, offset + 12, value2);
    m_file.put<int32_t>(record, offset + 4, next);
    Set_NextAvilable_RecInPLM(next + nrecs);
    return 0;
  });
}

// Leaves the free-record counter alone, so that UpdatePointers, called next, links this same
// record.
bool CLadrix::WriteRowPayload(const char* bytes, int32_t n) {
  return guarded("WriteRowPayload", [&] {
           m_file.write(Get_NextAvilable_RecInPLM(), kPayloadOffset, bytes, static_cast<size_t>(n));
           return 0;
         }) == 0;
}

bool CLadrix::WriteRawRecord(const char* bytes, int32_t n) {
  return guarded("WriteRawRecord", [&] {
           const int32_t next = Get_NextAvilable_RecInPLM();
           m_file.write(next, 0, bytes, static_cast<size_t>(n));
           Set_NextAvilable_RecInPLM(next + 1);
           return 0;
         }) == 0;
}

const ladrix::ChainIndex& CLadrix::syncedChain(int64_t slotByte, int32_t word) {
  auto& index = m_chainIndexes.try_emplace({slotByte, word}, slotByte, word).first->second;
  index.sync(m_file);
  return index;
}

// last serves only as the test for an empty chain; the count comes from walking the links.
int32_t CLadrix::FindNumofRecords(int32_t first, int32_t last) {
  if (last == 0) return 0;
  int32_t count = 0;
  m_file.walkChain(first, [&](int32_t) { ++count; });
  return count;
}

int32_t CLadrix::Get_NumberOf_Recs(int32_t first, int32_t last) {
  if (first <= 0 || last <= 0) return 0;
  return FindNumofRecords(first, last);
}

// n counts from 1, and a position outside the chain gives 0: in a chain 50, 53, 51, n = 2 gives 53
// and n = 4 gives 0.
int32_t CLadrix::Get_RecNum_In_Table(int32_t first, int32_t /*unused*/, int32_t n) {
  int32_t position = 0, found = 0;
  m_file.walkChain(first, [&](int32_t rec) {
    if (++position == n) found = rec;
  });
  return found;
}

// Reorders a chain by rewriting links and slot alone; the rows stay in their records. If the
// sorted order is 52, 50, 51, the links become (0, 50), (52, 51) and (50, 0), and the slot becomes
// (52, 51).
int32_t CLadrix::Sort_Table(int32_t first, int32_t last, int32_t keyOffset1, int32_t keyOffset2, int32_t record,
                            int32_t offset) {
  if (first <= 0 || last <= 0 || last < first) return -2;
  return guarded("Sort_Table", [&] {
    struct Entry {
      int32_t rec;
      float key1;
      int32_t key2;
    };
    std::vector<Entry> entries;
    float key1 = 0;
    int32_t key2 = 0;
    m_file.walkChain(first, [&](int32_t rec) {
      // A key that is not used stays 0 in every entry, so the comparison rests on the other one;
      // with neither used, the stable sort keeps the order.
      if (keyOffset1 > 0) key1 = m_file.get<float>(rec, keyOffset1);
      if (keyOffset2 > 0) key2 = m_file.get<int32_t>(rec, keyOffset2);
      entries.push_back({rec, key1, key2});
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      if (a.key1 != b.key1) return a.key1 < b.key1;
      return a.key2 < b.key2;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
      const int32_t links[2] = {i == 0 ? 0 : entries[i - 1].rec, i + 1 == entries.size() ? 0 : entries[i + 1].rec};
      m_file.write(entries[i].rec, 0, links, sizeof links);
    }
    m_file.put<int32_t>(record, offset, entries.front().rec);
    m_file.put<int32_t>(record, offset + 4, entries.back().rec);
    // The chain indexes followed the old links, so they must not outlive the new order.
    resetChainIndexes();
    return 0;
  });
}

float CLadrix::ConvertToTrueAzim(float azimuth) {
  const ladrix::TrueAzimuth t = ladrix::convertToTrueAzim(azimuth, m_trueTowerAzimuth);
  log("azimuth = ", ladrix::Fixed{azimuth});
  log("m_truazim = ", ladrix::Fixed{m_trueTowerAzimuth});
  log("temp = ", ladrix::Fixed{t.wrapped});
  return t.value;
}

int32_t CLadrix::slotRecord(const ladrix::TableSpec& spec, int32_t lc) {
  if (!spec.perLoadCase) return spec.slot.record;
  return loadCaseBlock(lc) + spec.slot.record;
}

void CLadrix::claimForTable(int64_t slotByte, int32_t record) {
  // A file being written is the store's own: its chains are sound by construction.
  if (!m_file.writable()) m_owners.claim(m_file, record, ladrix::RecordOwners::table(slotByte));
}

int32_t CLadrix::appendRow(const ladrix::TableSpec& spec, const void* payload, int32_t n, float value1,
                           float value2, ladrix::Checks checks) {
  const char* name = spec.title ? spec.title : "table";
  log("Start - ", name);
  if (const int32_t refusal = ladrix::writerRefusal(spec, m_constructorCode, m_oldMaterial, m_refuse)) {
    log("Return - ", refusal);
    return refusal;
  }
  if (const int32_t refusal = refusalByChecks(name, checks)) return refusal;

  const int32_t result = guarded(name, [&] {
    int32_t record = spec.slot.record;
    if (spec.perLoadCase) {
      // The row goes to the last load case counted in record 2; with none there is no slot to
      // append to.
      const int32_t count = m_file.get<int32_t>(2, 12);
      if (count <= 0) return -1;
      record = slotRecord(spec, count);
    }
    // Only the first record of a row gives up room to links. A row of 3 records therefore holds
    // kPayloadSize + 2 * kRecordSize bytes, and a longer one would run into records it has not
    // reserved.
    if (n > ladrix::kPayloadSize + (spec.recordsPerRow - 1) * kRecordSize) return -1;
    // The payload goes in before the links: if this write fails, no chain points at the record and
    // the counter still offers it to the next row.
    if (!WriteRowPayload(static_cast<const char*>(payload), n)) return -1;
    return UpdatePointers(record, spec.slot.offset, spec.slotValues, value1, value2, spec.recordsPerRow);
  });
  if (result == 0)
    log("End - ", name);
  else
    log("Return - ", result);
  return result;
}

// pointerByte is a position in the whole file, and 0 stored there means no record yet. With 57
// free, the first call stores 57 and moves the counter to 58; later calls return 57.
int32_t CLadrix::onDemandRecord(int32_t pointerByte) {
  int32_t pointer = 0;
  m_file.readBytes(pointerByte, &pointer, sizeof pointer);
  if (pointer > 0) return m_file.checkedRecord(pointer);
  pointer = Get_NextAvilable_RecInPLM();
  m_file.writeBytes(pointerByte, &pointer, sizeof pointer);
  Set_NextAvilable_RecInPLM(pointer + 1);
  return pointer;
}
