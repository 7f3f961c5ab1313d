/*
 * Copies the records of a row source into the sheets of a report workbook, driven by a table
 * description. A read first picks the workbook, then decodes each record into a row of cells
 * shared by the whole read, lets a rule replace that row by its own, and appends it. Shading
 * follows only after the last row. Errors travel as exceptions up to ReadLoadsTable, which reports
 * them or hands them to the innermost live GatheredReadErrors.
 */
#include "reader_engine.h"

#include "add_record.h"
#include "find_tables.h"
#include "pelmora.h"
#include "text_helpers.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace loads_report {

namespace {

using loader::TableReadError;

// The innermost live collector, null when errors are to be shown at once. It is one plain pointer
// for the program, without locking.
GatheredReadErrors* gathering = nullptr;

constexpr std::size_t kLoadsCommentFlagBytes = 2;
constexpr std::int32_t kLoadsBandsStartWhite = 0xFFFFFF;

Workbook& reportBook(frmPelmora& win, const LoadsTable& table, std::int32_t lc) {
  if (table.projectWide) return win.bvRepTbls;
  // The lower bound is tested before the cast, since a negative lc would turn into a huge unsigned
  // index. Load case 1 is element 0.
  if (lc < 1 || static_cast<std::size_t>(lc) > win.bvLCRepTbls.size())
    throw TableReadError("Subscript out of range: no report workbook of load case " + std::to_string(lc));
  return win.bvLCRepTbls[static_cast<std::size_t>(lc - 1)];
}

// The code as the loading program writes it, cleaned: "C" concentrated, anything else distributed.
bool isConcentratedCode(const CellValue& code) {
  // A code cell that holds no text counts as distributed.
  const auto* text = std::get_if<std::string>(&code);
  return text && FileFunctions::CleanString(*text, false) == "C";
}

// Columns count from 1, so column 3 fills cells[2].
void setLoadsCell(std::vector<CellValue>& cells, std::int16_t column, CellValue value) {
  // A standard whose table shows fewer values than the record holds leaves the rest out.
  if (column >= 1 && static_cast<std::size_t>(column) <= cells.size())
    cells[static_cast<std::size_t>(column - 1)] = std::move(value);
}

// The rule's row in the table's cell array: cells it does not give are blank.
void placeRuleRow(const ReportRow& row, std::vector<CellValue>& cells) {
  if (row.cells.size() > cells.size())
    throw TableReadError("Subscript out of range: a row of " + std::to_string(row.cells.size()) + " cells");
  std::fill(std::copy(row.cells.begin(), row.cells.end(), cells.begin()), cells.end(), CellValue(std::string()));
}

// Without a rule each record gives one row, with a rule as many as the rule returns, possibly
// none. The count is checked before the first append, so an overflow leaves the sheet untouched.
void appendLoadsRows(frmPelmora& win, const LoadsTable& table, const loader::RowSource& rows, std::int32_t count,
                     std::int32_t lc, Workbook& book, const RecordRows& rule) {
  if (count > loader::kMaxRows) throw TableReadError("Overflow: " + std::to_string(count) + " rows");
  const TblInfo* distributed =
      table.distributed.empty() ? nullptr : &loader::TableDefinition(win, table.distributed, table.repType);
  // The table, or a split reader's concentrated table, whose columns size the row.
  const TblInfo& first = loader::TableDefinition(win, table.title, table.repType);
  const std::int32_t target = table.projectWide ? 0 : lc;

  // A negative column count is taken as 0 before the cast. Five columns with surplusCell give six
  // cells, and a rule's row may fill all six.
  std::vector<CellValue> cells(static_cast<std::size_t>(std::max<std::int16_t>(first.NumCols, 0) +
                                                        (table.surplusCell ? 1 : 0)));
  std::vector<unsigned char> record(table.recordSize, 0);
  // One appender a table for the whole run: its sheet is found once, and a row of a shape it has
  // formatted takes that row's formats.
  std::optional<RecordAppender> firstRows, distributedRows;
  const auto append = [&](const TblInfo& def, bool isComment, std::int16_t kind) {
    // The table is told by the address of its definition, so callers must pass first or
    // *distributed themselves, not a copy.
    std::optional<RecordAppender>& rowsOf = &def == &first ? firstRows : distributedRows;
    if (!rowsOf) rowsOf.emplace(win, book, target, def, true, 0.0f);
    if (rowsOf->Append(cells, "", isComment, kind) != 0 && table.appendMustSucceed)
      throw TableReadError("The row could not be added to the table's sheet");
  };
  for (std::int32_t i = 0; i < count; ++i) {
    if (rows.At(i, record.data()) != 0) continue;
    for (const loader::Column& c : table.columns) setLoadsCell(cells, c.column, loader::CellOf(record.data(), c));
    for (const loader::Column& c : table.markers)
      setLoadsCell(cells, c.column,
                   CommonFunctions::CharCodeToLetters(
                       std::string_view(reinterpret_cast<const char*>(record.data()) + c.offset, 1)));
    if (rule) {
      // The rule has returned all its rows before the first of them overwrites the cells it read.
      for (const ReportRow& row : rule(record.data(), cells)) {
        placeRuleRow(row, cells);
        append(first, false, row.kind);
      }
      continue;
    }
    const bool concentrated = !cells.empty() && isConcentratedCode(cells.front());
    const TblInfo& def = distributed && !concentrated ? *distributed : first;
    // The flag is the record's last two bytes: in a record of 100 bytes it starts at offset 98. A
    // table with hasComment therefore needs a recordSize of at least 2.
    const bool isComment =
        table.hasComment &&
        loader::IsCommentLine(std::string_view(reinterpret_cast<const char*>(record.data()) + table.recordSize -
                                                   kLoadsCommentFlagBytes,
                                               kLoadsCommentFlagBytes));
    append(def, isComment, 0);
  }
}

// An empty shade function is an error only here, so a table that is never shaded may come without
// one.
void shadeLoadsSheets(const LoadsTable& table, Workbook& book, const RowShading& shade) {
  if (!shade) throw TableReadError("The report gave no row shading");
  std::vector<std::string_view> titles{table.title};
  if (!table.distributed.empty())
    titles.insert(table.distributedShadedFirst ? titles.begin() : titles.end(), table.distributed);
  for (const std::string_view title : titles) {
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet <= 0) throw TableReadError("The report workbook has no sheet of the table");
    shade(book, sheet, false, 1, 0, kLoadsBandsStartWhite);
  }
}

void readLoadsRows(frmPelmora& win, const LoadsTable& table, const loader::RowSource& rows, std::int32_t lc,
                   const RowShading& shade, const RecordRows& rule) {
  const std::int32_t count = rows.Size();
  // With no rows the workbook is not looked up here. A missing one then matters only under
  // SheetShading::Always, where the shading asks for it.
  if (count > 0) appendLoadsRows(win, table, rows, count, lc, reportBook(win, table, lc), rule);
  if (table.shading == SheetShading::Always || (table.shading == SheetShading::WithRows && count > 0))
    shadeLoadsSheets(table, reportBook(win, table, lc), shade);
}

}  // namespace

bool ReadLoadsTable(frmPelmora& win, const LoadsTable& table, const loader::RowSource& rows, std::int32_t lc,
                    const RowShading& shade, const RecordRows& rule) {
  // Such a table's errors pass by the collector too, even while one is alive.
  if (!table.trapsErrors) {
    readLoadsRows(win, table, rows, lc, shade, rule);
    return true;
  }
  try {
    readLoadsRows(win, table, rows, lc, shade, rule);
    return true;
  } catch (const std::exception& e) {
    const std::string_view title = table.messageTitle.empty() ? table.title : table.messageTitle;
    std::string message = std::string(e.what()) + " (" + std::string(title) + ")";
    if (gathering) gathering->Add(std::move(message));
    else win.prompter().tell(message);
    return false;
  }
}

// Collectors nest: each keeps the one it displaced and its destructor puts that back, so they must
// end in reverse order of their creation.
GatheredReadErrors::GatheredReadErrors() : outer_(std::exchange(gathering, this)) {}

GatheredReadErrors::~GatheredReadErrors() { gathering = outer_; }

// Messages stay in order of first arrival. The same error of one table met in several load cases
// is kept once, unless its text names the load case.
void GatheredReadErrors::Add(std::string message) {
  if (std::ranges::find(messages_, message) == messages_.end()) messages_.push_back(std::move(message));
}

}  // namespace loads_report
