#include "grid_controls_view.h"

#include "grid_geometry_view.h"
#include "grid_wiring.h"
#include "pelmora.h"
#include "twips.h"

namespace {

ControlRect PlaceOf(const QPoint& at) { return TwipsOf(QRect(at, QSize(0, 0))); }

}  // namespace

GridControlsView::GridControlsView(GridControls& ctl, QWidget& window, std::function<void(PickListView&)> wireCommon)
    : ctl_(ctl), window_(window), wireCommon_(std::move(wireCommon)), button_(new QToolButton(&window)),
      common_{ctl.lstCommonF1List, "lstCommonF1List"}, legs_{ctl.lstTrussLegs, "lstTrussLegs"} {
  button_->setObjectName("cmdListButton");
  button_->setFocusPolicy(Qt::NoFocus);  // a click on it leaves the focus on the grid
  button_->hide();
}

PickListView* GridControlsView::list(LazyList& lazy) const {
  if (!lazy.made) {
    lazy.made = true;
    lazy.view = new PickListView(lazy.model, &window_);
    lazy.view->setObjectName(lazy.name);
    if (&lazy == &common_ && wireCommon_) wireCommon_(*lazy.view);
  }
  return lazy.view;
}

PickListView& GridControlsView::CommonList() const { return *list(common_); }

PickListView& GridControlsView::SecondList() const { return *list(legs_); }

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
  if (!button_) return;
  ShowListButton(*button_, ctl_.cmdListButton);
  if (button_->isVisible()) button_->raise();
  // A list never shown stays unmade while it is to stay hidden.
  for (LazyList* lazy : {&common_, &legs_}) {
    if (!lazy->made && !lazy->model.Visible) continue;
    if (PickListView* v = list(*lazy)) {
      v->Refresh();
      if (v->isVisible()) v->raise();
    }
  }
}
