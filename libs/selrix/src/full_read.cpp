// The full read: the fixed tables, then per load case its tables together with every maximum table.
// The first read that fails ends it with the code of its table group. The maximum tables are the same
// in every pass: they are read in the first, and the later passes trace the same lines again.

#include "mast_file.h"

namespace {

constexpr int64_t kMaximaPassesPerRecord = 4;

}  // namespace

int CSelrix::ReadReportTbls() {
  m_mastDisplacement.clear();
  m_antennaRotation.clear();
  for (auto& lists : m_mastForces) lists.clear();
  m_individFoundLoads.clear();
  m_totalFoundLoads.clear();

  auto failed = [&](int code) {
    trace("ReadMstOutputTbl - Catch ERROR");
    return code;
  };
  if (ReadMastGeometry() < 0 || ReadMemberProperties() < 0 || ReadFactrmemberResist() < 0) return failed(-1);
  int n = 0;
  // A count that cannot be read is a damaged file, not one without load cases.
  if (ReadNumberOfLoadingC(n) < 0) return failed(-1);

  auto readMaxima = [&] {
    if (ReadMaxMastDisplacement() < 0 || ReadMaxAntennaRotat() < 0) return -10;
    if (ReadMaxTensMastMembers() < 0) return -11;
    if (ReadMaxCompMastMembers() < 0) return -12;
    for (int kind = 1; kind <= 4; ++kind)
      if (ReadMaxForceResistRatio(kind) < 0) return -112;
    if (ReadMaxindivFoundationLoads() < 0) return -13;
    if (ReadMaxTotalFoundationLoads() < 0) return -14;
    return 0;
  };
  std::string maximaTrace;
  int64_t maximaRecords = 0;  // the records the maxima of a pass read
  for (int lc = 1; lc <= n; ++lc) {
    if (ReadMastDisplacement(lc) < 0 || ReadAntennaRotat(lc) < 0) return failed(-1);
    for (int kind = 1; kind <= 4; ++kind)
      if (ReadMastForces(kind, lc) < 0) return failed(-2);
    if (ReadIndividFoundLoads(lc) < 0) return failed(-3);

    // Only the file's failure, which fails every later read, can make a pass differ from the first.
    if (lc > 1 && !m_file->failed()) {
      // Each pass traces the maxima again. In a sound file they are a few times one case's records at
      // most (a row per node and per member kind, beside a case's two records a node): passes that
      // together stand for more than kMaximaPassesPerRecord times the file's records are a damaged
      // file, refused before their lines are written.
      if (int64_t{lc} * maximaRecords > kMaximaPassesPerRecord * int64_t{m_file->recordCount()}) {
        m_file->markFailed();
        trace("Error - ReadMaxMastDisplacement");
        return failed(-10);
      }
      *m_log << std::string_view(maximaTrace);
      continue;
    }
    const size_t mark = m_log->hold();
    const int code = readMaxima();
    maximaTrace = m_log->release(mark);
    if (code < 0) return failed(code);
    maximaRecords = static_cast<int64_t>(m_maxMastDisplacement.size() + m_maxAntennaRotation.size()) + 1;
    for (const auto& rows : m_maxForceResistRatio) maximaRecords += static_cast<int64_t>(rows.size());
  }
  trace("End - ReadMstOutputTbl");
  return 0;
}
