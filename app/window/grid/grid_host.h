// What the grid editing of a project window asks of the program around it: the input check of
// one cell, the comment dialog and the attachments window shown modally, the main window's grid
// menu and its database requests, the status bar and the click and selection bodies, the grid
// controls on screen (focus, copy, cell positions, the list button and the picture mark). The
// program wires these to the checks, the dialogs and the windows; tests script them.
#pragma once

#include "table_command_host.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class dlgComment;
class Speller;
class SpellingPrompt;

// A cell's place on its grid, in twips relative to the grid.
struct GridCellRect {
  std::int32_t x = 0, y = 0, w = 0, h = 0;
};

class GridHost {
public:
  virtual ~GridHost() = default;

  // The table commands' host (menus, popup, beep, undo snapshots).
  virtual TableCommandHost& Commands() = 0;

  // ---- input checks ----
  // The value check of one cell with both flags set: true when the value passes; msg " " or
  // "ERROR: " + text + two blanks.
  virtual bool CheckCellValue(const CellValue& value, std::string_view title, const TblInfo& info,
                              Workbook& book, std::int16_t sheet, std::int32_t row,
                              std::int16_t col, std::string& msg) = 0;
  // The value checks of many cells of one table one after another, its values unchanged between
  // them (a paste's, once every cell is written): each as CheckCellValue checks it. The title and
  // the book must outlive the check.
  using CellCheck = std::function<bool(const CellValue& value, std::int32_t row, std::int16_t col, std::string& msg)>;
  virtual CellCheck TableCheck(std::string_view title, const TblInfo& info, Workbook& book, std::int16_t sheet) {
    return [this, title, &info, &book, sheet](const CellValue& value, std::int32_t row, std::int16_t col,
                                              std::string& msg) {
      return CheckCellValue(value, title, info, book, sheet, row, col, msg);
    };
  }

  // ---- dialogs, modal, owned by the main window ----
  virtual void ShowComment(dlgComment& dlg) = 0;
  // The comment dialog's spelling check; none when no dictionary is installed.
  virtual const Speller* CommentSpeller() = 0;
  virtual SpellingPrompt* CommentSpellingPrompt() = 0;
  // The "Project Attachments" window over a row's picture list; returns the list it leaves.
  virtual std::string EditPictures(std::string_view projectName, std::string_view workspace,
                                   std::string_view allPics) = 0;

  // ---- main window ----
  // The grid menu's requests "Add to Antenna DB" (dbType 1) and "Add to Antenna Mount DB" (2):
  // true when raised; the request is cleared by the call.
  virtual bool TakeAddToDbRequest(std::int16_t dbType) = 0;
  // Adds the selected rows of the grid to the antenna (1) or antenna-mount (2) database.
  virtual void addDAtoAntennaDB(Workbook& grid, std::int16_t dbType) = 0;
  // The help panel for a column of a table.
  virtual void LoadHelpForTable(std::string_view title, std::int16_t col, std::string_view standard) = 0;

  // ---- selection and clicks ----
  virtual void BookClick(Workbook& grid, std::int32_t row, std::int32_t col) = 0;
  virtual void BookSelChange(Workbook& grid) = 0;
  virtual void ShowCellPosition(Workbook& grid) = 0;
  virtual void ShowCellNote(Workbook& grid) = 0;

  // ---- the grid controls ----
  virtual void SetGridFocus(Workbook& grid) = 0;
  // Ends the grid's in-cell edit, committing its text.
  virtual void EndInCellEdit(Workbook& grid) = 0;
  virtual void CopySelection(Workbook& grid) = 0;
  // Starts an in-cell edit that keeps the text, the caret in the cell, arrows inside the edit.
  virtual void StartInCellEdit(Workbook& grid) = 0;
  virtual bool CellRect(Workbook& grid, std::int32_t row, std::int32_t col, GridCellRect& rect) = 0;
  // The in-cell list button.
  virtual bool ListButtonVisible() = 0;
  virtual void HideListButton() = 0;
  // The picture mark over the pictures column; positions in twips on the window.
  virtual GridCellRect PictureMark() = 0;
  virtual void ShowPictureMark(std::int32_t left, std::int32_t top) = 0;
  virtual void HidePictureMark() = 0;
  // The main tab control's left and top on the window, in twips.
  virtual GridCellRect TabMainRect() = 0;
};
