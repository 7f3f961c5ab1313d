/*
 * Answers the tower type questions and moves a row's marks between rows by way of a RowMarks
 * value. ReadRowMarks and WriteRowMarks both find the comment in the sheet's last column and the
 * attached text in the validation rule of the cell before it. Both work through the workbook's
 * selection and leave it changed; only the reader chooses the sheet, so the writer's caller must
 * have made the target sheet active.
 */
#include "bridge_tables.h"

#include "cell_marker.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "vb_rules.h"

namespace Bridge {

GeneralWB::TableSheetFinder SheetFinder() {
  return [](const Workbook& book, std::string_view title) { return FindTblInWBook(book, title); };
}

bool IsPole(const frmPelmora& win) { return win.PrjTowerType == 3 || win.PrjTowerType == 4; }

int16_t RuleTowerType(const frmPelmora& win) { return IsPole(win) ? 3 : win.PrjTowerType; }

RowMarks ReadRowMarks(Workbook& book, int32_t sheet, int32_t row) {
  RowMarks marks;
  book.SetSheet(sheet);
  const int32_t last = book.MaxCol();
  marks.comment = book.TextRC(row, last);
  // A sheet of one column has no cell left of the comment, so attached stays empty.
  if (last > 1) {
    book.SetSelection(row, last - 1, row, last - 1);
    marks.attached = book.GetValidationRule().Text;
  }
  marks.isComment = mWorkspace::IsCommentedRow(book, sheet, row, false);
  return marks;
}

void WriteRowMarks(frmPelmora& win, Workbook& book, int32_t row, const RowMarks& marks,
                   bool withAttached) {
  const int32_t last = book.MaxCol();
  book.SetTextRC(row, last, marks.comment);
  if (last > 1) {
    book.SetSelection(row, last - 1, row, last - 1);
    const std::string attached = withAttached ? marks.attached : std::string();
    // An empty text sets no rule, so a rule already on the cell is not replaced.
    if (!attached.empty()) book.SetValidationRule("1", attached);
    General::SetCellMarker(win.prompter(), book, !VB::Trim(attached).empty());
  }
  if (marks.isComment) {
    book.SetSelection(row, 1, row, last);
    book.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey);
    book.SetFont({.Color = WorkbookColor::Comment});
    book.SetSelection(row, 1, row, 1);
  }
}

}  // namespace Bridge
