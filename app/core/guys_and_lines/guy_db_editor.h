// The guy database editor: sheet 1 the imperial guys (guyinfoI.db), sheet 2 the metric ones
// (guyinfoM.db), the add row and their checks. A window shows it and hands it the grids' events; the
// grids' own side of an edit (writing the accepted text) is EnterBook and EnterEntry.
#pragma once

#include "find_dlg.h"
#include "unit_sheets_editor.h"

#include <cstdint>
#include <string>
#include <string_view>

// The guys' key: type (column 1) and diameter (column 2); their conversion factors and order.
extern const UnitSheetsKey kGuyKey;

// The first row of the sheet (made current) whose type is type exactly and whose diameter equals the
// diameter, both rounded to four decimals; 0: none.
std::int32_t FindGuyRow(Workbook& grid, std::int32_t sheet, std::string_view type, double diameter);
// Converts columns 2 to 7 of a cell toward the units of the target sheet (2 multiplies, 1 divides).
void ConvertCellUnits(Workbook& grid, std::int32_t sheet, std::int32_t row, std::int32_t col);

class Form3 : public UnitSheetsEditor {
public:
  explicit Form3(Prompter& prompter);

  // The names of this window for the base's state.
  bool& DataChanged = changes;
  std::int32_t& ImperialState = ImperialMark;
  std::int32_t& MetricState = MetricMark;
  std::int32_t& LastSheet = ShownSheet;
  std::int32_t AddRowRefocusColumn = 0;
  bool& AddRowHasFocus = EntryHasFocus;
  bool& GridHasFocus = BookHasFocus;

  void FilterKey(std::int16_t& key, const Workbook& grid) override;

  void AddStuff_EndEdit(std::string& T, std::int16_t& cancel) override;
  void AddStuff_SelChange() override;
  // The Add command's checks of the add row; a failure selects its cell and focuses the row.
  bool CheckAddRow();
  void LoadStuff();
  void AddInfo_Click() override;

  bool CheckEntryValue(const std::string& T, std::int32_t col);
  bool IsNumberEntry(std::int32_t col, std::string_view T);
  void Book_EndEdit(std::string& T, std::int16_t& cancel) override;

  // Builds the print-out of the grid's shown sheet in bkPrint and PrintSetup.
  void PrintSheet(const Workbook& grid);
  void PrintShown() override { PrintSheet(Book); }

protected:
  void readSheet(Workbook& grid, const std::string& path, std::int32_t& mark) override;
  void readSheets() override;
  bool writeSheets() override;
};
