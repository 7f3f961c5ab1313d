#include "empty_rows.h"

#include "check_progress.h"
#include "error_report.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_rows.h"

#include <algorithm>
#include <exception>

namespace {

void cleanBook(frmPelmora& win, dlgWait& wait, Workbook& book, Workbook& grid, std::int16_t loadCase) {
  const std::int32_t shown = grid.Sheet();
  bool inView = false, removed = false;
  for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
    removed = CleanEmptyRow_Tbl(win, book, s) != 0 || removed;
    if (loadCase == 0 || General::GetLoadCaseNum(grid.SheetName(grid.Sheet())) == loadCase) {
      book.SetSheet(shown);
      inView = true;
    }
    StepProgress(wait, kProgressStep);
  }
  // Once for the book, and only when rows went: a repaint at each sheet laid the grid out again
  // and had the progress window's refreshes paint it between the steps.
  if (inView && removed) grid.Repaint();
}

}  // namespace

bool CleanEmptyRow_AllTbls(frmPelmora& win, dlgWait& wait) {
  wait.show();
  wait.setMin(kProgressStep);
  wait.setValue(kProgressStep);
  wait.refresh();
  wait.setMax(kProgressStep * (win.bvGenTbls.NumSheets() - 1));
  cleanBook(win, wait, win.bvGenTbls, win.bkGenTbls, 0);
  if (win.PrjNOfLC > 0 && !win.bvLCTbls.empty())
    wait.setMax(kProgressStep * (win.bvLCTbls.front().NumSheets() - 1) * win.PrjNOfLC);
  for (std::int16_t n = 1; n <= win.PrjNOfLC && n <= static_cast<std::int32_t>(win.bvLCTbls.size()); ++n)
    cleanBook(win, wait, win.bvLCTbls[static_cast<std::size_t>(n - 1)], win.bkLCTbls, n);
  return false;
}

std::int16_t CleanEmptyRow_Tbl(frmPelmora& win, Workbook& book, std::int32_t sheet) {
  try {
    book.SetSheet(sheet);
    if (book.EnableProtection()) return -1;
    const std::int32_t heading = book.FixedRows();
    std::int32_t last = book.MaxRow();
    std::int32_t removed = 0;
    // Rows above a removed one were found full, so the scan goes on from where it removed.
    for (std::int32_t r = heading + 1; last > heading + 1 && r <= last;) {
      if (!EmptyLineBV(book, sheet, r)) {
        ++r;
        continue;
      }
      book.SetSelection(r, 1, r, book.MaxCol());
      book.DeleteRows();
      --last;
      ++removed;
    }
    book.SetMaxRow(last);
    return static_cast<std::int16_t>(std::min<std::int32_t>(removed, 32767));
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "CleanEmptyRow_Tbl", CodeUnit::Form, "frmPelmora");
    return -1;
  }
}
