// A load case's title, Override Loads flag and workbook, and the copying of one load case into
// another: its tables, its title and flags, and the renumbering of its node in the table tree.
#pragma once

#include "table_tree.h"
#include "workbook.h"

#include <cstdint>
#include <string>

class frmPelmora;

// The title, the Override Loads flag and the workbook of load case LCnum; "", 0 and null for a
// number outside the window's lists.
std::string GetLCTitle(const frmPelmora& win, std::int32_t LCnum);
std::int16_t GetLCOverrideFlag(const frmPelmora& win, std::int32_t LCnum);
Workbook* GetLCbv(frmPelmora& win, std::int32_t LCnum);

// A node under the load-case heading (the node of Tag -1) becomes the node of load case k: its
// text, its Tag and the Tags of its children. Any other node, or none, is left alone.
void RenumberLoadCaseNode(TreeNode* node, std::int16_t k);

// Load case t becomes a copy of load case s: the tables (the sheets named for t, per-elevation
// suffixes kept), the title, the Override Loads flag and the gust option. Both must exist; a
// number outside the load cases is error 9 and changes nothing.
void CopyLoadCaseData(frmPelmora& win, std::int16_t s, std::int16_t t);

// Before a load case is inserted at n: the exposure formula and value of load cases n to
// PrjNOfLC move up with their load cases; entry n keeps its value for the load case that comes
// in. A project that already holds 800 load cases, the most the exposure arrays number, is told
// so and keeps everything (False).
bool MoveLCExposureUp(frmPelmora& win, std::int16_t n);
