// The tables held once per file, read from chains: mast geometry, member properties and factored
// member resistances.

#include "mast_file.h"

using namespace selrix::g_structures;

namespace {

constexpr size_t kPayload = ladrix::kPayloadOffset;

}  // namespace

void CSelrix::traceDataPointers(int32_t start, int32_t end) { trace("Data pointers : Start =", start, " End = ", end); }

int CSelrix::ReadMastGeometry() {
  // Cleared before the read starts, so a repeated read replaces the rows. A read that fails midway
  // returns -1 and leaves the rows pushed so far.
  m_mastGeometry.clear();
  return traced("Start - ReadMastGeometry", "Error - ReadMastGeometry", [&] {
    // The header holds a record number here, not the slot: the slot's first and last pointers sit
    // at the start of that record.
    const int32_t record = m_file->get<int32_t>(selrix::kMastGeometryRecordByte);
    walkSlot(m_file->at(record), [&](const char* rec) {
      const char* p = rec + kPayload;
      MastGeometry row{};
      row.num = ladrix::valueAt<int32_t>(p, 1);
      // Fills val1 and the four floats after it in one copy, so these five members must stay
      // adjacent and in file order.
      std::memcpy(reinterpret_cast<char*>(&row) + offsetof(MastGeometry, val1), p + 9, 5 * sizeof(float));
      row.label[0] = p[0];
      m_mastGeometry.push_back(row);
    });
    trace("End - ReadMastGeometry");
    return 0;
  });
}

int CSelrix::ReadMemberProperties() {
  m_memberProperties.clear();
  return traced("Start - ReadMemberProperties", "Error - ReadMemberProperties", [&] {
    char area[selrix::kMemberPropertyAreaSize];
    // Entry k lies at area byte 40 + 4k, so k = 2 reads file bytes 608 to 611.
    m_file->read(selrix::kMemberPropertyAreaByte, area, sizeof area);
    for (int32_t k = 0; k < selrix::kMemberPropertyChains; ++k) {
      const int32_t entry = ladrix::valueAt<int32_t>(area, selrix::kMemberPropertyEntries + 4 * k);
      // A zero entry is an empty chain; the later entries are still read.
      if (entry == 0) continue;
      walkChain(entry, [&](const char* rec) {
        const char* p = rec + kPayload;
        MemberProperties row{};
        std::memcpy(reinterpret_cast<char*>(&row) + offsetof(MemberProperties, val1), p + 8, 6 * sizeof(float));
        std::memcpy(row.label, p, 4);
        // The braces make temporaries, as trace takes its parts by reference.
        trace("data : =  ", float{row.val3}, ":", float{row.val5}, ":", float{row.val6});
        m_memberProperties.push_back(row);
      });
    }
    trace("End - ReadMemberProperties");
    return 0;
  });
}

int CSelrix::ReadFactrmemberResist() {
  m_factoredMemberRes.clear();
  return traced("Start - ReadFactrmemberResist", "Error - ReadFactrmemberResist", [&] {
    // Here the slot itself lies in the header.
    walkSlot(selrix::kFactoredResSlotByte, [&](const char* rec) {
      // The row is taken whole from the payload, so the layout of FactoredMemberRes must match the
      // file's bytes.
      m_factoredMemberRes.push_back(ladrix::valueAt<FactoredMemberRes>(rec, kPayload));
    });
    trace("End - ReadFactrmemberResist");
    return 0;
  });
}

// Counts what the last ReadMastGeometry left, including a partial list after a failure.
int CSelrix::MastGeometrySize() const { return ladrix::rowCount(m_mastGeometry); }
int CSelrix::MastGeometryAt(int i, MastGeometry& rec) const { return ladrix::rowAt(m_mastGeometry, i, rec); }
int CSelrix::MemberPropertiesSize() const { return ladrix::rowCount(m_memberProperties); }
int CSelrix::MemberPropertiesAt(int i, MemberProperties& rec) const {
  return ladrix::rowAt(m_memberProperties, i, rec);
}
int CSelrix::FactrmemberResistSize() const { return ladrix::rowCount(m_factoredMemberRes); }
int CSelrix::FactrmemberResistAt(int i, FactoredMemberRes& rec) const {
  return ladrix::rowAt(m_factoredMemberRes, i, rec);
}
