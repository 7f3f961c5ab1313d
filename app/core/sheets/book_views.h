// Twin arrays of workbook objects.
#pragma once

#include "workbook.h"

#include <vector>

namespace General {

// The destination becomes one new workbook object per source object, each attached to the
// source's workbook, so both arrays show the same sheets and cells.
void CopyBookViewArray(const std::vector<Workbook>& source, std::vector<Workbook>& destination);

}  // namespace General
