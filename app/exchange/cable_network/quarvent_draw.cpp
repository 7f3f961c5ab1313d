/*
 * Draws the elements of a cable network as lines on two canvases and turns toolbar, mouse and
 * wheel events into changes of the view. Loading fills Nodes, Elements and FinalNodes, fits both
 * scales to the extents and draws. The handlers then change an angle, a scale or the chosen
 * loading condition and call DrawQuarventilos, which rebuilds both pictures from the stored
 * positions. CurrForm and canvases must be set before Form_Load, which uses both.
 */
#include "quarvent_draw.h"

#include "canvas_draw.h"
#include "error_report.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "math_3d.h"
#include "pelmora.h"
#include "result_readers.h"
#include "vb_rules.h"

#include <cmath>
#include <exception>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

// Runs work and turns a standard exception into a message naming the procedure. The exception goes
// no further, so the rest of the work is skipped while the caller carries on.
template <class Work> void frmQuarventDraw::trapped(const char* procedure, Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, procedure, CodeUnit::Form, "frmQuarventDraw");
  }
}

void frmQuarventDraw::Form_Load() {
  trapped("Form_Load", [&] {
    // Entry 0 is a placeholder in these lists, so that nodes, elements and loading conditions
    // count from 1.
    Nodes.assign(1, {});
    Elements.assign(1, {});
    FinalNodes.ReDim(0, 0);
    LoadingTitles.assign(1, {});
    ZoomFactor = {1, 1, 1};
    MaxX = MaxY = MaxZ = -99999;
    // Must come before the scaling, which needs the extents it finds. It may already draw through
    // cmbLoadings_Click, before the scales are set, hence the drawing at the end.
    DataCollection();
    // Both canvases alike: the origin at the centre, equal units across and up, z upward.
    Canvas& left = canvases->picConvas(1);
    const float a = static_cast<float>(left.pixelWidth()) / static_cast<float>(left.pixelHeight());
    const float T = MaxZ > MaxX ? MaxZ : MaxX;
    for (int32_t k : {1, 2}) {
      Canvas& c = canvases->picConvas(k);
      // With T = 500 and a = 2 the top is 600, the height -1200 and the width 2400, from -1200 to
      // 1200. The negative height makes y grow upward, and the factor 1.2 leaves a margin.
      c.ScaleTop = 1.2f * T;
      c.ScaleHeight = -2 * c.ScaleTop;
      c.ScaleWidth = 2 * c.ScaleTop * a;
      c.ScaleLeft = -c.ScaleWidth / 2;
    }
    MouseMode = 0;
    tlbSidePressed = "pointer";
    DrawQuarventilos();
  });
}

void frmQuarventDraw::Form_Unload() {
  trapped("Form_Unload", [&] {
    SetMouseCursor(-1);
    TiltAngle = {};
    TurnAngle = {};
  });
}

void frmQuarventDraw::DataCollection() {
  trapped("DataCollection", [&] {
    frmPelmora& win = *CurrForm;
    modDataToColeection::collectNetworkNodesData(win, Nodes);
    modDataToColeection::collectCableElements(win, Elements);
    std::string results;
    try {
      results = ProjectRunFile(win, ".BCA");
    } catch (const std::exception&) {
      // A project without a workspace has no results either.
    }
    cmbLoadingsItems.clear();
    cmbLoadingsListIndex = -1;
    // An empty path, left by the caught exception, ends in the same message as a missing file.
    if (!results.empty() && General::FileExists(results)) {
      modDataToColeection::collectNetworkNodesFinalLC(win, FinalNodes);
      modDataToColeection::collectLoadingTitles(win, LoadingTitles);
      cmbLoadingsEnabled = FinalNodes.UBound1() > 0;
      for (int32_t c = 1; c <= FinalNodes.UBound1(); ++c) cmbLoadingsItems.push_back(std::to_string(c));
      if (cmbLoadingsEnabled) {
        // The list index counts from 0 and loading conditions from 1. It has to be set before the
        // click handler, which reads it to choose the title and the positions.
        cmbLoadingsListIndex = 0;
        cmbLoadings_Click();
      }
    } else {
      prompter_.tell("Can't find Results data. Please run Analyze Network for graphical representation.");
      cmbLoadingsEnabled = false;
    }
    getMAX_XYZ(MaxX, MaxY, MaxZ);
    // An extent still at its starting value, or exactly 0, becomes 500, as a scale built on 0
    // would have no size.
    for (float* m : {&MaxX, &MaxY, &MaxZ})
      if (*m == 0 || *m == -99999) *m = 500;
  });
}

void frmQuarventDraw::getMAX_XYZ(float& maxX, float& maxY, float& maxZ) const {
  for (std::size_t i = 1; i < Nodes.size(); ++i) {
    const cable_network::NodePos& n = Nodes[i];
    if (n.Y > maxX) maxX = n.Y;
    if (n.X > maxY) maxY = n.X;
    if (n.Z > maxZ) maxZ = n.Z;
  }
}

// Looks up both ends of each element by node id in the given positions, so one element list serves
// the entered and the final geometry.
std::vector<Line3D> frmQuarventDraw::elementLines(const std::vector<cable_network::NodePos>& nodes) const {
  std::vector<Line3D> lines;
  for (std::size_t i = 1; i < Elements.size(); ++i)
    lines.push_back({cable_network::getNodebyID(nodes, Elements[i].node1),
                     cable_network::getNodebyID(nodes, Elements[i].node2)});
  return lines;
}

void frmQuarventDraw::DrawQuarventilos() {
  trapped("DrawQuarventilos", [&] {
    canvases->picConvas(1).clear();
    canvases->picConvas(2).clear();
    // The lines are built anew from unrotated positions at each drawing, so the stored angles are
    // totals and rotation does not pile up between drawings.
    std::vector<Line3D> lines = elementLines(Nodes);
    Rotate(TiltAngle[1], TurnAngle[1], lines);
    DrawObject(lines, 1);
    if (FinalNodes.UBound1() > 0) {
      const int32_t c = cmbLoadingsListIndex + 1;
      std::vector<cable_network::NodePos> final(static_cast<std::size_t>(FinalNodes.UBound2()) + 1);
      for (int32_t j = 1; j <= FinalNodes.UBound2(); ++j) final[static_cast<std::size_t>(j)] = FinalNodes(c, j);
      lines = elementLines(final);
      Rotate(TiltAngle[2], TurnAngle[2], lines);
      DrawObject(lines, 2);
    }
    canvases->refresh();
  });
}

// Tilt first, then turn, in two calls. Rotations about different axes do not commute, so the other
// order would give another picture when both angles are in play.
void frmQuarventDraw::Rotate(double tilt, double turn, std::vector<Line3D>& lines) {
  trapped("Rotate", [&] {
    mod3DMath::RotateLinesXYZ(tilt, 0, 0, lines);
    mod3DMath::RotateLinesXYZ(0, 0, turn, lines);
  });
}

void frmQuarventDraw::DrawObject(const std::vector<Line3D>& lines, int32_t k) {
  trapped("DrawObject", [&] {
    Canvas& canvas = canvases->picConvas(k);
    canvas.ForeColor = 0;
    modPicBoxCoordDraw::canvasDrawLines(prompter_, lines, canvas);
  });
}

void frmQuarventDraw::cmbLoadings_Click() {
  const std::size_t c = static_cast<std::size_t>(cmbLoadingsListIndex + 1);
  // A title the results lack shows nothing.
  if (LoadingTitles.size() > 1) lblLcTitleCaption = c < LoadingTitles.size() ? LoadingTitles[c] : std::string();
  DrawQuarventilos();
}

void frmQuarventDraw::SetMouseCursor(int32_t kind) {
  trapped("SetMouseCursor", [&] {
    canvasCursor = kind == 0 || kind == 4 || kind == 5 || kind == 6 ? kind : -1;
    canvases->setCanvasCursor(canvasCursor);
  });
}

void frmQuarventDraw::tlbSide_ButtonClick(const std::string& key) {
  trapped("tlbSide_ButtonClick", [&] {
    struct Mode {
      const char* key;
      int32_t mode, cursor;
    };
    static constexpr Mode kModes[] = {{"pointer", 0, -1}, {"pan", 1, 0},     {"zoomin", 2, 4}, {"zoomout", 3, 5},
                                      {"zoomrect", 4, 6}, {"magnify", 7, -1}, {"rotate", 5, -1}};
    // The arrow comes first, so an unknown key ends with it while the mode and the pressed button
    // stay as they were.
    SetMouseCursor(-1);
    for (const Mode& m : kModes)
      if (key == m.key) {
        MouseMode = m.mode;
        tlbSidePressed = key;
        SetMouseCursor(m.cursor);
      }
  });
}

void frmQuarventDraw::orient(int32_t k, const std::string& key) {
  const auto k_ = static_cast<std::size_t>(k);
  // The presets replace the angles instead of adding to them. An unknown key returns without
  // redrawing.
  if (key == "origin") TiltAngle[k_] = TurnAngle[k_] = 0;
  else if (key == "topview") TiltAngle[k_] = mod3DMath::DegToRad(90), TurnAngle[k_] = 0;
  else if (key == "sideview") TiltAngle[k_] = 0, TurnAngle[k_] = mod3DMath::DegToRad(90);
  else return;
  DrawQuarventilos();
}

void frmQuarventDraw::ToolbarOrigin_ButtonClick(const std::string& key) { orient(1, key); }
void frmQuarventDraw::ToolbarResults_ButtonClick(const std::string& key) { orient(2, key); }

void frmQuarventDraw::picConvas_MouseDown(int32_t k, int32_t button, int32_t, float x, float y) {
  // Recorded for any button and mode, because panning, rotating and zooming by click or rectangle
  // work from this point.
  PressX = x;
  PressY = y;
  if (button != 1 || MouseMode != 4) return;
  shpSelectRect[static_cast<std::size_t>(k)] = {x, y, 0, 0, true};
  modDrawSelRect::clipCursorToControl(canvases->screen(), k);
}

void frmQuarventDraw::picConvas_MouseMove(int32_t k, int32_t button, int32_t, float x, float y) {
  lblCoordCaption = "X = " + VB::CStr(VB::Round(x, 2)) + " : " + "Y = " + VB::CStr(VB::Round(y, 2));
  const auto k_ = static_cast<std::size_t>(k);
  // Kept even with no button held, because MouseWheel zooms about the last pointer position.
  lastX[k_] = x;
  lastY[k_] = y;
  if (button != 1) return;
  if (MouseMode == 5) {
    // Dragging 30 units right adds 30 degrees, about 0.52 radians, to the turn; 10 units up takes
    // 10 degrees from the tilt. The press point then moves along, so the next event adds only its
    // own step.
    TurnAngle[k_] += (x - PressX) * kDegree;
    TiltAngle[k_] += (PressY - y) * kDegree;
    PressX = x;
    PressY = y;
    DrawQuarventilos();
  } else if (MouseMode == 4) {
    drawSelectRectangle(k, x, y);
  } else if (MouseMode == 1) {
    mod3dViewFunctions::panView(canvases->picConvas(k), x - PressX, y - PressY);
    DrawQuarventilos();
  }
}

void frmQuarventDraw::drawSelectRectangle(int32_t k, float x, float y) {
  trapped("drawSelectRectangle", [&] {
    SelectRect& r = shpSelectRect[static_cast<std::size_t>(k)];
    // The scale grows upward, so a larger y lies above the press and becomes the top edge. A drag
    // from (0, 0) to (-30, 20) gives Top 20, Height 20, Left -30 and Width 30.
    if (y > PressY) {
      r.Top = y;
      r.Height = std::abs(PressY - y);
      if (x < PressX) {
        r.Left = x;
        r.Width = std::abs(PressX - x);
      }
    } else {
      r.Height = std::abs(y - r.Top);
      r.Width = std::abs(x - r.Left);
    }
  });
}

void frmQuarventDraw::picConvas_MouseUp(int32_t k, int32_t button, int32_t, float x, float y) {
  // Released before the mode is tested, so no button or mode leaves the pointer confined.
  modDrawSelRect::releaseCursorClip(canvases->screen());
  if (button != 1 || MouseMode != 4) return;
  const auto k_ = static_cast<std::size_t>(k);
  Canvas& canvas = canvases->picConvas(k);
  // Only the drag's direction counts: down the canvas zooms in.
  if (PressY > y) mod3dViewFunctions::zoomInView(canvas, ZoomFactor[k_], 0.1f);
  else mod3dViewFunctions::zoomOutView(canvas, ZoomFactor[k_], 0.1f);
  const float f = ZoomFactor[k_];
  // The middle of the drag: from 10 to 30 gives 10 - (10 - 30) / 2 = 20. With a factor of 1.5 the
  // pan is then 20 * 1.5 - 20 = 10, and with a factor of 1 it is 0.
  const float cx = PressX - (PressX - x) / 2, cy = PressY - (PressY - y) / 2;
  mod3dViewFunctions::panView(canvas, cx * f - cx, cy * f - cy);
  shpSelectRect[k_].Visible = false;
  DrawQuarventilos();
}

void frmQuarventDraw::picConvas_DblClick(int32_t k) {
  trapped("picConvas_DblClick", [&] {
    const auto k_ = static_cast<std::size_t>(k);
    if (MouseMode == 2 || MouseMode == 3) {
      Canvas& canvas = canvases->picConvas(k);
      if (MouseMode == 2) mod3dViewFunctions::zoomInView(canvas, ZoomFactor[k_], 0);
      else mod3dViewFunctions::zoomOutView(canvas, ZoomFactor[k_], 0);
      const float f = ZoomFactor[k_];
      mod3dViewFunctions::panView(canvas, PressX * f - PressX, PressY * f - PressY);
    }
    DrawQuarventilos();
  });
}

void frmQuarventDraw::Splitter_Resize() { DrawQuarventilos(); }

void frmQuarventDraw::MouseWheel(int32_t&, int32_t& Rotation, int32_t&, int32_t&) {
  trapped("MouseWheel", [&] {
    for (int32_t k : {1, 2}) {
      if (!modMouseOver::isMouseOverWindow(canvases->screen(), k)) continue;
      const auto k_ = static_cast<std::size_t>(k);
      Canvas& canvas = canvases->picConvas(k);
      if (Rotation <= 0) mod3dViewFunctions::zoomOutView(canvas, ZoomFactor[k_], 0.01f);
      else mod3dViewFunctions::zoomInView(canvas, ZoomFactor[k_], 0.01f);
      const float f = ZoomFactor[k_];
      // Uses the position picConvas_MouseMove stored for this canvas; the wheel event's own
      // coordinates are not read.
      mod3dViewFunctions::panView(canvas, f * lastX[k_] - lastX[k_], f * lastY[k_] - lastY[k_]);
      DrawQuarventilos();
    }
  });
}
