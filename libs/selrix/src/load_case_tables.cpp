// The tables of one load case, all from the case's node block: displacements from every node row,
// member forces from every row but the base, foundation loads from the base row, and the antenna
// rotations of the case's antenna chain interpolated between the node rows that bracket each antenna.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "mast_file.h"

using namespace selrix::g_structures;

namespace {

// Node values that fill val1 to val9 of a member-force row, by member kind; -1 leaves a zero.
constexpr std::array<std::array<int8_t, 9>, 4> kForceValues = {{
    {8, 9, 10, 11, 12, -1, -1, -1, -1},
    {13, 14, 15, 16, 17, 18, 19, 20, 21},
    {22, 23, 24, 25, 26, 27, 28, 29, 30},
    {31, 33, 34, 35, 36, 37, 38, -1, 32},
}};

constexpr int kMaxLegs = 4;  // the base row holds the loads of four legs

// Values 0 to 7 of a node row with the displacements in feet and the rotations in degrees.
std::array<float, 8> convertedMotion(const selrix::NodeRow& row) {
  std::array<float, 8> v{};
  std::copy_n(row.value, 8, v.begin());
  for (int k = 2; k <= 4; ++k) v[k] *= selrix::kInchesToFeet;
  for (int k = 5; k <= 7; ++k) v[k] *= selrix::kRadiansToDegrees;
  return v;
}

// The node rows of one case as the antennas' bracket searches take them, each converted and its trace
// text ("v0=v1=...=v7") made once per case: every search starts again at the top row.
class NodeMotions {
public:
  NodeMotions(const ladrix::OutputFile& file, int32_t first) : file_(file), first_(first) {}

  // Row k from the top (record first + 2k); rows are read in order, so a failed read happens where a
  // search reading every row afresh meets it.
  const std::array<float, 8>& motion(size_t k) {
    fill(k);
    return motions_[k];
  }
  std::string_view text(size_t k) {
    fill(k);
    const size_t from = k == 0 ? 0 : ends_[k - 1];
    return std::string_view(texts_).substr(from, ends_[k] - from);
  }
  // The trace lines of a search's first steps, made once: step t traces rows t and t + 1, which must
  // have been read.
  std::string_view searchLines(size_t steps) {
    while (stepEnds_.size() < steps) {
      const size_t t = stepEnds_.size();
      steps_.append("forceTop  =").append(text(t)).append("\nforceBot  =").append(text(t + 1)).append("\n");
      stepEnds_.push_back(steps_.size());
    }
    return std::string_view(steps_).substr(0, steps == 0 ? 0 : stepEnds_[steps - 1]);
  }

private:
  void fill(size_t k) {
    while (motions_.size() <= k) {
      const int64_t record = first_ + 2 * static_cast<int64_t>(motions_.size());
      const std::array<float, 8> v = convertedMotion(selrix::readNodeRow(file_, record, 8));
      const ladrix::Floats floats{v.data(), v.size(), '='};
      char line[ladrix::Floats{nullptr, 8, '='}.room()];
      texts_.append(line, ladrix::formatFloats(line, floats));
      ends_.push_back(texts_.size());
      motions_.push_back(v);
    }
  }

  const ladrix::OutputFile& file_;
  int32_t first_;
  std::vector<std::array<float, 8>> motions_;
  std::string texts_;
  std::vector<size_t> ends_;
  std::string steps_;
  std::vector<size_t> stepEnds_;
};

// Room for one row per node row of the block that lies inside the file (a row past its end fails).
template <class Rec>
void reserveNodeRows(std::vector<Rec>& rows, const ladrix::OutputFile& file, int32_t first, int32_t last) {
  const int64_t inside = std::min<int64_t>(last, file.recordCount());
  if (first >= 1 && inside >= first) rows.reserve(static_cast<size_t>((inside - first) / 2 + 1));
}

// What a log traces from here on, kept in memory until taken; dropped if not taken (a failed read).
class HeldTrace {
public:
  explicit HeldTrace(ladrix::TraceLog& log) : log_(log), mark_(log.hold()) {}
  ~HeldTrace() {
    if (!taken_) log_.release(mark_);
  }
  HeldTrace(const HeldTrace&) = delete;
  HeldTrace& operator=(const HeldTrace&) = delete;
  std::string take() {
    taken_ = true;
    return log_.release(mark_);
  }

private:
  ladrix::TraceLog& log_;
  size_t mark_;
  bool taken_ = false;
};

template <class Rec> void appendCase(std::vector<std::vector<Rec>>& lists, std::vector<Rec>&& rows) {
  lists.push_back(std::move(rows));
}

}  // namespace

template <class Body> int CSelrix::readCase(const std::string& startLine, const std::string& name, int lc, Body&& body) {
  return traced(startLine, ("Error - " + name).c_str(), [&] {
    if (lc < 1 || lc > storedCaseCount()) return -2;
    const int32_t block = loadCaseBlock(lc);
    trace("LC pointer =", block);
    struct InCase {
      int& current;
      ~InCase() { current = 0; }
    } inCase{m_caseInRead = lc};
    body(block);
    trace("End - " + name);
    return 0;
  });
}

void CSelrix::claimCaseRecords(CaseRecords kind, int64_t records) {
  if (m_caseInRead < 1) return;
  CaseClaims& claims = m_caseClaims[kind];
  if (claims.byCase.size() < static_cast<size_t>(m_caseInRead)) claims.byCase.resize(static_cast<size_t>(m_caseInRead));
  int64_t& held = claims.byCase[static_cast<size_t>(m_caseInRead) - 1];
  claims.total += records - held;
  held = records;
  if (claims.total > m_file->recordCount()) m_file->fail("the load cases' tables take more records than the file has");
}

void CSelrix::claimNodeBlock(const NodeBlock& nodes) {
  if (nodes.empty()) return;
  const int64_t first = std::max<int64_t>(nodes.first, 1), last = std::min<int64_t>(nodes.last, m_file->recordCount());
  claimCaseRecords(kNodeBlockRecords, last >= first ? last - first + 1 : 0);
}

CSelrix::NodeBlock CSelrix::tracedNodeBlock(int32_t block) {
  const NodeBlock nodes = nodeBlock(block);
  traceDataPointers(nodes.first, nodes.last);
  return nodes;
}

selrix::NodeRow CSelrix::readCodedRow(int64_t record) {
  const selrix::NodeRow row = selrix::readNodeRow(*m_file, record);
  const int8_t* c = row.code;
  trace("Char Data  =", int{c[0]}, "=", int{c[1]}, "=", int{c[2]}, "=", int{c[3]});
  return row;
}

int64_t CSelrix::caseByte(int32_t block, int32_t offset) {
  return m_file->at(block) + ladrix::kRecordSize + offset;  // 80 x R + offset; a block of 0 or below fails
}

CSelrix::NodeBlock CSelrix::nodeBlock(int32_t block) {
  const int64_t at = caseByte(block, selrix::kNodeBlockOffset);
  const NodeBlock nodes{m_file->get<int32_t>(at), m_file->get<int32_t>(at + 4)};
  claimNodeBlock(nodes);
  return nodes;
}

int CSelrix::ReadMastDisplacement(int lc) {
  return readCase("Start - ReadMastDisplacement", "ReadMastDisplacement", lc, [&](int32_t block) {
    const NodeBlock nodes = tracedNodeBlock(block);
    std::vector<MastDisplacement> rows;
    if (!nodes.empty()) {
      reserveNodeRows(rows, *m_file, nodes.first, nodes.last);
      for (int64_t r = nodes.first; r <= nodes.last; r += 2) {
        const selrix::NodeRow node = selrix::readNodeRow(*m_file, r, 8);
        const float* v = node.value;
        trace("Data  =", v[0], "=", ladrix::Floats{v + 2, 6, '='});
        const std::array<float, 8> m = convertedMotion(node);
        rows.push_back({m[0], m[2], m[3], -m[4], m[5], m[6], m[7]});
      }
    }
    appendCase(m_mastDisplacement, std::move(rows));
  });
}

int CSelrix::ReadMastForces(int kind, int lc) {
  return readCase("Start - ReadMastForces of component type = " + std::to_string(kind), "ReadMastForces", lc, [&](int32_t block) {
    const NodeBlock nodes = tracedNodeBlock(block);
    const bool known = kind >= 1 && kind <= 4;
    const bool tracesData = kind == 1 || kind == 2;
    std::vector<MastForces> rows;
    if (!nodes.empty()) {
      reserveNodeRows(rows, *m_file, nodes.first, nodes.last);
      // The file is held whole and never changes: a pass over the rows of the same block traces the same
      // lines as the last one, unless the file has failed since.
      RowTrace& last = m_forceRowTraces[tracesData ? 0 : 1];
      const bool again = last.valid && last.first == nodes.first && last.last == nodes.last && !m_file->failed();
      std::optional<HeldTrace> held;
      if (!again) {
        last.valid = false;
        held.emplace(*m_log);
      }
      for (int64_t r = nodes.first; r < int64_t{nodes.last} - 1; r += 2) {
        const selrix::NodeRow node = again ? selrix::readNodeRow(*m_file, r) : readCodedRow(r);
        const int8_t* c = node.code;
        const float* v = node.value;
        if (tracesData && !again) trace("Data  =", ladrix::Floats{v + 8, 5, '='});
        if (!known) continue;
        float values[9] = {};
        for (int k = 0; k < 9; ++k) {
          const int source = kForceValues[static_cast<size_t>(kind - 1)][static_cast<size_t>(k)];
          if (source >= 0) values[k] = v[source];
        }
        MastForces row{};
        row.elev = v[0];
        std::memcpy(reinterpret_cast<char*>(&row) + offsetof(MastForces, val1), values, sizeof values);
        row.code1 = c[0];
        row.code2 = c[1];
        row.code3 = c[2];
        row.code4 = c[3];
        rows.push_back(row);
      }
      if (again) {
        *m_log << std::string_view(last.text);
      } else {
        last = {nodes.first, nodes.last, true, held->take()};
      }
    }
    if (known) appendCase(m_mastForces[static_cast<size_t>(kind - 1)], std::move(rows));
  });
}

int CSelrix::ReadIndividFoundLoads(int lc) {
  return readCase("Start - ReadIndividFoundLoads  ", "ReadIndividFoundLoads", lc, [&](int32_t block) {
    const NodeBlock nodes = tracedNodeBlock(block);
    std::vector<IndividFoundLoads> legs;
    std::vector<TotalFoundLoads> totals;
    if (!nodes.empty()) {
      const selrix::NodeRow base = readCodedRow(int64_t{nodes.last} - 1);
      const float* v = base.value;
      const int n = base.code[1];
      const bool triangular = n == 3;
      const float firstAngle = triangular ? 0.0f : 45.0f, step = triangular ? 120.0f : 90.0f;
      // Axis to leg: two thirds of a triangle's height, or half the diagonal of a square.
      const float lever = triangular ? static_cast<float>(std::cos(0.5235987694864327) * v[1] * 0.6666667)
                                     : static_cast<float>(std::cos(0.785398154229649) * v[1]);
      trace("numlegs  =", n, "azi =", firstAngle);
      float s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0;
      for (int i = 1; i <= std::min(n, kMaxLegs); ++i) {
        const float theta = firstAngle + static_cast<float>(i - 1) * step;
        const float t = theta * 0.017453292f;
        const float shear1 = v[13 + i], shear2 = v[17 + i], vertical = v[8 + i];
        legs.push_back({ConvertToTrueAzim(theta), shear1, shear2, vertical, std::sqrt(shear1 * shear1 + shear2 * shear2)});
        s1 += shear1;
        s2 += shear2;
        s3 += vertical;
        s4 += std::cos(t) * vertical * lever;
        s5 += std::sin(t) * vertical * lever;
        s6 += lever * (std::sin(t) * shear1 - std::cos(t) * shear2);
      }
      const float h = std::sqrt(s1 * s1 + s2 * s2), m = std::sqrt(s4 * s4 + s5 * s5);
      totals.push_back({XYtoAzim(s1, s2, h), XYtoAzim(s4, s5, m), s1, s2, h, s3, s4, s5, m, s6});
    }
    appendCase(m_individFoundLoads, std::move(legs));
    appendCase(m_totalFoundLoads, std::move(totals));
  });
}

int CSelrix::ReadTotalFoundLoads(int lc) {
  return readCase("Start - ReadTotalFoundLoads  ", "ReadTotalFoundLoads", lc, [&](int32_t block) {
    const NodeBlock nodes = tracedNodeBlock(block);
    std::vector<TotalFoundLoads> totals;
    if (!nodes.empty()) {
      const selrix::NodeRow base = readCodedRow(int64_t{nodes.last} - 1);
      const float* v = base.value;
      totals.push_back({v[23], 0, v[24], v[25], v[26], v[27], v[28], v[29], v[30], v[31]});
    }
    appendCase(m_totalFoundLoads, std::move(totals));
  });
}

int CSelrix::ReadAntennaRotat(int lc) {
  return readCase("Start - ReadAntennaRotat", "ReadAntennaRotat", lc, [&](int32_t block) {
    std::vector<AntennaRotation> rows;
    std::optional<NodeMotions> motions;  // of the case's node block, the same for every antenna
    int64_t antennas = 0;
    walkSlot(caseByte(block, selrix::kAntennaSlotOffset), [&](const char* rec) {
      ++antennas;
      const char* p = rec + ladrix::kPayloadOffset;
      const float e = ladrix::valueAt<float>(p, 0), z = ladrix::valueAt<float>(p, 4);
      const NodeBlock nodes = nodeBlock(block);
      trace("iforce  =", nodes.first, " nforce= ", nodes.last);
      if (nodes.empty()) return;
      if (!motions) motions.emplace(*m_file, nodes.first);
      // Bracket search from the top: the first pair whose lower node is not above the antenna.
      size_t top = 0;
      motions->motion(top);  // the top row is read first, as each search always has
      bool found = false;
      // Each step traces its pair once its lower row is read: the steps' lines go out together, also
      // those before a read that fails.
      size_t steps = 0;
      try {
        for (int64_t r = int64_t{nodes.first} + 2; r <= nodes.last; r += 2, ++top) {
          const float lowest = motions->motion(top + 1)[0];
          ++steps;
          if (e >= lowest) {
            found = true;
            break;
          }
        }
      } catch (...) {
        *m_log << motions->searchLines(steps);
        throw;
      }
      *m_log << motions->searchLines(steps);
      if (!found) return;
      const std::array<float, 8> upper = motions->motion(top), lower = motions->motion(top + 1);
      // Two nodes at one elevation bracket nothing between them: take the lower node.
      const float span = upper[0] - lower[0];
      float rate = span != 0 ? (e - lower[0]) / span : 0.0f;
      if (rate > 1) rate = 1;
      trace("rate  =", e, " = ", lower[0], " = ", upper[0]);
      const float rot1 = lower[5] + (upper[5] - lower[5]) * rate;
      const float rot2 = lower[6] + (upper[6] - lower[6]) * rate;
      const float rot3 = lower[7] + (upper[7] - lower[7]) * rate;
      trace("Data  =", z, "=", rate, "=", rot1, "=", rot2, "=", rot3);
      float pitch = 0, yaw = 0, roll = 0, deviation = 0;
      antdev(0, z, rot2, rot1, rot3, pitch, yaw, roll, deviation);
      trace("antdev  =", pitch, "=", yaw, "=", roll, "=", deviation);
      AntennaRotation row{e, ConvertToTrueAzim(z), pitch, yaw, roll, deviation, {}};
      std::memcpy(row.id, p + 54, 18);
      rows.push_back(row);
    });
    claimCaseRecords(kAntennaRecords, antennas);
    appendCase(m_antennaRotation, std::move(rows));
  });
}

// CheckLC gives 0 or -2.
template <class Rec> int CSelrix::caseSize(const CaseRows<Rec>& lists, int lc) {
  return ladrix::caseRowCount(lists, lc, CheckLC(lc));
}

template <class Rec> int CSelrix::caseAt(const CaseRows<Rec>& lists, int lc, int i, Rec& rec) {
  return ladrix::caseRowAt(lists, lc, i, rec, CheckLC(lc));
}

int CSelrix::MastDisplacementSize(int lc) { return caseSize(m_mastDisplacement, lc); }
int CSelrix::MastDisplacementAt(int lc, int i, MastDisplacement& rec) { return caseAt(m_mastDisplacement, lc, i, rec); }
int CSelrix::AntennaRotatSize(int lc) { return caseSize(m_antennaRotation, lc); }
int CSelrix::AntennaRotatAt(int lc, int i, AntennaRotation& rec) { return caseAt(m_antennaRotation, lc, i, rec); }
int CSelrix::IndividFoundLoadsSize(int lc) { return caseSize(m_individFoundLoads, lc); }
int CSelrix::IndividFoundLoadsAt(int lc, int i, IndividFoundLoads& rec) {
  return caseAt(m_individFoundLoads, lc, i, rec);
}
int CSelrix::TotalFoundLoadsSize(int lc) { return caseSize(m_totalFoundLoads, lc); }
int CSelrix::TotalFoundLoadsAt(int lc, int i, TotalFoundLoads& rec) { return caseAt(m_totalFoundLoads, lc, i, rec); }

// A kind outside 1 to 4 holds nothing.
int CSelrix::MastForcesSize(int kind, int lc) {
  if (kind < 1 || kind > 4) return -1;
  return caseSize(m_mastForces[static_cast<size_t>(kind - 1)], lc);
}
int CSelrix::MastForcesAt(int kind, int lc, int i, MastForces& rec) {
  if (kind < 1 || kind > 4) return -1;
  return caseAt(m_mastForces[static_cast<size_t>(kind - 1)], lc, i, rec);
}
