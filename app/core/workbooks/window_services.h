// Small services of the project window around its tables: the two panes of the split view on one
// workbook, the run-state flags, the mouse wheel, the comment mark
// of a record written to the loading file, scrolling a grid to its current cell, the data-row
// number of a sheet row, emptying the tables a tower type does not use, and the definition the
// unit conversion uses for a calculated-loads table.
#pragma once

#include "mouse_wheel.h"
#include "workbook.h"

#include <cstdint>
#include <string_view>

class frmPelmora;

// While the split pane shows: when both panes show the same sheet, the pane used last, the other
// pane and the table set's workbook object come to share the last pane's workbook, so that an
// edit in one pane shows in the other.
void SynchronizeWork(frmPelmora& win);

// The window's mouse-wheel target: over a grid (activeGrid) one row per notch; over any other
// control nothing.
void MouseWheel(GridRows* activeGrid, std::int32_t MouseKeys, std::int32_t Rotation,
                std::int32_t Xpos, std::int32_t Ypos);

// The seven flags, in the order the callers pass them (the window holds NotImporWasSaved first).
void GetTrackFlags(const frmPelmora& win, bool& WasSaved, bool& NotImporWasSaved, bool& HadDataCheck,
                   bool& DataIsOk, bool& HadLoadCalc, bool& LoadCalcIsOk, bool& HadAnalysisRun);
void SetTrackFlags(frmPelmora& win, bool WasSaved, bool NotImporWasSaved, bool HadDataCheck,
                   bool DataIsOk, bool HadLoadCalc, bool LoadCalcIsOk, bool HadAnalysisRun);

// After a row was written to the loading file (in the cable-network edition, EditionMode 2, to the
// cable-network file): a row in the comment colour marks the record written last as a comment.
// False when the mark could not be written, so that the writer does not report a save that lost
// its comment marks.
bool CommentLine(std::int32_t FontColor, std::int32_t EditionMode = 0);

// What the grid on screen tells of its size, in twips: its height and the height of a row whose
// height was never set.
struct GridExtent {
  std::int32_t Height = 0;
  std::int32_t DefaultRowHeight = 0;
};

// Scrolls the grid so that its current cell is shown: a row below the rows in full view becomes
// the last row in full view, a row or column before the first shown becomes the first shown.
void PutRowOnTop(Workbook& Book, const GridExtent& grid);

// Makes the table's sheet active and gives the data-row number of a sheet row (the row less the
// heading rows); 0 when the workbook has no such table or anything fails.
std::int32_t GetTblDataRow(Workbook& book, std::string_view tableName, std::int32_t row);
// A row of the grid's current sheet as the status bar numbers it for the user: counted from the
// first row below the heading rows, 1 for a heading row.
std::int32_t ShownRowNumber(const Workbook& grid, std::int32_t row);

// Empties the data rows of the tables that the tower type does not use, project-wide and in every
// load case; the headings and the status cell stay. Any failure ends it silently.
void CleanUpTbls(frmPelmora& win);

// For a calculated-loads table, the index in the window's TblInfoList of the definition with the
// table's fixed table number (-1 when the list has none); 0 for any other title.
void GetLoadsTblDefIndex(const frmPelmora& win, std::string_view title, std::int16_t& index);
