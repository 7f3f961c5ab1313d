// Turning a lattice project into the other tower type: the project is saved with the new type and
// opened again, so its catalogue, sheets, load-case tables and tree are all built afresh.
#pragma once

#include "project_opening.h"

namespace frmMainProjects {

// A self-supporting tower becomes a guyed mast and any other type but 3 a self-supporting tower,
// after the confirmation: the tables the new type does not use are emptied, the project saved, its
// window closed and the saved file opened again. Type 3 and the answer No change nothing; a window
// that stays open at the close is not opened a second time.
void ConvertTowerType(MainWindowProjects& main, frmPelmora& win);

}  // namespace frmMainProjects
