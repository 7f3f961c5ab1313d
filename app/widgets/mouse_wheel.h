// mMouseHook: windows that react to the mouse wheel, and the one-row grid scroll their
// MouseWheel runs when their active control is a table grid.
#pragma once

#include <cstdint>
#include <functional>

// The contract of a hooked window.
class MouseWheelTarget {
public:
  virtual ~MouseWheelTarget() = default;
  virtual void MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) = 0;
};

// What the scroll needs of a table grid; rows from 1.
class GridRows {
public:
  virtual ~GridRows() = default;
  virtual int TopRow() const = 0;
  virtual void setTopRow(int row) = 0;
  virtual int HeadingRows() const = 0;
  virtual int LastRow() const = 0;
  virtual double RowHeight(int row) const = 0;
  virtual double Height() const = 0;
  virtual int Rows() const = 0;
};

namespace mMouseHook {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};
// Edges included.
bool IsOver(const ScreenRect& window, int32_t x, int32_t y);

// A hooked window as the hook's window procedure sees it.
class HookedWindow {
public:
  virtual ~HookedWindow() = default;
  virtual ScreenRect WindowRect() const = 0;
  // GetForm: the form the window is; none for a control.
  virtual MouseWheelTarget* Form() const = 0;
  // The parent's rectangle and the form it is (none when it is no form); false without a parent.
  virtual bool Parent(ScreenRect& rect, MouseWheelTarget*& form) const = 0;
  // The control's drop-down list is open.
  virtual bool DroppedDown() const = 0;
};
// WindowProc on a wheel message: a form's MouseWheel is called while the pointer is over it. A
// control passes the wheel over its parent to the parent's form and swallows it (false), so
// that it does not scroll itself, unless its drop-down list is open. True: the window handles
// the message as before.
bool WindowProc(const HookedWindow& window, int32_t keyState, int32_t rotation, int32_t x, int32_t y);
// The wheel message's parameters as the hook decodes them: key state, rotation (120 a notch,
// positive away from the user), x and y.
void DecodeWheel(uint32_t wParam, uint32_t lParam, int32_t& keyState, int32_t& rotation, int32_t& x,
                 int32_t& y);
bool NeedsScroll(const GridRows& grid);
// One row up for a rotation above 0, one down otherwise.
void ScrollGrid(GridRows& grid, int32_t keyState, int32_t rotation, int32_t x, int32_t y);

}  // namespace mMouseHook
