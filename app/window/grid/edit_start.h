// Whether a grid cell may enter in-cell editing: locked columns, column 3 of the antenna tables,
// the gust factor while the standard computes it; the comment column goes to the comment dialog
// and the pictures column to the attachments window. Also the double click that starts an edit.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>

class frmPelmora;
class GridHost;
void BookStartEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                   bool& Cancel);
void BookDblClick(frmPelmora& win, GridHost& host, Workbook& grid, std::int32_t row, std::int32_t col);
// The column whose heading in the sheet's last heading row is two blanks: the row's pictures.
bool IsPicturesColumn(const Workbook& grid, std::int32_t col);

// The StartEdit handlers: the main pane's grids take an undo snapshot first; the split pane's go
// straight to the rules.
void GridStartEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                   bool& Cancel);
