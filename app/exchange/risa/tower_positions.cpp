/*
 * Turns a face or leg index with outward and lateral offsets into a plan point, then into polar
 * and face/leg positions on a tower of three or four legs. RisaPositionOf runs the chain:
 * PanelWidths yields the face width at the elevation, XYfromRisaOffset places the point from that
 * width, and the point's azimuth and distance give the face and leg offsets. The point, direction
 * and azimuth tables share one numbering: index 0 is the face towards -y or the leg next to it
 * clockwise, and higher indexes go counterclockwise. Renumbering one table means renumbering them
 * all.
 */
#include "tower_positions.h"

#include "face_position.h"
#include "mast_geometry.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "plane_position.h"
#include "prompter.h"
#include "standard_error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace modReadRisaInput {

namespace {

struct PlanPoint {
  float x = 0, y = 0;
};

double cosDeg(float degrees) { return std::cos(static_cast<double>(mod3DMath::DegToRad(degrees))); }
double sinDeg(float degrees) { return std::sin(static_cast<double>(mod3DMath::DegToRad(degrees))); }

// The face mid-point or the leg that an offset starts from.
PlanPoint referencePoint(int16_t face, std::string_view kind, int16_t legs, float w) {
  if (kind.find("Centroid") != std::string_view::npos || face < 0) return {};
  const bool fromFace = kind == "From Face", fromLeg = kind == "From Leg";
  if (legs == 3 && face <= 2 && (fromFace || fromLeg)) {
    // An equilateral triangle of side w is w * cos 30 high, and its centre lies a third of that
    // from a face and two thirds from a leg. With w = 6 the height is 5.196, so k is 1.732 for
    // faces and 3.464 for legs.
    const float k = static_cast<float>((fromFace ? 1.0 / 3 : 2.0 / 3) * cosDeg(30) * w);
    const float kc = static_cast<float>(k * cosDeg(30)), ks = static_cast<float>(k * sinDeg(30));
    const std::array<PlanPoint, 3> faces{{{0, -k}, {kc, ks}, {-kc, ks}}};
    const std::array<PlanPoint, 3> legPoints{{{-w / 2, -ks}, {w / 2, -ks}, {0, k}}};
    return (fromFace ? faces : legPoints)[static_cast<size_t>(face)];
  }
  if (legs == 4 && face <= 3 && (fromFace || fromLeg)) {
    const float h = w / 2;
    const std::array<PlanPoint, 4> faces{{{0, -h}, {h, 0}, {0, h}, {-h, 0}}};
    const std::array<PlanPoint, 4> legPoints{{{-h, -h}, {h, -h}, {h, h}, {-h, h}}};
    return (fromFace ? faces : legPoints)[static_cast<size_t>(face)];
  }
  // Another leg count, index or kind starts at the tower axis. outwardDirection has no step for
  // these either, so only the lateral offset moves the point.
  return {};
}

// The outward direction of a face or leg as a unit step; nothing for a combination without one.
// Axis directions stay exact so that a step along y leaves x unchanged.
bool outwardDirection(int16_t face, std::string_view kind, int16_t legs, double& dx, double& dy) {
  // The centroid kinds step the same way as the face and leg kinds and differ only in their
  // starting point.
  const bool alongFace = kind == "From Face" || kind == "From Centroid-Face";
  const bool alongLeg = kind == "From Leg" || kind == "From Centroid-Leg";
  if (face < 0 || !(alongFace || alongLeg)) return false;
  const double c30 = cosDeg(30), s30 = sinDeg(30), c45 = cosDeg(45), s45 = sinDeg(45);
  struct Step {
    double x, y;
  };
  const std::array<Step, 3> threeFaces{{{0, -1}, {c30, s30}, {-c30, s30}}};
  const std::array<Step, 3> threeLegs{{{-c30, -s30}, {c30, -s30}, {0, 1}}};
  const std::array<Step, 4> fourFaces{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  const std::array<Step, 4> fourLegs{{{-c45, -s45}, {c45, -s45}, {c45, s45}, {-c45, s45}}};
  Step step{};
  if (legs == 3 && face <= 2)
    step = (alongFace ? threeFaces : threeLegs)[static_cast<size_t>(face)];
  else if (legs == 4 && face <= 3)
    step = (alongFace ? fourFaces : fourLegs)[static_cast<size_t>(face)];
  else
    return false;
  // dx and dy are written only on success; after false they keep the caller's values.
  dx = step.x;
  dy = step.y;
  return true;
}

}  // namespace

PanelWidths::PanelWidths(const ModelCollection<clsMastGeometry>& panels) {
  panels_.reserve(static_cast<size_t>(panels.Count()));
  for (const auto& panel : panels) {
    const Panel p{panel->bottomelevation, panel->topelevation, panel->fwbottom, panel->fwTop};
    // Runs before push_back because back() must still be the previous panel. One panel out of
    // order clears stacked_ for good, while a gap between panels does not.
    stacked_ = stacked_ && p.bottom <= p.top && (panels_.empty() || p.top <= panels_.back().bottom);
    panels_.push_back(p);
  }
}

// Stacked panels' bottoms fall from the top down: the first panel with its bottom at or below the
// elevation is the only one that can hold it first.
const PanelWidths::Panel* PanelWidths::holding(float elevation) const {
  // Both ends count, so an elevation on a shared boundary fits two panels and the earlier one is
  // taken.
  const auto holds = [elevation](const Panel& p) { return p.bottom <= elevation && elevation <= p.top; };
  if (!stacked_) {
    const auto found = std::find_if(panels_.begin(), panels_.end(), holds);
    return found == panels_.end() ? nullptr : &*found;
  }
  const auto found = std::partition_point(panels_.begin(), panels_.end(),
                                          [elevation](const Panel& p) { return !(p.bottom <= elevation); });
  // The search looks at bottoms alone, so the top is checked here. With panels 100 to 80 and 70 to
  // 50, elevation 75 stops at the second panel, whose top is too low, and gives nullptr.
  return found != panels_.end() && holds(*found) ? &*found : nullptr;
}

float GetFWFromRisaMG(Prompter& prompter, const PanelWidths& panels, float elevation) {
  try {
    if (const PanelWidths::Panel* panel = panels.holding(elevation))
      return GlobalFunction::Interpolate(elevation, panel->bottom, panel->top, panel->fwBottom, panel->fwTop);
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "GetFWFromRisaMG", CodeUnit::Module, "modCommon"));
    return 0;
  }
  const auto& all = panels.panels();
  // Stays 0 for an elevation in a gap between stacked panels, which is neither above the first top
  // nor below the last bottom.
  float width = 0;
  if (!all.empty() && elevation > all.front().top) width = all.front().fwTop;
  if (!all.empty() && elevation < all.back().bottom) width = all.back().fwBottom;
  return width;
}

float RisaFaceLegToTorvale(int16_t legs, int16_t index, std::string_view kind) {
  struct Row {
    float face, leg, legOrientation, faceOrientation;
  };
  // The face and leg columns are the azimuths of the steps in outwardDirection. A face orientation
  // is the face azimuth plus 90; with four legs both orientations are reduced to below 180, so
  // face 180 gives 270 and then 90, and leg 225 gives 45.
  static constexpr std::array<Row, 3> kThree{{{180, 240, 240, 270}, {60, 120, 120, 150}, {300, 0, 0, 30}}};
  static constexpr std::array<Row, 4> kFour{
      {{180, 225, 45, 90}, {90, 135, 135, 0}, {0, 45, 45, 90}, {270, 315, 135, 0}}};
  const Row* row = nullptr;
  if (legs == 3 && index >= 0 && index <= 2) row = &kThree[static_cast<size_t>(index)];
  if (legs == 4 && index >= 0 && index <= 3) row = &kFour[static_cast<size_t>(index)];
  if (!row) return 0;
  if (kind == "FACE") return row->face;
  if (kind == "LEG") return row->leg;
  if (kind == "LEGORIENTATION") return row->legOrientation;
  if (kind == "FACEORIENTATION") return row->faceOrientation;
  return 0;
}

void XYfromRisaOffset(int16_t face, float distance, float lateral, std::string_view kind, int16_t legs,
                      float faceWidth, float& X, float& Y) {
  const PlanPoint a = referencePoint(face, kind, legs, faceWidth);
  PlanPoint c;
  double dx = 0, dy = 0;
  if (outwardDirection(face, kind, legs, dx, dy))
    c = {static_cast<float>(a.x + distance * dx), static_cast<float>(a.y + distance * dy)};
  // The plain arc tangent: the lateral offset turns by the line's slope, not its sense.
  const float run = c.x - a.x;
  // A step along y has no run, so 90 degrees replaces the slope and the lateral offset goes to +x.
  // With four legs, width 10, face 1, distance 2 and lateral 1 "From Face", a is (5, 0), c is (7,
  // 0), the angle is 0 and the result is (7, -1).
  const float angle = run != 0 ? static_cast<float>(std::atan(static_cast<float>((c.y - a.y) / run)))
                               : mod3DMath::DegToRad(90);
  X = static_cast<float>(lateral * std::sin(static_cast<double>(angle)) + c.x);
  Y = static_cast<float>(c.y - lateral * std::cos(static_cast<double>(angle)));
}

RisaPosition RisaPositionOf(Prompter& prompter, const PanelWidths& panels, int16_t legs,
                            float elevation, int16_t face, float offsetInches, float lateralInches,
                            std::string_view kind) {
  // A width of 0 does not stop the calculation: the face and leg starting points then fall on the
  // axis.
  const float width = GetFWFromRisaMG(prompter, panels, elevation);
  float x = 0, y = 0;
  XYfromRisaOffset(face, offsetInches / 12, lateralInches / 12, kind, legs, width, x, y);
  RisaPosition at;
  // Must come before the conversion below, which takes this azimuth and distance as its input.
  General::XYtoAzRad(x, y, at.azimuth, at.distance);
  CommonFunctions::ConvPolarToFaceOffset(0, 1, at.distance, at.azimuth, legs, width, at.faceAzimuth, at.faceOffset,
                                         at.legAzimuth, at.legOffset);
  return at;
}

}  // namespace modReadRisaInput
