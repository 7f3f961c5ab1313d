// Filling the main window's error strip for one project window: the errors of its last input
// check, or the warnings and errors of its last loads calculation.
#pragma once

#include "error_strip.h"

#include <cstdint>
#include <string>

class frmPelmora;

// The kinds of DisplayErrors.
inline constexpr std::int16_t kShowCheckErrors = 1;  // the project's binary check log
inline constexpr std::int16_t kShowLoadErrors = 2;   // the loads program's ERR.LOG

// frmPelmora.DisplayErrors: hides the strip, makes it the window's (ErrListForm), clears its grid,
// sets the title and loads the log of the kind, and shows the strip again. Another kind keeps the
// previous title and shows one empty row. UserAppDir is the folder of the loads program's ERR.LOG,
// EditionDir that of the check logs.
// No error handling of its own: a failure reaches the caller.
void DisplayErrors(frmPelmora& win, std::int16_t kind, ErrorStrip& strip,
                   const std::string& UserAppDir, const std::string& EditionDir);

// "Errors in Data->Project: " or "Load Calculations Warnings and Errors->Project: ", then the
// trimmed project title and the caption in brackets.
std::string ErrorStripTitle(const frmPelmora& win, std::int16_t kind);
