// What the two reference database editors share: one grid of two sheets (1 imperial, 2 metric) and an
// entry row, the commands on the shown sheet (Delete, Delete All, Load Defaults, Save All, closing),
// the changes flag and the sheets' marks, and the auto completion that carries every added or edited
// row, converted, into the other sheet through the other units copy. An editor tells it its columns
// and texts and how its files are read and written.
#pragma once

#include "find_dlg.h"
#include "prompter.h"
#include "sheet_printout.h"
#include "text_helpers.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Removes the whole rows of every selected range of the shown sheet, whatever their number and order;
// the row count drops by the rows removed and never below 1, so an emptied sheet keeps one blank row.
void DeleteSelectedRows(Workbook& grid);
// Every row of the shown sheet goes; it keeps one blank row.
void DeleteEveryRow(Workbook& grid);

// How an editor's rows are keyed and converted.
struct UnitSheetsKey {
  std::int32_t TypeCol, SizeCol;
  // The factor of a column toward the units of sheet for a row of that type; 0 leaves it alone.
  double (*Factor)(std::int32_t sheet, std::int32_t col, std::string_view type);
  void (*Sort)(Workbook& grid);
};

// The first row of the sheet (made the grid's current sheet) whose type is type exactly and whose
// size equals size, both sides rounded to four decimals; size takes its rounded value. 0: none.
std::int32_t FindKeyRow(const UnitSheetsKey& key, Workbook& grid, std::int32_t sheet, std::string_view type,
                        double& size);
// Converts the number of one cell toward the units of sheet by its column's factor.
void ConvertKeyedCell(const UnitSheetsKey& key, Workbook& grid, std::int32_t sheet, std::int32_t row,
                      std::int32_t col);
// Selects in copy, as whole rows, the counterparts in its shown sheet of the rows selected in source;
// the number of rows selected (the copy's selection is left alone when it is 0).
std::int32_t SelectMatchingRows(const UnitSheetsKey& key, const Workbook& source, Workbook& copy);

// A heading cell of the print-out: its text on the imperial and on the metric sheet (none: the same),
// and its alignment (0 keeps the grid's).
struct PrintHeading {
  std::int32_t row, col;
  const char* imperial;
  const char* metric;
  std::int16_t align;
};
struct PrintoutLayout {
  std::span<const PrintHeading> Headings;  // of the three heading rows
  bool WidenLastColumn;                    // half as wide again
  bool HeadingColumnLines;                 // a line right of each heading column from column 2 on
};

struct UnitSheetsTexts {
  const char* DeleteAllQuestion;
  const char* EmptyMessages[2];  // of sheet 1 and sheet 2
  PromptIcon EmptyIcon;
  const char* FactoryFiles[2];
  const char* SaveFailed;  // followed by the folder
  std::int32_t FoundRowsBelowTop;  // a found cell lies at most so many rows below the top one
};

class UnitSheetsEditor : public FindOwner {
public:
  UnitSheetsEditor(Prompter& prompter, const UnitSheetsKey& key, const UnitSheetsTexts& texts, std::int32_t columns);
  virtual ~UnitSheetsEditor() = default;
  UnitSheetsEditor(const UnitSheetsEditor&) = delete;
  UnitSheetsEditor& operator=(const UnitSheetsEditor&) = delete;

  Workbook Book, AddStuff;
  // The other units copy: rows converted for the other sheet wait here until that sheet is shown.
  Workbook bkTemp;
  // The print-out of the shown sheet, and its page setup.
  Workbook bkPrint;
  PageSetup PrintSetup;
  CommonFunctions::AppIdentity App;  // named in the print-out's footer

  bool changes = false;
  std::int32_t ImperialMark = 0, MetricMark = 0;  // 2: the sheet differs from its file
  std::int32_t ShownSheet = 1;
  std::string UserAppDir;  // the folder of both files
  // Auto completion of the other unit system: on when the window opens.
  bool chbAutoComp = true;
  std::string chbAutoCompCaption = "Metric Database Auto Completion";
  bool ImperialSetVisible = false, MetricSetVisible = false;
  // Delete and Delete All, and editing the grid in place, need a row to act on.
  bool cmdDeleteEnabled = false, AllowInCellEditing = false;

  bool EntryHasFocus = false, BookHasFocus = false;  // which grid has the keyboard focus

  // What the window does for the logic: a beep for a refused key, the focus to a grid.
  std::function<void()> beep = [] {};
  std::function<void(Workbook&)> focus = [](Workbook&) {};

  // Opening the window: both files of the folder read into their sheets, sheet 1 shown.
  void Form_Load(const std::string& userAppDir, const CommonFunctions::AppIdentity& app);
  void UpdateButtons();
  // A change of the shown sheet: unit line, caption, then the rows pending for it move in, then the
  // buttons (so that rows just moved in can be deleted).
  void Book_SelChange();
  // Shows a sheet through the sheet-change handling, as the user's switching does.
  void ShowSheet(std::int32_t sheet);
  // The window became active: the sheet of the active project's units ("M": sheet 2) is shown; with no
  // project window the shown sheet stays.
  void Form_Activate(const std::optional<std::string>& projectUnits);
  void cmdDelete_Click();
  // The shown sheet's mark becomes 2 whatever the auto completion, so that its print-out says so.
  void cmdDeleteAll_Click();
  // Load Defaults: the factory copy of the shown sheet's file replaces that sheet only.
  void cmdRestore_Click();
  // Save All: warns of empty sheets (showing each moves in its pending rows), asks when changed, then
  // writes both files; the window stays open.
  void Done_Click();
  // Closing the window: cancel becomes 1 when it stays open (the question cancelled, or a failed save).
  void Form_Unload(std::int16_t& cancel);

  // Add: the entry row, checked, becomes a row of the shown sheet.
  virtual void AddInfo_Click() = 0;
  // A selection change of the entry row: back to a column whose text was cut.
  virtual void AddStuff_SelChange() = 0;
  // The print-out of the shown sheet in bkPrint and PrintSetup.
  virtual void PrintShown() = 0;

  // A key typed into a grid, by the grid's active column: changed, or 0 when refused (with a beep).
  virtual void FilterKey(std::int16_t& key, const Workbook& grid) = 0;
  // The window sees every key first: the filter of the grid that has the focus.
  void Form_KeyPress(std::int16_t& key);

  // The end of an edit of the grid and of the entry row: T may be changed, cancel 1 refuses it.
  virtual void Book_EndEdit(std::string& T, std::int16_t& cancel) = 0;
  virtual void AddStuff_EndEdit(std::string& T, std::int16_t& cancel) = 0;
  // A text typed into the active cell: the end-of-edit handling, then the cell takes the text unless it
  // was refused. True when taken.
  bool EnterBook(std::string text);
  bool EnterEntry(std::string text);

  // The find dialog's notifications; pFound is the dialog's result of its current search. A replaced
  // type goes in capitals, as typed ones do, and then through the end of an edit.
  void Book_Found(std::int32_t R, std::int32_t C, std::int32_t pFound);
  void Book_Replace(std::string& T, std::int32_t R, std::int32_t C, std::int16_t& action, std::int32_t pFound);
  Workbook& FindGrid() override { return Book; }
  void FindFound(std::int32_t row, std::int32_t col, std::int32_t pFound) override { Book_Found(row, col, pFound); }
  void FindReplace(std::string& text, std::int32_t row, std::int32_t col, std::int16_t& action,
                   std::int32_t pFound) override {
    Book_Replace(text, row, col, action, pFound);
  }

protected:
  // The sheet's rows from a file; mark takes its header.
  virtual void readSheet(Workbook& grid, const std::string& path, std::int32_t& mark) = 0;
  // Both files of UserAppDir into their sheets, setting the marks.
  virtual void readSheets() = 0;
  // Both sheets into their files, setting the marks; false when either could not be written.
  virtual bool writeSheets() = 0;

  // The print-out of the grid's shown sheet in bkPrint, under that name, and its page setup: the data
  // framed, three heading rows repeated on every page, the sheet's name and the page number above, the
  // program and its maker below, and whether the sheet differs from its file.
  void buildPrintout(const Workbook& grid, const std::string& sheetName, const PrintoutLayout& layout);
  void inputError(std::string_view text);
  // The entry row gets the focus at that column unless it is 0; whether it did.
  bool returnToEntryColumn(std::int32_t column);
  // The key unless it passes: refused with a beep.
  void refuseUnless(bool passes, std::int16_t& key);
  // Empties the grid's shown sheet and reads a file into it (a missing one is told, the sheet stays
  // empty); mark takes its header. The Tx-Line editor's name; the guy editor's is ReloadSheetFromFile.
  void LoadSheetFromFile(Workbook& grid, const std::string& path, std::int32_t& mark);
  void ReloadSheetFromFile(Workbook& grid, const std::string& path, std::int32_t& mark) {
    LoadSheetFromFile(grid, path, mark);
  }
  bool confirmed(std::string_view question);
  void setShownMark();
  // A change carried into the other sheet as well marks both.
  void setChangedMarks();
  // The entry row's line into the other units copy.
  void propagateAdd();
  // An accepted edit of cell (r0, c), new text T, before the grid takes it.
  void propagateEdit(std::int32_t r0, std::int32_t c, const std::string& T);
  Prompter& prompter_;
  const UnitSheetsKey& key_;

private:
  std::int32_t prepareOtherUnits();
  // The counterpart's row, or for none (0) a new last row of the pending sheet (row 1 when it is empty).
  std::int32_t rowForCounterpart(std::int32_t row);
  double sizeFactor(std::string_view type, std::int32_t sheet) const;
  void transferOtherUnits();
  void warnEmptySheets();
  bool saveAll();
  // Asks, then deletes the selected rows (or every row) of the shown sheet; No gives the grid the focus.
  void deleteRowsAsked(std::string_view question, bool everyRow);
  const UnitSheetsTexts& texts_;
  // A copy taken and not yet moved in: an emptied pending sheet still empties its sheet when shown.
  bool otherUnitsPending_ = false;
};
