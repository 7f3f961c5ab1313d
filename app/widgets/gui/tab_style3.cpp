// Style 3: a shaded band with flat inactive tabs on a base line and an active tab with its own
// gradient and a soft shadow at its right edge, in the blended colours of the scheme.
#include "tab_painter.h"

using namespace SystemColour;

// Paints style 3. Shading comes from gradients, and several of them run over lines already drawn,
// so borders are put back after them; keep that order when moving a step.
void TabStripPainter::DrawTabsStyle3(QImage& window) {
  const Frame f = start(window);
  const int W = f.W, Hw = f.Hw, H = f.H, N = f.N;
  CMemoryDC& s = m_oStripDC;
  CMemoryDC& tabs = m_oTabsDC;
  const ColourValue white = 0xFFFFFF, grey = 0xE0E0E0;
  // Both helpers fix the two colours and vary only the weight, so the frame, band and tab row
  // share one family of tints.
  const auto light = [&](int a) { return s.AlphaBlend(t_.m_lClrBack, white, a); };
  const auto edge = [&](int a) { return s.AlphaBlend(0, Highlight, a); };
  const ColourValue border = t_.m_lClrBorder;

  drawFramePaths(f, {{border, {{0, 0}, {W - 1, 0}, {W - 1, Hw - 1}, {0, Hw - 1}, {0, 0}}},
                     {light(100), {{1, 1}, {1, Hw - 2}}},
                     {light(100), {{W - 2, 1}, {W - 2, Hw - 2}}},
                     {light(100), {{1, Hw - 2}, {W - 1, Hw - 2}}},
                     {ButtonFace, {{2, H}, {2, Hw - 3}}},
                     {ButtonFace, {{W - 3, H}, {W - 3, Hw - 3}}},
                     {ButtonFace, {{2, Hw - 3}, {W - 2, Hw - 3}}}});

  s.drawLine(0, 0, 0, H, border);
  s.drawLine(1, 1, 1, H, light(150));
  s.drawLine(0, 0, W, 0, t_.m_lClrBorderLight);
  s.drawLine(W - 1, 0, W - 1, H, border);
  s.drawLine(W - 2, 1, W - 2, H, light(150));
  // DrawGradient takes a width and a height where FillRect takes edges: from x = 2 a width of W -
  // 4 ends at W - 2. It starts in row 0 and so covers most of the top line, which is drawn again
  // at the end.
  s.DrawGradient(2, 0, W - 4, H - 3, t_.m_lClrBack, light(20), 1);
  s.drawLine(1, H - 2, W - 1, H - 2, t_.m_lClrBack);
  s.drawLine(3, H - 3, W - 3, H - 3, border);
  s.drawLine(3, H - 1, W - 3, H - 1, t_.m_lClrBack);
  s.drawLine(3, H - 2, W - 3, H - 2, t_.m_lClrBack);

  if (N == 0) {
    drawNoTabs(f, {border, light(100), ButtonFace, border, light(100), ButtonFace}, ButtonFace);
    copyOut(f, 2, 4, H);
    return;
  }

  tabs.setHeight(H);
  layout(f, 4, 0);
  t_.FollowActive(f.active, f.activeTab, t_.m_lClrBack);

  const auto& R = t_.m_aTabRects;
  tabs.setWidth(R[N - 1].right + 10);
  tabs.setHeight(H);
  tabs.Cls(t_.m_lClrBack);
  // The same two colours and height as on the strip surface, so the tab row blends into the band
  // around it.
  tabs.DrawGradient(0, 0, tabs.Width(), H - 3, t_.m_lClrBack, light(20), 1);
  tabs.drawLine(0, H - 3, W, H - 3, border);

  for (int j = 1; j <= N; ++j) {
    const TabRect r = R[j - 1];
    if (!visible(f, r)) continue;
    const int l = r.left, t = r.top, rt = r.right, b = r.bottom;
    const bool active = j == f.activeTab;
    useTabFont(active);
    tabs.setForeColor(active ? t_.m_lClrText : t_.m_lClrTextInactive);
    if (active) {
      // The clip keeps the gradient off the top row. It has to be lifted before the outline, whose
      // top edge at t and left edge down to b + 5 lie outside it.
      tabs.SetClipRect(l, t + 1, rt, b + 1);
      tabs.DrawGradient(l, t, rt - l, b - t, t_.m_lClrGradient, t_.m_lClrTab, 1);
      tabs.ClearClip();
      tabs.drawLine(l, t, l, b + 5, border);
      tabs.drawLine(l, t, rt, t, border);
      tabs.drawLine(rt - 1, t + 1, rt - 1, b, border);
      tabs.SetPixel(rt - 1, t, s.AlphaBlend(border, ButtonFace, 110));
      tabs.SetPixel(rt, t + 1, s.AlphaBlend(Highlight, grey, 50));
      // s1 and s3 are only steps towards s2 and s4, the colours at the top and bottom of the
      // shadow.
      const ColourValue s1 = s.AlphaBlend(GrayText, t_.m_lClrGradient, 60);
      const ColourValue s2 = s.AlphaBlend(ButtonShadow, s1, 160);
      const ColourValue s3 = s.AlphaBlend(t_.m_lClrBack, grey, 20);
      const ColourValue s4 = s.AlphaBlend(ButtonShadow, s3, 45);
      // The shadow takes the three columns right of the tab: 120, 121 and 122 for rt = 120. They
      // belong to the next tab, which is drawn later but, being inactive, has no background fill
      // and leaves the shadow visible.
      tabs.SetClipRect(rt, t + 2, rt + 3, b);
      tabs.DrawGradient(rt, t + 2, 3, b - t - 2, s2, s4, 1);
      tabs.ClearClip();
      if (t_.ShowFocusRect()) tabs.DrawFocusRect(l + 3, t + 3, rt - 3, b - 2);
    } else {
      tabs.drawLine(rt, t + 2, rt, b - 2, t_.m_lClrSeparator);
      // The base line runs on to the row's end, under the tabs still to come. The active tab's
      // gradient covers it there, which leaves that tab open at the bottom.
      tabs.drawLine(l, b - 1, R[N - 1].right + 10, b - 1, border);
    }
    caption(r, t_.m_colTabs[j - 1], captionTop(r, t_.GetCaption(t_.m_colTabs[j - 1])), 23);
  }

  s.DrawGradient(W - 47, 0, 47, H - 2, t_.m_lClrBack, light(20), 1);
  s.drawLine(W - 47, H - 3, W - 2, H - 3, border);
  const ColourValue greyed = s.AlphaBlend(Highlight, GrayText, 90);
  // A hollow colour of -1 has a disabled arrow redrawn in `greyed`; the background here is a
  // gradient, with no single colour to hollow it with. The glyphs do not shift when pressed, so
  // the press shows only in the bevel's different fill and frame.
  drawButtons(f, {-17, WindowText, 0, -1, greyed, false, [this, edge](const TabRect& r, int part) {
                    const bool pressed = t_.m_lPressedPart == part;
                    const ColourValue fill = pressed ? m_oStripDC.AlphaBlend(0, t_.m_lClrHot, 40) : t_.m_lClrHot;
                    const ColourValue frame = edge(pressed ? 120 : 60);
                    m_oStripDC.FillRect(r.left, r.top, r.right, r.bottom, fill);
                    m_oStripDC.Draw3DRect(r.left, r.top, r.right, r.bottom, frame, frame);
                  }});
  // The gradients of the band and the button area both started in row 0, and the latter also
  // covered column W - 1, so the top and right borders are drawn once more.
  s.drawLine(0, 0, W, 0, border);
  s.drawLine(W - 1, 0, W - 1, Hw, border);
  copyOut(f, 2, 4, H);
}
