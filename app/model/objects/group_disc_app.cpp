#include "group_disc_app.h"

#include "drawable.h"

namespace {
constexpr std::string_view kGroupDiscAppClass = "clsGroupDiscApp";
}

bool clsGroupDiscApp::isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
                            int32_t dispcoord, bool isGroupSelect) {
  bool answer = false;
  Drawable::Trapped(model, "isHit", kGroupDiscAppClass, [&] {
    bool state = false;
    for (const auto& member : members_) {
      if (member->isHidden) return;
      answer = member->isHit(model, ptX, ptY, viewRotAngl, dispcoord, 0);
      if (answer) {
        member->Selected = !member->Selected;
        state = member->Selected;
        if (isGroupSelect) break;
      }
    }
    if (isGroupSelect && answer) {
      isSelected = state;
      for (const auto& member : members_) member->Selected = state;
    }
  });
  return answer;
}

void clsGroupDiscApp::rotate(const TowerModel& model, const Point3D& pivot, float angleX,
                             float angleY, float angleZ) {
  Drawable::Trapped(model, "rotate", kGroupDiscAppClass, [&] {
    for (const auto& member : members_) member->rotate(model, pivot, angleX, angleY, angleZ);
  });
}

void clsGroupDiscApp::translate(const TowerModel& model, float x, float y, float z,
                                double viewrotangle) {
  Drawable::Trapped(model, "translate", kGroupDiscAppClass, [&] {
    for (const auto& member : members_) member->translate(model, x, y, z, viewrotangle);
  });
}

void clsGroupDiscApp::Hide(bool isHide) {
  if (isHide) isSelected = false;
  for (const auto& member : members_) {
    member->isHidden = isHide;
    if (member->isHidden) member->Selected = false;
  }
}
