// The layout pass: each placement stands on its own, and one whose size would come out negative
// is skipped so the control keeps its last place.
#include "layout.h"

#include "vb_rules.h"

#include <cmath>

namespace {

std::int32_t twips(double v) { return static_cast<std::int32_t>(VB::Round(v)); }

// A size that cannot be shown leaves the control where it was.
void place(LayoutControl& c, double left, double top, double width, double height) {
  // The test comes before the assignment, so a refusal keeps all four numbers, not only the size.
  // Zero passes and collapses the control.
  if (width < 0 || height < 0) return;
  c.Rect = {twips(left), twips(top), twips(width), twips(height)};
}
void size(LayoutControl& c, double width, double height) { place(c, c.Rect.Left, c.Rect.Top, width, height); }

}  // namespace

// The tree bar is settled first, as the vertical bar is then pushed at least 250 twips clear of
// it. The right-hand limit comes last and wins over that gap: with OuterWidth 12000, px 15 and
// both bars 60 wide, a tree bar at 11730 asks for 12040, yet the vertical bar ends at 11790,
// touching it.
void KeepSplitBarsInside(ProjectWindowLayout& l, const WindowMetrics& m) {
  const double wo = m.OuterWidth;
  TwipsRect& tree = l.picSplit.Rect;
  TwipsRect& ver = l.picVerSplit.Rect;
  if (l.picVerSplit.Visible) {
    if (tree.Left > wo - tree.Width - ver.Width - 10 * m.px) tree.Left = twips(wo - tree.Width - ver.Width - 10 * m.px);
    if (l.tvTables.Visible) {
      if (tree.Left + ver.Width + 250 > ver.Left) ver.Left = tree.Left + ver.Width + 250;
    } else if (l.tclMain.Rect.Left + 250 > ver.Left) {
      ver.Left = l.tclMain.Rect.Left + 250;
    }
    if (ver.Left > wo - ver.Width - 10 * m.px) ver.Left = twips(wo - ver.Width - 10 * m.px);
  } else if (tree.Left > wo - tree.Width - 10 * m.px) {
    tree.Left = twips(wo - tree.Width - 10 * m.px);
  }
}

bool FormResize(ProjectWindowLayout& l, const WindowMetrics& m) {
  if (m.EditionMode == 1 || m.EditionMode == 2) {
    l.frmSelTblView.Visible = false;
    // The trees below give up this height, so zero lets them fill the whole column.
    l.frmSelTblView.Rect.Height = 0;
  }
  if (l.cmdListButton.Visible) {
    l.cmdListButton.Visible = false;
    l.lstCommonF1List.Visible = false;
    l.lstTrussLegs.Visible = false;
  }
  // The hiding above has been done even when the pass stops here.
  if (m.Minimised || m.MainMinimised || !m.ActiveChild) return false;

  // Thicknesses are set before KeepSplitBarsInside, whose limits subtract them.
  const std::int32_t bar = twips(4 * m.px);
  l.picSplit.Rect.Width = bar;
  l.picVerSplit.Rect.Width = bar;
  l.picHorSplit.Rect.Height = bar;
  const double lmax = twips(m.ClientWidth - 2 * l.picSplit.Rect.Width);
  KeepSplitBarsInside(l, m);

  double left = (l.tvTables.Visible || l.tvLoadsRep.Visible) ? twips(l.picSplit.Rect.Left + l.picSplit.Rect.Width)
                                                            : l.frmDummy.Rect.Left;
  // Holds back two bar widths, so w is at least 120 twips when px is 15.
  if (left > lmax) left = lmax;
  const double w = twips(m.ClientWidth - left);
  double wm = w, ws = 0;
  if (l.picVerSplit.Visible) {
    // The two panes and the bar add up to w: with w 10230, left 1770 and a 60-twip bar at 8000, wm
    // is 6230 and ws 3940.
    wm = twips(l.picVerSplit.Rect.Left - left);
    ws = twips(w - (l.picVerSplit.Rect.Width + wm));
  }
  const double xs = twips(l.picVerSplit.Rect.Left + l.picVerSplit.Rect.Width);

  TwipsRect& hor = l.picHorSplit.Rect;
  const TwipsRect main = l.tclMain.Rect;
  if (l.picHorSplit.Visible) {
    if (main.Top + 1230 > hor.Top) hor.Top = main.Top + 1230;
    // Coming second, the lower pane's limit wins in a short window: with main.Top 600, OuterHeight
    // 3000 and py 15, hor.Top is raised to 1830 and then set back to 1320.
    if (m.OuterHeight - hor.Top - hor.Height - 30 * m.py < 1230) hor.Top = twips(m.OuterHeight - 1230 - 30 * m.py);
  }
  const double hm = l.picHorSplit.Visible
                        ? twips((hor.Top + hor.Height) - (l.frMain.Rect.Top + l.frMain.Rect.Height) - 10 * m.py)
                        : twips((m.OuterHeight - main.Top) - m.TitleBarHeight);
  const double hp = twips((m.OuterHeight - l.frmDummy.Rect.Top) - m.TitleBarHeight);
  double wt = l.picSplit.Rect.Left + l.frmDummy.Rect.Left;
  // A negative width would make place skip both trees and leave their old height too.
  if (wt < 0) wt = 0;
  if (l.picSplit.Rect.Left < 0) l.picSplit.Rect.Left = 0;

  size(l.frMain, m.ClientWidth, l.frMain.Rect.Height);
  for (LayoutControl* tree : {&l.tvTables, &l.tvLoadsRep})
    place(*tree, l.frmDummy.Rect.Left, main.Top, wt, hp - l.frmSelTblView.Rect.Height);
  place(l.tclMain, left, main.Top, wm, hm);
  const TwipsRect& tv = l.tvTables.Rect;
  // Hangs from the bottom of tvTables, so it must follow the placing of the trees.
  place(l.frmSelTblView, l.frmDummy.Rect.Left, tv.Top + tv.Height, tv.Width, l.frmSelTblView.Rect.Height);
  for (LayoutControl& b : l.btnSelTblView)
    size(b, l.frmSelTblView.Rect.Width - std::abs(b.Rect.Left - 0), b.Rect.Height);

  // Read back rather than taken from hm, since place may have refused it; the page heights then
  // follow the pane as it stands.
  const double mainHeight = l.tclMain.Rect.Height;
  size(l.bkGenTbls, wm, mainHeight);
  size(l.bkLoadsRep, wm, mainHeight - l.bkLoadsRep.Rect.Top);
  size(l.rtbItratWarning, wm, mainHeight - l.rtbItratWarning.Rect.Top);
  size(l.frLCTbls, wm, mainHeight - l.frLCTbls.Rect.Top);
  place(l.bkLCTbls, 0, 0, l.frLCTbls.Rect.Width, l.frLCTbls.Rect.Height);
  size(l.frLCComps, wm - 15 * m.px, l.frLCComps.Rect.Height);

  // The horizontal bar takes precedence when both bars show. With neither, tclSplit stays put and
  // ws is 0, so frLCComps_sp, at 0 - 225 with px 15, is skipped.
  if (l.picHorSplit.Visible) {
    place(l.tclSplit, left, main.Top + mainHeight + hor.Height, w, hp - mainHeight - hor.Height);
    ws = w;
  } else if (l.picVerSplit.Visible) {
    place(l.tclSplit, xs, l.tclSplit.Rect.Top, ws, mainHeight);
  }
  const double splitHeight = l.tclSplit.Rect.Height;
  size(l.bkGenSplit, ws, splitHeight - l.bkGenSplit.Rect.Top);
  size(l.frLCTbls_sp, ws, splitHeight - l.frLCTbls_sp.Rect.Top);
  size(l.frLCComps_sp, ws - 15 * m.px, l.frLCComps_sp.Rect.Height);
  place(l.bkLCSplit, 0, 0, l.frLCTbls_sp.Rect.Width, l.frLCTbls_sp.Rect.Height);

  // The horizontal bar keeps its clamped Top: put under the main pane it would rise a pixel with
  // every pass, as the pane ends 10 pixels above the bar's bottom rather than at its top.
  if (l.picHorSplit.Visible) place(l.picHorSplit, l.tclMain.Rect.Left, hor.Top, l.tclSplit.Rect.Width, hor.Height);
  if (l.picVerSplit.Visible) size(l.picVerSplit, l.picVerSplit.Rect.Width, hp);
  size(l.picSplit, l.picSplit.Rect.Width, hp);
  return true;
}

std::int32_t DefaultTreeWidth(double appurtenancesTextWidth) { return twips(1.5 * appurtenancesTextWidth); }
