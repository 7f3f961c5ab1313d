/*
 * Does vector arithmetic and moves lines and faces in place. Points are held in single precision,
 * while products are summed in double and rounded on storing. The rotations about the coordinate
 * axes go through Turn, which builds its three matrices once and applies them in a fixed order;
 * the turn about a free axis builds one matrix of its own. Both end in rotated, which handles one
 * point at a time.
 */
#include "math_3d.h"

#include <array>
#include <cmath>

namespace mod3DMath {

namespace {

constexpr double kPi = 3.14159265358979;

// C = A * B over rows 1..m and columns 1..n, the sums in double precision from 0.
Matrix product(const Matrix& a, const Matrix& b) {
  // Row 0 and column 0 keep the zeros they were created with, as the loops start at 1.
  Matrix c(a.rows(), b.cols());
  for (int i = 1; i <= a.rows(); ++i)
    for (int j = 1; j <= b.cols(); ++j) {
      double sum = 0;
      for (int t = 1; t <= a.cols(); ++t) sum += a(i, t) * b(t, j);
      c(i, j) = sum;
    }
  return c;
}

using Rows = std::array<std::array<double, 3>, 3>;

// r * p in double precision, each sum from 0 in column order, as the matrix product sums.
Point3D rotated(const Rows& r, const Point3D& p) {
  // The coordinates are copied first and the result is returned whole, so a caller may assign it
  // over the same point without mixing old and new values.
  const double v[3] = {p.x, p.y, p.z};
  float out[3];
  for (int i = 0; i < 3; ++i) {
    double sum = 0;
    for (int t = 0; t < 3; ++t) sum += r[i][t] * v[t];
    out[i] = static_cast<float>(sum);
  }
  return {out[0], out[1], out[2]};
}

void rotateAll(const Rows& r, std::vector<Line3D>& lines) {
  for (auto& line : lines) {
    line.p1 = rotated(r, line.p1);
    line.p2 = rotated(r, line.p2);
  }
}

// The turns about z, then x, then y, worked out once for many lines; a zero angle turns nothing.
class Turn {
public:
  Turn(double ax, double ay, double az) : ax_(ax), ay_(ay), az_(az) {
    const double cx = std::cos(ax), sx = std::sin(ax);
    const double cy = std::cos(ay), sy = std::sin(ay);
    const double cz = std::cos(az), sz = std::sin(az);
    // Positive angles take up toward north about x, north toward east about y and east toward up
    // about z.
    rx_ = {{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    ry_ = {{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    rz_ = {{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
  }
  bool none() const { return ax_ == 0 && ay_ == 0 && az_ == 0; }
  // Rotations do not commute, so the order z, x, y is part of the result. The overload for a point
  // must keep the same order, or normals would part from their faces.
  void apply(std::vector<Line3D>& lines) const {
    if (az_ != 0) rotateAll(rz_, lines);
    if (ax_ != 0) rotateAll(rx_, lines);
    if (ay_ != 0) rotateAll(ry_, lines);
  }
  Point3D apply(Point3D p) const {
    if (az_ != 0) p = rotated(rz_, p);
    if (ax_ != 0) p = rotated(rx_, p);
    if (ay_ != 0) p = rotated(ry_, p);
    return p;
  }

private:
  double ax_, ay_, az_;
  Rows rx_, ry_, rz_;
};

}  // namespace

Matrix MatrixMult(Prompter& prompter, const Matrix& a, const Matrix& b) {
  // product runs its inner index over a's columns, so a b with fewer rows would be read beyond its
  // last row.
  if (b.rows() != a.cols()) {
    prompter.tell("ERROR: Matrix dimensions are not valid for multiplication", "MatrixMult()",
                  PromptIcon::Critical);
    return b;
  }
  return product(a, b);
}

Matrix PointToMatrix(const Point3D& p) {
  Matrix m(3, 1);
  m(1, 1) = p.x;
  m(2, 1) = p.y;
  m(3, 1) = p.z;
  return m;
}

Point3D MatrixToPoint(const Matrix& m) {
  return {static_cast<float>(m(1, 1)), static_cast<float>(m(2, 1)), static_cast<float>(m(3, 1))};
}

double getDistance(const Point3D& p, const Point3D& q) {
  // The differences are rounded to single precision before they are squared.
  const double dx = float(q.x - p.x), dy = float(q.y - p.y), dz = float(q.z - p.z);
  const double s = dy * dy + dx * dx + dz * dz;
  return s == 0 ? 0 : std::sqrt(s);
}

Point3D getVector(const Point3D& a, const Point3D& b) { return {b.x - a.x, b.y - a.y, b.z - a.z}; }

double DotProduct(const Point3D& a, const Point3D& b) {
  return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}

double DotProduct2D(const Vector2D& a, const Vector2D& b) { return a.x * b.x + a.y * b.y; }

Point3D cross(const Point3D& a, const Point3D& b) {
  return {static_cast<float>(double(a.y) * b.z - double(a.z) * b.y),
          static_cast<float>(double(a.z) * b.x - double(a.x) * b.z),
          static_cast<float>(double(a.x) * b.y - double(a.y) * b.x)};
}

void negate(Point3D& v) { v = {-v.x, -v.y, -v.z}; }

void normalize(Point3D& v) {
  // The square of a nonzero single value does not underflow in double, so a very short vector
  // still gets a length and is scaled.
  const float length = static_cast<float>(std::sqrt(DotProduct(v, v)));
  if (length == 0) return;
  v = {v.x / length, v.y / length, v.z / length};
}

Vector3D NormalizeVector(const Vector3D& v) {
  const double length = std::fabs(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
  if (length == 0) return v;
  return {v.x / length, v.y / length, v.z / length};
}

void getMidPoint(const Point3D& a, const Point3D& b, Point3D& m) {
  m = {static_cast<float>((double(a.x) + b.x) / 2), static_cast<float>((double(a.y) + b.y) / 2),
       static_cast<float>((double(a.z) + b.z) / 2)};
}

Point3D getPlaneNormal(const Point3D& p1, const Point3D& p2, const Point3D& p3) {
  // The order of the points decides the side: (0, 0, 0), (1, 0, 0), (0, 1, 0) give (0, 0, 1), and
  // swapping the last two reverses it.
  Point3D n = cross(getVector(p1, p2), getVector(p1, p3));
  normalize(n);
  return n;
}

Point3D getFaceNormal(const Point3D& p1, const Point3D& p2, const Point3D& p3,
                      const Point3D& reference) {
  Point3D n = getPlaneNormal(p1, p2, p3);
  // A negative product means the normal points to the reference's side. With p1 at the origin,
  // normal (0, 0, 1) and reference (0, 0, 5) it is -5, and the normal becomes (0, 0, -1).
  // Collinear points give 0 and keep their zero normal.
  if (static_cast<float>(DotProduct(getVector(reference, p1), n)) < 0) negate(n);
  return n;
}

float DegToRad(float degrees) {
  return static_cast<float>(degrees * kPi * 0.005555555555555556);
}

// A float times an int is a float, so the factor 180 is applied in single precision and only the
// last factor in double.
float RadToDeg(float radians) { return static_cast<float>(radians * 180 * 0.318309886183791); }

void RotateLinesXYZ(double ax, double ay, double az, std::vector<Line3D>& lines) {
  Turn(ax, ay, az).apply(lines);
}

void RotateLines(double ax, double ay, double az, std::vector<Line3D>& lines) {
  RotateLinesXYZ(ax, ay, az, lines);
}

void RotateFaces(double ax, double ay, double az, std::vector<Face3D>& faces) {
  const Turn turn(ax, ay, az);
  if (turn.none()) return;
  for (auto& face : faces) {
    turn.apply(face.edges);
    // A normal is a direction and the turns go about the origin, so the matrices of the edges fit
    // it unchanged.
    face.normal = turn.apply(face.normal);
  }
}

void RotateLinesAboutAxis(double ux, double uy, double uz, double angle,
                          std::vector<Line3D>& lines) {
  // The axis components enter the matrix as they are, so an axis not of unit length would also
  // distort the lines. The sine terms have the opposite signs to those in Turn, which reverses the
  // sense of rotation.
  const double c = std::cos(angle), s = std::sin(angle), d = 1 - c;
  const Rows m = {{{c + ux * ux * d, ux * uy * d + uz * s, ux * uz * d - uy * s},
                   {ux * uy * d - uz * s, c + uy * uy * d, uy * uz * d + ux * s},
                   {ux * uz * d + uy * s, uy * uz * d - ux * s, c + uz * uz * d}}};
  rotateAll(m, lines);
}

void TranslateLines(double dx, double dy, double dz, std::vector<Line3D>& lines) {
  for (auto& line : lines) {
    for (Point3D* p : {&line.p1, &line.p2}) {
      p->x = static_cast<float>(p->x + dx);
      p->y = static_cast<float>(p->y + dy);
      p->z = static_cast<float>(p->z + dz);
    }
  }
}

void TranslateFaces(double dx, double dy, double dz, std::vector<Face3D>& faces) {
  // A shift changes no direction, so the face normals need no update.
  for (auto& face : faces) TranslateLines(dx, dy, dz, face.edges);
}

}  // namespace mod3DMath
