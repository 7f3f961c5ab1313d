/*
 * Gathers the faces of the tower and its visible attachments into one scene and draws it twice, as
 * a profile on canvas 1 and as a plan on canvas 2. DrawTower leads each redraw: it collects and
 * turns the scene, sorts a separate copy for each view, hands it to DrawObject and adds the
 * elevation ruler. The methods that hide objects or change their colours update the model first
 * and then call DrawTower. Drawing needs canvases to be set.
 */
#include "graphics_editor.h"

#include "canvas_draw.h"
#include "clip_and_perspective.h"
#include "math_3d.h"
#include "pelmora.h"
#include "profile_plan_windows.h"
#include "sort_faces.h"
#include "vb_rules.h"
#include "view_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kOriginColour = 255;
// In HideAppurtenances this value matches each of the kinds 1 to 5.
constexpr int32_t kAllKinds = 13;
constexpr float kOriginMarkerWidth = 13, kOriginMarkerHeight = 9;  // pixels

// CDbl raises an error on text such as "abc", where the Val used for the plan's band would read 0.
float StrictElevation(const std::string& text) { return VB::CSng(VB::CDbl(text)); }

void Append(std::vector<Face3D>& scene, const std::vector<Face3D>& faces) {
  scene.insert(scene.end(), faces.begin(), faces.end());
}

// The hiding rule of an ungrouped object: a selected one keeps its state, a hidden one is
// unselected.
template <class Object>
void HideUnselected(Object& object, bool kindMatches, bool hide) {
  // The order matters: an object hidden just now is unselected by the next line. That line ignores
  // the kind, so an already hidden object of another kind loses its selection too.
  if (kindMatches && !object.Selected) object.isHidden = hide;
  if (object.isHidden) object.Selected = false;
}

}  // namespace

// Collects the faces in model coordinates, before the view is turned. The faces list is reused for
// each object, so a GetCoord has to replace its contents; leftovers would be appended twice. Pole
// sections stand for the tower when its type is 3, mast sections otherwise.
std::vector<Face3D> frm3DGraphics::sceneFaces() {
  TowerModel& m = model();
  std::vector<Face3D> scene, faces;
  if (form().PrjTowerType == 3) {
    for (const auto& section : m.colPoleSections) section->GetCoord(faces), Append(scene, faces);
  } else {
    for (const auto& section : m.colMastGeometry) section->GetCoord(faces), Append(scene, faces);
  }
  // The range boxes are read for each object that needs them, so a bad box fails only then.
  auto ranged = [&](const auto& object) {
    object.GetCoord(faces, StrictElevation(txtMinElev), StrictElevation(txtMaxElev));
    Append(scene, faces);
  };
  for (const auto& app : m.colDiscreteApp)
    if (!app->isHidden) ranged(*app);
  for (const auto& group : m.colGroupDiscApp)
    for (const auto& app : *group)
      if (!app->isHidden) ranged(*app);
  for (const auto& line : m.colTxLines)
    if (!line->isHidden) ranged(*line);
  for (const auto& ladder : m.colLadders)
    if (!ladder->isHidden) ranged(*ladder);
  for (const auto& guy : m.colGuyGeometry)
    if (!guy->isHidden) guy->GetCoord(faces), Append(scene, faces);
  for (const auto& dish : m.colMicrowave)
    if (!dish->isHidden) ranged(*dish);
  // Outriggers are the one kind turned here by the project's true azimuth. The angle is converted
  // because RotateFaces works in radians.
  const double azimuth = mod3DMath::DegToRad(form().PrjTrueAzim);
  for (const auto& outrigger : m.colOutrigger)
    if (!outrigger->isHidden) {
      outrigger->GetCoord(faces);
      mod3DMath::RotateFaces(0, azimuth, 0, faces);
      Append(scene, faces);
    }
  return scene;
}

void frm3DGraphics::DrawTower() {
  try {
    // Error 91 is VB's "object variable not set". The catch below reports it.
    if (!canvases) throw VB::Error(91);
    // DrawObject adds its list for each view, so a scene of 500 faces ends with a count of 1000.
    FaceCount = 0;
    std::vector<Face3D> scene = sceneFaces();
    moveLocToWordOrigin();
    // Turned before the copies are made, so both views show the same angle. ViewAngle goes through
    // unconverted and must therefore be in radians.
    Rotate(ViewAngle, scene);
    const auto count = int32_t(scene.size());
    // Each view needs its own copy, because sorting reorders the list and DrawObject may change or
    // empty its faces.
    std::vector<Face3D> profile = scene;
    modSort3DFaces::SortFaces(profile, 1, count, kProfileView, true);
    DrawObject(profile, kProfileView);
    std::vector<Face3D> plan = scene;
    modSort3DFaces::SortFaces(plan, 1, count, kPlanView, false);
    DrawObject(plan, kPlanView);
    canvases->keepPicture(2);
    canvases->keepPicture(1);
    drawRuler();
  } catch (const std::exception& e) {
    // Unloaded before the message is shown.
    wait_.unload();
    ShowStandardError(prompter_, e, "DrawTower", CodeUnit::Form, "frm3DGraphics");
  }
}

void frm3DGraphics::DrawObject(std::vector<Face3D>& faces, int32_t viewKind) {
  trapped("DrawObject", [&] {
    if (viewKind == kProfileView) {
      if (IsPerspective) {
        // East, Up and minus North: the eye stands North away, south of the tower for -300.
        const Point3D camera{StrictElevation(txtLocation[0]), StrictElevation(txtLocation[2]),
                             -StrictElevation(txtLocation[1])};
        mod3DMath::convFacesToPerspective(faces, kProfileView, camera);
      }
    } else {
      // The plan view leaves out the tower faces wholly below or above the band.
      const float low = VB::CSng(VB::Val(txtMinElev)), high = VB::CSng(VB::Val(txtMaxElev));
      // An edge is outside when both its ends lie on the same side. With a band of 10 to 20, an
      // edge from 5 to 8 is outside, while one from 5 to 12 or from 5 to 25 is not. A face with
      // one such edge is kept whole.
      auto outside = [&](const Line3D& e) {
        return (e.p1.y < low && e.p2.y < low) || (e.p1.y > high && e.p2.y > high);
      };
      for (auto& face : faces)
        if (face.tag == "TOWER" && std::all_of(face.edges.begin(), face.edges.end(), outside))
          face.edges.clear();
    }
    const int32_t index = viewKind == kProfileView ? 1 : 2;
    Canvas& canvas = canvases->picConvas(index);
    modPicBoxCoordDraw::canvasDraw(prompter_, faces, canvas, canvas.device(),
                                   index == 1 ? kProfileView : kPlanView, IsFilled, true,
                                   kOriginColour, false, 0, 0);
    FaceCount += int32_t(faces.size());
  });
}

void frm3DGraphics::Rotate(double angle, std::vector<Face3D>& faces) {
  trapped("Rotate", [&] { mod3DMath::RotateFaces(0, angle, 0, faces); });
}

void frm3DGraphics::RefreshConvas() {
  trapped("RefreshConvas", [&] {
    if (FormReady) DrawTower();
  });
}

// Labels stand at a tenth of the span and ticks at a tenth of that, both rounded down. A span of
// 300 gives labels every 30 and ticks every 3; a span of 95 gives labels every 9 up to 90 and no
// ticks; below 10 there are no marks.
RulerMarks ElevationRulerMarks(float span) {
  RulerMarks marks;
  const auto labelStep = int32_t(std::floor(span / 10));
  const auto tickStep = int32_t(std::floor(double(labelStep) / 10));
  const int32_t top = VB::CLng(double(span));
  // Steps of 0 mark nothing; the marks stand at whole steps from elevation 0 up.
  if (labelStep > 0)
    for (int32_t k = labelStep; k <= top; k += labelStep) marks.labels.push_back(k);
  if (tickStep > 0)
    for (int32_t k = tickStep; k <= top; k += tickStep) marks.ticks.push_back(k);
  return marks;
}

void frm3DGraphics::drawRuler() {
  trapped("drawRuler", [&] {
    Canvas& canvas = canvases->picConvas(1);
    const RulerMarks marks = ElevationRulerMarks(canvas.ScaleTop - canvas.ScaleHeight);
    // Ticks are 2 percent of the left edge's distance from zero: from -50 they reach to -49.
    const float left = canvas.ScaleLeft, tickEnd = left + std::fabs(left) * 2 / 100;
    for (int32_t k : marks.ticks) canvas.Line(left, float(k), tickEnd, float(k), 0);
    for (int32_t k : marks.labels) canvases->printText(1, left, float(k), VB::CStr(k));
  });
}

void frm3DGraphics::redrawNorth(double angle) {
  trapped("redrawNorth", [&] {
    if (!canvases) throw VB::Error(91);
    TurnNorthArrow(canvases->picNorthOrig(), canvases->picNorthRot(), angle);
  });
}

// Kinds are 1 discrete, 2 lines, 3 ladders, 4 microwave, 5 guys. updateColors numbers them
// differently.
void frm3DGraphics::HideAppurtenances(int32_t kind, bool hide) {
  trapped("HideAppurtenances", [&] {
    TowerModel& m = model();
    auto of = [&](int32_t k) { return kind == k || kind == kAllKinds; };
    for (const auto& app : m.colDiscreteApp) HideUnselected(*app, of(1), hide);
    // Grouped appurtenances follow their group's selection, not their own.
    for (const auto& group : m.colGroupDiscApp)
      if (of(1) && !group->isSelected) group->Hide(hide);
    for (const auto& line : m.colTxLines) HideUnselected(*line, of(2), hide);
    for (const auto& ladder : m.colLadders) HideUnselected(*ladder, of(3), hide);
    for (const auto& dish : m.colMicrowave) HideUnselected(*dish, of(4), hide);
    for (const auto& guy : m.colGuyGeometry) HideUnselected(*guy, of(5), hide);
  });
  DrawTower();
}

// The coordinates are refreshed whatever the value of which, even when neither property was set.
template <class Object>
void frm3DGraphics::updateObjProperty(Object& object, int32_t value, int32_t which) {
  trapped("updateObjProperty", [&] {
    if (which == 0) object.Color = value;
    if (which == 1) object.isShowMaterial = value != 0;
  });
  RefreshAppCoord(object);
}

// Here kind 1 is the tower with its outriggers, and the attachments start at 2. An unknown kind
// changes nothing but still redraws.
void frm3DGraphics::updateColors(int32_t value, int16_t kind, int32_t which) {
  trapped("updateColors", [&] {
    TowerModel& m = model();
    auto each = [&](const auto& collection) {
      for (const auto& object : collection) updateObjProperty(*object, value, which);
    };
    switch (kind) {
      case 1:
        if (form().PrjTowerType == 3) each(m.colPoleSections);
        else each(m.colMastGeometry);
        each(m.colOutrigger);
        break;
      case 2:
        each(m.colDiscreteApp);
        for (const auto& group : m.colGroupDiscApp) each(*group);
        break;
      case 3: each(m.colTxLines); break;
      case 4: each(m.colLadders); break;
      case 5: each(m.colMicrowave); break;
      case 6: each(m.colGuyGeometry); break;
      default: break;
    }
  });
  DrawTower();
}

void frm3DGraphics::moveLocToWordOrigin() {
  trapped("moveLocToWordOrigin", [&] {
    // The markers keep their pixel size whatever the canvas's scale.
    auto centre = [&](int32_t index, float x, float y) {
      MarkerShape& shape = shpLocOrigin.at(size_t(index));
      if (canvases) {
        const Canvas& canvas = canvases->picConvas(index);
        // Scale units per pixel times the pixel size: a width of 260 units on 520 pixels makes the
        // marker 6.5 units wide.
        shape.Width = kOriginMarkerWidth * std::fabs(canvas.ScaleWidth) / float(canvas.pixelWidth());
        shape.Height =
            kOriginMarkerHeight * std::fabs(canvas.ScaleHeight) / float(canvas.pixelHeight());
      }
      shape.Left = x - shape.Width / 2;
      // Half the height is added because the vertical scale grows upward.
      shape.Top = y + shape.Height / 2;
    };
    // The profile places the origin by East and Up, the plan by East and North.
    centre(1, LocalOriginX, LocalOriginY);
    centre(2, LocalOriginX, LocalOriginZ);
  });
}
