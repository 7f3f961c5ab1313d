// The controls the grid editing places over a project window's table grids, on screen: the
// in-cell list button and the two pick lists, children of the window, placed from the window's
// GridControls; and the panes' places that the placement reads, taken from the grids on screen.
#pragma once

#include "grid_controls.h"
#include "pick_list_view.h"

#include <QPointer>
#include <QToolButton>

class GridViews;
class frmPelmora;

class GridControlsView {
public:
  GridControlsView(GridControls& ctl, QWidget& window);

  // The panes' top left corners (tclMain, frLCTbls and their split twins) in twips on the window,
  // as its grids lie now.
  void TakePanePlaces(const frmPelmora& win, const GridViews& views);
  // Shows the button and the lists where and as the window's GridControls have them.
  void Refresh();

  QToolButton& ListButton() const { return *button_; }
  PickListView& CommonList() const { return *common_; }
  PickListView& SecondList() const { return *legs_; }

private:
  GridControls& ctl_;
  QWidget& window_;
  // Children of the window, which may go first.
  QPointer<QToolButton> button_;
  QPointer<PickListView> common_, legs_;
};
