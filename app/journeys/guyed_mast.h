// The guyed mast the journeys type: a project of standard G in imperial units made from the first
// start, and the rows typed into its tables (a lattice panel, a guy, an antenna and the wind of
// load case 1).
#pragma once

#include "journey.h"

#include "pelmora.h"
#include "workbook_view.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The file's bytes; none when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One row of a table: its tree node (under a parent node, for a load case), the cells typed by
// column, and what the grid showed for each once typed.
struct TypedRow {
  QString node, under;
  std::vector<std::pair<int, QString>> cells;
  std::vector<QString> shown = {};
};

inline std::vector<TypedRow> GuyedMastRows() {
  return {
      {"LATTICE MAST GEOMETRY", {}, {{1, "A"}, {2, "3"}, {3, "1"}, {4, "0"}, {5, "20"}, {6, "4"}, {7, "4"}, {8, "10"}}},
      {"GUY GEOMETRY", {}, {{1, "20"}, {2, "0"}, {3, "EHS"}, {4, "0.5"}, {5, "0"}, {6, "15"}, {7, "2"}, {8, "0"}, {9, "2"}}},
      {"DISCRETE APPURTENANCES", {}, {{1, "18"}, {3, "4"}, {4, "1"}, {5, "0"}}},
      {"WIND LOADING", "1-\"A\"", {{1, "0"}, {2, "90"}}},
  };
}

// The rows with what a check asks for besides: the members of the mast and their steel, and the
// appurtenance's material. A mast of these rows passes Check Data.
inline std::vector<TypedRow> CheckedGuyedMastRows() {
  std::vector<TypedRow> rows = GuyedMastRows();
  rows.push_back({"MATERIAL TYPES", {}, {{1, "Angle"}, {2, "1"}, {3, "1"}, {4, "0"}, {5, "2"}, {6, "2"}, {7, "0.25"}}});
  rows.push_back({"LATTICE MAST MATERIALS", {}, {{1, "0"}, {2, "20"}, {3, "MT1"}, {4, "MT1"}, {5, "MT1"},
                                                {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}}});
  rows.push_back({"MATERIAL PROPERTIES", {}, {{1, "1"}, {2, "29000"}, {3, "490"}, {4, "65"}, {5, "50"}, {6, "0.0000065"}}});
  rows[2].cells.push_back({2, "#MT1"});
  return rows;
}

// Types the row into the first data row of the node's table, cell by cell with the keys, and
// keeps what each cell then shows.
inline void TypeRow(Journey& j, frmPelmora& win, TypedRow& row) {
  j.PickNode(win, row.node, row.under);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr) << row.node.toStdString();
  const int first = Journey::FirstDataRow(*grid);
  row.shown.clear();
  for (const auto& [col, text] : row.cells) {
    Journey::TypeIntoCell(*grid, first, col, text);
    row.shown.push_back(Journey::CellText(*grid, first, col));
    EXPECT_FALSE(row.shown.back().isEmpty()) << row.node.toStdString() << " column " << col << " took no " << text.toStdString();
  }
}

inline void TypeRows(Journey& j, frmPelmora& win, std::vector<TypedRow>& rows) {
  for (TypedRow& row : rows) TypeRow(j, win, row);
}

// The row's cells show what they showed when typed.
inline void ExpectRow(Journey& j, frmPelmora& win, const TypedRow& row) {
  j.PickNode(win, row.node, row.under);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr) << row.node.toStdString();
  const int first = Journey::FirstDataRow(*grid);
  for (std::size_t k = 0; k < row.cells.size(); ++k)
    EXPECT_EQ(Journey::CellText(*grid, first, row.cells[k].first).toStdString(), row.shown[k].toStdString())
        << row.node.toStdString() << " column " << row.cells[k].first;
}

// From the first start: a new guyed mast of standard G in imperial units in a workspace made in
// the project manager.
inline frmPelmora* NewGuyedMast(Journey& j, const std::filesystem::path& workspace, const QString& name) {
  return j.NewProjectAtFirstStart(workspace, std::string("G"), name, 1, 0);
}

// A new mast of that name in the workspace "Masts" with the table of that title shown: its grid,
// or none.
inline WorkbookView* NewGuyedMastTable(Journey& j, const QString& table, const QString& name) {
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", name);
  return made && j.PickNode(*made, table) ? j.ShownGrid(*made) : nullptr;
}

// A new mast of that name in the workspace with the rows of CheckedGuyedMastRows typed: a project
// the runs take. Its window, or none.
inline frmPelmora* CheckedGuyedMast(Journey& j, const std::filesystem::path& workspace, const QString& name) {
  frmPelmora* made = NewGuyedMast(j, workspace, name);
  if (!made) return nullptr;
  std::vector<TypedRow> rows = CheckedGuyedMastRows();
  TypeRows(j, *made, rows);
  return made;
}

// The run of that menu item with the stand-in programs doing what the script says: what the run
// told, once it told anything (nothing after 30 s).
inline std::vector<std::string> RunWithStandIn(Journey& j, const QString& menu, const std::string& script) {
  j.ScriptStandIn(script);
  const std::size_t mark = j.Mark();
  j.RunMenu(menu);
  if (!Journey::WaitUntil([&] { return !j.ToldSince(mark).empty(); }, 30000)) return {};
  return j.ToldSince(mark);
}

// The lines the stand-in was handed in Tower.dir, as it recorded them: the file system's bytes.
inline std::vector<std::string> HandedFiles(const Journey& j) {
  std::istringstream seen(FileBytes(j.userFolder() / "STANDIN.SEEN"));
  std::vector<std::string> files;
  std::string line;
  while (std::getline(seen, line) && line != "[Tower.dir]") {}
  while (std::getline(seen, line) && line != "[CONFIG.GUY]") {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    files.push_back(line);
  }
  return files;
}

// A new mast of that name in the workspace "Masts" with the rows of GuyedMastRows typed; its
// window, or none.
inline frmPelmora* TypedGuyedMast(Journey& j, const QString& name) {
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", name);
  if (!made) return nullptr;
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *made, rows);
  return made;
}
