// The drawing of an entry's members on a canvas: fitted to the members, turned by two view
// angles, shifted and zoomed by the mouse, painted back to front. The browser's preview and the
// data editor each keep one over their own canvas and collection of members.
#pragma once

#include "canvas.h"
#include "prompter.h"

#include <cstdint>
#include <string>

class TowerModel;

class EntryDrawing {
public:
  EntryDrawing(Prompter& prompter, Canvas& canvas) : prompter_(prompter), canvas_(canvas) {}

  float viewAngleX = 0, viewAngleY = 0;  // degrees
  float zoomFactor = 1;
  float dragAnchorX = 0, dragAnchorY = 0;
  float lastMouseX = 0, lastMouseY = 0;

  Canvas& canvas() { return canvas_; }

  // The scale centred on the origin with a half-width of the largest coordinate of the members'
  // faces plus a fifth (50 when they have none).
  void Fit(const TowerModel& model);
  // The members' faces turned by the view angles, sorted back to front and drawn with the origin.
  void DrawAntenna(const TowerModel& model);
  // 0 the original view, 1 from the top, 2 from the side; the scale stays.
  void SetView(int index);

  // Buttons as a mouse reports them: 1 left, 2 right, 3 both. A right drag pans, a left drag
  // turns by 20 degrees per unit of the scale. True when the drawing changed.
  void MouseDown(float x, float y);
  bool MouseMove(int buttons, float x, float y);
  // One wheel notch about the last mouse position (a positive rotation zooms in); false with the
  // limit's message when the view is as far in or out as it goes.
  bool MouseWheelZoom(std::int32_t rotation);

  // The title of the limit messages, and the window named by the error report.
  std::string messageTitle;
  std::string formName = "frmPanelAntennas";

private:
  Prompter& prompter_;
  Canvas& canvas_;
};
