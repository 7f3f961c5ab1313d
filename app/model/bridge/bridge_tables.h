// Small services the bridge shares over the project window's tables: a table's record in the
// window's table list, a table's sheet looked up for the sheet-clearing service, the pole test of
// the tower type and the row marks the conversions carry from row to row.
#pragma once

#include "sheet_clearing.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;

namespace Bridge {

// The sheet lookup by title the clearing service is given.
GeneralWB::TableSheetFinder SheetFinder();

// Tower types 3 and 4 are poles; the geometry helpers take the pole rules for type 3.
bool IsPole(const frmPelmora& win);
int16_t RuleTowerType(const frmPelmora& win);

// What a row carries besides its values: the comment in the last column, the attached text of
// the cell left of it and the comment-row colours.
struct RowMarks {
  std::string comment;
  std::string attached;
  bool isComment = false;
};
RowMarks ReadRowMarks(Workbook& book, int32_t sheet, int32_t row);
// Gives a row of the active sheet the marks: the comment, the attached text and its cell marker
// (withAttached), the comment-row look.
void WriteRowMarks(frmPelmora& win, Workbook& book, int32_t row, const RowMarks& marks,
                   bool withAttached);

}  // namespace Bridge
