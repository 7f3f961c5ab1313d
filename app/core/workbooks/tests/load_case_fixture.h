// A project window with load cases for the tests: each load case's workbook holds the blank sheet
// 1, then "WIND LOADING" (azimuth, speed, pressure, ice, ..., load factors in 9 and 10),
// "LOAD FACTORS" and "EXTRA LOADINGS" (three data rows), each with three heading rows and the
// blank last row; the tree has the load-case heading (Tag -1) with one node per load case and
// one child per table.
#pragma once

#include "find_tables.h"
#include "fixed_catalogue.h"
#include "load_case_tables.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

constexpr std::int32_t kHeadingRows = 3;
constexpr std::int32_t kDataRow = kHeadingRows + 1;

inline void addLoadCaseSheet(Workbook& book, const std::string& name, std::int32_t cols, std::int32_t dataRows) {
  const std::int32_t s = book.NumSheets() + 1;
  book.SetNumSheets(s);
  book.SetSheetName(s, name);
  book.SetSheet(s);
  book.SetMaxCol(cols);
  book.SetFixedRows(kHeadingRows);
  book.SetMaxRow(kHeadingRows + dataRows + 1);
  book.SetTextRC(1, 1, name);  // a heading
  book.SetNumberRC(2, cols, 0);  // the status cell
}

struct LoadCaseProject {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  TreeNode* heading = nullptr;

  static constexpr const char* kTables[] = {"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS"};

  // Load case n: azimuth 10 n, speed 80 + n, pressure 0, ice 0, factors 1.1 and 1.2; load
  // factors 1.3 and 1.4; extra loads with azimuth 100 n, values 1 to 4 in columns 6 to 9.
  void addLoadCase() {
    const auto n = static_cast<std::int16_t>(win.PrjNOfLC + 1);
    Workbook& book = win.bvLCTbls.emplace_back();
    const std::string prefix = "LOAD_C" + std::to_string(n) + "*";
    addLoadCaseSheet(book, prefix + "WIND LOADING", 12, 1);
    book.SetNumberRC(kDataRow, 1, 10.0 * n);
    book.SetNumberRC(kDataRow, 2, 80 + n);
    book.SetNumberRC(kDataRow, 3, 0);
    book.SetNumberRC(kDataRow, 4, 0);
    book.SetNumberRC(kDataRow, 9, 1.1);
    book.SetNumberRC(kDataRow, 10, 1.2);
    addLoadCaseSheet(book, prefix + "LOAD FACTORS", 4, 1);
    book.SetNumberRC(kDataRow, 1, 1.3);
    book.SetNumberRC(kDataRow, 2, 1.4);
    addLoadCaseSheet(book, prefix + "EXTRA LOADINGS", 11, 3);
    for (std::int32_t r = kDataRow; r < kDataRow + 3; ++r) {
      book.SetTextRC(r, 1, "D");
      book.SetNumberRC(r, 5, 100.0 * n);
      for (std::int32_t c = 6; c <= 9; ++c) book.SetNumberRC(r, c, c - 5);
    }
    win.LCTitles.push_back("TITLE " + std::to_string(n));
    win.LCOverrideLoads.push_back(static_cast<std::int16_t>(n % 2));
    win.LCGustOption.push_back(static_cast<std::int16_t>(10 + n));
    win.PrjNOfLC = n;

    if (!heading) {
      heading = &win.tvTables.Add("LOAD CASES", "LOAD CASES");
      heading->SetTag(-1);
    }
    TreeNode& node = win.tvTables.Add(heading, tvwChild, {}, std::to_string(n) + "-\"" + static_cast<char>('A' + n - 1) + "\"");
    node.SetTag(n);
    for (const char* title : kTables) win.tvTables.Add(&node, tvwChild, {}, title).SetTag(n);
  }

  void build(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) addLoadCase();
    win.PrjCurLoadC = 1;
  }

  Workbook& book(std::int32_t n) { return win.bvLCTbls.at(static_cast<std::size_t>(n - 1)); }
  // The number at (row, col) of load case n's table.
  double number(std::int32_t n, const std::string& title, std::int32_t row, std::int32_t col) {
    Workbook& b = book(n);
    b.SetSheet(FindTblInWBook(b, title));
    return b.NumberRC(row, col);
  }
};

struct LoadCases : ::testing::Test, LoadCaseProject {};
