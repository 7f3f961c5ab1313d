#include "discrete_app.h"

#include "array_helpers.h"
#include "drawable.h"
#include "math_3d.h"
#include "orientation.h"
#include "row_text.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::string_view kDiscreteAppClass = "clsDiscreteApp";

// A line of the given length through c along z, turned about c: first about x by preTurn, then
// about x by -vertical and about y by plan (degrees).
Line3D TurnedLine(const Point3D& c, float length, double preTurn, float vertical, float plan) {
  std::vector<Line3D> line{Line3D{{0, 0, -length / 2}, {0, 0, length / 2}}};
  if (preTurn != 0) mod3DMath::RotateLines(preTurn, 0, 0, line);
  mod3DMath::RotateLines(-mod3DMath::DegToRad(vertical), mod3DMath::DegToRad(plan), 0, line);
  mod3DMath::TranslateLines(c.x, c.y, c.z, line);
  return line[0];
}

}  // namespace

void clsDiscreteApp::hororient(float degrees) {
  if (degrees > 360) degrees -= 360;
  if (degrees < 0) degrees += 360;
  hororient_ = degrees;
}

std::string clsDiscreteApp::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "DISCRETE APPURTENANCES");
}

std::string clsDiscreteApp::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({VB::CStr(elevation), RowText::Checked("material id", MatId),
                          VB::CStr(Length), VB::CStr(distance), VB::CStr(azimuth),
                          VB::CStr(hororient_), VB::CStr(vertorient), VB::CStr(rollorient)},
                         RowText::RowEnd::CommaAndMarker) +
               COMMENT);
}

TowerOffsets::Offsets clsDiscreteApp::offsets() const {
  return TowerOffsets::Offsets{faceazim, faceoffset, legazim, legoffset};
}

void clsDiscreteApp::setOffsets(const TowerOffsets::Offsets& o) {
  faceazim = o.faceazim;
  faceoffset = o.faceoffset;
  legazim = o.legazim;
  legoffset = o.legoffset;
}

void clsDiscreteApp::resolvePosition(const TowerModel& model) {
  if (isByOffset) TowerOffsets::ToPolar(model, elevation, offsets(), distance, azimuth);
}

int16_t clsDiscreteApp::getcoordinates(const TowerModel& model, std::vector<Face3D>& faces,
                                       bool asLine) {
  Drawable::Trapped(model, "getcoordinates", kDiscreteAppClass, [&] {
    resolvePosition(model);
    const Point3D p = Drawable::PolarPoint(distance, azimuth, elevation);
    std::vector<Face3D> line(1);
    line[0].edges = {isCenter ? Line3D{{p.x, p.y, p.z + Length / 2}, {p.x, p.y, p.z - Length / 2}}
                              : Line3D{p, {p.x, p.y, p.z + Length}}};
    line[0].Selected = Selected ? -1 : 0;
    line[0].Color = Color;
    faces.clear();
    const double v = -mod3DMath::DegToRad(vertorient), h = mod3DMath::DegToRad(hororient_);
    const int16_t id = materialNumber();
    if (!asLine && id > 0 && isShowMaterial) {
      model.colMaterialTypes.item(VB::CStr(id))->getMatFaceCoord(model.prompter(), Length, faces,
                                                                 false, false);
      if (!isCenter) mod3DMath::TranslateFaces(0, 0, Length / 2, faces);
    }
    if (asLine || faces.empty() || !isShowMaterial) {
      mod3DMath::TranslateFaces(-p.x, -p.y, -p.z, line);
      mod3DMath::RotateFaces(v, h, 0, line);
      mod3DMath::TranslateFaces(p.x, p.y, p.z, line);
      faces = std::move(line);
    } else {
      mod3DMath::RotateFaces(v, h, 0, faces);
      mod3DMath::TranslateFaces(p.x, p.y, p.z, faces);
      faces = Drawable::Stamped(faces, Selected, Color);
    }
  });
  return 0;
}

int16_t clsDiscreteApp::materialNumber() const {
  const std::string id = VB::UCase(VB::Trim(MatId));
  if (VB::IsNumeric(id)) return VB::CInt(VB::CDbl(id));
  if (id.rfind("#MT", 0) == 0 && VB::IsNumeric(id.substr(3))) return VB::CInt(VB::CDbl(id.substr(3)));
  return 0;
}

int16_t clsDiscreteApp::RefreshCoord(const TowerModel& model) {
  Drawable::Trapped(model, "RefreshCoord", kDiscreteAppClass, [&] { getcoordinates(model, faces_, false); });
  return 0;
}

int16_t clsDiscreteApp::GetCoord(std::vector<Face3D>& faces, float minElev, float maxElev) const {
  if (minElev != 0 && (elevation < minElev || elevation > maxElev)) {
    faces.clear();
    return 0;
  }
  faces = Drawable::Stamped(faces_, Selected, Color);
  return 0;
}

Line3D clsDiscreteApp::getMidLine() const {
  return CommonFunctions::getMidLineOfDA(elevation, Length, distance, azimuth, vertorient,
                                         hororient_, isCenter);
}

bool clsDiscreteApp::isHit(const TowerModel& model, float ptX, float ptY, float viewRotAnglY,
                           int32_t dispcoord, float viewRotAnglX) const {
  return !isHidden &&
         Drawable::HullHit(model, kDiscreteAppClass, faces_, ptX, ptY, viewRotAnglX, viewRotAnglY, dispcoord);
}

void clsDiscreteApp::translate(const TowerModel& model, float x, float y, float z,
                               double viewrotangle) {
  Drawable::Trapped(model, "translate", kDiscreteAppClass, [&] {
    Drawable::MovePolar(distance, azimuth, elevation, x, y, z, viewrotangle);
    if (isByOffset) {
      TowerOffsets::Offsets o = offsets();
      TowerOffsets::FromPolar(model, elevation, distance, azimuth, o);
      setOffsets(o);
    }
    RefreshCoord(model);
  });
}

void clsDiscreteApp::rotate(const TowerModel& model, const Point3D& pivot, float angleX,
                            float angleY, float angleZ) {
  Drawable::Trapped(model, "rotate", kDiscreteAppClass, [&] {
    const Point3D c = Drawable::PolarPoint(distance, azimuth, elevation);
    std::vector<Line3D> lines{TurnedLine(c, Length, 0, vertorient, hororient_),
                              TurnedLine(c, Length, std::numbers::pi / 2, vertorient, hororient_)};
    mod3DMath::TranslateLines(-pivot.x, -pivot.y, -pivot.z, lines);
    mod3DMath::RotateLines(mod3DMath::DegToRad(angleX), mod3DMath::DegToRad(angleY),
                           mod3DMath::DegToRad(angleZ), lines);
    mod3DMath::TranslateLines(pivot.x, pivot.y, pivot.z, lines);
    const Line3D& axis = lines[0];
    Point3D centre;
    mod3DMath::getMidPoint(axis.p1, axis.p2, centre);
    azimuth = float(mod3DMath::calcElemAzim(centre));
    distance = float(mod3DMath::getDistance(Point3D{0, centre.y, 0}, centre));
    elevation = centre.y;
    vertorient = float(mod3DMath::calcVerOrient(axis.p1, axis.p2, false));
    const Line3D& plan = std::fabs(std::fabs(vertorient) - 90) < 0.1f ? lines[1] : axis;
    hororient_ = float(mod3DMath::getLineAzimuth(plan.p1, plan.p2, false));
    if (isByOffset) {
      TowerOffsets::Offsets o = offsets();
      TowerOffsets::FromPolar(model, elevation, distance, azimuth, o);
      setOffsets(o);
    }
    RefreshCoord(model);
  });
}
