/*
 * Moves the guy records between their files and the sheets of one workbook. Reading rounds the
 * stored singles to their shown values and works out the row order first, so the sheet is filled
 * already sorted; writing sorts the sheet, then packs its rows into records. Both work on
 * whichever sheet is current, so the Load and Save functions select sheet 1 or 2 before each call.
 */
#include "guy_db_sheet.h"

#include "database_files.h"
#include "file_test.h"
#include "prompter.h"
#include "refdb/database_builder.h"
#include "sheet_order.h"
#include "shown_values.h"
#include "tx_line_file.h"
#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr std::int32_t kGuyType = 1, kFirstModulus = 6, kSecondModulus = 7, kThermal = 8;

// A stored single as its column shows it: four decimals, or four significant digits in column 8.
double shownGuyValue(float stored, std::int32_t column) {
  const std::string pattern = GuyColumnFormat(column);
  return column == kThermal ? ShownAtFourDigits(stored, pattern) : ShownAtDecimals(stored, pattern, 4);
}

// NaN and infinity become 0, and the clamp comes before the cast because converting a double
// outside the int32 range is undefined: 3e9 is stored as 2147483647.
std::int32_t storedModulus(double value) {
  const double whole = VB::Round(std::isfinite(value) ? value : 0);
  return static_cast<std::int32_t>(std::clamp(whole, double{std::numeric_limits<std::int32_t>::min()},
                                              double{std::numeric_limits<std::int32_t>::max()}));
}

std::string guyFile(std::string_view userAppDir, std::int32_t sheet) {
  return platform::FromPath(General::DatabaseFile(userAppDir, General::GuyDatabaseName(sheet == 2 ? "M" : "I")));
}

}  // namespace

std::string GuyColumnFormat(std::int32_t column) {
  if (column >= 2 && column <= 5) return "######0.0000";
  if (column == kFirstModulus || column == kSecondModulus) return "######0";
  if (column == kThermal) return "0.000E+0#";
  return {};
}

std::string Padding(std::string_view text) {
  std::string padded(text);
  if (padded.size() < refdb::kGuyTypeWidth) padded.resize(refdb::kGuyTypeWidth, ' ');
  return padded;
}

void SortGuyRows(Workbook& grid) { SortRowsByKeys(grid, std::max(grid.MaxCol(), kGuyColumns), {1, 2, 3}); }

bool WriteGuyDBFile(Workbook& grid, const std::string& path, std::int32_t state) {
  std::vector<g_structures::GuyDBRecord> records;
  if (!IsEmptyDB(grid)) {
    SortGuyRows(grid);
    records.resize(static_cast<std::size_t>(grid.MaxRow()));
    for (std::int32_t r = 1; r <= grid.MaxRow(); ++r) {
      g_structures::GuyDBRecord& rec = records[static_cast<std::size_t>(r - 1)];
      // Cut, then padded, because Padding leaves longer text alone and the memcpy below reads the
      // field's full size: "ABC" is stored with three blanks after it.
      const std::string type = Padding(grid.TextRC(r, kGuyType).substr(0, refdb::kGuyTypeWidth));
      std::memcpy(rec.Db_Guy_type, type.data(), sizeof rec.Db_Guy_type);
      rec.Db_Guy_diam = static_cast<float>(grid.NumberRC(r, 2));
      rec.Db_Guy_strength = static_cast<float>(grid.NumberRC(r, 3));
      rec.Db_Guy_weight = static_cast<float>(grid.NumberRC(r, 4));
      rec.Db_Guy_area = static_cast<float>(grid.NumberRC(r, 5));
      rec.Db_Guy_emod = storedModulus(grid.NumberRC(r, kFirstModulus));
      rec.Db_Guy_prestr_emod = storedModulus(grid.NumberRC(r, kSecondModulus));
      rec.Db_Guy_thexp = static_cast<float>(grid.NumberRC(r, kThermal));
    }
  }
  std::string bytes = refdb::encodeGuyRecords(records);
  // An empty sheet gives no bytes, hence no header to overwrite; otherwise the state replaces the
  // first four bytes.
  if (!bytes.empty()) std::memcpy(bytes.data(), &state, sizeof state);  // little-endian, as the files are
  return refdb::saveDatabase(platform::ToPath(path).native(), bytes);
}

void ReadGuyDBFile(Workbook& grid, const std::string& path, std::int32_t& state, Prompter& prompter) {
  const platform::WholeFile file = platform::ReadWholeFile(platform::ToPath(path), General::kGuyDatabase);
  const std::optional<std::string>& bytes = file.bytes;
  // The early return leaves the sheet, its selection and state untouched; an empty file skips the
  // filling but still moves the selection to the first cell.
  if (!bytes) {
    prompter.tell("File " + path + " " + (file.refusal.empty() ? "is not found" : file.refusal), {},
                  PromptIcon::Exclamation);
    return;
  }
  if (!bytes->empty()) {
    if (bytes->size() >= sizeof state) std::memcpy(&state, bytes->data(), sizeof state);
    const std::vector<g_structures::GuyDBRecord> records = refdb::decodeGuyRecords(*bytes);
    const auto rows = static_cast<std::int32_t>(records.size());
    // Each record's row as shown, filled in the order the sheet's sort gives.
    struct ShownGuy {
      std::array<double, 4> singles;
      double thermal;
    };
    std::vector<ShownGuy> shown(records.size());
    std::vector<RowKeys> keys(records.size());
    // The keys use the shown values, not the raw singles, so the order matches what a sort of the
    // filled sheet would see: a single 0.1 is really about 0.10000000149 and enters the sheet as
    // 0.1.
    for (std::size_t i = 0; i < records.size(); ++i) {
      const g_structures::GuyDBRecord& rec = records[i];
      const std::array<float, 4> singles{rec.Db_Guy_diam, rec.Db_Guy_strength, rec.Db_Guy_weight, rec.Db_Guy_area};
      for (std::size_t k = 0; k < singles.size(); ++k)
        shown[i].singles[k] = shownGuyValue(singles[k], static_cast<std::int32_t>(k) + 2);
      shown[i].thermal = shownGuyValue(rec.Db_Guy_thexp, kThermal);
      // strnlen, since a type that fills its field has no closing zero; Trim takes off the padding
      // blanks.
      keys[i] = {VB::Trim(std::string_view(rec.Db_Guy_type, strnlen(rec.Db_Guy_type, sizeof rec.Db_Guy_type))),
                 shown[i].singles[0], shown[i].singles[1]};
    }
    const std::vector<std::size_t> order = RowOrder(keys);
    SetRecordRows(grid, rows);
    std::array<CellValue, kGuyColumns> row;
    for (std::int32_t r = 1; r <= rows; ++r) {
      const std::size_t i = order[static_cast<std::size_t>(r - 1)];
      // The text can be moved out because RowOrder is done with it and order names each record
      // once. One row array serves all guys, as its eight cells are set anew each time.
      row[0] = std::move(keys[i].text);
      for (std::size_t k = 0; k < 4; ++k) row[k + 1] = shown[i].singles[k];
      row[kFirstModulus - 1] = static_cast<double>(records[i].Db_Guy_emod);
      row[kSecondModulus - 1] = static_cast<double>(records[i].Db_Guy_prestr_emod);
      row[kThermal - 1] = shown[i].thermal;
      grid.SetRowValues(r, kGuyType, row);
    }
    std::array<std::string, kGuyColumns - 1> formats;
    for (std::int32_t c = 2; c <= kGuyColumns; ++c) formats[static_cast<std::size_t>(c - 2)] = GuyColumnFormat(c);
    // One call formats columns 2 to 8; with no records the rows would run from 1 to 0, so it is
    // skipped.
    if (rows > 0) grid.SetColumnNumberFormats(1, rows, 2, formats);
  }
  grid.SetSelection(1, 1, 1, 1);
}

void LoadGuyDBFiles(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialState,
                    std::int32_t& metricState, Prompter& prompter) {
  std::int32_t* states[] = {&imperialState, &metricState};
  for (std::int32_t sheet : {1, 2}) {
    grid.SetSheet(sheet);
    // Starts at 0 for each sheet, so a mark from an earlier load does not survive a missing file.
    std::int32_t state = 0;
    ReadGuyDBFile(grid, guyFile(userAppDir, sheet), state, prompter);
    *states[sheet - 1] = state;
  }
  grid.SetSheet(1);
}

bool SaveGuyDBFiles(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialState,
                    std::int32_t& metricState) {
  const std::int32_t shown = grid.Sheet();
  std::int32_t* states[] = {&imperialState, &metricState};
  bool saved = true;
  for (std::int32_t sheet : {1, 2}) {
    grid.SetSheet(sheet);
    // A failure on one sheet does not stop the other, so after a false result one file may be new
    // and the other old.
    if (WriteGuyDBFile(grid, guyFile(userAppDir, sheet), 0)) *states[sheet - 1] = 0;
    else saved = false;
  }
  grid.SetSheet(shown);
  return saved;
}
