// How the rows of the discrete appurtenance tables place an element: by its centre point (format
// 0) or by an end point (1). Switching the format rewrites every row of the shown table.
#pragma once

#include <cstdint>

class frmPelmora;

// Rewrites the rows of the active sheet of the project-wide workbook, when it is one of the two
// discrete appurtenance tables, to the new format (1 end point, any other value centre point).
// Failures reach the caller; rows converted before one stay converted.
void DiscAppTrunsf(frmPelmora& win, int16_t newFormat);

// The user picked the item of the position-format list: after a confirmation the shown table is
// rewritten and the window takes the new format. Returns the item the list shows afterwards.
int16_t cmbOMtable_Click(frmPelmora& win, int16_t selectedIndex);
