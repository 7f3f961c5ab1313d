#include "tab_strip.h"

#include <algorithm>
#include <cstdlib>

namespace ModTheme {
std::string m_sThemeColor;
// There are no visual styles here: the answer is always that of a classic desktop.
void GetThemeColorName(WindowHandle) { m_sThemeColor = "Classic"; }
}  // namespace ModTheme

namespace modGetXpThemeName {
std::string getWindowThemeName() { return "Classic"; }
}  // namespace modGetXpThemeName

jcMDITabs::jcMDITabs(MdiHost& host, SystemTimers& timers, const SystemColours& systemColours)
    : m_oTimer(timers), colours(systemColours), host_(host) {
  m_aTabColors.fill(RGB(138, 168, 228));
  m_oTimer.Timer = [this] {
    if (CanScrollLeft() && m_lHotPart == PartScrollLeft)
      ScrollLeft();
    else if (CanScrollRight() && m_lHotPart == PartScrollRight)
      ScrollRight();
    else
      return;
    DrawTabs();
  };
  SetColorScheme();
}

// ---- properties ---------------------------------------------------------------------------

void jcMDITabs::setStyle(int32_t value) {
  if (value != m_Style) {
    m_Style = value;
    SetColorScheme();
    redrawSoon();
  }
  changed("Style");
}

void jcMDITabs::setFont(const FontSpec& font) {
  if (font.Name != m_Font.Name) {
    m_Font = font;
    redrawSoon();
  }
  changed("Font");
}

void jcMDITabs::setShowFocusRect(bool value) {
  if (value != m_ShowFocusRect) {
    m_ShowFocusRect = value;
    redrawSoon();
  }
  changed("ShowFocusRect");
}

void jcMDITabs::setDrawIcons(bool value) {
  if (value != m_DrawIcons) {
    m_DrawIcons = value;
    redrawSoon();
  }
  changed("DrawIcons");
}

void jcMDITabs::setNavigationStyle(int32_t value) {
  m_NavigationStyle = value;
  redrawSoon();
  changed("NavigationStyle");
}

void jcMDITabs::ReadProperties(const PropertyBag& bag) {
  m_Style = static_cast<int32_t>(bag.readInt("Style", 5));
  m_Font.Name = bag.read("Font", FontSpec{}.Name);
  m_ShowFocusRect = bag.readBool("ShowFocusRect", false);
  m_DrawIcons = bag.readBool("DrawIcons", true);
  m_NavigationStyle = static_cast<int32_t>(bag.readInt("NavigationStyle", 0));
  created_ = true;
  m_oTimer.setInterval(50);  // setting the interval starts it
  m_oTimer.setEnabled(false);
  SetColorScheme();
}

void jcMDITabs::WriteProperties(PropertyBag& bag) const {
  bag.writeInt("Style", m_Style, 5);
  bag.write("Font", m_Font.Name, FontSpec{}.Name);
  bag.writeBool("ShowFocusRect", m_ShowFocusRect, false);
  bag.writeBool("DrawIcons", m_DrawIcons, true);
  bag.writeInt("NavigationStyle", m_NavigationStyle, 0);
}

// ---- tab list and geometry ----------------------------------------------------------------

void jcMDITabs::DrawTabs() {
  if (!created_ || !Painter || m_Style < 0 || m_Style > 5) return;
  Painter();
}

void jcMDITabs::redrawSoon() {
  if (DrawSoon)
    DrawSoon();
  else
    DrawTabs();
}

void jcMDITabs::SyncTabList() {
  const std::vector<WindowHandle> found = host_.childWindows();
  for (WindowHandle w : found)
    if (std::find(m_colTabs.begin(), m_colTabs.end(), w) == m_colTabs.end()) {
      m_colTabs.push_back(w);
      m_lNextColor = m_lNextColor % 8 + 1;
      m_colTabColors.push_back(m_lNextColor);
    }
  for (size_t i = m_colTabs.size(); i-- > 0;)
    if (std::find(found.begin(), found.end(), m_colTabs[i]) == found.end()) {
      m_colTabs.erase(m_colTabs.begin() + static_cast<long>(i));
      m_colTabColors.erase(m_colTabColors.begin() + static_cast<long>(i));
    }
}

int jcMDITabs::HitTest(int clientX, int clientY, int& part) const {
  int x = clientX + 2;
  const int y = clientY + m_lStripHeight;
  if (m_rcClose.contains(x, y)) {
    part = PartClose;
    return -1;
  }
  if (m_NavigationStyle == 0) {
    if (m_rcScrollRight.contains(x, y)) {
      part = CanScrollRight() ? PartScrollRight : PartNone;
      return -1;
    }
    if (m_rcScrollLeft.contains(x, y)) {
      part = CanScrollLeft() ? PartScrollLeft : PartNone;
      return -1;
    }
  } else if (m_rcDropdown.contains(x, y)) {
    part = PartDropdown;
    return -1;
  }
  part = PartNone;
  x += m_lScrollOffset;
  const size_t n = std::min(m_aTabRects.size(), m_colTabs.size());
  for (size_t i = 0; i < n; ++i)
    if (m_aTabRects[i].contains(x, y)) return static_cast<int>(i) + 1;
  return 0;
}

bool jcMDITabs::CanScrollRight() const {
  return !m_colTabs.empty() && !m_aTabRects.empty() &&
         m_aTabRects.back().right - m_lScrollOffset + 1 > m_rcScrollLeft.left;
}

void jcMDITabs::ScrollLeft() {
  m_lScrollOffset = std::max(0, m_lScrollOffset - 33);
  DrawTabs();
}

void jcMDITabs::ScrollRight() {
  m_lScrollOffset += 33;
  ClampScrollOffset();
  m_lScrollOffset = std::max(0, m_lScrollOffset);
  DrawTabs();
}

void jcMDITabs::ClampScrollOffset() {
  if (m_colTabs.empty() || m_aTabRects.empty()) return;
  const int v = host_.windowWidth() - 49, r = m_aTabRects.back().right;
  if (v < r) {
    if (r - m_lScrollOffset < v) m_lScrollOffset = r - v;
  } else if (r < v) {
    m_lScrollOffset = 0;
  }
}

void jcMDITabs::MoveTab(int from, int to) {
  const int n = static_cast<int>(m_colTabs.size());
  if (from < 1 || from > n || to < 1 || to > n) return;
  std::vector<int> order;
  const auto addRange = [&](int a, int b) {
    for (int i = a; i <= b; ++i)
      if (i != from) order.push_back(i);
  };
  if (to < from) {
    addRange(1, to - 1);
    order.push_back(from);
    addRange(to, n);
  } else {
    addRange(1, to);
    order.push_back(from);
    addRange(to + 1, n);
  }
  std::vector<WindowHandle> tabs;
  std::vector<int> slots;
  for (int i : order) {
    tabs.push_back(m_colTabs[i - 1]);
    slots.push_back(m_colTabColors[i - 1]);
  }
  m_colTabs = std::move(tabs);
  m_colTabColors = std::move(slots);
  m_lDragTab = to;
  DrawTabs();
  m_bDragPending = true;
  m_ptDragStartX = cursorX_;
}

int jcMDITabs::ActiveTab(WindowHandle& active) const {
  active = m_colTabs.empty() ? 0 : host_.activeChild();
  const auto it = std::find(m_colTabs.begin(), m_colTabs.end(), active);
  return active != 0 && it != m_colTabs.end() ? static_cast<int>(it - m_colTabs.begin()) + 1 : 0;
}

void jcMDITabs::LayoutTabs(WindowHandle active, int startX, int overlap,
                           const std::function<int(const std::string&, bool)>& textWidth) {
  m_aTabRects.assign(m_colTabs.size(), TabRect{});
  int x = startX;
  for (size_t i = 0; i < m_colTabs.size(); ++i) {
    m_Font.Bold = m_colTabs[i] == active;
    TabRect& r = m_aTabRects[i];
    r = {x, 3, x + textWidth(GetCaption(m_colTabs[i]), m_Font.Bold) + 12, m_lStripHeight - 2};
    if (m_DrawIcons) r.right += 20;
    x = r.right - overlap;
  }
}

void jcMDITabs::FollowActive(WindowHandle active, int activeTab, ColourValue& colour) {
  if (m_aTabRects.empty()) return;
  const int w = host_.windowWidth();
  const int lastRight = m_aTabRects.back().right;
  if (active != m_hWndLastActive && activeTab > 0) {
    if (ColorChanged) ColorChanged(colour);
    m_hWndLastActive = active;
    const TabRect& a = m_aTabRects[activeTab - 1];
    int& o = m_lScrollOffset;
    if (a.left - o < 0) {
      o = a.left - 30;
    } else if (a.right - o > w - 49) {
      o = a.right - (w - 49) + 30;
      if (lastRight - o == w - 79) o -= 30;
    }
    if (o <= 30) o = 0;
  }
  if (CanScrollLeft() && lastRight - m_lScrollOffset < w - 49) ScrollLeft();
}

// ---- colour scheme ------------------------------------------------------------------------

void jcMDITabs::SetColorScheme() {
  if (!created_) return;
  ModTheme::GetThemeColorName(0);
  using namespace SystemColour;
  const auto blend = [this](ColourValue a, ColourValue b, int alpha) {
    return AlphaBlend(a, b, alpha, colours);
  };
  const ColourValue white = 0xFFFFFF, black = 0;
  switch (m_Style) {
  case 0:
  case 1:
    m_lClrBack = ShiftColor(ButtonFace, 24, false, colours);
    m_lClrTab = ButtonFace;
    m_lClrText = WindowText;
    m_lClrTextInactive = blend(WindowText, ButtonShadow, 100);
    m_lClrLight = Highlight3D;
    m_lClrBorder = ButtonFace;
    m_lClrBorderLight = ButtonShadow;
    m_lClrBorderMid = ButtonShadow;
    m_lClrGlyph = DarkShadow3D;
    m_lClrButtonLight = Light3D;
    m_lClrButtonDark = WindowText;
    m_lClrSeparator = ButtonShadow;
    break;
  case 2:
    m_lClrBack = ButtonFace;
    m_lClrTab = ButtonFace;
    m_lClrGlyph = WindowText;
    m_lClrButtonLight = Highlight3D;
    m_lClrButtonDark = ButtonShadow;
    m_lClrSeparator = ButtonShadow;
    break;
  case 3: {
    // The classic scheme is built on the button shadow, a themed one on the highlight.
    const bool classic = ModTheme::m_sThemeColor == "Classic";
    const ColourValue base = classic ? ButtonShadow : Highlight;
    m_lClrBack = classic ? blend(ButtonShadow, white, 160)
                         : blend(Highlight, blend(ButtonFace, white, 100), 145);
    m_lClrTab = blend(base, white, classic ? 85 : 90);
    m_lClrGradient = classic ? blend(ButtonShadow, ButtonFace, 230) : blend(Highlight, ButtonShadow, 210);
    m_lClrTextInactive = blend(GrayText, black, 130);
    m_lClrBorder = blend(base, black, 190);
    m_lClrBorderLight = blend(m_lClrBorder, white, 210);
    m_lClrBorderMid = blend(m_lClrBorder, white, 100);
    m_lClrButtonLight = blend(base, 0xE0E0E0, 140);
    m_lClrSeparator = blend(base, GrayText, 120);
    m_lClrHot = classic ? blend(Highlight, blend(Window, ButtonFace, 220), 85) : RGB(255, 238, 194);
    break;
  }
  case 4: m_lClrSeparator = ButtonShadow; break;
  default: break;
  }
}

// ---- mouse --------------------------------------------------------------------------------

void jcMDITabs::SetFrameActive(bool active) {
  m_bFrameActive = active;
  redrawSoon();
}

void jcMDITabs::raiseClickColour(int tab) {
  if (!ColorChanged) return;
  if (m_Style == 4) {
    ColorChanged(TabColour(tab));
    return;
  }
  ColourValue colour = m_Style >= 0 && m_Style <= 5 ? SystemColour::ButtonFace : 0;
  ColorChanged(colour);
}

void jcMDITabs::MouseMove(int clientX, int clientY) {
  cursorX_ = clientX;
  int part = 0;
  if (!captured_) {
    HitTest(clientX, clientY, part);
    if (part == m_lHotPart) return;
    if (m_lHotPart == 0) setCapture(true);
    m_lHotPart = part;
    DrawTabs();
    return;
  }
  if (m_lDragTab > static_cast<int>(std::min(m_aTabRects.size(), m_colTabs.size()))) m_lDragTab = 0;  // its window closed
  if (m_lDragTab > 0) {
    const int h = HitTest(clientX, clientY, part);
    if (m_bDragPending) {
      const TabRect& dragged = m_aTabRects[m_lDragTab - 1];
      if (h != m_lDragTab && 2 * std::abs(clientX - m_ptDragStartX) <= dragged.right - dragged.left)
        return;
      m_bDragPending = false;
    }
    const int x = clientX + m_lScrollOffset, y = clientY + m_lStripHeight;
    const int n = static_cast<int>(std::min(m_aTabRects.size(), m_colTabs.size()));
    int target = 0;
    if (n > 0 && m_aTabRects[0].top < y && y < m_aTabRects[0].bottom) {
      if (m_aTabRects[0].left - 3 < x && x < m_aTabRects[0].left)
        target = 1;
      else if (m_aTabRects[n - 1].right < x && x < m_aTabRects[n - 1].right + 3)
        target = n;
      else
        for (int i = 1; i <= n && target == 0; ++i)
          if (m_aTabRects[i - 1].left <= x && x <= m_aTabRects[i - 1].right) target = i;
    }
    if (target > 0 && target != m_lDragTab) MoveTab(m_lDragTab, target);
  }
  if (m_lHotPart < 1) return;
  HitTest(clientX, clientY, part);
  if (part == m_lHotPart) return;
  if (part == 0 && m_lPressedPart == 0) setCapture(false);
  m_lHotPart = part;
  DrawTabs();
}

void jcMDITabs::LeftButtonDown(int clientX, int clientY) {
  cursorX_ = clientX;
  int part = 0;
  const int t = HitTest(clientX, clientY, part);
  if (!captured_ && part == PartNone) {
    if (t < 1) return;
    m_bDragPending = true;
    m_lDragTab = t;
    m_ptDragStartX = clientX;
    setCapture(true);
    host_.setPainting(false);
    if (host_.activeChild() != m_colTabs[t - 1]) host_.activate(m_colTabs[t - 1]);
    host_.setPainting(true);
    host_.focusClient();
    DrawTabs();
    return;
  }
  if (part < 1) return;
  // A press on a button that the pointer reached with nothing hot takes the capture and acts at
  // once, as one that hovered first: a second click without a move scrolls again.
  setCapture(true);
  m_lPressedPart = m_lHotPart = part;
  if (part == PartScrollLeft && CanScrollLeft()) {
    ScrollLeft();
    m_oTimer.setEnabled(true);
  } else if (part == PartScrollRight && CanScrollRight()) {
    ScrollRight();
    m_oTimer.setEnabled(true);
  }
  DrawTabs();
}

void jcMDITabs::ButtonUp(int button, int clientX, int clientY) {
  cursorX_ = clientX;
  int part = 0;
  if (!captured_) {
    if (m_lDragTab != 0) return;
    const int h = HitTest(clientX, clientY, part);
    if (button == 2 && h > 0) {
      if (host_.activeChild() != m_colTabs[h - 1]) host_.activate(m_colTabs[h - 1]);
      if (TabClick) TabClick(m_colTabs[h - 1], 2, clientX, clientY);
      raiseClickColour(static_cast<int>(m_colTabs.size()));
    } else if (TabBarClick) {
      TabBarClick(button, clientX, clientY);
    }
    return;
  }
  m_oTimer.setEnabled(false);
  if (m_lDragTab > 0) {
    const int h = HitTest(clientX, clientY, part);
    if (m_lDragTab <= static_cast<int>(m_colTabs.size()) &&
        host_.activeChild() != m_colTabs[m_lDragTab - 1])
      host_.activate(m_colTabs[m_lDragTab - 1]);
    setCapture(false);
    if (h > 0) {
      if (TabClick) TabClick(m_colTabs[h - 1], button, clientX, clientY);
      raiseClickColour(h);
    }
    m_lDragTab = 0;
  }
  if (m_lPressedPart <= 0) return;
  setCapture(false);
  m_lPressedPart = m_lHotPart = 0;
  HitTest(clientX, clientY, part);
  if (part == PartClose) {
    const bool several = m_aTabRects.size() > 1;
    if (several) host_.setPainting(false);
    host_.closeActive();
    if (several) host_.setPainting(true);
  } else if (part == PartDropdown && DropdownButtonClick) {
    DropdownButtonClick();
  }
  setCapture(false);
  DrawTabs();
}

void jcMDITabs::setCapture(bool on) {
  captured_ = on;
  host_.setCapture(on);
}
