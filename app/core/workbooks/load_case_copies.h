// A load case's title, Override Loads flag and workbook, the copying of one load case into
// another (its tables, its title and flags) and the limit on the number of load cases.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>

class frmPelmora;
class TableCommandHost;

// The title, the Override Loads flag and the workbook of load case LCnum; "", 0 and null for a
// number outside the window's lists.
std::string GetLCTitle(const frmPelmora& win, std::int32_t LCnum);
std::int16_t GetLCOverrideFlag(const frmPelmora& win, std::int32_t LCnum);
Workbook* GetLCbv(frmPelmora& win, std::int32_t LCnum);

// Load case t becomes a copy of load case s: the tables (the sheets named for t, per-elevation
// suffixes kept), the title, the Override Loads flag and the gust option; then the status icons
// from the parent of the tree's last node on are checked again through the host. Both must
// exist; a number outside the load cases is error 9 and changes nothing.
void CopyLoadCaseData(frmPelmora& win, TableCommandHost& host, std::int16_t s, std::int16_t t);

// True while the project can take one more load case. A project that already holds 800, the
// most the exposure arrays number, is told so (False).
bool RoomForOneMoreLoadCase(const frmPelmora& win);
