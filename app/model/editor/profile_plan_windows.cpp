/*
 * Passes the events of a detached editor window on to the editor, with the window's index telling
 * it which canvas they came from, and turns the north arrow. The canvas events and the arrow run
 * inside trapped, which reports an exception under the procedure's name; loading, resizing, the
 * wheel and the close button run outside it.
 */
#include "profile_plan_windows.h"

#include "canvas.h"
#include "error_report.h"
#include "graphics_editor.h"
#include "math_3d.h"
#include "vb_rules.h"
#include "view_helpers.h"

int32_t NorthArrowDegrees(double rotation) {
  // Rounded first, negated after: a quarter turn of 1.5708 radians gives -90.
  return -VB::CLng(double(mod3DMath::RadToDeg(float(rotation))));
}

void TurnNorthArrow(const Canvas& picNorthOrig, Canvas& picNorthRot, double rotation) {
  picNorthRot.clear();
  modPicBoxImageRot::rotatePicture(picNorthOrig, picNorthRot, NorthArrowDegrees(rotation));
}

frm3DToolWindow::frm3DToolWindow(frm3DGraphics& editor, Prompter& prompter, int32_t index)
    : editor_(editor), prompter_(prompter), index_(index), name_(index == 1 ? "frm3DProfile" : "frm3DPlan") {}

template <class Work>
void frm3DToolWindow::trapped(std::string_view procedure, Work work) {
  // Only exceptions derived from std::exception are reported and end here; others pass through to
  // the caller.
  try {
    work();
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, procedure, CodeUnit::Form, name_);
  }
}

void frm3DToolWindow::Form_Load() { Resize.Load(form); }

void frm3DToolWindow::Form_Resize() {
  // The controls take their new sizes before the editor redraws its views.
  Resize.Resize(form);
  editor_.RefreshConvas();
}

void frm3DToolWindow::picConvas_DblClick() {
  trapped("picConvas_DblClick", [&] { editor_.picConvas_DblClick(index_); });
}

void frm3DToolWindow::picConvas_MouseDown(int32_t button, int32_t shift, float x, float y) {
  trapped("picConvas_MouseDown", [&] { editor_.picConvas_MouseDown(index_, button, shift, x, y); });
}

void frm3DToolWindow::picConvas_MouseMove(int32_t buttons, int32_t shift, float x, float y) {
  trapped("picConvas_MouseMove", [&] { editor_.picConvas_MouseMove(index_, buttons, shift, x, y); });
}

void frm3DToolWindow::picConvas_MouseUp(int32_t button, int32_t shift, float x, float y) {
  trapped("picConvas_MouseUp", [&] { editor_.picConvas_MouseUp(index_, button, shift, x, y); });
}

void frm3DToolWindow::picCloseSelect_Click() {
  // A click in the plan window, index 2, does nothing.
  if (index_ == 1) editor_.picCloseSelect_Click();
}

void frm3DToolWindow::MouseWheel(int32_t keys, int32_t rotation, int32_t x, int32_t y) {
  editor_.MouseWheel(keys, rotation, x, y);
}

void frm3DToolWindow::redrawNorth(double rotation, const Canvas& picNorthOrig, Canvas& picNorthRot) {
  trapped("redrawNorth", [&] { TurnNorthArrow(picNorthOrig, picNorthRot, rotation); });
}
