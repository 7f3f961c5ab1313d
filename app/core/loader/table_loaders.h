// The table loaders of a project opening: with the loading file open and read, the project values
// set, the catalogue chosen and the project-wide sheets made, each fills the project-wide tables
// of its standard and tower kind in a fixed order, then creates every load case with its title,
// Override Loads flag and tables, stepping the wait dialog's bar as it goes. A reader that traps
// its errors shows its own message and the loader goes on; an error that reaches the loader (an
// untrapped reader, a load case that cannot be created, more than 800 load cases) is shown with
// the table that failed and ends the load with false: such a project did not load completely.
#pragma once

#include <cstdint>

class dlgWait;
class frmPelmora;

// Lattice towers of "G", "H", "C12", "C18" and "A1170".
bool LoadPLMFileLatticeG(frmPelmora& win, dlgWait& wait);
// Lattice towers of "U", "C", "A" and "I".
bool LoadPLMFileLattice(frmPelmora& win, dlgWait& wait);
// Poles of "U" and of the G group.
bool LoadPLMFilePole(frmPelmora& win, dlgWait& wait);
// Poles of "C".
bool LoadPLMFileCanPole(frmPelmora& win, dlgWait& wait);

// The number of load cases of the open file (the static load case included): the cable-network
// file of a cable-network project, the loading file of any other. A guyed-mast or cable-network
// project gets at least one, an inspection project may have none. A failed count is 0. Returns 0.
std::int32_t ReadNumberOfLoadingConditions(frmPelmora& win, std::int32_t& n);
