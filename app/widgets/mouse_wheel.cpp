#include "mouse_wheel.h"

#include <cmath>
#include <exception>

namespace mMouseHook {

bool IsOver(const ScreenRect& w, int32_t x, int32_t y) {
  return w.left <= x && x <= w.right && w.top <= y && y <= w.bottom;
}

bool WindowProc(const HookedWindow& window, int32_t keyState, int32_t rotation, int32_t x, int32_t y) {
  if (MouseWheelTarget* form = window.Form()) {
    if (IsOver(window.WindowRect(), x, y)) form->MouseWheel(keyState, rotation, x, y);
    return true;
  }
  ScreenRect parent;
  MouseWheelTarget* parentForm = nullptr;
  if (IsOver(window.WindowRect(), x, y) || !window.Parent(parent, parentForm) || !IsOver(parent, x, y) ||
      window.DroppedDown())
    return true;
  // A parent that is no form has no MouseWheel: the wheel over it still is not the control's.
  if (parentForm) parentForm->MouseWheel(keyState, rotation, x, y);
  return false;
}

void DecodeWheel(uint32_t wParam, uint32_t lParam, int32_t& keyState, int32_t& rotation, int32_t& x,
                 int32_t& y) {
  keyState = static_cast<int32_t>(wParam & 0xFFFF);
  rotation = static_cast<int32_t>(std::nearbyint(static_cast<int32_t>(wParam) / 65536.0));
  x = static_cast<int32_t>(lParam & 0xFFFF);
  y = static_cast<int32_t>(std::nearbyint(static_cast<int32_t>(lParam) / 65536.0));
}

bool NeedsScroll(const GridRows& grid) {
  double heading = 0;
  for (int r = 1; r <= grid.HeadingRows(); ++r) heading += grid.RowHeight(r);
  const double first = grid.RowHeight(grid.HeadingRows() + 1);
  if (first <= 0) return false;  // no row to measure by: nothing to scroll
  const int visible = static_cast<int>(std::floor((grid.Height() - heading) / first));
  return grid.LastRow() - grid.HeadingRows() >= visible || grid.TopRow() != grid.HeadingRows() + 1;
}

void ScrollGrid(GridRows& grid, int32_t, int32_t rotation, int32_t, int32_t) {
  if (!NeedsScroll(grid)) return;
  int r = grid.TopRow();
  if (rotation > 0) {
    r = r - 1 < 1 ? 1 : r - 1;
  } else {
    r = r + 1 > grid.Rows() - 1 ? grid.Rows() - 1 : r + 1;
  }
  grid.setTopRow(r);
}

}  // namespace mMouseHook
