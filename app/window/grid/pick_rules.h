// A double click on an entry of the pick list: the entry goes into the active cell of the grid of
// the pane used last (four cells of the row for a guy), each value through the end-of-edit check.
#pragma once

#include "grid_controls.h"
#include "picker_host.h"

void lstCommonF1List_DblClick(frmPelmora& win, GridControls& ctl, PickerHost& host);
