#include "outrigger.h"

#include "drawable.h"
#include "hull_hit_test.h"
#include "math_3d.h"
#include "row_text.h"
#include "solid_shapes.h"

namespace {
constexpr std::string_view kOutriggerClass = "clsOutrigger";
}

std::string clsOutrigger::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "DESCRIPTION OF OUTRIGGER");
}

std::string clsOutrigger::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({VB::CStr(guyelevation), VB::CStr(upperelevation),
                          VB::CStr(lowerelevation), VB::CStr(uppermatID), VB::CStr(lowermatID)},
                         RowText::RowEnd::CommaAndMarker) +
               COMMENT);
}

int16_t clsOutrigger::SetOutrigMembers(const std::vector<OutrigMemberRec>& members) {
  if (members.size() > 1) members_ = members;
  return 0;
}

int16_t clsOutrigger::getcoordinates(const TowerModel& model, std::vector<Face3D>& faces) {
  faces.clear();
  members_.clear();
  Drawable::Trapped(model, "getcoordinates", kOutriggerClass, [&] {
    modDataToColeection::GetOutrigCompFromCollect(model, guyelevation, upperelevation,
                                                  lowerelevation, lowermatID, uppermatID,
                                                  members_);
    if (members_.size() < 2) return;
    for (size_t i = 0; i < members_.size(); ++i) {
      const OutrigMemberRec& m = members_[i];
      const Point3D p = Drawable::PolarPoint(m.distance, m.azimuth, m.elevation);
      const clsMaterialTypes& section = i < 6 ? *uppermaterial : *lowermaterial;
      std::vector<Face3D> member;
      section.getMatFaceCoord(model.prompter(), m.Length, member, false, false);
      const double slope = -mod3DMath::DegToRad(m.vertorient);
      const double plan = mod3DMath::DegToRad(m.hororient);
      if (!member.empty() && isShowMaterial) {
        mod3DMath::RotateFaces(slope, plan, 0, member);
        mod3DMath::TranslateFaces(p.x, p.y, p.z, member);
      } else {
        member.assign(1, Face3D{});
        member[0].edges = {Line3D{{0, 0, m.Length / 2}, {0, 0, -m.Length / 2}}};
        mod3DMath::RotateFaces(slope, plan, 0, member);
        mod3DMath::TranslateFaces(p.x, p.y, p.z, member);
      }
      mod3DShapes::addFacesToArray(Drawable::Stamped(member, Selected, Color), faces);
    }
  });
  return 0;
}

int16_t clsOutrigger::RefreshCoord(const TowerModel& model) {
  Drawable::Trapped(model, "RefreshCoord", kOutriggerClass, [&] { getcoordinates(model, faces_); });
  return 0;
}

int16_t clsOutrigger::GetCoord(std::vector<Face3D>& faces) const {
  faces = Drawable::Stamped(faces_, Selected, Color);
  return 0;
}

bool clsOutrigger::isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
                         int32_t dispcoord) const {
  if (isHidden) return false;
  bool hit = false;
  Drawable::Trapped(model, "isHit", kOutriggerClass, [&] {
    std::vector<Face3D> turned = faces_;
    mod3DMath::RotateFaces(0, viewRotAngl, 0, turned);
    for (const Face3D& face : turned)
      if (modMath::isPointInFacesHull(ptX, ptY, {face}, dispcoord)) {
        hit = true;
        return;
      }
  });
  return hit;
}
