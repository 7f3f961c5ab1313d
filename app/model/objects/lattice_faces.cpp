// The faces of a lattice section: the members of one sector (leg 1 and the face between legs 2
// and 3, which lies on the -z side of the axis) repeated once per leg about the tower axis, as
// lines or as the solids of their sections, then turned by the tower azimuth.
#include "collection_functions.h"
#include "error_report.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "orientation.h"
#include "tower_model.h"

#include <cmath>

namespace {

constexpr const char* kMastGeometryClass = "clsMastGeometry";

double radians(double degrees) { return mod3DMath::DegToRad(float(degrees)); }

Point3D midPoint(const Point3D& a, const Point3D& b) {
  Point3D m;
  mod3DMath::getMidPoint(a, b, m);
  return m;
}

}  // namespace

class clsMastGeometry::FaceBuilder {
public:
  FaceBuilder(clsMastGeometry& section, const TowerModel& model)
      : s_(section), model_(model), prompter_(model.prompter()) {}

  void getcoordinates(std::vector<Face3D>& faces);

private:
  void setMemberCoord(Point3D& p1, Point3D& p2, float slopeX, float slopeZ,
                      const clsMaterialTypes& type, std::vector<Face3D>& faces, MemberKind kind,
                      bool is3Legs, bool mirror);
  void memberTrim(Point3D& p1, Point3D& p2, MemberKind kind, double azimuth,
                  double verticalAngle) const;
  void memberlocator(Point3D& p1, Point3D& p2, MemberKind kind) const;
  void memberPanelOrient(MemberKind kind, std::vector<Face3D>& memberFaces, bool mirror) const;
  void setSubMembers(const Point3D& legTop, const Point3D& legBottom, const Point3D& d1,
                     const Point3D& d2, std::vector<Face3D>& faces);
  // The "MATERIAL TYPES" entry under the id, or a new default type.
  std::shared_ptr<clsMaterialTypes> typeOf(int16_t id) const;
  void report(const std::exception& e, const char* procedure) const {
    ShowStandardError(prompter_, e, procedure, CodeUnit::ClassModule, kMastGeometryClass);
  }
  void append(Face3D face, std::vector<Face3D>& faces) const {
    face.Selected = 0;
    face.Color = s_.Color;
    faces.push_back(std::move(face));
  }

  clsMastGeometry& s_;
  const TowerModel& model_;
  Prompter& prompter_;
};

void clsMastGeometry::FaceBuilder::getcoordinates(std::vector<Face3D>& faces) {
  faces.clear();
  try {
    const int16_t n = s_.numoflegs;
    if (n != 3 && n != 4) throw VB::Error(9);
    // Ring points 1..n at positions 0..n-1, bottom and top.
    auto ring = [n](float w, float y) {
      if (n == 3) {
        const float h = float(w * std::sin(radians(60)));
        return std::vector<Point3D>{{0, y, 2 * h / 3}, {w / 2, y, -h / 3}, {-w / 2, y, -h / 3}};
      }
      return std::vector<Point3D>{
          {w / 2, y, w / 2}, {w / 2, y, -w / 2}, {-w / 2, y, -w / 2}, {-w / 2, y, w / 2}};
    };
    const auto B = ring(s_.fwbottom, s_.bottomelevation), T = ring(s_.fwTop, s_.topelevation);
    const float rise = 2 * (s_.topelevation - s_.bottomelevation);
    const float lean = s_.fwbottom - s_.fwTop;
    if (rise == 0) throw VB::Error(lean == 0 ? 6 : 11);
    const float alpha = mod3DMath::RadToDeg(float(modFunctions::ArcSin(lean / rise)));
    const float slopeX = alpha, slopeZ = n == 3 ? 0 : alpha;

    const auto& set = *s_.members();
    s_.legType_ = typeOf(getMaterialID(model_, set.legmaterialID, set.legref));
    s_.diagonalType_ = typeOf(getMaterialID(model_, set.diagmaterialID, set.diagonalref));
    s_.horizontalType_ = typeOf(getMaterialID(model_, set.horizmaterialID, set.horizontalref));
    const bool is3Legs = n == 3;

    Point3D legTop = T[0], legBottom = B[0];
    setMemberCoord(legTop, legBottom, slopeX, slopeZ, *s_.legType_, faces, Leg, is3Legs, false);
    if (set.horizmaterialID >= 1) {
      Point3D a = T[1], b = T[2];
      setMemberCoord(a, b, 0, 0, *s_.horizontalType_, faces, Horizontal, false, false);
    }
    if (set.diagmaterialID >= 1) {
      const std::string& type = s_.panelType_;
      auto diagonal = [&](Point3D start, Point3D end, bool mirror) {
        setMemberCoord(start, end, 0, 0, *s_.diagonalType_, faces, Diagonal, false, mirror);
        return std::pair{start, end};
      };
      if (type == "X") {
        Point3D m{0, s_.bottomelevation + (s_.topelevation - s_.bottomelevation) * s_.fwbottom /
                                              (s_.fwTop + s_.fwbottom),
                  0};
        mod3DMath::InterpolateZ(T[1], T[2], m);
        diagonal(T[1], B[2], false);
        setSubMembers(T[2], B[2], m, m, faces);
        diagonal(T[2], B[1], true);
        setSubMembers(T[1], B[1], m, m, faces);
      } else if (type == "S" || type == "Z") {
        const auto [d1, d2] = type == "S" ? diagonal(T[2], B[1], true) : diagonal(T[1], B[2], false);
        setSubMembers(T[1], B[1], d1, d2, faces);
        setSubMembers(T[2], B[2], d1, d2, faces);
      } else if (type == "A") {
        const Point3D apex = midPoint(T[1], T[2]);
        const auto [d1, d2] = diagonal(apex, B[1], true);
        setSubMembers(T[1], B[1], d1, d2, faces);
        const auto [e1, e2] = diagonal(apex, B[2], false);
        setSubMembers(T[2], B[2], e1, e2, faces);
      } else if (type == "V") {
        const Point3D apex = midPoint(B[1], B[2]);
        const auto [d1, d2] = diagonal(T[1], apex, false);
        setSubMembers(T[1], B[1], d1, d2, faces);
        const auto [e1, e2] = diagonal(T[2], apex, true);
        setSubMembers(T[2], B[2], e1, e2, faces);
      }
    }
    mod3DMath::RotateFaces(0, radians(s_.towerazimuth), 0, faces);
  } catch (const std::exception& e) {
    report(e, "getcoordinates");
  }
}

void clsMastGeometry::FaceBuilder::setMemberCoord(Point3D& p1, Point3D& p2, float slopeX,
                                                  float slopeZ, const clsMaterialTypes& type,
                                                  std::vector<Face3D>& faces, MemberKind kind,
                                                  bool is3Legs, bool mirror) {
  try {
    const float step = s_.numoflegs == 3 ? 120.0f : s_.numoflegs == 4 ? 90.0f : 0.0f;
    float r = 0;
    std::vector<Face3D> scratch;
    double azimuth = 0, verticalAngle = 0;
    float L = 0;
    for (int16_t i = 1; i <= s_.numoflegs; ++i) {
      r += step;
      if (!s_.isShowMaterial) {
        Face3D line;
        line.edges = {{p1, p2}};
        mod3DMath::RotateLines(0, radians(r), 0, line.edges);
        append(std::move(line), faces);
        continue;
      }
      if (i == 1) {
        azimuth = mod3DMath::getLineAzimuth(p1, p2, false);
        verticalAngle = mod3DMath::calcVerOrient(p1, p2, false);
        memberTrim(p1, p2, kind, azimuth, verticalAngle);
        L = float(mod3DMath::getDistance(p1, p2));
        memberlocator(p1, p2, kind);
        type.getMatFaceCoord(prompter_, L, scratch, kind == Leg, kind == Leg && is3Legs);
        memberPanelOrient(kind, scratch, mirror);
      }
      std::vector<Face3D> copy = scratch;
      Point3D reference;
      if (kind == Leg) {
        // The leg stands on its bottom point and leans inward.
        mod3DMath::TranslateFaces(0, 0, -L / 2, copy);
        mod3DMath::RotateFaces(radians(90 - slopeX), 0, 0, copy);
        mod3DMath::RotateFaces(0, 0, radians(slopeZ), copy);
        reference = p2;
      } else {
        mod3DMath::RotateFaces(radians(-verticalAngle), radians(azimuth), 0, copy);
        reference = midPoint(p1, p2);
      }
      mod3DMath::TranslateFaces(reference.x, reference.y, reference.z, copy);
      mod3DMath::RotateFaces(0, radians(r), 0, copy);
      for (auto& face : copy) append(std::move(face), faces);
    }
  } catch (const std::exception& e) {
    Face3D line;
    line.edges = {{p1, p2}};
    append(std::move(line), faces);
    report(e, "setMemberCoord");
  }
}

void clsMastGeometry::FaceBuilder::memberTrim(Point3D& p1, Point3D& p2, MemberKind kind,
                                              double azimuth, double verticalAngle) const {
  const clsMaterialTypes& leg = *s_.legType_;
  const std::string legShape = leg.GetType();
  float b = 0;
  if (kind == Horizontal || kind == Diagonal) {
    if (legShape == "ANGLE")
      b = 3.3f * leg.GetT();
    else if (legShape == "SOLID ROUND" || legShape == "TUBE")
      b = (leg.GetV() > 0 ? leg.GetV() : leg.GetH()) / 2;
  }
  const float length = float(mod3DMath::getDistance(p1, p2) - 2 * b);
  std::vector<Line3D> line = {{{0, 0, -length / 2}, {0, 0, length / 2}}};
  mod3DMath::RotateLines(radians(-verticalAngle), radians(azimuth), 0, line);
  const Point3D m = midPoint(p1, p2);
  mod3DMath::TranslateLines(m.x, m.y, m.z, line);
  p1 = line[0].p1;
  p2 = line[0].p2;
}

void clsMastGeometry::FaceBuilder::memberlocator(Point3D& p1, Point3D& p2,
                                                 MemberKind kind) const {
  if (kind != Horizontal && kind != Diagonal) return;
  const clsMaterialTypes& member = kind == Horizontal ? *s_.horizontalType_ : *s_.diagonalType_;
  const clsMaterialTypes& leg = *s_.legType_;
  const std::string legShape = leg.GetType();
  float d = 0;
  if (legShape == "ANGLE")
    d = member.numofelements == 1
            ? -(member.GetH() / 2) - leg.GetT()
            : float(leg.GetV() / 2 - (leg.GetV() / 4) * std::cos(radians(30)));
  else if (legShape == "SOLID ROUND" || legShape == "TUBE")
    d = leg.GetV() > 0 ? leg.GetV() / 2 + member.GetV() / 2 : leg.GetH() / 2 + member.GetH() / 2;
  p1.z -= d;
  p2.z -= d;
}

void clsMastGeometry::FaceBuilder::memberPanelOrient(MemberKind kind,
                                                     std::vector<Face3D>& memberFaces,
                                                     bool mirror) const {
  const clsMaterialTypes& diagonal = *s_.diagonalType_;
  if (kind == Leg && s_.numoflegs == 3)
    mod3DMath::RotateFaces(0, 0, radians(180), memberFaces);
  else if (kind == Diagonal && diagonal.GetType() == "ANGLE" && diagonal.numofelements == 1)
    mod3DMath::RotateFaces(0, 0, radians(mirror ? 90 : -90), memberFaces);
}

void clsMastGeometry::FaceBuilder::setSubMembers(const Point3D& legTop, const Point3D& legBottom,
                                                 const Point3D& d1, const Point3D& d2,
                                                 std::vector<Face3D>& faces) {
  try {
    const std::string& type = s_.panelType_;
    int16_t n = s_.numofsubdivision;
    if (n > 1 && (type == "Z" || type == "S")) n = 1;
    if (n < 1) return;
    const auto& set = *s_.members();
    const auto subHorizontal = set.subhorizmaterialID > 0 ? typeOf(set.subhorizmaterialID) : nullptr;
    const auto subDiagonal = set.subdiagmaterialID > 0 ? typeOf(set.subdiagmaterialID) : nullptr;
    std::vector<Point3D> c, b;
    if (type != "X")
      lineSubDivide(d1, d2, n, c);
    else if (s_.numofsubdivision == 1)
      c = {d1};
    else
      c = {midPoint(legTop, d1), d1, midPoint(d1, legBottom)};
    lineSubDivide(legTop, legBottom, n, b);
    auto point = [](const std::vector<Point3D>& list, int index) {
      if (index < 1 || size_t(index) > list.size()) throw VB::Error(9);
      return list[size_t(index) - 1];
    };
    auto member = [&](const clsMaterialTypes& memberType, Point3D start, Point3D end,
                      MemberKind kind) {
      setMemberCoord(start, end, 0, 0, memberType, faces, kind, false, true);
    };
    for (int f = n; f >= 1; --f) {
      if (subHorizontal) member(*subHorizontal, point(b, f), point(c, f), SubHorizontal);
      if (!subDiagonal || f <= 1) continue;
      if (type == "X" && f == 3) member(*subDiagonal, point(c, 3), point(b, 2), SubDiagonal);
      if (type == "X" && f == 2) member(*subDiagonal, point(c, 1), point(b, 2), SubDiagonal);
      if (type == "A") member(*subDiagonal, point(c, f), point(b, f - 1), SubDiagonal);
      if (type == "V") member(*subDiagonal, point(c, f - 1), point(b, f), SubDiagonal);
    }
    if (subDiagonal) {
      if (type == "A" || type == "Z") member(*subDiagonal, point(c, 1), legTop, SubDiagonal);
      if (type == "V" || type == "S")
        member(*subDiagonal, point(c, int(c.size())), legBottom, SubDiagonal);
    }
  } catch (const std::exception& e) {
    report(e, "setSubMembers");
  }
}

std::shared_ptr<clsMaterialTypes> clsMastGeometry::FaceBuilder::typeOf(int16_t id) const {
  const std::string key = VB::CStr(id);
  if (modCollectionFunc::isItemExist(model_.colMaterialTypes, key))
    return model_.colMaterialTypes.item(key);
  return std::make_shared<clsMaterialTypes>();
}

int16_t clsMastGeometry::RefreshCoord(const TowerModel& model) {
  FaceBuilder(*this, model).getcoordinates(faces_);
  return 0;
}

int16_t clsMastGeometry::getMaterialID(const TowerModel& model, int16_t id, int16_t ref) {
  if (ref == 0) return id;
  if (ref != 1) return 0;
  const std::string key = VB::CStr(id);
  if (!modCollectionFunc::isItemExist(model.colTowerComponents, key)) return 0;
  return model.colTowerComponents.item(key)->materID;
}

void clsMastGeometry::lineSubDivide(const Point3D& p, const Point3D& q, int16_t count,
                                    std::vector<Point3D>& points) {
  points.clear();
  for (int i = 1; i <= count; ++i) {
    const double t = double(i) / (count + 1);
    points.push_back({float(p.x + t * (double(q.x) - p.x)), float(p.y + t * (double(q.y) - p.y)),
                      float(p.z + t * (double(q.z) - p.z))});
  }
}
