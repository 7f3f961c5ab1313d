#include "grid_controls_view.h"

#include "grid_geometry_view.h"
#include "grid_wiring.h"
#include "pelmora.h"
#include "twips.h"

namespace {

ControlRect PlaceOf(const QPoint& at) { return TwipsOf(QRect(at, QSize(0, 0))); }

}  // namespace

GridControlsView::GridControlsView(GridControls& ctl, QWidget& window)
    : ctl_(ctl), window_(window), button_(new QToolButton(&window)),
      common_(new PickListView(ctl.lstCommonF1List, &window)), legs_(new PickListView(ctl.lstTrussLegs, &window)) {
  button_->setObjectName("cmdListButton");
  button_->setFocusPolicy(Qt::NoFocus);  // a click on it leaves the focus on the grid
  button_->hide();
  common_->setObjectName("lstCommonF1List");
  legs_->setObjectName("lstTrussLegs");
}

void GridControlsView::TakePanePlaces(const frmPelmora& win, const GridViews& views) {
  const auto origin = [&](const Workbook& grid) {
    const WorkbookView* v = views.ViewOf(grid);
    return v ? v->mapTo(&window_, QPoint(0, 0)) : QPoint();
  };
  const QPoint main = origin(win.bkGenTbls), split = origin(win.bkGenSplit);
  ctl_.tclMain = PlaceOf(main);
  ctl_.tclSplit = PlaceOf(split);
  // A load-case grid fills its frame from the frame's corner: the frame's place in its pane.
  ctl_.frLCTbls = PlaceOf(origin(win.bkLCTbls) - main);
  ctl_.frLCTbls_sp = PlaceOf(origin(win.bkLCSplit) - split);
}

void GridControlsView::Refresh() {
  if (!button_ || !common_ || !legs_) return;
  ShowListButton(*button_, ctl_.cmdListButton);
  common_->Refresh();
  legs_->Refresh();
  for (QWidget* w : {static_cast<QWidget*>(button_.data()), static_cast<QWidget*>(common_.data()),
                     static_cast<QWidget*>(legs_.data())})
    if (w->isVisible()) w->raise();
}
