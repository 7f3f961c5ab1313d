// The report's tables: a numbered result or input table (caption, heading and unit rows of its
// layout, data rows of its builder), a block of rows as cells, and the Project Information table.
#pragma once

#include "report_array.h"
#include "report_state.h"
#include "rtf_elements.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modRTF {

// 0, or -1 after its message; a table without a layout writes nothing.
int16_t AddTblToRTFfile(ReportState& state, int16_t id);
// The data rows of the table's builder, formatted by column; always 0.
int16_t AddDataToCurrTable(ReportState& state, const Array2D<int32_t>& rightEdges, const std::vector<int32_t>& alignments,
                           const std::vector<std::string>& formats, int16_t id);

// How a block of rows is laid out.
struct RowBlock {
  std::string_view style = "TableData";  // or "TableHeading"
  std::string_view freeText = {};
  bool useLastEdgesRow = false;
  bool noOutline = false;
  int32_t rowHeight = 0;
  int32_t cellAlign = 0;  // vertical: 0 top, 2 centred, 4 bottom
  bool noBorders = false;
};
// The texts (rows and columns from 1) as cells written as table rows; throws on failure.
void AddRowsToCurrTable(ReportState& state, const Array2D<int32_t>& rightEdges, const ReportArray& texts,
                        const std::vector<int32_t>& alignments, const Array2D<int32_t>& directions, const RowBlock& block);
// False, nothing written, for a block without rows or columns.
bool WriteRTFTableRows(ReportState& state, const Array2D<clsRTFTblCell>& cells, bool heading, int32_t rowHeight);

int16_t AddPrjTitleToRTFfile(ReportState& state);

}  // namespace modRTF
