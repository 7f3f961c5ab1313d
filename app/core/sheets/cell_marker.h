// The mark of a cell that carries attached text (the list of pictures attached to a table row,
// kept as the cell's validation text under the rule "1"): a blue-on-white hatch. Unmarking removes
// any fill. Borders stay as they were either way. Each of the three names serves one caller.
#pragma once

#include "prompter.h"
#include "workbook.h"

#include <cstdint>

namespace General {

constexpr std::int16_t kAttachedTextPattern = 16;

// Marks (flag set) or unmarks the selected cells; an error is shown by its description alone.
void SetCellMarker(Prompter& prompter, Workbook& book, bool flag);
// After the picture viewer stored an edited picture list in the cell.
void SetCellMarker2(Prompter& prompter, Workbook& book, bool flag);
// The table-row writer, after storing a row's pictures in the attachment column.
void SetCellMarker3(Prompter& prompter, Workbook& book, bool flag);

}  // namespace General
