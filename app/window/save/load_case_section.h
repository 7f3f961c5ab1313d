// The load cases of a save. An inspection project writes one default load case instead of its
// own; a project save appends the static load case "&STATIC&" (the project-wide workbook); a
// loading file fills empty load-case tables from the project-wide ones for the write and puts
// every load-case workbook and the exposure choices back afterwards, also when the save fails.
#pragma once

#include "save_steps.h"

#include <cstdint>

class frmPelmora;

namespace save {

inline constexpr const char* kDefaultInspectionLoadCase = "BREVANTHOLE 3 - Default Loading No Wind";
inline constexpr const char* kStaticLoadCase = "&STATIC&";
inline constexpr const char* kNoTitle = "No Load Case Title Was Given";

// Load case n's title becomes kNoTitle in the project, and in the title box of each pane that
// shows load case n: the box shows the title written.
void KeepNoTitle(frmPelmora& win, std::int32_t n);

// A blank title (after cleaning) becomes kNoTitle in the project too. A title or keep flag the
// library does not take fails the save.
void WriteLoadCases(const SaveRun& run, SaveState& state, SaveSteps& steps);

}  // namespace save
