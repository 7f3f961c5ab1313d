// Styles 4 and 5: document tabs with a long slanted left edge on the first and the active tab;
// style 4 fills them with gradients of the tab colours over a coloured band, style 5 draws them
// white and flat on button face.
#include "tab_painter.h"

using namespace SystemColour;

// Paints styles 4 and 5 with the same geometry; `five` changes only colours, fills and a few
// lines. Each tab is outlined first, then filled through a polygon clip, then given its focus
// rectangle and caption.
void TabStripPainter::DrawTabsStyle4(QImage& window) {
  const bool five = t_.Style() == 5;
  const Frame f = start(window);
  const int W = f.W, Hw = f.Hw, H = f.H, N = f.N;
  const ColourValue white = 0xFFFFFF, activeOutline = RGB(127, 157, 185);
  ColourValue band = AppWorkspace;
  // The band takes the active tab's colour in style 4, so tab and frame look like one piece.
  // Without an active tab the last tab's colour serves: N = 3 and activeTab = 0 give TabColour(3).
  // With no active window or no tabs it stays the application workspace.
  if (f.active != 0 && N > 0)
    band = five ? Highlight3D : t_.TabColour(f.activeTab > 0 ? f.activeTab : N);
  // LightenColor is static and is given colours already translated from the system ones.
  const ColourValue light = CMemoryDC::LightenColor(m_oStripDC.TranslateColor(ButtonFace),
                                                    m_oStripDC.TranslateColor(Window), 205);
  const ColourValue face = m_oStripDC.TranslateColor(ButtonFace);

  drawFramePaths(f, {{ButtonShadow, {{0, Hw - 2}, {0, H - 3}}},
                     {ButtonShadow, {{W - 1, H - 3}, {W - 1, Hw - 1}, {-1, Hw - 1}}},
                     {band, {{1, Hw - 2}, {1, H - 2}, {W - 2, H - 2}}},
                     {band, {{1, Hw - 2}, {W - 1, Hw - 2}}},
                     {band, {{W - 2, H - 2}, {W - 2, Hw - 2}}},
                     {ButtonShadow, {{2, Hw - 3}, {2, H - 1}, {W - 3, H - 1}}},
                     {Highlight3D, {{2, Hw - 3}, {W - 2, Hw - 3}}},
                     {Highlight3D, {{W - 3, H - 1}, {W - 3, Hw - 3}}}});

  CMemoryDC& s = m_oStripDC;
  CMemoryDC& tabs = m_oTabsDC;
  if (five)
    s.FillRect(0, 0, W, H - 3, ButtonFace);
  else
    s.DrawGradient(0, 0, W, H - 3, light, face, 1);
  s.drawLine(0, H - 3, W - 1, H - 3, ButtonShadow);
  s.drawLine(1, H - 2, W - 1, H - 2, band);
  // This line leaves out two columns at each end. The pixels and short lines below fill them with
  // shadow outside and band colour inside, so the frame's sides carry on through the strip's last
  // rows.
  s.drawLine(2, H - 1, W - 2, H - 1, ButtonShadow);
  s.SetPixel(W - 1, H - 3, s.TranslateColor(ButtonShadow));
  s.drawLine(0, H - 2, 0, H, ButtonShadow);
  s.SetPixel(1, H - 1, s.TranslateColor(band));
  s.drawLine(W - 1, H - 2, W - 1, H, ButtonShadow);
  s.SetPixel(W - 2, H - 1, s.TranslateColor(band));
  if (five) s.drawLine(0, 0, 0, Hw, ButtonShadow);

  // Leaving here also protects the reads of R[N - 1] and TabColour(N), which need at least one
  // tab.
  if (N == 0) {
    drawNoTabs(f, {ButtonShadow, band, ButtonShadow, ButtonShadow, band, Highlight3D}, ButtonShadow);
    copyOut(f, 2, 2, H);
    return;
  }

  tabs.setHeight(H);
  // The row starts at 18 to make room for the long slanted edge, which reaches 15 pixels left of a
  // tab's rectangle: a first tab at 18 has its foot at x = 3. The other styles start at 2 or 4.
  layout(f, 18, 1);
  t_.FollowActive(f.active, f.activeTab, t_.TabColour(N));

  const auto& R = t_.m_aTabRects;
  tabs.setWidth(R[N - 1].right + 10);
  tabs.Cls(ButtonFace);
  if (five)
    tabs.FillRect(0, 0, tabs.Width(), H - 3, ButtonFace);
  else
    tabs.DrawGradient(0, 0, tabs.Width(), H - 3, light, face, 1);
  tabs.drawLine(0, H - 3, tabs.Width(), H - 3, ButtonShadow);
  tabs.drawLine(0, H - 2, tabs.Width(), H - 2, band);
  tabs.drawLine(0, H - 1, tabs.Width(), H - 1, ButtonShadow);

  for (int i = 1; i <= N; ++i) {
    const TabRect r = R[i - 1];
    if (!visible(f, r)) continue;
    const int L = r.left, T = r.top, Rt = r.right, B = r.bottom;
    const bool active = i == f.activeTab;
    const ColourValue colour = t_.TabColour(i);
    QPolygon outline;
    // Only the first and the active tab get the long slope. The active one's runs over the tab to
    // its left, which works because that tab has been drawn by then.
    if (active || i == 1) {
      const ColourValue outer = five && active ? activeOutline : ButtonShadow;
      tabs.SetPixel(L - 15, B - 2, tabs.TranslateColor(outer));
      // The slope in numbers: with L = 100, T = 4 and B = 22 it goes from (86, 20) to (102, 6),
      // then flattens out towards the top edge at T.
      tabs.drawLine(L - 14, B - 2, L + 2, T + 2, outer);
      tabs.drawLine(L + 2, T + 2, L + 6, T + 1, outer);
      tabs.drawLine(L + 6, T, Rt - 2, T, outer);
      tabs.SetPixel(Rt - 2, T + 1, tabs.TranslateColor(outer));
      tabs.drawLine(Rt - 1, T + 2, Rt - 1, B, outer);
      // A second line follows one pixel inside the outer one, as a highlight on the active tab and
      // in button face on a first tab that is not active.
      const ColourValue inner = active ? Highlight3D : ButtonFace;
      tabs.drawLine(L - 13, B - 2, L + 2, T + 3, inner);
      tabs.drawLine(L + 2, T + 3, L + 6, T + 2, inner);
      tabs.drawLine(L + 6, T + 1, Rt - 2, T + 1, inner);
      tabs.drawLine(Rt - 2, T + 2, Rt - 2, B, inner);
      // The active tab opens into the band.
      tabs.drawLine(L - 15, B - 1, Rt, B - 1, active ? (five ? Highlight3D : colour) : ButtonShadow);
      outline << QPoint(L - 12, B - 2) << QPoint(L + 3, T + 3) << QPoint(L + 8, T + 1)
              << QPoint(Rt - 2, T + 2) << QPoint(Rt - 3, B - 1);
    } else {
      // An inactive tab further along has only a short rounded corner and no left side of its own;
      // the edge of its left neighbour serves as the divider.
      tabs.SetPixel(L + 1, T + 3, tabs.TranslateColor(ButtonShadow));
      tabs.drawLine(L + 2, T + 2, L + 6, T + 1, ButtonShadow);
      tabs.drawLine(L + 6, T, Rt - 2, T, ButtonShadow);
      tabs.SetPixel(Rt - 2, T + 1, tabs.TranslateColor(ButtonShadow));
      tabs.drawLine(Rt - 1, T + 2, Rt - 1, B, ButtonShadow);
      tabs.drawLine(L + 2, T + 3, L + 6, T + 2, ButtonFace);
      tabs.drawLine(L + 6, T + 1, Rt - 2, T + 1, ButtonFace);
      tabs.drawLine(Rt - 2, T + 2, Rt - 2, five ? B - 1 : B, ButtonFace);
      outline << QPoint(L + 1, B - 1) << QPoint(L + 1, T + 4) << QPoint(L + 8, T + 1)
              << QPoint(Rt - 2, T + 2) << QPoint(Rt - 3, B - 1);
    }
    // The fill covers the polygon's whole bounding box, and the clip cuts it to the slanted shape.
    // The clip has to go before the caption and the next tab are drawn, or they would be cut to
    // this tab's outline.
    const QRect box = tabs.SetClipPolygon(outline);
    const int bl = box.left(), bt = box.top(), bw = box.width(), bh = box.height();
    if (five && active)
      tabs.FillRect(bl, bt, bl + bw, bt + bh, white);
    else if (five)
      tabs.DrawGradient(bl, bt, bw, bh, face, white, 1);
    else
      tabs.DrawGradient(bl, bt, bw, bh, colour, CMemoryDC::LightenColor(colour, white, 240), 1);
    tabs.ClearClip();

    tabs.setForeColor(WindowText);
    useTabFont(active);
    // The focus rectangle also needs the main window to be active, a condition the other styles do
    // not set.
    if (active && t_.ShowFocusRect() && t_.m_bFrameActive) tabs.DrawFocusRect(L + 3, T + 3, Rt - 4, B - 2);
    caption(r, t_.m_colTabs[i - 1], captionTop(r, t_.GetCaption(t_.m_colTabs[i - 1])), 20);
  }

  // Button area at the right end.
  if (five) {
    s.drawLine(W - 47, H - 3, W, H - 3, ButtonShadow);
    s.drawLine(W - 1, 0, W - 1, H - 2, ButtonShadow);
  } else {
    // Style 4 paints the band's gradient again over the right 47 columns, to hide what lies there
    // before the buttons are drawn. It reaches through row H - 3, so the base line follows it.
    s.DrawGradient(W - 47, 0, 47, H - 2, light, face, 1);
    s.drawLine(W - 47, H - 3, W, H - 3, ButtonShadow);
  }
  const ColourValue hover = s.AlphaBlend(Highlight, s.AlphaBlend(Window, ButtonFace, 220), 85);
  // The bevel ignores the part and looks the same pressed or not; a press shows by the shifted
  // glyph.
  drawButtons(f, {-21, WindowText, WindowText, ButtonFace, 0, true, [this, hover](const TabRect& r, int) {
                    m_oStripDC.FillRect(r.left, r.top, r.right, r.bottom, hover);
                    m_oStripDC.Draw3DRect(r.left, r.top, r.right, r.bottom, Highlight, Highlight);
                  }});
  // Style 5's top line waits until the button area is finished, so nothing drawn there can cover
  // it.
  if (five) s.drawLine(0, 0, W, 0, ButtonShadow);
  copyOut(f, 2, 2, H);
}
