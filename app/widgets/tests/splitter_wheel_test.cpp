#include "mouse_wheel.h"
#include "splitter.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

class Bar : public SplitterHost {
public:
  double parentScaleWidth() const override { return 6000; }
  double parentScaleHeight() const override { return 3000; }
  void setBarLeft(double l) override { left = l; }
  void setBarTop(double t) override { top = t; }
  void setBarWidth(double w) override { width = w; }
  void setBarHeight(double h) override { height = h; }
  void barToFront(bool f) override { front = f; }
  void showBar() override { shown = true; }
  void setBarPointer(SplitPointer p) override { barPointer = p; }
  void setScreenPointer(SplitPointer p) override { screen = p; }
  void captureMouse(bool on) override { captured = on; }
  double twipsPerPixel(bool) const override { return 15; }

  double left = 2000, top = 0, width = 60, height = 3000;
  bool front = true, shown = false, captured = false;
  SplitPointer barPointer = SplitPointer::Default, screen = SplitPointer::Default;
};

TEST(cSplitter, DragWithBorderAndGrabOffset) {
  Bar bar;
  cSplitter split;
  split.Initialise(bar);
  EXPECT_TRUE(bar.shown);
  EXPECT_EQ(bar.barPointer, SplitPointer::SizeWE);
  split.BorderSize = 300;
  int completes = 0;
  split.SplitComplete = [&] { ++completes; };
  float pos = 100;
  EXPECT_FALSE(split.MouseUp(pos));  // no drag started
  split.MouseDown(30.4f);            // grabbed 30 twips inside the bar
  EXPECT_TRUE(bar.captured);
  EXPECT_EQ(bar.width, 60);          // four pixels
  split.MouseMove(2500);
  EXPECT_EQ(bar.left, 2500);
  split.MouseMove(300);              // exactly at the border: refused
  EXPECT_EQ(bar.screen, SplitPointer::NoDrop);
  EXPECT_EQ(bar.left, 2500);
  pos = 9000;                        // released beyond the window
  EXPECT_TRUE(split.MouseUp(pos));
  EXPECT_FLOAT_EQ(pos, 6000 - 300 - 30);
  EXPECT_EQ(bar.left, 5670);
  EXPECT_FALSE(bar.captured);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(split.dragging());
}

TEST(cSplitter, VetoAndDoubleClick) {
  Bar bar;
  cSplitter split;
  split.Initialise(bar);
  int completes = 0;
  split.SplitComplete = [&] { ++completes; };
  split.DoSplit = [](bool& allow) { allow = false; };
  split.MouseDown(10);
  EXPECT_FALSE(bar.captured);
  EXPECT_FALSE(split.dragging());
  split.DoSplit = nullptr;
  split.MouseDblClick(0, 0);  // collapse
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(completes, 1);
  split.MouseDblClick(0, 2000);  // restore to the remembered edge
  EXPECT_EQ(bar.left, 2000);
  split.setOrientation(1);
  EXPECT_EQ(bar.barPointer, SplitPointer::SizeNS);
  split.MouseDblClick(500, 0);  // a horizontal bar only moves towards the begin position
  EXPECT_EQ(bar.top, 500);
  EXPECT_EQ(completes, 2);  // the collapse and the restore; the horizontal bar completed none
}

class Grid : public GridRows {
public:
  int TopRow() const override { return top; }
  void setTopRow(int r) override { top = r; }
  int HeadingRows() const override { return 2; }
  int LastRow() const override { return last; }
  double RowHeight(int) const override { return 200; }
  double Height() const override { return 2400; }  // heading 400, ten rows in view
  int Rows() const override { return rows; }
  int top = 3, last = 30, rows = 31;
};

TEST(mMouseHook, OneRowPerNotch) {
  Grid g;
  mMouseHook::ScrollGrid(g, 0, 360, 0, 0);  // three notches in one message: one row
  EXPECT_EQ(g.top, 2);
  mMouseHook::ScrollGrid(g, 0, 120, 0, 0);
  mMouseHook::ScrollGrid(g, 0, 120, 0, 0);
  EXPECT_EQ(g.top, 1);                      // not above row 1
  g.top = 30;
  mMouseHook::ScrollGrid(g, 0, -120, 0, 0);
  EXPECT_EQ(g.top, 30);                     // not below Rows - 1
  Grid fits;
  fits.last = 8;                            // all rows fit and the first data row is on top
  EXPECT_FALSE(mMouseHook::NeedsScroll(fits));
  mMouseHook::ScrollGrid(fits, 0, -120, 0, 0);
  EXPECT_EQ(fits.top, 3);
}

struct Wheels : MouseWheelTarget {
  void MouseWheel(int32_t& keys, int32_t& rotation, int32_t& x, int32_t& y) override {
    calls.push_back({keys, rotation, x, y});
  }
  std::vector<std::array<int32_t, 4>> calls;
};
// A control 10..110 x 10..35 on a parent 0..400 x 0..300.
struct Window : mMouseHook::HookedWindow {
  mMouseHook::ScreenRect WindowRect() const override { return rect; }
  MouseWheelTarget* Form() const override { return form; }
  bool Parent(mMouseHook::ScreenRect& r, MouseWheelTarget*& f) const override {
    r = parentRect;
    f = parentForm;
    return hasParent;
  }
  bool DroppedDown() const override { return dropped; }
  mMouseHook::ScreenRect rect{10, 10, 110, 35}, parentRect{0, 0, 400, 300};
  MouseWheelTarget* form = nullptr;
  MouseWheelTarget* parentForm = nullptr;
  bool hasParent = true, dropped = false;
};

TEST(mMouseHook, WindowProcRoutesTheWheel) {
  struct Case {
    const char* what;
    bool isForm, hasParent, parentIsForm, dropped;
    int x, y;
    bool called, passesOn;
  };
  const Case kCases[] = {
      {"form, pointer over it", true, true, true, false, 50, 20, true, true},
      {"form, pointer outside", true, true, true, false, 401, 100, false, true},
      {"control, pointer over it", false, true, true, false, 110, 35, false, true},
      {"control, pointer over its parent", false, true, true, false, 200, 100, true, false},
      {"control, parent is no form", false, true, false, false, 200, 100, false, false},
      {"control, list open", false, true, true, true, 200, 100, false, true},
      {"control, pointer off the parent too", false, true, true, false, 401, 100, false, true},
      {"control without a parent", false, false, true, false, 200, 100, false, true},
  };
  for (const Case& c : kCases) {
    Wheels own, parent;
    Window w;
    w.form = c.isForm ? &own : nullptr;
    if (c.isForm) w.rect = w.parentRect;
    w.hasParent = c.hasParent;
    w.parentForm = c.parentIsForm ? &parent : nullptr;
    w.dropped = c.dropped;
    EXPECT_EQ(mMouseHook::WindowProc(w, 8, -240, c.x, c.y), c.passesOn) << c.what;
    const auto& calls = c.isForm ? own.calls : parent.calls;
    EXPECT_EQ(calls.size(), c.called ? 1u : 0u) << c.what;
    if (c.called) {
      EXPECT_EQ(calls[0], (std::array<int32_t, 4>{8, -240, c.x, c.y})) << c.what;
    }
    EXPECT_TRUE((c.isForm ? parent.calls : own.calls).empty()) << c.what;
  }
}

TEST(mMouseHook, DecodeAndIsOver) {
  int32_t keys = 0, rotation = 0, x = 0, y = 0;
  mMouseHook::DecodeWheel(0x00780008u, 0x01F40064u, keys, rotation, x, y);
  EXPECT_EQ(keys, 8);
  EXPECT_EQ(rotation, 120);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 500);
  mMouseHook::DecodeWheel(0xFF880000u, 0, keys, rotation, x, y);
  EXPECT_EQ(rotation, -120);
  const mMouseHook::ScreenRect r{10, 10, 50, 40};
  EXPECT_TRUE(mMouseHook::IsOver(r, 50, 40));
  EXPECT_FALSE(mMouseHook::IsOver(r, 51, 20));
}

}  // namespace
