// The find and replace dialog of the database editors: it decides where a search over the owner's grid
// starts, in which order the sheet is searched and when to stop; the owner answers its notifications.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class Prompter;
class Workbook;

class FindOwner {
public:
  virtual ~FindOwner() = default;
  virtual Workbook& FindGrid() = 0;
  // A cell found; pFound is the dialog's result of this search.
  virtual void FindFound(std::int32_t row, std::int32_t col, std::int32_t pFound) = 0;
  // A replacement offered for a cell; action 2 refuses it.
  virtual void FindReplace(std::string& text, std::int32_t row, std::int32_t col, std::int16_t& action,
                           std::int32_t pFound) = 0;
};

// A found cell made the grid's active cell and brought into view: the first shown row follows the
// editors' rule (the found row at most rowsBelowTop below it, never above it), and the grid's window
// then scrolls as far as its own height needs.
void ShowFoundCell(Workbook& grid, std::int32_t row, std::int32_t col, std::int32_t rowsBelowTop);

class FindDlg {
public:
  // The owner is the editor whose window opened the dialog; without one the buttons do nothing.
  FindDlg(Prompter& prompter, FindOwner* owner);
  virtual ~FindDlg() = default;
  FindDlg(const FindDlg&) = delete;
  FindDlg& operator=(const FindDlg&) = delete;

  std::string txtFindWh, txtRaplaceWith;
  bool replaceShown = false;  // lbRaplaceWith, txtRaplaceWith and cmdReplaceAll
  std::int32_t cbSearchBy = 0;  // 0 "ByRows", 1 "By Columns"
  bool chMatchCase = false;
  std::int32_t pFound = 0, pReplace = 0;

  void txtFindWh_Change();
  // Find Next: a search step over the owner's grid, messages on.
  virtual void cmdFind_Click();
  // True when this click showed the replace part (its text box then takes the focus).
  bool Command1_Click();
  void cmdReplaceAll_Click();

  void FindNext(Workbook& grid, bool showMessage);
  void ReplaceOne(Workbook& grid);
  void ReplaceAll(Workbook& grid);
  static bool IsNotNumber(std::string_view text);

private:
  std::string searchText() const;
  std::int32_t options() const;
  void replaceActiveCell(Workbook& grid);

  Prompter& prompter_;
  FindOwner* owner_;
  bool newSearch_ = true;
  std::pair<std::int32_t, std::int32_t> found_{0, 0};
};
