// The tools of the two tool bars on the canvases: pan, zoom, zoom rectangle, rotate, the elevation
// range chosen with the mouse, the wheel, the cursors and the window's keys.
#include "graphics_editor.h"

#include "magnifier.h"
#include "math_3d.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <cmath>

using namespace mod3dViewFunctions;

namespace {

constexpr int32_t kLeft = 1, kRight = 2;
constexpr int32_t kArrow = 2;
constexpr int32_t kCtrl = 2;
// Size in pixels; picConvas_MouseUp converts it to scale units, so the box looks equally large
// whatever scale the profile has when the drag ends.
constexpr float kCloseBoxPixels = 16;

// tlbSide_ButtonClick tests kPan to kZoomRect as a range to give them their own cursors, so those
// four values must stay consecutive.
enum ViewTool : int32_t { kPan = 1, kZoomIn = 2, kZoomOut = 3, kZoomRect = 4, kRotate = 5, kSelElev = 6 };
constexpr int32_t kMoveObjects = 3;

// Returns null when no row has the key, which both tool bar handlers turn into mode 0. The result
// points into the vector passed in, so it holds only while that vector lives unchanged.
const EditorTool* FindTool(const std::vector<EditorTool>& tools, const std::string& key) {
  for (const auto& tool : tools)
    if (key == tool.key) return &tool;
  return nullptr;
}

// Two decimals, halves to even, written plainly.
std::string Elevation(float y) { return VB::CStr(VB::Round(double(y), 2)); }

}  // namespace

const std::vector<EditorTool>& SideTools() {
  // Built on the first call and kept for the rest of the run, so pointers from FindTool stay
  // valid. The pointer row must stay first, because front() is used as the resting tool.
  static const std::vector<EditorTool> kTools = {
      {"pointer", "", 0, 2},
      {"pan", "Pan view", kPan, 0},
      {"zoomin", "Zoom In view", kZoomIn, 4},
      {"zoomout", "Zoom out view", kZoomOut, 5},
      {"zoomrect", "Zoom In/Out selected area", kZoomRect, 6},
      {"magnify", "magnifying glass", 7, 2},
      {"rotate", "Rotate view", kRotate, 2},
      {"selelev", "Select elevations", kSelElev, 2},
  };
  return kTools;
}

const std::vector<EditorTool>& SelectionTools() {
  static const std::vector<EditorTool> kTools = {
      {"pointer", "", 0, 2},
      {"pan", "Pan selected objects", kMoveObjects, 0},
      {"selectsingle", "Select single object", 1, 3},
      {"selectmultiple", "Select grouped objects", 2, 3},
  };
  return kTools;
}

// The two tool bars exclude each other: a choice here puts the selection bar back on its pointer
// with SelToolMode 0, and tlbSelection_ButtonClick does the reverse. With both modes set, one left
// press could select objects and also start a zoom rectangle.
void frm3DGraphics::tlbSide_ButtonClick(const std::string& key) {
  trapped("tlbSide_ButtonClick", [&] {
    if (Magnifier) Magnifier->Form_Unload();
    tlbSelectionPressed = SelectionTools().front().key;
    SelToolMode = 0;
    SetMouseCursor(kArrow);
    tlbSidePressed = key;
    const EditorTool* tool = FindTool(SideTools(), key);
    ViewToolMode = tool ? tool->mode : 0;
    // Only these four have cursors of their own; the others keep the arrow.
    if (tool && ViewToolMode >= kPan && ViewToolMode <= kZoomRect) SetMouseCursor(tool->cursor);
  });
}

void frm3DGraphics::tlbSelection_ButtonClick(const std::string& key) {
  trapped("tlbSelection_ButtonClick", [&] {
    tlbSidePressed = SideTools().front().key;
    ViewToolMode = 0;
    SetMouseCursor(kArrow);
    tlbSelectionPressed = key;
    const EditorTool* tool = FindTool(SelectionTools(), key);
    SelToolMode = tool ? tool->mode : 0;
    SetMouseCursor(tool ? tool->cursor : kArrow);
  });
}

void frm3DGraphics::SetMouseCursor(int32_t code) {
  trapped("SetMouseCursor", [&] {
    // The code is remembered even when there are no canvases to show it on.
    MouseCursor = code;
    if (canvases) canvases->setCanvasCursor(code);
  });
}

void frm3DGraphics::picConvas_MouseDown(int32_t index, int32_t button, int32_t, float x, float y) {
  trapped("picConvas_MouseDown", [&] {
    if (!canvases) throw VB::Error(91);
    if (button == kRight) canvases->popUpMenu();
    // The press only arms the drag: picConvas_MouseMove pans the origin if no view tool is on, and
    // picConvas_MouseUp disarms it.
    if (button == kLeft && SelToolMode == 0 && isLocOriginHit(int16_t(index), x, y)) DragLocOrigin = true;
    if (button == kLeft && (SelToolMode == 1 || SelToolMode == 2)) {
      bool groupSelect = SelToolMode == 2;
      selectObjects(x, y, index, groupSelect);
      DrawTower();
    }
    if (button == kLeft && SelToolMode == kMoveObjects) {
      if (!SelObjects.empty()) {
        // The line starts with both ends on the pressed point. The cursor is then confined to this
        // canvas until picConvas_MouseUp releases it.
        rulerLineX.at(size_t(index)) = {x, y, x, y, true};
        modDrawSelRect::clipCursorToControl(canvases->screen(), index);
        lblRulerPosition.at(size_t(index)) = {x, y, false, true, ""};
      } else {
        prompter_.tell("Objects are not selected.", {}, PromptIcon::Information);
        // Falls back to the pointer tool, so SelToolMode becomes 0 and later drags don't repeat
        // the message.
        tlbSelection_ButtonClick(SelectionTools().front().key);
      }
    }
    if (button == kLeft && (ViewToolMode == kZoomRect || ViewToolMode == kSelElev)) {
      MarkerShape& rect = shpSelectRect.at(size_t(index));
      rect = {x, y, 0, 0, true};
      modDrawSelRect::clipCursorToControl(canvases->screen(), index);
      // Only canvas 1, the profile, has elevation as its y. Both labels start equal, so a click
      // without a drag gives a difference of 0 and leaves the range alone.
      if (index == 1 && ViewToolMode == kSelElev) {
        lblElev1 = {x, y, false, true, Elevation(y)};
        lblElev2 = lblElev1;
      }
    }
    // Stored on every press, whatever the button or tool: this is the anchor for panning, for
    // rotation and for both rectangles, and the point a double click zooms about.
    LastX = x;
    LastY = y;
  });
}

void frm3DGraphics::picConvas_MouseMove(int32_t index, int32_t buttons, int32_t, float x, float y) {
  trapped("picConvas_MouseMove", [&] {
    // Kept for each canvas before the button test, because MouseWheel has no canvas coordinates of
    // its own and zooms about these.
    if (index == 1) MouseX1 = x, MouseY1 = y;
    else MouseX2 = x, MouseY2 = y;
    if (buttons != kLeft) return;
    if (!canvases) throw VB::Error(91);
    // While the selected objects are being moved no view tool acts.
    if (SelToolMode == kMoveObjects) {
      if (!SelObjects.empty()) moveStep(index, x, y);
      return;
    }
    // Both tests are needed, since the press can arm the drag while a view tool is on; that tool
    // then takes precedence.
    if (ViewToolMode == 0 && DragLocOrigin) {
      panLocOrigin(x, y, index);
      return;
    }
    switch (ViewToolMode) {
      case kPan:
        // The grabbed model point stays under the cursor, so the pressed point stays the reference.
        panView(canvases->picConvas(index), x - LastX, y - LastY);
        DrawTower();
        break;
      case kRotate:
        // Each scale unit moved right or up turns the view by -5 degrees. From (10, 20) to (9, 19)
        // the sums are 30 and 28, so the angle grows by 10 degrees. The reference point then moves
        // along, or the next step would add the same distance again.
        ViewAngle += double((LastX + LastY) - (x + y)) * mod3DMath::DegToRad(5);
        LastX = x;
        LastY = y;
        DrawTower();
        redrawNorth(mod3DMath::DegToRad(form().PrjTrueAzim) + ViewAngle);
        break;
      case kZoomRect: drawSelectRectangle(shpSelectRect.at(size_t(index)), x, y); break;
      case kSelElev:
        if (index == 1) {
          lblElev2 = {x, y, true, lblElev2.Visible, Elevation(y)};
          drawSelectRectangle(shpSelectRect[1], x, y);
        }
        break;
      default: break;
    }
  });
}

void frm3DGraphics::picConvas_MouseUp(int32_t index, int32_t button, int32_t, float x, float y) {
  trapped("picConvas_MouseUp", [&] {
    if (!canvases) throw VB::Error(91);
    // Done for every button and tool, ahead of the rest, so the cursor is freed however the drag
    // ends.
    modDrawSelRect::releaseCursorClip(canvases->screen());
    if (button == kLeft && SelToolMode == kMoveObjects) {
      rulerLineX.at(size_t(index)).Visible = rulerLineY.at(size_t(index)).Visible = false;
      lblRulerPosition.at(size_t(index)).Visible = false;
      lblRulerPosition.at(size_t(index)).Caption.clear();
    }
    if (button == kLeft && ViewToolMode == kZoomRect) {
      // Dragged down the screen zooms in; up or level zooms out, about the rectangle's centre.
      const float cx = LastX - (LastX - x) / 2, cy = LastY - (LastY - y) / 2;
      shpSelectRect.at(size_t(index)).Visible = false;
      // y grows upward here because ScaleHeight is negative, so LastY > y means the mouse went
      // down the screen.
      zoomAbout(index, LastY > y, 0.1f, cx, cy);
    }
    if (button == kLeft && ViewToolMode == kSelElev && index == 1) {
      // The limits are read back from the captions, so they are the two-decimal values the user
      // saw. The drag may go either way: 80.25 then 120.5 gives the same range as 120.5 then
      // 80.25. Picks no more than 0.1 apart change nothing.
      const double e1 = VB::Val(lblElev1.Caption), e2 = VB::Val(lblElev2.Caption);
      if (std::fabs(e1 - e2) > 0.1) {
        txtMaxElev = VB::CStr(e1 > e2 ? e1 : e2);
        txtMinElev = VB::CStr(e1 < e2 ? e1 : e2);
        const Canvas& profile = canvases->picConvas(1);
        // Pixels to scale units: with a ScaleHeight of -500 on 400 pixels, 16 pixels make 20
        // units. fabs is needed because the height is negative.
        const float boxHeight =
            kCloseBoxPixels * std::fabs(profile.ScaleHeight) / float(profile.pixelHeight());
        const MarkerShape& rect = shpSelectRect[1];
        // The box sits at the rectangle's right edge, one box height above its top; adding to Top
        // moves up.
        picCloseSelect = {rect.Left + rect.Width, rect.Top + boxHeight,
                          kCloseBoxPixels * std::fabs(profile.ScaleWidth) / float(profile.pixelWidth()),
                          boxHeight, true};
        DrawTower();
      }
    }
    fillUpPropertyList();
    fillUpLocOriginPropertyList();
    DragLocOrigin = false;
  });
}

// Zooms and then pans so that (cx, cy) keeps its place on the screen. With a factor of 1.1 and cx
// = 100 the point lands at 110, and the pan is 10. factor refers to the ViewZoom entry and is read
// again after the zoom call. Callers must have checked that canvases is set.
void frm3DGraphics::zoomAbout(int32_t index, bool zoomIn, float step, float cx, float cy) {
  Canvas& canvas = canvases->picConvas(index);
  float& factor = ViewZoom.at(size_t(index));
  if (zoomIn) zoomInView(canvas, factor, step);
  else zoomOutView(canvas, factor, step);
  // The scale grew about the origin; the pan brings the point back to its pixel.
  panView(canvas, factor * cx - cx, factor * cy - cy);
  DrawTower();
}

// The event brings no position, so the zoom is about LastX and LastY, left by the press that came
// before it. With any other tool the tower is just redrawn.
void frm3DGraphics::picConvas_DblClick(int32_t index) {
  trapped("picConvas_DblClick", [&] {
    if (!canvases) throw VB::Error(91);
    if (ViewToolMode == kZoomIn || ViewToolMode == kZoomOut)
      zoomAbout(index, ViewToolMode == kZoomIn, 0, LastX, LastY);
    else DrawTower();
  });
}

void frm3DGraphics::MouseWheel(int32_t, int32_t rotation, int32_t, int32_t) {
  trapped("MouseWheel", [&] {
    if (!canvases) throw VB::Error(91);
    for (int32_t index : {1, 2})
      if (modMouseOver::isMouseOverWindow(canvases->screen(), index)) {
        // The last position seen over the canvas that the mouse is on, in that canvas's own scale.
        const float mx = index == 1 ? MouseX1 : MouseX2, my = index == 1 ? MouseY1 : MouseY2;
        zoomAbout(index, rotation > 0, 0.01f, mx, my);
      }
  });
}

void frm3DGraphics::drawSelectRectangle(MarkerShape& rect, float x, float y) {
  trapped("drawSelectRectangle", [&] {
    // Spans from the pressed point to the mouse in any direction. Top takes the larger y because y
    // grows upward: a press at (10, 50) dragged to (30, 20) gives Left 10, Width 20, Top 50,
    // Height 30.
    rect.Left = LastX < x ? LastX : x;
    rect.Width = std::fabs(x - LastX);
    rect.Top = LastY > y ? LastY : y;
    rect.Height = std::fabs(y - LastY);
  });
}

void frm3DGraphics::picCloseSelect_Click() {
  // Undoes an elevation selection: labels, rectangle and box go, and the range is reset before the
  // tower is redrawn.
  lblElev1.Caption = lblElev2.Caption = "0";
  lblElev1.Visible = lblElev2.Visible = false;
  shpSelectRect[1].Visible = false;
  picCloseSelect.Visible = false;
  ResetElevRange();
  DrawTower();
}

void frm3DGraphics::Form_KeyDown(int32_t keyCode, int32_t shift) {
  // Must be Ctrl alone; Ctrl together with Shift or Alt does nothing. Key codes of letters are
  // their capitals, so the cases match whether or not Caps Lock is on.
  if (shift != kCtrl) return;
  switch (keyCode) {
    case 'E': frmElevationRangeVisible = true; break;
    case 'U': UnselectAll(); break;
    case 'F':
      IsFilled = true;
      DrawTower();
      break;
    case 'T':
      IsFilled = false;
      DrawTower();
      break;
    default: break;
  }
}

void frm3DGraphics::cmdApplyPerspective_Click(const std::array<std::string, 3>& location) {
  txtLocation = location;
  DrawTower();
}
