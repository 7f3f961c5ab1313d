// A project window with tables built row by row, and outside services answering from sets the
// test fills.
#pragma once

#include "check_cell_value.h"
#include "check_services.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// A rule's message as the check writes it beside the cell.
inline std::string E(std::string_view text) { return "ERROR: " + std::string(text) + "  "; }

struct FakeServices : CheckServices {
  std::set<std::pair<std::string, float>> guys;
  std::set<std::string> txLines, shapes;
  bool terrain = false;
  std::map<std::string, std::set<std::int16_t>> mountPipes;  // entry file -> pipe numbers
  std::set<std::string> transitIds;
  std::set<float> guyElevations, guyAzimuths;
  bool insUnique = true;
  std::vector<std::string> calls;

  bool IsGuyInDB(std::string_view type, float diameter, std::string_view) override {
    return guys.count({std::string(type), diameter}) > 0;
  }
  bool IsTxLineInDB(std::string_view name, std::string_view) override {
    return txLines.count(std::string(name)) > 0;
  }
  bool IsMaterialShapeName(std::string_view name) override { return shapes.count(std::string(name)) > 0; }
  bool IsTerrainInTowerLoc() override { return terrain; }
  std::string getPathToMountDB(std::int32_t kind, std::string_view name) override {
    return kind == 2 ? "mounts/" + std::string(name) + ".txt" : std::string();
  }
  bool isMountingPipe(std::string_view path, std::int16_t id) override {
    const auto it = mountPipes.find(std::string(path));
    return it != mountPipes.end() && it->second.count(id) > 0;
  }
  bool IsUniqueInsID(std::string_view id, std::int32_t, std::int16_t, std::int16_t) override {
    calls.push_back("unique " + std::string(id));
    return insUnique;
  }
  bool IsUniqueInsIDElevComb(std::string_view id, double elevation, std::int32_t, std::int16_t,
                             std::int16_t, std::int16_t) override {
    calls.push_back("elev " + std::string(id) + " " + std::to_string(elevation));
    return insUnique;
  }
  bool IsUniqueInsIDElevTRComb(std::string_view id, double elevation, std::string_view tr,
                               std::int32_t, std::int16_t, std::int16_t, std::int16_t,
                               std::int16_t) override {
    calls.push_back("tr " + std::string(id) + " " + std::to_string(elevation) + " " + std::string(tr));
    return insUnique;
  }
  bool INST_IDIsDefined(std::string_view id, std::string_view, std::int16_t) override {
    return transitIds.count(std::string(id)) > 0;
  }
  bool IsGuyElevDefinedInGuyGeom(float e) override { return guyElevations.count(e) > 0; }
  bool IsGuyAzimDefinedInGuyGeom(float a) override { return guyAzimuths.count(a) > 0; }
};

using Rows = std::vector<std::vector<std::string>>;

struct CheckFixture : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  FakeServices services;

  // A table sheet named name at the end of the workbook: one heading row, then the rows as typed
  // into the grid ("" leaves a cell empty). Returns its sheet number.
  std::int32_t table(Workbook& book, std::string_view name, const Rows& rows, std::int32_t cols = 12) {
    const bool fresh = book.NumSheets() == 1 && book.SheetName(1) == "Sheet1" && book.MaxRow() == 1;
    if (!fresh) book.SetNumSheets(book.NumSheets() + 1);
    const std::int32_t sheet = book.NumSheets();
    book.SetSheetName(sheet, name);
    book.SetSheet(sheet);
    book.SetFixedRows(1);
    book.SetMaxCol(cols);
    book.SetMaxRow(1 + static_cast<std::int32_t>(rows.size()));
    book.SetTextRC(1, 1, "heading");
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        if (!rows[r][c].empty())
          book.SetEntryRC(static_cast<std::int32_t>(r + 2), static_cast<std::int32_t>(c + 1), rows[r][c]);
    return sheet;
  }
  std::int32_t table(std::string_view name, const Rows& rows, std::int32_t cols = 12) {
    return table(win.bvGenTbls, name, rows, cols);
  }
  // Paints a cell's font in the comment colour; column 1 makes the row an ignored row.
  static void comment(Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col = 1) {
    book.SetSheet(sheet);
    book.SetSelection(row, col, row, col);
    book.SetFont({.Color = WorkbookColor::Comment});
  }

  // A record of cols columns of the kinds given (text when the list is short), with limits that
  // let every number of a number column and every text of a text column pass.
  static TblInfo record(std::string_view title, std::int16_t cols, std::vector<std::int16_t> kinds = {}) {
    TblInfo info;
    info.Title = std::string(title);
    info.NumCols = cols;
    kinds.resize(static_cast<std::size_t>(cols), kTextCol);
    info.ColKinds = kinds;
    for (const auto kind : kinds) {
      info.LowLimits.push_back(kind == kTextCol ? LimitValue{std::string()} : LimitValue{-1e9});
      info.UpLimits.push_back(kind == kTextCol ? LimitValue{std::string("\xff")} : LimitValue{1e9});
    }
    return info;
  }
  // A record of 12 columns whose column col has the limits of the value's kind.
  static TblInfo recordFor(std::string_view title, std::int16_t col, const CellValue& value) {
    std::vector<std::int16_t> kinds(12, kTextCol);
    if (std::holds_alternative<double>(value)) kinds[static_cast<std::size_t>(col - 1)] = kRealCol;
    return record(title, 12, kinds);
  }
};
