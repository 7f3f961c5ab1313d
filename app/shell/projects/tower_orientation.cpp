/*
 * Keeps the drawn tower plan and the boxes for faces, step, azimuth and orientation in step with
 * each other. Rotation buttons, picks in the picture and activation check the input and go through
 * SetTowerAzimuth, which redraws the plan and then reads the selected face's bearing back into the
 * orientation box. A typed orientation runs the other way, from bearing to azimuth. The texts last
 * drawn are remembered, so leaving an unchanged box does nothing.
 */
#include "tower_orientation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "key_filter.h"
#include "vb_rules.h"

namespace {

// The north arrow's head picture: 20 pixels wide, its tip 150 twips below the picture's top.
constexpr double kNorthHeadTop = 150, kNorthHeadWidth = 300;

}  // namespace

TowerOrientation::TowerOrientation(Prompter& prompter, const void*& focused)
    : Plan(prompter), prompter_(prompter), focused_(focused) {
  txtRot.Locked = true;
}

void TowerOrientation::SelectAllAndFocus(DialogTextBox& box) {
  box.SelStart = 0;
  box.SelLength = int(box.Text.size());
  focused_ = &box;
}

bool TowerOrientation::CheckNumFaces() {
  const double faces = VB::Val(txtFaces.Text);
  if (faces >= 3 && faces < 35) return true;
  prompter_.tell("Number of Faces parameter has to be greater than 2 and less than 35.", {}, PromptIcon::Exclamation);
  SelectAllAndFocus(txtFaces);
  return false;
}

bool TowerOrientation::CheckRotStep() {
  const double step = VB::Val(txtRotStep.Text);
  if (step > 0 && step < 360) return true;
  prompter_.tell("Rotation Step parameter has to be greater than 0 deg. and less than 360 deg.", {},
                 PromptIcon::Exclamation);
  SelectAllAndFocus(txtRotStep);
  return false;
}

void TowerOrientation::DrawCompass() {
  const double cx = picView.ScaleWidth() / 2, cy = picView.ScaleHeight() / 2;
  picView.SetForeColor(PictureColour::Black);
  modPicBoxDraw::DrawCircle(picView, float(cx), float(cy), float(picView.ScaleWidth() * 0.4));
  modPicBoxDraw::DrawArrow(prompter_, picView, float(cx), float(cy), float(cx), float(kNorthHeadTop), 1, "imgArrowHead",
                           kNorthHeadWidth, PictureColour::Black);
}

void TowerOrientation::DrawPlan(double azimuth) {
  picView.Clear();
  // Cleared before the checks, so after a plan that was not drawn a typed count still differs and
  // is applied again.
  facesDrawn_.clear();
  DrawCompass();
  if (!CheckNumFaces() || !CheckRotStep()) return;
  const double faces = VB::Val(txtFaces.Text);
  // The side of a regular polygon in a circle of a quarter of the picture's width: with 3000 twips
  // the radius is 750, and 3 faces give 2 * sin(60 deg) * 750, about 1299.
  const double width = 2 * std::sin(std::numbers::pi / faces) * picView.ScaleWidth() / 4;
  if (Plan.DrawTowerPlan(picView, picView.ScaleWidth() / 2, picView.ScaleHeight() / 2, true, faces, width, azimuth, -1,
                         2))
    facesDrawn_ = txtFaces.Text;
}

void TowerOrientation::showPlan(double azimuth) {
  DrawPlan(azimuth);
  txtOrient.Text = VB::CStr(VB::Round(Plan.SelectedFaceAzim, 3));
  orientShown_ = txtOrient.Text;
}

// One turn is enough to wrap, since a shown azimuth from 0 to 360 moves by a step below 360: 350 +
// 20 becomes 10, and 5 - 10 becomes 355. The box shows one decimal, while the plan is drawn at the
// unrounded angle.
void TowerOrientation::SetTowerAzimuth(double azimuth) {
  if (azimuth > 360) azimuth -= 360;
  if (azimuth < 0) azimuth += 360;
  txtRot.Text = VB::CStr(VB::Round(azimuth, 1));
  showPlan(azimuth);
}

void TowerOrientation::Activate() {
  // Both checks run before the test, so two bad boxes give two messages and the focus ends on the
  // face count; stepAndFaces() stops at the first refusal.
  const bool step = CheckRotStep();
  const bool faces = CheckNumFaces();
  if (step && faces) SetTowerAzimuth(VB::Val(txtRot.Text));
}

bool TowerOrientation::FaceSelected() const {
  const std::vector<modPicBoxDraw::PlanVertex>& v = Plan.TowerPlanVertices;
  // Entry 0 is not counted, and the test for an empty list keeps the start from passing the end.
  return std::count_if(v.begin() + (v.empty() ? 0 : 1), v.end(),
                       [](const modPicBoxDraw::PlanVertex& vertex) { return vertex.Selected; }) >= 2;
}

void TowerOrientation::rotate(int direction) {
  if (stepAndFaces()) SetTowerAzimuth(VB::Val(txtRot.Text) + direction * VB::Val(txtRotStep.Text));
}

void TowerOrientation::picView_MouseDown(double x, double y) {
  const int32_t px = VB::CLng(x), py = VB::CLng(y);
  // An end point takes precedence: the face is tried only when no end point was hit.
  const bool hit = Plan.SelectFaceEndPoint(px, py, 100) || Plan.SelectTowerFace(px, py, 80);
  if (hit && stepAndFaces()) SetTowerAzimuth(VB::Val(txtRot.Text));
}

void TowerOrientation::AzimuthFromOrientation() {
  // The bearing shown is read from whole-unit corners: applied again it would turn the tower a little.
  if (txtOrient.Text == orientShown_) return;
  if (VB::Val(txtOrient.Text) > 360) txtOrient.Text = "360";
  orientShown_ = txtOrient.Text;
  DrawPlan(0);
  if (!FaceSelected()) return;
  DrawPlan(0);
  // With the plan drawn at azimuth 0 this is the face's own bearing, and the difference to the
  // typed one is the rotation needed. For a bearing of 60, typing 90 gives 30, and typing 30 gives
  // -30, shown as 330.
  const double b0 = Plan.GetSelectedFaceAzim();
  const double azimuth = VB::Val(txtOrient.Text) - b0;
  txtRot.Text = VB::CStr(azimuth < 0 ? 360 - std::abs(azimuth) : azimuth);
  DrawPlan(VB::Val(txtRot.Text));
}

bool TowerOrientation::txtOrient_KeyPress(int16_t& KeyAscii) {
  modNumericTextBox::FilterNumericKey({txtOrient.Text, txtOrient.SelStart, txtOrient.SelLength}, KeyAscii, false, 3);
  if (KeyAscii != 0) return false;
  AzimuthFromOrientation();
  return true;
}

bool TowerOrientation::txtFaces_KeyPress(int16_t& KeyAscii) {
  modNumericTextBox::FilterNumericKey({txtFaces.Text, txtFaces.SelStart, txtFaces.SelLength}, KeyAscii, false, 0);
  if (KeyAscii != 0) return false;
  txtFaces_LostFocus();
  return true;
}

void TowerOrientation::txtFaces_LostFocus() {
  if (txtFaces.Text == facesDrawn_) return;
  const bool faces = CheckNumFaces();
  const bool step = CheckRotStep();
  if (faces && step) showPlan(VB::Val(txtRot.Text));
}

bool TowerOrientation::txtRotStep_KeyPress(int16_t& KeyAscii) {
  modNumericTextBox::FilterNumericKey({txtRotStep.Text, txtRotStep.SelStart, txtRotStep.SelLength}, KeyAscii, false,
                                      0);
  if (KeyAscii != 0) return false;
  CheckRotStep();
  return true;
}
