// A project window with a few catalogued tables and a GridHost that records what the grid
// editing asked of the program and answers as the test tells it.
#pragma once

#include "comment.h"
#include "fixed_catalogue.h"
#include "grid_host.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_table_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Calls whose order matters go into vectors, with grids held as plain pointers that tests compare
// by address; cellAsked and mark keep just the latest call.
class ScriptedGridHost : public GridHost {
public:
  // Members are initialised in the order of their declaration, so commentGrid must stay above
  // commands to hold its nullptr by the time it is passed here.
  ScriptedGridHost() : commands(commentGrid) {}

  TableCommandHost& Commands() override { return commands; }

  struct Check {
    CellValue value;
    std::string title;
    Workbook* book;
    std::int16_t sheet;
    std::int32_t row;
    std::int16_t col;
  };
  bool CheckCellValue(const CellValue& value, std::string_view title, const TblInfo&, Workbook& book,
                      std::int16_t sheet, std::int32_t row, std::int16_t col, std::string& msg) override {
    // The record is made before the error is thrown, so a failing check still shows up in checks.
    // On that path msg and the verdict are never delivered: checkError wins over checkMessage and
    // checkVerdict.
    checks.push_back({value, std::string(title), &book, sheet, row, col});
    if (checkError) throw VB::Error(*checkError);
    msg = checkMessage;
    return checkVerdict;
  }

  void ShowComment(dlgComment& dlg) override {
    // The text is copied before commentAnswer runs, so commentShown holds what the dialog opened
    // with, even when the answer then edits dlg.
    commentShown.push_back(dlg.txtComment);
    if (commentAnswer) commentAnswer(dlg);
  }
  const Speller* CommentSpeller() override { return nullptr; }
  SpellingPrompt* CommentSpellingPrompt() override { return nullptr; }
  std::string EditPictures(std::string_view, std::string_view, std::string_view allPics) override {
    picturesShown.emplace_back(allPics);
    return picturesAnswer;
  }

  // Reading a request also clears it, so one raised flag gives true once and false until a test
  // raises it again. A type that was never raised gets a false entry from operator[].
  bool TakeAddToDbRequest(std::int16_t dbType) override {
    const bool raised = dbRequest[dbType];
    dbRequest[dbType] = false;
    return raised;
  }
  void addDAtoAntennaDB(Workbook& grid, std::int16_t dbType) override { dbAdds.push_back({&grid, dbType}); }
  void LoadHelpForTable(std::string_view title, std::int16_t col, std::string_view) override {
    helps.push_back(std::string(title) + ":" + std::to_string(col));
  }

  void BookClick(Workbook& grid, std::int32_t, std::int32_t) override { clicks.push_back(&grid); }
  void BookSelChange(Workbook& grid) override { selChanges.push_back(&grid); }
  void ShowCellPosition(Workbook& grid) override { positions.push_back(&grid); }
  void ShowCellNote(Workbook&) override {}

  void SetGridFocus(Workbook& grid) override { focused.push_back(&grid); }
  void EndInCellEdit(Workbook& grid) override { editsEnded.push_back(&grid); }
  void CopySelection(Workbook& grid) override { copies.push_back(&grid); }
  void StartInCellEdit(Workbook& grid) override { editsStarted.push_back(&grid); }
  // The answer is the same cell for every row and column; what the caller asked for is seen only
  // in cellAsked.
  bool CellRect(Workbook&, std::int32_t row, std::int32_t col, GridCellRect& rect) override {
    cellAsked = {row, col};
    rect = cell;
    return true;
  }
  bool ListButtonVisible() override { return listButton; }
  void HideListButton() override { listButton = false; }
  GridCellRect PictureMark() override { return {0, 0, 240, 180}; }
  void ShowPictureMark(std::int32_t left, std::int32_t top) override { mark = GridCellRect{left, top, 0, 0}; }
  void HidePictureMark() override { mark.reset(); }
  GridCellRect TabMainRect() override { return {120, 600, 0, 0}; }

  Workbook* commentGrid = nullptr;
  ScriptedTableHost commands;
  bool checkVerdict = true;
  std::string checkMessage = " ";
  std::optional<int> checkError;  // the check fails with this Basic error
  std::vector<Check> checks;
  std::vector<std::string> commentShown, picturesShown, helps;
  std::function<void(dlgComment&)> commentAnswer;
  std::string picturesAnswer;
  std::map<std::int16_t, bool> dbRequest;
  std::vector<std::pair<Workbook*, std::int16_t>> dbAdds;
  std::vector<Workbook*> clicks, selChanges, positions, focused, editsEnded, copies, editsStarted;
  std::pair<std::int32_t, std::int32_t> cellAsked{};
  // With the tab at (120, 600) and a mark of 240 x 180, the scroll test expects x = 120 + 1500 +
  // 450 - 120 = 1950, which centres the mark across the cell, and y = 600 + 300 + 255 - 180 - 60 =
  // 915.
  GridCellRect cell{1500, 300, 900, 255};
  bool listButton = false;
  std::optional<GridCellRect> mark;
};

inline TblInfo Table(std::string title, std::vector<std::int16_t> kinds, std::vector<std::string> formats = {}) {
  TblInfo t;
  t.Title = std::move(title);
  t.TblType = -1;
  t.NumHeadLines = 2;
  // Columns without a given format get an empty one, so both vectors have equal length. The size
  // has to be read before kinds is moved from.
  formats.resize(kinds.size());
  t.ColKinds = std::move(kinds);
  t.ColFormats = std::move(formats);
  t.CalcCols = {0};
  return t;
}

// The prompter and catalogue are declared ahead of win because its constructor takes them; they
// are also destroyed after it.
struct GridWindow : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ScriptedGridHost host;

  // A sheet after the book's default one (a "LOAD_C" prefix allowed): two heading rows, cols
  // columns (the last the comment column), rows to 6; left active at row 3, column 1.
  static std::int32_t AddSheet(Workbook& book, std::string_view name, std::int32_t cols) {
    const std::int32_t s = book.NumSheets() + 1;
    book.SetNumSheets(s);
    book.SetSheetName(s, name);
    // The size, heading and cell setters below take no sheet index, so the new sheet has to be
    // active first. In a fresh book with one sheet, the first sheet added is number 2.
    book.SetSheet(s);
    book.SetMaxCol(cols);
    book.SetMaxRow(6);
    book.SetFixedRows(2);
    book.SetRow(3);
    book.SetCol(1);
    return s;
  }
  static void At(Workbook& book, std::int32_t row, std::int32_t col) {
    book.SetRow(row);
    book.SetCol(col);
  }
  static std::string NoteOf(const Workbook& book, std::int32_t row, std::int32_t col) {
    const CellValidation* v = book.ValidationRC(row, col);
    // A cell without a validation and one with an empty text both give "", so a test cannot tell
    // them apart here.
    return v ? v->Text : std::string();
  }
  static std::int32_t ColorOf(Workbook& book, std::int32_t row, std::int32_t col) {
    return book.FormatRC(row, col).Font.Color;
  }
};
