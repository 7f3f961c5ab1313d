// The drawing styles of the tab strip. A draw paints the whole window image of the client area
// (strip band on top, three-pixel frame round the rest) from the control's state, through the
// two off-screen surfaces, and writes back the tab and button rectangles the mouse works with.
#pragma once

#include "memory_dc.h"
#include "tab_strip.h"

#include <QImage>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class TabStripPainter {
public:
  TabStripPainter(jcMDITabs& tabs, const SystemColours& colours);

  // The window image's size is the client window's rectangle.
  void paint(QImage& window);

  CMemoryDC m_oStripDC, m_oTabsDC;
  // The picture of the tab's window icon, drawn at 16 x 16.
  std::function<std::optional<StdPicture>(WindowHandle)> GetTabIcon;

private:
  struct Frame {  // the common start of every style
    QImage* window;
    int W, Hw, H, N;
    WindowHandle active;
    int activeTab;
  };
  // How the button area of a style looks; the bevel paints a hot button.
  struct ButtonLook {
    int dropdownStart;  // m_lButtonsWidth before the buttons with NavigationStyle 1
    ColourValue glyph, dropdownGlyph;
    ColourValue hollow;      // hollows a disabled arrow; -1: redraw it in `greyed`
    ColourValue greyed;
    bool shiftWhenPressed;   // close glyph and arrows
    std::function<void(const TabRect&, int part)> bevel;
  };
  struct PenPath {
    ColourValue colour;
    std::vector<QPoint> points;
  };

  Frame start(QImage& window);
  void drawFramePaths(const Frame& f, const std::vector<PenPath>& paths);
  void layout(const Frame& f, int startX, int overlap);
  void drawButtons(const Frame& f, const ButtonLook& look);
  void caption(const TabRect& r, WindowHandle window, int top, int iconGap);
  // The control's font, bold or not, on the tab surface.
  void useTabFont(bool bold);
  int captionTop(const TabRect& r, const std::string& text) const;
  bool visible(const Frame& f, const TabRect& r) const;
  void copyOut(const Frame& f, int tabsY, int heightLess, int windowHeight);
  // The strip with no tabs: both surfaces in application workspace, three lines at each end of
  // the strip (x = 0, 1, 2 and W - 1, W - 2, W - 3) and, unless -1, one at the row's start.
  void drawNoTabs(const Frame& f, const std::array<ColourValue, 6>& ends, ColourValue rowStart);

  // Style 4; style 5 is the same strip drawn flat in white and button face.
  void DrawTabsStyle4(QImage& window);
  void DrawTabsStyle2(QImage& window);
  void DrawTabsStyle3(QImage& window);
  void DrawTabsStyle01(QImage& window);

  jcMDITabs& t_;
  const SystemColours& colours_;
};
