/*
 * Finds the grid and the corner of the pane used last, and hides what the editing lays over the
 * cells. Grid and origin follow the same LastClicked and tab tests, so together they describe one
 * grid.
 */
#include "grid_controls.h"

#include "pelmora.h"

Workbook& GetActiveBook(frmPelmora& win) {
  if (win.LastClicked == 1) return win.tclMain.Tab == 0 ? win.bkGenTbls : win.bkLCTbls;
  return win.tclSplit.Tab == 0 ? win.bkGenSplit : win.bkLCSplit;
}

void GetGridOrigin(const frmPelmora& win, const GridControls& ctl, std::int32_t& left, std::int32_t& top) {
  if (win.LastClicked == 1) {
    left = ctl.tclMain.Left;
    top = ctl.tclMain.Top;
    if (win.tclMain.Tab != 0) {
      // A frame's place is relative to its pane: 300 plus 60 gives 360.
      left += ctl.frLCTbls.Left;
      top += ctl.frLCTbls.Top;
    }
    return;
  }
  left = ctl.tclSplit.Left;
  top = ctl.tclSplit.Top;
  if (win.tclSplit.Tab != 0) {
    left += ctl.frLCTbls_sp.Left;
    top += ctl.frLCTbls_sp.Top;
  }
}

void HidePickLists(GridControls& ctl) {
  ctl.lstCommonF1List.Visible = false;
  ctl.lstCommonF1List.HasFocus = false;
  ctl.lstTrussLegs.Visible = false;
  ctl.frmAntennaSearchVisible = false;
}
