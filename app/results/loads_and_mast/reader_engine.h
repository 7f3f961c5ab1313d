// The one engine of the report readers of calculated loads and of the mast analysis. Each reader is
// a LoadsTable: its title (or the concentrated and distributed titles of a reader that splits its
// rows by their load code), its record's size and its column map, built from the project loader's
// columns and cells. ReadLoadsTable copies one load case's rows into that load case's report
// workbook, or the project-wide rows into bvRepTbls, and then shades the table's sheets.
#pragma once

#include "table_reader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class Workbook;

namespace loads_report {

// Shades a report sheet that a reader has filled, with the row shading's arguments: the workbook,
// the sheet (from 1), start grey, band size, row (0 for bands) and colour. The report fill passes
// the row shading of the results.
using RowShading = std::function<void(Workbook& book, std::int32_t sheet, bool startGrey, std::int16_t bandSize,
                                      std::int32_t row, std::int32_t colour)>;

// When a reader shades its sheets.
enum class SheetShading : std::uint8_t { Always, WithRows, Never };

// One row of a report table and the row of the table's column-kind map that formats it (0: the
// table's own column kinds).
struct ReportRow {
  std::int16_t kind = 0;
  std::vector<CellValue> cells;
};

// The rows one record gives, from its bytes and the cells its column map has set; none: the cells
// as one row of kind 0. A loader::TableReadError ends the read.
using RecordRows =
    std::function<std::vector<ReportRow>(const unsigned char* record, const std::vector<CellValue>& cells)>;

struct LoadsTable {
  std::string_view title;                  // the table; of a split reader its concentrated table
  std::string_view distributed = {};       // a split reader's table of the rows whose code is not "C"
  std::size_t recordSize = 0;
  std::span<const loader::Column> columns; // a split reader's code is its column 1
  std::string_view messageTitle = {};      // the title an error names, when not the title
  SheetShading shading = SheetShading::Always;
  bool distributedShadedFirst = false;
  bool surplusCell = false;                // the row holds one value more than the table has columns
  bool hasComment = false;                 // the record ends with a comment text[81] and flag[2]
  // Load-case letters: the byte at offset holds the number of a load case, shown in the column as
  // the letters of the results tree's load-case nodes.
  std::span<const loader::Column> markers = {};
  std::int16_t repType = -1;               // the report kind of the definition looked up; -1 any
  bool projectWide = false;                // the rows go to bvRepTbls as load case 0
  bool appendMustSucceed = true;           // false: a row the sheet does not take is passed over
  bool trapsErrors = true;                 // false: the error reaches the caller
};

// True unless an error ended it, which is shown as the error's description + " (" + the message
// title + ")": a title the catalogue lacks, a load case without report workbook, a sheet missing,
// a row of more cells than the table has columns. A row whose copy fails is skipped; values of the
// column map for columns the table lacks are left out. Rows appended before an error stay, and the
// sheets are then not shaded.
bool ReadLoadsTable(frmPelmora& win, const LoadsTable& table, const loader::RowSource& rows, std::int32_t lc,
                    const RowShading& shade, const RecordRows& rule = {});

// While one is alive, the readers' errors are kept in it, each once, instead of each in a message
// box of its own: an output that does not fit its project fails in reader after reader.
class GatheredReadErrors {
public:
  GatheredReadErrors();
  ~GatheredReadErrors();
  GatheredReadErrors(const GatheredReadErrors&) = delete;
  GatheredReadErrors& operator=(const GatheredReadErrors&) = delete;

  const std::vector<std::string>& Messages() const { return messages_; }
  void Add(std::string message);

private:
  GatheredReadErrors* outer_;
  std::vector<std::string> messages_;
};

}  // namespace loads_report
