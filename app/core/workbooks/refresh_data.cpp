#include "refresh_data.h"

#include "pelmora.h"

namespace {

void reattach(frmPelmora& win, Workbook& object, const Workbook& grid) {
  object.Attach(win.bvTemp.Handle());
  object.Attach(grid.Handle());
}

}  // namespace

void RefreshData(frmPelmora& win) {
  const bool mainPane = win.LastClicked == 1;
  const TabControl& tabs = mainPane ? win.tclMain : win.tclSplit;
  if (tabs.Tab == 0) {
    reattach(win, win.bvGenTbls, mainPane ? win.bkGenTbls : win.bkGenSplit);
    return;
  }
  if (win.PrjNOfLC < 1) return;
  reattach(win, win.bvLCTbls.at(static_cast<std::size_t>(win.PrjCurLoadC - 1)),
           mainPane ? win.bkLCTbls : win.bkLCSplit);
}
