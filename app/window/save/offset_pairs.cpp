/*
 * Writes an appurtenance table in its offset form and then in its polar form, converting the first
 * into the second for a loading file. The calls must run in the order of WriteOffsetPair, because
 * the offset write sets the mark that decides on conversion and emptying. In a loading file the
 * destructor restores the polar sheet after both; in a project save no copy is taken, so the
 * emptying stays.
 */
#include "offset_pairs.h"

#include "bridge_tables.h"
#include "find_tables.h"
#include "pelmora.h"
#include "position_forms.h"
#include "sheet_clearing.h"

namespace save {

OffsetPair::OffsetPair(const SaveRun& run, std::string_view offsetTitle)
    : run_(run), offset_(offsetTitle), polar_(Bridge::TwinTitle(offsetTitle, true)) {}

OffsetPair::~OffsetPair() {
  if (!keeping_) return;
  Workbook& book = run_.win.bvGenTbls;
  const std::int32_t shown = book.Sheet();
  book.SetSheet(keptSheet_);
  // The present extent is cleared before the old one is set: if 5 kept rows had grown to 8, rows 6
  // to 8 would otherwise keep converted data.
  book.ClearRange(1, 1, book.MaxRow(), book.MaxCol(), ClearWhat::All);
  book.SetMaxRow(keptRows_);
  book.SetMaxCol(keptCols_);
  book.CopyRange(keptSheet_, 1, 1, keptRows_, keptCols_, kept_.Handle(), 1, 1, 1, keptRows_, keptCols_);
  book.SetSheet(shown);
}

void OffsetPair::WriteOffsetRows(const RowWriter& writer, const LoopOptions& options, const std::string& units) {
  Workbook& book = run_.win.bvGenTbls;
  marked_ = RunRowLoop(run_, book, offset_, options, writer).written > 0;
  if (run_.WriteComm || !marked_) return;
  const std::int32_t polarSheet = FindTblInWBook(book, polar_);
  // A second call must not replace the kept copy with rows that are already converted.
  if (polarSheet > 0 && !keeping_) {
    book.SetSheet(polarSheet);
    keptSheet_ = polarSheet;
    keptRows_ = book.MaxRow();
    keptCols_ = book.MaxCol();
    kept_.SetMaxRow(keptRows_);
    kept_.SetMaxCol(keptCols_);
    kept_.CopyRange(1, 1, 1, keptRows_, keptCols_, book.Handle(), polarSheet, 1, 1, keptRows_, keptCols_);
    // Set only once the copy is complete, so a failed copy is never put back over the sheet.
    keeping_ = true;
  }
  // The conversion works on the active sheet: the OFFSET table.
  book.SetSheet(FindTblInWBook(book, offset_));
  ConvOffsetToPolar(run_.win, book, false, units);
}

LoopResult OffsetPair::WritePolarRows(const RowWriter& writer, const LoopOptions& options,
                                      const ExtraRowWriter& extra) const {
  return RunRowLoop(run_, run_.win.bvGenTbls, polar_, polar_, options, writer, extra);
}

void OffsetPair::ClearPolarRows() const {
  if (!marked_) return;
  Workbook& book = run_.win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, polar_);
  if (sheet > 0) GeneralWB::ClearTableRows(book, "", sheet, Bridge::SheetFinder());
}

void WriteOffsetPair(const SaveRun& run, std::string_view offsetTitle, const RowWriter& offsetWriter,
                     const RowWriter& polarWriter) {
  OffsetPair pair(run, offsetTitle);
  pair.WriteOffsetRows(offsetWriter, ProjectTableLoop(), "I");
  pair.WritePolarRows(polarWriter, ProjectTableLoop());
  pair.ClearPolarRows();
}

}  // namespace save
