// The position of an antenna of the "ANTENNAS" (or "ANTENNAS OFFSET") table on the mounting pipe
// chosen for its row: the pipe is carried from its mount's own axes into the tower's by the mount
// row, and the point of its axis at the antenna's elevation is written into the row.
#pragma once

#include "ladrix/g_structures/appurtenance_and_pole_tables.h"

class clsDiscreteApp;
class frmPelmora;
class TowerModel;
class Workbook;

// The row is that of the grid's current cell; a row whose columns 4 to 6 already hold a number
// keeps its position. member and sectionSize come from the mount's database entry in feet (a
// metric project's are brought to metres first); the member is left moved. The mount record's
// first six values are elevation, distance, azimuth and the orientations O1, O2, O3.
void CalcAntennaPositionToMount(frmPelmora& win, const TowerModel& model, Workbook& grid, clsDiscreteApp& member,
                                float sectionSize, const g_structures::AntennaMounts& mount);
