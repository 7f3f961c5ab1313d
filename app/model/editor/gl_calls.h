// The OpenGL and GLU calls the OpenGL view draws with, so that its drawing can be followed without
// a rendering context. The program's calls go to Mesa; the caller makes the context current with
// the model-view matrix as the current matrix.
#pragma once

#include "geometry_records.h"

#include <array>
#include <cstdint>
#include <vector>

struct GLQuadric;  // a GLU quadric, made for one call and deleted after it

class GLCalls {
public:
  virtual ~GLCalls() = default;
  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  virtual void Rotatef(float angle, float x, float y, float z) = 0;
  virtual void Translatef(float x, float y, float z) = 0;
  virtual void Scalef(float x, float y, float z) = 0;
  // Clip plane 0: its equation, and whether it cuts.
  virtual void ClipPlane0(const std::array<double, 4>& equation) = 0;
  virtual void EnableClipPlane0() = 0;
  virtual void DisableClipPlane0() = 0;
  // The colour of what follows, a Windows colour value (red in the low byte).
  virtual void Color(int32_t colour) = 0;
  virtual void Polygon(const std::vector<Point3D>& corners) = 0;
  virtual void Line(const Point3D& from, const Point3D& to) = 0;

  virtual GLQuadric* NewQuadric() = 0;
  virtual void DeleteQuadric(GLQuadric* quadric) = 0;
  // Filled surfaces about the z axis: the cylinder from z = 0 to its height, the disk in z = 0.
  virtual void Sphere(GLQuadric* quadric, double radius, int32_t slices, int32_t stacks) = 0;
  virtual void Cylinder(GLQuadric* quadric, double base, double top, double height, int32_t slices,
                        int32_t stacks) = 0;
  virtual void Disk(GLQuadric* quadric, double inner, double outer, int32_t slices, int32_t loops) = 0;
};
