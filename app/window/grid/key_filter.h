// The characters a table grid accepts: the window's preview upper-cases a text column (column 6
// of a Canadian WIND LOADING sheet takes digits and R only), leaves number columns to the end of
// the edit, and keeps a character typed into the comment or pictures column for the comment
// dialog; the grid's own handler keeps the comment column free of typing, copies on Ctrl+C and
// swallows Ctrl+Y and Ctrl+Z. A key set to 0 is dropped.
#pragma once

#include "workbook.h"

#include <cstdint>

class frmPelmora;
class GridHost;

void FilterCellKey(frmPelmora& win, GridHost& host, std::int16_t& KeyAscii, Workbook& grid);
void BookKeyPress(frmPelmora& win, GridHost& host, Workbook& grid, std::int16_t& KeyAscii);
// The window's key preview: the filter for each grid that has the focus.
void Form_KeyPress(frmPelmora& win, GridHost& host, std::int16_t& KeyAscii);
// The KeyPress handler of a grid; that of bkGenTbls shows its errors.
void GridKeyPress(frmPelmora& win, GridHost& host, Workbook& grid, std::int16_t& KeyAscii);
