// The window's list of table definitions, the range test of a value against a definition and the
// format of a column's values.
#pragma once

#include "table_info.h"
#include "workbook_types.h"

class Workbook;

#include <cstdint>
#include <string_view>
#include <vector>

class frmPelmora;

// The window's TblInfoList becomes the base list of the standard, tower type and units ("I"
// imperial, else metric); outside the cable-network edition the output lists of the tower type
// follow it. A standard without a list leaves the list as it was and still appends.
void GetTblInfoLst(frmPelmora& win, std::string_view std, std::int16_t twrtype, std::string_view units);

// The window's record of the table, nullptr when its list has none.
const TblInfo* FindTblInfo(const frmPelmora& win, std::string_view title);

// Every record of the source after the last of the target.
void AppendTblInfoList(const std::vector<TblInfo>& source, std::vector<TblInfo>& target);

// A blank value passes in a column whose lower limit is "!"; any other value passes when it lies
// between the column's lower and upper limits, compared as the Basic rules compare variants. A
// column without limits is an error.
bool IsValueInRange(const CellValue& value, std::int32_t column, const TblInfo& def);

// IsValueInRange over the columns of one definition, asked at every cell of a table's check: the
// limits that are both numbers are held as numbers, so a number is tested against them without
// reading the definition's variants. The definition must outlive it and not change.
class ColumnRanges {
public:
  explicit ColumnRanges(const TblInfo& def);
  bool InRange(const CellValue& value, std::int32_t column) const;

private:
  struct Numbers {
    bool Held = false;
    double Low = 0, Up = 0;
  };
  const TblInfo& def_;
  std::vector<Numbers> numbers_;  // by column from 1
};

// The selected cells get the number format of column col of the table, as a value typed there
// does: "General" and left aligned for a column without one, else right aligned. A column beyond
// the definition's columns is left as it is.
void SetColumnFormat(Workbook& book, const TblInfo& def, std::int32_t col);
// The same for the cells (row1..row2, col1..col2) of the book's active sheet, values written there
// by a command; the book's selection stays where it is. None for an empty block.
void SetColumnFormats(const Workbook& book, const TblInfo& def, std::int32_t row1, std::int32_t col1,
                      std::int32_t row2, std::int32_t col2);
