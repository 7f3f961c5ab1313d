// The data editor's drawing: the members rebuilt from the grid, drawn, picked and moved.
#include "panel_antenna_da.h"

#include "antenna_readers.h"
#include "canvas.h"
#include "discrete_app.h"
#include "form_errors.h"
#include "key_codes.h"
#include "math_3d.h"
#include "plane_position.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <cmath>

namespace {

constexpr std::string_view kDrawingForm = "frmPanelAntennaDA";
constexpr std::int32_t kFrontProjection = 1;
constexpr int kFrontView = 0, kSideView = 2;
// Rows shown below the first shown row before a picked row scrolls to the top.
constexpr std::int32_t kRowsInSight = 24;
// Right-button movement up to this distance still counts as a click and opens the popup menu.
constexpr float kDragThreshold = 0.001f;
constexpr std::int16_t kDrawUnitDecimals = 2;

}  // namespace

// Rebuilds the model's members from the filled grid rows and draws them. With cmbPntLoc at 0 the
// rows are read between convertLocPnt(1) and convertLocPnt(0), so those two calls belong together
// and the reading must stay between them.
void frmPanelAntennaDA::btnSyncDataToDraw_Click() {
  TrappedInForm(prompter_, "btnSyncDataToDraw_Click", kDrawingForm, [&] {
    const std::int32_t current = F1Book.Row();
    canvas_.clear();
    const bool centres = cmbPntLoc == 0;
    if (centres) convertLocPnt(1);
    bool first = true;
    for (std::int32_t r = 1; r <= F1Book.MaxRow(); ++r) {
      if (isEmptyRow(r)) continue;
      if (first) {
        model_.colMaterialTypes.Clear();
        model_.colDiscreteApp.Clear();
        memberRows_.clear();
        noMembers = false;
        memberUnits_ = dispUnits;
        first = false;
      }
      auto app = std::make_shared<clsDiscreteApp>();
      app->elevation = cellSingle(r, 1);
      app->Length = cellSingle(r, 6);
      app->distance = cellSingle(r, 7);
      app->azimuth = cellSingle(r, 8);
      app->hororient(cellSingle(r, 9));
      app->vertorient = cellSingle(r, 10);
      // The type and ID are read only when the grid has columns beyond the basic ones.
      if (F1Book.MaxCol() > kAntennaCols) {
        app->elementtype = F1Book.TextRC(r, kTypeCol);
        app->elementid = VB::CInt(F1Book.NumberRC(r, kIdCol));
      }
      app->isCenter = false;
      MemberSectionRec section;
      section.SetShapeName(F1Book.TextRC(r, 2));
      section.vertical = cellSingle(r, 3);
      section.horizontal = cellSingle(r, 4);
      section.thickness = cellSingle(r, 5);
      section.SetComment("");
      // The count taken here shows afterwards whether the row gave a member. With rows 1, 2 and 4
      // filled and row 2 lacking a length, memberRows_ becomes {1, 4}.
      const std::int32_t before = model_.colDiscreteApp.Count();
      // Position 0 of both lists is a filler; the row's member and section stand at position 1.
      modDataToColeection::AntennaAsDA(model_, {nullptr, app}, {MemberSectionRec{}, section}, dispUnits, true, 0,
                                       r == current);
      // Members without a length or a section are left out: the map keeps each drawn member's row.
      if (model_.colDiscreteApp.Count() > before) memberRows_.push_back(r);
    }
    if (centres) convertLocPnt(0);
    // The row that was current at the start is selected again if it changed, unless it was the
    // grid's last row.
    if (current > 0 && current < F1Book.MaxRow() && F1Book.Row() != current) F1Book.SetRow(current);
    DrawAntenna();
  });
}

void frmPanelAntennaDA::DrawAntenna() {
  if (noMembers) {
    canvas_.clear();
    return;
  }
  drawing.DrawAntenna(model_);
}

// Selects the grid row of the member under the point. The loop doesn't stop at a hit, so where
// members overlap the last one in the collection keeps the selection, clickeditemId and clickedDA.
void frmPanelAntennaDA::setHitSelection(float X, float Y) {
  TrappedInForm(prompter_, "setHitSelection", kDrawingForm, [&] {
    const float angleY = mod3DMath::DegToRad(drawing.viewAngleY);
    const float angleX = mod3DMath::DegToRad(drawing.viewAngleX);
    for (std::int32_t k = 1; k <= model_.colDiscreteApp.Count(); ++k) {
      const auto& m = model_.colDiscreteApp.item(k);
      if (!m->isHit(model_, X, Y, angleY, kFrontProjection, angleX)) continue;
      // Members count from 1 and the map from 0: with memberRows_ {1, 4}, member 2 selects row 4.
      // A member beyond the map falls back to its own number.
      const std::int32_t row = static_cast<std::size_t>(k) <= memberRows_.size() ? memberRows_[k - 1] : k;
      F1Book.SetRow(row);
      // With row 10 on top, rows 10 to 34 leave the scroll position alone, while row 9 or row 35
      // becomes the top row.
      if (row > F1Book.TopRow() + kRowsInSight || row < F1Book.TopRow()) F1Book.SetTopRow(row);
      clickeditemId = m->elementid;
      clickedDA = m;
    }
  });
}

void frmPanelAntennaDA::picProfile_MouseDown(int Button, float X, float Y) {
  drawing.MouseDown(X, Y);
  if (Button != 1) return;
  const std::int32_t row = F1Book.Row();
  setHitSelection(X, Y);
  // The grid's selection change follows, as it follows the user's own move.
  if (F1Book.Row() != row) F1Book_SelChange();
}

// Once a right drag passes the threshold on either axis it stays marked until the button is
// released, so dragging back to the start doesn't bring up the menu.
bool frmPanelAntennaDA::picProfile_MouseMove(int Button, float X, float Y) {
  if (Button == 2 &&
      (std::fabs(X - drawing.dragAnchorX) > kDragThreshold || std::fabs(Y - drawing.dragAnchorY) > kDragThreshold))
    rightDragMoved = true;
  const bool changed = drawing.MouseMove(Button, X, Y);
  if (changed) DrawAntenna();
  return changed;
}

// Answers whether the popup menu should open. The drag mark is cleared on release of any button,
// ready for the next press.
bool frmPanelAntennaDA::picProfile_MouseUp(int Button) {
  const bool menu = Button == 2 && !rightDragMoved;
  rightDragMoved = false;
  return menu;
}

// Makes the drag anchor the new origin: each filled row's azimuth and distance become east and
// north, the anchor is subtracted, and the result is turned back. In the front view with the
// anchor 2 across and 5 up, a member at elevation 8 and east 3 moves to elevation 3 and east 1.
void frmPanelAntennaDA::mnuDrawPopUpSetCntr_Click() {
  TrappedInForm(prompter_, "mnuDrawPopUpSetCntr_Click", kDrawingForm, [&] {
    const float across = drawing.dragAnchorX, up = drawing.dragAnchorY;
    for (std::int32_t r = 1; r <= F1Book.MaxRow(); ++r) {
      if (isEmptyRow(r)) continue;
      double east = 0, north = 0;
      General::AzRadToXY(cellSingle(r, 8), cellSingle(r, 7), east, north);
      if (pressedView == kFrontView || pressedView == kSideView) {
        setCellSingle(r, 1, cellSingle(r, 1) - up);
        // The side view shows north across.
        (pressedView == kFrontView ? east : north) -= across;
      } else {
        // In the other views both plane coordinates shift and the elevation stays.
        east -= across;
        north -= up;
      }
      float azimuth = 0, distance = 0;
      General::XYtoAzRad(static_cast<float>(east), static_cast<float>(north), azimuth, distance);
      setCellSingle(r, 8, azimuth);
      setCellSingle(r, 7, distance);
    }
    btnSyncDataToDraw_Click();
  });
}

// Enter applies the typed scale just as leaving the box does; other keys go through the numeric
// filter.
void frmPanelAntennaDA::txtDrawUnits_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) {
  if (KeyAscii == kEnterKey) {
    setDrawScale(VB::CSng(VB::Val(txtDrawUnits)));
    return;
  }
  modNumericTextBox::FilterNumericKey(box, KeyAscii, false, kDrawUnitDecimals);
}

void frmPanelAntennaDA::txtDrawUnits_LostFocus() { setDrawScale(VB::CSng(VB::Val(txtDrawUnits))); }

void frmPanelAntennaDA::MouseWheel(std::int32_t, std::int32_t Rotation, std::int32_t, std::int32_t,
                                   bool overDrawing) {
  TrappedInForm(prompter_, "MouseWheel", kDrawingForm, [&] {
    if (!overDrawing || !drawing.MouseWheelZoom(Rotation)) return;
    // The box takes the width after the zoom, rounded to 2 decimals; the canvas keeps the
    // unrounded value.
    txtDrawUnits = VB::CStr(VB::Round(canvas_.ScaleWidth, kDrawUnitDecimals));
    DrawAntenna();
  });
}
