#include "solid_shapes.h"

#include "math_3d.h"
#include "regression.h"
#include "error_report.h"
#include "vb_rules.h"

#include <cmath>

namespace mod3DShapes {

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr const char* kModule = "mod3DShapes";

Point3D onCircle(float r, float a, float y) {
  return {float(r * std::sin(a)), y, float(r * std::cos(a))};
}

float stepOf(int parts) {
  if (parts == 0) throw VB::Error(11);
  return float(kTwoPi / parts);
}

}  // namespace

void Disk3D(Prompter& prompter, float diameter, std::vector<Face3D>& faces) {
  Trapped(prompter, "Disk3D", kModule, [&] {
    faces.assign(1, Face3D{});
    const float r = diameter / 2, step = stepOf(30);
    float a = 0;
    for (int k = 0; k < 30; ++k) {
      const Point3D p1 = onCircle(r, a, 0);
      a += step;
      faces[0].edges.push_back({p1, onCircle(r, a, 0)});
    }
  });
}

void Cylinder3DFaces(Prompter& prompter, float topDiameter, float bottomDiameter, float height,
                     std::vector<Face3D>& faces, int16_t sides) {
  Trapped(prompter, "Cylinder3DFaces", kModule, [&] {
    faces.clear();
    const float r0 = bottomDiameter / 2, r1 = topDiameter / 2, step = stepOf(sides);
    float a = 0;
    for (int k = 0; k < sides; ++k) {
      const Point3D b0 = onCircle(r0, a, 0), t0 = onCircle(r1, a, height);
      a += step;
      const Point3D b1 = onCircle(r0, a, 0), t1 = onCircle(r1, a, height);
      Face3D face;
      face.edges = {{b0, t0}, {t0, t1}, {t1, b1}, {b1, b0}};
      faces.push_back(std::move(face));
    }
  });
}

void Tube3DFaces(Prompter& prompter, float topDiameter, float bottomDiameter, float thickness,
                 float length, std::vector<Face3D>& faces, int16_t sides) {
  Trapped(prompter, "Tube3DFaces", kModule, [&] {
    const int16_t n = sides == 0 ? 30 : sides;
    std::vector<Face3D> outer, inner;
    Cylinder3DFaces(prompter, topDiameter, bottomDiameter, length, outer, n);
    Cylinder3DFaces(prompter, topDiameter - thickness, bottomDiameter - thickness, length, inner,
                    n);
    faces.clear();
    addFacesToArray(outer, faces);
    addFacesToArray(inner, faces);
  });
}

void Parabola3DFaces(Prompter& prompter, float diameter, float depth, std::vector<Face3D>& faces) {
  Trapped(prompter, "Parabola3DFaces", kModule, [&] {
    std::vector<Line3D> profile;
    int16_t segments = 16, angleStep = 5;
    getParabolaCoord(prompter, diameter, depth, profile, segments);
    get3dParabolaFrom2D(prompter, profile, faces, angleStep);
  });
}

void getParabolaCoord(Prompter& prompter, float diameter, float depth,
                      std::vector<Line3D>& profile, int16_t& segments) {
  Trapped(prompter, "getParabolaCoord", kModule, [&] {
    if (segments % 2 != 0) ++segments;
    // The focal length is not used further, but a flat dish has none.
    const float squared = diameter * diameter;
    if (depth == 0) throw VB::Error(squared == 0 ? 6 : 11);
    RegressionObject fit;
    fit.Degree(3);
    fit.XYAdd(-diameter / 2, depth);
    fit.XYAdd(0, 0);
    fit.XYAdd(diameter / 2, depth);
    profile.clear();
    const float step = diameter / segments, limit = float((diameter / 2) * 1.002);
    bool started = false;
    Point3D previous;
    for (float x = -diameter / 2; x <= limit; x += step) {
      const Point3D p{x, float(fit.RegVal(x)), 0};
      if (started) profile.push_back({previous, p});
      previous = p;
      started = true;
      if (step <= 0) break;
    }
  });
}

void get3dParabolaFrom2D(Prompter& prompter, const std::vector<Line3D>& profile,
                         std::vector<Face3D>& faces, int16_t& angleStep) {
  Trapped(prompter, "get3dParabolaFrom2D", kModule, [&] {
    faces.clear();
    if (angleStep % 2 != 0) ++angleStep;
    if (angleStep <= 0) throw VB::Error(5);
    std::vector<Line3D> previous = profile;
    for (int angle = 0; angle <= 180; angle += angleStep) {
      std::vector<Line3D> current = profile;
      mod3DMath::RotateLines(0, mod3DMath::DegToRad(float(angle)), 0, current);
      for (size_t i = 0; i < profile.size(); ++i) {
        Face3D face;
        face.edges = {{previous[i].p1, current[i].p1},
                      {current[i].p1, current[i].p2},
                      {current[i].p2, previous[i].p2},
                      {previous[i].p2, previous[i].p1}};
        faces.push_back(std::move(face));
      }
      previous = std::move(current);
    }
  });
}

void addFacesToArray(const std::vector<Face3D>& source, std::vector<Face3D>& target) {
  target.insert(target.end(), source.begin(), source.end());
}

}  // namespace mod3DShapes
