#include "tower_plan.h"

#include <cmath>
#include <algorithm>
#include <numbers>

namespace modPicBoxDraw {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

double Distance(PlanPoint a, PlanPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

double DistanceToSide(PlanPoint p, PlanPoint a, PlanPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return Distance(p, {a.X + t * dx, a.Y + t * dy});
}

}  // namespace

bool PlanDrawing::DrawTowerPlan(PlanPoint centre, int faces, double faceWidth, double azimuth, bool selectFace,
                                double lineWidth) {
  if (faces < 3) return false;
  const double radius = faceWidth / (2 * std::sin(std::numbers::pi / faces));
  // The selection is kept while the face count stays.
  if (faces != faces_) plan_.EndPoint = plan_.OtherPoint = std::nullopt;
  faces_ = faces;
  plan_.Vertices.assign(faces, {});
  const double turn = azimuth + (faces == 3 ? 180 : 0);
  for (int k = 0; k < faces; ++k) {
    // Counter-clockwise from the first vertex, compass angles clockwise from north (up).
    const double bearing = (turn - 360.0 * k / faces) * kDegree;
    plan_.Vertices[k] = {centre.X + radius * std::sin(bearing), centre.Y - radius * std::cos(bearing)};
  }
  plan_.LineWidth = lineWidth;
  SelFaceBearing = 0;
  if (selectFace) {
    if (!FaceSelected()) {
      plan_.EndPoint = 0;
      plan_.OtherPoint = 1;
    }
    SelFaceBearing = GetSelectedFaceAzim();
  }
  return true;
}

double PlanDrawing::GetSelectedFaceAzim() {
  if (!FaceSelected() || plan_.Vertices.empty()) {
    prompter_.tell("Please select a tower face!", {}, PromptIcon::Exclamation);
    return 0;
  }
  const PlanPoint end = plan_.Vertices[*plan_.EndPoint], other = plan_.Vertices[*plan_.OtherPoint];
  double bearing = std::atan2(other.X - end.X, end.Y - other.Y) / kDegree;
  if (bearing < 0) bearing += 360;
  return bearing;
}

bool PlanDrawing::SelectFaceEndPoint(PlanPoint point, double radius) {
  for (int k = 0; k < int(plan_.Vertices.size()); ++k) {
    if (Distance(point, plan_.Vertices[k]) > radius) continue;
    if (!FaceSelected()) {
      prompter_.tell("Please select the tower face prior to select a vertex!", {}, PromptIcon::Exclamation);
    } else if (k == *plan_.OtherPoint) {
      std::swap(*plan_.EndPoint, *plan_.OtherPoint);
    } else if (k != *plan_.EndPoint) {
      prompter_.tell("Please select END point of the selected tower face!", {}, PromptIcon::Exclamation);
    }
    return true;
  }
  return false;
}

bool PlanDrawing::SelectTowerFace(PlanPoint point, double tolerance) {
  const int n = int(plan_.Vertices.size());
  for (int k = 0; k < n; ++k) {
    const int next = (k + 1) % n;
    if (DistanceToSide(point, plan_.Vertices[k], plan_.Vertices[next]) > tolerance) continue;
    plan_.EndPoint = k;
    plan_.OtherPoint = next;
    return true;
  }
  return false;
}

}  // namespace modPicBoxDraw
