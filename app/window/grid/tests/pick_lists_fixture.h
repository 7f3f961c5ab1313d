// A project window with project-wide sheets filled from rows of values, and a grid geometry of
// equal cells.
#pragma once

#include "catalogue_lists.h"
#include "grid_controls.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

struct NoLists : CatalogueLists {
  std::int16_t EditionMode() const override { return 1; }
  const std::vector<TblInfo>& List(std::string_view) const override { return none; }
  std::int32_t NumInspTbls(std::string_view) const override { return 0; }
  std::vector<TblInfo> none;
};

using Cell = std::variant<std::monostate, double, std::string>;

// Cells of 1000 x 250 twips from (0, 0), in a grid of 10000 x 3000.
struct EqualCells : GridGeometry {
  std::int32_t width = 10000, height = 3000;
  ControlRect RangePosition(const Workbook&, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                            std::int32_t c2) const override {
    return {(c1 - 1) * 1000, (r1 - 1) * 250, (c2 - c1 + 1) * 1000, (r2 - r1 + 1) * 250};
  }
  std::int32_t GridWidth(const Workbook&) const override { return width; }
  std::int32_t GridHeight(const Workbook&) const override { return height; }
  bool GridVisible(const Workbook&) const override { return true; }
};

struct GridFixture {
  ScriptedPrompter prompter;
  NoLists lists;
  frmPelmora win{prompter, lists};

  GridFixture() { win.bkGenTbls.Attach(win.bvGenTbls.Handle()); }

  // A sheet of one heading row holding the rows; its index.
  std::int32_t AddTable(const std::string& name, std::initializer_list<std::vector<Cell>> rows, std::int32_t cols = 0) {
    Workbook& b = win.bvGenTbls;
    const std::int32_t n = b.NumSheets() + 1;
    b.SetNumSheets(n);
    b.SetSheetName(n, name);
    b.SetSheet(n);
    b.SetFixedRows(1);
    std::int32_t maxCol = cols;
    for (const auto& r : rows) maxCol = std::max<std::int32_t>(maxCol, static_cast<std::int32_t>(r.size()));
    b.SetMaxCol(std::max(maxCol, 1));
    b.SetMaxRow(1 + static_cast<std::int32_t>(rows.size()));
    std::int32_t row = 2;
    for (const auto& r : rows) {
      for (std::size_t c = 0; c < r.size(); ++c) {
        if (const auto* d = std::get_if<double>(&r[c])) b.SetNumberRC(row, static_cast<std::int32_t>(c + 1), *d);
        if (const auto* s = std::get_if<std::string>(&r[c])) b.SetTextRC(row, static_cast<std::int32_t>(c + 1), *s);
      }
      ++row;
    }
    return n;
  }

  // The main project-wide grid on the table's sheet at (row, col).
  Workbook& Select(const std::string& name, std::int32_t row, std::int32_t col) {
    Workbook& g = win.bkGenTbls;
    for (std::int32_t s = 1; s <= g.NumSheets(); ++s)
      if (g.SheetName(s) == name) g.SetSheet(s);
    g.SetSelection(row, col, row, col);
    return g;
  }
};
