// The guy tables of the loading file and the intermediate guys: thin guys without tension that a
// loading file for the outside programs gets at the fixed points of a guyed mast, or between the
// real guys of a self-supporting lattice tower analysed as a guyed mast.
#pragma once

#include "ladrix/g_structures/guy_and_line_tables.h"
#include "row_loop.h"

#include <vector>

class frmPelmora;

// Guy rows from entry 1 up; entry 0 is an all-zero placeholder (elevation 0).
using GuyRows = std::vector<g_structures::Guy>;

// The intermediate guys of one save, read again by the load-case tables of guyed masts.
struct IntermediateGuys {
  GuyRows guys = GuyRows(1);
  bool selfSupporting = false;  // guys added to a self-supporting lattice tower
};

inline constexpr const char* kSelfSupportingLattice = "Self Supporting Lattice";

// Entry `at` of the list (grown as needed) as an intermediate guy at elevation x: azimuth 0, type
// "BS", diameter 0.1875, height and radius x, attachment radius 0.01.
void AddDummyGuyToArray(GuyRows& list, std::size_t at, float x);
// The used rows of "GUY GEOMETRY" of the project-wide workbook (ignored rows left out), highest
// first; true when there is one.
bool GetGuyGeometryRows(frmPelmora& win, GuyRows& list);
// A guyed mast with load cases: an intermediate guy at every "MAST RESTRAINTS AT SUPPORT"
// elevation that is no guy's (nor 0), from the project-wide workbook, else from load case 1.
void GetFixedPointsElevs(frmPelmora& win, GuyRows& list);
// A self-supporting lattice tower with guys: between each guy and the next lower one (the lowest
// one and the tower bottom) m = round((wL / wU)^2 + 0.5), at most 5, guys evenly spaced, none
// within 0.1 of a real guy.
void addDummyGuysSSTwr(frmPelmora& win, GuyRows& list);

namespace save {

// A loading file of a guyed mast (tower type 1): the intermediate guys, built into `out`, as the
// first rows of "GUY GEOMETRY"; then "GUY GEOMETRY" and "GUY GEOMETRY CALCULATED" from the sheets.
// A project save leaves `out` empty.
void WriteGuyTables(const SaveRun& run, IntermediateGuys& out);

}  // namespace save
