// Selecting objects on the canvases, the selection list and its navigator, moving the selection
// with its position indicator, and dragging the local origin.
#include "graphics_editor.h"

#include "math_3d.h"
#include "orientation.h"
#include "plane_position.h"
#include "vb_rules.h"

#include <cmath>

namespace {

constexpr int32_t kProfile = 1;

// Rounding comes before the text is made, so the position label carries at most two decimals.
std::string TwoDecimals(double value) { return VB::CStr(VB::Round(value, 2)); }

// Guys and outriggers have no position of their own to move or to point at.
template <class Object>
constexpr bool kMovable = requires(Object& o, const TowerModel& m) {
  // Both calls must compile for the type to count as movable. For other types the constexpr
  // branches below are discarded, so one visitor can take every kind in the list.
  o.translate(m, 0.f, 0.f, 0.f, 0.0);
  o.GetAzimuth();
};

template <class Collection>
void AppendSelected(std::vector<SelectedObject>& list, const Collection& collection) {
  for (const auto& object : collection)
    if (object->Selected) list.emplace_back(object);
}

}  // namespace

// A hit flips Selected, so hitting the same object a second time deselects it. Only the flags
// change here; reloadSelection then builds the list from them.
void frm3DGraphics::selectObjects(float x, float y, int32_t viewKind, bool& groupSelect) {
  trapped("selectObjects", [&] {
    TowerModel& m = model();
    SelObjects.clear();
    const auto angle = float(ViewAngle);
    for (const auto& app : m.colDiscreteApp)
      if (app->isHit(m, x, y, angle, viewKind, 0)) app->Selected = !app->Selected;
    // A group does its own hit handling and gets groupSelect by reference; its result is not used
    // to toggle anything here.
    for (const auto& group : m.colGroupDiscApp) group->isHit(m, x, y, angle, viewKind, groupSelect);
    auto toggle = [&](const auto& collection) {
      for (const auto& object : collection)
        if (object->isHit(m, x, y, angle, viewKind)) object->Selected = !object->Selected;
    };
    toggle(m.colTxLines);
    toggle(m.colLadders);
    toggle(m.colMicrowave);
    toggle(m.colGuyGeometry);
    toggle(m.colOutrigger);
  });
  reloadSelection();
}

// The Selected flags are the source and SelObjects is derived from them, so code that changes a
// flag must call this afterwards. The order of the collections below fixes each object's number in
// the navigator. The last object is shown at the end, as "7 of 7" for seven.
void frm3DGraphics::reloadSelection() {
  trapped("reloadSelection", [&] {
    TowerModel& m = model();
    SelObjects.clear();
    AppendSelected(SelObjects, m.colDiscreteApp);
    for (const auto& group : m.colGroupDiscApp) AppendSelected(SelObjects, *group);
    // Taken before the other kinds are appended, so only single and grouped appurtenances count
    // towards saving a model: one of them with three ladders leaves the command disabled.
    const size_t appurtenances = SelObjects.size();
    AppendSelected(SelObjects, m.colTxLines);
    AppendSelected(SelObjects, m.colLadders);
    AppendSelected(SelObjects, m.colMicrowave);
    AppendSelected(SelObjects, m.colGuyGeometry);
    AppendSelected(SelObjects, m.colOutrigger);
    cmdSaveModelEnabled = appurtenances > 1;
    showSelectObjProperties(int16_t(SelObjects.size()));
  });
}

// The position counts from 1. Zero or less empties the navigator and the grid, and a position
// beyond the count leaves everything as it was. With three objects, position 2 gives "2 of 3" with
// both buttons enabled.
void frm3DGraphics::showSelectObjProperties(int16_t position) {
  trapped("showSelectObjProperties", [&] {
    const auto count = int16_t(SelObjects.size());
    if (position <= 0) {
      lblSelObjTag = "0";
      lblSelObjCaption.clear();
      btnPrevObjEnabled = btnNextObjEnabled = false;
      PropertyGrid.Clear();
      return;
    }
    if (position > count) return;
    frmSelectObjVisible = true;
    lblSelObjCaption = VB::CStr(position) + " of " + VB::CStr(count);
    lblSelObjTag = VB::CStr(position);
    btnNextObjEnabled = position < count;
    btnPrevObjEnabled = position > 1;
    PropertyGrid.Visible = true;
    fillUpPropertyList();
  });
}

void frm3DGraphics::btnNextObj_Click() {
  // The tag holds the current position as text. A step past the last object, or from 0 with
  // nothing selected, ends at the range check in showSelectObjProperties.
  showSelectObjProperties(int16_t(VB::CInt(VB::Val(lblSelObjTag)) + 1));
}

void frm3DGraphics::btnPrevObj_Click() {
  const int16_t tag = VB::CInt(VB::Val(lblSelObjTag));
  if (tag > 0) showSelectObjProperties(int16_t(tag - 1));
}

// Clears the flags through SelObjects and not through the collections, so it relies on the list
// matching the flags.
void frm3DGraphics::UnselectAll() {
  trapped("UnselectAll", [&] {
    for (const auto& selected : SelObjects)
      std::visit([](const auto& object) { if (object) object->Selected = false; }, selected);
  });
  reloadSelection();
  DrawTower();
}

// Moves by the difference from LastX and LastY, which must hold the previous pointer position. The
// profile maps vertical movement to the second axis, the other views map it to the third.
void frm3DGraphics::panObjects(float x, float y, int32_t viewKind) {
  trapped("panObjects", [&] {
    TowerModel& m = model();
    const float dx = x - LastX, dy = y - LastY;
    for (const auto& selected : SelObjects)
      std::visit(
          [&](const auto& object) {
            using Object = std::decay_t<decltype(*object)>;
            if constexpr (kMovable<Object>) {
              if (viewKind == kProfile) object->translate(m, dx, dy, 0, ViewAngle);
              else object->translate(m, dx, 0, dy, ViewAngle);
            }
          },
          selected);
    // Without this the next step would repeat the distance already moved: a pointer going 10, 12,
    // 15 must give steps of 2 and 3, not 2 and 5.
    LastX = x;
    LastY = y;
  });
}

// The index names both the view and its canvas, label and ruler lines. Objects are moved first, so
// the averages below use their new positions.
void frm3DGraphics::moveStep(int32_t index, float x, float y) {
  panObjects(x, y, index);
  trapped("picConvas_MouseMove", [&] {
    float px = x, pq = y;
    if (!mnuRightClick.mnuPanPoint[1]) {
      // The average position of the objects that have one, turned by the view.
      double sumE = 0, sumQ = 0;
      int32_t counted = 0;
      for (const auto& selected : SelObjects)
        std::visit(
            [&](const auto& object) {
              using Object = std::decay_t<decltype(*object)>;
              if constexpr (kMovable<Object>) {
                double e = 0, n = 0;
                // The azimuth is in degrees and ViewAngle in radians, hence the conversion before
                // they are added.
                General::AzRadToXY(object->GetAzimuth() + mod3DMath::RadToDeg(float(ViewAngle)),
                                   object->GetRadius(), e, n);
                sumE += e;
                sumQ += index == kProfile ? double(object->GetElevation()) : n;
                ++counted;
              }
            },
            selected);
      // With only guys or outriggers selected nothing is counted; the pointer position then stays
      // and no division by zero occurs.
      if (counted > 0) px = float(sumE / counted), pq = float(sumQ / counted);
    }
    Canvas& canvas = canvases->picConvas(index);
    OverlayLabel& label = lblRulerPosition.at(size_t(index));
    if (index == kProfile) {
      // Read before drawPositionLine replaces the line, so the label is centred on the line of the
      // previous step.
      const OverlayLine& before = rulerLineX[1];
      label.X = (before.X1 + before.X2) / 2;
      label.Y = pq;
      label.AlignRight = false;
    } else {
      label.X = canvas.ScaleLeft + canvas.ScaleWidth;
      label.Y = canvas.ScaleTop;
      label.AlignRight = true;
    }
    drawPositionLine(canvas, rulerLineX.at(size_t(index)), rulerLineY.at(size_t(index)), px, pq, index);
    if (index == kProfile) {
      label.Caption = "Elev: " + TwoDecimals(y);
    } else {
      const Point3D q{px, 0, pq};
      const double d = VB::Round(mod3DMath::getDistance({0, 0, 0}, q), 2);
      // Takes off the view angle, because the point lies in the turned view and the caption should
      // not depend on that turn.
      const double a = VB::Round(mod3DMath::calcElemAzim(q) - mod3DMath::RadToDeg(float(ViewAngle)), 2);
      label.Caption = "Dist: " + VB::CStr(std::fabs(d)) + "\r\n" + "Azimuth: " + VB::CStr(std::fabs(a));
    }
    DrawTower();
  });
}

void frm3DGraphics::drawPositionLine(const Canvas& canvas, OverlayLine& lineA, OverlayLine& lineB,
                                     float px, float pq, int32_t viewKind) {
  trapped("drawPositionLine", [&] {
    if (viewKind == kProfile) {
      // The vertical line is placed but, as before, never shown.
      lineB = {px, pq, px, canvas.ScaleHeight, lineB.Visible};
      lineA = {px, pq, canvas.ScaleLeft, pq, lineA.Visible};
    } else {
      // In the other views the line joins the point to 0, 0, from which the caption's distance is
      // measured.
      lineA = {px, pq, 0, 0, lineA.Visible};
      lineB.Visible = false;
    }
  });
}

void frm3DGraphics::panLocOrigin(float x, float y, int32_t viewKind) {
  trapped("panLocOrigin", [&] {
    LocalOriginX += x - LastX;
    if (viewKind == kProfile) LocalOriginY += y - LastY;
    else LocalOriginZ += y - LastY;
    moveLocToWordOrigin();
    LastX = x;
    LastY = y;
  });
}

// The marker's Top is its upper edge with y growing upwards. Left 10, Width 4, Top 20 and Height 4
// accept x between 10 and 14 and y between 16 and 20; a point on an edge misses.
bool frm3DGraphics::isLocOriginHit(int16_t index, float x, float y) {
  bool hit = false;
  trapped("isLocOriginHit", [&] {
    const MarkerShape& r = shpLocOrigin.at(size_t(index));
    hit = r.Left < x && x < r.Left + r.Width && r.Top - r.Height < y && y < r.Top;
  });
  return hit;
}
