// The cell positions of the table grids on screen, for the placement of the list button, the
// pick lists and the side controls (twips, 15 to a pixel).
#pragma once

#include "grid_controls.h"
#include "workbook_view.h"

#include <QToolButton>

#include <map>

class GridGeometryView : public GridGeometry {
public:
  void AddGrid(const Workbook& grid, const WorkbookView& view) { views_[&grid] = &view; }

  ControlRect RangePosition(const Workbook& grid, std::int32_t row1, std::int32_t col1, std::int32_t row2,
                            std::int32_t col2) const override;
  std::int32_t GridWidth(const Workbook& grid) const override;
  std::int32_t GridHeight(const Workbook& grid) const override;
  bool GridVisible(const Workbook& grid) const override;

private:
  const WorkbookView* view(const Workbook& grid) const;
  std::map<const Workbook*, const WorkbookView*> views_;
};

// Shows the in-cell list button: its place and the region that cuts off its raised border.
void ShowListButton(QToolButton& button, const ListButton& state);
