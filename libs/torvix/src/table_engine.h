#pragma once
// The engine every table of the reader shares: rows built from byte spans of a data record, the
// guarded reader frame (trace, catch, sticky failure), runs of consecutive records, and the accessors
// of the three list shapes (fixed, per load case, per load case and torsion-resistor level).

#include <algorithm>
#include <cassert>
#include <cstring>
#include <initializer_list>
#include <new>

#include "ladrix/row_lists.h"
#include "record_claims.h"
#include "torvix/torvix.h"

namespace torvix {

using namespace torvix::g_structures;

// Words of the first record: the numbers of the mast's and of the guys' first records.
inline constexpr int64_t kMastRecordWord = 84;
inline constexpr int64_t kGuyRecordWord = 88;

// The tables of claimed records beside the chains, which are named by their slot in the case's block:
// the records holding the cases' torsion-resistor entries.
inline constexpr int32_t kTorsionEntries = -1;
// The reading unit of a torsion-resistor level: of a load case, or of the maxima.
inline int64_t levelUnit(int32_t lc, int32_t level) { return int64_t{lc} << 32 | level; }
inline int64_t maxLevelUnit(int32_t level) { return int64_t{1} << 62 | level; }

// Where a load case's block of records starts.
inline int64_t caseBase(int32_t block) { return int64_t{block} * ladrix::kRecordSize; }

// Bytes [from, from+n) of a data record go to bytes [to, to+n) of a row.
struct Span {
  uint16_t to, from, n;
};

template <class Row>
[[gnu::always_inline]] inline void copySpans(Row& row, const uint8_t* data, std::initializer_list<Span> spans) {
  auto* bytes = reinterpret_cast<uint8_t*>(&row);
#pragma GCC unroll 16
  for (const Span& s : spans) {
    assert(s.to + s.n <= sizeof(Row));
    std::memcpy(bytes + s.to, data + s.from, s.n);
  }
}

// A zeroed row filled from the spans; fields the spans leave out stay 0 (texts empty). Inlined with
// copySpans, whose loop is unrolled, so that each span is a copy of a known size.
template <class Row>
[[gnu::always_inline]] inline Row rowFrom(const uint8_t* data, std::initializer_list<Span> spans) {
  Row row;
  std::memset(&row, 0, sizeof row);
  copySpans(row, data, spans);
  return row;
}

// A row whose first n bytes are the record's first n bytes, as stored.
template <class Row> [[gnu::always_inline]] inline Row leadingBytes(const uint8_t* data, uint16_t n) {
  return rowFrom<Row>(data, {{0, 0, n}});
}

// A row of 4-byte values picked by their 1-based position in the data, in the row's order.
template <class Row> Row valuesRow(const uint8_t* data, std::initializer_list<int> values) {
  Row row;
  std::memset(&row, 0, sizeof row);
  auto* bytes = reinterpret_cast<uint8_t*>(&row);
  for (int k : values) {
    assert(bytes + 4 <= reinterpret_cast<uint8_t*>(&row) + sizeof row);
    std::memcpy(bytes, data + 4 * (k - 1), 4);
    bytes += 4;
  }
  return row;
}

using ladrix::element;
using ladrix::rowAt;
using ladrix::rowCount;
using ladrix::valueAt;

// Texts of a reader's start, end and error trace lines, each followed by the reader's name; a null
// text writes no line.
struct TraceTexts {
  const char* start;
  const char* end;
  const char* error;
};

inline constexpr TraceTexts kTableTrace{"Start - ", "End - ", "Error - "};
inline constexpr TraceTexts kStructureTrace{"Start - start ", "End - end ", "Error -  "};
inline constexpr TraceTexts kLoadingTrace{"Start - start ", nullptr, nullptr};
inline constexpr TraceTexts kSilent{nullptr, nullptr, nullptr};

// A run of consecutive records located by two words: first and bound, the bound itself included or
// not. A fallback word replaces a bound of 0 (or, when told, a bound below the first).
struct Run {
  int32_t first, bound;
  bool inclusive;
  int32_t fallback = -1;
  bool fallbackBelowFirst = false;
};

}  // namespace torvix

using torvix::kTableTrace;
using torvix::kStructureTrace;
using torvix::kLoadingTrace;
using torvix::kSilent;


template <class... Parts> void CTorvix::trace(const Parts&... parts) { m_log.line(parts...); }

template <int From, int Count> void CTorvix::traceData(const uint8_t* data) {
  if (!m_log.is_open()) return;
  float values[Count];
  std::memcpy(values, data + From, sizeof values);
  m_log.line("Data  =", ladrix::Floats{values, Count, '='});
}

template <class Body> int32_t CTorvix::guarded(const TraceTexts& texts, const char* name, Body&& body) {
  if (texts.start) trace(texts.start, name);
  try {
    const int32_t result = body();
    if (result == 0 && texts.end) trace(texts.end, name);
    return result;
  } catch (const ladrix::RecordFileError&) {
    m_file.markFailed();  // damage that the reader itself finds fails the file as well
  } catch (const std::bad_alloc&) {
  }
  if (texts.error) trace(texts.error, name);
  return -1;
}

template <class Body>
int32_t CTorvix::caseReader(const TraceTexts& texts, const char* name, int32_t lc, Body&& body) {
  return guarded(texts, name, [&]() -> int32_t {
    const int32_t n = storedCaseCount();
    if (lc < 1 || lc > n) return -2;
    const int32_t block = requireCaseBlock(lc);
    trace("LC pointer =", block);
    readAsUnit(lc, torvix::caseBase(block), [&] { body(block); });
    return 0;
  });
}

template <class Body> void CTorvix::readAsUnit(int64_t unit, int64_t base, Body&& body) {
  struct Restore {
    CTorvix& t;
    int64_t unit, base;
    ~Restore() { t.m_unit = unit, t.m_unitBase = base; }
  } restore{*this, m_unit, m_unitBase};
  m_unit = unit, m_unitBase = base;
  body();
}

template <class Visit, class Reserve>
void CTorvix::walkRun(int64_t base, const Run& run, Visit&& visit, Reserve&& reserve) {
  const int32_t first = m_file.get<int32_t>(base + run.first);
  int32_t bound = m_file.get<int32_t>(base + run.bound);
  trace("Data pointers : Start =", first, " End = ", bound);
  if (run.fallback >= 0) {
    if (bound == 0 || (run.fallbackBelowFirst && bound < first)) bound = m_file.get<int32_t>(base + run.fallback);
    trace("Data pointers : Start =", first, " End = ", bound);
  }
  if (first == 0 || bound == 0) return;
  const int64_t last = run.inclusive ? int64_t{bound} : int64_t{bound} - 1;
  const int64_t count = m_file.recordCount();
  const int64_t inside = std::min<int64_t>(last, count);  // a record past the end fails
  if (first >= 1 && inside >= first) {
    // Records that another case's run of the table has taken are refused before anything is held.
    if (m_unit != 0) m_claims->claimRun(int64_t{run.first} << 16 | run.bound, first, inside, m_unit);
    reserve(static_cast<size_t>(inside - first + 1));
  }
  int64_t r = first;
  // Every record before the file's last one is whole: the run's records among them are read a block
  // at a time, the rest one by one, where a read can fail. A visit walks no run itself.
  const int64_t whole = std::min<int64_t>(last, count - 1);
  if (r >= 1 && r <= whole && !m_runBlock)
    m_runBlock = std::make_unique_for_overwrite<uint8_t[]>(kRunBlockRecords * ladrix::kRecordSize);
  while (r >= 1 && r <= whole) {
    const int64_t n = std::min<int64_t>(whole - r + 1, kRunBlockRecords);
    m_file.read(m_file.at(r), m_runBlock.get(), static_cast<size_t>(n) * ladrix::kRecordSize);
    const uint8_t* data = m_runBlock.get();
    for (int64_t k = 0; k < n; ++k, ++r, data += ladrix::kRecordSize) visit(data);
  }
  for (; r <= last; ++r) {
    const ladrix::Record record = m_file.record(r);
    visit(record.data());
  }
}

// A table chain located by its slot (first, last): entered at the last record and followed through
// the backward links; visit gets each record's payload.
template <class Visit> void CTorvix::walkSlotChain(int64_t slot, Visit&& visit) {
  const ladrix::OutputFile::Slot chain = m_file.slotAt(slot);
  if (chain.empty()) return;
  m_file.walkBack(chain.last, [&](int32_t n) {
    if (m_unit != 0)
      m_claims->claimRecord(static_cast<int32_t>(slot - m_unitBase), n, static_cast<int32_t>(m_unit), m_file.recordCount());
    const ladrix::Record record = m_file.record(n);
    trace("bak ptr = ", torvix::valueAt<int32_t>(record.data(), ladrix::kBackLinkOffset));
    trace("fwd ptr= ", torvix::valueAt<int32_t>(record.data(), ladrix::kForwardLinkOffset));
    visit(record.data() + ladrix::kPayloadOffset);
  });
}

// The rows of a run, one per record, each traced with the record's first values.
template <class Row, class Build> CTorvix::Rows<Row> CTorvix::collectRun(int64_t base, const Run& run, Build&& build) {
  Rows<Row> rows;
  walkRun(
      base, run,
      [&](const uint8_t* data) {
        traceData<0, 10>(data);
        rows.push_back(build(data));
      },
      [&](size_t n) { rows.reserve(n); });
  return rows;
}

template <class Row> int32_t CTorvix::caseSize(const CaseRows<Row>& list, int32_t lc) {
  return ladrix::caseRowCount(list, lc, CheckLC(lc));
}

template <class Row> int32_t CTorvix::caseAt(const CaseRows<Row>& list, int32_t lc, int32_t i, Row& row) {
  return ladrix::caseRowAt(list, lc, i, row, CheckLC(lc));
}

template <class Row> int32_t CTorvix::tableCount(const CaseTables<Row>& list, int32_t lc) {
  return ladrix::levelCount(list, lc, CheckLC(lc));
}

template <class Row> int32_t CTorvix::tableSize(const CaseTables<Row>& list, int32_t lc, int32_t t) {
  return ladrix::levelRowCount(list, lc, t, CheckLC(lc));
}

template <class Row>
int32_t CTorvix::tableAt(const CaseTables<Row>& list, int32_t lc, int32_t t, int32_t i, Row& row) {
  return ladrix::levelRowAt(list, lc, t, i, row, CheckLC(lc));
}

// The size and row operations of a table kept per load case.
#define TORVIX_CASE_ACCESSORS(Table, list, Row)                                                    \
  int32_t CTorvix::Table##Size(int32_t lc) { return caseSize(list, lc); }                          \
  int32_t CTorvix::Table##At(int32_t lc, int32_t i, Row& row) { return caseAt(list, lc, i, row); }
