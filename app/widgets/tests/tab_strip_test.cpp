#include "tab_strip.h"

#include "fake_timers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FakeHost : public MdiHost {
public:
  std::vector<WindowHandle> childWindows() const override { return windows; }
  WindowHandle activeChild() const override { return active; }
  void activate(WindowHandle w) override { active = w; ++activations; }
  void closeActive() override {
    closed.push_back(active);
    windows.erase(std::find(windows.begin(), windows.end(), active));
    active = windows.empty() ? 0 : windows.back();
  }
  void setPainting(bool on) override { painting.push_back(on); }
  std::string caption(WindowHandle w) const override { return "Tab" + std::to_string(w); }
  int windowWidth() const override { return width; }
  void setCapture(bool on) override { capture = on; }
  void focusClient() override {}
  void ShowAbout() override {}

  std::vector<WindowHandle> windows;
  WindowHandle active = 0;
  int width = 300, activations = 0;
  bool capture = false;
  std::vector<WindowHandle> closed;
  std::vector<bool> painting;
};

// A strip laid out as style 4 lays it out, captions 6 pixels a character (bold 7), with the
// buttons of NavigationStyle 0.
struct Strip : ::testing::Test {
  Strip() : tabs(host, timers, colours) {
    PropertyBag bag;
    tabs.ReadProperties(bag);
    tabs.setDrawIcons(false);
    tabs.Painter = [this] { draw(); };
  }
  void draw() {
    ++draws;
    tabs.SyncTabList();
    WindowHandle active = 0;
    const int a = tabs.ActiveTab(active);
    tabs.LayoutTabs(active, 18, 1, [](const std::string& s, bool bold) {
      return static_cast<int>(s.size()) * (bold ? 7 : 6);
    });
    const int w = host.width;
    tabs.m_rcClose = {w - 17, 5, w - 3, 20};
    tabs.m_rcScrollRight = {w - 31, 5, w - 17, 20};
    tabs.m_rcScrollLeft = {w - 45, 5, w - 31, 20};
    tabs.m_lButtonsWidth = 47;
    if (!tabs.m_colTabs.empty()) tabs.FollowActive(active, a, tabs.TabColour(int(tabs.m_colTabs.size())));
  }
  void open(int n) {
    for (int i = 0; i < n; ++i) host.windows.push_back(++lastWindow);
    host.active = host.windows.back();
    tabs.RedrawNow();
  }
  // Client coordinates of a strip point: strip x = client x + 2, strip y = client y + 25.
  int hit(int stripX, int stripY, int& part) { return tabs.HitTest(stripX - 2, stripY - 25, part); }

  FakeHost host;
  FakeTimers timers;
  SystemColours colours;
  jcMDITabs tabs;
  int draws = 0;
  WindowHandle lastWindow = 100;
};

TEST_F(Strip, TabsFollowWindowsAndColourSlotsCycle) {
  open(3);
  EXPECT_EQ(tabs.m_colTabs, (std::vector<WindowHandle>{101, 102, 103}));
  EXPECT_EQ(tabs.m_colTabColors, (std::vector<int>{1, 2, 3}));
  host.windows.erase(host.windows.begin() + 1);  // the middle window closes
  open(6);
  EXPECT_EQ(tabs.m_colTabs, (std::vector<WindowHandle>{101, 103, 104, 105, 106, 107, 108, 109}));
  // slots are never reset nor reused out of turn: the ninth window takes slot 1 again
  EXPECT_EQ(tabs.m_colTabColors, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 1}));
}

TEST_F(Strip, LayoutFromEighteenSharingAColumn) {
  open(3);  // captions "Tab101".. six characters, the last one active and bold
  EXPECT_EQ(tabs.m_aTabRects[0], (TabRect{18, 3, 18 + 36 + 12, 23}));
  EXPECT_EQ(tabs.m_aTabRects[1].left, tabs.m_aTabRects[0].right - 1);
  EXPECT_EQ(tabs.m_aTabRects[2].right - tabs.m_aTabRects[2].left, 42 + 12);
  EXPECT_TRUE(tabs.Font().Bold);  // the last tab handled
}

TEST_F(Strip, HitTestRegions) {
  open(3);
  struct Case { int x, y, result, part; };
  const Case cases[] = {
      {300 - 17, 5, -1, PartClose},      {300 - 3, 20, -1, PartClose},  // edges included
      {300 - 24, 10, -1, PartNone},      // scroll right, nothing to scroll to
      {300 - 38, 10, -1, PartNone},      // scroll left at offset 0
      {20, 10, 1, PartNone},  {66, 10, 1, PartNone},  // the shared column goes to the first
      {67, 10, 2, PartNone},
      {130, 10, 3, PartNone},            {200, 10, 0, PartNone},  {20, 2, 0, PartNone}};
  for (const Case& c : cases) {
    int part = -9;
    EXPECT_EQ(hit(c.x, c.y, part), c.result) << c.x << "," << c.y;
    EXPECT_EQ(part, c.part) << c.x << "," << c.y;
  }
  tabs.setNavigationStyle(1);
  tabs.m_rcDropdown = tabs.m_rcScrollRight;
  int part = 0;
  EXPECT_EQ(hit(300 - 24, 10, part), -1);
  EXPECT_EQ(part, PartDropdown);
  EXPECT_EQ(hit(300 - 38, 10, part), 0);  // no scroll buttons with the drop-down
}

TEST_F(Strip, ScrollStepsClampAndFollowTheActiveTab) {
  host.width = 200;
  open(5);  // row 18 + 5 x 53 - 4 = 279 wide: the active last tab is scrolled into view
  const int lastRight = tabs.m_aTabRects.back().right;
  EXPECT_EQ(lastRight - tabs.m_lScrollOffset, 200 - 49);
  int part = 0;
  EXPECT_EQ(hit(200 - 24, 10, part), -1);
  EXPECT_EQ(part, PartNone);  // nothing further right
  EXPECT_EQ(hit(200 - 38, 10, part), -1);
  EXPECT_EQ(part, PartScrollLeft);
  const int before = tabs.m_lScrollOffset;
  tabs.ScrollLeft();
  EXPECT_EQ(tabs.m_lScrollOffset, before - 33);
  tabs.ScrollRight();  // clamped: the row may not end before W - 49
  EXPECT_EQ(tabs.m_lScrollOffset, before);
  tabs.m_lScrollOffset = 20;
  tabs.ScrollLeft();
  EXPECT_EQ(tabs.m_lScrollOffset, 0);
  // activating the first tab brings it to the left edge: offset 30 or less becomes 0
  host.active = 101;
  tabs.m_lScrollOffset = 100;
  tabs.RedrawNow();
  EXPECT_EQ(tabs.m_lScrollOffset, 0);
}

TEST_F(Strip, ScrollButtonRepeatsWhileHeld) {
  host.width = 200;
  open(5);
  const int start = tabs.m_lScrollOffset;
  tabs.MouseMove(200 - 38 - 2, 10 - 25);  // hover captures the mouse
  EXPECT_TRUE(tabs.captured());
  tabs.LeftButtonDown(200 - 38 - 2, 10 - 25);
  EXPECT_EQ(tabs.m_lScrollOffset, start - 33);
  EXPECT_FALSE(timers.running.empty());
  timers.tickAll();
  EXPECT_EQ(tabs.m_lScrollOffset, std::max(0, start - 66));
  tabs.ButtonUp(1, 200 - 38 - 2, 10 - 25);
  EXPECT_TRUE(timers.running.empty());
  EXPECT_EQ(tabs.m_lPressedPart, 0);
  EXPECT_FALSE(tabs.captured());
  // Pressed again where it was, with no move between: nothing is hot, and the press acts all the same.
  const int released = tabs.m_lScrollOffset;
  tabs.LeftButtonDown(200 - 38 - 2, 10 - 25);
  EXPECT_EQ(tabs.m_lScrollOffset, std::max(0, released - 33));
  EXPECT_TRUE(tabs.captured());
  EXPECT_FALSE(timers.running.empty());
  tabs.ButtonUp(1, 200 - 38 - 2, 10 - 25);
}

TEST_F(Strip, DragPastHalfATabMovesIt) {
  open(3);
  const TabRect first = tabs.m_aTabRects[0];
  const int y = 10 - 25;
  tabs.LeftButtonDown(first.left + 5 - 2, y);  // press on tab 1
  EXPECT_EQ(tabs.m_lDragTab, 1);
  EXPECT_EQ(host.active, 101u);                // pressing activates it
  tabs.MouseMove(first.left + 5 - 2 + 20, y);  // under half a tab: nothing
  EXPECT_EQ(tabs.m_colTabs.front(), 101u);
  const TabRect third = tabs.m_aTabRects[2];
  tabs.MouseMove(third.left + 10, y);          // over tab 3
  EXPECT_EQ(tabs.m_colTabs, (std::vector<WindowHandle>{102, 103, 101}));
  EXPECT_EQ(tabs.m_colTabColors, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(tabs.m_lDragTab, 3);
  WindowHandle clicked = 0;
  tabs.TabClick = [&](WindowHandle h, int button, int, int) { clicked = h * 10 + button; };
  tabs.ButtonUp(1, third.left + 10, y);
  EXPECT_EQ(clicked, 1011u);
  EXPECT_EQ(tabs.m_lDragTab, 0);
  EXPECT_FALSE(tabs.captured());
}

TEST_F(Strip, CloseButtonClosesTheActiveWindow) {
  open(2);
  const int x = 300 - 10 - 2, y = 10 - 25;
  tabs.MouseMove(x, y);
  tabs.LeftButtonDown(x, y);
  EXPECT_EQ(tabs.m_lPressedPart, PartClose);
  tabs.ButtonUp(1, x, y);
  EXPECT_EQ(host.closed, std::vector<WindowHandle>{102});
  EXPECT_EQ(host.painting, (std::vector<bool>{false, true}));  // around the close only
  EXPECT_EQ(tabs.m_colTabs, std::vector<WindowHandle>{101});
  host.painting.clear();
  tabs.MouseMove(x, y);
  tabs.LeftButtonDown(x, y);
  tabs.ButtonUp(1, x, y);  // a single tab closes without suspending the painting
  EXPECT_TRUE(host.painting.empty());
  EXPECT_TRUE(tabs.m_colTabs.empty());
}

TEST_F(Strip, ClicksRaiseTheirEvents) {
  open(3);
  std::vector<std::string> events;
  tabs.TabBarClick = [&](int b, int, int) { events.push_back("bar" + std::to_string(b)); };
  tabs.TabClick = [&](WindowHandle h, int b, int, int) {
    events.push_back("tab" + std::to_string(h) + "/" + std::to_string(b));
  };
  tabs.ColorChanged = [&](ColourValue& c) { events.push_back("colour" + std::to_string(c)); };
  tabs.ButtonUp(2, 20 - 2, 10 - 25);   // right click on tab 1
  tabs.ButtonUp(2, 250 - 2, 10 - 25);  // right click off the tabs
  tabs.ButtonUp(1, 20 - 2, 10 - 25);   // left release without a press
  EXPECT_EQ(events, (std::vector<std::string>{"tab101/2", "colour" + std::to_string(SystemColour::ButtonFace),
                                              "bar2", "bar1"}));
  EXPECT_EQ(host.active, 101u);
  events.clear();
  tabs.setStyle(4);
  tabs.ButtonUp(2, 20 - 2, 10 - 25);  // style 4 passes the last tab's colour
  EXPECT_EQ(events.back(), "colour" + std::to_string(RGB(138, 168, 228)));
  tabs.setStyle(9);
  tabs.ButtonUp(2, 20 - 2, 10 - 25);
  EXPECT_EQ(events.back(), "colour0");
}

TEST_F(Strip, ColourSchemeByStyle) {
  tabs.setStyle(2);
  EXPECT_EQ(tabs.m_lClrBack, SystemColour::ButtonFace);
  EXPECT_EQ(tabs.m_lClrGlyph, SystemColour::WindowText);
  colours.values[0x0F] = RGB(200, 200, 200);
  colours.values[0x10] = RGB(128, 128, 128);
  tabs.setStyle(0);
  EXPECT_EQ(tabs.m_lClrBack, RGB(224, 224, 224));
  tabs.setStyle(3);  // classic: built on the button shadow
  EXPECT_EQ(ModTheme::m_sThemeColor, "Classic");
  EXPECT_EQ(tabs.m_lClrBack, AlphaBlend(RGB(128, 128, 128), 0xFFFFFF, 160, colours));
  EXPECT_EQ(tabs.m_lClrBorderLight, AlphaBlend(tabs.m_lClrBorder, 0xFFFFFF, 210, colours));
  const ColourValue back = tabs.m_lClrBack;
  tabs.setStyle(5);  // sets nothing
  EXPECT_EQ(tabs.m_lClrBack, back);
  EXPECT_EQ(modGetXpThemeName::getWindowThemeName(), "Classic");
}

TEST_F(Strip, PropertiesPersistAgainstTheirDefaults) {
  std::vector<std::string> changed;
  tabs.PropertyChanged = [&](const char* p) { changed.push_back(p); };
  const int before = draws;
  tabs.setShowFocusRect(false);  // unchanged: reported, not redrawn
  EXPECT_EQ(draws, before);
  tabs.setStyle(4);
  FontSpec bigger = tabs.Font();
  bigger.Size = 20;
  tabs.setFont(bigger);  // same name: ignored
  EXPECT_EQ(tabs.Font().Size, FontSpec{}.Size);
  EXPECT_EQ(changed, (std::vector<std::string>{"ShowFocusRect", "Style", "Font"}));
  PropertyBag bag;
  tabs.WriteProperties(bag);
  EXPECT_EQ(bag.readInt("Style", 5), 4);
  EXPECT_TRUE(bag.contains("DrawIcons"));  // False against the default True
  EXPECT_FALSE(bag.contains("NavigationStyle"));
}

}  // namespace
