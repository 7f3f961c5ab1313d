/*
 * Fills the error strip's grid from one of two message files and turns a double click on a row
 * into a move to the cell the message is about. Both loaders gather whole lines first and hand
 * them to AddLines, which writes the five columns that ErrorDoubleClick later reads back by
 * number. GoToTable selects the tab, sheet and tree node of a table; ErrorDoubleClick calls it
 * before it places the cursor.
 */
#include "error_list.h"

#include "check_error_logs.h"
#include "file_test.h"
#include "sheet_names.h"
#include "table_tree.h"
#include "text_helpers.h"

#include <cmath>
#include <fstream>

namespace {

constexpr std::int32_t kTitleSize = 80;

std::string Trimmed(const std::string& line) {
  const auto b = line.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return line.substr(b, line.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

ErrorListStrip::ErrorListStrip(ErrorListHost& host, Prompter& prompter) : host_(host), prompter_(prompter) {
  // The grid starts with one row, which AddLines counts on for the first message.
  bkError.SetMaxCol(kLineCells);
  bkError.SetMaxRow(1);
}

void ErrorListStrip::AddLines(const std::vector<Line>& lines) {
  if (lines.empty()) return;
  // Copies lines[first] up to, but not including, lines[end]. Lines count from 0 and cells from 1:
  // block(1, 3) gives two rows, with lines[1] in the first.
  const auto block = [&lines](std::size_t first, std::size_t end) {
    CellBlock cells(static_cast<std::int32_t>(end - first), kLineCells);
    for (std::size_t k = first; k < end; ++k)
      for (std::int32_t c = 0; c < kLineCells; ++c)
        cells(static_cast<std::int32_t>(k - first) + 1, c + 1) = lines[k][static_cast<std::size_t>(c)];
    return cells;
  };
  // In two blocks, so that the grid is laid out once for all the lines and not again at each.
  const std::int32_t sheet = bkError.Sheet(), after = bkError.MaxRow() + 1;
  bkError.SetBlock(sheet, 1, 1, block(0, 1));
  // With three lines and a one-row grid, after is 2: the first line fills row 1 and the others
  // rows 2 and 3.
  if (lines.size() > 1) bkError.SetBlock(sheet, after, 1, block(1, lines.size()));
}

void ErrorListStrip::LoadErrorsBin(const std::string& path) {
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  if (!in) return;
  // The records start right behind the title. In a shorter file the first read fails and no line
  // is added.
  in.seekg(kTitleSize);
  std::vector<Line> lines;
  ErrLogRecord rec{};
  // Each record is read straight into memory, so ErrLogRecord must match the file's layout byte
  // for byte. A cut-off last record fails the read and is dropped. The message is taken at the
  // full width of its field.
  while (in.read(reinterpret_cast<char*>(&rec), sizeof rec))
    lines.push_back({std::string(rec.Message, sizeof rec.Message), static_cast<double>(rec.LoadCase),
                     static_cast<double>(rec.Sheet), static_cast<double>(rec.Row), static_cast<double>(rec.Col)});
  AddLines(lines);
}

void ErrorListStrip::LoadErrPelmora(const std::string& path) {
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  if (!in) return;
  std::vector<Line> lines;
  bool shown = false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trimmed(line).empty()) continue;
    // Blank lines are skipped before this switch and so do not upset the pairs. Of four filled
    // lines, the second and fourth are listed.
    shown = !shown;
    if (shown) continue;  // the first line of each pair is the program's own
    std::string text = line;
    if (line.rfind("W_", 0) == 0) text = "WARNING: :" + line;
    else if (line.rfind("E_", 0) == 0) text = "ERROR: :" + line;
    // The four zeros mark a message without a place in the project; a double click on it does
    // nothing.
    lines.push_back({text, 0.0, 0.0, 0.0, 0.0});
  }
  AddLines(lines);
}

void ErrorListStrip::ErrorDoubleClick() {
  const std::int32_t r = bkError.Row();
  const auto loadCase = static_cast<std::int16_t>(std::lround(bkError.NumberRC(r, 2)));
  const auto sheet = static_cast<std::int32_t>(std::lround(bkError.NumberRC(r, 3)));
  const auto row = static_cast<std::int32_t>(std::lround(bkError.NumberRC(r, 4)));
  const auto col = static_cast<std::int32_t>(std::lround(bkError.NumberRC(r, 5)));
  // Load case 0 with a sheet number is a project-wide table; only when both are 0 is there nowhere
  // to go.
  if (loadCase == 0 && sheet == 0) return;
  // The messages can still be listed when their project window is gone.
  frmPelmora* win = ErrListForm();
  if (!win) {
    prompter_.tell("Project Closed");
    return;
  }
  host_.ShowProjectWindow(*win);
  Workbook& grid = loadCase != 0 ? win->bkLCTbls : win->bkGenTbls;
  win->tclMain.Tab = loadCase != 0 ? 1 : 0;
  if (loadCase != 0 && loadCase > static_cast<std::int32_t>(win->bvLCTbls.size())) {
    prompter_.tell("The load case of this message is no longer in the project.");
    return;
  }
  // The workbook the grid will show once the node is clicked decides what a sheet number means.
  const Workbook& book = loadCase != 0 ? win->bvLCTbls[static_cast<std::size_t>(loadCase - 1)] : win->bvGenTbls;
  if (sheet < 1 || sheet > book.NumSheets()) {
    prompter_.tell("The table of this message is no longer in the project.");
    return;
  }
  // The click on the tree node brings the table into the grid, so the sheet and the cursor are set
  // only after it. Load case 2 with sheet 3, for example, takes the title from the third sheet of
  // bvLCTbls[1].
  if (!GoToTable(*win, host_, prompter_, loadCase, General::GetTitleFromSheetName(book.SheetName(sheet)))) return;
  grid.SetSheet(sheet);
  // Row 0 or column 0 means that the message names none. With two fixed rows, row 0 becomes row 3,
  // the first below the headings.
  const std::int32_t cellRow = row == 0 ? grid.FixedRows() + 1 : row;
  const std::int32_t cellCol = col == 0 ? 1 : col;
  grid.SetSelection(cellRow, cellCol, cellRow, cellCol);
  host_.ScrollToCursor(*win, grid);
}

bool GoToTable(frmPelmora& win, ErrorListHost& host, Prompter& prompter, std::int16_t LoadCase,
               const std::string& TableName) {
  std::int32_t from = 1;
  Workbook& grid = LoadCase != 0 ? win.bkLCTbls : win.bkGenTbls;
  win.tclMain.Tab = LoadCase != 0 ? 1 : 0;
  const std::string sheetName =
      LoadCase != 0 ? "LOAD_C" + std::to_string(LoadCase) + "*" + TableName : TableName;
  if (LoadCase != 0) {
    const std::string node = std::to_string(LoadCase) + "-\"" + General::GetColumnLetters(LoadCase) + "\"";
    // 0 stands for "not found yet" and also ends the loop at the first match, since tree items
    // count from 1.
    from = 0;
    for (std::int32_t k = 1; k <= win.tvTables.Count() && from == 0; ++k)
      if (win.tvTables.Item(k).Text == node) from = k;
    if (from == 0) {
      prompter.tell("Load case " + std::to_string(LoadCase) + " is no longer in the project.");
      return false;
    }
  }
  for (std::int32_t s = 1; s <= grid.NumSheets(); ++s)
    if (grid.SheetName(s) == sheetName) {
      grid.SetSheet(s);
      break;
    }
  // For a load case the search starts at its own node, so that a table of the same name further up
  // the tree is not taken.
  for (std::int32_t k = from; k <= win.tvTables.Count(); ++k) {
    TreeNode& node = win.tvTables.Item(k);
    if (node.Text == TableName) {
      win.tvTables.SetSelectedItem(&node);
      host.ClickNodeExtern(win, node);
      return true;
    }
  }
  return true;
}
