// The offset-pair sequence of the appurtenance tables that a project keeps in two forms: the
// OFFSET table is written as entered; in a loading file its rows are then converted into the
// polar twin, which is written next (so the outside programs get both forms); when the OFFSET
// table had rows the polar sheet is emptied afterwards, the workbook keeping the offset form.
//
// A loading file never changes the open project: the polar sheet that the conversion rebuilds
// is kept aside and put back when the pair goes out of scope, also when the save fails.
#pragma once

#include "row_loop.h"
#include "workbook.h"

#include <string>
#include <string_view>

namespace save {

class OffsetPair {
public:
  // offsetTitle ends in " OFFSET"; the polar title is the same without it.
  OffsetPair(const SaveRun& run, std::string_view offsetTitle);
  ~OffsetPair();
  OffsetPair(const OffsetPair&) = delete;
  OffsetPair& operator=(const OffsetPair&) = delete;

  // Writes the OFFSET table; every written row sets the mark. In a loading file a marked table is
  // then converted into the polar table with the geometry in units (the workbook's own units).
  void WriteOffsetRows(const RowWriter& writer, const LoopOptions& options, const std::string& units);
  // Writes the polar table once.
  LoopResult WritePolarRows(const RowWriter& writer, const LoopOptions& options,
                            const ExtraRowWriter& extra = {}) const;
  // Empties the polar sheet when the mark is set.
  void ClearPolarRows() const;

  bool marked() const { return marked_; }
  const std::string& polarTitle() const { return polar_; }

private:
  SaveRun run_;  // a copy: the pair may outlive the caller's run object
  std::string offset_, polar_;
  bool marked_ = false;
  Workbook kept_;
  bool keeping_ = false;
  std::int32_t keptSheet_ = 0, keptRows_ = 0, keptCols_ = 0;
};

// The whole sequence for a pair written by the project-table row loop: offset rows, conversion,
// polar rows, emptying.
void WriteOffsetPair(const SaveRun& run, std::string_view offsetTitle, const RowWriter& offsetWriter,
                     const RowWriter& polarWriter);

}  // namespace save
