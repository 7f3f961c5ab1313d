// The controls the grid editing places over a project window's table grids, on screen: the
// in-cell list button and the two pick lists, children of the window, placed from the window's
// GridControls; and the panes' places that the placement reads, taken from the grids on screen.
#pragma once

#include "grid_controls.h"
#include "pick_list_view.h"

#include <QPointer>
#include <QToolButton>

#include <functional>

class GridViews;
class frmPelmora;

class GridControlsView {
public:
  // wireCommon connects the common list when it is made.
  GridControlsView(GridControls& ctl, QWidget& window, std::function<void(PickListView& common)> wireCommon);

  // The panes' top left corners (tclMain, frLCTbls and their split twins) in twips on the window,
  // as its grids lie now.
  void TakePanePlaces(const frmPelmora& win, const GridViews& views);
  // Shows the button and the lists where and as the window's GridControls have them.
  void Refresh();

  QToolButton& ListButton() const { return *button_; }
  // The lists are made when first shown or measured with: most windows never open one.
  PickListView& CommonList() const;
  PickListView& SecondList() const;

private:
  // A list of the window, made at the first call for it.
  struct LazyList {
    PickList& model;
    const char* name;
    QPointer<PickListView> view{};  // a child of the window, which may go first
    bool made = false;
  };
  // The list, made at the first call; null once the window took it down.
  PickListView* list(LazyList& lazy) const;

  GridControls& ctl_;
  QWidget& window_;
  std::function<void(PickListView&)> wireCommon_;
  // A child of the window, which may go first.
  QPointer<QToolButton> button_;
  mutable LazyList common_, legs_;
};
