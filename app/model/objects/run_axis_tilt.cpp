#include "run_axis_tilt.h"

#include "error_report.h"
#include "math_3d.h"
#include "vb_rules.h"

#include <cmath>

namespace RunAxisTilt {

void localrotate(Prompter& prompter, std::string_view className, float vertOrient,
                 std::vector<Line3D>& axis, Face3D& face) {
  try {
    if (axis.empty()) throw VB::Error(9);
    Point3D m;
    mod3DMath::getMidPoint(axis[0].p1, axis[0].p2, m);
    mod3DMath::TranslateLines(-m.x, -m.y, -m.z, axis);
    const Point3D a = axis[0].p1;
    // On a level axis the vertical's point at A's height is the origin itself, which no turn
    // moves: the probe is then the upright's end at A's distance.
    const Point3D p0{0, a.y != 0 ? a.y : float(mod3DMath::getDistance(Point3D{}, a)), 0};
    const Vector3D h = mod3DMath::NormalizeVector(Vector3D{a.x, 0, a.z});
    // h turned a quarter turn about the vertical.
    const Vector3D t{h.z, 0, -h.x};
    const float d0 = float(mod3DMath::getDistance(p0, a));
    double tilt = mod3DMath::DegToRad(90 - std::fabs(vertOrient));
    // The probe tells the turn's sense that brings the local vertical toward the first point.
    std::vector<Line3D> probe{Line3D{p0, p0}};
    mod3DMath::RotateLinesAboutAxis(t.x, t.y, t.z, tilt, probe);
    const float d1 = float(mod3DMath::getDistance(probe[0].p1, a));
    if (d1 > d0) tilt = -tilt;
    mod3DMath::RotateLinesAboutAxis(t.x, t.y, t.z, tilt, face.edges);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "localrotate", CodeUnit::ClassModule, className);
  }
}

void localrotateFaces(Prompter& prompter, std::string_view className, float vertOrient,
                      std::vector<Line3D>& axis, std::vector<Face3D>& faces) {
  for (auto& face : faces) localrotate(prompter, className, vertOrient, axis, face);
}

}  // namespace RunAxisTilt
