// Style 2: classic raised tabs in system colours; the active tab is bold, lifted and widened.
#include "tab_painter.h"

using namespace SystemColour;

// Paints style 2. Unlike the other styles it changes the stored tab rectangles while drawing: the
// active one is widened in m_aTabRects itself, so the mouse works with the tab as it is seen.
void TabStripPainter::DrawTabsStyle2(QImage& window) {
  const Frame f = start(window);
  const int W = f.W, Hw = f.Hw, H = f.H, N = f.N;
  CMemoryDC& s = m_oStripDC;
  CMemoryDC& tabs = m_oTabsDC;

  // Two nested edges make the relief. The outer one is light on the left and dark on the right and
  // bottom, so it looks raised; the inner one has shadow on the left and top and highlight on the
  // right and bottom, so the client area looks sunken.
  drawFramePaths(f, {{Highlight3D, {{0, Hw - 2}, {0, H - 3}}},
                     {DarkShadow3D, {{W - 1, H - 3}, {W - 1, Hw - 1}, {-1, Hw - 1}}},
                     {t_.m_lClrTab, {{1, Hw - 2}, {1, H - 2}, {W - 2, H - 2}}},
                     {ButtonShadow, {{1, Hw - 2}, {W - 1, Hw - 2}}},
                     {ButtonShadow, {{W - 2, H - 2}, {W - 2, Hw - 2}}},
                     {ButtonShadow, {{2, Hw - 3}, {2, H - 1}, {W - 3, H - 1}}},
                     {Highlight3D, {{2, Hw - 3}, {W - 2, Hw - 3}}},
                     {Highlight3D, {{W - 3, H - 1}, {W - 3, Hw - 3}}}});

  s.FillRect(0, 0, W, H - 3, t_.m_lClrBack);
  s.drawLine(0, H - 3, W - 1, H - 3, Highlight3D);
  s.SetPixel(W - 1, H - 3, s.TranslateColor(DarkShadow3D));

  // The -1 leaves out the line at the row's start. This branch copies the strip surface straight
  // to the window, all H rows of it, without copyOut.
  if (N == 0) {
    drawNoTabs(f, {Highlight3D, t_.m_lClrTab, ButtonShadow, DarkShadow3D, ButtonShadow, Highlight3D}, -1);
    s.BitBlt(window, 0, 0, s.Width(), H, 0, 0);
    return;
  }

  tabs.setHeight(H);
  // A provisional width for the layout; the real one is set once the last tab's right edge is
  // known.
  tabs.setWidth(10);
  layout(f, 2, 0);
  t_.FollowActive(f.active, f.activeTab, t_.m_lClrBack);

  auto& R = t_.m_aTabRects;
  // The width is taken before the active tab is widened. The margin allows for that: with a last
  // edge at 200 the row is 210 wide, and an active last tab then ends at 202.
  tabs.setWidth(R[N - 1].right + 10);
  tabs.setHeight(H);
  tabs.Cls(t_.m_lClrBack);
  tabs.drawLine(0, H - 3, tabs.Width(), H - 3, Highlight3D);

  const ColourValue hi = tabs.TranslateColor(Highlight3D), dark = tabs.TranslateColor(DarkShadow3D);
  for (int j = 1; j <= N; ++j) {
    if (!visible(f, R[j - 1])) continue;
    const bool active = j == f.activeTab;
    tabs.setForeColor(WindowText);
    useTabFont(active);
    if (active) {
      // A tab from 50 to 120 becomes 48 to 122 and overlaps both neighbours. The change stays in
      // the shared rectangle, so layout has to set the rectangles afresh for each draw or the tab
      // would grow by four pixels every time. The copy `r` is taken afterwards to get the widened
      // edges.
      R[j - 1].left -= 2;
      R[j - 1].right += 2;
    }
    const TabRect r = R[j - 1];
    const int l = r.left, t = r.top, rt = r.right, b = r.bottom;
    if (active) {
      tabs.FillRect(l, t, rt, b, t_.m_lClrTab);
      // Rows t - 1 and t - 2 lie above the rectangle and lift the active tab two pixels over the
      // others, whose top line is at t. The single pixels at either end round the corners.
      tabs.drawLine(l + 1, t - 1, rt - 1, t - 1, t_.m_lClrTab);
      tabs.drawLine(l, t, l, b, Highlight3D);
      tabs.SetPixel(l + 1, t - 1, hi);
      tabs.drawLine(l + 2, t - 2, rt - 2, t - 2, Highlight3D);
      tabs.SetPixel(rt - 2, t - 1, dark);
      tabs.drawLine(rt - 1, t, rt - 1, b - 1, DarkShadow3D);
      tabs.drawLine(rt - 2, t, rt - 2, b - 1, ButtonShadow);
      tabs.drawLine(rt - 2, b - 1, rt, b - 1, Highlight3D);
      if (t_.ShowFocusRect()) tabs.DrawFocusRect(l + 4, t + 2, rt - 5, b - 3);
    } else {
      // The tab right of the active one has no left edge: the active tab covers it.
      const bool afterActive = f.activeTab > 0 && j == f.activeTab + 1;
      // Starting two pixels in keeps this tab, which is drawn later, off the active one. If the
      // active tab was widened from 120 to 122, this one begins at 120 and fills from 122. The tab
      // left of the active one needs no such care, as the active tab is drawn over it.
      tabs.FillRect(afterActive ? l + 2 : l, t + 2, rt, b - 1, ButtonFace);
      tabs.drawLine(afterActive ? l + 2 : l + 1, t + 1, rt - 1, t + 1, ButtonFace);
      if (!afterActive) {
        tabs.drawLine(l, t + 2, l, b, Highlight3D);
        tabs.SetPixel(l + 1, t + 1, hi);
      }
      tabs.drawLine(l + 2, t, rt - 2, t, Highlight3D);
      tabs.SetPixel(rt - 2, t + 1, dark);
      tabs.drawLine(rt - 1, t + 2, rt - 1, b - 1, DarkShadow3D);
      tabs.drawLine(rt - 2, t + 2, rt - 2, b - 1, ButtonShadow);
    }
    // The active caption sits one pixel higher, to go with the lifted tab.
    const int top = captionTop(r, t_.GetCaption(t_.m_colTabs[j - 1])) - (active ? 1 : 0);
    caption(r, t_.m_colTabs[j - 1], top, 20);
  }

  // This clears the right 47 columns down through row H - 3, so the highlight base line has to be
  // drawn again there.
  s.FillRect(W - 47, 1, W, H - 2, t_.m_lClrBack);
  s.drawLine(W - 47, H - 3, W, H - 3, Highlight3D);
  drawButtons(f, {-21, t_.m_lClrGlyph, t_.m_lClrGlyph, t_.m_lClrBack, 0, true, [this](const TabRect& r, int part) {
                    const bool sunken = t_.m_lPressedPart == part;
                    // The drop-down button's dark side is the button shadow itself.
                    const ColourValue darkSide = part == PartDropdown ? ButtonShadow : t_.m_lClrButtonDark;
                    m_oStripDC.Draw3DRect(r.left, r.top, r.right, r.bottom,
                                          sunken ? darkSide : t_.m_lClrButtonLight,
                                          sunken ? t_.m_lClrButtonLight : darkSide);
                  }});
  // The window height passed is H - 2 because rows H - 2 and H - 1 belong to the frame paths in
  // this style; the strip surface has nothing drawn in them.
  copyOut(f, 0, 2, H - 2);
}
