/*
 * Answers position questions about the registered grids by asking their Qt views in pixels and
 * converting to twips. An unregistered grid yields an empty rectangle, 0 or false. The map owns
 * neither grids nor views, so both must outlive the lookups.
 */
#include "grid_geometry_view.h"

#include "twips.h"

#include <QRegion>

const WorkbookView* GridGeometryView::view(const Workbook& grid) const {
  const auto it = views_.find(&grid);
  return it == views_.end() ? nullptr : it->second;
}

ControlRect GridGeometryView::RangePosition(const Workbook& grid, std::int32_t row1, std::int32_t col1,
                                            std::int32_t row2, std::int32_t col2) const {
  const WorkbookView* v = view(grid);
  if (!v || !v->model()) return {};
  // By the rows and columns themselves: the rect of a cell in a merged range (a table's title row)
  // would be the whole range's.
  const int left = v->columnViewportPosition(col1 - 1), top = v->rowViewportPosition(row1 - 1);
  const int right = v->columnViewportPosition(col2 - 1) + v->columnWidth(col2 - 1);
  const int bottom = v->rowViewportPosition(row2 - 1) + v->rowHeight(row2 - 1);
  // QRect's second corner is inclusive, hence the - 1: edges 100 and 180 give a width of 80. The
  // shift turns viewport coordinates into the view's own.
  const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).translated(v->viewport()->pos());
  return TwipsOf(r);
}

std::int32_t GridGeometryView::GridWidth(const Workbook& grid) const {
  const WorkbookView* v = view(grid);
  return v ? v->width() * kTwipsPerPixel : 0;
}

std::int32_t GridGeometryView::GridHeight(const Workbook& grid) const {
  const WorkbookView* v = view(grid);
  return v ? v->height() * kTwipsPerPixel : 0;
}

bool GridGeometryView::GridVisible(const Workbook& grid) const {
  const WorkbookView* v = view(grid);
  return v && v->isVisible();
}

void ShowListButton(QToolButton& button, const ListButton& state) {
  button.setGeometry(PixelsOf(state.Rect));
  const auto& g = state.Region;
  // Region holds edges while QRegion takes a size: 2, 2, 18, 20 becomes 16 wide and 18 high.
  button.setMask(QRegion(g[0], g[1], g[2] - g[0], g[3] - g[1]));
  button.setArrowType(Qt::DownArrow);
  button.setVisible(state.Visible);
}
