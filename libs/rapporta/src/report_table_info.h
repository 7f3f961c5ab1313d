// The layout of each report table, read from the program folder's "reporttbl.txt": a block per
// table id with its counts, title, heading rows (text{right edge}), unit rows (imperial;metric),
// column alignments and number formats.
#pragma once

#include "report_array.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TableLayout {
  int16_t HeaderRowCount = 0;
  int16_t ColumnCount = 0;  // as the file says, also after a column was dropped
  std::string TableTitle;
  ReportArray Headings;             // rows 1 to H, columns 1 to C
  Array2D<int32_t> RightEdges;      // twips from the table's left edge, cumulative
  ReportArray UnitTexts;            // rows 1 to U, the report's unit system chosen
  std::vector<int32_t> Alignments;  // 1 to C: 0 left, 1 right, 2 centred
  std::vector<std::string> Formats; // 1 to C: number formats, empty for none
};

// The layout of the table; with DropFlag nonzero column DropColumn is removed and its width shared
// among the others. False when the layout was read whole. True, with the layout left as it was,
// when the file is missing, the id is never found or the block cannot be read: each case shows its
// message and the table is left out of the report.
bool GetTableInfo(std::string_view BrevantholeAppPath, std::string_view ProjectUnits,
                  int16_t TableId, TableLayout& layout, int16_t DropFlag, int16_t DropColumn);

// Shares the width of column c among the columns that stay, in every heading row: all but the last
// gain the rounded share, the last ends at the table's old right edge. With two columns the share
// divides by zero: the message is shown and the edges stay.
void AdjustColumnsWidth(Array2D<int32_t>& RightEdges, int16_t c);
