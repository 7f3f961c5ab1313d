// The analysis output readers' flat wrappers TorvixC (guyed-mast and pole analyses) and SelrixC
// (self-supporting mast analysis), bound by name: their row functions share names with the
// loading-file flat interface, so the program never links them. Every user of these two libraries
// (the readers here, the report loaders that create and fill their reader objects) goes through
// these bindings; a library is loaded once and its one reader object is shared by all of them.
#pragma once

#include "bound_library.h"
#include "table_reader.h"

namespace loader {

const BoundLibrary& TorvixCLibrary();
const BoundLibrary& SelrixCLibrary();

// The rows of a table held once in an output file: its Size and At functions by name. A library
// or function that cannot be found is a TableReadError of the reader that calls it.
class BoundRows final : public RowSource {
public:
  BoundRows(const BoundLibrary& library, const char* sizeName, const char* atName);
  std::int32_t Size() const override;
  std::int32_t At(std::int32_t index, void* record) const override;

private:
  template <class F> F* bind(const char* name) const;
  const BoundLibrary& library_;
  const char* sizeName_;
  const char* atName_;
};

// A dual-source reader: with isPlm the loading file's rows into the project-wide workbook with
// their comments, else the analysis output's rows into the report workbook without.
bool ReadDualSource(frmPelmora& win, bool isPlm, const TableDecl& fileDecl, const RowSource& fileRows,
                    const TableDecl& outputDecl, const RowSource& outputRows);

}  // namespace loader
