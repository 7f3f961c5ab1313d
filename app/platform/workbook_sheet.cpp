/*
 * Holds the cells of sheets in rows whose storage comes from a pool owned by their grid, and keeps
 * the books that own those sheets. Copies of a sheet share one grid until a change calls for a
 * private one, so pointers to cells must be fetched after that point. Rows and columns count from
 * 1, and a row or cell that is not stored reads as blank, which lets most methods stop at the
 * stored part. A book keeps its name index in step with its sheets, shares out format and
 * validation numbers, and tells its watchers of changes, at once or when the last hold is
 * released.
 */
#include "workbook_sheet.h"

#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace {

// Atomic, so that sheets and books made on different threads still get distinct numbers.
std::atomic<std::uint64_t> nextSheetId{1};
std::atomic<WorkbookHandle> nextHandle{1};

// The pointers do not keep a book alive: each book enters itself when constructed and leaves when
// destroyed, both under the mutex.
struct Registry {
  std::mutex mutex;
  std::unordered_map<WorkbookHandle, Book*> books;
};
Registry& registry() {
  static Registry r;
  return r;
}

// Sort order of one key: numbers, then texts without case; empty cells always last.
int compareKey(const Cell& a, const Cell& b, bool descending) {
  // Decided before the sign is turned for a descending key, or empty cells would come first there:
  // 3, empty, 7 sorts descending as 7, 3, empty. Texts and numbers do swap places, with texts
  // first when descending.
  const bool emptyA = a.Empty(), emptyB = b.Empty();
  if (emptyA || emptyB) return emptyA == emptyB ? 0 : (emptyA ? 1 : -1);
  const double* x = a.Number();
  const double* y = b.Number();
  int order;
  if ((x != nullptr) != (y != nullptr))
    order = x ? -1 : 1;
  else if (x)
    order = *x < *y ? -1 : (*y < *x ? 1 : 0);
  else
    order = VB::StrComp(a.Text(), b.Text(), VB::Compare::Text);
  return descending ? -order : order;
}

// The texts of formats are short number formats and font names: a byte-wise hash beats the
// library's here.
std::size_t shortTextHash(std::string_view text) {
  // The cast to unsigned keeps a byte above 127 from being sign-extended, which would flip all the
  // high bits of the hash.
  std::size_t h = 0xcbf29ce484222325ULL;
  for (const char ch : text) h = (h ^ static_cast<unsigned char>(ch)) * 0x100000001b3ULL;
  return h;
}

}  // namespace

void ThrowNoSuchCell(std::int32_t row, std::int32_t col) {
  throw WorkbookError("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") does not exist");
}

// Both corners must be valid cells; a range of one cell passes, as its end equals its beginning.
void CheckRange(const CellRange& range) {
  CheckCell(range.Row1, range.Col1);
  CheckCell(range.Row2, range.Col2);
  if (range.Row2 < range.Row1 || range.Col2 < range.Col1)
    throw WorkbookError("range ends before it begins");
}

const CellFormat& DefaultCellFormat() {
  static const CellFormat format;
  return format;
}

// ---- Cell ----

static_assert(sizeof(Cell) == 24, "a cell stays as small as its value, format and rule allow");

// Text is copied out into a string, so the result stays valid after the cell changes.
CellValue Cell::Value() const {
  if (kind() == Kind::Number) return number_;
  if (IsText()) return std::string(Text());
  return {};
}

// A value that is neither number nor text empties the cell; its format and validation stay.
void Cell::SetValue(const CellValue& value) {
  if (const auto* d = std::get_if<double>(&value))
    SetNumber(*d);
  else if (const auto* text = std::get_if<std::string>(&value))
    SetText(*text);
  else
    ClearValue();
}

void Cell::SetText(std::string_view text) {
  // The length of a long text is stored in 32 bits, hence the limit.
  if (text.size() > 0xFFFFFFFFu) throw WorkbookError("a cell's text is too long");
  // Copied before the old value goes: the text may be this cell's own.
  if (text.size() > kShortText) {
    // Allocated before the old value is cleared, so a failed allocation leaves the cell as it was.
    char* block = new char[text.size()];
    std::memcpy(block, text.data(), text.size());
    ClearValue();
    long_ = block;
    const auto size = static_cast<std::uint32_t>(text.size());
    // The length goes into the bytes right behind the pointer, while a short text has its length
    // in the tag instead.
    std::memcpy(bytes_ + sizeof long_, &size, sizeof size);
    setTag(Kind::LongText, 0);
  } else {
    // A detour through a local buffer, because the source may lie in the very bytes that are
    // cleared and rewritten.
    char bytes[kShortText];
    std::memcpy(bytes, text.data(), text.size());
    ClearValue();
    std::memcpy(bytes_, bytes, text.size());
    setTag(Kind::ShortText, text.size());
  }
}

// ---- CellPool ----

namespace {
// A pool's first block holds its first row only, as most sheets hold a few rows; each next one a
// quarter as many cells as all before it, up to a limit, so that a sheet of many rows takes few blocks
// and leaves little of its last one unused.
constexpr std::size_t kLargestBlock = 4096;

// Large blocks of pools that went, kept blank for the next pools up to a limit: a table closed and
// one opened after it (an editor opened again, a project reopened) take them again, where the freed
// memory would go back to the system and be faulted in again, page by page.
class KeptBlocks {
public:
  static constexpr std::size_t kSmallest = 256, kMostCells = std::size_t{1} << 18;  // 6 MB
  // Made once and never destroyed: pools may go at exit after any static object.
  static KeptBlocks& Shared() {
    static KeptBlocks* kept = new KeptBlocks;
    return *kept;
  }
  // The block is kept (blank) when there is room; false leaves it to its owner.
  bool Keep(CellPool::Block& block) {
    // Small blocks are cheap to allocate again and would only lengthen the search in Take.
    if (block.Count < kSmallest) return false;
    std::lock_guard lock(mutex_);
    if (cells_ + block.Count > kMostCells) return false;
    // Blanking drops the texts the cells held and lets Take hand the block out without clearing
    // it.
    std::fill(block.Cells.get(), block.Cells.get() + block.Count, Cell{});
    cells_ += block.Count;
    blocks_.push_back(std::move(block));
    return true;
  }
  // The smallest kept block of count to twice count cells, if any.
  CellPool::Block Take(std::size_t count) {
    CellPool::Block taken;
    if (count < kSmallest) return taken;
    std::lock_guard lock(mutex_);
    // The upper bound keeps a small request from tying up a huge block: for 1000 cells, blocks of
    // 1000 to 2001 qualify, as 2001 / 2 is 1000 in whole numbers.
    auto best = blocks_.end();
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it)
      if (it->Count >= count && it->Count / 2 <= count && (best == blocks_.end() || it->Count < best->Count)) best = it;
    if (best == blocks_.end()) return taken;
    // The last block fills the gap, as the order of the kept blocks has no meaning.
    taken = std::move(*best);
    *best = std::move(blocks_.back());
    blocks_.pop_back();
    cells_ -= taken.Count;
    return taken;
  }

private:
  std::mutex mutex_;
  std::vector<CellPool::Block> blocks_;
  std::size_t cells_ = 0;
};

}  // namespace

// Blocks that Keep turns down stay in the pool's list and are freed with it.
CellPool::~CellPool() {
  KeptBlocks& kept = KeptBlocks::Shared();
  for (Block& block : blocks_) kept.Keep(block);
}

// Hands out a run of blank cells. The count goes both ways: a spare run may be longer than asked,
// and the caller must record the new count as the row's capacity, since GiveBack files the run
// under it. With spares of 8 and 12 cells, a request for 5 gets the 8 and count becomes 8; the 12
// is refused because 12 / 2 is more than 5.
Cell* CellPool::Take(std::uint32_t& count) {
  // Rows given back when their sheet grew wider are as good for a narrower row, within twice its width.
  Spare* best = nullptr;
  for (Spare& spare : spares_)
    if (!spare.Cells.empty() && spare.Count >= count && spare.Count / 2 <= count && (!best || spare.Count < best->Count))
      best = &spare;
  if (best) {
    Cell* cells = best->Cells.back();
    best->Cells.pop_back();
    count = best->Count;
    return cells;
  }
  // With 400 cells made so far, a row of 10 brings a new block of 100; the very first block has
  // exactly the row's size, as a quarter of nothing is nothing.
  if (left_ < count) Reserve(std::max<std::size_t>(count, std::min(made_ / 4, kLargestBlock)));
  Cell* cells = next_;
  next_ += count;
  left_ -= count;
  return cells;
}

// Ensures that the next count cells can be cut from one block, since a row's cells must lie side
// by side.
void CellPool::Reserve(std::size_t count) {
  if (left_ >= count) return;
  // The rest of the block stays unused.
  Block block = KeptBlocks::Shared().Take(count);
  if (!block.Cells) block = {std::make_unique<Cell[]>(count), count};
  // A kept block may be larger than asked, so its own count is used from here on.
  next_ = block.Cells.get();
  left_ = block.Count;
  made_ += block.Count;
  // Moving the block into the list moves its owner pointer, not the cells, so next_ and the
  // pointers held by rows stay valid.
  blocks_.push_back(std::move(block));
}

// The count must be the full capacity of the run, not the number of cells in use, or the rest
// would be lost to later rows. Blanking here keeps the rule that each run handed out by Take is
// blank.
void CellPool::GiveBack(Cell* cells, std::uint32_t count) {
  if (count == 0) return;
  std::fill(cells, cells + count, Cell{});
  for (Spare& spare : spares_) {
    if (spare.Count != count) continue;
    spare.Cells.push_back(cells);
    return;
  }
  // One list for each run length, made when that length first comes back.
  spares_.push_back({count, {cells}});
}

// ---- Sheet ----

Sheet::Grid::Grid(const Grid& other) : MaxRow(other.MaxRow), MaxCol(other.MaxCol), Rows(other.Rows), Cols(other.Cols) {
  // The copied rows still point into the other grid's cells here; the loop below gives each its
  // own run, so nothing may write through them before that.
  std::size_t cells = 0;
  for (const RowData& row : Rows) cells += row.Size;
  Pool.Reserve(cells);  // the copy's cells in one block of their size
  for (RowData& row : Rows) {
    const Cell* from = row.Cells;
    // The copy drops the slack of the source row. The pool is new and has no spares, so Take
    // returns just this count.
    row.Capacity = row.Size;
    row.Cells = row.Size > 0 ? Pool.Take(row.Capacity) : nullptr;
    std::copy(from, from + row.Size, row.Cells);
  }
}

// Sets how many cells of a row are in use. Cells between Size and Capacity are blank at all times,
// which is why growing within the capacity needs no clearing and shrinking must blank what it
// leaves behind.
void Sheet::Grid::Resize(RowData& row, std::uint32_t count) {
  if (count <= row.Size) {  // the cells past count stay in the row, blank
    std::fill(row.Cells + count, row.Cells + row.Size, Cell{});
    row.Size = count;
    return;
  }
  if (count > row.Capacity) {
    // Grown as a vector grows, so that a row widened column by column is moved a few times only.
    std::uint32_t capacity =
        row.Capacity == 0 ? count : std::max(count, std::min<std::uint32_t>(2 * row.Capacity, kWorkbookMaxCols));
    Cell* cells = Pool.Take(capacity);
    // A row of capacity 4 that needs 5 cells gets 8, if the column limit allows. Its old run is
    // given back after the cells have moved out, because GiveBack blanks it.
    std::move(row.Cells, row.Cells + row.Size, cells);
    Pool.GiveBack(row.Cells, row.Capacity);
    row.Cells = cells;
    row.Capacity = capacity;
  }
  row.Size = count;  // the cells past the old size are blank
}

// The runs go back to the pool before the rows that point to them are dropped.
void Sheet::Grid::CutRows(std::size_t first) {
  if (first >= Rows.size()) return;
  for (std::size_t r = first; r < Rows.size(); ++r) Pool.GiveBack(Rows[r].Cells, Rows[r].Capacity);
  Rows.resize(first);
}

Sheet::Sheet(std::string name) : Name(std::move(name)), id_(nextSheetId++), grid_(std::make_shared<Grid>()) {}

// The copy shares the cells until one side changes, but takes an id of its own, as a book finds
// its sheets by id.
Sheet::Sheet(const Sheet& other)
    : Name(other.Name), FixedRows(other.FixedRows), FixedCols(other.FixedCols),
      Protected(other.Protected), id_(nextSheetId++), grid_(other.grid_) {}

// The other sheets keep the old grid, so cell pointers fetched before this call still point there
// and not into the new one.
void Sheet::unshare() { grid_ = std::make_shared<Grid>(*grid_); }

// Enlarging the sheet stores no rows: CutRows does nothing when the stored rows all fit, and just
// the limit moves.
void Sheet::SetMaxRow(std::int32_t row) {
  CheckCell(row, 1);
  if (row == MaxRow()) return;  // rows are never stored past the last
  Grid& grid = own();
  grid.CutRows(static_cast<std::size_t>(row));
  grid.MaxRow = row;
}

void Sheet::SetMaxCol(std::int32_t col) {
  CheckCell(1, col);
  // Rows never hold cells past the last column; column widths may.
  if (col == MaxCol() && grid_->Cols.size() <= static_cast<std::size_t>(col)) return;
  Grid& grid = own();
  // Cut cells must be blanked now, or their old content would reappear when the sheet is widened
  // again.
  for (auto& r : grid.Rows)
    if (static_cast<std::uint32_t>(col) < r.Size) grid.Resize(r, static_cast<std::uint32_t>(col));
  if (static_cast<std::size_t>(col) < grid.Cols.size()) grid.Cols.resize(col);
  grid.MaxCol = col;
}

// Returns the cell at col1, with the cells up to col2 following it in memory. The last cell is
// stored first, so that the whole run exists: for columns 3 to 7, store gives column 7 and
// stepping back 4 gives column 3. The pointer holds until the row is resized or the grid is
// replaced.
Cell* Sheet::GrowRow(std::int32_t row, std::int32_t col1, std::int32_t col2) {
  CheckCell(row, col1);
  CheckCell(row, col2);
  Grid& grid = own();
  grid.MaxRow = std::max(grid.MaxRow, row);
  grid.MaxCol = std::max(grid.MaxCol, col2);
  return store(row, col2) - (col2 - col1);
}

// Makes the cell exist and returns it. Rows may be added, which can move the list of rows, so
// references to rows taken before the call must be fetched again.
Cell* Sheet::store(std::int32_t row, std::int32_t col) {
  Grid& grid = own();
  if (const auto rows = grid.Rows.size(); rows < static_cast<std::size_t>(row)) {
    if (rows + 1 == static_cast<std::size_t>(row))  // a table filled row after row
      grid.Rows.emplace_back();
    else
      grid.Rows.resize(row);
  }
  RowData& r = grid.Rows[row - 1];
  // A row is mostly filled across the sheet's width: its cells are stored at once, not one by one
  // (a stored blank cell reads as one never stored).
  if (r.Size < static_cast<std::uint32_t>(col)) grid.Resize(r, static_cast<std::uint32_t>(std::max(col, grid.MaxCol)));
  return &r.Cells[col - 1];
}

// A column without an entry reads as -1, the same value SetColWidth accepts for a column that has
// one.
std::int32_t Sheet::ColWidth(std::int32_t col) const {
  CheckCell(1, col);
  const auto& cols = grid_->Cols;
  return static_cast<std::size_t>(col) <= cols.size() ? cols[col - 1].Width : -1;
}

// A column past the sheet's last one may be given a width, which SetMaxCol trims later; a row past
// the end is ignored by SetRowHeight instead.
void Sheet::SetColWidth(std::int32_t col, std::int32_t width) {
  CheckCell(1, col);
  if (width < -1) throw WorkbookError("negative column width");
  auto& cols = own().Cols;
  if (cols.size() < static_cast<std::size_t>(col)) cols.resize(col);
  cols[col - 1].Width = width;
}

bool Sheet::ColHidden(std::int32_t col) const {
  CheckCell(1, col);
  const auto& cols = grid_->Cols;
  return static_cast<std::size_t>(col) <= cols.size() && cols[col - 1].Hidden;
}

void Sheet::SetColHidden(std::int32_t col, bool hidden) {
  CheckCell(1, col);
  auto& cols = own().Cols;
  if (cols.size() < static_cast<std::size_t>(col)) cols.resize(col);
  cols[col - 1].Hidden = hidden;
}

std::int32_t Sheet::RowHeight(std::int32_t row) const {
  CheckCell(row, 1);
  const auto& rows = grid_->Rows;
  return static_cast<std::size_t>(row) <= rows.size() ? rows[row - 1].Height : -1;
}

void Sheet::SetRowHeight(std::int32_t row, std::int32_t height) {
  CheckCell(row, 1);
  if (height < -1) throw WorkbookError("negative row height");
  // Storing an entry here would break the rule that no rows are stored past the last.
  if (row > MaxRow()) return;
  auto& rows = own().Rows;
  if (rows.size() < static_cast<std::size_t>(row)) rows.resize(row);
  rows[row - 1].Height = height;
}

// New rows hold no cells until written. If the insertion lies past the stored rows, just the
// sheet's row count grows.
void Sheet::InsertRows(std::int32_t row, std::int32_t count) {
  CheckCell(row, 1);
  if (count <= 0 || row > MaxRow()) return;
  Grid& grid = own();
  // Keeps the new rows within the limit: were it 100, inserting 10 rows at row 95 would insert 6,
  // for rows 95 to 100.
  count = std::min(count, kWorkbookMaxRows - row + 1);
  if (static_cast<std::size_t>(row) <= grid.Rows.size())
    grid.Rows.insert(grid.Rows.begin() + (row - 1), count, RowData{});
  grid.MaxRow = std::min(kWorkbookMaxRows, grid.MaxRow + count);
  // Rows pushed past the limit are dropped and their cells go back to the pool.
  grid.CutRows(static_cast<std::size_t>(grid.MaxRow));
}

// Later rows move up with their heights, and MaxRow stays, so the sheet ends in blank rows.
// Deleting past the stored rows changes nothing, and returning before own() avoids copying a
// shared grid for it.
void Sheet::DeleteRows(std::int32_t row, std::int32_t count) {
  CheckCell(row, 1);
  if (count <= 0 || static_cast<std::size_t>(row) > grid_->Rows.size()) return;
  Grid& grid = own();
  auto& rows = grid.Rows;
  const auto last = std::min(rows.size(), static_cast<std::size_t>(row - 1) + count);
  // Must come before the erase, which overwrites these entries and with them the only pointers to
  // their runs.
  for (std::size_t r = static_cast<std::size_t>(row - 1); r < last; ++r) grid.Pool.GiveBack(rows[r].Cells, rows[r].Capacity);
  rows.erase(rows.begin() + (row - 1), rows.begin() + last);
}

// Copies format and validation but leaves the values of the target row alone.
void Sheet::CopyRowFormats(std::int32_t from, std::int32_t to, std::int32_t lastCol) {
  CheckCell(from, lastCol);
  CheckCell(to, lastCol);
  if (to > MaxRow()) return;
  const std::int32_t last = std::min(lastCol, MaxCol());
  const auto storedIn = [this, last](std::int32_t row) {
    const auto& rows = grid_->Rows;
    if (static_cast<std::size_t>(row) > rows.size()) return 0;
    return std::min(last, static_cast<std::int32_t>(rows[row - 1].Size));
  };
  const std::int32_t fromWidth = storedIn(from);
  // The wider of the two rows counts, so that the target's surplus is reset too: with 3 cells
  // stored in the source and 5 in the target, the last 2 go back to format and validation 0.
  const std::int32_t width = std::max(fromWidth, storedIn(to));  // past it both rows are blank
  if (width == 0) return;
  Cell* target = store(to, width) - (width - 1);  // storing may move the rows: the source is found after it
  const Cell* source = fromWidth > 0 ? grid_->Rows[from - 1].Cells : nullptr;
  for (std::int32_t c = 0; c < width; ++c) {
    target[c].Format = c < fromWidth ? source[c].Format : 0;
    target[c].Validation = c < fromWidth ? source[c].Validation : 0;
  }
}

// Copies the cells row by row into a list of the full range's size. Cells that are not stored keep
// their place as blanks, so callers can compute an index from row and column alone.
std::vector<Cell> Sheet::Take(const CellRange& range) const {
  CheckRange(range);
  const auto width = static_cast<std::size_t>(range.Col2 - range.Col1 + 1);
  std::vector<Cell> cells(static_cast<std::size_t>(range.Row2 - range.Row1 + 1) * width);
  const auto& rows = grid_->Rows;
  const auto lastRow = std::min<std::int64_t>(range.Row2, static_cast<std::int64_t>(rows.size()));
  for (std::int32_t r = range.Row1; r <= lastRow; ++r) {
    const RowData& row = rows[r - 1];
    const auto lastCol = std::min<std::int64_t>(range.Col2, static_cast<std::int64_t>(row.Size));
    for (std::int32_t c = range.Col1; c <= lastCol; ++c)
      cells[(r - range.Row1) * width + (c - range.Col1)] = row.Cells[c - 1];
  }
  return cells;
}

void Sheet::Clear(const CellRange& range, ClearWhat what) {
  CheckRange(range);
  // Nothing is stored there, so a shared grid need not be copied.
  if (static_cast<std::size_t>(range.Row1) > grid_->Rows.size()) return;
  auto& rows = own().Rows;
  const auto lastRow = std::min<std::int64_t>(range.Row2, static_cast<std::int64_t>(rows.size()));
  for (std::int32_t r = range.Row1; r <= lastRow; ++r) {
    RowData& row = rows[r - 1];
    const auto lastCol = std::min<std::int64_t>(range.Col2, static_cast<std::int64_t>(row.Size));
    for (std::int32_t c = range.Col1; c <= lastCol; ++c) {
      Cell& cell = row.Cells[c - 1];
      // Validations count as formatting here: they are kept when values are cleared and go along
      // with the formats.
      if (what != ClearWhat::Formats) cell.ClearValue();
      if (what != ClearWhat::Values) {
        cell.Format = 0;
        cell.Validation = 0;
      }
    }
  }
}

// The cells are taken and cleared before any is written, so source and target may overlap. Blank
// cells move too and overwrite what stood at the target; cells that would land outside the sheet
// are dropped.
void Sheet::Move(const CellRange& range, std::int32_t rowOffset, std::int32_t colOffset) {
  auto cells = Take(range);
  Clear(range, ClearWhat::All);
  const std::int32_t width = range.Col2 - range.Col1 + 1;
  for (std::int32_t r = range.Row1; r <= range.Row2; ++r) {
    for (std::int32_t c = range.Col1; c <= range.Col2; ++c) {
      // Summed in 64 bits, as a large offset could overflow 32.
      const std::int64_t tr = std::int64_t{r} + rowOffset, tc = std::int64_t{c} + colOffset;
      if (tr < 1 || tc < 1 || tr > MaxRow() || tc > MaxCol()) continue;
      *Inside(static_cast<std::int32_t>(tr), static_cast<std::int32_t>(tc)) =
          std::move(cells[(r - range.Row1) * width + (c - range.Col1)]);
    }
  }
}

// Each key is a column of the sheet, negative for descending: keys 2 and -3 sort by column 2
// upwards, then ties by column 3 downwards.
void Sheet::Sort(const CellRange& range, std::span<const std::int32_t> keys) {
  CheckRange(range);
  if (keys.empty()) throw WorkbookError("sort without a key");
  for (auto key : keys) {
    // Widened before the sign is turned, since the smallest 32-bit number has no positive
    // counterpart. A key of 0 fails the test below, as columns start at 1.
    const auto col = key < 0 ? -std::int64_t{key} : std::int64_t{key};
    if (col < range.Col1 || col > range.Col2)
      throw WorkbookError("sort key " + std::to_string(key) + " lies outside the range");
  }
  // Rows past the last stored row are empty: they would sort last and stay where they are.
  CellRange stored = range;
  stored.Row2 = std::min<std::int32_t>(range.Row2, static_cast<std::int32_t>(grid_->Rows.size()));
  if (stored.Row2 <= stored.Row1) return;

  const std::int32_t width = stored.Col2 - stored.Col1 + 1;
  auto cells = Take(stored);
  // Row numbers are sorted instead of the rows themselves, so each cell moves just once at the
  // end.
  std::vector<std::int32_t> order(stored.Row2 - stored.Row1 + 1);
  std::iota(order.begin(), order.end(), 0);
  auto keyOf = [&](std::int32_t row, std::int32_t key) -> const Cell& {
    const std::int32_t col = key < 0 ? -key : key;
    return cells[row * width + (col - stored.Col1)];
  };
  // The sort is stable: rows equal in all keys keep their order.
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    for (auto key : keys) {
      const int c = compareKey(keyOf(a, key), keyOf(b, key), key < 0);
      if (c != 0) return c < 0;
    }
    return false;
  });
  // Position i receives the row order[i]. Each source row is used once, so its cells can be moved
  // out. Formats and validations travel with the values, but row heights stay where they are.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(order.size()); ++i)
    for (std::int32_t c = 0; c < width; ++c)
      if (Cell* cell = Inside(stored.Row1 + i, stored.Col1 + c))
        *cell = std::move(cells[order[i] * width + c]);
}

// ---- Book ----

Book::Book() : handle_(nextHandle++) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.books[handle_] = this;
}

Book::~Book() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.books.erase(handle_);
}

// The weak pointer is locked while the mutex is held: a book whose last owner has just gone cannot
// finish its destructor until then, and the lock yields null for it.
std::shared_ptr<Book> Book::Find(WorkbookHandle handle) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.books.find(handle);
  return it == r.books.end() ? nullptr : it->second->weak_from_this().lock();
}

// Counts from 1; 0 means that the sheet is not in this book.
std::int32_t Book::IndexOf(std::uint64_t id) const {
  for (std::size_t i = 0; i < Sheets.size(); ++i)
    if (Sheets[i]->Id() == id) return static_cast<std::int32_t>(i + 1);
  return 0;
}

// The counter does not go back when sheets are erased, so after Sheet3 is made and removed the
// next one is Sheet4.
void Book::AppendSheet() {
  Sheets.push_back(std::make_unique<Sheet>("Sheet" + std::to_string(++sheetsMade_)));
  names_.Append(Sheets.back()->Name);
}

void Book::RenameSheet(std::int32_t sheet, std::string name) {
  // Throws for a position outside the book, including 0, which wraps to a huge index, before
  // anything has changed.
  Sheet& s = *Sheets.at(static_cast<std::size_t>(sheet - 1));
  // The index needs the old name, so this comes before the sheet's name is replaced.
  names_.Rename(sheet, s.Name, name);
  s.Name = std::move(name);
}

// The run must lie within the book, as it is not checked here. Later sheets change position, so
// the name index is rebuilt.
void Book::EraseSheets(std::int32_t first, std::int32_t count) {
  Sheets.erase(Sheets.begin() + (first - 1), Sheets.begin() + (first - 1 + count));
  reindex();
}

void Book::ReplaceSheets(std::vector<std::unique_ptr<Sheet>> sheets) {
  Sheets = std::move(sheets);
  reindex();
}

void Book::reindex() {
  std::vector<std::string_view> names;
  names.reserve(Sheets.size());
  for (const auto& s : Sheets) names.push_back(s->Name);
  names_.Rebuild(names);
}

// An object is entered once however often it asks, so that it gets one notice for each change.
void Book::Watch(Workbook* object) {
  if (std::find(watchers_.begin(), watchers_.end(), object) == watchers_.end())
    watchers_.push_back(object);
}

void Book::Unwatch(Workbook* object) { std::erase(watchers_, object); }

void Book::Rewatch(Workbook* from, Workbook* to) { std::replace(watchers_.begin(), watchers_.end(), from, to); }

// Sends a change to the watchers, or stores it while notices are held. The held ranges of a sheet
// merge into one rectangle around them: rows 1 to 2 of columns 1 to 2 and row 5 of columns 3 to 4
// become rows 1 to 5 of columns 1 to 4, which includes cells that did not change.
void Book::NotifyCells(const Sheet& sheet, const CellRange& range) const {
  if (watchers_.empty()) return;
  if (cellHolds_ > 0) {
    const auto waiting = std::find_if(cellsWaiting_.begin(), cellsWaiting_.end(),
                                      [&sheet](const auto& w) { return w.first == sheet.Id(); });
    if (waiting == cellsWaiting_.end()) {
      // Stored by id, because the sheet's position may shift before the release.
      cellsWaiting_.emplace_back(sheet.Id(), range);
    } else {
      CellRange& all = waiting->second;
      all = {std::min(all.Row1, range.Row1), std::min(all.Col1, range.Col1), std::max(all.Row2, range.Row2),
             std::max(all.Col2, range.Col2)};
    }
    return;
  }
  const std::int32_t index = IndexOf(sheet.Id());
  // Walks a copy of the list, as an observer may add or remove watchers in its reply and so
  // invalidate the loop's iterators.
  for (Workbook* w : std::vector<Workbook*>(watchers_))
    if (w->observer_) w->observer_->CellsChanged(index, range);
}

// Equal formats must hash equal, so a field may be mixed in only if the comparison of formats
// looks at it as well.
std::size_t CellFormatHash::operator()(const CellFormat& f) const {
  std::size_t h = shortTextHash(f.NumberFormat);
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  const CellFont& font = f.Font;
  mix(shortTextHash(font.Name));
  mix(std::hash<double>{}(font.Size));
  // The colour is shifted by 8 bits to leave room for the six flags below it.
  mix(static_cast<std::size_t>(font.Color) << 8 | font.Bold | font.Italic << 1 | font.Underline << 2 |
      font.Strikeout << 3 | font.Outline << 4 | font.Shadow << 5);
  mix(static_cast<std::size_t>(f.Fill.Pattern) << 48 ^ static_cast<std::size_t>(f.Fill.Foreground) << 24 ^
      static_cast<std::size_t>(f.Fill.Background));
  const CellBorder& b = f.Border;
  mix(static_cast<std::size_t>(b.Left) | b.Right << 4 | b.Top << 8 | b.Bottom << 12 | b.Shade << 16);
  mix(static_cast<std::size_t>(b.LeftColor) ^ static_cast<std::size_t>(b.RightColor) << 7 ^
      static_cast<std::size_t>(b.TopColor) << 14 ^ static_cast<std::size_t>(b.BottomColor) << 21);
  mix(static_cast<std::size_t>(f.Alignment) | f.Locked << 8 | f.Hidden << 9);
  return h;
}

std::size_t CellValidationHash::operator()(const CellValidation& v) const {
  return std::hash<std::string>{}(v.Rule) * 31 ^ std::hash<std::string>{}(v.Text);
}

// Format numbers mean something just within their own book, so a foreign one is looked up there
// and entered here. The number 0 is passed through unchanged.
FormatId Book::AdoptFormat(const Book& from, FormatId id) {
  if (&from == this || id == 0) return id;
  return formats_.Intern(CellFormat(from.FormatOf(id)));
}

ValidationId Book::AdoptValidation(const Book& from, ValidationId id) {
  if (&from == this || id == 0) return id;
  return validations_.Intern(CellValidation(*from.ValidationOf(id)));
}

// Replaces the tables as a whole, so numbers this book gave out before now refer to the other
// book's entries.
void Book::CopyStylesFrom(const Book& other) {
  if (&other == this) return;
  formats_ = other.formats_;
  validations_ = other.validations_;
  recalled_ = other.recalled_;  // the numbers are the same in the copy
}

std::size_t Book::recallSlot(FormatId from, const FormatChangeKey& change) {
  std::size_t h = std::hash<std::uint32_t>{}(from);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(change.Kind);
  for (const std::int64_t a : change.Args) mix(static_cast<std::size_t>(a));
  mix(shortTextHash(change.Text));
  return h % kRecalledChanges;
}

FormatId Book::ChangedFormat(FormatId from, const FormatChangeKey& change) const {
  const RecalledChange& r = recalled_[recallSlot(from, change)];
  // Different changes can share a slot, so the complete key is compared; a mismatch reads as not
  // recalled.
  if (r.Used && r.From == from && r.Change == change) return r.To;
  return kNotRecalled;
}

void Book::RecallChangedFormat(FormatId from, const FormatChangeKey& change, FormatId to) {
  // Overwrites whatever the slot held; the lost entry is merely no longer recalled.
  recalled_[recallSlot(from, change)] = {from, true, change, to};
}

// Held layout changes leave a mark and no details, so any number of them ends in one notice.
void Book::NotifyLayout() const {
  if (layoutHolds_ > 0) {
    layoutWaiting_ = true;
    return;
  }
  for (Workbook* w : std::vector<Workbook*>(watchers_))
    if (w->observer_) w->observer_->LayoutChanged();
}

// Holds nest, and only the last release sends; a release without a hold does nothing.
void Book::ReleaseCells() {
  if (cellHolds_ == 0 || --cellHolds_ > 0) return;
  // The waiting list is emptied before the first notice goes out, so changes made by an observer
  // in reply do not alter the list being walked. A sheet erased during the hold has index 0 and is
  // skipped.
  for (const auto& [id, range] : std::exchange(cellsWaiting_, {}))
    if (const std::int32_t index = IndexOf(id); index > 0)
      for (Workbook* w : std::vector<Workbook*>(watchers_))
        if (w->observer_) w->observer_->CellsChanged(index, range);
}

void Book::ReleaseLayout() {
  if (layoutHolds_ > 0 && --layoutHolds_ == 0 && layoutWaiting_) {
    // Cleared first, so that a hold taken and released by an observer does not send the same
    // notice again.
    layoutWaiting_ = false;
    NotifyLayout();
  }
}
