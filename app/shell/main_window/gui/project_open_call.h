// The projects subsystem's opening, called from the main window's wiring. Its procedures live in a
// namespace that shares its name with the main window's logic class, so no file may see both; this
// call is the one place that sees the opening.
#pragma once

#include <cstdint>
#include <string>

class ProgramCatalogue;
class ProjectWindowOpener;
class Prompter;
struct OpenPrjWindows;

// frmMain.OpenPrj over the main window's projects.
void OpenPrjOfMainWindow(Prompter& prompter, ProgramCatalogue& catalogue, OpenPrjWindows& open,
                         ProjectWindowOpener& host, std::int16_t EditionMode, const std::string& CurWorkSpace,
                         bool NewPrj, const std::string& path, std::int32_t PrjType);
