// The print-out of the shown sheet: a copy of it with three heading rows, borders and the page setup.
#include "unit_sheets_editor.h"

#include "vb_rules.h"

namespace {

constexpr std::int32_t kPrintHeadingRows = 3;

// The right edge has its own argument, so a caller can draw right edges alone and leave the other
// sides as they are.
void thinBorder(Workbook& grid, std::int16_t outline, std::int16_t sides, std::int16_t right) {
  grid.SetBorder(outline, sides, right, sides, sides, -1, -1, -1, -1, -1, -1);
}

}  // namespace

// Works on a full copy, so the shown workbook is not altered. The order matters: the body is
// bordered first, then the heading rows are inserted above it, then the headings are written into
// them.
void UnitSheetsEditor::buildPrintout(const Workbook& grid, const std::string& sheetName, const PrintoutLayout& layout) {
  const std::int32_t shown = grid.Sheet();
  const bool metric = shown == 2;
  bkPrint.CopyAll(grid.Handle());
  // Only the shown sheet stays. When that is sheet 2, deleting sheet 1 moves it up to number 1,
  // which the calls below rely on.
  if (bkPrint.NumSheets() > 1) bkPrint.DeleteSheets(metric ? 1 : 2, 1);
  bkPrint.SetSheet(1);
  bkPrint.SetSheetName(1, sheetName);
  const std::int32_t lastCol = bkPrint.MaxCol();
  if (layout.WidenLastColumn) {
    // A negative width is replaced by the default before it is scaled; a width of 2000 becomes
    // 3000.
    const std::int32_t width = bkPrint.ColWidth(lastCol) < 0 ? kPrintDefaultColumn : bkPrint.ColWidth(lastCol);
    bkPrint.SetColWidth(lastCol, static_cast<std::int32_t>(VB::Round(width * 1.5)));
  }

  bkPrint.SetSelection(1, 1, bkPrint.MaxRow(), lastCol);
  thinBorder(bkPrint, BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin);
  bkPrint.SetSelection(1, 1, kPrintHeadingRows, lastCol);
  // The selected rows 1 to 3 set how many go in, so the first body row moves from row 1 to row 4.
  bkPrint.InsertRows();
  for (const PrintHeading& h : layout.Headings) {
    // A heading without a metric text shows its imperial one on the metric sheet too.
    bkPrint.SetTextRC(h.row, h.col, metric && h.metric ? h.metric : h.imperial);
    if (h.align != 0) {
      bkPrint.SetSelection(h.row, h.col, h.row, h.col);
      bkPrint.SetAlignment(h.align);
    }
  }
  if (layout.HeadingColumnLines) {
    for (std::int32_t c = 2; c <= lastCol; ++c) {
      bkPrint.SetSelection(1, c, kPrintHeadingRows, c);
      thinBorder(bkPrint, BorderStyle::Unchanged, BorderStyle::Unchanged, BorderStyle::Thin);
    }
  }
  bkPrint.SetSelection(1, 1, kPrintHeadingRows, lastCol);
  thinBorder(bkPrint, BorderStyle::Thin, BorderStyle::Unchanged, BorderStyle::Unchanged);
  bkPrint.SetSelection(1, 1, 1, 1);

  std::string version, title;
  CommonFunctions::GetAppVersion(App, version, title);
  PrintSetup.TitleRows = kPrintHeadingRows;
  PrintSetup.Header = "&A&RPage &P";
  PrintSetup.Footer = "&08" + title + " v" + version + "  Torvale Inc.";
  if ((metric ? MetricMark : ImperialMark) == 2) PrintSetup.Footer += " [modified content]";
}

namespace {
constexpr std::int16_t kRefusedReplacement = 2;  // action code: this replacement is not made
}  // namespace

void UnitSheetsEditor::Book_Found(std::int32_t R, std::int32_t C, std::int32_t pFound) {
  if (pFound == 1) ShowFoundCell(Book, R, C, texts_.FoundRowsBelowTop);
}

// The cell is made current first because Book_EndEdit is passed a text but no position. An
// accepted replacement leaves action as the caller set it.
void UnitSheetsEditor::Book_Replace(std::string& T, std::int32_t R, std::int32_t C, std::int16_t& action,
                                    std::int32_t pFound) {
  if (pFound != 1) {
    action = kRefusedReplacement;
    return;
  }
  Book.SetCol(C);
  Book.SetRow(R);
  Book.SetTopRow(R);
  if (C < Book.LeftCol()) Book.SetLeftCol(C);
  if (C == key_.TypeCol) T = VB::UCase(T);
  std::int16_t cancel = 0;
  Book_EndEdit(T, cancel);
  if (cancel) action = kRefusedReplacement;
}

// Puts the text through the same check as Book_Replace; false means the check cancelled it and
// this method wrote nothing.
bool UnitSheetsEditor::EnterBook(std::string text) {
  std::int16_t cancel = 0;
  Book_EndEdit(text, cancel);
  if (cancel == 0) Book.SetEntryRC(Book.Row(), Book.Col(), text);
  return cancel == 0;
}

bool UnitSheetsEditor::EnterEntry(std::string text) {
  std::int16_t cancel = 0;
  AddStuff_EndEdit(text, cancel);
  if (cancel == 0) AddStuff.SetEntryRC(AddStuff.Row(), AddStuff.Col(), text);
  return cancel == 0;
}

void UnitSheetsEditor::inputError(std::string_view text) { prompter_.tell(text, "Input Error!", PromptIcon::None); }

// Setting the key code to 0 drops the keystroke.
void UnitSheetsEditor::refuseUnless(bool passes, std::int16_t& key) {
  if (passes) return;
  key = 0;
  beep();
}

void UnitSheetsEditor::Form_KeyPress(std::int16_t& key) {
  if (EntryHasFocus) FilterKey(key, AddStuff);
  else if (BookHasFocus) FilterKey(key, Book);
}

// Column 0 stands for no column to return to, and the focus then stays where it is.
bool UnitSheetsEditor::returnToEntryColumn(std::int32_t column) {
  if (column == 0) return false;
  focus(AddStuff);
  AddStuff.SetCol(column);
  return true;
}
