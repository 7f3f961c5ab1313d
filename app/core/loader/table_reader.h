// The table readers' one engine. Every table that the project loader copies from a loading file or
// an analysis output file into a sheet is a TableDecl: its title, the byte layout of its record
// (size and comment fields) and its column map, with at most one small hook for a rule of its own.
// ReadTable runs the common steps for any of them: row count, the table's definition looked up by
// title, one cell array reused row by row, one row copy per row (a failed copy skips the row), the
// row appended with AddRecordToTbl and the row's comment text in the sheet's last column.
//
// This header stays free of the record headers of the libraries: the loading-file library and the
// mast output reader both have records named g_structures::MastGeometry and FactoredMemberRes with
// different layouts, so the declarations see each library's records only in their own files.
#pragma once

#include "workbook_types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class Workbook;
struct TblInfo;

namespace loader {

// An error of a reader. Readers that trap their errors show what() + " (" + title + ")" and return
// false; the few that do not let it reach the calling loader.
class TableReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The most rows a table read takes: counts and row indices are 16-bit.
inline constexpr std::int32_t kMaxRows = 32767;

// How a record field becomes a cell.
enum class Cell : std::uint8_t {
  Int32,                // the 32-bit integer at offset
  Int16,                // the 16-bit integer at offset
  Real,                 // the 32-bit real at offset
  RealText,             // the 32-bit real at offset as its text form (7 significant digits) reads back
  TextWhole,            // all width bytes of the text; a NUL ends it
  TextCut,              // the first width - 1 bytes; a NUL ends them
  TextClean,            // all width bytes through CleanString with control characters (NULs dropped)
  TextCutClean,         // the first width - 1 bytes, a NUL ending them, through plain CleanString
  KindReference,        // the int32 at offset, "TC" or "LE" in front for a kind (int16 at other) of 1 or 2
  MountReference,       // a text at offset that begins with "#", cleaned and cut at its first blank;
                        // any other text gives the int32 material id at other
  MountReferenceWhole,  // the same without the cut at a blank
};

// One sheet column of a table: 1-based column, cell form, field offset and width in the record,
// and for the two-field forms the offset of the second field.
struct Column {
  std::int16_t column;
  Cell cell;
  std::size_t offset;
  std::size_t width = 4;
  std::size_t other = 0;
};

// The cell of one column of a record's bytes.
CellValue CellOf(const unsigned char* record, const Column& c);

// Column builders for the declarations: offsets and widths come from offsetof and sizeof of the
// record's fields.
constexpr Column Int32(std::int16_t column, std::size_t offset) { return {column, Cell::Int32, offset}; }
constexpr Column Int16(std::int16_t column, std::size_t offset) { return {column, Cell::Int16, offset, 2}; }
constexpr Column Real(std::int16_t column, std::size_t offset) { return {column, Cell::Real, offset}; }
constexpr Column RealText(std::int16_t column, std::size_t offset) { return {column, Cell::RealText, offset}; }
constexpr Column Text(std::int16_t column, Cell form, std::size_t offset, std::size_t width) {
  return {column, form, offset, width};
}
// A value and the field that qualifies it (a reference kind, a material id).
constexpr Column Paired(std::int16_t column, Cell form, std::size_t offset, std::size_t width,
                        std::size_t other) {
  return {column, form, offset, width, other};
}

// What the loading-file rules of a reader depend on. The new-option code of the open file is read
// through readNewOption (the flat interface's ReadNewOption by default): its value starts at 0 in
// each read of a table and keeps the last code given, so a failed read counts as an old file
// unless an earlier row read 1.
struct ReadContext {
  std::string standard;
  std::int16_t towerType = 0;
  std::int32_t (*readNewOption)(std::int16_t*) = nullptr;
  std::int16_t newOption = 0;
  // The window being filled, for the rules that read its project values; and the 0-based index
  // of the row being read, set by the engine before the hook runs.
  const frmPelmora* window = nullptr;
  std::int32_t row = 0;

  std::string UpperStandard() const;
  bool StandardIsOneOf(std::initializer_list<std::string_view> codes) const;
  // Reads the code once more and returns it.
  std::int16_t NewOption();
};

// What a table's hook decides for one row, after the column map has set its cells.
struct RowShape {
  std::int32_t copies = 1;     // the row is appended this many times; 0 or less: not at all
  std::int16_t kindRow = 0;    // the definition's row of column kinds; 0 its own column kinds
  // Each further copy adds these steps to the number cells of these columns (0: no column).
  std::int16_t stepColumns[2] = {0, 0};
  double steps[2] = {0, 0};
  // The row's comment text when the table's own rule gives it, in place of the cleaned record text.
  std::optional<std::string> comment = std::nullopt;
};

// A rule of one table, run per row on the record bytes and the mapped cells.
using RowHook = RowShape (*)(ReadContext& context, const unsigned char* record,
                             std::vector<CellValue>& cells);

struct TableDecl {
  std::string_view title;           // the lookup key; also the message's title unless messageTitle
  std::size_t recordSize;           // bytes of the row record the row copy fills
  bool hasComment;                  // the record ends with the comment text[81] and flag[2]
  std::span<const Column> columns;
  std::int16_t repType = -1;        // -1 any report type
  RowHook hook = nullptr;
  bool trapsErrors = true;          // false: errors reach the caller as TableReadError
  bool withPictures = true;
  bool failOnSkippedRow = false;    // a failed row copy makes the result false
  std::string_view messageTitle = {};
};

// The rows of one table: its row count and its row copy into a caller's record of the table's
// record size; At returns 0 when it copied the row. The flat interfaces' Size and At pairs, or rows
// that a test gives.
class RowSource {
public:
  virtual ~RowSource() = default;
  virtual std::int32_t Size() const = 0;
  virtual std::int32_t At(std::int32_t index, void* record) const = 0;
};

// The record type of a flat row copy int32_t At(int32_t, Record*).
template <class F> struct FlatRecord;
template <class Record> struct FlatRecord<std::int32_t (*)(std::int32_t, Record*)> {
  using type = Record;
};

// A flat interface's Size and At pair; the caller's record buffer has the At function's layout.
template <auto SizeFn, auto AtFn> class FlatRows final : public RowSource {
public:
  std::int32_t Size() const override { return SizeFn(); }
  std::int32_t At(std::int32_t index, void* record) const override {
    return AtFn(index, static_cast<typename FlatRecord<decltype(AtFn)>::type*>(record));
  }
};

// Where the rows go: the workbook, the load case (0 project-wide) and whether the records' comment
// texts are written (loading-file rows) or not (analysis output rows).
struct ReadTarget {
  Workbook& book;
  std::int32_t loadCase = 0;
  bool withComments = true;
};

// The project-wide workbook with comments, and the report workbook without.
ReadTarget ProjectTables(frmPelmora& win);
ReadTarget ReportTables(frmPelmora& win);

// A field of a record's bytes, for the hooks.
template <class T> T FieldAt(const unsigned char* record, std::size_t offset) {
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// The window's definition of the table by title (of the report kind unless repType is -1); a
// TableReadError when the catalogue of the project holds none.
const TblInfo& TableDefinition(const frmPelmora& win, std::string_view title, std::int16_t repType);

// While it lives, the window's TableDefinition finds each title's definition once: a loader reads
// each load-case table of every load case by the same few titles, and TblInfoList stays as it is
// while it reads. A list that changes all the same (another one put in its place) is searched
// afresh.
class DefinitionsFound {
public:
  explicit DefinitionsFound(frmPelmora& win);
  ~DefinitionsFound();
  DefinitionsFound(const DefinitionsFound&) = delete;
  DefinitionsFound& operator=(const DefinitionsFound&) = delete;
  // The index TableDefinition's search gives (-1 for none).
  std::int16_t Index(std::string_view title, std::int16_t repType);

private:
  struct Found {
    std::string title;
    std::int16_t repType;
    std::int16_t index;
  };
  frmPelmora& win_;
  DefinitionsFound* outer_;
  const TblInfo* listData_;
  std::size_t listSize_;
  std::vector<Found> found_;
};

// Sets a cell of the row's array from a hook; a column beyond the table's columns is an error.
void SetCell(std::vector<CellValue>& cells, std::int16_t column, CellValue value);

// The common reader: true when the table was read or has no rows (then no sheet is touched); false
// after a trapped error, shown as the error's description + " (" + title + ")", and for a table
// that says so after a failed row copy. Rows appended before an error stay.
bool ReadTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows, const ReadTarget& target,
               ReadContext context);

// ReadTable into the project-wide workbook with the window's context: a table of the open
// loading file.
bool ReadProjectTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows);

// The window's context: its standard and tower type, the loading file's new-option code.
ReadContext WindowContext(const frmPelmora& win);

// True when the comment flag's first character, trimmed of blanks, is "Y": "N", a blank flag and a
// flag beginning with a blank give false.
bool IsCommentLine(std::string_view flag);

}  // namespace loader
