/*
 * Serves the project window with its tracking flags, the pairing of the two split grids,
 * scrolling, row numbers and table lookups. The functions do not call one another; they meet in
 * the window's state and its workbooks, so the sheet or top row one of them sets is what later
 * code finds. Rows are counted from 1 with the heading rows included, and the heading is
 * subtracted where a data row is wanted. CleanUpTbls and GetTblDataRow swallow exceptions, while
 * PutRowOnTop and SynchronizeWork pass them on.
 */
#include "window_services.h"

#include "editions.h"
#include "find_tables.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "row_commands.h"
#include "sheet_names.h"
#include "virududc/virududc.h"
#include "sheet_clearing.h"
#include "table_lookup.h"
#include "vb_rules.h"

#include <array>
#include <exception>
#include <span>

namespace {

struct LoadsTableNumber {
  std::string_view title;
  std::int16_t number;
};

// Several titles share one number, so the lookup runs from title to number. Titles are compared
// exactly, and the two spaces in "SPECIAL  FACTORS" count.
constexpr std::array<LoadsTableNumber, 15> kLoadsTableNumbers{{
    {"MAST LOADING CONCENTRATED", 9},
    {"MAST LOADING DISTRIBUTED", 9},
    {"PANEL LOADING", 9},
    {"TORVALE LOADING CONCENTRATED", 10},
    {"TORVALE LOADING DISTRIBUTED", 10},
    {"LOADS DUE TO LADDER", 11},
    {"LOADS DUE TO TRANSMISSION LINES", 11},
    {"LOADS AT PANEL POINTS", 12},
    {"LOADS DUE TO DISCRETE APPURTENANCES", 16},
    {"INDIVIDUAL ELEMENT LOADS", 18},
    {"LOADS DUE TO ANTENNAS", 22},
    {"LOADS ONTO REFLECTORS", 27},
    {"LOADS DUE TO REFLECTORS", 28},
    {"SPECIAL  FACTORS", 40},
    {"LOADS DUE TO SHROUDS", 64},
}};

// The tables a tower type does not use: project-wide ones and those of every load case.
struct UnusedTables {
  std::span<const std::string_view> project;
  std::span<const std::string_view> loadCase;
};

constexpr std::array<std::string_view, 3> kSelfSupportingProject{
    "GUY GEOMETRY", "FACTORED LEG AND FACE SHEAR RESISTANCE", "DESCRIPTION OF OUTRIGGER"};
constexpr std::array<std::string_view, 4> kSelfSupportingLoadCase{
    "INITIAL DISPLACEMENTS", "MAST RESTRAINTS AT SUPPORT", "GUY DISPLACEMENT RESTRAINTS",
    "SUPPRESS PRINTING - GUYED"};
constexpr std::array<std::string_view, 1> kGuyedProject{"FACTORED MEMBER RESISTANCES"};
constexpr std::array<std::string_view, 6> kGuyedLoadCase{
    "SUPPORT CONDITIONS", "SPRING CHARACTERISTICS", "MEMBER TEMPERATURE CHANGE",
    "SUPPORT MOVEMENT", "MEMBER FIT", "SUPPRESS PRINTING - SELF SUPPORTING"};

// Type 2 gives the guy and mast tables to clear, 1 or lower the support and member tables. From 3
// up both lists are empty and nothing is cleared.
UnusedTables unusedTables(std::int16_t towerType) {
  if (towerType == 2) return {kSelfSupportingProject, kSelfSupportingLoadCase};
  if (towerType <= 1) return {kGuyedProject, kGuyedLoadCase};
  return {};
}

void clearTables(Workbook& book, std::span<const std::string_view> titles) {
  for (const auto title : titles) GeneralWB::ClearTableRows(book, title, 0, FindTblInWBook);
}

// A negative height stands for the grid's default; a height of 0 is returned as it is.
std::int32_t heightOf(const Workbook& book, std::int32_t row, const GridExtent& grid) {
  const std::int32_t h = book.RowHeight(row);
  return h < 0 ? grid.DefaultRowHeight : h;
}

}  // namespace

void GetTrackFlags(const frmPelmora& win, bool& WasSaved, bool& NotImporWasSaved, bool& HadDataCheck,
                   bool& DataIsOk, bool& HadLoadCalc, bool& LoadCalcIsOk, bool& HadAnalysisRun) {
  const TrackFlags& f = win.Flags;
  WasSaved = f.WasSaved;
  NotImporWasSaved = f.NotImporWasSaved;
  HadDataCheck = f.HadDataCheck;
  DataIsOk = f.DataIsOk;
  HadLoadCalc = f.HadLoadCalc;
  LoadCalcIsOk = f.LoadCalcIsOk;
  HadAnalysisRun = f.HadAnalysisRun;
}

void SetTrackFlags(frmPelmora& win, bool WasSaved, bool NotImporWasSaved, bool HadDataCheck,
                   bool DataIsOk, bool HadLoadCalc, bool LoadCalcIsOk, bool HadAnalysisRun) {
  // Fields are set by name because seven bools in a row are easily swapped: the struct begins with
  // NotImporWasSaved, the parameters with WasSaved.
  win.Flags = TrackFlags{.NotImporWasSaved = NotImporWasSaved,
                         .WasSaved = WasSaved,
                         .HadDataCheck = HadDataCheck,
                         .DataIsOk = DataIsOk,
                         .HadLoadCalc = HadLoadCalc,
                         .LoadCalcIsOk = LoadCalcIsOk,
                         .HadAnalysisRun = HadAnalysisRun};
}

// True when the line is not a comment or its record was written; a negative result from the writer
// gives false.
bool CommentLine(std::int32_t FontColor, std::int32_t EditionMode) {
  if (FontColor != WorkbookColor::Comment) return true;
  return (EditionMode == kCableNetworkEdition ? VirududC::WriteRecordComment() : ::WriteRecordComment()) >= 0;
}

void SynchronizeWork(frmPelmora& win) {
  if (!win.tclSplit.Visible) return;
  Workbook& last = GridUsedLast(win);
  // The grid opposite the one used last: LastClicked 1 leads to the split pane, another value to
  // the main one, and that pane's tab picks its load-case or general grid.
  Workbook& other = win.LastClicked == 1 ? (win.tclSplit.Tab == 1 ? win.bkLCSplit : win.bkGenSplit)
                                         : (win.tclMain.Tab == 1 ? win.bkLCTbls : win.bkGenTbls);
  const std::string name = last.SheetName(last.Sheet());
  if (name != other.SheetName(other.Sheet())) return;
  const std::int16_t n = General::GetLoadCaseNum(name);
  Workbook& object = n > 0 ? win.bvLCTbls.at(static_cast<std::size_t>(n - 1)) : win.bvGenTbls;
  // The order counts: the project's workbook object goes to the temporary workbook, then to the
  // one edited last, and the other grid can take over its handle after that.
  object.Attach(win.bvTemp.Handle());
  object.Attach(last.Handle());
  // The grid on screen goes straight over: while on the one-sheet temporary workbook its view
  // would read that workbook's only sheet and bring the grid back on the first sheet.
  other.Attach(object.Handle());
}

void MouseWheel(GridRows* activeGrid, std::int32_t MouseKeys, std::int32_t Rotation, std::int32_t Xpos,
                std::int32_t Ypos) {
  if (activeGrid) mMouseHook::ScrollGrid(*activeGrid, MouseKeys, Rotation, Xpos, Ypos);
}

void PutRowOnTop(Workbook& Book, const GridExtent& grid) {
  // The first heading row has its own height and the rest are taken at the height of row 2.
  // Heights of 600 and 300 with 3 heading rows make 1200.
  const std::int32_t heading = heightOf(Book, 1, grid) + (Book.FixedRows() - 1) * heightOf(Book, 2, grid);
  const std::int32_t rowHeight = heightOf(Book, Book.Row(), grid);
  if (rowHeight <= 0) throw VB::Error(11);
  const std::int32_t visible = (grid.Height - heading) / rowHeight;
  // With a grid height of 4200, a heading of 1200 and rows of 300, 10 rows fit. From top row 5 the
  // last row accepted is 13, one short of the edge; row 20 moves the top to 12, which makes 20 the
  // last accepted.
  const std::int32_t last = Book.TopRow() + visible - 2;
  if (Book.Row() > last) Book.SetTopRow(Book.Row() - visible + 2);
  // Tested after the move above: when one row or none fits, that step puts the top below the
  // current row, and this brings it back.
  if (Book.Row() < Book.TopRow()) Book.SetTopRow(Book.Row());
  if (Book.Col() < Book.LeftCol()) Book.SetLeftCol(Book.Col());
}

// Leaves the table's sheet selected in the book. With 3 heading rows, row 5 gives 2; a heading row
// gives 0 or less, and 0 also stands for a missing table or a failure.
std::int32_t GetTblDataRow(Workbook& book, std::string_view tableName, std::int32_t row) {
  try {
    const std::int32_t sheet = FindTblInWBook(book, tableName);
    if (sheet == 0) return 0;
    book.SetSheet(sheet);
    return row - book.FixedRows();
  } catch (const std::exception&) {
    return 0;
  }
}

std::int32_t ShownRowNumber(const Workbook& grid, std::int32_t row) {
  const std::int32_t heads = grid.FixedRows();
  return row > heads ? row - heads : 1;
}

void CleanUpTbls(frmPelmora& win) {
  // An exception ends the cleaning without a message, and the tables cleared before it stay
  // cleared.
  try {
    const UnusedTables unused = unusedTables(win.PrjTowerType);
    clearTables(win.bvGenTbls, unused.project);
    for (std::int32_t lc = 1; lc <= win.PrjNOfLC; ++lc)
      clearTables(win.bvLCTbls.at(static_cast<std::size_t>(lc - 1)), unused.loadCase);
  } catch (const std::exception&) {
  }
}

void GetLoadsTblDefIndex(const frmPelmora& win, std::string_view title, std::int16_t& index) {
  // A title not in the list leaves 0.
  index = 0;
  for (const auto& entry : kLoadsTableNumbers) {
    if (entry.title != title) continue;
    index = General::FindTblIndexByNum(entry.number, win.TblInfoList,
                                       static_cast<std::int16_t>(win.TblInfoList.size()));
    return;
  }
}
