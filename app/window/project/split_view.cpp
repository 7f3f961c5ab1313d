#include "split_view.h"

#include "load_case_copies.h"
#include "pelmora.h"

#include <cmath>

namespace {

// The split pane's tab strip on the same kind of table as the main pane's.
void SyncSplitTab(frmPelmora& win) { win.tclSplit.Tab = win.tclMain.Tab != 0 ? 1 : 0; }

// The split pane takes the main pane's workbook and sheet; true when it shows project tables.
bool LoadSplitPane(frmPelmora& win) {
  SyncSplitTab(win);
  if (win.tclMain.Tab == 1) {
    if (Workbook* book = GetLCbv(win, win.PrjCurLoadC)) win.bkLCSplit.Attach(book->Handle());
    win.bkLCSplit.SetSheet(win.bkLCTbls.Sheet());
    return false;
  }
  win.bkGenSplit.Attach(win.bvGenTbls.Handle());
  win.bkGenSplit.SetSheet(win.bkGenTbls.Sheet());
  return true;
}

void ShowSplitPane(frmPelmora& win, ProjectWindowLayout& layout) {
  win.tclSplit.Visible = layout.tclSplit.Visible = true;
}

}  // namespace

bool ShowHorSplitWindow(frmPelmora& win, ProjectWindowLayout& layout) {
  const bool wasHidden = !win.tclSplit.Visible;
  const TwipsRect& main = layout.tclMain.Rect;
  layout.picHorSplit.Rect.Top = static_cast<std::int32_t>(std::lround(main.Top + main.Height / 2.0));
  if (win.tclSplit.Visible && layout.picHorSplit.Visible) return false;

  layout.picVerSplit.Visible = false;
  layout.picHorSplit.Visible = true;
  ShowSplitPane(win, layout);
  if (wasHidden && LoadSplitPane(win)) {
    // The cursor on the first data row, in the first column shown short of the last one.
    Workbook& grid = win.bkGenSplit;
    const std::int32_t last = grid.MaxCol();
    std::int32_t col = 1;
    while (col < last && grid.ColHidden(col)) ++col;
    grid.SetRow(grid.FixedRows() + 1);
    grid.SetCol(col);
  }
  return true;
}

bool ShowVerSplitWindow(frmPelmora& win, ProjectWindowLayout& layout) {
  const bool wasHidden = !win.tclSplit.Visible;
  if (win.tclSplit.Visible && layout.picVerSplit.Visible) return false;

  layout.picHorSplit.Visible = false;
  const std::int32_t half = layout.tclMain.Rect.Width / 2;
  layout.picVerSplit.Visible = true;
  ShowSplitPane(win, layout);
  const TwipsRect& tree = layout.picSplit.Rect;
  layout.picVerSplit.Rect.Left = half + (layout.tvTables.Visible ? tree.Left + tree.Width : 0);
  layout.tclSplit.Rect.Left = layout.picVerSplit.Rect.Left + layout.picVerSplit.Rect.Width;
  layout.tclSplit.Rect.Top = layout.tclMain.Rect.Top;
  layout.tclMain.Rect.Width = half;
  // The split grid's cursor stays where it was.
  if (wasHidden) LoadSplitPane(win);
  return true;
}

bool ShowNoSpliterWindow(frmPelmora& win, ProjectWindowLayout& layout) {
  win.LastClicked = 1;
  win.tclSplit.Visible = layout.tclSplit.Visible = false;
  layout.picHorSplit.Visible = layout.picVerSplit.Visible = false;
  return true;
}
