// What the pop-up windows beside the table grids need of the main window and the grid editing:
// the active project window and its end-of-edit handler, through which a picked code is validated
// and stored exactly as a typed entry. The main window wires it; tests use a recording host.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>

class frmPelmora;

class PickerHost {
public:
  virtual ~PickerHost() = default;
  // The active project window; none while no project window is open (OpenPrjCount 0).
  virtual frmPelmora* ActiveProject() = 0;
  // The window's BookEndEdit on one of its grids, arguments by reference as the handler takes them.
  virtual void BookEndEdit(frmPelmora& win, Workbook& grid, std::string& editText,
                           std::int16_t& cancel) = 0;
};

// The grid a pick goes to: the main pane's project-wide grid when the pane clicked last is the
// main one (LastClicked 1), else the split pane's.
Workbook& PickTargetGrid(frmPelmora& win);

// Enters a text into the grid's active cell as if typed: the text becomes the cell's, the window's
// end-of-edit handler gets it with a cancel flag of 0, and the cancel it hands back is not looked at.
void EnterIntoActiveCell(PickerHost& host, frmPelmora& win, Workbook& grid, const std::string& text);
