// mMouseHook on Qt: a hooked window's wheel events call its MouseWheel before the window handles
// them as before. A control hooked without a target hands the wheel over its parent to the
// parent's form instead of scrolling itself. Hooking is idempotent and only a hooked window can
// be unhooked.
#pragma once

#include "mouse_wheel.h"

#include <QObject>

class QWidget;
class QTableView;

namespace mMouseHook {

// A form with its MouseWheel; a control without one.
void HookWindow(QWidget* window, MouseWheelTarget* target = nullptr);
void UnHookWindow(QWidget* window);
bool IsHooked(const QWidget* window);

// A table view as the grid the one-row scroll works on.
class TableRows : public GridRows {
public:
  explicit TableRows(QTableView& view) : view_(view) {}
  int TopRow() const override;
  void setTopRow(int row) override;
  int HeadingRows() const override { return 0; }
  int LastRow() const override;
  double RowHeight(int row) const override;
  double Height() const override;
  int Rows() const override { return LastRow() + 1; }

private:
  QTableView& view_;
};

}  // namespace mMouseHook
