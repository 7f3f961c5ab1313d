// Removing the empty rows of the input tables before a data check.
#pragma once

#include "wait_dialog.h"
#include "workbook.h"

#include <cstdint>

class frmPelmora;

// Cleans every table sheet (sheet 2 on) of the project-wide workbook and of every load case's,
// stepping the wait dialog, which it opens without changing its message and leaves open. The
// grids keep showing the sheets they showed. Always false; errors reach the caller.
bool CleanEmptyRow_AllTbls(frmPelmora& win, dlgWait& wait);

// Removes the empty data rows of the sheet, which becomes active, but always keeps one data row.
// The number of rows removed; -1 for a protected sheet (left as it is) and after an error, which
// shows the standard message.
std::int16_t CleanEmptyRow_Tbl(frmPelmora& win, Workbook& book, std::int32_t sheet);
