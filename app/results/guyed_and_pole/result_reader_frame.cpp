/*
 * Turns the records of one analysis output table into rows of a report workbook sheet.
 * ReadBoundTable chooses the title and the row source, and ReadResultTable then takes each record
 * through one shared row buffer: Fill writes the cells, and the layout's grouping, or the split by
 * load code, appends them. Failed checks throw TableReadError, which ReadTrapped turns into a
 * prompt and false, so the steps in between pass no error codes.
 */
#include "result_reader_frame.h"

#include "add_record.h"
#include "find_tables.h"
#include "output_libraries.h"
#include "output_readers.h"
#include "pelmora.h"
#include "row_groupings.h"
#include "row_shading.h"
#include "text_helpers.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace guyed_report {

namespace {

using loader::TableReadError;

// The analysis writes this for a ratio it could not work out.
constexpr float kNoRatio = 9999.0f;

std::int32_t sheetOf(const Workbook& book, std::string_view title) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) throw TableReadError("The report workbook has no sheet of the table");
  return sheet;
}

void bandSheet(Workbook& book, std::string_view title) {
  ShadeOutputTblRows(book, sheetOf(book, title), false, 1, 0, kWhite);
}

constexpr std::int16_t kPoleTower = 3;

// A negative column count becomes 0 before the conversion, which would otherwise turn it into a
// huge size; 11 columns with a spare give 12 cells.
std::size_t cellsOf(const TblInfo& def, bool spare) {
  return static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0)) + (spare ? 1 : 0);
}

// The concentrated code "C", cleaned of blanks; anything else is distributed.
bool isConcentrated(const CellValue& code) {
  // A cell holding a number gives a null pointer here, so it counts as distributed.
  const auto* text = std::get_if<std::string>(&code);
  return text && FileFunctions::CleanString(*text, false) == "C";
}

}  // namespace

ResultSheet::ResultSheet(frmPelmora& win, Workbook& book, std::int32_t lc, const TblInfo& def, std::size_t n,
                         float elevation)
    : cells(n), win_(win), book_(book), lc_(lc), def_(def), elevation_(elevation) {}

// Only TextOrSingle looks at i, to ask the definition for that column's kind. Offsets and widths
// must lie within the table's recordSize.
CellValue ResultSheet::Value(const unsigned char* record, const CellOf& c, std::size_t i) const {
  switch (c.field) {
    case Field::Single:
      return static_cast<double>(loader::FieldAt<float>(record, c.offset));
    case Field::Int:
      return static_cast<double>(loader::FieldAt<std::int32_t>(record, c.offset));
    case Field::Text: {
      const std::string_view text(reinterpret_cast<const char*>(record) + c.offset, c.width);
      // Text that fills its whole width has no terminator; find then gives npos and substr keeps
      // all of it.
      return std::string(text.substr(0, text.find('\0')));
    }
    case Field::Letters:
      return CommonFunctions::CharCodeToLetters(std::string_view(reinterpret_cast<const char*>(record) + c.offset, 1));
    case Field::TextOrSingle:
      if (def_.ColKinds.size() <= i) throw TableReadError("Subscript out of range: the table has no column kinds");
      if (def_.ColKinds[i] == kTextCol) return Value(record, Text(c.offset, c.width), i);
      return Value(record, Single(c.other), i);
    case Field::RatioOrZero: {
      const float v = loader::FieldAt<float>(record, c.offset);
      // 9999 is exact in a 4-byte real, so plain equality finds it.
      return v == kNoRatio ? 0.0 : static_cast<double>(v);
    }
  }
  return {};
}

void ResultSheet::Fill(const unsigned char* record, std::span<const CellOf> given) {
  for (std::size_t i = 0; i < given.size(); ++i) Cell(i) = Value(record, given[i], i);
}

CellValue& ResultSheet::Cell(std::size_t i) {
  // The groupings blank and shift cells by fixed index and rely on this check; the message counts
  // from 1, so index 11 is reported as column 12.
  if (i >= cells.size())
    throw TableReadError("Subscript out of range: the table has no column " + std::to_string(i + 1));
  return cells[i];
}

void ResultSheet::Empty(std::size_t from, std::size_t to) {
  // Nothing is cleared when from is above to, which is how Empty(1, 0) leaves a row of one cell
  // alone.
  for (std::size_t i = from; i <= to; ++i) Cell(i) = std::string();
}

void ResultSheet::Append(std::int16_t set) {
  AddRecordToTbl(win_, book_, lc_, cells, "", def_, false, true, set, elevation_);
}

void ResultSheet::Append(std::int16_t set, std::int32_t colour) {
  Append(set);
  const std::int32_t s = sheet();
  // The sheet is selected before MaxRow is asked for its last row. A MaxRow of 12 shades row index
  // 11.
  book_.SetSheet(s);
  ShadeOutputTblRows(book_, s, false, 0, book_.MaxRow() - 1, colour);
}

void ResultSheet::Separator() {
  const std::int32_t s = sheet();
  book_.SetSheet(s);
  // The row buffer is left alone, so a grouping may call this between preparing a row and
  // appending it.
  book_.SetMaxRow(book_.MaxRow() + 1);
  ShadeOutputTblRows(book_, s, false, 0, book_.MaxRow() - 1, kWhite);
}

void ResultSheet::Band() { bandSheet(book_, def_.Title); }

std::int32_t ResultSheet::Highlight() const { return win_.GuyRowColor; }
std::int32_t ResultSheet::Second() const { return win_.SumRowColor; }

std::int32_t ResultSheet::sheet() const { return sheetOf(book_, def_.Title); }

Workbook& ResultBook(frmPelmora& win, std::int32_t lc) {
  if (lc == 0) return win.bvRepTbls;
  // Load case n is element n - 1: with three workbooks, lc 3 gives element 2 and lc 4 throws.
  if (lc < 0 || static_cast<std::size_t>(lc) > win.bvLCRepTbls.size())
    throw TableReadError("Subscript out of range: no report workbook of load case " + std::to_string(lc));
  return win.bvLCRepTbls[static_cast<std::size_t>(lc - 1)];
}

bool ReadTrapped(frmPelmora& win, std::string_view title, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    win.prompter().tell(std::string(e.what()) + " (" + std::string(title) + ")");
    return false;
  }
}

bool ReadResultTable(frmPelmora& win, const ResultTable& table, const loader::RowSource& rows, std::int32_t lc) {
  const bool split = table.layout == Layout::LoadCodes;
  return ReadTrapped(win, table.messageTitle.empty() ? table.title : table.messageTitle, [&] {
    const std::int32_t count = rows.Size();
    if (count > loader::kMaxRows) throw TableReadError("Overflow: " + std::to_string(count) + " rows");
    // A negative count is treated like 0 rows.
    if (count > 0) {
      Workbook& book = ResultBook(win, lc);
      const TblInfo& def = loader::TableDefinition(win, table.title, -1);
      ResultSheet sheet(win, book, lc, def, cellsOf(def, table.spareCell));
      // The second sheet starts without cells because each of its rows arrives as a copy of the
      // first sheet's buffer.
      std::unique_ptr<ResultSheet> others;
      if (split)
        others = std::make_unique<ResultSheet>(win, book, lc, loader::TableDefinition(win, table.second, -1), 0);
      // Made anew for each call, because a grouping remembers such things as the last elevation;
      // it is null for LoadCodes.
      const std::unique_ptr<RowGrouping> grouping = GroupingOf(table);
      std::vector<unsigned char> record(table.recordSize, 0);
      for (std::int32_t j = 1; j <= count; ++j) {
        // j counts failed copies too, so after a failure at 2 the next record still arrives as 3.
        if (rows.At(j - 1, record.data()) != 0) continue;
        sheet.Fill(record.data(), table.cells);
        if (!split) {
          grouping->Row(sheet, record.data(), j, count);
        } else if (isConcentrated(sheet.Cell(0))) {
          sheet.Append(0);
        } else {
          // Copied, not moved: the next Fill needs the first buffer at its full size.
          others->cells = sheet.cells;
          others->Append(0);
        }
      }
      // Only the Elevations layout does anything here: it adds its closing row.
      if (grouping) grouping->End(sheet);
    }
    // This stands outside the count test, so a LoadCodes table without rows still needs its
    // workbook and both sheets.
    if (split) {
      Workbook& book = ResultBook(win, lc);
      bandSheet(book, table.second);
      bandSheet(book, table.title);
    } else if (table.layout == Layout::Banded && count > 0) {
      bandSheet(ResultBook(win, lc), table.title);
    }
  });
}

bool ReadBoundTable(frmPelmora& win, const BoundTable& bound, std::int32_t lc) {
  // A copy, since a pole may change the title; an error without a message title of its own then
  // names the pole's.
  ResultTable table = bound.table;
  if (win.PrjTowerType == kPoleTower && !bound.poleTitle.empty()) table.title = bound.poleTitle;
  const BoundLibrary& torvixC = OutputLibraries::TorvixC();
  if (bound.perCase)
    return ReadResultTable(win, table, loader::BoundLoadCaseRows(torvixC, bound.size, bound.at, lc), lc);
  return ReadResultTable(win, table, loader::BoundRows(torvixC, bound.size, bound.at), lc);
}

}  // namespace guyed_report
