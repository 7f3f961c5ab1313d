/*
 * Moves transmission-line records between a binary file and the current sheet of a grid. Reading
 * decodes the whole file, rounds the numbers as they will be shown, settles the row order in
 * memory and only then fills and formats the sheet. Writing sorts the sheet itself, packs each row
 * into a fixed-width record and saves them together. Loading and saving both sheets select sheet 1
 * and then sheet 2, passing one mark through both steps, so the order of the two matters.
 */
#include "tx_line_file.h"

#include "database_files.h"
#include "file_test.h"
#include "prompter.h"
#include "refdb/database_builder.h"
#include "sheet_order.h"
#include "shown_values.h"
#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Columns 4 to 6, the two diameters and the weight, appear below as plain numbers.
constexpr std::int32_t kNameCol = 1, kTypeCol = 2, kSizeCol = 3, kShapeCol = 7;
constexpr std::int32_t kBlue = 0xFF0000;  // red in the low byte

// A text field up to its first zero byte.
std::string fieldText(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

// Fills with blanks first, so "E" in a field of two becomes "E ", and a longer text is cut at the
// width. No closing zero is written, which is why fieldText needs the width as its limit.
void putField(char* field, std::size_t width, std::string_view text) {
  std::memset(field, ' ', width);
  std::memcpy(field, text.data(), std::min(width, text.size()));
}

// A stored single rounded as the column shows it (four decimals), so that 1.2000000477 is 1.2.
double shownValue(float stored, std::int32_t column) { return ShownAtDecimals(stored, ColumnFormat(column), 4); }

// The columns' number formats are set before (each column's own changes keep their order).
void formatColumn(Workbook& grid, std::int32_t rows, std::int32_t column) {
  // Font and alignment act on the selection. It is left on this column, so the reader sets it back
  // to the first cell at the end.
  grid.SetSelection(1, column, rows, column);
  if (column == kTypeCol || column == kSizeCol) grid.SetFont({.Color = kBlue});
  if (column == kNameCol) grid.SetAlignment(HAlign::Left);
  if (column == kShapeCol) grid.SetAlignment(HAlign::Center);
}

// Infinite and undefined values count as 0. The limit has to come before the cast, because casting
// a double outside the 16-bit range is undefined in C++: 1e9 becomes 32767.
std::int16_t storedShape(double value) {
  const double whole = VB::Round(std::isfinite(value) ? value : 0);
  return static_cast<std::int16_t>(std::clamp(whole, double{std::numeric_limits<std::int16_t>::min()},
                                              double{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

// The size drops trailing zeros and the other measures keep four decimals: 1.2 shows as "1.2" as a
// size, 0.5 as "0.5000" as a diameter. shownValue rounds by the same formats, so a change here
// also changes the numbers read.
std::string ColumnFormat(std::int32_t column) {
  if (column == kSizeCol) return "#####0.####";
  if (column >= 4 && column <= 6) return "######0.0000";
  if (column == kShapeCol) return "0";
  return {};
}

// A blank type makes the sheet empty only when its row is the single one, even if that row has a
// name and numbers. WriteTxLineFile then stores no record at all.
bool IsEmptyDB(const Workbook& grid) {
  return grid.MaxRow() < 1 || (grid.MaxRow() == 1 && VB::Trim(grid.TextRC(1, kTypeCol)).empty());
}

void SetRecordRows(Workbook& grid, std::int32_t records) {
  grid.SetMaxRow(std::max(records, 1));
  // The row that remains would otherwise still show a line from before.
  if (records == 0) grid.ClearRange(1, 1, 1, grid.MaxCol(), ClearWhat::All);
}

// Takes in columns beyond the seventh when the grid has them, so extra cells move with their row.
void SortTxLines(Workbook& grid) { SortRowsByKeys(grid, std::max(grid.MaxCol(), kLineColumns), {kTypeCol, kSizeCol, 4}); }

void ReadTxLineFile(Workbook& grid, const std::string& path, std::int32_t& mark, Prompter& prompter) {
  const platform::WholeFile file = platform::ReadWholeFile(platform::ToPath(path), General::kTxLineDatabase);
  const std::optional<std::string>& bytes = file.bytes;
  // Leaves before the grid is touched, so even the selection stays. An empty refusal means the
  // file was not found; any other text completes the sentence of the message.
  if (!bytes) {
    prompter.tell("Database source " + path + " " + (file.refusal.empty() ? "is not found" : file.refusal) + ".", {},
                  PromptIcon::Critical);
    return;
  }
  if (!bytes->empty()) {
    // Hides the outer variable of the same name, whose bytes it is decoded from. The mark is taken
    // over even when no record follows the header.
    const refdb::TxLineFile file = refdb::decodeTxLineRecords(*bytes);
    mark = file.mark;
    const auto rows = static_cast<std::int32_t>(file.records.size());
    // Each record's row as shown, filled in the order the sheet's sort gives.
    std::vector<std::array<double, 4>> shown(file.records.size());
    std::vector<RowKeys> keys(file.records.size());
    for (std::size_t i = 0; i < file.records.size(); ++i) {
      const g_structures::TxLineDBRecord& rec = file.records[i];
      const std::array<float, 4> values{rec.size, rec.DV, rec.DH, rec.weight};
      for (std::size_t k = 0; k < values.size(); ++k)
        shown[i][k] = shownValue(values[k], kSizeCol + static_cast<std::int32_t>(k));
      // The same three keys as in SortTxLines, made from the rounded numbers, so the order agrees
      // with the cells the user sees.
      keys[i] = {VB::Trim(fieldText(rec.kind, sizeof rec.kind)), shown[i][0], shown[i][1]};
    }
    // Holds for each row the index of its record and leaves the records where they are. LD5/2,
    // EW63/1.5 and LD5/1 in the file give 1, 2, 0.
    const std::vector<std::size_t> order = RowOrder(keys);
    SetRecordRows(grid, rows);
    // Reused for every row, which works because each pass assigns all seven cells.
    std::array<CellValue, kLineColumns> row;
    for (std::int32_t r = 1; r <= rows; ++r) {
      const std::size_t i = order[static_cast<std::size_t>(r - 1)];
      const g_structures::TxLineDBRecord& rec = file.records[i];
      row[kNameCol - 1] = fieldText(rec.name, sizeof rec.name);
      row[kTypeCol - 1] = std::move(keys[i].text);
      for (std::size_t k = 0; k < 4; ++k) row[kSizeCol - 1 + k] = shown[i][k];
      row[kShapeCol - 1] = static_cast<double>(rec.shape);
      grid.SetRowValues(r, kNameCol, row);
    }
    if (rows > 0) {
      // Index 0 belongs to column 3, hence the subtraction; columns 3 to 7 make five formats.
      std::array<std::string, kLineColumns - kSizeCol + 1> formats;
      for (std::int32_t c = kSizeCol; c <= kLineColumns; ++c) formats[static_cast<std::size_t>(c - kSizeCol)] = ColumnFormat(c);
      grid.SetColumnNumberFormats(1, rows, kSizeCol, formats);
    }
    for (std::int32_t c = 1; c <= kLineColumns && rows > 0; ++c) formatColumn(grid, rows, c);
  }
  // Also reached for an empty file, which changes the selection but no cell.
  grid.SetSelection(1, 1, 1, 1);
}

bool WriteTxLineFile(Workbook& grid, const std::string& path, std::int32_t& mark) {
  std::vector<g_structures::TxLineDBRecord> records;
  if (!IsEmptyDB(grid)) {
    // Reorders the grid itself, so the rows on screen match the records saved.
    SortTxLines(grid);
    records.resize(static_cast<std::size_t>(grid.MaxRow()));
    for (std::int32_t r = 1; r <= grid.MaxRow(); ++r) {
      g_structures::TxLineDBRecord& rec = records[static_cast<std::size_t>(r - 1)];
      rec = {};
      putField(rec.kind, sizeof rec.kind, grid.TextRC(r, kTypeCol));
      // A single cannot hold most decimals exactly, so 1.2 is stored slightly off; reading rounds
      // it back.
      rec.size = static_cast<float>(grid.NumberRC(r, kSizeCol));
      rec.DV = static_cast<float>(grid.NumberRC(r, 4));
      rec.DH = static_cast<float>(grid.NumberRC(r, 5));
      rec.weight = static_cast<float>(grid.NumberRC(r, 6));
      rec.shape = storedShape(grid.NumberRC(r, kShapeCol));
      putField(rec.name, sizeof rec.name, grid.TextRC(r, kNameCol));
    }
  }
  if (!refdb::saveDatabase(platform::ToPath(path).native(), refdb::encodeTxLineRecords(records))) return false;
  // Set only after the save has succeeded, so a failed write leaves the caller's mark alone.
  if (!records.empty()) mark = refdb::kTxLineWrittenMark;
  return true;
}

namespace {

std::string sheetFile(std::string_view userAppDir, std::int32_t sheet) {
  return platform::FromPath(General::DatabaseFile(userAppDir, General::TxLineDatabaseName(sheet == 2 ? "M" : "I")));
}

}  // namespace

void LoadDatabases(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialMark,
                   std::int32_t& metricMark, Prompter& prompter) {
  // Starts at 0 and not at the callers' values: if neither file can be read, both marks become 0.
  std::int32_t mark = 0;
  grid.SetSheet(1);
  ReadTxLineFile(grid, sheetFile(userAppDir, 1), mark, prompter);
  imperialMark = mark;
  grid.SetSheet(2);
  ReadTxLineFile(grid, sheetFile(userAppDir, 2), mark, prompter);
  metricMark = mark;
  grid.SetSheet(1);
}

bool SaveDatabases(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialMark,
                   std::int32_t& metricMark) {
  const std::int32_t shown = grid.Sheet();
  // Only the imperial mark goes in. If the metric sheet is empty or its write fails, metricMark
  // takes the value left by the imperial step.
  std::int32_t mark = imperialMark;
  grid.SetSheet(1);
  const bool imperial = WriteTxLineFile(grid, sheetFile(userAppDir, 1), mark);
  imperialMark = mark;
  grid.SetSheet(2);
  // Runs even when the imperial write failed, so one bad file does not keep the other sheet from
  // being saved.
  const bool metric = WriteTxLineFile(grid, sheetFile(userAppDir, 2), mark);
  metricMark = mark;
  grid.SetSheet(shown);
  return imperial && metric;
}
