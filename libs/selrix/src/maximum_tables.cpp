// The maxima over all load cases, in plain records located by header fields. Each value comes with a
// one-byte marker naming the load case that gave it.

#include <array>

#include "mast_file.h"

using namespace selrix::g_structures;

namespace {

// A record of maximum values: n values from valueByte, 14 marker bytes from byte 64.
template <int N> struct MaxRecord {
  float value[N];
  char marker[14];
};

template <int N> MaxRecord<N> readMaxRecord(const ladrix::OutputFile& file, int64_t record, size_t valueByte) {
  char bytes[78];
  file.read(file.at(record), bytes, sizeof bytes);
  MaxRecord<N> r;
  std::memcpy(r.value, bytes + valueByte, sizeof r.value);
  std::memcpy(r.marker, bytes + 64, sizeof r.marker);
  return r;
}

// Member results per node: 15 values from byte 4, marker k belonging to value k + 1.
using MaxMemberRecord = MaxRecord<15>;
MaxMemberRecord readMaxMember(const ladrix::OutputFile& file, int64_t record) {
  return readMaxRecord<15>(file, record, 4);
}

size_t kindIndex(int kind) { return kind >= 2 && kind <= 4 ? static_cast<size_t>(kind - 1) : 0; }

}  // namespace

int CSelrix::ReadMaxMastDisplacement() {
  m_maxMastDisplacement.clear();
  return traced("Start - ReadMaxMastDisplacement", "Error - ReadMaxMastDisplacement", [&] {
    const int first = GetPtrToMaxForces(), last = GetNumOfMaxForces();
    trace("Pointer to Maximum Forces Tbl. =", first);
    trace("Number of Maximum Forces =", last);
    if (first < 0) return first;
    if (last < 0) return last;
    for (int64_t r = first; r <= last; ++r) {
      const MaxMemberRecord rec = readMaxMember(*m_file, r);
      const float* v = rec.value;
      trace("Data  =", v[0], "=", v[1], "=", v[2], "=", v[3], "=", v[4], "=", v[5], "=", v[6]);
      trace("start push data");
      MaxMastDisplacement row{v[0], v[1], v[2], v[3], v[4], v[5], v[6], {}};
      std::memcpy(row.marks, rec.marker, sizeof row.marks);
      m_maxMastDisplacement.push_back(row);
      trace("end push data");
    }
    trace("End - ReadMaxMastDisplacement");
    return 0;
  });
}

int CSelrix::readMaxMembers(const char* name, bool tension) {
  auto& rows = tension ? m_maxTensMastMembers : m_maxCompMastMembers;
  rows.clear();
  const std::string suffix = std::string(" - ") + name;
  return traced("Start" + suffix, ("Error" + suffix).c_str(), [&] {
    const int first = GetPtrToMaxForces(), last = GetNumOfMaxForces();
    trace("Pointer to Maximum Forces Tbl. =", first);
    trace("Number of Maximum Forces =", last);
    if (first < 0) return first;
    if (last < 0) return last;
    // The last record is the base node, which has no members.
    const int k = tension ? 0 : 1;
    for (int64_t r = first; r < last; ++r) {
      const MaxMemberRecord rec = readMaxMember(*m_file, r);
      const float* v = rec.value;
      if (tension) {
        trace("Data  =", v[0], "=", v[1], "=", v[2], "=", v[3], "=", v[4], "=", v[5], "=", v[6], "=", v[7], "=",
              v[8], "=", v[9], "=", v[10], "=", v[11], "=", v[12], "=", v[13], "=", v[14]);
      } else {
        trace("Data  =", v[0], "=", v[1], "=", v[2], "=", v[3], "=", v[4], "=", v[5], "=", v[6]);
      }
      MaxTenCompMastMembers row{v[0], v[7 + k], v[9 + k], v[11 + k], v[13 + k], {}};
      for (int m = 0; m < 4; ++m) row.marks[m] = rec.marker[6 + k + 2 * m];
      if (tension) {
        trace("strct.leg  =", float{row.leg});
        trace("strct.diag  =", float{row.diag});
        trace("strct.horiz  =", float{row.horiz});
        trace("strct.brace  =", float{row.brace});
      }
      rows.push_back(row);
    }
    trace("End" + suffix);
    return 0;
  });
}

int CSelrix::ReadMaxTensMastMembers() { return readMaxMembers("ReadMaxTensMastMembers", true); }
int CSelrix::ReadMaxCompMastMembers() { return readMaxMembers("ReadMaxCompMastMembers", false); }

int CSelrix::ReadMaxAntennaRotat() {
  m_maxAntennaRotation.clear();
  return traced("Start - ReadMaxAntennaRotat", "Error - ReadMaxAntennaRotat", [&] {
    const int first = GetPtrToMaxAntennaRot(), last = GetNumOfMaxAntennaRot();
    trace("Number of Maximum Antenna Rot. records =", last);
    if (first < 0) return 0;  // no antennas
    if (last < 0) return last;
    for (int64_t r = first; r <= last; ++r) {
      char bytes[46];
      m_file->read(m_file->at(r), bytes, sizeof bytes);
      float v[6];
      std::memcpy(v, bytes + 18, sizeof v);
      trace("Data  =", v[0], "=", v[1], "=", v[2], "=", v[3], "=", v[4], "=", v[5]);
      trace("start push data");
      MaxAntennaRotation row{v[0], ConvertToTrueAzim(v[1]), v[2], v[3], v[4], v[5], {}, {}};
      std::memcpy(row.id, bytes, 18);
      std::memcpy(row.marks, bytes + 42, sizeof row.marks);
      m_maxAntennaRotation.push_back(row);
    }
    trace("End - ReadMaxAntennaRotat");
    return 0;
  });
}

int CSelrix::readMaxFoundation(bool total) {
  if (total) {
    m_maxTotalFoundLoads.clear();
  } else {
    m_maxIndividFoundLoads.clear();
  }
  const char* start = total ? "Start - ReadMaxTotalFoundationLoads" : "Start - ReadMaxindivFoundationLoads";
  // The totals reader has no end or error line of its own.
  const char* error = total ? nullptr : "Error - ReadMaxindivFoundationLoads";
  return traced(start, error, [&] {
    const int record = GetPtrToMaxFoundLoads();
    trace(total ? "Pointer to Maximum Total Foundation Loads Tbl. =" : "Pointer to Maximum Foundation Loads Tbl. =",
          record);
    if (record < 0) return -1;
    // Values 0 to 4 the individual maxima, 5 to 14 the totals; 15 unused.
    const MaxRecord<16> rec = readMaxRecord<16>(*m_file, record, 0);
    const float* v = rec.value;
    trace("Data  =", v[0], "=", v[1], "=", v[2], "=", v[3], "=", v[4], "=", v[5], "=", v[6]);
    if (total) {
      MaxTotalFoundLoads row{v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], {}};
      std::memcpy(row.marks, rec.marker + 5, 8);
      m_maxTotalFoundLoads.push_back(row);
    } else {
      MaxIndividFoundLoads row{v[0], v[1], v[2], v[3], v[4], {}};
      std::memcpy(row.marks, rec.marker, 5);
      m_maxIndividFoundLoads.push_back(row);
      trace("End - ReadMaxindivFoundationLoads");
    }
    return 0;
  });
}

int CSelrix::ReadMaxindivFoundationLoads() { return readMaxFoundation(false); }
int CSelrix::ReadMaxTotalFoundationLoads() { return readMaxFoundation(true); }

int CSelrix::ReadMaxForceResistRatio(int kind) {
  const size_t k = kindIndex(kind);
  auto& rows = m_maxForceResistRatio[k];
  rows.clear();
  return traced("Start - ReadMaxForceResistRaio", "Error - ReadMaxForceResistRaio", [&] {
    const int64_t slot = selrix::kRatioBlocksByte + 8 * static_cast<int64_t>(k);
    const int32_t first = m_file->get<int32_t>(slot), last = m_file->get<int32_t>(slot + 4);
    trace("Pointers  =", first, "=", last);
    if (first > 0 && last > 0) {
      for (int64_t r = first; r <= last; ++r) {
        char bytes[36];
        m_file->read(m_file->at(r), bytes, sizeof bytes);
        float v[8];
        std::memcpy(v, bytes + 4, sizeof v);
        trace("Data  =", v[0], "=", v[1], "=", v[2], "=", v[3], "=", v[4], "=", v[5], "=", v[6], "=", v[7]);
        // The file holds the first two ratios the other way round.
        rows.push_back({ladrix::valueAt<int32_t>(bytes, 0), v[1], v[0], v[2], v[3], v[4], v[5], v[6], v[7]});
      }
    }
    trace("End - ReadMaxForceResistRaio");
    return 0;
  });
}

int CSelrix::MaxMastDisplacementSize() const { return ladrix::rowCount(m_maxMastDisplacement); }
int CSelrix::MaxMastDisplacementAt(int i, MaxMastDisplacement& rec) const {
  return ladrix::rowAt(m_maxMastDisplacement, i, rec);
}
int CSelrix::MaxAntennaRotatSize() const { return ladrix::rowCount(m_maxAntennaRotation); }
int CSelrix::MaxAntennaRotatAt(int i, MaxAntennaRotation& rec) const {
  return ladrix::rowAt(m_maxAntennaRotation, i, rec);
}
int CSelrix::MaxTensMastMembersSize() const { return ladrix::rowCount(m_maxTensMastMembers); }
int CSelrix::MaxTensMastMembersAt(int i, MaxTenCompMastMembers& rec) const {
  return ladrix::rowAt(m_maxTensMastMembers, i, rec);
}
int CSelrix::MaxCompMastMembersSize() const { return ladrix::rowCount(m_maxCompMastMembers); }
int CSelrix::MaxCompMastMembersAt(int i, MaxTenCompMastMembers& rec) const {
  return ladrix::rowAt(m_maxCompMastMembers, i, rec);
}
int CSelrix::MaxindivFoundationLoadsSize() const { return ladrix::rowCount(m_maxIndividFoundLoads); }
int CSelrix::MaxindivFoundationLoadsAt(int i, MaxIndividFoundLoads& rec) const {
  return ladrix::rowAt(m_maxIndividFoundLoads, i, rec);
}
int CSelrix::MaxTotalFoundationLoadsSize() const { return ladrix::rowCount(m_maxTotalFoundLoads); }
int CSelrix::MaxTotalFoundationLoadsAt(int i, MaxTotalFoundLoads& rec) const {
  return ladrix::rowAt(m_maxTotalFoundLoads, i, rec);
}
int CSelrix::MaxForceResistRaioSize(int kind) const { return ladrix::rowCount(m_maxForceResistRatio[kindIndex(kind)]); }
int CSelrix::MaxForceResistRaioAt(int kind, int i, MaxForceResistRatio& rec) const {
  return ladrix::rowAt(m_maxForceResistRatio[kindIndex(kind)], i, rec);
}
