#include "grid_controls_view.h"

#include "grid_geometry_view.h"
#include "grid_wiring.h"
#include "pelmora.h"
#include "twips.h"

namespace {

ControlRect PlaceOf(const QPoint& at) { return TwipsOf(QRect(at, QSize(0, 0))); }

}  // namespace

GridControlsView::GridControlsView(GridControls& ctl, QWidget& window, std::function<void(PickListView&)> wireCommon)
    : ctl_(ctl), window_(window), wireCommon_(std::move(wireCommon)), button_(new QToolButton(&window)) {
  button_->setObjectName("cmdListButton");
  button_->setFocusPolicy(Qt::NoFocus);  // a click on it leaves the focus on the grid
  button_->hide();
}

PickListView* GridControlsView::list(QPointer<PickListView>& view, bool& made, PickList& model, const char* name) const {
  if (!made) {
    made = true;
    view = new PickListView(model, &window_);
    view->setObjectName(name);
    if (view == common_ && wireCommon_) wireCommon_(*view);
  }
  return view;
}

PickListView& GridControlsView::CommonList() const {
  return *list(common_, commonMade_, ctl_.lstCommonF1List, "lstCommonF1List");
}

PickListView& GridControlsView::SecondList() const {
  return *list(legs_, legsMade_, ctl_.lstTrussLegs, "lstTrussLegs");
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
  if (!button_) return;
  ShowListButton(*button_, ctl_.cmdListButton);
  if (button_->isVisible()) button_->raise();
  // A list never shown stays unmade while it is to stay hidden.
  const auto refresh = [this](QPointer<PickListView>& view, bool& made, PickList& model, const char* name) {
    if (!made && !model.Visible) return;
    if (PickListView* v = list(view, made, model, name)) {
      v->Refresh();
      if (v->isVisible()) v->raise();
    }
  };
  refresh(common_, commonMade_, ctl_.lstCommonF1List, "lstCommonF1List");
  refresh(legs_, legsMade_, ctl_.lstTrussLegs, "lstTrussLegs");
}
