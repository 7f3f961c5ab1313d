// A project window whose catalogue list "TblInfoLstU_I" holds GUY GEOMETRY (three data columns of
// widths 8, 5 and 6, the extra column, the comment column, notes) and WIND LOADING, with one
// project-wide sheet and two load cases.
#pragma once

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The three widths add up to 19, the length of the blank row the PrintTable test expects. With
// HasAttachCol a sheet of this record has five columns: three of data, then the extra one, then
// the comment.
inline TblInfo guyRecord() {
  TblInfo def;
  def.Title = "GUY GEOMETRY";
  def.ColKinds = {kTextCol, kRealCol, kTextCol};
  def.ColWidths = {8, 5, 6};
  def.ColFormats = {"0.00", "0", "@"};
  def.HeadLines = {"GUY GEOMETRY", "  second heading"};
  def.NoteLines = {"Note 1"};
  def.HasAttachCol = true;
  def.TblType = -1;
  return def;
}

inline TblInfo windRecord() {
  TblInfo def;
  def.Title = "WIND LOADING";
  def.ColKinds = {kRealCol};
  def.ColWidths = {6};
  def.HeadLines = {"WIND LOADING", "  speed"};
  def.TblType = -1;
  return def;
}

// Appends a sheet and leaves it current, so the setters below act on it. Row 3 is an ordinary row,
// row 4 holds a number in blue and row 5 stays empty.
inline void guySheet(Workbook& book, std::string_view name) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, name);
  book.SetSheet(s);
  book.SetFixedRows(2);
  book.SetMaxCol(5);
  book.SetMaxRow(5);
  book.SetTextRC(1, 1, "GUY GEOMETRY");
  book.SetTextRC(2, 1, "ELEV");
  book.SetTextRC(2, 2, "X");
  book.SetTextRC(2, 3, "Y");
  book.SetNumberRC(3, 1, 12.5);
  // SetNumberFormat and SetFont take no cell, so the selection has to be made before them.
  book.SetSelection(3, 1, 3, 1);
  book.SetNumberFormat("0.00");
  // Ten characters in a column of width 6: the print is expected to show them whole.
  book.SetTextRC(3, 3, "ABCDEFGHIJ");
  book.SetTextRC(3, 4, "extra");
  book.SetTextRC(3, 5, "note  ");
  book.SetNumberRC(4, 1, 99);
  book.SetSelection(4, 1, 4, 1);
  FontChange blue;
  blue.Color = 0xFF0000;
  book.SetFont(blue);
}

inline void windSheet(Workbook& book, std::string_view name, double speed) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, name);
  book.SetSheet(s);
  book.SetFixedRows(1);
  book.SetMaxCol(2);
  book.SetMaxRow(2);
  book.SetTextRC(1, 1, "WIND LOADING");
  book.SetNumberRC(2, 1, speed);
}

// prompter and catalogue stand before win because win is constructed from them and has to be
// destroyed first.
struct PrintProject {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  std::filesystem::path dir;

  explicit PrintProject(const std::string& name) {
    catalogue.lists["TblInfoLstU_I"] = {guyRecord(), windRecord()};
    win.prjStandard = "U";
    win.prjUnits = "I";
    win.PrjTowerType = 1;
    guySheet(win.bvGenTbls, "GUY GEOMETRY");
    // Load case n gets the speed 80 + n, so 81 and 82 tell the two cases apart in a print-out.
    for (int n = 1; n <= 2; ++n) {
      Workbook lc;
      windSheet(lc, "LOAD_C" + std::to_string(n) + "*WIND LOADING", 80.0 + n);
      win.bvLCTbls.push_back(std::move(lc));
      win.LCTitles.push_back("Case " + std::to_string(n));
    }
    win.PrjNOfLC = 2;
    // Each name has its own folder, and one left by an aborted run is removed first.
    dir = std::filesystem::temp_directory_path() / ("print_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~PrintProject() { std::filesystem::remove_all(dir); }

  // Binary mode keeps the CR LF pairs for exact comparison. A file that can't be opened reads as
  // an empty string.
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};
