// The transmission-line database editor: the database grid (sheet 1 imperial, sheet 2 metric), the
// entry row and their checks. A window shows it and hands it the grids' events; the grids' own side of
// an edit (writing the accepted text) is EnterBook and EnterEntry.
#pragma once

#include "find_dlg.h"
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
  // Auto completion of the other unit system is not built yet: the box stays off and disabled.
  bool chbAutoComp = false;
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
  void Book_SelChange();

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
  bool saveAll();
  Prompter& prompter_;
};
