// Storage of the workbook: sheets of cells and the shared workbook behind a handle. Used by the
// Workbook objects only.
#pragma once

#include "workbook_sheet_index.h"
#include "workbook_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

class Workbook;

constexpr std::int32_t kWorkbookMaxRows = 1048576;
constexpr std::int32_t kWorkbookMaxCols = 16384;

struct Cell {
  CellValue Value;
  std::shared_ptr<const CellFormat> Format;          // null: the default format
  std::shared_ptr<const CellValidation> Validation;  // null: none
  bool Blank() const { return Value.index() == 0 && !Format && !Validation; }
};

const CellFormat& DefaultCellFormat();

class Sheet {
public:
  explicit Sheet(std::string name);
  // A copy gets an identity of its own.
  Sheet(const Sheet& other);
  Sheet& operator=(const Sheet&) = delete;

  std::uint64_t Id() const { return id_; }
  std::string Name;
  std::int32_t FixedRows = 0;
  std::int32_t FixedCols = 0;
  bool Protected = false;

  std::int32_t MaxRow() const { return maxRow_; }
  std::int32_t MaxCol() const { return maxCol_; }
  void SetMaxRow(std::int32_t row);
  void SetMaxCol(std::int32_t col);

  // The stored cell, or null when it holds nothing.
  const Cell* Find(std::int32_t row, std::int32_t col) const;
  Cell* Find(std::int32_t row, std::int32_t col);
  // The cell to write a value into; the sheet grows to include it.
  Cell& Grow(std::int32_t row, std::int32_t col);
  // The cell to format, or null when it lies beyond the last row or column.
  Cell* Inside(std::int32_t row, std::int32_t col);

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

private:
  struct RowData {
    std::vector<Cell> Cells;
    std::int32_t Height = -1;
  };
  struct ColumnData {
    std::int32_t Width = -1;
    bool Hidden = false;
  };
  std::uint64_t id_;
  std::int32_t maxRow_ = 1, maxCol_ = 1;
  std::vector<RowData> rows_;
  std::vector<ColumnData> cols_;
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

  // The book's one object of that format: cells of equal formats share it, as a table's rows do.
  std::shared_ptr<const CellFormat> SharedFormat(CellFormat&& format);
  // The format a change made of that format (null: the default) when it was last recalled, else
  // null. A row's formats are set cell by cell with the same few changes: recalling them spares
  // copying, comparing and looking up the format each time.
  std::shared_ptr<const CellFormat> ChangedFormat(const std::shared_ptr<const CellFormat>& from,
                                                  const FormatChangeKey& change) const;
  void RecallChangedFormat(const std::shared_ptr<const CellFormat>& from, const FormatChangeKey& change,
                           std::shared_ptr<const CellFormat> to);

private:
  struct FormatHash {
    using is_transparent = void;
    std::size_t operator()(const CellFormat& f) const;
    std::size_t operator()(const std::shared_ptr<const CellFormat>& f) const { return (*this)(*f); }
  };
  struct FormatEqual {
    using is_transparent = void;
    static const CellFormat& of(const CellFormat& f) { return f; }
    static const CellFormat& of(const std::shared_ptr<const CellFormat>& f) { return *f; }
    bool operator()(const auto& a, const auto& b) const { return of(a) == of(b); }
  };
  void reindex();

  WorkbookHandle handle_;
  std::int32_t sheetsMade_ = 0;
  SheetNameIndex names_;
  std::vector<Workbook*> watchers_;
  std::unordered_set<std::shared_ptr<const CellFormat>, FormatHash, FormatEqual> formats_;
  // A few recent changes, by a hash of the format's address and the change. The entry holds the
  // format it came from, so a freed format's address is never mistaken for it.
  struct RecalledChange {
    std::shared_ptr<const CellFormat> From;
    bool Used = false;
    FormatChangeKey Change;
    std::shared_ptr<const CellFormat> To;
  };
  static constexpr std::size_t kRecalledChanges = 64;
  static std::size_t recallSlot(const CellFormat* from, const FormatChangeKey& change);
  std::array<RecalledChange, kRecalledChanges> recalled_;
};

void CheckCell(std::int32_t row, std::int32_t col);
void CheckRange(const CellRange& range);
