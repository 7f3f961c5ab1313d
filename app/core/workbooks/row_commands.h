// The grid popup of the project window's tables and the row commands the window carries out
// itself: append a blank row, clear the table, delete the selected rows, the keys that add a row
// or take an undo snapshot, and the county values of the wind-loading table. Every command acts
// on the grid used last.
#pragma once

#include "workbook.h"

#include <cstdint>

class frmPelmora;
class TableCommandHost;

// The main pane's grid (its load-case grid on tab 1) when it was used last, else the split pane's.
Workbook& GridUsedLast(frmPelmora& win);

// The grid a command on the user's current row or cell acts on: the grid used last, while the
// user sees a cell current in it (none is after a click beside the cells) and neither that cell
// nor a selected range reaches into the table's heading rows, which no row command moves or
// writes. None otherwise, and the command does nothing.
Workbook* RowCommandGrid(frmPelmora& win);

// What a change of a table's cells or rows leaves of the run state: saved, checked, calculated and
// analysed no longer hold; the change is counted.
void ClearTableChangeFlags(frmPelmora& win);

// Sets the visibility and enabled state of the popup's items for the table on screen, and
// disables the Edit menu and the popup while the grid is protected.
void EnabledPopUpMenuItems(frmPelmora& win, TableCommandHost& host);

// Adds a row unless the last row is blank already.
void AddNewLineMenuClick(frmPelmora& win, TableCommandHost& host);
// Takes a snapshot and appends a row, except to the tables of one row.
void AddNewLine(frmPelmora& win, TableCommandHost& host, Workbook& Book);
// The same for count rows in one step, as many appends of one row leave the table: the grids are
// laid out once, and the cursor goes once to column 1 of the new last row.
void AddNewLines(frmPelmora& win, TableCommandHost& host, Workbook& Book, std::int32_t count);

// Empties the table, after the question when isShowMsg (and then with a snapshot); a protected
// grid is left alone.
void DeleteAllMenuClick(frmPelmora& win, TableCommandHost& host, bool isShowMsg = true);
// Deletes the selected data rows after the question, with a snapshot; nothing while the user sees
// no cell current.
void DeleteSelectedMenuClick(frmPelmora& win, TableCommandHost& host);
// Deletes exactly the selected data rows of the active sheet, whatever the number and order of
// the ranges; the table keeps at least one data row.
void DeleteSel(frmPelmora& win, Workbook& MyBook);

bool isTableEmpty(frmPelmora& win);

// A press below the last row, under column col: the table's new row is current there, as Down on
// the last row gives it (a row appended below one that holds data; an empty last row as it is).
void PressBelowRows(frmPelmora& win, TableCommandHost& host, Workbook& Book, std::int32_t col);
// Keys of a grid before the grid acts on them: Tab, Right, Enter or Down at the end of the table
// add a row (a blank last row only beeps), Delete takes a snapshot, the context-menu key shows
// the popup. A key code set to 0 is not acted on by the grid.
void KeyDown(frmPelmora& win, TableCommandHost& host, Workbook& Book, std::int16_t& KeyCode,
             std::int16_t& Shift);

// The county values into the current cell of the grid that raised the popup (of RowCommandGrid);
// -1 means none.
void GetVminClick(frmPelmora& win);
void GetVmaxClick(frmPelmora& win);
void GetViminClick(frmPelmora& win);
void GetVimaxClick(frmPelmora& win);
void GetTiminClick(frmPelmora& win);
void GetTimaxClick(frmPelmora& win);
