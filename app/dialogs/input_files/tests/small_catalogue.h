// A small catalogue for the reader and writer cases: project-wide tables of every column kind and
// the two load-case tables, their sheets made as the catalogue makes them.
#pragma once

#include "dat_fixture.h"
#include "file_test.h"
#include "find_tables.h"
#include "fixed_catalogue.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_sheet.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// Derives the column count, widths and formats from the kinds: real, real, text gives 3 columns
// with formats "General", "General" and "@". The kinds are moved into the record last, since the
// size and the loop still need them.
inline TblInfo smallRecord(const std::string& title, std::vector<std::int16_t> kinds) {
  TblInfo def;
  def.Title = title;
  def.NumCols = static_cast<std::int16_t>(kinds.size());
  for (auto k : kinds) {
    def.ColWidths.push_back(8);
    def.ColFormats.push_back(k == kTextCol ? "@" : "General");
  }
  def.ColKinds = std::move(kinds);
  def.HeadLines = {title, "  values"};
  def.NumHeadLines = 2;
  def.TblType = -1;
  return def;
}

// A window with its sheets and a temporary directory of its own. The prompter and catalogue are
// declared before win because win is constructed from them.
struct SmallProject {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  TestDatServices services;
  ScriptedWaitDialog wait;
  std::filesystem::path dir;

  SmallProject(const std::string& name, const std::string& standard = "U", std::int16_t tower = 1) {
    const auto R = kRealCol, T = kTextCol, I = kIntegerCol;
    // The order matters: records 0 to 6 become project-wide sheets and 7 to 9 the load-case
    // tables, both picked by index below. A record inserted in between shifts them.
    win.TblInfoList = {
        smallRecord("TEST TABLE", {R, R, T}),
        smallRecord("WHOLE TABLE", {I, R}),
        smallRecord("GUY GEOMETRY", {R, R, T, R, R, R, R, R, R}),
        smallRecord("DISCRETE APPURTENANCES", {T, R, R, R, R, R, R, R}),
        smallRecord("TRANSMISSION LINES", {R, R, R, R, R, R, R, R}),
        smallRecord("FACTORED MEMBER RESISTANCES", {R, R, R}),
        smallRecord("SUPPRESS PRINTING - LOADING CALCULATIONS", {I, I}),
        smallRecord("WIND LOADING", {R, R, R, R, R}),
        smallRecord("LOAD FACTORS", {R, R, R, R, R, R, R}),
        smallRecord("INITIAL DISPLACEMENTS", {R, R}),
    };
    win.prjStandard = standard;
    win.PrjTowerType = tower;
    win.prjUnits = "I";
    for (std::size_t i = 0; i < 7; ++i)
      General::AddTblSheet(prompter, win.bvGenTbls, win.TblInfoList[i], 0, standard, 0, 0);
    services.withoutDefaults = true;
    services.loadCaseTables = {win.TblInfoList[7], win.TblInfoList[8], win.TblInfoList[9]};
    dir = std::filesystem::temp_directory_path() / ("dat_" + name);
    // Clears what an earlier run left behind. Two live projects with the same name would delete
    // each other's files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~SmallProject() { std::filesystem::remove_all(dir); }

  std::string write(const std::string& file, const std::string& text) const {
    const auto path = dir / file;
    // Binary mode keeps the line ends exactly as the test gives them. The temporary stream closes
    // at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return platform::FromPath(path);
  }
  // The rows of a sheet below its headings, each cell's text joined by "|", the comment last.
  std::vector<std::string> rows(Workbook& book, std::string_view name) {
    std::vector<std::string> out;
    const std::int32_t s = FindTblInBook(book, name);
    // Tells a missing sheet from one without rows, which gives an empty vector.
    if (s < 1) return {"no sheet"};
    book.SetSheet(s);
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      std::string line;
      bool any = false;
      for (std::int32_t c = 1; c <= book.MaxCol(); ++c) {
        const std::string t = book.TextRC(r, c);
        any = any || !t.empty();
        line += (c > 1 ? "|" : "") + t;
      }
      // Blank rows are dropped, so an index in the result need not match the sheet row. Cells "1",
      // "" and "note" give "1||note".
      if (any) out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> general(std::string_view name) { return rows(win.bvGenTbls, name); }
  std::vector<std::string> loadCase(int n, std::string_view title) {
    // Load case 2 is at index 1, and its sheets are named like "LOAD_C2*WIND LOADING". A load case
    // that does not exist throws from at().
    return rows(win.bvLCTbls.at(n - 1), "LOAD_C" + std::to_string(n) + "*" + std::string(title));
  }
};
