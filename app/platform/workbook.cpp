/*
 * Works on a Book that several Workbook objects can share: the sheets, formats and change listener
 * live in the Book, while the active sheet, selection and scroll position belong to each Workbook,
 * kept per sheet id. A value write runs in a fixed order: the listener is told while the cells
 * still hold their old values, the sheet is changed, then the views hear of a new layout if the
 * sheet's size changed, or else of the cells touched. Format changes walk the selection inside the
 * sheet's used area and swap format numbers that cells share through the Book. Rows, columns,
 * sheets and selection ranges count from 1.
 */
#include "workbook.h"

#include "vb_rules.h"
#include "workbook_sheet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>
#include <utility>

namespace {

// The corners may come in any order: (5, 3, 2, 4) becomes rows 2..5, columns 3..4. The check runs
// on the ordered range, so callers can loop from Row1 to Row2 without one of their own.
CellRange ordered(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2) {
  CellRange r{std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
              std::max(col1, col2)};
  CheckRange(r);
  return r;
}

// Text counts as a number when the Basic rules can read it, so a cell with the text "12" gives 12
// and one with "abc" gives 0.
double numberOf(const Cell& cell) {
  if (const double* d = cell.Number()) return *d;
  if (cell.IsText()) return VB::IsNumeric(cell.Text()) ? VB::CDbl(cell.Text()) : 0.0;
  return 0.0;
}

// A number is turned into text without the cell's number format; FormattedTextRC is the way that
// applies it.
std::string textOf(const Cell& cell) {
  if (const double* d = cell.Number()) return VB::CStr(*d);
  return std::string(cell.Text());
}

// Row spans of the selected ranges, merged where they overlap or touch, bottom first.
std::vector<std::pair<std::int32_t, std::int32_t>> rowSpansBottomUp(const std::vector<CellRange>& ranges) {
  // Bottom first lets InsertRows and DeleteRows work span by span: a change at one span shifts the
  // rows below it, which are done by then, and not those of the spans still to come.
  std::vector<std::pair<std::int32_t, std::int32_t>> spans;
  for (const auto& r : ranges) spans.emplace_back(r.Row1, r.Row2);
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<std::int32_t, std::int32_t>> merged;
  for (const auto& s : spans) {
    // Sorted by first row, a span can join just the last one merged. The + 1 joins those that
    // touch: 2..4 and 5..7 become 2..7, while 2..4 and 6..7 stay apart. The max below keeps 2..9
    // whole when 3..5 follows.
    if (!merged.empty() && s.first <= merged.back().second + 1)
      merged.back().second = std::max(merged.back().second, s.second);
    else
      merged.push_back(s);
  }
  std::reverse(merged.begin(), merged.end());
  return merged;
}

}  // namespace

// ---- CellBlock ----

CellBlock::CellBlock(std::int32_t rows, std::int32_t cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)),
      values_(static_cast<std::size_t>(rows_) * cols_) {}

// Takes the bounds check and the index from the const overload. Casting const away is valid
// because this overload is called on a block that is not const.
CellValue& CellBlock::operator()(std::int32_t row, std::int32_t col) {
  return const_cast<CellValue&>(std::as_const(*this)(row, col));
}

const CellValue& CellBlock::operator()(std::int32_t row, std::int32_t col) const {
  if (row < 1 || row > rows_ || col < 1 || col > cols_) throw WorkbookError("outside the block");
  // Row by row: with 4 columns, (2, 3) is at 1 * 4 + 2 = 6. The cast comes before the product, so
  // that it is not worked out in 32 bits.
  return values_[static_cast<std::size_t>(row - 1) * cols_ + (col - 1)];
}

// ---- life ----

Workbook::Workbook() {
  // The new book gets its one sheet at once: activeIndex and what builds on it need at least one
  // to point at.
  auto book = std::make_shared<Book>();
  book->AppendSheet();
  // Read before the move below leaves book empty.
  activeId_ = book->Sheets.front()->Id();
  bindBook(std::move(book));
}

Workbook::~Workbook() {
  // A workbook that was moved from has no book left to take leave of.
  if (book_) book_->Unwatch(this);
}

// The book knows its watchers by address, so Rewatch puts this object in the other's place.
// lastCursor_ points at an entry of cursors_; a moved map takes its entries along, so the pointer
// stays good here and must be cleared in other.
Workbook::Workbook(Workbook&& other) noexcept
    : book_(std::move(other.book_)), activeId_(other.activeId_), activeHint_(other.activeHint_),
      cursors_(std::move(other.cursors_)), lastCursor_(std::exchange(other.lastCursor_, nullptr)),
      lastCursorId_(other.lastCursorId_), observer_(std::exchange(other.observer_, nullptr)) {
  if (book_) book_->Rewatch(&other, this);
}

Workbook& Workbook::operator=(Workbook&& other) noexcept {
  if (this == &other) return *this;
  // Done while book_ still names the old book, which would otherwise keep the address of an object
  // that no longer belongs to it.
  if (book_) book_->Unwatch(this);
  book_ = std::move(other.book_);
  activeId_ = other.activeId_;
  activeHint_ = other.activeHint_;
  cursors_ = std::move(other.cursors_);
  lastCursor_ = std::exchange(other.lastCursor_, nullptr);
  lastCursorId_ = other.lastCursorId_;
  observer_ = std::exchange(other.observer_, nullptr);
  if (book_) book_->Rewatch(&other, this);
  return *this;
}

// Takes the watch along: the old book stops telling this object, and the new one starts when there
// is an observer to pass things on to. The active sheet's id is left alone; findActive settles it
// on the next use.
void Workbook::bindBook(std::shared_ptr<Book> book) {
  if (book_) book_->Unwatch(this);
  book_ = std::move(book);
  if (observer_) book_->Watch(this);
}

void Workbook::SetObserver(WorkbookObserver* observer) {
  observer_ = observer;
  if (observer_)
    book_->Watch(this);
  else
    book_->Unwatch(this);
}

// The cursor is this object's own, so its observer alone is told, not the other workbooks on the
// same book.
void Workbook::cursorChanged() const {
  if (observer_) observer_->CursorChanged();
}

// The listener is kept in the book, so workbooks sharing the book share it too, and setting one
// replaces the one before.
void Workbook::SetChangeListener(WorkbookChangeListener* listener) { book_->Listener = listener; }

WorkbookChangeListener* Workbook::ChangeListener() const { return book_->Listener; }

// Works from a handle, so a listener can unlink without a workbook at hand; a handle that finds no
// book is ignored. The comparison leaves a listener set later by someone else in place.
void Workbook::UnlinkChangeListener(WorkbookHandle handle, const WorkbookChangeListener* listener) {
  if (const auto book = Book::Find(handle); book && book->Listener == listener) book->Listener = nullptr;
}

std::int32_t Workbook::FixedRowsOf(std::int32_t sheet) const { return sheetAt(sheet).FixedRows; }

std::uint64_t Workbook::SheetIdOf(std::int32_t sheet) const { return sheetAt(sheet).Id(); }

std::string_view Workbook::SheetNameOf(std::int32_t sheet) const { return sheetAt(sheet).Name; }

// Must run before the sheet is touched: the listener can then still read the old values of the
// cells named.
void Workbook::valuesChanging(const ::Sheet& sheet, const CellRange& cells) const {
  WorkbookChangeListener* listener = book_->Listener;
  if (!listener) return;
  // Most writes go to the active sheet: its number is known without a search.
  const auto& sheets = book_->Sheets;
  // activeHint_ may be out of date after sheets were erased or the book was swapped, so it counts
  // when the sheet at that position is this very one. Otherwise the number is looked up by id.
  const bool active = activeHint_ >= 1 && static_cast<std::size_t>(activeHint_) <= sheets.size() &&
                      sheets[static_cast<std::size_t>(activeHint_ - 1)].get() == &sheet;
  listener->ValuesChanging(*this, active ? activeHint_ : book_->IndexOf(sheet.Id()), cells);
}

void Workbook::CellChanging(std::int32_t row, std::int32_t col) const { valuesChanging(active(), {row, col, row, col}); }

template <typename Same>
void Workbook::valueChanging(const ::Sheet& sheet, std::int32_t row, std::int32_t col, Same&& same) const {
  // Without a listener the lookup and the comparison are spared. The test same gets the stored
  // cell, or null when there is none; a write that would leave the value as it is goes
  // unannounced, though the caller still carries it out.
  if (!book_->Listener) return;
  if (!same(sheet.Find(row, col))) valuesChanging(sheet, {row, col, row, col});
}

// Goes by way of the book, which knows the workbooks that watch it, rather than straight to this
// object's observer.
void Workbook::cellsChanged(const ::Sheet& sheet, const CellRange& range) const {
  book_->NotifyCells(sheet, range);
}

void Workbook::layoutChanged() const { book_->NotifyLayout(); }

// Constructor and destructor pair the hold with its release, so that leaving the scope by an
// exception cannot leave the book holding its notices.
Workbook::LayoutBatch::LayoutBatch(Workbook& book) : book_(book.book_) { book_->HoldLayout(); }

// The views laid out here may throw: that goes no further than a destructor may let it.
Workbook::LayoutBatch::~LayoutBatch() {
  try {
    book_->ReleaseLayout();
  } catch (...) {
  }
}

Workbook::CellBatch::CellBatch(Workbook& book) : book_(book.book_) { book_->HoldCells(); }

// As the layout's batch: what the views do with the cells goes no further than a destructor may let it.
Workbook::CellBatch::~CellBatch() {
  try {
    book_->ReleaseCells();
  } catch (...) {
  }
}

// ---- workbook ----

WorkbookHandle Workbook::Handle() const { return book_->Handle(); }

// Puts this object on another book without copying anything. The active sheet's id is not in that
// book, so the sheet of the same number becomes active: with sheet 3 active and a new book of two
// sheets, sheet 2.
void Workbook::Attach(WorkbookHandle handle) {
  auto book = Book::Find(handle);
  if (!book) throw WorkbookError("no workbook has handle " + std::to_string(handle));
  if (book == book_) return;
  bindBook(std::move(book));
  if (observer_) observer_->LayoutChanged();
}

void Workbook::CopyAll(WorkbookHandle handle) {
  auto source = Book::Find(handle);
  if (!source) throw WorkbookError("no workbook has handle " + std::to_string(handle));
  if (source == book_) return;
  // The copies are finished before the book gives up its own sheets, so that a failure while
  // copying leaves it as it was.
  std::vector<std::unique_ptr<::Sheet>> sheets;
  for (const auto& s : source->Sheets) sheets.push_back(std::make_unique<::Sheet>(*s));
  book_->ReplaceSheets(std::move(sheets));
  // The copied cells carry the source's format and validation numbers, which mean something only
  // together with the source's styles.
  book_->CopyStylesFrom(*source);
  layoutChanged();
}

Workbook Workbook::Copy() const { return Copy(1, {}); }

Workbook::Workbook(std::shared_ptr<Book> book) : book_(std::move(book)) {}

// A second cursor on the same book: what is written through one is read through the other, while
// each has its own active sheet and selection. The cursors kept here and the observer do not come
// along.
Workbook Workbook::SharedCursor() const {
  Workbook other(book_);
  other.setActive(activeIndex());
  return other;
}

Workbook Workbook::Copy(std::int32_t firstSheet, std::span<const std::string> names) const {
  // With 5 sheets, two names from sheet 4 on fit (3 + 2 = 5) and three do not. Without names
  // firstSheet is not looked at.
  if (!names.empty() && (firstSheet < 1 || static_cast<std::size_t>(firstSheet - 1) + names.size() > book_->Sheets.size()))
    throw WorkbookError("no such sheets to name");
  Workbook copy;
  std::vector<std::unique_ptr<::Sheet>> sheets;
  sheets.reserve(book_->Sheets.size());
  for (const auto& s : book_->Sheets) {
    sheets.push_back(std::make_unique<::Sheet>(*s));
    // The place of this sheet's name in names: with firstSheet 3, the third sheet gives 0 and
    // takes the first name. Earlier sheets give a negative number, which is why the difference is
    // signed.
    if (const auto k = static_cast<std::int64_t>(sheets.size()) - firstSheet;
        k >= 0 && static_cast<std::size_t>(k) < names.size())
      sheets.back()->Name = names[static_cast<std::size_t>(k)];
    // Cursors are filed by sheet id, so each one is filed again under the id of the copied sheet.
    if (const auto found = cursors_.find(s->Id()); found != cursors_.end())
      copy.cursors_.emplace(sheets.back()->Id(), found->second);
  }
  copy.book_->ReplaceSheets(std::move(sheets));
  copy.book_->CopyStylesFrom(*book_);
  // Comes after ReplaceSheets, since until then the copy has the single sheet it was made with.
  copy.setActive(activeIndex());
  return copy;
}

std::int32_t Workbook::NumSheets() const { return static_cast<std::int32_t>(book_->Sheets.size()); }

void Workbook::SetNumSheets(std::int32_t count) {
  if (count < 1) throw WorkbookError("a workbook keeps at least one sheet");
  while (NumSheets() < count) book_->AppendSheet();
  // Surplus sheets go from the end: from 5 to 3 this erases two, starting at sheet 4. If the
  // active one is among them, findActive moves to the last that is left.
  if (NumSheets() > count) book_->EraseSheets(count + 1, NumSheets() - count);
  layoutChanged();
}

// What inserting or deleting rows can change: every row from the topmost selected one down, over
// all columns. With row 5 selected in a sheet of 20 rows that is 5..20. The lower bounds of 1 keep
// the range valid when the sheet has no rows or columns.
CellRange Workbook::rowsFromSelection(const ::Sheet& sheet) const {
  std::int32_t first = sheet.MaxRow();
  for (const CellRange& r : cursor().Selection) first = std::min(first, r.Row1);
  return {std::max(first, 1), 1, std::max(first, sheet.MaxRow()), std::max(sheet.MaxCol(), 1)};
}

// The id says which sheet is active; the number is a remembered position that goes stale when
// sheets before it are erased. It is used while the sheet there still has the id, and found anew
// otherwise.
std::int32_t Workbook::activeIndex() const {
  const auto& sheets = book_->Sheets;
  if (activeHint_ >= 1 && static_cast<std::size_t>(activeHint_) <= sheets.size() &&
      sheets[activeHint_ - 1]->Id() == activeId_) [[likely]]
    return activeHint_;
  return findActive();
}

std::int32_t Workbook::findActive() const {
  const auto& sheets = book_->Sheets;
  const auto count = static_cast<std::int32_t>(sheets.size());
  std::int32_t index = book_->IndexOf(activeId_);
  // The active sheet went (deleted, or another workbook attached): keep its number.
  if (index == 0) index = std::clamp(activeHint_, 1, count);
  activeId_ = sheets[index - 1]->Id();
  activeHint_ = index;
  return index;
}

::Sheet& Workbook::sheetAt(std::int32_t sheet) const {
  if (sheet < 1 || sheet > NumSheets())
    throw WorkbookError("sheet " + std::to_string(sheet) + " does not exist");
  return *book_->Sheets[sheet - 1];
}

::Sheet& Workbook::active() const { return *book_->Sheets[activeIndex() - 1]; }

// The cursor of a sheet is made with its default values on first use. Filed by id and not by
// number, it stays with its sheet when others are deleted.
Workbook::Cursor& Workbook::cursor() const {
  const std::uint64_t id = active().Id();
  // The map's entries stay where they are while it grows, so the active sheet's is kept at hand.
  if (!lastCursor_ || lastCursorId_ != id) {
    lastCursor_ = &cursors_[id];
    lastCursorId_ = id;
  }
  return *lastCursor_;
}

std::int32_t Workbook::Sheet() const { return activeIndex(); }

// Changes the active sheet without telling the observer, as the copies need while they are being
// set up. sheetAt throws for a bad number before anything is stored.
void Workbook::setActive(std::int32_t sheet) {
  activeId_ = sheetAt(sheet).Id();
  activeHint_ = sheet;
}

void Workbook::SetSheet(std::int32_t sheet) {
  setActive(sheet);
  // Just this object's view shows another sheet now; other workbooks on the book keep their own
  // active sheet.
  if (observer_) observer_->LayoutChanged();
}

std::string Workbook::SheetName(std::int32_t sheet) const { return sheetAt(sheet).Name; }

// A span owns nothing: it views the numbers that the book's name index holds, so read it at once
// rather than keep it across a change of the sheets.
std::span<const std::int32_t> Workbook::SheetsNamed(std::string_view name) const {
  return book_->Names().Named(name);
}

std::span<const std::int32_t> Workbook::SheetsTitled(std::string_view title) const {
  return book_->Names().Titled(title);
}

void Workbook::SetSheetName(std::int32_t sheet, std::string_view name) {
  // Called for its check alone: a sheet that does not exist throws before the book is asked to
  // rename it.
  sheetAt(sheet);
  book_->RenameSheet(sheet, std::string(name));
  layoutChanged();
}

void Workbook::DeleteSheets(std::int32_t first, std::int32_t count) {
  // The count is compared with the sheets left from first on, so no sum of the two arguments can
  // overflow: of 5 sheets, from sheet 4 on, at most 2 can go.
  if (count < 1 || first < 1 || first > NumSheets() || count > NumSheets() - first + 1)
    throw WorkbookError("no such sheets to delete");
  if (count == NumSheets()) throw WorkbookError("a workbook keeps at least one sheet");
  // Asked before the erasing, after which the active sheet may be gone and its number could no
  // longer be told.
  const std::int32_t active = activeIndex();
  book_->EraseSheets(first, count);
  // With 2..3 deleted, active sheet 5 becomes number 3 and is still the same sheet. Had 2 or 3
  // been active, its number becomes 2, the sheet that closed the gap, or the last one when the gap
  // was at the end; findActive then takes up that sheet's id.
  if (active >= first + count)
    activeHint_ = active - count;
  else if (active >= first)
    activeHint_ = std::min(first, NumSheets());
  layoutChanged();
}

// ---- active sheet ----

std::int32_t Workbook::FixedRows() const { return active().FixedRows; }

void Workbook::SetFixedRows(std::int32_t rows) {
  if (rows < 0 || rows > kWorkbookMaxRows) throw WorkbookError("bad heading-row count");
  active().FixedRows = rows;
  layoutChanged();
}

std::int32_t Workbook::FixedCols() const { return active().FixedCols; }

void Workbook::SetFixedCols(std::int32_t cols) {
  if (cols < 0 || cols > kWorkbookMaxCols) throw WorkbookError("bad fixed-column count");
  active().FixedCols = cols;
  layoutChanged();
}

std::int32_t Workbook::MaxRow() const { return active().MaxRow(); }

void Workbook::SetMaxRow(std::int32_t row) {
  const std::int32_t last = MaxRow();
  // The same count changes nothing a view shows: a pass over every sheet relays out no grid.
  if (row == last) return;
  // The rows gained or lost: going from 10 to 7 and from 7 to 10 both announce 8..10.
  valuesChanging(active(), {std::min(row, last) + 1, 1, std::max(row, last), MaxCol()});
  active().SetMaxRow(row);
  layoutChanged();
}

std::int32_t Workbook::MaxCol() const { return active().MaxCol(); }

void Workbook::SetMaxCol(std::int32_t col) {
  // An unchanged count announces no values, but unlike in SetMaxRow the views are still laid out.
  if (const std::int32_t last = MaxCol(); col != last)
    valuesChanging(active(), {1, std::min(col, last) + 1, MaxRow(), std::max(col, last)});
  active().SetMaxCol(col);
  layoutChanged();
}

std::int32_t Workbook::Row() const { return cursor().Row; }
std::int32_t Workbook::Col() const { return cursor().Col; }

// Setting the row or column gives up the whole selection for the one cell where the new row or
// column meets the current other one.
void Workbook::SetRow(std::int32_t row) { SetSelection(row, Col(), row, Col()); }
void Workbook::SetCol(std::int32_t col) { SetSelection(Row(), col, Row(), col); }

std::int32_t Workbook::TopRow() const { return cursor().TopRow; }
std::int32_t Workbook::LeftCol() const { return cursor().LeftCol; }

void Workbook::SetTopRow(std::int32_t row) {
  CheckCell(row, 1);
  cursor().TopRow = row;
  cursorChanged();
}

void Workbook::SetLeftCol(std::int32_t col) {
  CheckCell(1, col);
  cursor().LeftCol = col;
  cursorChanged();
}

// Stores what SetTopRow and SetLeftCol store, but sends no CursorChanged: a view that reports its
// own scrolling need not hear of it again.
void Workbook::SetTopLeftFromView(std::int32_t topRow, std::int32_t leftCol) {
  CheckCell(topRow, leftCol);
  auto& c = cursor();
  c.TopRow = topRow;
  c.LeftCol = leftCol;
}

void Workbook::SetSelectionFromView(const std::vector<CellRange>& ranges, std::int32_t row, std::int32_t col) {
  CheckCell(row, col);
  // Everything is checked before the cursor is touched, so a bad range leaves the old selection
  // whole.
  for (const auto& r : ranges) CheckRange(r);
  auto& c = cursor();
  // An empty list becomes the cursor's cell: format changes and row edits loop over the selection
  // and would otherwise find nothing to work on.
  c.Selection = ranges.empty() ? std::vector<CellRange>{CellRange{row, col, row, col}} : ranges;
  c.Row = row;
  c.Col = col;
}

std::int32_t Workbook::ColWidth(std::int32_t col) const { return active().ColWidth(col); }

void Workbook::SetColWidth(std::int32_t col, std::int32_t width) {
  active().SetColWidth(col, width);
  layoutChanged();
}

std::int32_t Workbook::RowHeight(std::int32_t row) const { return active().RowHeight(row); }

void Workbook::SetRowHeight(std::int32_t row, std::int32_t height) {
  active().SetRowHeight(row, height);
  layoutChanged();
}

bool Workbook::ColHidden(std::int32_t col) const { return active().ColHidden(col); }

void Workbook::SetColHidden(std::int32_t first, std::int32_t last, bool hidden) {
  // The rows are placeholders, there to have the columns ordered and checked: first 7 and last 3
  // give columns 3..7.
  const CellRange cols = ordered(1, first, 1, last);
  auto& sheet = active();
  for (std::int32_t c = cols.Col1; c <= cols.Col2; ++c) sheet.SetColHidden(c, hidden);
  layoutChanged();
}

bool Workbook::EnableProtection() const { return active().Protected; }

void Workbook::SetEnableProtection(bool on) {
  active().Protected = on;
  layoutChanged();
}

// ---- cells ----

template <typename Set>
void Workbook::writeWith(::Sheet& sheet, std::int32_t row, std::int32_t col, Set&& set) {
  // Grow may enlarge the sheet to reach the cell, and then a view has more to do than repaint it.
  // The size from before tells the two cases apart.
  const auto rows = sheet.MaxRow(), cols = sheet.MaxCol();
  set(sheet.Grow(row, col));
  if (rows != sheet.MaxRow() || cols != sheet.MaxCol())
    layoutChanged();
  else
    cellsChanged(sheet, {row, col, row, col});
}

void Workbook::write(::Sheet& sheet, std::int32_t row, std::int32_t col, double value) {
  // A stored number alone can be the same: replacing the text "5" by the number 5 is announced.
  valueChanging(sheet, row, col, [value](const Cell* cell) { return cell && cell->Number() && *cell->Number() == value; });
  writeWith(sheet, row, col, [value](Cell& cell) { cell.SetNumber(value); });
}

void Workbook::writeText(::Sheet& sheet, std::int32_t row, std::int32_t col, std::string_view text) {
  if (!text.empty()) {
    valueChanging(sheet, row, col, [text](const Cell* cell) { return cell && cell->IsText() && cell->Text() == text; });
    return writeWith(sheet, row, col, [text](Cell& cell) { cell.SetText(text); });
  }
  // Empty text clears the value instead of storing one, so it does not make the sheet grow. Where
  // nothing is stored or the cell is already empty, neither the listener nor the views are told.
  const Cell* stored = sheet.Find(row, col);
  if (!stored || stored->Empty()) return;
  valuesChanging(sheet, {row, col, row, col});
  // Changing is used without a null check because Find has just shown that the cell is stored.
  sheet.Changing(row, col)->ClearValue();
  cellsChanged(sheet, {row, col, row, col});
}

CellValue Workbook::ValueRC(std::int32_t row, std::int32_t col) const {
  const Cell* cell = active().Find(row, col);
  return cell ? cell->Value() : CellValue{};
}

// Reading stores nothing: a cell that was not written gives 0 here and an empty string from
// TextRC, also beyond the sheet's last row.
double Workbook::NumberRC(std::int32_t row, std::int32_t col) const {
  const Cell* cell = active().Find(row, col);
  return cell ? numberOf(*cell) : 0.0;
}

void Workbook::SetNumberRC(std::int32_t row, std::int32_t col, double value) {
  write(active(), row, col, value);
}

std::string Workbook::TextRC(std::int32_t row, std::int32_t col) const {
  const Cell* cell = active().Find(row, col);
  return cell ? textOf(*cell) : std::string();
}

void Workbook::SetTextRC(std::int32_t row, std::int32_t col, std::string_view text) {
  writeText(active(), row, col, text);
}

// Decides by its text what an entry becomes: "12" the number 12, "'12" the text 12, "abc" a text,
// and an empty entry clears the value.
void Workbook::SetEntryRC(std::int32_t row, std::int32_t col, std::string_view text) {
  if (text.empty())
    writeText(active(), row, col, {});
  else if (text.front() == '\'') {  // the spreadsheet's mark of a text entry, "'" alone an empty text
    const std::string_view rest = text.substr(1);
    // Does not go through writeText, which takes an empty text as an order to clear: "'" alone has
    // to store one.
    valueChanging(active(), row, col, [rest](const Cell* cell) { return cell && cell->IsText() && cell->Text() == rest; });
    writeWith(active(), row, col, [rest](Cell& cell) { cell.SetText(rest); });
  }
  else if (VB::IsNumeric(text))
    write(active(), row, col, VB::CDbl(text));
  else
    writeText(active(), row, col, text);
}

std::string Workbook::FormattedTextRC(std::int32_t row, std::int32_t col) const {
  const Cell* cell = active().Find(row, col);
  if (!cell) return {};
  // The number format is applied to numbers alone; text comes out as it is stored.
  const double* number = cell->Number();
  if (!number) return textOf(*cell);
  try {
    return VB::Format(*number, book_->FormatOf(cell->Format).NumberFormat);
  } catch (const VB::Error&) {
    return VB::CStr(*number);  // a pattern the rules cannot read shows the plain number
  }
}

// The variants with a sheet number reach any sheet without making it active, so neither the cursor
// nor the view moves.
double Workbook::NumberSRC(std::int32_t sheet, std::int32_t row, std::int32_t col) const {
  const Cell* cell = sheetAt(sheet).Find(row, col);
  return cell ? numberOf(*cell) : 0.0;
}

void Workbook::SetNumberSRC(std::int32_t sheet, std::int32_t row, std::int32_t col, double value) {
  write(sheetAt(sheet), row, col, value);
}

std::string Workbook::TextSRC(std::int32_t sheet, std::int32_t row, std::int32_t col) const {
  const Cell* cell = sheetAt(sheet).Find(row, col);
  return cell ? textOf(*cell) : std::string();
}

bool Workbook::BlankSRC(std::int32_t sheet, std::int32_t row, std::int32_t col) const {
  const Cell* cell = sheetAt(sheet).Find(row, col);
  if (!cell) return true;
  // Text made of spaces is blank, as is an empty one; a tab or any other character is not.
  if (cell->IsText()) return cell->Text().find_first_not_of(' ') == std::string_view::npos;
  return cell->Empty();
}

void Workbook::SetTextSRC(std::int32_t sheet, std::int32_t row, std::int32_t col, std::string_view text) {
  writeText(sheetAt(sheet), row, col, text);
}

// ---- reading in place ----

std::optional<std::string_view> Workbook::TextInPlaceSRC(std::int32_t sheet, std::int32_t row, std::int32_t col) const {
  const Cell* cell = sheetAt(sheet).Find(row, col);
  // A cell that is not stored reads as empty text. No value at all means the cell holds a number,
  // whose text would have to be made first; TextSRC does that.
  if (!cell) return std::string_view();
  if (cell->Number()) return std::nullopt;
  // The view points into the cell and is good until the cell or the sheet is changed.
  return cell->Text();
}

bool Workbook::Untouched(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2) const {
  const CellRange range = ordered(row1, col1, row2, col2);
  const ::Sheet& sheet = active();
  for (std::int32_t r = range.Row1; r <= range.Row2; ++r)
    for (std::int32_t c = range.Col1; c <= range.Col2; ++c)
      if (const Cell* cell = sheet.Find(r, c); cell && !cell->Blank()) return false;
  return true;
}

void Workbook::SetRowValues(std::int32_t row, std::int32_t col1, std::span<const CellValue> values) {
  if (values.empty()) return;
  // Cut down before the cast, so the count fits 32 bits. Values beyond the widest possible row are
  // dropped, and the second check below refuses a row that starts too far right to fit.
  const auto count = static_cast<std::int32_t>(std::min<std::size_t>(values.size(), kWorkbookMaxCols));
  CheckCell(row, col1);
  CheckCell(row, col1 + count - 1);
  // An empty string counts as no value here, as in writeText.
  const auto holds = [](const CellValue& v) {
    const auto* text = std::get_if<std::string>(&v);
    return text ? !text->empty() : std::holds_alternative<double>(v);
  };
  // For 1, "", "a", "" this gives 3: the second cell is cleared among the stored ones, the fourth
  // only if it is stored already.
  std::int32_t held = count;  // the cells up to the last that holds a value grow the sheet
  while (held > 0 && !holds(values[static_cast<std::size_t>(held - 1)])) --held;
  ::Sheet& sheet = active();
  // One announcement for the whole row, without comparing old and new values as the writes of one
  // cell do.
  valuesChanging(sheet, {row, col1, row, col1 + count - 1});
  const auto rows = sheet.MaxRow(), cols = sheet.MaxCol();
  if (held > 0) {
    // One call for the row: the cells come back side by side, so that k counts along from col1.
    Cell* cells = sheet.GrowRow(row, col1, col1 + held - 1);
    for (std::int32_t k = 0; k < held; ++k) {
      const CellValue& v = values[static_cast<std::size_t>(k)];
      if (const double* number = std::get_if<double>(&v))
        cells[k].SetNumber(*number);
      else if (const auto* text = std::get_if<std::string>(&v); text && !text->empty())
        cells[k].SetText(*text);
      else
        cells[k].ClearValue();
    }
  }
  // Cells after the last value are cleared where they exist and not made where they do not, so
  // trailing blanks cannot widen the sheet.
  for (std::int32_t k = held; k < count; ++k)
    if (Cell* cell = sheet.Changing(row, col1 + k)) cell->ClearValue();
  if (rows != sheet.MaxRow() || cols != sheet.MaxCol())
    layoutChanged();
  else
    cellsChanged(sheet, {row, col1, row, col1 + count - 1});
}

double Workbook::Number() const { return NumberRC(Row(), Col()); }
void Workbook::SetNumber(double value) { SetNumberRC(Row(), Col(), value); }
std::string Workbook::Text() const { return TextRC(Row(), Col()); }
void Workbook::SetText(std::string_view text) { SetTextRC(Row(), Col(), text); }

CellBlock Workbook::GetBlock(std::int32_t sheet, std::int32_t row1, std::int32_t col1,
                             std::int32_t row2, std::int32_t col2) const {
  const CellRange range = ordered(row1, col1, row2, col2);
  const ::Sheet& s = sheetAt(sheet);
  CellBlock block(range.Row2 - range.Row1 + 1, range.Col2 - range.Col1 + 1);
  // The block counts from 1 wherever it was taken: its (1, 1) is the range's top left cell. Cells
  // that are not stored leave their place in the block empty.
  for (std::int32_t r = 1; r <= block.Rows(); ++r)
    for (std::int32_t c = 1; c <= block.Cols(); ++c)
      if (const Cell* cell = s.Find(range.Row1 + r - 1, range.Col1 + c - 1)) block(r, c) = cell->Value();
  return block;
}

void Workbook::SetBlock(std::int32_t sheet, std::int32_t row1, std::int32_t col1, const CellBlock& block) {
  // An empty block would give a range that ends before it starts.
  if (block.Rows() == 0 || block.Cols() == 0) return;
  const CellRange range{row1, col1, row1 + block.Rows() - 1, col1 + block.Cols() - 1};
  CheckRange(range);
  ::Sheet& s = sheetAt(sheet);
  valuesChanging(s, range);
  const auto rows = s.MaxRow(), cols = s.MaxCol();
  for (std::int32_t r = 1; r <= block.Rows(); ++r) {
    for (std::int32_t c = 1; c <= block.Cols(); ++c) {
      const CellValue& value = block(r, c);
      // Index 0 is the value of an empty cell: it clears a stored cell and does not make a missing
      // one. An empty string is a value here, unlike in SetRowValues, and can make the sheet grow.
      if (value.index() != 0)
        s.Grow(range.Row1 + r - 1, range.Col1 + c - 1).SetValue(value);
      else if (Cell* cell = s.Changing(range.Row1 + r - 1, range.Col1 + c - 1))
        cell->ClearValue();
    }
  }
  if (rows != s.MaxRow() || cols != s.MaxCol())
    layoutChanged();
  else
    cellsChanged(s, range);
}

const CellFormat& Workbook::FormatRC(std::int32_t row, std::int32_t col) const {
  const Cell* cell = active().Find(row, col);
  // A cell that is not stored has format 0.
  return book_->FormatOf(cell ? cell->Format : 0);
}

const CellValidation* Workbook::ValidationRC(std::int32_t row, std::int32_t col) const {
  const Cell* cell = active().Find(row, col);
  return cell ? book_->ValidationOf(cell->Validation) : nullptr;
}

// ---- selection ----

void Workbook::SetSelection(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2) {
  const CellRange range = ordered(row1, col1, row2, col2);
  auto& c = cursor();
  c.Selection.assign(1, range);
  // The cursor goes to the top left corner of the range, whichever corner the caller named first.
  c.Row = range.Row1;
  c.Col = range.Col1;
  cursorChanged();
}

// Keeps the ranges selected before and moves the cursor to the new one. Ranges may overlap;
// rowSpansBottomUp allows for that when rows are edited.
void Workbook::AddSelection(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2) {
  const CellRange range = ordered(row1, col1, row2, col2);
  auto& c = cursor();
  c.Selection.push_back(range);
  c.Row = range.Row1;
  c.Col = range.Col1;
  cursorChanged();
}

// The scroll position is not part of a place, so going back to one with SetCursorPlace leaves it
// as it is.
Workbook::Place Workbook::CursorPlace() const {
  const Cursor& c = cursor();
  return {c.Row, c.Col, c.Selection};
}

void Workbook::SetCursorPlace(const Place& place) {
  CheckCell(place.Row, place.Col);
  for (const CellRange& r : place.Selection) CheckRange(r);
  Cursor& c = cursor();
  c.Row = place.Row;
  c.Col = place.Col;
  c.Selection = place.Selection.empty() ? std::vector<CellRange>{{place.Row, place.Col, place.Row, place.Col}} : place.Selection;
  cursorChanged();
}

// Brings the cursor and the selection back below the heading rows and inside the sheet's last row
// and column. The result tells whether anything had to change, and the observer hears of it only
// then.
bool Workbook::SettleCursor() {
  const ::Sheet& sheet = active();
  const std::int32_t rows = sheet.MaxRow(), cols = sheet.MaxCol();
  // When all rows are headings, the last one has to do: 3 fixed rows of 3 give 3 and not 4, which
  // would put the clamp's lower bound above its upper one.
  const std::int32_t first = std::min(sheet.FixedRows + 1, rows);
  Cursor& c = cursor();
  const std::int32_t row = std::clamp(c.Row, first, rows), col = std::clamp(c.Col, 1, cols);
  std::vector<CellRange> kept;
  bool holds = false;
  for (CellRange r : c.Selection) {
    // With 10 rows, 2 of them fixed, a selection of rows 1..20 becomes 3..10. One of rows 12..14
    // ends up as 12..10 and is dropped.
    r.Row1 = std::max(r.Row1, first);
    r.Row2 = std::min(r.Row2, rows);
    r.Col2 = std::min(r.Col2, cols);
    if (r.Row1 > r.Row2 || r.Col1 > r.Col2) continue;
    holds = holds || (row >= r.Row1 && row <= r.Row2 && col >= r.Col1 && col <= r.Col2);
    kept.push_back(r);
  }
  // The cursor's cell must lie in the selection: when no range that is left holds it, the
  // selection becomes that one cell.
  if (!holds) kept.assign(1, CellRange{row, col, row, col});
  if (row == c.Row && col == c.Col && kept == c.Selection) return false;
  c.Row = row;
  c.Col = col;
  c.Selection = std::move(kept);
  cursorChanged();
  return true;
}

std::int32_t Workbook::SelectionCount() const { return static_cast<std::int32_t>(cursor().Selection.size()); }

bool Workbook::InSelection(std::int32_t row, std::int32_t col) const {
  for (const CellRange& s : cursor().Selection)
    if (row >= s.Row1 && row <= s.Row2 && col >= s.Col1 && col <= s.Col2) return true;
  return false;
}

CellRange Workbook::GetSelection(std::int32_t k) const {
  const auto& selection = cursor().Selection;
  if (k < 1 || k > static_cast<std::int32_t>(selection.size()))
    throw WorkbookError("selection range " + std::to_string(k) + " does not exist");
  return selection[k - 1];
}

// ---- formats ----

namespace {
// Separate bits, because a cell can lie on several sides of its range at once: the cell of a
// one-cell range has all four, 15.
enum Edge : unsigned { LeftEdge = 1, RightEdge = 2, TopEdge = 4, BottomEdge = 8 };

// The format change(format, edges) makes of each format met, worked out once per format and edge
// set: a selection holds few of them, most often one. Cells that shared a format share the changed
// one. A keyed change (one that ignores the edges) is recalled by the book across calls.
template <typename Change>
class FormatChanger {
public:
  // Keeps references to the book and the change and a pointer to the key, so these must outlive
  // the changer.
  FormatChanger(Book& book, Change& change, const FormatChangeKey* key) : book_(book), change_(change), key_(key) {}
  FormatId operator()(FormatId from, unsigned edges) {
    // Cells side by side mostly share their format: the last change is kept at hand.
    if (from != last_.from || edges != last_.edges) last_ = {from, edges, lookUp(from, edges)};
    return last_.to;
  }

private:
  struct Changed {
    FormatId from;
    unsigned edges;
    FormatId to;
  };
  // Looks among the results of this run first, then asks the book if the change has a key, and
  // only then works the change out. What it finds is kept for the cells still to come.
  FormatId lookUp(FormatId from, unsigned edges) {
    for (std::size_t k = 0; k < firstCount_; ++k)
      if (first_[k].from == from && first_[k].edges == edges) return first_[k].to;
    for (const Changed& k : more_)
      if (k.from == from && k.edges == edges) return k.to;
    FormatId to = key_ ? book_.ChangedFormat(from, *key_) : Book::kNotRecalled;
    if (to == Book::kNotRecalled) {
      // A copy, since other cells share the stored format and must keep it as it is.
      CellFormat format = book_.FormatOf(from);
      change_(format, edges);
      // A format the change leaves as it was stays the cell's own, unlooked-up.
      to = from != 0 && format == book_.FormatOf(from) ? from : book_.SharedFormat(std::move(format));
      // Kept in the book under the old format and the key, so the same change in a later call
      // needs no new work.
      if (key_) book_.RecallChangedFormat(from, *key_, to);
    }
    if (firstCount_ < first_.size())
      first_[firstCount_++] = {from, edges, to};
    else
      more_.push_back({from, edges, to});
    return to;
  }

  Book& book_;
  Change& change_;
  const FormatChangeKey* key_;
  // The first eight results are kept in place; more_ takes the others, so a selection with few
  // formats allocates no memory for them.
  std::array<Changed, 8> first_;
  std::size_t firstCount_ = 0;
  std::vector<Changed> more_;
  // Without such a value, a first cell of format 0 with no edges would seem to have been done
  // already.
  Changed last_{0, ~0u, 0};  // edges never take that value
};

// The cells (row1..row2, col1..col2) of a sheet inside its last row and column, or none.
std::optional<CellRange> insideSheet(const Sheet& sheet, const CellRange& range) {
  // Just the end is cut. A range that starts past the last row or column is left with its end
  // before its start and gives none, so formatting a selection that runs beyond the sheet does not
  // enlarge it.
  const CellRange inside{range.Row1, range.Col1, std::min(range.Row2, sheet.MaxRow()), std::min(range.Col2, sheet.MaxCol())};
  if (inside.Row2 < inside.Row1 || inside.Col2 < inside.Col1) return std::nullopt;
  return inside;
}

// A row's cells col1..col2 of a range inside the sheet: storing the last stores those before it, side
// by side.
Cell* rowCells(Sheet& sheet, std::int32_t row, const CellRange& inside) {
  // For columns 3..7 this takes the cell of column 7 and steps back 4, to column 3. Asking for
  // column 3 itself would not make sure that the cells after it are stored.
  return sheet.Inside(row, inside.Col2) - (inside.Col2 - inside.Col1);
}

// No format and "General" get the same key, so they share what the book recalls. Kind keeps the
// keys of different changes apart, and each change needs one of its own.
FormatChangeKey numberFormatKey(std::string_view format) {
  return {.Kind = 1, .Text = format.empty() ? std::string("General") : std::string(format)};
}

}  // namespace

// Applies change(format, edges) to every cell of the selection inside the sheet.
template <typename Change>
void Workbook::formatSelection(Change&& change, const FormatChangeKey* key) {
  ::Sheet& sheet = active();
  // One changer serves all ranges of the selection, so a format met in the first range is not
  // worked out again in the second.
  FormatChanger<Change> changedTo(*book_, change, key);
  for (const CellRange& range : cursor().Selection) {
    const std::optional<CellRange> inside = insideSheet(sheet, range);
    if (!inside) continue;
    for (std::int32_t r = inside->Row1; r <= inside->Row2; ++r) {
      Cell* cells = rowCells(sheet, r, *inside);
      for (std::int32_t c = inside->Col1; c <= inside->Col2; ++c) {
        // The edges are those of the selected range, not of the part inside the sheet: a selection
        // running past the last row has no bottom edge on any cell, and so gets no bottom outline.
        const unsigned edges = key ? 0u  // a keyed change is the same at every place
                                   : (c == range.Col1 ? LeftEdge : 0u) | (c == range.Col2 ? RightEdge : 0u) |
                                         (r == range.Row1 ? TopEdge : 0u) | (r == range.Row2 ? BottomEdge : 0u);
        Cell& cell = cells[c - inside->Col1];
        cell.Format = changedTo(cell.Format, edges);
      }
    }
    // The views are told once per range. The change listener is not: it hears of values, and these
    // stay as they are.
    cellsChanged(sheet, *inside);
  }
}

// Speaks for the cursor's cell, whatever else is selected, while SetNumberFormat changes the whole
// selection. The other format getters and setters pair up the same way.
std::string Workbook::NumberFormat() const { return FormatRC(Row(), Col()).NumberFormat; }

void Workbook::SetNumberFormat(std::string_view format) {
  const FormatChangeKey key = numberFormatKey(format);
  formatSelection([&](CellFormat& f, unsigned) { f.NumberFormat = key.Text; }, &key);
}

void Workbook::SetColumnNumberFormats(std::int32_t row1, std::int32_t row2, std::int32_t col1,
                                      std::span<const std::string> formats) {
  if (formats.empty()) return;
  const auto width = static_cast<std::int32_t>(std::min<std::size_t>(formats.size(), kWorkbookMaxCols));
  CheckCell(row1, col1);
  CheckCell(row2, col1 + width - 1);
  ::Sheet& sheet = active();
  const std::optional<CellRange> inside = insideSheet(sheet, ordered(row1, col1, row2, col1 + width - 1));
  if (!inside) return;
  // One change a column, each as SetNumberFormat makes it.
  struct SetFormat {
    const std::string* text;
    void operator()(CellFormat& f, unsigned) const { f.NumberFormat = *text; }
  };
  std::vector<FormatChangeKey> keys;
  std::vector<SetFormat> changes;
  std::vector<FormatChanger<SetFormat>> columns;
  // Formats for columns past the sheet's last one are left out: 6 formats from column 3 on in a
  // sheet of 5 columns use the first 3.
  const auto count = static_cast<std::size_t>(inside->Col2 - inside->Col1 + 1);
  // The space is needed for more than speed: changes point into keys, and columns refer to both.
  // If either vector moved its elements while growing, those pointers would dangle.
  keys.reserve(count);
  changes.reserve(count);
  columns.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    keys.push_back(numberFormatKey(formats[k]));
    changes.push_back({&keys.back().Text});
    columns.emplace_back(*book_, changes.back(), &keys.back());
  }
  for (std::int32_t r = inside->Row1; r <= inside->Row2; ++r) {
    Cell* cells = rowCells(sheet, r, *inside);
    // Each column has its own changer, so the result kept at hand there is that of the cell above,
    // which mostly has the same format.
    for (std::size_t k = 0; k < count; ++k) cells[k].Format = columns[k](cells[k].Format, 0);
  }
  cellsChanged(sheet, *inside);
}

CellFont Workbook::GetFont() const { return FormatRC(Row(), Col()).Font; }

void Workbook::SetFont(const FontChange& change) {
  if (change.Size && *change.Size <= 0) throw WorkbookError("font size must be above 0");
  FormatChangeKey key{.Kind = 2, .Text = change.Name.value_or("")};
  std::int64_t flags = change.Name ? 1 : 0;
  unsigned bit = 1;
  // Two bits for each switch, the lower for "given" and the upper for its value: 0 not given, 1
  // off, 3 on. Bold takes bits 1 and 2, italic 3 and 4; bold on with italic off gives 6 + 8 = 14.
  for (const auto& b : {change.Bold, change.Italic, change.Underline, change.Strikeout, change.Outline, change.Shadow}) {
    if (b) flags |= (*b ? 3LL : 1LL) << bit;
    bit += 2;
  }
  // The loop ends with bit at 13, so 13 and 14 tell whether a size and a color were given. Without
  // them, color 0 and no color would make the same key.
  if (change.Size) flags |= 1LL << bit;
  if (change.Color) flags |= 1LL << (bit + 1);
  // The size goes in bit by bit, so that two sizes close to each other do not fall on one key.
  key.Args = {flags, change.Size ? std::bit_cast<std::int64_t>(*change.Size) : 0, change.Color.value_or(0)};
  formatSelection([&](CellFormat& f, unsigned) {
    CellFont& font = f.Font;
    if (change.Name) font.Name = *change.Name;
    if (change.Size) font.Size = *change.Size;
    if (change.Bold) font.Bold = *change.Bold;
    if (change.Italic) font.Italic = *change.Italic;
    if (change.Underline) font.Underline = *change.Underline;
    if (change.Strikeout) font.Strikeout = *change.Strikeout;
    if (change.Outline) font.Outline = *change.Outline;
    if (change.Shadow) font.Shadow = *change.Shadow;
    if (change.Color) font.Color = *change.Color;
  }, &key);
}

CellFill Workbook::GetPattern() const { return FormatRC(Row(), Col()).Fill; }

void Workbook::SetPattern(std::int16_t pattern, std::int32_t foreground, std::int32_t background) {
  if (pattern < FillPattern::None || pattern > FillPattern::Last) throw WorkbookError("bad fill pattern");
  // All that the change writes must be in the key: a value left out would have the book recall the
  // format of another call.
  const FormatChangeKey key{.Kind = 3, .Args = {pattern, foreground, background}, .Text = {}};
  formatSelection([&](CellFormat& f, unsigned) { f.Fill = {pattern, foreground, background}; }, &key);
}

CellBorder Workbook::GetBorder() const { return FormatRC(Row(), Col()).Border; }

// The four sides go to every selected cell, the outline to the outer sides of each range. The
// result depends on the cell's place, so no key is passed and the book recalls nothing.
void Workbook::SetBorder(std::int16_t outline, std::int16_t left, std::int16_t right, std::int16_t top,
                         std::int16_t bottom, std::int16_t shade, std::int32_t outlineColor,
                         std::int32_t leftColor, std::int32_t rightColor, std::int32_t topColor,
                         std::int32_t bottomColor) {
  for (auto style : {outline, left, right, top, bottom})
    if (style < BorderStyle::Unchanged || style > BorderStyle::Last) throw WorkbookError("bad border style");
  // Style and color are changed apart from each other: Unchanged leaves the one and -1 the other
  // as they were.
  auto side = [](std::int16_t& style, std::int32_t& color, std::int16_t newStyle, std::int32_t newColor) {
    if (newStyle != BorderStyle::Unchanged) style = newStyle;
    if (newColor != -1) color = newColor;
  };
  formatSelection([&](CellFormat& f, unsigned edges) {
    CellBorder& b = f.Border;
    side(b.Left, b.LeftColor, left, leftColor);
    side(b.Right, b.RightColor, right, rightColor);
    side(b.Top, b.TopColor, top, topColor);
    side(b.Bottom, b.BottomColor, bottom, bottomColor);
    // The outline comes after the sides and so wins at the border of the range: with left and
    // outline both given, the leftmost cells take the outline and the others left.
    if (edges & LeftEdge) side(b.Left, b.LeftColor, outline, outlineColor);
    if (edges & RightEdge) side(b.Right, b.RightColor, outline, outlineColor);
    if (edges & TopEdge) side(b.Top, b.TopColor, outline, outlineColor);
    if (edges & BottomEdge) side(b.Bottom, b.BottomColor, outline, outlineColor);
    // -1 leaves the shading as it is, 0 turns it off and any other value turns it on.
    if (shade != -1) b.Shade = shade != 0;
  });
}

std::int16_t Workbook::GetAlignment() const { return FormatRC(Row(), Col()).Alignment; }

void Workbook::SetAlignment(std::int16_t alignment) {
  if (alignment < HAlign::General || alignment > HAlign::Right) throw WorkbookError("bad alignment");
  const FormatChangeKey key{.Kind = 4, .Args = {alignment, 0, 0}, .Text = {}};
  formatSelection([&](CellFormat& f, unsigned) { f.Alignment = alignment; }, &key);
}

bool Workbook::Locked() const { return FormatRC(Row(), Col()).Locked; }
bool Workbook::HiddenContent() const { return FormatRC(Row(), Col()).Hidden; }

void Workbook::SetProtection(bool locked, bool hidden) {
  const FormatChangeKey key{.Kind = 5, .Args = {locked, hidden, 0}, .Text = {}};
  formatSelection([&](CellFormat& f, unsigned) {
    f.Locked = locked;
    f.Hidden = hidden;
  }, &key);
}

CellValidation Workbook::GetValidationRule() const {
  const CellValidation* v = ValidationRC(Row(), Col());
  return v ? *v : CellValidation{};
}

void Workbook::SetValidationRule(std::string_view rule, std::string_view text) {
  // Both texts empty take the rule away: 0 is the number for no validation.
  const bool none = rule.empty() && text.empty();
  const ValidationId validation = none ? 0 : book_->SharedValidation({std::string(rule), std::string(text)});
  ::Sheet& sheet = active();
  for (const CellRange& range : cursor().Selection) {
    const CellRange inside{range.Row1, range.Col1, std::min(range.Row2, sheet.MaxRow()),
                           std::min(range.Col2, sheet.MaxCol())};
    if (inside.Row2 < inside.Row1 || inside.Col2 < inside.Col1) continue;
    // Blank cells inside the sheet get the rule as well, so each place is asked for through
    // Inside, which stores it, and not through Find.
    for (std::int32_t r = inside.Row1; r <= inside.Row2; ++r)
      for (std::int32_t c = inside.Col1; c <= inside.Col2; ++c) sheet.Inside(r, c)->Validation = validation;
    cellsChanged(sheet, inside);
  }
}

// ---- editing ----

void Workbook::InsertRows() {
  ::Sheet& sheet = active();
  valuesChanging(sheet, rowsFromSelection(sheet));
  // Each span gets as many new rows as it has. With rows 3..4 and 8 selected, one row goes in at 8
  // first, then two at 3; the other way round, row 8 would have moved to 10.
  for (const auto& [first, last] : rowSpansBottomUp(cursor().Selection)) sheet.InsertRows(first, last - first + 1);
  layoutChanged();
}

void Workbook::DeleteRows() {
  ::Sheet& sheet = active();
  valuesChanging(sheet, rowsFromSelection(sheet));
  for (const auto& [first, last] : rowSpansBottomUp(cursor().Selection)) sheet.DeleteRows(first, last - first + 1);
  auto& c = cursor();
  // Deleting the last rows can leave the cursor below the sheet's end, so it is pulled up to the
  // last row.
  c.Row = std::min(c.Row, sheet.MaxRow());
  layoutChanged();
}

void Workbook::MoveRange(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2,
                         std::int32_t rowOffset, std::int32_t colOffset) {
  const CellRange range = ordered(row1, col1, row2, col2);
  ::Sheet& sheet = active();
  // Covers the rows of the old and the new place and those between: rows 5..6 moved up by 3
  // announce 2..6, over all columns.
  valuesChanging(sheet, {std::max(1, std::min(range.Row1, range.Row1 + rowOffset)), 1,
                         std::max(range.Row2, range.Row2 + rowOffset), sheet.MaxCol()});
  sheet.Move(range, rowOffset, colOffset);
  // Worked out after the move, with the sheet's size as it is then. A part outside the sheet has
  // nothing to repaint.
  const CellRange touched{
      std::max(1, std::min(range.Row1, range.Row1 + rowOffset)),
      std::max(1, std::min(range.Col1, range.Col1 + colOffset)),
      std::min(sheet.MaxRow(), std::max(range.Row2, range.Row2 + rowOffset)),
      std::min(sheet.MaxCol(), std::max(range.Col2, range.Col2 + colOffset))};
  if (touched.Row1 <= touched.Row2 && touched.Col1 <= touched.Col2) cellsChanged(sheet, touched);
}

void Workbook::CopyRange(std::int32_t sheet, std::int32_t row1, std::int32_t col1, std::int32_t row2,
                         std::int32_t col2, WorkbookHandle source, std::int32_t sourceSheet,
                         std::int32_t sourceRow1, std::int32_t sourceCol1, std::int32_t sourceRow2,
                         std::int32_t sourceCol2) {
  auto from = Book::Find(source);
  if (!from) throw WorkbookError("no workbook has handle " + std::to_string(source));
  if (sourceSheet < 1 || sourceSheet > static_cast<std::int32_t>(from->Sheets.size()))
    throw WorkbookError("sheet " + std::to_string(sourceSheet) + " does not exist");
  const CellRange src = ordered(sourceRow1, sourceCol1, sourceRow2, sourceCol2);
  CellRange dst = ordered(row1, col1, row2, col2);
  const std::int32_t height = src.Row2 - src.Row1 + 1, width = src.Col2 - src.Col1 + 1;
  // A single target cell stands for the top left corner of the whole copy: 3 rows by 2 columns
  // copied to row 4, column 4 fill rows 4..6, columns 4..5. The larger range is checked again, as
  // it may run off the sheet's limits.
  if (dst.Row1 == dst.Row2 && dst.Col1 == dst.Col2) {
    dst.Row2 = dst.Row1 + height - 1;
    dst.Col2 = dst.Col1 + width - 1;
    CheckRange(dst);
  }
  // Taken first, so that a range copied onto itself reads its old cells.
  auto cells = from->Sheets[sourceSheet - 1]->Take(src);
  if (from != book_) {
    // The source's numbers are this book's only when taken into it; a range holds a few formats
    // over and over (one a column), each taken once.
    std::unordered_map<FormatId, FormatId> adopted;
    for (Cell& cell : cells) {
      // try_emplace adds an entry for a format not met before and otherwise finds the one there,
      // so added is true just once for each format.
      const auto [at, added] = adopted.try_emplace(cell.Format, 0);
      if (added) at->second = book_->AdoptFormat(*from, cell.Format);
      cell.Format = at->second;
      cell.Validation = book_->AdoptValidation(*from, cell.Validation);
    }
  }
  ::Sheet& target = sheetAt(sheet);
  valuesChanging(target, dst);
  const auto rows = target.MaxRow(), cols = target.MaxCol();
  for (std::int32_t r = dst.Row1; r <= dst.Row2; ++r) {
    for (std::int32_t c = dst.Col1; c <= dst.Col2; ++c) {
      // The source repeats over a larger target: 2 source rows copied to 5 give its rows 1, 2, 1,
      // 2, 1. A smaller target takes the top left part.
      const Cell& cell = cells[((r - dst.Row1) % height) * width + (c - dst.Col1) % width];
      // A cell with something in it is copied whole. A blank one wipes a stored cell but makes
      // none, so blanks at the source's end do not enlarge the target.
      if (!cell.Blank())
        target.Grow(r, c) = cell;
      else if (Cell* old = target.Changing(r, c))
        *old = Cell{};
    }
  }
  if (rows != target.MaxRow() || cols != target.MaxCol())
    layoutChanged();
  else
    cellsChanged(target, dst);
}

void Workbook::CopyRowFormats(std::int32_t fromRow, std::int32_t toRow, std::int32_t lastCol) {
  ::Sheet& sheet = active();
  sheet.CopyRowFormats(fromRow, toRow, lastCol);
  if (toRow <= sheet.MaxRow()) cellsChanged(sheet, {toRow, 1, toRow, std::min(lastCol, sheet.MaxCol())});
}

void Workbook::Sort(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2,
                    std::span<const std::int32_t> keys) {
  const CellRange range = ordered(row1, col1, row2, col2);
  ::Sheet& sheet = active();
  // The whole range is announced, since which cells will move is not known before the sort.
  valuesChanging(sheet, range);
  sheet.Sort(range, keys);
  cellsChanged(sheet, range);
}

void Workbook::ClearRange(std::int32_t row1, std::int32_t col1, std::int32_t row2, std::int32_t col2,
                          ClearWhat what) {
  const CellRange range = ordered(row1, col1, row2, col2);
  ::Sheet& sheet = active();
  // Clearing the formats alone leaves the values, so the listener is not told; the views are in
  // any case.
  if (what != ClearWhat::Formats) valuesChanging(sheet, range);
  sheet.Clear(range, what);
  cellsChanged(sheet, range);
}

// Has this workbook's own view laid out again, where layoutChanged would go through the book to
// all that watch it.
void Workbook::Repaint() {
  if (observer_) observer_->LayoutChanged();
}

void Workbook::ShowActiveCell() {
  auto& c = cursor();
  // Scrolls up and left only: with TopRow 10 and the cursor in row 4, the view starts at 4. For a
  // cell below or to the right the window's size matters, which is not known here, so that is left
  // to the observer.
  c.TopRow = std::min(c.TopRow, c.Row);
  c.LeftCol = std::min(c.LeftCol, c.Col);
  if (observer_) observer_->ShowActiveCell();
}
