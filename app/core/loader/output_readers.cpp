/*
 * Looks up a library function by name each time a row count or a row is asked for, so a missing
 * library or function shows up as an exception during the table read, not when the row source is
 * built. The load-case source keeps a BoundRows for its names and lookup, and passes the load case
 * ahead of the other arguments. ReadDualSource picks one of two sources together with its
 * workbook.
 */
#include "output_readers.h"

namespace loader {

BoundRows::BoundRows(const BoundLibrary& library, const char* sizeName, const char* atName)
    : library_(library), sizeName_(sizeName), atName_(atName) {}

// F must be the exact signature of the exported function: the caller states it and nothing here
// checks it against the library.
template <class F> F* BoundRows::bind(const char* name) const {
  F* f = library_.Function<F>(name);
  if (!f) throw TableReadError("The analysis output reader cannot be called: " + library_.Error());
  return f;
}

std::int32_t BoundRows::Size() const { return bind<std::int32_t()>(sizeName_)(); }

OUTPUT_ROW_COPY std::int32_t BoundRows::At(std::int32_t index, void* record) const {
  return bind<std::int32_t(std::int32_t, void*)>(atName_)(index, record);
}

BoundLoadCaseRows::BoundLoadCaseRows(const BoundLibrary& library, const char* sizeName, const char* atName,
                                     std::int32_t lc)
    : names_(library, sizeName, atName), lc_(lc) {}

std::int32_t BoundLoadCaseRows::Size() const {
  return names_.bind<std::int32_t(std::int32_t)>(names_.sizeName())(lc_);
}

OUTPUT_ROW_COPY std::int32_t BoundLoadCaseRows::At(std::int32_t index, void* record) const {
  return names_.bind<std::int32_t(std::int32_t, std::int32_t, void*)>(names_.atName())(lc_, index, record);
}

bool ReadDualSource(frmPelmora& win, bool isPlm, const TableDecl& fileDecl, const RowSource& fileRows,
                    const TableDecl& outputDecl, const RowSource& outputRows) {
  if (isPlm) return ReadProjectTable(win, fileDecl, fileRows);
  return ReadTable(win, outputDecl, outputRows, ReportTables(win), WindowContext(win));
}

}  // namespace loader
