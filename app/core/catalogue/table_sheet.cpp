#include "table_sheet.h"

#include "row_setup.h"
#include "sheet_names.h"
#include "vb_rules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kStatusRow = 2;
// A blank for every sign of the value.
constexpr std::string_view kHiddenStatusFormat = "\" \";\" \";\" \"";
constexpr std::int32_t kShownCols = 14;  // the columns a two-part table shows before hiding its own

// The default values of a new table's empty data row, by title and standard; an empty standard
// list stands for any standard not named in an earlier row of the same title.
struct Defaults {
  std::string_view title;
  std::vector<std::string_view> standards;
  std::vector<std::pair<std::int32_t, double>> values;
};

const std::vector<Defaults>& defaultValues() {
  static const std::vector<Defaults> table = {
      {"WIND LOADING", {"I"}, {{6, 10.0}, {7, 1.0}, {8, 1.0}, {9, 1.0}}},
      {"WIND LOADING", {"H", "G", "C12", "C18"}, {{6, 1.0}, {7, 10.0}}},
      {"LOAD FACTORS", {"G"}, {{1, 1.6}, {2, 1.2}, {3, 1.0}, {4, 1.0}}},
      {"LOAD FACTORS", {"H"}, {{1, 1.0}, {2, 1.2}, {3, 1.0}, {4, 1.0}}},
      {"LOAD FACTORS", {"C12", "C18"}, {{1, 1.4}, {2, 1.25}, {3, 1.45}, {4, 1.0}}},
      {"LOAD FACTORS", {}, {{1, 1.5}, {2, 1.25}, {3, 1.5}, {4, 1.0}}},
  };
  return table;
}

void writeDefaults(Workbook& book, std::int32_t row, const TblInfo& info, std::string_view standard,
                   int16_t editionMode) {
  const std::string_view title = info.Title;
  const CellRange selected = book.GetSelection(1);
  // A default shows as the column's own values do once the table is saved and reopened.
  const auto put = [&](std::int32_t col, double value) {
    book.SetNumberRC(row, col, value);
    if (col < 1 || static_cast<size_t>(col) > info.ColFormats.size()) return;
    const std::string& format = info.ColFormats[static_cast<size_t>(col - 1)];
    if (format.empty()) return;
    book.SetSelection(row, col, row, col);
    book.SetNumberFormat(format);
  };
  for (const Defaults& d : defaultValues()) {
    if (d.title != title) continue;
    if (!d.standards.empty() &&
        std::find(d.standards.begin(), d.standards.end(), standard) == d.standards.end())
      continue;
    for (const auto& [col, value] : d.values) put(col, value);
    break;
  }
  if (title == "LOAD FACTORS") {
    if (editionMode == 2) {
      put(5, 0.01);
    } else {
      put(5, 1.0);
      put(6, 0.01);
    }
  }
  // The row set-up's selection stands as it was.
  book.SetSelection(selected.Row1, selected.Col1, selected.Row2, selected.Col2);
}

// White fill and a green outline over the selection.
void whiteOutlined(Workbook& book) {
  using General::kHeadingGreen;
  book.SetPattern(FillPattern::Solid, WorkbookColor::White, WorkbookColor::White);
  book.SetBorder(BorderStyle::Medium, -1, -1, -1, -1, -1, kHeadingGreen, -1, -1, -1, -1);
}

// The heading rows of the comments or attachment column below the title row.
void formatSideColumn(Workbook& book, std::int32_t headingRows, std::int32_t col) {
  if (headingRows < 2) return;
  book.SetSelection(2, col, headingRows, col);
  whiteOutlined(book);
  book.SetFont({.Size = 10, .Italic = true, .Color = 0xFF0000});
}

}  // namespace

namespace General {

void FormatTblTitleRows(Workbook& book, int32_t sheet, int32_t headingRows, int32_t lastCol,
                        bool hasAttachCol) {
  book.SetSheet(sheet);
  book.SetSelection(1, 1, headingRows, lastCol);
  whiteOutlined(book);
  book.SetFont({.Name = "Courier New", .Size = 10, .Italic = false, .Color = kHeadingGreen});
  book.SetSelection(1, 1, 1, lastCol - 1);
  book.SetFont({.Size = 14, .Bold = true});
  book.SetBorder(-1, -1, -1, -1, BorderStyle::Medium, -1, -1, -1, -1, -1, kHeadingGreen);
  formatSideColumn(book, headingRows, lastCol);
  if (hasAttachCol) formatSideColumn(book, headingRows, lastCol - 1);
  book.SetSelection(kStatusRow, lastCol, kStatusRow, lastCol);
  book.SetFont({.Color = WorkbookColor::WindowText});
  // The status value is the table tree's bookkeeping: kept in the cell, never shown in it.
  book.SetNumberFormat(kHiddenStatusFormat);
}

int32_t TblSheetLastCol(const TblInfo& info) {
  return static_cast<int32_t>(info.ColWidths.size()) + 1 + (info.HasAttachCol ? 1 : 0);
}

void WriteTblHeadings(Workbook& book, int32_t sheet, const TblInfo& info, int32_t headingCol) {
  book.SetSheet(sheet);
  for (size_t k = 1; k <= info.ColWidths.size(); ++k)
    book.SetColWidth(static_cast<int32_t>(k), info.ColWidths[k - 1] * kCharWidth);
  const auto lines = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(info.NumHeadLines, 0)),
                                      info.HeadLines.size());
  // Line 2 goes into the text print-out only.
  for (size_t i = 1; i <= lines; ++i)
    if (i != 2) book.SetTextRC(static_cast<int32_t>(i), headingCol, VB::RTrim(info.HeadLines[i - 1]));
  const int32_t lastCol = TblSheetLastCol(info);
  if (info.HasAttachCol) {
    book.SetColWidth(lastCol - 1, kAttachColWidth);
    book.SetTextRC(info.NumHeadLines, lastCol - 1, "  ");
  }
  book.SetColWidth(lastCol, kCommentsColWidth);
  book.SetTextRC(info.NumHeadLines, lastCol, "  COMMENTS");
  book.SetNumberRC(kStatusRow, lastCol, 0);
}

void AddTblSheet(Prompter& prompter, Workbook& book, const TblInfo& info, int32_t loadCase,
                 std::string_view standard, float elevation, int16_t editionMode) {
  if (!info.HasSheet()) return;
  const int32_t headingCol = info.TblType == 2 ? info.LastHiddenCol + 1 : 1;
  const int32_t sheet = book.NumSheets() + 1;
  book.SetNumSheets(sheet);
  book.SetSheet(sheet);
  book.SetSheetName(sheet, TblSheetName(info.Title, loadCase, elevation));
  const int32_t lastCol = TblSheetLastCol(info);
  const int32_t lastRow = info.NumHeadLines + 1;
  book.SetMaxCol(lastCol);
  book.SetMaxRow(lastRow);
  book.SetFixedRows(info.NumHeadLines);
  FormatTblTitleRows(book, sheet, info.NumHeadLines, lastCol, info.HasAttachCol);
  WriteTblHeadings(book, sheet, info, headingCol);
  book.SetSelection(lastRow, 1, lastRow, 1);
  SetUpProtecBookViewProp(prompter, book, lastRow, info);
  if (info.TblType != -1) {
    book.SetColHidden(1, kShownCols, false);
    if (info.FirstHiddenCol > 0 && info.LastHiddenCol > 0)
      book.SetColHidden(info.FirstHiddenCol, info.LastHiddenCol, true);
  }
  writeDefaults(book, lastRow, info, standard, editionMode);
}

}  // namespace General
