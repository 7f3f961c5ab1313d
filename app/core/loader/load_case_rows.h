// Row sources of one load case: the flat interface's per-load-case Size and At pairs, the one-row
// records of a load case (wind loading, print suppression) and a record already copied out.
#pragma once

#include "table_reader.h"

#include <cstdint>
#include <cstring>
#include <vector>

class Workbook;
class frmPelmora;

namespace loader {

// The record type of a load-case row copy int32_t At(int32_t lc, int32_t i, Record*).
template <class F> struct LoadCaseRecord;
template <class Record> struct LoadCaseRecord<std::int32_t (*)(std::int32_t, std::int32_t, Record*)> {
  using type = Record;
};

template <auto SizeFn, auto AtFn> class LoadCaseRows final : public RowSource {
public:
  explicit LoadCaseRows(std::int32_t lc) : lc_(lc) {}
  std::int32_t Size() const override { return SizeFn(lc_); }
  std::int32_t At(std::int32_t index, void* record) const override {
    return AtFn(lc_, index, static_cast<typename LoadCaseRecord<decltype(AtFn)>::type*>(record));
  }

private:
  std::int32_t lc_;
};

// The one record of a load case that a copy int32_t At(int32_t lc, Record*) gives: one row when
// the copy succeeds, the row skipped when it does not.
template <class Record> class OneRecordRow final : public RowSource {
public:
  using Copy = std::int32_t (*)(std::int32_t, Record*);
  OneRecordRow(Copy copy, std::int32_t lc) : copy_(copy), lc_(lc) {}
  std::int32_t Size() const override { return 1; }
  std::int32_t At(std::int32_t index, void* record) const override {
    return index == 0 ? copy_(lc_, static_cast<Record*>(record)) : -1;
  }

private:
  Copy copy_;
  std::int32_t lc_;
};

// One record's bytes that the reader has already copied out.
class CopiedRow final : public RowSource {
public:
  CopiedRow(const void* record, std::size_t size)
      : bytes_(static_cast<const unsigned char*>(record), static_cast<const unsigned char*>(record) + size) {}
  std::int32_t Size() const override { return 1; }
  std::int32_t At(std::int32_t index, void* record) const override {
    if (index != 0) return -1;
    std::memcpy(record, bytes_.data(), bytes_.size());
    return 0;
  }

private:
  std::vector<unsigned char> bytes_;
};

// ReadTable into the workbook of load case lc (1-based) with the window's context: the load case's
// input workbook with comment texts, or the given per-load-case workbooks (the report's) without.
// A load case the workbooks do not hold is the reader's error, shown with the table's title.
bool ReadLoadCaseTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows, std::int32_t lc);
bool ReadLoadCaseReport(frmPelmora& win, const TableDecl& decl, const RowSource& rows, std::int32_t lc,
                        std::vector<Workbook>& books);

}  // namespace loader
