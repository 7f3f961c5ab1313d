// Readers of the tower's own values and site tables (true azimuth, number of legs, county values,
// "TOWER LOCATION", "HILL INFORMATION") and of the two guy tables, from the open loading file
// into the project window and its project-wide workbook.
#pragma once

class frmPelmora;

// True when the file's value was read and stored; the window keeps its value otherwise. A stored
// leg count is a 32-bit real, rounded half to even; 0 means 3 legs.
bool ReadTowerAzim(frmPelmora& win);
bool ReadTowerLegs(frmPelmora& win);
// False without a message when the file holds no county record.
bool ReadCountyInfo(frmPelmora& win);
// One row, code then four values; true.
bool ReadTowerLocationTbl(frmPelmora& win);
// Its errors reach the caller as loader::TableReadError.
bool ReadHillInfoTbl(frmPelmora& win);
// "GUY GEOMETRY" and "GUY GEOMETRY CALCULATED": a row with repeat count k gives k further rows,
// each turned on by the azimuth steps.
bool ReadGuysTbl(frmPelmora& win);
bool ReadGuysCalcTbl(frmPelmora& win);
