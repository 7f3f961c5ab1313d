#include "tower_plan.h"

#include <algorithm>
#include <cmath>

#include "error_report.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "vb_rules.h"

namespace modPicBoxDraw {

namespace {

const double kPi = 4 * std::atan(1.0);

}  // namespace

double SinDeg(double degrees) { return std::sin(degrees * kPi / 180); }
double CosDeg(double degrees) { return std::cos(degrees * kPi / 180); }

double TanDeg(double degrees) {
  const double c = CosDeg(degrees);
  return c == 0 ? 90 : SinDeg(degrees) / c;
}

Vector2 VectorBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {double(x2) - x1, double(y2) - y1};
}

Vector2 VectorDiff(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }

void MidPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double& mx, double& my) {
  mx = (double(x1) + x2) / 2;
  my = (double(y1) + y2) / 2;
}

double GetBearing(float x1, float y1, float x2, float y2) {
  const float dy = y1 - y2, dx = x2 - x1;
  if (dy == 0) return dx < 0 ? 270 : 90;
  const float pi = float(4 * std::atan(1.0));
  const float b = float(std::atan(dx / dy) * 180 / pi);
  if (dy < 0) return double(b) + 180;
  if (dx < 0) return double(b) + 360;
  return b;
}

double SegmentPickDistance(const PlanSegment& face, int32_t px, int32_t py) {
  const Vector2 u = VectorBetween(face.start.x, face.start.y, face.end.x, face.end.y);
  const Vector2 w = VectorBetween(face.start.x, face.start.y, px, py);
  double q = mod3DMath::DotProduct2D({w.x, w.y}, {w.x, w.y});
  if (q == 0) q = 1e-10;
  const double c = mod3DMath::DotProduct2D({u.x, u.y}, {w.x, w.y}) / q;
  const Vector2 d = VectorDiff(u, {c * w.x, c * w.y});
  return std::sqrt(d.x * d.x + d.y * d.y);
}

bool IsPointNearSegment(const PlanSegment& face, float px, float py, double tolerance, double lineWidth) {
  const float tol = float(tolerance);
  const float left = float(std::min(face.start.x, face.end.x)) - tol;
  const float right = float(std::max(face.start.x, face.end.x)) + tol;
  const float top = float(std::min(face.start.y, face.end.y)) - tol;
  const float bottom = float(std::max(face.start.y, face.end.y)) + tol;
  if (px < left || px > right || py < top || py > bottom) return false;
  const double d = SegmentPickDistance(face, VB::CLng(px), VB::CLng(py));
  const double band = tolerance + double(float(lineWidth / 2));
  return -band <= d && d <= band;
}

void DrawCircle(PictureSurface& surface, float x, float y, float r) { surface.Circle(x, y, r, std::nullopt); }

bool DrawArrow(Prompter& prompter, PictureSurface& surface, float x1, float y1, float x2, float y2, int32_t lineWidth,
               const char* headPicture, double headWidth, int32_t colour) {
  try {
    surface.SetDrawWidth(lineWidth);
    surface.Line(x1, y1, x2, y2, colour);
    surface.SetDrawWidth(1);
    surface.SetFill(true, PictureColour::Blue);
    surface.Circle(x1, y1, 50, PictureColour::Blue);
    surface.SetFill(false, PictureColour::White);
    if (headPicture) surface.MovePicture(headPicture, x2 - headWidth / 2, y2);
    return true;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "DrawArrow", CodeUnit::Module, "modPicBoxDraw");
    return false;
  }
}

PlanSegment PlanDrawing::face(int i) const {
  return {TowerPlanVertices[size_t(i)], TowerPlanVertices[size_t(i == faces() ? 1 : i + 1)]};
}

void PlanDrawing::drawFaceArrow(PictureSurface& surface, const PlanVertex& from, const PlanVertex& to) {
  General::DrawArrow(surface, float(from.x), float(from.y), float(to.x), float(to.y), 100, true, 0, 60,
                     PictureColour::Red);
}

bool PlanDrawing::DrawTowerPlan(PictureSurface& surface, double cx, double cy, bool recompute, double n,
                                double faceWidth, double azimuth, int16_t picking, int32_t lineWidth) {
  if (n < 3) return false;
  try {
    const int count = VB::CInt(n);
    const double theta = azimuth + (count == 3 ? 180 : 0);
    const double step = 360.0 / count, w = faceWidth;
    TowerPlanVertices.resize(size_t(count) + 1);
    std::vector<PlanVertex>& v = TowerPlanVertices;
    if (recompute) {
      v[0].x = VB::CLng(cx);
      v[0].y = VB::CLng(cy);
      const double apothem = w / (2 * TanDeg(step / 2));
      v[1].x = VB::CLng(cx + CosDeg(theta + 270) * apothem + (w / 2) * CosDeg(theta + 180));
      v[1].y = VB::CLng(cy + SinDeg(theta + 270) * apothem + (w / 2) * SinDeg(theta + 180));
    }
    for (int i = 2; i <= count; ++i) {
      v[size_t(i)].x = VB::CLng(v[size_t(i) - 1].x + w * CosDeg((i - 2) * step + theta));
      v[size_t(i)].y = VB::CLng(v[size_t(i) - 1].y + w * SinDeg((i - 2) * step + theta));
    }
    bool selectedDrawn = false;
    for (int i = 1; i <= count; ++i) {
      const PlanSegment f = face(i);
      surface.SetDrawWidth(2);
      int32_t colour = PictureColour::Black;
      if (picking != 0 && f.start.Selected && f.end.Selected) {
        if (f.start.EndMark == 1) drawFaceArrow(surface, f.end, f.start);
        else drawFaceArrow(surface, f.start, f.end);
        colour = PictureColour::Red;
        selectedDrawn = true;
      }
      surface.SetDrawWidth(lineWidth);
      surface.Line(float(f.start.x), float(f.start.y), float(f.end.x), float(f.end.y), colour);
      surface.SetDrawWidth(1);
      if (picking == 0) continue;
      // The reference line shows the direction of the orientation azimuth.
      if (count == 3 && i == 3) {
        surface.Line(float(cx), float(cy), float(v[3].x), float(v[3].y), PictureColour::Blue);
      } else if (count != 3 && i == 1) {
        double mx = 0, my = 0;
        MidPoint(v[1].x, v[1].y, v[2].x, v[2].y, mx, my);
        surface.Line(float(cx), float(cy), float(mx), float(my), PictureColour::Blue);
      }
    }
    if (picking == -1 && !selectedDrawn) {
      // A face count that dropped the old selection's vertex leaves stray marks: face 1 alone is
      // selected then.
      for (PlanVertex& vertex : v) vertex.Selected = false, vertex.EndMark = 0;
      v[1].Selected = v[2].Selected = true;
      v[1].EndMark = 1;
      v[2].EndMark = 2;
      surface.SetDrawWidth(1);
      drawFaceArrow(surface, v[2], v[1]);
      surface.Line(float(v[2].x), float(v[2].y), float(v[1].x), float(v[1].y), PictureColour::Red);
    }
    SelectedFaceAzim = picking != 0 ? GetSelectedFaceAzim() : 0;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

double PlanDrawing::GetSelectedFaceAzim() {
  int first = 0, last = 0;
  for (int i = 1; i <= faces(); ++i) {
    if (!TowerPlanVertices[size_t(i)].Selected) continue;
    if (first == 0) first = i;
    else last = i;
  }
  if (first == 0 || last == 0) {
    prompter_.tell("Please select a tower face!", {}, PromptIcon::Exclamation);
    return 0;
  }
  PlanVertex& f = TowerPlanVertices[size_t(first)];
  PlanVertex& l = TowerPlanVertices[size_t(last)];
  if (f.EndMark == 1) return GetBearing(float(l.x), float(l.y), float(f.x), float(f.y));
  l.EndMark = 1;
  return GetBearing(float(f.x), float(f.y), float(l.x), float(l.y));
}

bool PlanDrawing::SelectFaceEndPoint(int32_t x, int32_t y, int32_t radius) {
  bool hit = false, wrongVertex = false, anySelected = false;
  std::vector<bool> within(TowerPlanVertices.size(), false);
  for (int i = 1; i <= faces(); ++i) anySelected = anySelected || TowerPlanVertices[size_t(i)].Selected;
  for (int i = 1; i <= faces(); ++i) {
    const PlanVertex& v = TowerPlanVertices[size_t(i)];
    const double dx = double(x) - v.x, dy = double(y) - v.y;
    if (dx * dx + dy * dy > double(radius) * radius) continue;
    within[size_t(i)] = hit = true;
    if (v.Selected) continue;
    wrongVertex = true;
    prompter_.tell(anySelected ? "Please select END point of the selected tower face!"
                               : "Please select the tower face prior to select a vertex!",
                   {}, PromptIcon::Exclamation);
  }
  // Only a pick of the selected face's own vertex moves the END mark: a miss or a wrong vertex
  // leaves the face's direction as it was.
  if (hit && !wrongVertex)
    for (int i = 1; i <= faces(); ++i) TowerPlanVertices[size_t(i)].EndMark = within[size_t(i)] ? 1 : 0;
  return hit;
}

bool PlanDrawing::SelectTowerFace(int32_t x, int32_t y, int32_t tolerance) {
  for (int i = 1; i <= faces(); ++i) {
    if (!IsPointNearSegment(face(i), float(x), float(y), tolerance, 0.2)) continue;
    const int j = i == faces() ? 1 : i + 1;
    for (int k = 1; k <= faces(); ++k) {
      PlanVertex& v = TowerPlanVertices[size_t(k)];
      v.Selected = k == i || k == j;
      // The face's start vertex is its END point, whatever the marks held before.
      v.EndMark = k == i ? 1 : 0;
    }
    return true;
  }
  return false;
}

}  // namespace modPicBoxDraw
