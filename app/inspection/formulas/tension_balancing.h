// The measured guy tensions balanced by the guyed-mast analysis: the measured tensions given to
// the analysis as the guys' initial tensions and replaced by the tensions it finds, with the guy
// lengths that the turnbuckle adjustments of the same run compare.
#pragma once

#include "analysed_guy_tensions.h"
#include "measured_guy_tensions.h"

namespace modOutputReport {

// Five analysis runs: the design, the design at the reading temperature, the measured tensions,
// those at the reading temperature and back at the design temperature. The table's measured,
// adjusted and initial tensions and its range become the analysed ones; a failed run or a guy the
// analysis does not have leaves the table as it was, with a message. The analysis input, the
// shift and the GUY GEOMETRY sheet are as before on every way out; the guy lengths are kept only
// when all five runs succeeded.
void ModifyGuyTensUsingAnalysis(CellTable& table, AnalysedGuyRun& run, InspectionResults& results);

}  // namespace modOutputReport
