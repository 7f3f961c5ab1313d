// The solver's results of each load case: read from the result sections of a file, or collected by a
// solver and written back into the file beside its input.

#include <cstdio>
#include <cstring>

#include "file_layout.h"
#include "table_shapes.h"
#include "virudud/virudud.h"

using namespace virudud;
using namespace virudud::g_structures;

// Decodes raw sections the object already holds, without going back to the file. Rows collected by
// the Write calls are cleared too, so it belongs before them.
int32_t CVirudud::ReadOutputQuarvent() {
  if (m_constructorCode != kOk) return m_constructorCode;
  if (!m_reading) return kWrongMode;
  for (LoadCase& lc : m_loadCases)
    for (Rows& rows : lc.results) rows.clear();
  // Stays false until the last section is decoded, so that a return on damage halfway does not
  // mark a partial set as read.
  m_resultsRead = false;
  for (const RawSection& s : m_sections) {
    if (s.kind < layout::kFirstResult) continue;
    // t is used as an index without a range check: m_sections must hold no kind above 258 and no
    // load case outside m_loadCases.
    const int t = s.kind - layout::kFirstResult;
    const size_t size = kResultSizes[t];
    int32_t recordSize = 0;
    if (s.bytes.size() < sizeof recordSize) return kDamagedFile;
    std::memcpy(&recordSize, s.bytes.data(), sizeof recordSize);
    // A negative size turns huge in the cast and fails the comparison. With 16-byte rows, a
    // section of 52 bytes is the 4-byte size and 48 / 16 = 3 rows.
    if (static_cast<size_t>(recordSize) != size || (s.bytes.size() - sizeof recordSize) % size != 0)
      return kDamagedFile;
    Rows& rows = m_loadCases[static_cast<size_t>(s.lc - 1)].results[t];
    for (size_t at = sizeof recordSize; at < s.bytes.size(); at += size) rows.push_back(s.bytes.substr(at, size));
  }
  m_resultsRead = true;
  return kOk;
}

const CVirudud::Rows* CVirudud::resultTable(int32_t lc, int table) const {
  if (lc < 1 || static_cast<size_t>(lc) > m_loadCases.size()) return nullptr;
  return &m_loadCases[static_cast<size_t>(lc - 1)].results[table];
}

// Errors are negative, so callers tell them from a count by the sign. The null table from
// resultTable is looked at last: before any results exist, even a wrong load case gives
// kResultsNotRead.
int32_t CVirudud::resultCount(const Rows* table) const {
  if (m_constructorCode != kOk) return m_constructorCode;
  if (!m_resultsRead && !m_resultsWritten) return kResultsNotRead;
  if (!table) return kNoSuchLoadCase;
  return static_cast<int32_t>(table->size());
}

int32_t CVirudud::appendResult(int32_t lc, int table, const void* rec, size_t size) {
  if (m_constructorCode != kOk) return m_constructorCode;
  if (!m_reading || m_closed) return kWrongMode;
  if (!m_tablesRead) return kResultsNotRead;
  if (lc < 1 || static_cast<size_t>(lc) > m_loadCases.size()) return kNoSuchLoadCase;
  // Comes after all the gates, so a refused row drops nothing. The first accepted row empties all
  // three tables of every load case: writing only ElementForces also loses the final nodes the
  // file had.
  if (!m_resultsWritten) {
    // A new run's results replace those of the run before.
    for (LoadCase& c : m_loadCases)
      for (Rows& rows : c.results) rows.clear();
    m_resultsWritten = true;
  }
  m_loadCases[static_cast<size_t>(lc - 1)].results[table].emplace_back(static_cast<const char*>(rec), size);
  return kOk;
}

// The second resultTable call cannot return null, because resultCount has already turned that into
// a negative n.
#define VIRUDUD_DEFINE_RESULT(name, Rec, index)                                             \
  int32_t CVirudud::name##Size(int32_t lc) const { return resultCount(resultTable(lc, index)); } \
  int32_t CVirudud::name##At(int32_t lc, int32_t row, Rec& rec) const {                     \
    const int32_t n = resultCount(resultTable(lc, index));                                  \
    if (n < 0) return n;                                                                    \
    if (row < 0 || row >= n) return kNoSuchRow;                                             \
    std::memcpy(&rec, (*resultTable(lc, index))[static_cast<size_t>(row)].data(), sizeof rec); \
    return kOk;                                                                             \
  }                                                                                         \
  int32_t CVirudud::Write##name(int32_t lc, const Rec& rec) { return appendResult(lc, index, &rec, sizeof rec); }
VIRUDUD_RESULTS(VIRUDUD_DEFINE_RESULT)
#undef VIRUDUD_DEFINE_RESULT

int32_t CVirudud::WriteOutputQuarvent() {
  // Needs ReadQuarvent first, since the whole file is written again from memory, input tables
  // included.
  if (m_constructorCode != kOk) return m_constructorCode;
  if (!m_reading || m_closed) return kWrongMode;
  if (!m_tablesRead) return kResultsNotRead;
  // Results the file had and nobody replaced stay in it.
  if (!m_resultsWritten && !m_resultsRead)
    if (const int32_t code = ReadOutputQuarvent()) return code;
  if (const int32_t code = createTemp()) return code;
  // The setting stays off for the rest of the object's life.
  m_sortOnClose = false;  // rows keep their places: results pair with them by position
  const int32_t code = writeFile();
  // A failed write must not leave its temporary file beside the target.
  if (code != kOk) std::remove(m_tempPath.c_str());
  return code;
}
