// The main window's state that its project procedures (opening, creating, load cases, the tower
// type conversion) work with. Apart from those procedures' namespace, which shares its name with
// the main window's logic class, so that the main window's own files can hold one.
#pragma once

#include "open_windows.h"
#include "program_catalogue.h"
#include "project_window_opener.h"
#include "prompter.h"

#include <cstdint>
#include <string>

struct MainWindowProjects {
  Prompter& prompter;
  ProgramCatalogue& catalogue;  // built at the first opening or creation of a project
  OpenPrjWindows& open;
  ProjectWindowOpener& host;
  std::int16_t EditionMode = 0;    // 0 guyed-mast, 1 inspection, 2 cable-network edition
  const std::string& CurWorkSpace;  // the current workspace folder
};
