// The events of the project window's four table grids and where they go: which pane is in use
// and which workbook objects follow it, the focus flags, the right-button menu and its database
// requests, the scroll, and the hand-over to the edit, key and selection handling.
#pragma once

#include "workbook.h"

#include <cstdint>

class frmPelmora;
class GridHost;

// The grid's control name (bkGenTbls, bkLCTbls, bkGenSplit, bkLCSplit) that its event handlers
// carry.
const char* GridName(const frmPelmora& win, const Workbook& grid);

void GridGotFocus(frmPelmora& win, GridHost& host, Workbook& grid);
void GridLostFocus(frmPelmora& win, GridHost& host, Workbook& grid);
// The click; bkGenTbls also shows the column's help.
void GridClick(frmPelmora& win, GridHost& host, Workbook& grid, std::int32_t row, std::int32_t col);
// The right mouse button; row and col are the cell under the pointer (0 outside the cells). On
// bkGenTbls a cell outside the selection becomes the active one and a protected sheet opens no
// menu.
void GridRightButton(frmPelmora& win, GridHost& host, Workbook& grid, std::int32_t row, std::int32_t col);
// The scroll of bkGenTbls or bkLCTbls.
void topLeftChanged(frmPelmora& win, GridHost& host, Workbook& grid);
// The end of an edit on any grid, as its handler passes it.
void GridEndEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString, bool& Cancel);
// The keys of any grid before it acts on them (the table commands' KeyDown).
void GridKeyDown(frmPelmora& win, GridHost& host, Workbook& grid, std::int16_t& KeyCode, std::int16_t& Shift);
// The selection change of any grid.
void GridSelChange(frmPelmora& win, GridHost& host, Workbook& grid);
