// Opening a cable-network project file (.QRV) into a freshly loaded project window through the
// cable-network file library: the project values, the four network tables, every load case with
// its tables, the spare last rows dropped, the static load case merged back, and the silent input
// checks. The file is only read. The program's OpeningServices::LoadBCAFile calls it.
#pragma once

#include <string>

class OpeningServices;
class frmPelmora;

// True when the whole project was read; the window's tower type is 1. False after a message
// naming the file and the reason (it could not be opened, it is not a cable-network project, it is
// damaged or of a later version) or the table that failed: such a window holds a part of the
// project at most and must not be shown. standard becomes the code of the file's standard number
// (kept as passed for a number outside 0 to 9), units the file's units letter.
bool LoadBCAFile(frmPelmora& win, OpeningServices& opening, const std::string& FullFlN, std::string& standard,
                 std::string& units);
