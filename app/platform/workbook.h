// The spreadsheet workbook that holds a project's tables, one table a sheet. A Workbook object
// holds a workbook through its handle: objects attached to one handle share the sheets and cells,
// so an edit through one is seen at once through the others, while each object keeps its own
// active sheet, current cell, selection and scroll position. Grids on windows are Workbook objects
// shown by a WorkbookView. Calls without a sheet argument act on the active sheet; format setters
// act on every cell of the selection, format getters read the current cell.
#pragma once

#include "workbook_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Sheet;
class Workbook;
class Book;
struct FormatChangeKey;

// Told of changes to what an object shows. A Workbook object has at most one observer (its view).
class WorkbookObserver {
public:
  virtual ~WorkbookObserver() = default;
  // Values or formats of a block of cells of a sheet (by its number) changed.
  virtual void CellsChanged(std::int32_t sheet, const CellRange& range) = 0;
  // Anything else about the sheets: their number, names, sizes, rows moved, column widths,
  // hidden columns, heading rows, protection; also a new attachment or a redraw request.
  virtual void LayoutChanged() = 0;
  // The object's own active sheet, current cell, selection or first row and column shown.
  virtual void CursorChanged() = 0;
  // Scroll so that the object's current cell is shown.
  virtual void ShowActiveCell() {}
};

// Told before the values of a sheet change, through whichever object they change: the tables'
// undo keeps what a table held before. A listener hears the workbooks linked to it only.
class WorkbookChangeListener {
public:
  virtual ~WorkbookChangeListener() = default;
  // The object making the change, the number of its sheet and the cells that may change, the
  // values not yet changed.
  virtual void ValuesChanging(const Workbook& book, std::int32_t sheet, const CellRange& cells) = 0;
};

class Workbook {
public:
  // A new workbook of one empty sheet.
  Workbook();
  ~Workbook();
  Workbook(Workbook&& other) noexcept;
  Workbook& operator=(Workbook&& other) noexcept;
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // ---- workbook ----
  WorkbookHandle Handle() const;
  // Share the workbook of the handle; this object's former workbook goes when no object holds it.
  void Attach(WorkbookHandle handle);
  // Replace the content of this object's workbook by an independent copy of the handle's.
  void CopyAll(WorkbookHandle handle);
  // A new workbook holding an independent copy of this object's, with this object's active sheet,
  // current cells and selections.
  Workbook Copy() const;
  // Copy, with sheets firstSheet, firstSheet + 1, ... named by names: the names indexed once.
  Workbook Copy(std::int32_t firstSheet, std::span<const std::string> names) const;
  // Another object on this object's workbook, at its active sheet, with a cursor of its own: no
  // workbook is made or looked up, so that a helper moves no cursor of its caller's at no cost.
  Workbook SharedCursor() const;

  std::int32_t NumSheets() const;
  // A larger count appends empty sheets; a smaller one deletes the sheets at the end.
  void SetNumSheets(std::int32_t count);
  std::int32_t Sheet() const;
  void SetSheet(std::int32_t sheet);
  std::string SheetName(std::int32_t sheet) const;
  void SetSheetName(std::int32_t sheet, std::string_view name);
  // Sheets by name, letter case ignored, ascending: those whose whole name is the name, and those
  // whose title is the title (a sheet's title is its name after the first "*", its whole name
  // when it has none). Looked up in an index kept in step with the sheets; the numbers hold until
  // the sheets next change.
  std::span<const std::int32_t> SheetsNamed(std::string_view name) const;
  std::span<const std::int32_t> SheetsTitled(std::string_view title) const;
  // The later sheets move down by count.
  void DeleteSheets(std::int32_t first, std::int32_t count);

  // ---- active sheet ----
  std::int32_t FixedRows() const;
  void SetFixedRows(std::int32_t rows);
  std::int32_t FixedCols() const;
  void SetFixedCols(std::int32_t cols);
  // The last row and column; setting grows the sheet or cuts what lies beyond.
  std::int32_t MaxRow() const;
  void SetMaxRow(std::int32_t row);
  std::int32_t MaxCol() const;
  void SetMaxCol(std::int32_t col);
  // The current cell; setting it makes it the selection as well.
  std::int32_t Row() const;
  void SetRow(std::int32_t row);
  std::int32_t Col() const;
  void SetCol(std::int32_t col);
  std::int32_t TopRow() const;
  void SetTopRow(std::int32_t row);
  std::int32_t LeftCol() const;
  void SetLeftCol(std::int32_t col);
  // Widths in units of 1/256 of a character of the default font; heights in twips. -1: default.
  std::int32_t ColWidth(std::int32_t col) const;
  void SetColWidth(std::int32_t col, std::int32_t width);
  std::int32_t RowHeight(std::int32_t row) const;
  void SetRowHeight(std::int32_t row, std::int32_t height);
  bool ColHidden(std::int32_t col) const;
  void SetColHidden(std::int32_t first, std::int32_t last, bool hidden);
  bool EnableProtection() const;
  void SetEnableProtection(bool on);

  // ---- cells ----
  // A text cell reads as a number when its whole text is one, else as 0; an empty cell reads as
  // 0 and "". A number's text is written as CStr writes it.
  double NumberRC(std::int32_t row, std::int32_t col) const;
  void SetNumberRC(std::int32_t row, std::int32_t col, double value);
  std::string TextRC(std::int32_t row, std::int32_t col) const;
  // An empty text empties the cell; any other is kept as text.
  void SetTextRC(std::int32_t row, std::int32_t col, std::string_view text);
  // The text as typed into the grid: empty clears, a leading apostrophe keeps the rest as text,
  // a number becomes a number, else text.
  void SetEntryRC(std::int32_t row, std::int32_t col, std::string_view text);
  // The text as displayed under the cell's number format.
  std::string FormattedTextRC(std::int32_t row, std::int32_t col) const;
  CellValue ValueRC(std::int32_t row, std::int32_t col) const;
  double NumberSRC(std::int32_t sheet, std::int32_t row, std::int32_t col) const;
  void SetNumberSRC(std::int32_t sheet, std::int32_t row, std::int32_t col, double value);
  std::string TextSRC(std::int32_t sheet, std::int32_t row, std::int32_t col) const;
  // The cell is empty or holds blanks only (its text trimmed is empty), asked without making a
  // number's text.
  bool BlankSRC(std::int32_t sheet, std::int32_t row, std::int32_t col) const;
  void SetTextSRC(std::int32_t sheet, std::int32_t row, std::int32_t col, std::string_view text);
  // No cell of the block of the active sheet holds a value, a format or a validation rule.
  bool Untouched(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2) const;
  // The current cell.
  double Number() const;
  void SetNumber(double value);
  std::string Text() const;
  void SetText(std::string_view text);
  // The cells (row, col1), (row, col1 + 1), ... of the active sheet take the values, each as
  // SetNumberRC and SetTextRC would write it alone: an empty text or no value empties the cell.
  void SetRowValues(std::int32_t row, std::int32_t col1, std::span<const CellValue> values);
  // Blocks: the cells (row1..row2, col1..col2) of a sheet.
  CellBlock GetBlock(std::int32_t sheet, std::int32_t row1, std::int32_t col1, std::int32_t row2,
                     std::int32_t col2) const;
  void SetBlock(std::int32_t sheet, std::int32_t row1, std::int32_t col1, const CellBlock& block);
  // The format and validation of any cell of the active sheet (the view's reading).
  const CellFormat& FormatRC(std::int32_t row, std::int32_t col) const;
  const CellValidation* ValidationRC(std::int32_t row, std::int32_t col) const;

  // ---- reading in place ----
  // The text of a cell that holds one, where the cell keeps it: no copy is made. The view holds
  // until a cell of the sheet next changes. None for a number cell (TextSRC writes its text); ""
  // for an empty cell.
  std::optional<std::string_view> TextInPlaceSRC(std::int32_t sheet, std::int32_t row,
                                                 std::int32_t col) const;

  // ---- selection ----
  // One range; the current cell becomes its first cell.
  void SetSelection(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2);
  // One more range, as with Ctrl held; the current cell becomes its first cell.
  void AddSelection(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2);
  std::int32_t SelectionCount() const;
  CellRange GetSelection(std::int32_t k) const;  // k from 1
  // The cell lies in one of the selected ranges.
  bool InSelection(std::int32_t row, std::int32_t col) const;
  // The active sheet's current cell and selection, to be put back as they were after a walk over
  // the sheet's cells.
  struct Place {
    std::int32_t Row = 1, Col = 1;
    std::vector<CellRange> Selection;
  };
  Place CursorPlace() const;
  void SetCursorPlace(const Place& place);
  // Brings the current cell and the selection to where a grid shows them: inside the sheet, below
  // its heading rows, the current cell in a selected range (alone when it lies in none). A command
  // may leave them elsewhere: rows it took away, a sheet it made. True when they moved (the view
  // is told).
  bool SettleCursor();

  // ---- formats: set on the selection, read from the current cell ----
  std::string NumberFormat() const;
  void SetNumberFormat(std::string_view format);
  // The cells (row1..row2, col1 + k) of the active sheet take the number format formats[k], as
  // selecting each column's cells and SetNumberFormat would give them, in one pass over the rows.
  // The selection stays.
  void SetColumnNumberFormats(std::int32_t row1, std::int32_t row2, std::int32_t col1,
                              std::span<const std::string> formats);
  CellFont GetFont() const;
  void SetFont(const FontChange& change);
  CellFill GetPattern() const;
  void SetPattern(std::int16_t pattern, std::int32_t foreground, std::int32_t background);
  CellBorder GetBorder() const;
  // Styles and colours of -1 leave a side unchanged; the outline goes round each selected range.
  void SetBorder(std::int16_t outline, std::int16_t left, std::int16_t right, std::int16_t top,
                 std::int16_t bottom, std::int16_t shade, std::int32_t outlineColor,
                 std::int32_t leftColor, std::int32_t rightColor, std::int32_t topColor,
                 std::int32_t bottomColor);
  std::int16_t GetAlignment() const;
  void SetAlignment(std::int16_t alignment);
  bool Locked() const;
  bool HiddenContent() const;
  void SetProtection(bool locked, bool hidden);
  CellValidation GetValidationRule() const;
  void SetValidationRule(std::string_view rule, std::string_view text);

  // ---- editing ----
  // Whole rows of every selected range: inserted rows are blank and the sheet grows by them;
  // deleted rows go, the rows below move up and the last row stays where it was.
  void InsertRows();
  void DeleteRows();
  // Move a block by an offset; the block's old place is left empty and cells moved past the
  // sheet's last row or column are lost.
  void MoveRange(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2,
                 std::int32_t rowOffset, std::int32_t colOffset);
  // Copy contents and formats of a range of the handle's workbook into a range of a sheet; a
  // destination larger than the source repeats it, a single cell takes the source's size.
  void CopyRange(std::int32_t sheet, std::int32_t row1, std::int32_t col1, std::int32_t row2,
                 std::int32_t col2, WorkbookHandle source, std::int32_t sourceSheet,
                 std::int32_t sourceRow1, std::int32_t sourceCol1, std::int32_t sourceRow2,
                 std::int32_t sourceCol2);
  // The formats and rules of the cells (fromRow, 1..lastCol) of the active sheet given to the same
  // cells of toRow, inside the sheet's last row and column; the values stay.
  void CopyRowFormats(std::int32_t fromRow, std::int32_t toRow, std::int32_t lastCol);
  // Sort the rows of a block by key columns: key k sorts by column k ascending, -k descending.
  // Numbers come before texts (which compare without case) and empty keys last; rows of equal
  // keys keep their order; whole rows of the block move with their formats.
  void Sort(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2,
            std::span<const std::int32_t> keys);
  void ClearRange(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2,
                  ClearWhat what);
  void Repaint();
  // Scroll so that the current cell is shown (a window-less object keeps it at or below TopRow).
  void ShowActiveCell();

  // ---- layout ----
  // While one lives, the views of the book are laid out once for all the changes of its shape,
  // widths and columns, when the last one goes: a sheet copied column by column reset each view
  // at every column. Cells written meanwhile are told at once, to views that take the new shape
  // only at the release: no events may run while one lives.
  class LayoutBatch {
  public:
    explicit LayoutBatch(Workbook& book);
    ~LayoutBatch();
    LayoutBatch(const LayoutBatch&) = delete;
    LayoutBatch& operator=(const LayoutBatch&) = delete;

  private:
    std::shared_ptr<Book> book_;
  };

  // While one lives, the views of the book are told of the cells changed once, when the last one
  // goes: one block for each sheet written, so that a view repaints it once and not cell by cell.
  // Events may run meanwhile; the views show the cells as they were until the release.
  class CellBatch {
  public:
    explicit CellBatch(Workbook& book);
    ~CellBatch();
    CellBatch(const CellBatch&) = delete;
    CellBatch& operator=(const CellBatch&) = delete;

  private:
    std::shared_ptr<Book> book_;
  };

  // ---- change listener ----
  // The listener told before the values of this object's workbook change, through any object
  // attached to it: the undo watch of the window that owns the workbook, the only one told of
  // its writes. Null: none. A cell written with the value it holds changes nothing and tells no one.
  void SetChangeListener(WorkbookChangeListener* listener);
  WorkbookChangeListener* ChangeListener() const;
  // The workbook of the handle, where it is still there and linked to the listener, is no more.
  static void UnlinkChangeListener(WorkbookHandle handle, const WorkbookChangeListener* listener);
  // Tells the listener that a cell of the active sheet is about to change by a write that is no
  // value, yet the table's data: a row's picture list, kept as the cell's validation text.
  void CellChanging(std::int32_t row, std::int32_t col) const;
  // Of any sheet, read in place for a listener's every write: its heading rows, the identity it
  // keeps while it lives, and its name (the view holds until the sheets next change).
  std::int32_t FixedRowsOf(std::int32_t sheet) const;
  std::uint64_t SheetIdOf(std::int32_t sheet) const;
  std::string_view SheetNameOf(std::int32_t sheet) const;

  // ---- view support ----
  void SetObserver(WorkbookObserver* observer);
  // The view reports the user's scrolling and selecting without being told of it again.
  void SetTopLeftFromView(std::int32_t topRow, std::int32_t leftCol);
  void SetSelectionFromView(const std::vector<CellRange>& ranges, std::int32_t row, std::int32_t col);

private:
  struct Cursor {
    std::int32_t Row = 1, Col = 1, TopRow = 1, LeftCol = 1;
    std::vector<CellRange> Selection{CellRange{}};
  };

  explicit Workbook(std::shared_ptr<Book> book);
  ::Sheet& active() const;
  ::Sheet& sheetAt(std::int32_t sheet) const;
  std::int32_t activeIndex() const;
  std::int32_t findActive() const;  // activeIndex when its hint is out of date
  Cursor& cursor() const;
  void setActive(std::int32_t sheet);
  void bindBook(std::shared_ptr<Book> book);
  void write(::Sheet& sheet, std::int32_t row, std::int32_t col, double value);
  // An empty text empties the cell.
  void writeText(::Sheet& sheet, std::int32_t row, std::int32_t col, std::string_view text);
  template <typename Set>
  void writeWith(::Sheet& sheet, std::int32_t row, std::int32_t col, Set&& set);
  // Before the values of the sheet change; the cell's own only when same(cell) says it would.
  void valuesChanging(const ::Sheet& sheet, const CellRange& cells) const;
  template <typename Same>
  void valueChanging(const ::Sheet& sheet, std::int32_t row, std::int32_t col, Same&& same) const;
  // The rows from the first selected one down to the sheet's last, every column.
  CellRange rowsFromSelection(const ::Sheet& sheet) const;
  void cursorChanged() const;
  void cellsChanged(const ::Sheet& sheet, const CellRange& range) const;
  void layoutChanged() const;
  template <typename Change>
  void formatSelection(Change&& change, const FormatChangeKey* key = nullptr);

  friend class Book;
  std::shared_ptr<Book> book_;
  mutable std::uint64_t activeId_ = 0;
  mutable std::int32_t activeHint_ = 1;
  mutable std::unordered_map<std::uint64_t, Cursor> cursors_;
  mutable Cursor* lastCursor_ = nullptr;  // the entry of cursors_ for lastCursorId_
  mutable std::uint64_t lastCursorId_ = 0;
  WorkbookObserver* observer_ = nullptr;
};
