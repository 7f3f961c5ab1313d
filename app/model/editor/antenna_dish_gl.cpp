#include "antenna_dish_gl.h"

#include "gl_calls.h"
#include "vb_rules.h"

#include <cmath>

namespace {

struct DishRow {
  const char* key;
  float size;
  float D, L, w, d;  // inches
};

constexpr DishRow kDishes[] = {
    {"HP", 4, 52.4f, 23.1f, 3.5f, 7.75f},     {"HP", 6, 76.5f, 35.25f, 3.75f, 13.25f},
    {"HP", 8, 100.5f, 41.75f, 5, 15.5f},      {"HP", 10, 124.5f, 31.5f, 5.5f, 24.25f},
    {"HP", 12, 148.5f, 43, 5.75f, 27},        {"HP", 15, 184.5f, 49, 5.3f, 34},
    {"STDR", 4, 52.4f, 18.5f, 3.5f, 7.75f},   {"STDR", 6, 76.3f, 27.75f, 3.5f, 13.2f},
};

// A cap of height h of the sphere of radius R about the current origin: the part at its
// negative z end, z <= -(R - h).
void SphericalCap(GLCalls& gl, double R, double h) {
  gl.ClipPlane0({0, 0, -(R - h), -(R - h) * (R - h)});
  gl.EnableClipPlane0();
  GLQuadric* quadric = gl.NewQuadric();
  gl.Sphere(quadric, R, 20, 20);
  gl.DeleteQuadric(quadric);
  gl.DisableClipPlane0();
}

void CapDisk(GLCalls& gl, GLQuadric* quadric, float z, bool facingBack, double r) {
  gl.PushMatrix();
  gl.Translatef(0, 0, z);
  if (facingBack) gl.Rotatef(180, 1, 0, 0);
  gl.Disk(quadric, 0, r, 32, 1);
  gl.PopMatrix();
}

// A cylinder of radius r and length l from z0, closed at both ends.
void ClosedCylinder(GLCalls& gl, float l, float r, float z0) {
  GLQuadric* quadric = gl.NewQuadric();
  gl.PushMatrix();
  gl.Translatef(0, 0, z0);
  gl.Cylinder(quadric, r, r, l, 32, 32);
  gl.PopMatrix();
  CapDisk(gl, quadric, z0, true, r);
  CapDisk(gl, quadric, z0 + l, false, r);
  gl.DeleteQuadric(quadric);
}

// The reflector, its vertex at the origin and its rim of radius D/2 - w at z = d - w, and the rim.
void ReflectorAndRim(GLCalls& gl, const DishDimensions& s) {
  const float h = s.d - s.w, a = s.D / 2 - s.w;
  const double R = CapRadius(a, h);
  gl.PushMatrix();
  gl.Translatef(0, 0, float(R));
  SphericalCap(gl, R, h);
  gl.PopMatrix();
  ClosedCylinder(gl, s.w, s.D / 2, h);
}

}  // namespace

DishDimensions DishSize(std::string_view kindKey, float size) {
  for (const DishRow& row : kDishes)
    if (kindKey == row.key && size == row.size) return {row.D / 12, row.L / 12, row.w / 12, row.d / 12};
  return {};
}

double CapRadius(double p, double q) { return p == q ? q : (p * p + q * q) / (2 * q); }

void clsAntenna::drawAntenna(GLCalls& gl, std::string_view kind, float size) {
  gl.PushMatrix();
  gl.Rotatef(180, 0, 1, 0);
  const std::string key = VB::Trim(kind);
  if (key == "HP") {
    const DishDimensions s = DishSize("HP", size);
    ReflectorAndRim(gl, s);
    ClosedCylinder(gl, s.L, s.D / 2 - s.w, s.d);
  } else if (key == "STD+R") {
    const DishDimensions s = DishSize("STDR", size);
    ReflectorAndRim(gl, s);
    const double R2 = CapRadius(s.D / 2 - s.w, s.L);
    gl.PushMatrix();
    gl.Translatef(0, 0, s.L + s.d);
    gl.Rotatef(180, 0, 1, 0);
    gl.Translatef(0, 0, float(R2));
    SphericalCap(gl, R2, s.L);
    gl.PopMatrix();
  }
  gl.PopMatrix();
}
