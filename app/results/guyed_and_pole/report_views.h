// The report openers of the project window's report views, on the project's own output files,
// for a caller that knows only the prompter, the wait dialog and the program's folders.
#pragma once

#include "program_runner.h"  // RunFolders

#include <cstdint>

class frmPelmora;
class Prompter;
class dlgWait;

enum class ReportOpener : std::uint8_t { Loads, Mast, GuyedMast, GuyedAddedToMast, Pole };

// The opener's result: 0 read, -2 its reader failed, any other value the file is missing.
std::int16_t OpenProjectReport(frmPelmora& win, ReportOpener opener, Prompter& prompter, dlgWait& wait,
                               const RunFolders& folders);
