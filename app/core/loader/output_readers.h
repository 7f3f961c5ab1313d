// The rows of the analysis output readers, reached through their bound flat wrappers
// (OutputLibraries): the report loaders create and fill their reader objects through the same
// bindings.
#pragma once

#include "output_libraries.h"
#include "table_reader.h"

// The flat readers' row copies take a record of their own type; a row source hands them the
// caller's buffer of that layout as void*, which clang's function-type check would report.
#if defined(__clang__)
#define OUTPUT_ROW_COPY __attribute__((no_sanitize("function")))
#else
#define OUTPUT_ROW_COPY
#endif

namespace loader {

// The rows of a table held once in an output file: its Size and At functions by name. A library
// or function that cannot be found is a TableReadError of the reader that calls it.
class BoundRows final : public RowSource {
public:
  BoundRows(const BoundLibrary& library, const char* sizeName, const char* atName);
  std::int32_t Size() const override;
  OUTPUT_ROW_COPY std::int32_t At(std::int32_t index, void* record) const override;

  template <class F> F* bind(const char* name) const;
  const char* sizeName() const { return sizeName_; }
  const char* atName() const { return atName_; }

private:
  const BoundLibrary& library_;
  const char* sizeName_;
  const char* atName_;
};

// The rows of a table held per load case in an output file: Size(lc) and At(lc, i, record) by name.
class BoundLoadCaseRows final : public RowSource {
public:
  BoundLoadCaseRows(const BoundLibrary& library, const char* sizeName, const char* atName, std::int32_t lc);
  std::int32_t Size() const override;
  OUTPUT_ROW_COPY std::int32_t At(std::int32_t index, void* record) const override;

private:
  BoundRows names_;
  std::int32_t lc_;
};

// A dual-source reader: with isPlm the loading file's rows into the project-wide workbook with
// their comments, else the analysis output's rows into the report workbook without.
bool ReadDualSource(frmPelmora& win, bool isPlm, const TableDecl& fileDecl, const RowSource& fileRows,
                    const TableDecl& outputDecl, const RowSource& outputRows);

}  // namespace loader
