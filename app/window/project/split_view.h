// The split pane: a second pane below or beside the main one, on the same workbooks, so that two
// tables, or two places of one table, are in view at once. A splitter bar that is shown stands
// for its splitter being set: at most one of the two is.
#pragma once

#include "layout.h"

class frmPelmora;

// Each returns true when the window must be laid out again (its SetSize).
// The horizontal bar goes back to the middle of the main pane; a split pane that was hidden opens
// on the main pane's table, its cursor on the first data row in the first visible column.
bool ShowHorSplitWindow(frmPelmora& CurForm, ProjectWindowLayout& layout);
// The main pane gives half its width to the split pane; nothing changes when the vertical split
// is shown already.
bool ShowVerSplitWindow(frmPelmora& CurForm, ProjectWindowLayout& layout);
// Both bars and the split pane hidden; the edit commands go to the main pane again. The split
// grids keep their workbooks.
bool ShowNoSpliterWindow(frmPelmora& CurForm, ProjectWindowLayout& layout);
