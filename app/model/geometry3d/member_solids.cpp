// The solids of the member sections: a ten-sided cylinder for the round and built-up kinds, and
// prisms of their outlines for angles, Schifler legs, plates and hollow sections, channels, tees
// and wide flanges.
#include "error_report.h"
#include "material_types.h"
#include "math_3d.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace {

constexpr const char* kClass = "clsMaterialTypes";

struct Dimensions {
  float H, V, T, F, L;
};

Point3D at(const std::vector<Point3D>& points, int32_t number) {
  if (number < 1 || size_t(number) > points.size()) throw VB::Error(9);
  return points[size_t(number) - 1];
}

// A closed ring of edges through outline points first..first+n-1, forwards or (the angle's first
// end) backwards from the first point; its normal from the first points of edges 1 to 3.
Face3D endFace(const std::vector<Point3D>& points, int first, int n, bool backwards) {
  Face3D face;
  for (int k = 0; k < n; ++k) {
    const int from = backwards ? (n - k) % n : k;
    const int to = backwards ? n - k - 1 : (k + 1) % n;
    face.edges.push_back({points[size_t(first + from)], points[size_t(first + to)]});
  }
  if (n >= 3)
    face.normal = mod3DMath::getFaceNormal(face.edges[0].p1, face.edges[1].p1, face.edges[2].p1,
                                           Point3D{});
  return face;
}

// The outline at z = -L/2 and its copy at +L/2.
std::vector<Point3D> prismPoints(const std::vector<Point2D>& outline, float L) {
  std::vector<Point3D> points;
  const float z = -L / 2;
  for (const auto& p : outline) points.push_back({p.x, p.y, z});
  for (const auto& p : outline) points.push_back({p.x, p.y, -z});
  return points;
}

// The prism of an outline: its two end faces, then one side face per outline side.
void buildPrism(const clsMaterialTypes& type, Prompter& prompter,
                const std::vector<Point2D>& outline, float L,
                const std::vector<SideReference>& references, bool firstEndBackwards,
                std::vector<Face3D>& faces) {
  const int n = int(outline.size());
  const auto points = prismPoints(outline, L);
  faces.push_back(endFace(points, 0, n, firstEndBackwards));
  faces.push_back(endFace(points, n, n, false));
  type.connectFaces(prompter, n, points, faces, references);
}

void cylinder(const Dimensions& d, std::vector<Face3D>& faces) {
  constexpr int n = 10;
  const double step = 6.28318530717958 / n;
  const float r = (d.H == 0 ? d.V : d.H) / 2;
  const float z1 = -d.L / 2, z2 = d.L / 2;
  float a = 0;
  std::vector<Line3D> chords;
  auto ring = [&](float z) {
    return Point3D{float(r * std::cos(a)), float(r * std::sin(a)), z};
  };
  for (int k = 1; k <= n; ++k) {
    const Point3D p1 = ring(z1), p2 = ring(z2);
    a = float(a + step);
    const Point3D p3 = ring(z1), p4 = ring(z2);
    Face3D face;
    face.edges = {{p1, p2}, {p2, p4}, {p4, p3}, {p3, p1}};
    face.normal = mod3DMath::getFaceNormal(p1, p2, p4, Point3D{});
    faces.push_back(std::move(face));
    chords.push_back({p1, p3});
  }
  for (float sign : {1.0f, -1.0f}) {
    Face3D end;
    end.edges = chords;
    for (auto& e : end.edges) {
      e.p1.z *= sign;
      e.p2.z *= sign;
    }
    end.normal = mod3DMath::getFaceNormal(end.edges[0].p1, end.edges[1].p1, end.edges[2].p1,
                                          Point3D{});
    faces.push_back(std::move(end));
  }
}

void angle(const clsMaterialTypes& type, Prompter& prompter, const Dimensions& d, bool isLeg,
           std::vector<Face3D>& faces) {
  const float H = d.H, V = d.V, T = d.T;
  const std::vector<Point2D> outline =
      isLeg ? std::vector<Point2D>{{-T, -V}, {0, -V}, {0, 0}, {-H, 0}, {-H, -T}, {-T, -T}}
            : std::vector<Point2D>{{H / 2 - T, -V / 2}, {H / 2, -V / 2},     {H / 2, V / 2},
                                   {-H / 2, V / 2},     {-H / 2, V / 2 - T}, {H / 2 - T, V / 2 - T}};
  const std::vector<SideReference> references = {{1, {outline[0].x + T / 2, 0, 0}},
                                                 {5, {0, outline[4].y + T / 2, 0}}};
  buildPrism(type, prompter, outline, d.L, references, true, faces);
  if (type.numofelements != 2) return;
  mod3DMath::TranslateFaces(-(H / 2 + T), 0, 0, faces);
  std::vector<Face3D> mirrored = faces;
  for (auto& face : mirrored) mod3DMath::RotateLines(0, mod3DMath::DegToRad(180), 0, face.edges);
  faces.insert(faces.end(), mirrored.begin(), mirrored.end());
}

float sinDeg(float degrees) { return float(std::sin(mod3DMath::DegToRad(degrees))); }
float cosDeg(float degrees) { return float(std::cos(mod3DMath::DegToRad(degrees))); }

// a / b as the Basic runtime divides singles: 0/0 overflows, x/0 is a division by zero.
float divide(float a, float b) {
  if (b == 0) throw VB::Error(a == 0 ? 6 : 11);
  return a / b;
}

}  // namespace

bool clsMaterialTypes::getMatFaceCoord(Prompter& prompter, float length,
                                       std::vector<Face3D>& faces, bool isLeg,
                                       bool isThreeLegged) const {
  faces.clear();
  try {
    const float k = modelUnits();
    const Dimensions d{horizontal / k, vertical / k, thickness / k, flange / k, length};
    const std::string kind = GetType();
    const float H = d.H, V = d.V, T = d.T, F = d.F;
    if (kind == "ANGLE" && isLeg && isThreeLegged) {
      std::vector<Point3D> points;
      coordSchifferLeg(prompter, d.L, V, H, T, F, points, faces);
    } else if (kind == "ANGLE") {
      angle(*this, prompter, d, isLeg, faces);
    } else if (kind == "PLATE" || kind == "HOLLOW SECTION") {
      const float w = kind == "PLATE" ? T : H;
      buildPrism(*this, prompter, {{-w / 2, -V / 2}, {w / 2, -V / 2}, {w / 2, V / 2}, {-w / 2, V / 2}},
                 d.L, {}, false, faces);
    } else if (kind == "CHANNEL") {
      const std::vector<Point2D> outline = {{-H / 2, -V / 2},    {H / 2, -V / 2},
                                            {H / 2, -V / 2 + F}, {-H / 2 + T, -V / 2 + F},
                                            {-H / 2 + T, V / 2 - F}, {H / 2, V / 2 - F},
                                            {H / 2, V / 2},      {-H / 2, V / 2}};
      buildPrism(*this, prompter, outline, d.L,
                 {{3, {0, outline[2].y - F / 2, 0}},
                  {4, {outline[3].x - T / 2, 0, 0}},
                  {5, {0, outline[4].y + F / 2, 0}}},
                 false, faces);
    } else if (kind == "TEE") {
      const std::vector<Point2D> outline = {{-T / 2, -V / 2},    {T / 2, -V / 2},
                                            {T / 2, V / 2 - F},  {H / 2, V / 2 - F},
                                            {H / 2, V / 2},      {-H / 2, V / 2},
                                            {-H / 2, V / 2 - F}, {-T / 2, V / 2 - F}};
      buildPrism(*this, prompter, outline, d.L,
                 {{3, {0, outline[2].y + F / 2, 0}}, {7, {0, outline[6].y + F / 2, 0}}}, false,
                 faces);
    } else if (kind == "WIDE FLANGE") {
      const std::vector<Point2D> outline = {
          {-H / 2, -V / 2},     {H / 2, -V / 2},      {H / 2, -V / 2 + F},  {T / 2, -V / 2 + F},
          {T / 2, V / 2 - F},   {H / 2, V / 2 - F},   {H / 2, V / 2},       {-H / 2, V / 2},
          {-H / 2, V / 2 - F},  {-T / 2, V / 2 - F},  {-T / 2, -V / 2 + F}, {-H / 2, -V / 2 + F}};
      buildPrism(*this, prompter, outline, d.L,
                 {{3, {0, outline[2].y - F / 2, 0}},
                  {11, {0, outline[10].y - F / 2, 0}},
                  {5, {0, outline[4].y + F / 2, 0}},
                  {9, {0, outline[8].y + F / 2, 0}}},
                 false, faces);
    } else {
      cylinder(d, faces);
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "getMatFaceCoord", CodeUnit::ClassModule, kClass);
  }
  return false;
}

bool clsMaterialTypes::coordSchifferLeg(Prompter& prompter, float L, float V, float /*H*/,
                                        float T, float /*F*/, std::vector<Point3D>& points,
                                        std::vector<Face3D>& faces) const {
  try {
    const float a = 3.3f * T;
    const float w = V - a;
    const float d = divide(T * T * sinDeg(15), w + a) + T / cosDeg(15.0f / 2);
    std::vector<Point2D> p(10);
    p[1] = {-a * cosDeg(45), a * sinDeg(45)};
    p[2] = {p[1].x - w * cosDeg(60), p[1].y + w * sinDeg(60)};
    p[3] = {p[2].x + T * sinDeg(60), p[2].y + T * cosDeg(60)};
    p[4] = {p[1].x + d * cosDeg(45 - 15.0f / 2), p[1].y + d * sinDeg(30)};
    p[5] = {0, T / cosDeg(45)};
    p[6] = {-p[4].x, p[4].y};
    p[7] = {-p[3].x, p[3].y};
    p[8] = {-p[2].x, p[2].y};
    p[9] = {-p[1].x, p[1].y};
    points = prismPoints(p, L);
    // The end faces keep a zero normal: no reader of member faces uses it.
    for (int first : {0, 10}) {
      Face3D end = endFace(points, first, 10, false);
      end.normal = {};
      faces.push_back(std::move(end));
    }
    connectFaces(prompter, 10, points, faces, {SideReference{}});
    mod3DMath::TranslateFaces(0, -V / 2, 0, faces);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "coordSchifferLeg", CodeUnit::ClassModule, kClass);
  }
  return false;
}

void clsMaterialTypes::connectFaces(Prompter& prompter, int32_t count,
                                    const std::vector<Point3D>& points, std::vector<Face3D>& faces,
                                    const std::vector<SideReference>& references) const {
  try {
    const int32_t n = count;
    const bool searched = references.size() >= 2;
    auto referenceOf = [&](int32_t side, Point3D fallback) {
      if (searched)
        for (const auto& r : references)
          if (r.side == side) return r.point;
      return fallback;
    };
    auto side = [&](int32_t a, int32_t b, int32_t c, int32_t d, const Point3D& reference) {
      Face3D& face = faces.emplace_back();
      face.edges.resize(4);
      face.edges[0] = {at(points, a), at(points, b)};
      face.edges[1] = {at(points, b), at(points, c)};
      face.edges[2] = {at(points, c), at(points, d)};
      face.edges[3] = {at(points, d), at(points, a)};
      face.normal = mod3DMath::getFaceNormal(face.edges[0].p1, face.edges[1].p1,
                                             face.edges[2].p1, reference);
    };
    Point3D reference;
    for (int32_t k = 1; k <= n - 1; ++k) {
      reference = referenceOf(k, Point3D{});
      side(k, n + k, n + k + 1, k + 1, reference);
    }
    side(n, 2 * n, n + 1, 1, referenceOf(1, reference));
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "connectFaces", CodeUnit::ClassModule, kClass);
  }
}
