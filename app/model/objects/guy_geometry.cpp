#include "guy_geometry.h"

#include "drawable.h"
#include "math_3d.h"
#include "orientation.h"
#include "row_text.h"
#include "run_axis_tilt.h"
#include "tower_model.h"

#include <cmath>

namespace {
constexpr std::string_view kGuyGeometryClass = "clsGuyGeometry";
}

std::string clsGuyGeometry::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "GUY GEOMETRY");
}

std::string clsGuyGeometry::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({VB::CStr(elevation), VB::CStr(guyazimuth),
                          RowText::Checked("guy type", guytype), VB::CStr(diameter),
                          VB::CStr(Height), VB::CStr(Radius), VB::CStr(attachedradius),
                          VB::CStr(attachedazimuth), VB::CStr(inittension)},
                         RowText::RowEnd::CommaAndMarker) +
               COMMENT);
}

float clsGuyGeometry::attachedRadiusInLengthUnit() const {
  return units == "M" ? attachedradius * 0.001f : attachedradius;
}

int16_t clsGuyGeometry::getcoordinates(const TowerModel& model, std::vector<Face3D>& faces) const {
  Drawable::Trapped(model, "getcoordinates", kGuyGeometryClass, [&] {
    const float r = attachedRadiusInLengthUnit();
    const float a = mod3DMath::DegToRad(attachedazimuth);
    const float g = mod3DMath::DegToRad(guyazimuth);
    const Point3D attached{float(r * std::sin(a)), elevation, float(r * std::cos(a))};
    const Point3D anchor{float(Radius * std::sin(g)), elevation - Height,
                         float(Radius * std::cos(g))};
    std::vector<Line3D> axis{Line3D{attached, anchor}};
    Point3D mid;
    mod3DMath::getMidPoint(attached, anchor, mid);
    const float length = float(mod3DMath::getDistance(attached, anchor));
    const float vertical = float(mod3DMath::calcVerOrient(attached, anchor, false));
    std::vector<Face3D> shape(1);
    shape[0].edges = {Line3D{{0, length / 2, 0}, {0, -length / 2, 0}}};
    RunAxisTilt::localrotateFaces(model.prompter(), kGuyGeometryClass, vertical, axis, shape);
    mod3DMath::TranslateFaces(mid.x, mid.y, mid.z, shape);
    faces = std::move(shape);
  });
  return 0;
}

int16_t clsGuyGeometry::RefreshCoord(const TowerModel& model) {
  Drawable::Trapped(model, "RefreshCoord", kGuyGeometryClass, [&] { getcoordinates(model, faces_); });
  return 0;
}

int16_t clsGuyGeometry::GetCoord(std::vector<Face3D>& faces) const {
  faces = Drawable::Stamped(faces_, Selected, Color);
  return 0;
}

bool clsGuyGeometry::isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
                           int32_t dispcoord) const {
  return !isHidden && Drawable::HullHit(model, kGuyGeometryClass, faces_, ptX, ptY, 0, viewRotAngl, dispcoord);
}
