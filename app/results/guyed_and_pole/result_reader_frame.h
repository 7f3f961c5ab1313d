// The one frame of the guyed-mast and pole result readers. Each reader is a ResultTable: its title,
// its record's size, the cells a record gives (by byte offset in the record) and how its rows are
// laid out and shaded. ReadResultTable asks the rows' count, looks the definition up, keeps one
// row buffer across the records (a cell a record does not set keeps the last value), appends each
// row to the table's sheet and shades it; an error is the reader's message.
#pragma once

#include "table_reader.h"
#include "workbook_types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class Workbook;
struct TblInfo;

namespace guyed_report {

// How a record field becomes a cell.
enum class Field : std::uint8_t {
  Single,         // the 4-byte real at offset
  Int,            // the 4-byte integer at offset
  Text,           // width bytes at offset as stored
  Letters,        // the load case of the marker character at offset, as column letters
  TextOrSingle,   // the text (offset, width) in a text column of the definition, else the real at other
  RatioOrZero,    // the real at offset; the analysis's 9999 (no ratio) shows 0
};

struct CellOf {
  Field field;
  std::uint8_t offset;
  std::uint8_t width = 4;
  std::uint8_t other = 0;
};

constexpr CellOf Single(std::uint8_t at) { return {Field::Single, at}; }
constexpr CellOf Int(std::uint8_t at) { return {Field::Int, at}; }
constexpr CellOf Text(std::uint8_t at, std::uint8_t width) { return {Field::Text, at, width}; }
// Character k (from 1) of the marker text at markers.
constexpr CellOf Letters(std::uint8_t markers, std::uint8_t k) {
  return {Field::Letters, static_cast<std::uint8_t>(markers + k - 1), 1};
}
constexpr CellOf RatioOrZero(std::uint8_t at) { return {Field::RatioOrZero, at}; }

// How the rows of a table are laid out and shaded.
enum class Layout : std::uint8_t {
  Plain,        // one row a record, unshaded (the project-wide tables)
  Banded,       // one row a record, the sheet banded after the last
  Marked,       // one row a record, filled RowHighlightColor when its int at 4 is 1, else white
  LoadCodes,    // rows of code "C" into the table, the others into the second; both sheets banded
  Elevations,   // elevation rows between data rows (leg loads, face shears and their maxima)
  ForceRuns,    // runs of elevations with label rows and a base reaction (internal forces)
  GuyLevels,    // a separator row before each new guy level
  AnchorKeys,   // anchors told by their azimuth pair; rows of other kinds moved four cells right
  AnchorKinds,  // anchors told by the row kind in the record (the maxima)
  RatioKinds,   // label rows by the row kind in the record (force/resistance ratios)
  Pairs,        // records two by two, a grey heading of the first one's value 1 (shell stresses)
  FlangeGroups, // a grey heading of value 1 per group, above or below its first row by the side marker
  RowBanded,    // one row a record, the sheet banded anew after each
};

struct ResultTable {
  std::string_view title;
  std::size_t recordSize;
  std::span<const CellOf> cells;  // cell 0 first
  Layout layout;
  std::string_view second = {};        // LoadCodes: the table of the rows whose code is not "C"
  std::string_view messageTitle = {};  // the title an error names, when not the title
  bool spareCell = false;              // the row buffer holds one cell more than the table's columns
  std::uint8_t sideAt = 0;             // FlangeGroups: the side marker's offset in the record
};

template <class Record>
constexpr ResultTable TableOf(std::string_view title, std::span<const CellOf> cells, Layout layout,
                              std::uint8_t sideAt = 0) {
  return {.title = title, .recordSize = sizeof(Record), .cells = cells, .layout = layout, .sideAt = sideAt};
}

// A reader's table with its TorvixC pair by name: per load case, Size(lc) and At(lc, i, record);
// else held once in the output, Size() and At(i, record). A table whose title follows the tower
// has the pole's title too.
struct BoundTable {
  ResultTable table;
  const char* size;
  const char* at;
  bool perCase;
  std::string_view poleTitle = {};
};

// The rows of one reader call on their sheet: the row buffer, the sheet's workbook and definition.
class ResultSheet {
public:
  // elevation: a torsion-resistor level's, whose sheet carries it in its name; 0 none.
  ResultSheet(frmPelmora& win, Workbook& book, std::int32_t lc, const TblInfo& def, std::size_t cells,
              float elevation = 0);

  std::vector<CellValue> cells;

  // A record field as cell i of the row.
  CellValue Value(const unsigned char* record, const CellOf& c, std::size_t i) const;
  // Cells 0, 1, ... from the record, in the order given.
  void Fill(const unsigned char* record, std::span<const CellOf> given);
  // Cell i of the row; one beyond the table's columns is an error.
  CellValue& Cell(std::size_t i);
  // Appends the row buffer with column set `set` (0: the definition's column kinds); a row the
  // writer cannot place (no sheet, no such column set) is left out.
  void Append(std::int16_t set);
  // Appends and fills the row just appended.
  void Append(std::int16_t set, std::int32_t colour);
  // One empty row at the end of the sheet, filled white.
  void Separator();
  // Bands every data row of the sheet.
  void Band();
  // The empty text in cells from to to (both included, within the row).
  void Empty(std::size_t from, std::size_t to);
  std::int32_t Highlight() const;  // RowHighlightColor
  std::int32_t Second() const;     // RowHighlightColor2

private:
  std::int32_t sheet() const;
  frmPelmora& win_;
  Workbook& book_;
  std::int32_t lc_;
  const TblInfo& def_;
  float elevation_;
};

inline constexpr std::int32_t kWhite = 0xFFFFFF;
inline constexpr std::int32_t kLightGrey = 0xE0E0E0;

// True when the table was read, also when it has no rows (then no definition is looked up and no
// sheet is touched, but a LoadCodes table still bands both sheets). lc 0 is the project-wide
// workbook bvRepTbls; lc n the report workbook of load case n (the maxima pseudo load case
// included). A row whose copy fails is left out. An error (a title the catalogue lacks, a load
// case without workbook, a sheet to shade missing) is told as its description + " (" + the message
// title + ")" and gives false; the rows before it stay.
bool ReadResultTable(frmPelmora& win, const ResultTable& table, const loader::RowSource& rows, std::int32_t lc);

// ReadResultTable over the bound table's rows, titled for the window's tower.
bool ReadBoundTable(frmPelmora& win, const BoundTable& bound, std::int32_t lc);

// The workbook of lc as above; a load case without one is an error.
Workbook& ResultBook(frmPelmora& win, std::int32_t lc);
// Runs a reader's body: true when it ran to its end; an error is told as its description + " ("
// + title + ")" and gives false.
bool ReadTrapped(frmPelmora& win, std::string_view title, const std::function<void()>& body);

}  // namespace guyed_report
