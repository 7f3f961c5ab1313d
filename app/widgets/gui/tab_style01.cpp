// Styles 0 and 1: flat tabs on a plain band, the active one a filled face; style 1 adds base
// lines under the inactive tabs and the buttons.
#include "tab_painter.h"

using namespace SystemColour;

// Paints styles 0 and 1 in one pass, with `one` adding the base lines and shadow outline of style
// 1. The order matters: the frame and the strip surface come first, then layout, then everything
// that reads the tab rectangles, and the button area last, over whatever the band left there.
void TabStripPainter::DrawTabsStyle01(QImage& window) {
  const bool one = t_.Style() == 1;
  const Frame f = start(window);
  const int W = f.W, Hw = f.Hw, H = f.H, N = f.N;
  CMemoryDC& s = m_oStripDC;
  CMemoryDC& tabs = m_oTabsDC;
  const ColourValue outer = t_.m_lClrBorderLight, second = t_.m_lClrBorder, mid = t_.m_lClrBorderMid;

  // The outer path ends where it began, so the rectangle closes. The `mid` sides start at H, below
  // the band, because inside the band only the two outer colours run down the sides.
  drawFramePaths(f, {{outer, {{0, 0}, {W - 1, 0}, {W - 1, Hw - 1}, {0, Hw - 1}, {0, 0}}},
                     {second, {{1, 1}, {1, Hw - 2}}},
                     {second, {{W - 2, 1}, {W - 2, Hw - 2}}},
                     {second, {{1, Hw - 2}, {W - 1, Hw - 2}}},
                     {mid, {{2, H}, {2, Hw - 3}}},
                     {mid, {{W - 3, H}, {W - 3, Hw - 3}}},
                     {mid, {{2, Hw - 3}, {W - 2, Hw - 3}}}});

  s.drawLine(0, 0, 0, H, outer);
  s.drawLine(1, 1, 1, H, second);
  s.drawLine(0, 0, W, 0, outer);
  s.drawLine(W - 1, 0, W - 1, H, outer);
  s.drawLine(W - 2, 1, W - 2, H, second);
  // The fill stops above row H - 3, leaving the three bottom rows to the lines that follow: light
  // at H - 3, `second` at H - 2 and button face at H - 1.
  s.FillRect(2, 1, W - 2, H - 3, t_.m_lClrBack);
  s.drawLine(3, H - 3, W - 3, H - 3, t_.m_lClrLight);
  s.drawLine(3, H - 1, W - 3, H - 1, ButtonFace);
  s.drawLine(3, H - 2, W - 3, H - 2, second);

  // With no tabs the draw has to end here, since R[N - 1] below would index before the first
  // rectangle.
  if (N == 0) {
    drawNoTabs(f, {outer, second, mid, outer, second, mid}, mid);
    copyOut(f, 2, 4, H);
    return;
  }

  tabs.setHeight(H);
  layout(f, 4, 0);
  t_.FollowActive(f.active, f.activeTab, t_.m_lClrBack);

  const auto& R = t_.m_aTabRects;
  // The ten spare pixels hold what is drawn beyond the last tab, such as its separator at column
  // `right`. A last tab ending at 200 gives a row 210 wide.
  const int rowEnd = R[N - 1].right + 10;
  tabs.setWidth(rowEnd);
  tabs.setHeight(H);
  tabs.Cls(t_.m_lClrBack);
  tabs.drawLine(0, H - 3, tabs.Width(), H - 3, t_.m_lClrLight);
  if (one) tabs.drawLine(0, H - 3, W, H - 3, mid);

  // j counts from 1 to match activeTab, while the rectangles and m_colTabs are indexed with j - 1.
  // Going left to right also matters in style 1: an inactive tab draws its base line on to the
  // row's end, and the active tab's fill then covers the part beneath itself.
  for (int j = 1; j <= N; ++j) {
    const TabRect r = R[j - 1];
    if (!visible(f, r)) continue;
    const int l = r.left, t = r.top, rt = r.right, b = r.bottom;
    const bool active = j == f.activeTab;
    useTabFont(active);
    tabs.setForeColor(active ? t_.m_lClrText : t_.m_lClrTextInactive);
    if (active) {
      tabs.FillRect(l, t, rt, b, t_.m_lClrTab);
      if (one) {
        tabs.drawLine(l, t, l, b + 5, ButtonShadow);
        tabs.drawLine(l, t, rt, t, ButtonShadow);
        tabs.drawLine(rt - 1, t + 1, rt - 1, b, ButtonShadow);
      } else {
        tabs.drawLine(l, t, l, b, t_.m_lClrLight);
        tabs.drawLine(l, t, rt, t, t_.m_lClrLight);
        tabs.drawLine(rt - 1, t + 1, rt - 1, b, AppWorkspace);
      }
      if (t_.ShowFocusRect()) tabs.DrawFocusRect(l + 3, t + 3, rt - 3, b - 2);
    } else {
      tabs.drawLine(rt, t + 2, rt, b - 2, t_.m_lClrSeparator);
      if (one) tabs.drawLine(l, b - 1, rowEnd, b - 1, mid);
    }
    caption(r, t_.m_colTabs[j - 1], captionTop(r, t_.GetCaption(t_.m_colTabs[j - 1])), 20);
  }

  // The fill wipes the right 47 columns, the two border columns included, so both are drawn again
  // before the buttons go on.
  s.FillRect(W - 47, 1, W, H - 2, t_.m_lClrBack);
  s.drawLine(W - 1, 1, W - 1, H - 2, outer);
  if (one) s.drawLine(W - 47, H - 3, W - 2, H - 3, outer);
  s.FillRect(W - 2, 1, W - 1, H - 2, second);
  // A disabled arrow is hollowed with the band colour, which leaves the `greyed` value 0 unused.
  // The bevel swaps its light and dark sides for the pressed part, so that button looks sunken.
  drawButtons(f, {-17, t_.m_lClrGlyph, t_.m_lClrGlyph, t_.m_lClrBack, 0, true, [this](const TabRect& r, int part) {
                    const bool sunken = t_.m_lPressedPart == part;
                    m_oStripDC.Draw3DRect(r.left, r.top, r.right, r.bottom,
                                          sunken ? ButtonShadow : t_.m_lClrButtonLight,
                                          sunken ? t_.m_lClrButtonLight : ButtonShadow);
                  }});
  // The base line goes on after the buttons because it is placed by their rectangles: two pixels
  // below the close button, first under the buttons and then from the last tab to the drop-down
  // button.
  if (one) {
    const int row = t_.m_rcClose.bottom + 2;
    s.drawLine(t_.m_rcDropdown.left, row, t_.m_rcClose.right + 3, row, mid);
    s.drawLine(R[N - 1].right - 1, row, t_.m_rcDropdown.left, row, mid);
  }
  copyOut(f, 2, 4, H);
}
