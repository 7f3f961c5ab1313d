// Appending one record to a table's sheet: the one way the program makes a table row from a
// record (the project loader, the result readers, the inspection tables).
#pragma once

#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class clsXML;
class frmPelmora;

// Writes the record into the blank last row of the table's sheet (load case 0 or less: the sheet
// named by the title; n: "LOAD_C" + n + "*" + title, with " @" + elevation when it is above 0)
// with the column kinds and number formats of the definition (of the line variant when it is not
// 0), the row's comment text in the last column, the comment look when isComment, and with
// pictures in a project-wide table its picture list from the project-images index; then grows the
// sheet by a blank row. Number values are given back in the caller's array as numbers. With
// pictures in a project-wide table the attachments button takes the index's attachment list. 0
// when written; -1 when the sheet is missing or the row could not be written, and then the row,
// the sheet and the caller's array are as they were.
std::int16_t AddRecordToTbl(frmPelmora& win, Workbook& book, std::int32_t loadCase,
                            std::vector<CellValue>& values, std::string_view comment,
                            const TblInfo& def, bool isComment, bool withPictures,
                            std::int16_t variant, float elevation);

// The look of the comment cells of a table's data rows row1 to row2 (its last column col), which
// every row written gets: italic in the comment colour. The cells are left selected.
void FormatCommentCells(Workbook& book, std::int32_t row1, std::int32_t row2, std::int32_t col);

// AddRecordToTbl for a run of records into one table: the sheet, and with pictures the images
// index and the attachments button, resolved once when made rather than for every record.
class RecordAppender {
public:
  RecordAppender(frmPelmora& win, Workbook& book, std::int32_t loadCase, const TblInfo& def, bool withPictures,
                 float elevation);
  std::int16_t Append(std::vector<CellValue>& values, std::string_view comment, bool isComment,
                      std::int16_t variant);

private:
  frmPelmora& win_;
  Workbook& book_;
  const TblInfo& def_;
  std::string sheetName_;
  std::int32_t sheet_;
  std::shared_ptr<clsXML> index_;
  std::unordered_map<std::string, std::string> rowPictures_;  // the index's texts of the table's rows
  std::vector<std::pair<std::int32_t, CellValue>> givenBack_;  // the caller's values the row changed
  std::vector<CellValue> rowValues_;  // of the run of cells being written
  std::vector<std::pair<std::int32_t, std::string_view>> numberFormats_;  // the row's number cells' formats
  // What decides the formats an untouched row gets: the line variant, the comment look, the columns
  // written and the sheet's width before and after the values.
  struct RowShape {
    std::int16_t Variant;
    bool IsComment;
    std::int32_t Columns, WidthBefore, WidthAfter;
    bool operator==(const RowShape&) const = default;
  };
  // A row of this run formatted from untouched, its set-up silent: the pattern of the later rows of
  // its shape, which are given its formats rather than formatted again; and the cells it left selected.
  struct FormattedRow {
    RowShape Shape;
    std::int32_t Row;
    CellRange Selected;
  };
  std::vector<FormattedRow> formattedRows_;
  const FormattedRow* formattedLike(const RowShape& shape) const;
};
