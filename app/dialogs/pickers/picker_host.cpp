/*
 * Writes the text into the cell first, then gives the end-of-edit handler a separate copy it may
 * change.
 */
#include "picker_host.h"

#include "pelmora.h"

Workbook& PickTargetGrid(frmPelmora& win) {
  return win.LastClicked == 1 ? win.bkGenTbls : win.bkGenSplit;
}

void EnterIntoActiveCell(PickerHost& host, frmPelmora& win, Workbook& grid, const std::string& text) {
  grid.SetEntryRC(grid.Row(), grid.Col(), text);
  std::string editText = text;
  std::int16_t cancel = 0;
  host.BookEndEdit(win, grid, editText, cancel);
}
