#include "ladder_geometry.h"

#include "drawable.h"
#include "math_3d.h"
#include "orientation.h"
#include "row_text.h"
#include "run_axis_tilt.h"
#include "solid_shapes.h"
#include "text_helpers.h"
#include "tower_offsets.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::string_view kLadderGeometryClass = "clsladderGeometry";
// The moves and hit tests name the class so.
constexpr std::string_view kMoveClass = "clsLadderGeometry";
constexpr double kQuarter = std::numbers::pi / 2;
// The rung counter is a 16-bit whole number.
constexpr double kMostRungs = 32767;

const clsMaterialTypes& Section(const TowerModel& model, int16_t id) {
  return *model.colMaterialTypes.item(VB::CStr(id));
}

Face3D LineFace(const Point3D& p, const Point3D& q) {
  Face3D f;
  f.edges = {Line3D{p, q}};
  return f;
}

}  // namespace

std::string clsladderGeometry::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "LADDER GEOMETRY");
}

std::string clsladderGeometry::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({VB::CStr(botelev), VB::CStr(TopElev), VB::CStr(rugwidth),
                          VB::CStr(stepdist), VB::CStr(botdist), VB::CStr(botazim),
                          VB::CStr(topdist), VB::CStr(topazim), VB::CStr(orient),
                          VB::CStr(matrail), VB::CStr(matrung), VB::CStr(matsafrail)},
                         RowText::RowEnd::CommaAndMarker) +
               COMMENT);
}

void clsladderGeometry::resolveEnds(const TowerModel& model) {
  if (botdist < 0) {
    botdist = std::fabs(botdist);
    botazim = std::fabs(botazim);
    TowerOffsets::FollowFace(model, botelev, TopElev, botdist, botazim, topdist, topazim);
  }
  if (isByOffset) {
    TowerOffsets::ToPolar(model, botelev,
                          {botfaceazim, botfaceoffset, botlegazim, botlegoffset}, botdist, botazim);
    TowerOffsets::ToPolar(model, TopElev,
                          {topfaceazim, topfaceoffset, toplegazim, toplegoffset}, topdist, topazim);
  }
}

void clsladderGeometry::getcoordinates(const TowerModel& model, std::vector<Face3D>& faces) {
  resolveEnds(model);
  const Point3D top = Drawable::PolarPoint(topdist, topazim, TopElev);
  const Point3D bottom = Drawable::PolarPoint(std::fabs(botdist), botazim, botelev);
  std::vector<Line3D> axis{Line3D{top, bottom}};
  Point3D mid;
  mod3DMath::getMidPoint(top, bottom, mid);
  const float v = float(mod3DMath::calcVerOrient(top, bottom, false));
  const float L = float(mod3DMath::getDistance(top, bottom));
  const float k = FileFunctions::CleanString(units, false) == "I" ? 12 : 1000;
  const float w = rugwidth / k, s = stepdist / k;
  const double turn = mod3DMath::DegToRad(std::fabs(orient));
  Prompter& prompter = model.prompter();
  faces.clear();

  // Stands an upright part on the ladder's axis and appends it.
  auto place = [&](std::vector<Face3D> part) {
    RunAxisTilt::localrotateFaces(prompter, kLadderGeometryClass, v, axis, part);
    mod3DMath::TranslateFaces(mid.x, mid.y, mid.z, part);
    mod3DShapes::addFacesToArray(Drawable::Stamped(part, Selected, Color), faces);
  };
  auto memberFaces = [&](int16_t id, float length) {
    std::vector<Face3D> member;
    Section(model, id).getMatFaceCoord(prompter, length, member, false, false);
    return member;
  };

  if (matrail > 0) {
    if (isShowMaterial) {
      std::vector<Face3D> prototype = memberFaces(matrail, L);
      if (Section(model, matrail).GetType() == "PLATE")
        mod3DMath::RotateFaces(0, 0, kQuarter, prototype);
      for (float side : {1.0f, -1.0f}) {
        std::vector<Face3D> rail = prototype;
        if (side > 0) mod3DMath::RotateFaces(std::numbers::pi, 0, 0, rail);
        mod3DMath::TranslateFaces(0, side * w / 2, 0, rail);
        mod3DMath::RotateFaces(kQuarter, turn, 0, rail);
        place(std::move(rail));
      }
    } else {
      faces.push_back(LineFace({0, w / 2, -L / 2}, {0, w / 2, L / 2}));
      faces.push_back(LineFace({0, -w / 2, -L / 2}, {0, -w / 2, L / 2}));
    }
  }
  if (matsafrail > 0) {
    if (isShowMaterial) {
      std::vector<Face3D> rail = memberFaces(matsafrail, L);
      mod3DMath::RotateFaces(kQuarter, -kQuarter, 0, rail);
      mod3DMath::TranslateFaces(-Section(model, matsafrail).GetV(), 0, 0, rail);
      mod3DMath::RotateFaces(0, turn, 0, rail);
      place(std::move(rail));
    } else {
      faces.push_back(LineFace({0, 0, -L / 2}, {0, 0, L / 2}));
    }
  }
  if (s > 0 && matrung > 0) {
    const double count = VB::Round(double(L) / s);
    // Beyond the counter's range the old build ran out of memory: stop with its overflow.
    if (count > kMostRungs) throw VB::Error(6);
    float rungLength = w;
    if (matrail > 0) {
      const clsMaterialTypes& rail = Section(model, matrail);
      rungLength = w - (rail.horizontal > 0 ? rail.horizontal : rail.vertical) / k;
    }
    std::vector<Face3D> prototype;
    if (isShowMaterial) prototype = memberFaces(matrung, rungLength);
    float z = -L / 2;
    for (int32_t i = 1; i <= int32_t(count); ++i) {
      z += s;
      if (isShowMaterial) {
        std::vector<Face3D> rung = prototype;
        mod3DMath::RotateFaces(kQuarter, 0, 0, rung);
        mod3DMath::TranslateFaces(0, 0, z, rung);
        mod3DMath::RotateFaces(kQuarter, turn, 0, rung);
        place(std::move(rung));
      } else {
        faces.push_back(LineFace({0, -w / 2, z}, {0, w / 2, z}));
      }
    }
  }
  if (!isShowMaterial) {
    mod3DMath::RotateFaces(kQuarter, turn, 0, faces);
    RunAxisTilt::localrotateFaces(prompter, kLadderGeometryClass, v, axis, faces);
    mod3DMath::TranslateFaces(mid.x, mid.y, mid.z, faces);
  }
}

int16_t clsladderGeometry::RefreshCoord(const TowerModel& model) {
  Drawable::Trapped(model, "RefreshCoord", kLadderGeometryClass, [&] { getcoordinates(model, faces_); });
  return 0;
}

int16_t clsladderGeometry::GetCoord(std::vector<Face3D>& faces, float minElev,
                                    float maxElev) const {
  faces = Drawable::ClippedToBand(faces_, minElev, maxElev, Selected, Color);
  return 0;
}

bool clsladderGeometry::isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
                              int32_t dispcoord) const {
  return !isHidden &&
         Drawable::HullHit(model, kMoveClass, faces_, ptX, ptY, 0, viewRotAngl, dispcoord);
}

void clsladderGeometry::translate(const TowerModel& model, float x, float y, float z,
                                  double viewrotangle) {
  Drawable::Trapped(model, "translate", kMoveClass, [&] {
    if (!isTopLocked) Drawable::MovePolar(topdist, topazim, TopElev, x, y, z, viewrotangle);
    if (!isBotLocked) Drawable::MovePolar(botdist, botazim, botelev, x, y, z, viewrotangle);
    if (isByOffset) {
      TowerOffsets::FromPolar(model, botelev, botdist, botazim, botfaceazim, botfaceoffset,
                              botlegazim, botlegoffset);
      TowerOffsets::FromPolar(model, TopElev, topdist, topazim, topfaceazim, topfaceoffset,
                              toplegazim, toplegoffset);
    }
    RefreshCoord(model);
  });
}
