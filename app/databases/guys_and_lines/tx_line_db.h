// The transmission-line database editor: the database grid (sheet 1 imperial, sheet 2 metric), the
// entry row and their checks. A window shows it and hands it the grids' events; the grids' own side of
// an edit (writing the accepted text) is EnterBook and EnterEntry.
#pragma once

#include "find_dlg.h"
#include "sheet_printout.h"
#include "text_helpers.h"
#include "workbook.h"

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
// Removes the whole rows of every selected range of the shown sheet, whatever their number and order;
// the row count drops by the rows removed and never below 1, so an emptied sheet keeps one blank row.
void DeleteSelectedRows(Workbook& grid);
// Every row of the shown sheet goes; it keeps one blank row.
void DeleteEveryRow(Workbook& grid);

// The first row of the sheet (made the grid's current sheet) whose type is type exactly and whose
// nominal size equals size, both sides rounded to four decimals; size takes its rounded value. 0: none.
std::int32_t FindRowByKey(Workbook& grid, std::int32_t sheet, std::string_view type, double& size);
// Converts the number of one cell toward the units of sheet (1 imperial, else metric) by its column's
// factor: nominal size (unless the row's type is EW or WR), diameters, weight; other columns stay.
void ConvertCell(Workbook& grid, std::int32_t sheet, std::int32_t row, std::int32_t col);
// Selects in copy, as whole rows, the counterparts in its shown sheet of the rows selected in source;
// the number of rows selected (the copy's selection is left alone when it is 0).
std::int32_t SelectMatchingRows(const Workbook& source, Workbook& copy);

class TxLineDb : public FindOwner {
public:
  explicit TxLineDb(Prompter& prompter);

  Workbook Book, AddStuff;

  bool changes = false;
  std::int32_t ImperialMark = 0, MetricMark = 0;
  std::int32_t ShownSheet = 1;
  std::string UserAppDir;  // the folder of both database files
  bool EntryHasFocus = false, BookHasFocus = false;
  std::int32_t EntryErrCol = 0;
  // The other units copy: lines converted for the other sheet wait here until that sheet is shown.
  Workbook bkTemp;
  // The print-out of the shown sheet, and its page setup.
  Workbook bkPrint;
  PageSetup PrintSetup;
  CommonFunctions::AppIdentity App;  // named in the print-out's footer
  // Auto completion of the other unit system: on when the window opens.
  bool chbAutoComp = true;
  std::string chbAutoCompCaption = "Metric Database Auto Completion";
  bool ImperialSetVisible = false, MetricSetVisible = false;
  // Delete and Delete All, and editing the grid in place, need a line to act on.
  bool cmdDeleteEnabled = false, AllowInCellEditing = false;

  // What the window does for the logic: a beep for a refused key, the focus to a grid.
  std::function<void()> beep = [] {};
  std::function<void(Workbook&)> focus = [](Workbook&) {};

  void FilterKey(std::int16_t& key, const Workbook& grid);
  void Form_KeyPress(std::int16_t& key);

  void AddStuff_EndEdit(std::string& T, std::int16_t& cancel);
  void AddStuff_SelChange();
  bool CheckEntryRow(Workbook& grid);
  void InsertEntryRow();
  void AddInfo_Click();

  void Book_EndEdit(std::string& T, std::int16_t& cancel);
  bool CheckCell(const std::string& T);
  bool IsValidNumber(std::int16_t c, std::string_view T);
  bool IsDuplicateKey(std::string_view type, double size, std::int16_t skipRow);
  void CopyRoundDiameter(Workbook& grid, const std::string& T);
  // A change of the shown sheet: unit line, caption, buttons, then the lines pending for it move in.
  void Book_SelChange();
  // Shows a sheet through the sheet-change handling, as the user's switching does.
  void ShowSheet(std::int32_t sheet);

  // The find dialog's notifications; pFound is the dialog's result of its current search.
  void Book_Found(std::int32_t R, std::int32_t C, std::int32_t pFound);
  void Book_Replace(std::string& T, std::int32_t R, std::int32_t C, std::int16_t& action, std::int32_t pFound);

  // A text typed into the active cell: the end-of-edit handling, then the cell takes the text unless it
  // was refused. True when taken.
  bool EnterBook(std::string text);
  bool EnterEntry(std::string text);

  void UpdateButtons();
  // The window became active: the sheet of the active project's units ("M": sheet 2) is shown; with no
  // project window the shown sheet stays.
  void Form_Activate(const std::optional<std::string>& projectUnits);
  void cmdDelete_Click();
  void cmdDeleteAll_Click();
  // Load Defaults: the factory copy of the shown sheet's file replaces that sheet only.
  void cmdRestore_Click();
  // Builds the print-out of the grid's shown sheet in bkPrint and PrintSetup.
  void PrintDatabase(const Workbook& grid);

  // Save All: warns of empty sheets, asks when changed, then writes both files; the window stays open.
  void Done_Click();
  // Closing the window: cancel becomes 1 when it stays open (the question cancelled, or a failed save).
  void Form_Unload(std::int16_t& cancel);

  Workbook& FindGrid() override { return Book; }
  void FindFound(std::int32_t row, std::int32_t col, std::int32_t pFound) override { Book_Found(row, col, pFound); }
  void FindReplace(std::string& text, std::int32_t row, std::int32_t col, std::int16_t& action,
                   std::int32_t pFound) override {
    Book_Replace(text, row, col, action, pFound);
  }

private:
  void inputError(std::string_view text);
  void setShownMark();
  void warnEmptySheets();
  bool confirmed(std::string_view question);
  // Asks, then deletes the selected rows (or every row) of the shown sheet; No gives the grid the focus.
  void deleteRowsAsked(std::string_view question, bool everyRow);
  void LoadSheetFromFile(Workbook& grid, const std::string& path, std::int32_t& mark);
  void setChangedMarks();
  // Auto completion: the copy taken and its pending sheet chosen, an added line and an accepted edit
  // carried over converted, and the pending lines moved in when their sheet is shown.
  std::int32_t prepareOtherUnits();
  void propagateAdd();
  void propagateEdit(std::int32_t r0, std::int32_t c, const std::string& T);
  // The counterpart's row, or for none (0) a new last row of the pending sheet (row 1 when it is empty).
  std::int32_t rowForCounterpart(std::int32_t row);
  void transferOtherUnits();
  // A copy taken and not yet moved in: an emptied pending sheet still empties its sheet when shown.
  bool otherUnitsPending_ = false;
  bool saveAll();
  Prompter& prompter_;
};
