// The transmission-line database editor: the database grid (sheet 1 imperial, sheet 2 metric), the
// entry row and their checks. A window shows it and hands it the grids' events; the grids' own side of
// an edit (writing the accepted text) is EnterBook and EnterEntry.
#pragma once

#include "find_dlg.h"
#include "unit_sheets_editor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Prompter;

// The column letter of 1 to 8 ("A" to "H"), else the empty text.
std::string GetChar(std::int32_t n);
// Moves the active column off and back, so that the grid's view finishes an edit in progress.
void TryEndEdit(Workbook& grid);
// num cut to numOfDec decimals towards minus infinity: Truncate(-2.71828, 4) = -2.7183.
double Truncate(double num, double numOfDec);

// The lines' key: type (column 2) and nominal size (column 3); their conversion factors and order.
extern const UnitSheetsKey kTxLineKey;

// The first row of the sheet (made the grid's current sheet) whose type is type exactly and whose
// nominal size equals size, both sides rounded to four decimals; size takes its rounded value. 0: none.
std::int32_t FindRowByKey(Workbook& grid, std::int32_t sheet, std::string_view type, double& size);
// Converts the number of one cell toward the units of sheet (1 imperial, else metric) by its column's
// factor: nominal size (unless the row's type is EW or WR), diameters, weight; other columns stay.
void ConvertCell(Workbook& grid, std::int32_t sheet, std::int32_t row, std::int32_t col);

class TxLineDb : public UnitSheetsEditor {
public:
  explicit TxLineDb(Prompter& prompter);

  std::int32_t EntryErrCol = 0;

  void FilterKey(std::int16_t& key, const Workbook& grid) override;

  void AddStuff_EndEdit(std::string& T, std::int16_t& cancel) override;
  void AddStuff_SelChange() override;
  bool CheckEntryRow(Workbook& grid);
  void InsertEntryRow();
  void AddInfo_Click() override;

  void Book_EndEdit(std::string& T, std::int16_t& cancel) override;
  bool CheckCell(const std::string& T);
  bool IsValidNumber(std::int16_t c, std::string_view T);
  bool IsDuplicateKey(std::string_view type, double size, std::int16_t skipRow);
  void CopyRoundDiameter(Workbook& grid, const std::string& T);

  // Builds the print-out of the grid's shown sheet in bkPrint and PrintSetup.
  void PrintDatabase(const Workbook& grid);
  void PrintShown() override { PrintDatabase(Book); }

protected:
  void readSheet(Workbook& grid, const std::string& path, std::int32_t& mark) override;
  void readSheets() override;
  bool writeSheets() override;
};
