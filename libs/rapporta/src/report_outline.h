// The report's body, section by section: project information, data input tables, the chosen
// result tables, the figures, the tower photos by category and the selected tower drawings.
#pragma once

#include "report_state.h"

namespace modRTF {

// True when the report was written and opened.
bool CreateRTFfile(ReportState& state);

}  // namespace modRTF
