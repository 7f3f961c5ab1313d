// What the table commands of a project window (row commands, undo and redo, the change of units)
// ask of the program around the window: the main window's menus, toolbars, popup and wait
// dialog, the grids' end-of-edit handling, the split view and the input checks. The program wires
// these to the main window, the grid editing and the checks; tests script them.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class dlgWait;

// A cell a paste wrote, with its text: the end-of-edit check gives back the text to enter (a text
// column's with its apostrophe) or its verdict against it.
struct PastedEntry {
  std::int32_t Row = 0, Col = 0;
  std::string Text;
  // NotANumber: no number of its column's kind; Failed: the check itself failed (and said so).
  enum Outcome { Entered, NotANumber, Failed } Verdict = Entered;
};

class TableCommandHost {
public:
  virtual ~TableCommandHost() = default;

  // ---- main window ----
  // A menu item ("mnuGridSort", "mnuEditUnDo", the menus "mnuEdit" and "mnuGrid") by name.
  virtual void SetMenuItemEnabled(std::string_view item, bool enabled) = 0;
  virtual void SetMenuItemVisible(std::string_view item, bool visible) = 0;
  // A toolbar button ("cMainToolbar" or "cBrvrecToolbar", key "undo" or "redo").
  virtual void SetToolbarButtonEnabled(std::string_view toolbar, std::string_view key, bool enabled) = 0;
  // Shows the grid popup mnuGrid at the pointer.
  virtual void ShowGridPopup() = 0;
  // frmMain.EnableMenus: the menus and toolbar buttons for the active project window.
  virtual void EnableMenus() = 0;
  // frmMain.CommentWholeLine: marks the rows of the first selected range of the grid used last as
  // comment rows; with takeUndo a snapshot is taken first.
  virtual void CommentWholeLine(bool takeUndo) = 0;
  // The progress window, owned by the main window.
  virtual dlgWait& Wait() = 0;
  virtual void Beep() = 0;
  // The user application folder, which holds the transmission-line catalogues.
  virtual std::string UserAppDir() const = 0;

  // ---- grid editing ----
  // The end-of-edit handling of the grid's current cell, as if the text had been typed.
  virtual void BookEndEdit(Workbook& grid, std::string& editText, bool& cancel) = 0;
  // The same for the cells a paste wrote into the grid's current sheet, without moving the grid's
  // cursor and without telling an entry refused: the paste tells its refusals once.
  virtual void CheckPastedEntries(Workbook& grid, std::vector<PastedEntry>& entries) = 0;

  // ---- project window ----
  // Keeps the two panes of the split view on one workbook when they show one table.
  virtual void SynchronizeWork() = 0;
  // The Tag of a view button of the table views (2 calculated loads, 3 analysis results): "1"
  // while its view is on show; selecting it shows that view again.
  virtual std::string TblViewTag(std::int16_t index) const = 0;
  virtual void SelectTblView(std::int16_t index) = 0;

  // ---- input checks ----
  virtual bool CheckAllTbls(bool writeToFile, bool showMessages, bool tableCheck, bool calcCheck) = 0;
  // One table, load case 0 for a project-wide one.
  virtual void CheckTbl(std::int16_t loadCase, std::string_view title) = 0;
};
