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
  const QRect a = v->visualRect(v->model()->index(row1 - 1, col1 - 1));
  const QRect b = v->visualRect(v->model()->index(row2 - 1, col2 - 1));
  const QRect r = a.united(b).translated(v->viewport()->pos());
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
  button.setMask(QRegion(g[0], g[1], g[2] - g[0], g[3] - g[1]));
  button.setArrowType(Qt::DownArrow);
  button.setVisible(state.Visible);
}
