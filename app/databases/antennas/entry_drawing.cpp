/*
 * Collects the members' faces afresh for each fit and each drawing, so the view lives only in the
 * two angles and the canvas scale. The mouse methods change these values without drawing, and a
 * true result tells the caller to call DrawAntenna. MouseDown must come before a drag because the
 * moves are measured from its anchor. The last mouse position, kept by MouseMove, is what the
 * wheel zoom works from.
 */
#include "entry_drawing.h"

#include "canvas_draw.h"
#include "error_report.h"
#include "math_3d.h"
#include "solid_shapes.h"
#include "sort_faces.h"
#include "tower_model.h"
#include "view_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Fit and DrawAntenna pass the same bounds to GetCoord, so the scale is measured on the faces that
// get drawn.
constexpr float kNoElevationWindow = 0, kAnyElevation = 9999;
constexpr std::int32_t kSideProfileView = 1;
constexpr std::int32_t kOriginColour = 0xFF00;
constexpr float kTurnPerUnit = 20;

}  // namespace

// Measured on the unturned faces, so the scale doesn't depend on the view angles.
void EntryDrawing::Fit(const TowerModel& model) {
  float maxX = 0, maxY = 0, maxZ = 0;
  for (const auto& app : model.colDiscreteApp) {
    std::vector<Face3D> faces;
    app->GetCoord(faces, kNoElevationWindow, kAnyElevation);
    for (const auto& face : faces)
      for (const auto& edge : face.edges)
        for (const Point3D& p : {edge.p1, edge.p2}) {
          maxX = std::max(maxX, std::fabs(p.x));
          maxY = std::max(maxY, std::fabs(p.y));
          maxZ = std::max(maxZ, std::fabs(p.z));
        }
  }
  if (maxX == 0) maxX = maxY;
  if (maxY == 0) maxY = maxX;
  if (maxZ == 0) maxZ = maxX;
  if (maxX == 0 && maxY == 0 && maxZ == 0) maxX = maxY = maxZ = 50;
  float m = std::max({maxX, maxY, maxZ});
  // A largest coordinate of 10 gives m = 12: the scale runs from -12 to 12 across and from 12 down
  // to -12. The negative height makes y grow upwards. With nothing to measure, 50 becomes 60.
  m += 0.2f * m;
  canvas_.ScaleTop = m;
  canvas_.ScaleHeight = -2 * m;
  canvas_.ScaleLeft = -m;
  canvas_.ScaleWidth = 2 * m;
}

void EntryDrawing::DrawAntenna(const TowerModel& model) {
  try {
    std::vector<Face3D> all;
    canvas_.clear();
    for (const auto& app : model.colDiscreteApp) {
      std::vector<Face3D> faces;
      app->GetCoord(faces, kNoElevationWindow, kAnyElevation);
      mod3DMath::RotateFaces(mod3DMath::DegToRad(viewAngleX), mod3DMath::DegToRad(viewAngleY), 0, faces);
      mod3DShapes::addFacesToArray(faces, all);
    }
    // The faces of all members are sorted together, since members can cover one another. The range
    // is counted from 1, and the sort and the drawing must be given the same view.
    modSort3DFaces::SortFaces(all, 1, static_cast<std::int32_t>(all.size()), kSideProfileView, true);
    modPicBoxCoordDraw::canvasDraw(prompter_, all, canvas_, canvas_.device(), kSideProfileView, false, true, kOriginColour,
                                   false, 0, 0);
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "DrawAntenna", CodeUnit::Form, formName);
  }
}

// The angles are set, not added to, so earlier turning is lost. An index other than 1 or 2 gives
// the original view.
void EntryDrawing::SetView(int index) {
  viewAngleX = index == 1 ? -90.0f : 0.0f;
  viewAngleY = index == 2 ? 90.0f : 0.0f;
}

void EntryDrawing::MouseDown(float x, float y) {
  dragAnchorX = x;
  dragAnchorY = y;
}

bool EntryDrawing::MouseMove(int buttons, float x, float y) {
  // Kept on moves without a button too, because the wheel zoom needs the current position.
  lastMouseX = x;
  lastMouseY = y;
  if (buttons == 2) {
    mod3dViewFunctions::panView(canvas_, x - dragAnchorX, y - dragAnchorY);
    return true;
  }
  if (buttons == 1) {
    // A move of 0.5 up the scale adds 10 degrees. The anchor then follows the mouse, otherwise the
    // next move would count the same distance again.
    viewAngleX += kTurnPerUnit * (y - dragAnchorY);
    viewAngleY -= kTurnPerUnit * (x - dragAnchorX);
    dragAnchorX = x;
    dragAnchorY = y;
    return true;
  }
  return false;
}

// The limit is tested before the zoom, so the last permitted notch may go past it. A rotation of 0
// takes the zoom-out branch.
bool EntryDrawing::MouseWheelZoom(std::int32_t rotation) {
  if (rotation > 0) {
    if (canvas_.ScaleWidth < 0.1f) {
      prompter_.tell("Maximum Zoom In is reached.", messageTitle, PromptIcon::Information);
      return false;
    }
    mod3dViewFunctions::zoomInView(canvas_, zoomFactor, 0.01f);
  } else {
    if (canvas_.ScaleWidth > 100) {
      prompter_.tell("Maximum  Zoom Out is reached.", messageTitle, PromptIcon::Information);
      return false;
    }
    mod3dViewFunctions::zoomOutView(canvas_, zoomFactor, 0.01f);
  }
  mod3dViewFunctions::panView(canvas_, zoomFactor * lastMouseX - lastMouseX, zoomFactor * lastMouseY - lastMouseY);
  return true;
}
