// A project window for the bridge's tests: tables as sheets of its project-wide workbook, each
// with one heading row, its data columns, a pictures column and the comment column, and the
// window's record of each table.
#pragma once

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using TestRow = std::vector<CellValue>;

struct ProjectFixture {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook& book = win.bvGenTbls;

  ProjectFixture() {
    book.SetNumSheets(1);
    book.SetSheetName(1, "CONTENTS");
  }

  // The table's sheet and record: columns 1 to cols, text in textCols, then the pictures and the
  // comment columns; the rows follow the heading row and a spare row ends the sheet, as the
  // loader leaves it, unless spare is false.
  int32_t table(const std::string& title, int32_t cols, std::set<int32_t> textCols,
                const std::vector<TestRow>& rows = {}, bool spare = true) {
    TblInfo info;
    info.Title = title;
    info.NumCols = int16_t(cols);
    info.TblType = -1;
    for (int32_t c = 1; c <= cols; ++c) {
      info.ColKinds.push_back(textCols.count(c) ? kTextCol : kRealCol);
      info.ColFormats.push_back(textCols.count(c) ? "@" : "0.000");
      info.ColWidths.push_back(8);
    }
    win.TblInfoList.push_back(info);
    const int32_t sheet = book.NumSheets() + 1;
    book.SetNumSheets(sheet);
    book.SetSheetName(sheet, title);
    book.SetSheet(sheet);
    book.SetFixedRows(1);
    book.SetMaxCol(cols + 2);
    book.SetTextRC(1, 1, "heading");
    book.SetMaxRow(std::max(2, 1 + int32_t(rows.size()) + (spare ? 1 : 0)));
    for (size_t r = 0; r < rows.size(); ++r) put(sheet, int32_t(r) + 2, rows[r]);
    book.SetSheet(1);
    return sheet;
  }

  void put(int32_t sheet, int32_t row, const TestRow& values) {
    book.SetSheet(sheet);
    for (size_t c = 0; c < values.size(); ++c) {
      const auto col = int32_t(c) + 1;
      if (const auto* d = std::get_if<double>(&values[c])) book.SetNumberRC(row, col, *d);
      if (const auto* s = std::get_if<std::string>(&values[c])) book.SetTextRC(row, col, *s);
    }
  }

  // A constant lattice: legs and face width from 0 to 200, panels of 10.
  void lattice(int16_t legs, double bottomWidth, double topWidth = 0) {
    table("LATTICE PANEL GEOMETRY", 8, {1},
          {{std::string("X"), double(legs), 0.0, 0.0, 200.0, bottomWidth,
            topWidth == 0 ? bottomWidth : topWidth, 10.0}});
  }

  // The data rows of the table (first `cols` columns), the spare row left out when it is blank.
  std::vector<TestRow> rows(const std::string& title, int32_t cols) {
    std::vector<TestRow> out;
    int32_t sheet = 0;
    for (int32_t s = 1; s <= book.NumSheets(); ++s)
      if (book.SheetName(s) == title) sheet = s;
    if (sheet == 0) return out;
    const int32_t former = book.Sheet();
    book.SetSheet(sheet);
    for (int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      TestRow row;
      bool blank = true;
      for (int32_t c = 1; c <= cols; ++c) {
        row.push_back(book.ValueRC(r, c));
        if (!std::holds_alternative<std::monostate>(row.back())) blank = false;
      }
      if (!blank) out.push_back(row);
    }
    book.SetSheet(former);
    return out;
  }

  int32_t sheetOf(const std::string& title) const {
    for (int32_t s = 1; s <= book.NumSheets(); ++s)
      if (book.SheetName(s) == title) return s;
    return 0;
  }
};

inline double Num(const CellValue& v) {
  const auto* d = std::get_if<double>(&v);
  return d ? *d : 0;
}
inline std::string Txt(const CellValue& v) {
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}
