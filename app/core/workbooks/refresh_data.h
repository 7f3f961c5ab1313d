// Re-linking the window's workbook objects to the grids on screen.
#pragma once

class frmPelmora;

// The workbook object of the table set shown in the pane used last (the project-wide tables, or
// the current load case's when there is one) is attached again, through the scratch object, to
// the workbook of the grid that shows it; code reading the object then sees the grid's edits.
void RefreshData(frmPelmora& win);
