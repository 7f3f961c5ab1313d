// The four table grids of a project window on screen: their events go to the grid editing, and
// the grid editing's requests of the grids on screen (focus, end of the in-cell edit, copy, cell
// positions) are answered here for the program's GridHost.
#pragma once

#include "workbook.h"
#include "workbook_view.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <map>
#include <set>

class frmPelmora;
class GridHost;
struct GridCellRect;

class GridViews : public QObject {
public:
  GridViews(frmPelmora& win, GridHost& host, QObject* parent = nullptr);

  // Routes the view's events; the view shows one of the window's four table grids.
  void Wire(WorkbookView& view);
  WorkbookView* ViewOf(const Workbook& grid) const;

  // ---- for the program's GridHost ----
  void SetGridFocus(Workbook& grid);
  void EndInCellEdit(Workbook& grid);
  void CopySelection(Workbook& grid);
  void StartInCellEdit(Workbook& grid);
  bool CellRect(Workbook& grid, std::int32_t row, std::int32_t col, GridCellRect& rect);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The selection handling of the grid, which remembers the cell it handled.
  void selChange(Workbook& grid);
  // A character for the grid: the window's preview, then, unless the in-cell editor has it, the
  // grid's own handler (which would keep a comment edited in place from being typed); 0 drops it.
  std::int16_t filterKey(WorkbookView& view, std::int16_t key, bool editing);

  frmPelmora& win_;
  GridHost& host_;
  std::map<const Workbook*, WorkbookView*> views_;
  std::map<QObject*, WorkbookView*> editors_;
  // The cell (sheet, row, column) each grid's selection was handled at last, and the grids whose
  // cursor the program moved since.
  std::map<const Workbook*, std::array<std::int32_t, 3>> handled_;
  std::set<const Workbook*> unsettled_;
  // A comment window is to open for a key typed: the keys after it are kept for it too.
  bool commentOpening_ = false;
};
