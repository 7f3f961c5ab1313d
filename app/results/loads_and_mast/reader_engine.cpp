#include "reader_engine.h"

#include "add_record.h"
#include "find_tables.h"
#include "pelmora.h"
#include "text_helpers.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace loads_report {

namespace {

using loader::TableReadError;

constexpr std::size_t kLoadsCommentFlagBytes = 2;
constexpr std::int32_t kLoadsBandsStartWhite = 0xFFFFFF;

Workbook& loadCaseReportBook(frmPelmora& win, std::int32_t lc) {
  if (lc < 1 || static_cast<std::size_t>(lc) > win.bvLCRepTbls.size())
    throw TableReadError("Subscript out of range: no report workbook of load case " + std::to_string(lc));
  return win.bvLCRepTbls[static_cast<std::size_t>(lc - 1)];
}

// The code as the loading program writes it, cleaned: "C" concentrated, anything else distributed.
bool isConcentratedCode(const CellValue& code) {
  const auto* text = std::get_if<std::string>(&code);
  return text && FileFunctions::CleanString(*text, false) == "C";
}

void appendLoadsRows(frmPelmora& win, const LoadsTable& table, const loader::RowSource& rows, std::int32_t count,
                std::int32_t lc, Workbook& book) {
  if (count > loader::kMaxRows) throw TableReadError("Overflow: " + std::to_string(count) + " rows");
  const TblInfo* distributed =
      table.distributed.empty() ? nullptr : &loader::TableDefinition(win, table.distributed, -1);
  // The table, or a split reader's concentrated table, whose columns size the row.
  const TblInfo& first = loader::TableDefinition(win, table.title, -1);

  std::vector<CellValue> cells(static_cast<std::size_t>(std::max<std::int16_t>(first.NumCols, 0) +
                                                        (table.surplusCell ? 1 : 0)));
  std::vector<unsigned char> record(table.recordSize, 0);
  for (std::int32_t i = 0; i < count; ++i) {
    if (rows.At(i, record.data()) != 0) continue;
    // A standard whose table shows fewer values than the record holds leaves the rest out.
    for (const loader::Column& c : table.columns)
      if (static_cast<std::size_t>(c.column) <= cells.size())
        cells[static_cast<std::size_t>(c.column - 1)] = loader::CellOf(record.data(), c);
    const bool concentrated = !cells.empty() && isConcentratedCode(cells.front());
    const TblInfo& def = distributed && !concentrated ? *distributed : first;
    const bool isComment =
        table.hasComment &&
        loader::IsCommentLine(std::string_view(reinterpret_cast<const char*>(record.data()) + table.recordSize -
                                                   kLoadsCommentFlagBytes,
                                               kLoadsCommentFlagBytes));
    if (AddRecordToTbl(win, book, lc, cells, "", def, isComment, true, 0, 0.0f) != 0)
      throw TableReadError("The row could not be added to the table's sheet");
  }
}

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

}  // namespace

bool ReadLoadsTable(frmPelmora& win, const LoadsTable& table, const loader::RowSource& rows, std::int32_t lc,
                    const RowShading& shade) {
  try {
    const std::int32_t count = rows.Size();
    if (count > 0) appendLoadsRows(win, table, rows, count, lc, loadCaseReportBook(win, lc));
    if (table.shaded) shadeLoadsSheets(table, loadCaseReportBook(win, lc), shade);
    return true;
  } catch (const std::exception& e) {
    const std::string_view title = table.messageTitle.empty() ? table.title : table.messageTitle;
    win.prompter().tell(std::string(e.what()) + " (" + std::string(title) + ")");
    return false;
  }
}

}  // namespace loads_report
