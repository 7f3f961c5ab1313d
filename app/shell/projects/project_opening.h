// Opening an existing project file into a new project window, creating a new project and adding a
// load case: the main window's project procedures. They keep the open-project list, its count and PrjIsOpen, and refuse a sixth window.
// None of them traps errors; an error reaches the caller's handler.
#pragma once

#include "main_window_projects.h"

#include <cstdint>
#include <string>

class frmPelmora;

namespace frmMainProjects {

// A new project when NewPrj is set, else the project file FileNm (a full path). With five windows
// open it shows "Maximum 5 project could be opened " and opens nothing. The kind the caller has in
// mind is not used: a window takes the edition's kind.
void OpenPrj(MainWindowProjects& main, bool NewPrj, const std::string& FileNm, std::int32_t PrjType);

// Opens the project file into a new window: the window, or nullptr when the path is empty, the
// file cannot be read (a message names it), or the loader did not read it (the loader's messages;
// no window stays). A file of another kind is saved at once as a project of the edition's kind.
frmPelmora* OpenExistPrj(MainWindowProjects& main, bool ShowDlg, const std::string& flName);

// Sets up a new project through the project dialogs and opens its window, saving it at once unless
// its file name is taken in the workspace: the window, or nullptr when the dialog was cancelled.
frmPelmora* CreateNewPrj(MainWindowProjects& main);

// One load case more at the end of the active window's project, with its tree nodes; false, with
// the tree unchanged, when the window refused it.
bool AddLoadCase(MainWindowProjects& main, frmPelmora& active);

}  // namespace frmMainProjects
