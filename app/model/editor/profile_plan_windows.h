// The detachable profile and plan windows of the 3-D editor: each shows the editor's canvas of its
// index and hands every event of it to the editor, which does the work. The plan window keeps a
// north arrow of its own. The window's controls are resized by AutoResize; the overlays tagged
// "NO" keep their size.
#pragma once

#include "prompter.h"
#include "resizers.h"

#include <cstdint>
#include <string>

class Canvas;
class frm3DGraphics;

// The north arrow's turn in whole degrees for a view rotation in radians: minus the rotation in
// single precision, in degrees, halves to even.
int32_t NorthArrowDegrees(double rotation);
// The shown arrow cleared and drawn as the source turned for the rotation.
void TurnNorthArrow(const Canvas& picNorthOrig, Canvas& picNorthRot, double rotation);

class frm3DToolWindow {
public:
  // Index 1 the profile window frm3DProfile, 2 the plan window frm3DPlan.
  frm3DToolWindow(frm3DGraphics& editor, Prompter& prompter, int32_t index);

  int32_t index() const { return index_; }
  const std::string& Name() const { return name_; }
  std::string Caption = " ";

  // The window's controls, twips, as the resizer works on them.
  FormWindow form;
  AutoResize Resize;

  // The controls as placed: the resizer records them.
  void Form_Load();
  // The window took form's new size: the controls follow and the editor's views are drawn again.
  void Form_Resize();

  void picConvas_DblClick();
  void picConvas_MouseDown(int32_t button, int32_t shift, float x, float y);
  void picConvas_MouseMove(int32_t buttons, int32_t shift, float x, float y);
  void picConvas_MouseUp(int32_t button, int32_t shift, float x, float y);
  void picCloseSelect_Click();
  void MouseWheel(int32_t keys, int32_t rotation, int32_t x, int32_t y);
  // The plan window's arrow: the source turned for the rotation (radians) into the shown one.
  void redrawNorth(double rotation, const Canvas& picNorthOrig, Canvas& picNorthRot);

private:
  template <class Work>
  void trapped(std::string_view procedure, Work work);

  frm3DGraphics& editor_;
  Prompter& prompter_;
  int32_t index_;
  std::string name_;
};
