#pragma once
// The common table pattern, written once: every table's writer, reader, Size and At go through these.

#include <cstddef>
#include <vector>

#include "ladrix/ladrix.h"
#include "ladrix/row_lists.h"
#include "ladrix/table_spec.h"

namespace ladrix {

// Gives the payload's length: the end of its furthest field.
int32_t encodeFields(Fields fields, const void* record, char* payload);
void decodeFields(Fields fields, const char* payload, void* record);

// The code that refuses a table's writer before it looks at its row: -100 (-300 for the cluster gate)
// when construction failed as the table's gate reads the constructor code, -200 while the standard-2
// gate holds; 0 when the writer may go on. Writers that convert or look up values of a row run it first.
constexpr int32_t writerRefusal(const TableSpec& spec, int32_t constructorCode, bool oldMaterial, bool refuse) {
  const bool failed = (spec.gate == Gate::Construction && constructorCode < 0) ||
                      (spec.gate == Gate::Cluster && constructorCode < 0) ||
                      (spec.gate == Gate::TxDatabase && constructorCode == -2) ||
                      (spec.gate == Gate::GuyDatabase && constructorCode == -3);
  if (failed) return spec.gate == Gate::Cluster ? -300 : -100;
  if (spec.standard2Gate && !oldMaterial && refuse) return -200;
  return 0;
}

template <class Rec> constexpr bool isRowRecord() {
  return offsetof(Rec, comment) + sizeof(g_structures::Comment) == sizeof(Rec);
}

}  // namespace ladrix

template <class Op> int32_t CLadrix::guarded(const char* operation, Op&& op) {
  try {
    return op();
  } catch (const ladrix::RecordFileError& e) {
    log(std::string(operation) + " - " + e.what());
    return -1;
  }
}

template <class Add> int32_t CLadrix::walkTable(const ladrix::TableSpec& spec, int32_t lc, Add&& add) {
  if (spec.perLoadCase) {
    const int32_t check = CheckLC(lc);
    if (check < 0) return check;
  }
  return walkSlot(spec, lc, add);
}

template <class Add> int32_t CLadrix::walkSlot(const ladrix::TableSpec& spec, int32_t lc, Add&& add) {
  return guarded(spec.title ? spec.title : "walkTable", [&] {
    const int32_t slot = slotRecord(spec, lc);
    const auto first = m_file.get<int32_t>(slot, spec.slot.offset);
    const auto last = m_file.get<int32_t>(slot, spec.slot.offset + 4);
    if (last == 0) return 0;
    // A chain that starts before or past the file is damaged, not empty.
    const int64_t slotByte = ladrix::RecordFile::position(slot, spec.slot.offset);
    walkOwnedChain(slotByte, m_file.checkedRecord(first), [&](int32_t n) {
      g_structures::Comment comment;
      ReadComment(n + spec.recordsPerRow - 1, comment);
      char payload[ladrix::kPayloadSize];
      m_file.read(n, ladrix::kPayloadOffset, payload, sizeof payload);
      add(payload, comment);
    });
    return 0;
  });
}

template <class Visit> void CLadrix::walkOwnedChain(int64_t slotByte, int32_t first, Visit&& visit) {
  m_file.walkChain(first, [&](int32_t n) {
    claimForTable(slotByte, n);
    visit(n);
  });
}

template <class Rec>
int32_t CLadrix::appendFields(const ladrix::TableSpec& spec, ladrix::Fields fields, const Rec& rec, float value1,
                              float value2, ladrix::Checks checks) {
  char payload[ladrix::kPayloadSize] = {};
  const int32_t length = ladrix::encodeFields(fields, &rec, payload);
  return appendRow(spec, payload, length, value1, value2, checks);
}

template <class Rec>
int32_t CLadrix::readRows(const ladrix::TableSpec& spec, ladrix::Fields fields, std::vector<Rec>& rows, int32_t lc) {
  rows.clear();
  return walkTable(spec, lc, rowAdder(fields, rows));
}

template <class Rec> auto CLadrix::rowAdder(ladrix::Fields fields, std::vector<Rec>& rows) {
  static_assert(ladrix::isRowRecord<Rec>());
  return [fields, &rows](const char* payload, const g_structures::Comment& comment) {
    Rec rec{};
    ladrix::decodeFields(fields, payload, &rec);
    rec.comment = comment;
    rows.push_back(rec);
  };
}

template <class Rec>
void CLadrix::keepLoadCaseList(ladrix::LoadCaseRows<Rec>& lists, int32_t lc, std::vector<Rec> rows) {
  if (lists.size() < static_cast<size_t>(lc)) lists.resize(static_cast<size_t>(lc));
  lists[static_cast<size_t>(lc - 1)] = std::move(rows);
}

template <class Rec, class Adjust>
int32_t CLadrix::readLoadCaseRows(const ladrix::TableSpec& spec, ladrix::Fields fields,
                                  ladrix::LoadCaseRows<Rec>& lists, int32_t lc, Adjust&& adjust) {
  // A load case that does not pass its check gets no list; a walk that fails keeps what it read.
  const int32_t check = CheckLC(lc);
  if (check < 0) return check;
  std::vector<Rec> rows;
  const int32_t code = walkSlot(spec, lc, rowAdder(fields, rows));
  for (Rec& r : rows) adjust(r);
  keepLoadCaseList(lists, lc, std::move(rows));
  return code;
}

// A load case the file does not hold gives -2, whatever made the check fail.
template <class Rec> int32_t CLadrix::loadCaseRowCount(const ladrix::LoadCaseRows<Rec>& lists, int32_t lc) {
  return ladrix::caseRowCount(lists, lc, CheckLC(lc) < 0 ? -2 : 0);
}

template <class Rec>
int32_t CLadrix::loadCaseRowAt(const ladrix::LoadCaseRows<Rec>& lists, int32_t lc, int32_t i, Rec& out) {
  return ladrix::caseRowAt(lists, lc, i, out, CheckLC(lc) < 0 ? -2 : 0);
}
