// Storage of the workbook: sheets of cells and the shared workbook behind a handle. Used by the
// Workbook objects only.
#pragma once

#include "workbook_sheet_index.h"
#include "workbook_types.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class Workbook;
class WorkbookChangeListener;

constexpr std::int32_t kWorkbookMaxRows = 1048576;
constexpr std::int32_t kWorkbookMaxCols = 16384;

[[noreturn]] void ThrowNoSuchCell(std::int32_t row, std::int32_t col);
// Every cell access checks its address: kept inline, it costs two comparisons.
inline void CheckCell(std::int32_t row, std::int32_t col) {
  if (row < 1 || row > kWorkbookMaxRows || col < 1 || col > kWorkbookMaxCols) [[unlikely]]
    ThrowNoSuchCell(row, col);
}
void CheckRange(const CellRange& range);

// A cell names its format and validation rule by their numbers in its book: small, copied and
// freed without counting references.
using FormatId = std::uint32_t;      // 0: the default format
using ValidationId = std::uint32_t;  // 0: none

// A cell in 24 bytes: its value (a number, or a text kept in the cell up to 15 bytes and in a
// block of its own beyond), with its format's and rule's numbers. A project's tables hold
// millions of cells, mostly numbers and short texts.
class Cell {
public:
  Cell() = default;
  Cell(const Cell& other) : Format(other.Format), Validation(other.Validation) { copyValue(other); }
  Cell(Cell&& other) noexcept : Format(other.Format), Validation(other.Validation) { takeValue(other); }
  Cell& operator=(const Cell& other) {
    if (this == &other) return *this;
    ClearValue();
    copyValue(other);
    Format = other.Format;
    Validation = other.Validation;
    return *this;
  }
  Cell& operator=(Cell&& other) noexcept {
    if (this == &other) return *this;
    ClearValue();
    takeValue(other);
    Format = other.Format;
    Validation = other.Validation;
    return *this;
  }
  ~Cell() { ClearValue(); }

  bool Empty() const { return kind() == Kind::Empty; }
  bool Blank() const { return Empty() && Format == 0 && Validation == 0; }
  const double* Number() const { return kind() == Kind::Number ? &number_ : nullptr; }
  bool IsText() const { return kind() == Kind::ShortText || kind() == Kind::LongText; }
  // The text; "" for a cell without one.
  std::string_view Text() const {
    if (kind() == Kind::ShortText) return {bytes_, static_cast<std::size_t>(bytes_[kTag] >> kSizeShift)};
    if (kind() == Kind::LongText) {
      std::uint32_t size;
      std::memcpy(&size, bytes_ + sizeof long_, sizeof size);
      return {long_, size};
    }
    return {};
  }
  CellValue Value() const;
  void SetValue(const CellValue& value);
  void SetNumber(double value) {
    ClearValue();
    number_ = value;
    setTag(Kind::Number, 0);
  }
  void SetText(std::string_view text);
  void ClearValue() {
    if (kind() == Kind::LongText) delete[] long_;
    setTag(Kind::Empty, 0);
  }

private:
  enum class Kind : std::uint8_t { Empty, Number, ShortText, LongText };
  // The last byte tells the kind and a short text's size; a long text keeps its size after the block.
  static constexpr std::size_t kTag = 15, kShortText = kTag;
  static constexpr unsigned kSizeShift = 2;
  Kind kind() const { return static_cast<Kind>(bytes_[kTag] & ((1 << kSizeShift) - 1)); }
  void setTag(Kind kind, std::size_t shortSize) {
    bytes_[kTag] = static_cast<char>(static_cast<unsigned>(kind) | shortSize << kSizeShift);
  }
  void copyValue(const Cell& other) {
    if (other.kind() == Kind::LongText) {
      SetText(other.Text());
      return;
    }
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
  }
  void takeValue(Cell& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);  // the block's pointer, for a long text
    other.setTag(Kind::Empty, 0);
  }

  union {
    double number_;
    char* long_;
    std::uint64_t words_[2] = {};  // blank: two stores, where a byte array's zeroing is a call
    char bytes_[16];
  };

public:
  FormatId Format = 0;
  ValidationId Validation = 0;
};

const CellFormat& DefaultCellFormat();

// The cells of one grid's rows, carved from blocks that go with the grid: storing a row costs no
// allocation of its own and a sheet's rows are freed whole. A row's cells given back are kept by
// their count for the next row of that width, so a sheet emptied and filled again reuses them.
class CellPool {
public:
  CellPool() = default;
  ~CellPool();
  CellPool(const CellPool&) = delete;
  CellPool& operator=(const CellPool&) = delete;
  // At least count blank cells, side by side: count becomes how many.
  Cell* Take(std::uint32_t& count);
  // Room for count cells taken next, in one block.
  void Reserve(std::size_t count);
  // Cells from Take (all count of them), for another row.
  void GiveBack(Cell* cells, std::uint32_t count);

  // A block of cells and their count.
  struct Block {
    std::unique_ptr<Cell[]> Cells;
    std::size_t Count = 0;
  };

private:
  struct Spare {
    std::uint32_t Count;
    std::vector<Cell*> Cells;
  };
  std::vector<Block> blocks_;
  Cell* next_ = nullptr;
  std::size_t left_ = 0;
  std::size_t made_ = 0;  // cells in the blocks so far, by which the next block is sized
  std::vector<Spare> spares_;
};

// Values kept once each and numbered from 1 in the order they came; a value keeps its number and
// its place in memory while the store lives.
template <class T, class Hash>
class InternedValues {
public:
  InternedValues() : index_(0, IdHash{this}, IdEqual{this}) {}
  InternedValues(const InternedValues&) = delete;
  InternedValues& operator=(const InternedValues& other) {
    if (this == &other) return *this;
    values_ = other.values_;
    last_ = other.last_;
    index_.clear();
    // Sized first: a growing set hashes its values again at each growth, as it keeps no hashes.
    index_.reserve(values_.size());
    for (std::uint32_t id = 1; id <= values_.size(); ++id) index_.insert(id);
    return *this;
  }
  const T& operator[](std::uint32_t id) const { return values_[id - 1]; }
  std::uint32_t Intern(T&& value) {
    // Cells are mostly given the value the cell before was given: compared before it is hashed.
    if (last_ != 0 && (*this)[last_] == value) return last_;
    if (const auto it = index_.find(value); it != index_.end()) return last_ = *it;
    values_.push_back(std::move(value));
    return last_ = *index_.insert(static_cast<std::uint32_t>(values_.size())).first;
  }

private:
  struct IdHash {
    using is_transparent = void;
    const InternedValues* of;
    std::size_t operator()(const T& v) const { return Hash{}(v); }
    std::size_t operator()(std::uint32_t id) const { return Hash{}((*of)[id]); }
  };
  struct IdEqual {
    using is_transparent = void;
    const InternedValues* of;
    const T& value(const T& v) const { return v; }
    const T& value(std::uint32_t id) const { return (*of)[id]; }
    bool operator()(const auto& a, const auto& b) const { return value(a) == value(b); }
  };
  std::deque<T> values_;
  std::unordered_set<std::uint32_t, IdHash, IdEqual> index_;
  std::uint32_t last_ = 0;  // the value interned last
};

struct CellFormatHash {
  std::size_t operator()(const CellFormat& f) const;
};
struct CellValidationHash {
  std::size_t operator()(const CellValidation& v) const;
};

// A sheet's cells, rows and columns are shared with the sheets copied from it until one of them
// changes them: a load case's tables start as copies of the same empty tables, most of which stay
// so. Reads never unshare; every change does, before it touches the cells.
class Sheet {
public:
  explicit Sheet(std::string name);
  // A copy gets an identity of its own, and shares the cells until either side changes them.
  Sheet(const Sheet& other);
  Sheet& operator=(const Sheet&) = delete;

  std::uint64_t Id() const { return id_; }
  std::string Name;
  std::int32_t FixedRows = 0;
  std::int32_t FixedCols = 0;
  bool Protected = false;

  std::int32_t MaxRow() const { return grid_->MaxRow; }
  std::int32_t MaxCol() const { return grid_->MaxCol; }
  void SetMaxRow(std::int32_t row);
  void SetMaxCol(std::int32_t col);

  // The stored cell, or null when it holds nothing.
  const Cell* Find(std::int32_t row, std::int32_t col) const {
    CheckCell(row, col);
    const auto& rows = grid_->Rows;
    if (static_cast<std::size_t>(row) > rows.size()) return nullptr;
    const RowData& r = rows[row - 1];
    return static_cast<std::uint32_t>(col) > r.Size ? nullptr : &r.Cells[col - 1];
  }
  // Find, for a cell about to change.
  Cell* Changing(std::int32_t row, std::int32_t col) {
    if (!Find(row, col)) return nullptr;
    own();
    return const_cast<Cell*>(Find(row, col));
  }
  // The cell to write a value into; the sheet grows to include it.
  Cell& Grow(std::int32_t row, std::int32_t col) { return *GrowRow(row, col, col); }
  // The cells col1..col2 of a row, side by side, to write values into; the sheet grows to include them.
  Cell* GrowRow(std::int32_t row, std::int32_t col1, std::int32_t col2);
  // The cell to format, or null when it lies beyond the last row or column.
  Cell* Inside(std::int32_t row, std::int32_t col) {
    CheckCell(row, col);
    if (row > MaxRow() || col > MaxCol()) return nullptr;
    Grid& grid = own();
    if (static_cast<std::size_t>(row) <= grid.Rows.size()) {
      RowData& r = grid.Rows[row - 1];
      if (static_cast<std::uint32_t>(col) <= r.Size) return &r.Cells[col - 1];
    }
    return store(row, col);
  }

  std::int32_t ColWidth(std::int32_t col) const;
  void SetColWidth(std::int32_t col, std::int32_t width);
  bool ColHidden(std::int32_t col) const;
  void SetColHidden(std::int32_t col, bool hidden);
  std::int32_t RowHeight(std::int32_t row) const;
  void SetRowHeight(std::int32_t row, std::int32_t height);

  void InsertRows(std::int32_t row, std::int32_t count);
  void DeleteRows(std::int32_t row, std::int32_t count);
  // The cells of a range, row by row (empty cells included).
  std::vector<Cell> Take(const CellRange& range) const;
  void Clear(const CellRange& range, ClearWhat what);
  void Move(const CellRange& range, std::int32_t rowOffset, std::int32_t colOffset);
  void Sort(const CellRange& range, std::span<const std::int32_t> keys);
  // The formats and rules of row from's cells 1..lastCol (at most the last column) given to row to's.
  void CopyRowFormats(std::int32_t from, std::int32_t to, std::int32_t lastCol);

private:
  // A row's stored cells lie in its grid's pool: Size of them in use, Capacity taken.
  struct RowData {
    Cell* Cells = nullptr;
    std::uint32_t Size = 0, Capacity = 0;
    std::int32_t Height = -1;
  };
  struct ColumnData {
    std::int32_t Width = -1;
    bool Hidden = false;
  };
  struct Grid {
    std::int32_t MaxRow = 1, MaxCol = 1;
    std::vector<RowData> Rows;
    std::vector<ColumnData> Cols;
    CellPool Pool;
    Grid() = default;
    Grid(const Grid& other);  // the cells copied into a pool of its own
    Grid& operator=(const Grid&) = delete;
    // The row stores count cells (those past count emptied), keeping its others.
    void Resize(RowData& row, std::uint32_t count);
    // Rows from first on go, their cells back to the pool.
    void CutRows(std::size_t first);
  };
  // The cells to change: this sheet's own, copied first while another sheet shares them.
  Grid& own() {
    if (grid_.use_count() != 1) [[unlikely]]
      unshare();
    return *grid_;
  }
  void unshare();
  Cell* store(std::int32_t row, std::int32_t col);  // Inside, for a cell not stored yet

  std::uint64_t id_;
  std::shared_ptr<Grid> grid_;
};

// A change of format that does not depend on where the cell lies in the selection: its kind and
// arguments, by which the result of applying it to a format is recalled.
struct FormatChangeKey {
  std::uint8_t Kind = 0;
  std::array<std::int64_t, 3> Args{};
  std::string Text;
  bool operator==(const FormatChangeKey&) const = default;
};

// The shared workbook behind a handle.
class Book : public std::enable_shared_from_this<Book> {
public:
  Book();
  ~Book();
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  static std::shared_ptr<Book> Find(WorkbookHandle handle);

  WorkbookHandle Handle() const { return handle_; }
  // Read freely; changed only through the calls below, which keep the name index in step.
  std::vector<std::unique_ptr<Sheet>> Sheets;

  // The number (from 1) of the sheet of that identity, 0 when it is gone.
  std::int32_t IndexOf(std::uint64_t id) const;
  // Told before the values of the book's sheets change (Workbook::SetChangeListener).
  WorkbookChangeListener* Listener = nullptr;
  void AppendSheet();
  void RenameSheet(std::int32_t sheet, std::string name);
  void EraseSheets(std::int32_t first, std::int32_t count);
  void ReplaceSheets(std::vector<std::unique_ptr<Sheet>> sheets);
  const SheetNameIndex& Names() const { return names_; }

  void Watch(Workbook* object);
  void Unwatch(Workbook* object);
  void Rewatch(Workbook* from, Workbook* to);
  void NotifyCells(const Sheet& sheet, const CellRange& range) const;
  void NotifyLayout() const;
  // While held, the layout changes are told once, at the last release.
  void HoldLayout() { ++layoutHolds_; }
  void ReleaseLayout();
  // While held, the cells changed are told once, at the last release: each sheet's block that
  // holds them all.
  void HoldCells() { ++cellHolds_; }
  void ReleaseCells();

  // The formats and rules of the book's cells by number: cells of equal formats share one, as a
  // table's rows do.
  const CellFormat& FormatOf(FormatId id) const { return id == 0 ? DefaultCellFormat() : formats_[id]; }
  FormatId SharedFormat(CellFormat&& format) { return formats_.Intern(std::move(format)); }
  const CellValidation* ValidationOf(ValidationId id) const { return id == 0 ? nullptr : &validations_[id]; }
  ValidationId SharedValidation(CellValidation&& validation) { return validations_.Intern(std::move(validation)); }
  // The number in this book of a format or rule of another book's cell.
  FormatId AdoptFormat(const Book& from, FormatId id);
  ValidationId AdoptValidation(const Book& from, ValidationId id);
  // This book's formats and rules become a copy of another's, for sheets copied whole from it.
  void CopyStylesFrom(const Book& other);

  // The format a change made of that format when it was last recalled, else kNotRecalled. A
  // row's formats are set cell by cell with the same few changes: recalling them spares copying,
  // comparing and looking up the format each time.
  static constexpr FormatId kNotRecalled = 0xFFFFFFFFu;
  FormatId ChangedFormat(FormatId from, const FormatChangeKey& change) const;
  void RecallChangedFormat(FormatId from, const FormatChangeKey& change, FormatId to);

private:
  void reindex();

  WorkbookHandle handle_;
  std::int32_t sheetsMade_ = 0;
  SheetNameIndex names_;
  std::vector<Workbook*> watchers_;
  int layoutHolds_ = 0;
  mutable bool layoutWaiting_ = false;
  int cellHolds_ = 0;
  mutable std::vector<std::pair<std::uint64_t, CellRange>> cellsWaiting_;  // by sheet identity
  InternedValues<CellFormat, CellFormatHash> formats_;
  InternedValues<CellValidation, CellValidationHash> validations_;
  // A few recent changes, by a hash of the format's number and the change.
  struct RecalledChange {
    FormatId From = 0;
    bool Used = false;
    FormatChangeKey Change;
    FormatId To = 0;
  };
  static constexpr std::size_t kRecalledChanges = 64;
  static std::size_t recallSlot(FormatId from, const FormatChangeKey& change);
  std::array<RecalledChange, kRecalledChanges> recalled_;
};

