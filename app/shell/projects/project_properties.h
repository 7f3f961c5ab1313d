// The one mapping between the project dialog's controls and the project window's parameters,
// read window to dialog before the properties show and dialog to window after OK.
#pragma once

#include <string>
#include <vector>

#include "new_project_dialog.h"
#include "pelmora.h"
#include "prompter.h"

// Fills the loaded dialog from the window (the caption puts it in properties mode). Writes the
// cut exposure category, PrjPrevTerrain and prjPrevISRiskCoeff into the window.
void FillPrjPropertiesDialog(frmPelmora& win, dlgOpenNewPrj& dlg, Prompter& prompter);

// Writes every transferred control back into the window, for the window's standard and tower
// type. The project name and title, the units and the tower type are the set-up flow's.
void WritePrjProperties(dlgOpenNewPrj& dlg, frmPelmora& win, Prompter& prompter);

// What the dialog's controls hold that the write-back reads, as texts: two lists that differ tell
// that the user changed something in the dialog.
std::vector<std::string> PrjDialogValues(dlgOpenNewPrj& dlg);

// The boxes that the write-back converts strictly and that do not hold a complete number for
// the standard and tower type; OK is refused while there is one.
std::vector<ControlState*> StrictBoxesWithoutNumbers(dlgOpenNewPrj& dlg, const std::string& standard, int towerType);
