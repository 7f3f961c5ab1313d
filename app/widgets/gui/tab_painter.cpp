#include "tab_painter.h"

#include <cmath>

using namespace SystemColour;

TabStripPainter::TabStripPainter(jcMDITabs& tabs, const SystemColours& colours)
    : m_oStripDC(colours), m_oTabsDC(colours), t_(tabs), colours_(colours) {}

void TabStripPainter::paint(QImage& window) {
  switch (t_.Style()) {
  case 0:
  case 1: DrawTabsStyle01(window); break;
  case 2: DrawTabsStyle2(window); break;
  case 3: DrawTabsStyle3(window); break;
  case 4:
  case 5: DrawTabsStyle4(window); break;
  default: break;
  }
}

TabStripPainter::Frame TabStripPainter::start(QImage& window) {
  Frame f{&window, window.width(), window.height(), t_.m_lStripHeight, 0, 0, 0};
  t_.SyncTabList();
  f.N = static_cast<int>(t_.m_colTabs.size());
  f.activeTab = t_.ActiveTab(f.active);
  m_oStripDC.setWidth(f.W);
  m_oStripDC.setHeight(f.Hw + 1);
  return f;
}

void TabStripPainter::drawFramePaths(const Frame& f, const std::vector<PenPath>& paths) {
  for (const PenPath& p : paths) DrawPenPath(*f.window, p.points, TranslateColor(p.colour, colours_));
}

void TabStripPainter::layout(const Frame& f, int startX, int overlap) {
  t_.LayoutTabs(f.active, startX, overlap, [this](const std::string& text, bool bold) {
    useTabFont(bold);
    return m_oTabsDC.TextWidth(text);
  });
}

bool TabStripPainter::visible(const Frame& f, const TabRect& r) const {
  const int o = t_.m_lScrollOffset;
  return r.left - o < f.W && r.right - o > 0 && r.top < f.Hw && r.bottom > 0 && r.left < r.right &&
         r.top < r.bottom;
}

int TabStripPainter::captionTop(const TabRect& r, const std::string& text) const {
  const double y = (r.bottom - r.top) / 2.0 - m_oTabsDC.TextHeight(text) / 2.0 + r.top;
  return static_cast<int>(std::nearbyint(y));  // halves to even
}

void TabStripPainter::caption(const TabRect& r, WindowHandle window, int top, int iconGap) {
  const std::string text = t_.GetCaption(window);
  int left = t_.DrawIcons() ? r.left + iconGap : r.left, right = r.right, bottom = r.bottom;
  m_oTabsDC.DrawText(text, left, top, right, bottom, DT_CENTER);
  if (t_.DrawIcons() && GetTabIcon) m_oTabsDC.DrawPicture(GetTabIcon(window), r.left + 5, r.top + 3);
}

void TabStripPainter::drawButtons(const Frame& f, const ButtonLook& look) {
  CMemoryDC& dc = m_oStripDC;
  const int nav = t_.NavigationStyle();
  t_.m_lButtonsWidth = nav == 1 ? look.dropdownStart : 5;
  dc.setFont({"Marlett", 7, false});
  dc.setForeColor(look.glyph);
  const auto pressed = [this](int part) { return t_.m_lPressedPart == part; };
  const auto hot = [&](const TabRect& r, int part) {
    if (t_.m_lHotPart == part) look.bevel(r, part);
  };

  TabRect& close = t_.m_rcClose;
  close = {f.W - 17, 5, f.W - 3, 20};
  t_.m_lButtonsWidth += 14;
  hot(close, PartClose);
  const int shift = look.shiftWhenPressed && pressed(PartClose) ? 1 : 0;
  int glyphLeft = close.left + 3 + shift, glyphTop = close.top + 3 + shift, glyphRight = close.right,
      glyphBottom = close.bottom;
  dc.DrawText("r", glyphLeft, glyphTop, glyphRight, glyphBottom, 0);

  TabRect& right = t_.m_rcScrollRight;
  right = {close.left - 14, 5, close.left, 20};
  t_.m_lButtonsWidth += 14;
  TabRect& left = t_.m_rcScrollLeft;
  left = {right.left - 14, 5, right.left, 20};
  t_.m_lButtonsWidth += 14;
  if (nav == 0) {
    const auto arrow = [&](const TabRect& r, int part, bool pointsRight, bool enabled) {
      hot(r, part);
      const int p = look.shiftWhenPressed && pressed(part) ? 1 : 0;
      const int x0 = (pointsRight ? r.left + 4 : r.right - 6) + p, y0 = r.top + 2 + p, y1 = y0 + 9;
      const int dir = pointsRight ? 1 : -1;
      for (int i = 0; i <= 4; ++i) dc.drawLine(x0 + dir * i, y0 + i, x0 + dir * i, y1 - i, look.glyph);
      if (enabled) return;
      if (look.hollow == -1)
        for (int i = 0; i <= 4; ++i) dc.drawLine(x0 + dir * i, y0 + i, x0 + dir * i, y1 - i, look.greyed);
      else
        for (int i = 1; i <= 3; ++i)
          dc.drawLine(x0 + dir * i, y0 + i + 1, x0 + dir * i, y1 - i - 1, look.hollow);
    };
    arrow(right, PartScrollRight, true, t_.CanScrollRight());
    arrow(left, PartScrollLeft, false, t_.CanScrollLeft());
  } else if (nav == 1) {
    TabRect& drop = t_.m_rcDropdown;
    drop = {right.left, 5, right.right, 20};
    t_.m_lButtonsWidth += 14;
    dc.setFont({"Marlett", 10, false});
    dc.setForeColor(look.dropdownGlyph);
    hot(drop, PartDropdown);
    const int p = pressed(PartDropdown) ? 1 : 0;
    int dropLeft = drop.left + p, dropTop = drop.top + p, dropRight = drop.right, dropBottom = drop.bottom;
    dc.DrawText("6", dropLeft, dropTop, dropRight, dropBottom, 0);
  }
}

void TabStripPainter::copyOut(const Frame& f, int tabsY, int heightLess, int windowHeight) {
  m_oTabsDC.BitBlt(m_oStripDC.image(), tabsY, tabsY, f.W - t_.m_lButtonsWidth, f.H - heightLess,
                   t_.m_lScrollOffset, tabsY);
  m_oStripDC.BitBlt(*f.window, 0, 0, m_oStripDC.Width(), windowHeight, 0, 0);
}

void TabStripPainter::drawNoTabs(const Frame& f, const std::array<ColourValue, 6>& ends,
                                 ColourValue rowStart) {
  m_oStripDC.Cls(SystemColour::AppWorkspace);
  m_oTabsDC.Cls(SystemColour::AppWorkspace);
  const int xs[] = {0, 1, 2, f.W - 1, f.W - 2, f.W - 3};
  for (int i = 0; i < 6; ++i) m_oStripDC.drawLine(xs[i], 0, xs[i], f.H, ends[i]);
  if (rowStart != -1) m_oTabsDC.drawLine(0, 0, 0, f.H, rowStart);
  t_.m_hWndLastActive = 0;
}

void TabStripPainter::useTabFont(bool bold) {
  FontSpec font = t_.Font();
  font.Bold = bold;
  m_oTabsDC.setFont(font);
}
