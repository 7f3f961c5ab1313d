// How the rows of the discrete appurtenance tables place an element: by its centre point (format
// 0) or by an end point (1). Switching the format rewrites every row of the shown table.
#pragma once

#include "plane_position.h"

#include <cstdint>

class frmPelmora;

// A row of the offset table by its placement (on a pole the leg values are unused).
struct OffsetPlacement {
  float elevation = 0, faceAzim = 0, faceOffset = 0, legAzim = 0, legOffset = 0;
  float plan = 0, tilt = 0;
};

// The position in the other format: format 1 turns a centre into an end point, any other value
// an end point into the centre.
DiscreteApp::Position ConvertedPosition(const DiscreteApp::Position& p, double length,
                                        int16_t format);
// The same for an offset placement, through its polar form with the tower's geometry at the
// placement's elevation; the new placement is measured with that same geometry.
OffsetPlacement ConvertedPlacement(frmPelmora& win, const OffsetPlacement& p, double length,
                                   int16_t format);

// Rewrites the rows of the active sheet of the project-wide workbook, when it is one of the two
// discrete appurtenance tables, to the new format (1 end point, any other value centre point).
// Failures reach the caller; rows converted before one stay converted.
void DiscAppTrunsf(frmPelmora& win, int16_t newFormat);

// The user picked the item of the position-format list: after a confirmation the shown table is
// rewritten and the window takes the new format. Returns the item the list shows afterwards.
int16_t cmbOMtable_Click(frmPelmora& win, int16_t selectedIndex);
