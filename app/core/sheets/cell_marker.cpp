#include "cell_marker.h"

#include "error_report.h"

namespace {
constexpr std::int32_t kBlue = 0xFF0000;
}

namespace General {

// A fill change leaves the borders of the cells alone, so the marked cell keeps its grid lines.
void SetCellMarker(Prompter& prompter, Workbook& book, bool flag) {
  try {
    if (flag)
      book.SetPattern(kAttachedTextPattern, kBlue, WorkbookColor::White);
    else
      book.SetPattern(FillPattern::None, 0, 0);
  } catch (const std::exception& e) {
    prompter.tell(ErrorOf(e).description());
  }
}

void SetCellMarker2(Prompter& prompter, Workbook& book, bool flag) { SetCellMarker(prompter, book, flag); }

void SetCellMarker3(Prompter& prompter, Workbook& book, bool flag) { SetCellMarker(prompter, book, flag); }

}  // namespace General
