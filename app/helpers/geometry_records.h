// The 3-D records of the geometry: x east, y up (the elevation), z north. A polar position
// (distance d, azimuth a clockwise from north) lies at x = d sin a, z = d cos a.
//
// Lists of records (faces, edges, lines, points) hold their elements 1..n at positions 0..n-1;
// the unused zero element 0 of the old arrays is not stored, so a list's size is its upper bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Point3D {
  float x = 0;
  float y = 0;
  float z = 0;
};

struct Line3D {
  Point3D p1;
  Point3D p2;
};

// One drawable planar polygon: the sequence of its edges' p1 points; one or two edges are drawn
// as lines.
struct Face3D {
  std::vector<Line3D> edges;
  Point3D normal;
  int16_t Selected = 0;  // -1 when the face belongs to a selected object
  int32_t Color = 0;     // red in the low byte
  std::string tag;       // "TOWER" on the faces of the tower structure
};

// A direction in double precision.
struct Vector3D {
  double x = 0;
  double y = 0;
  double z = 0;
};

struct Vector2D {
  double x = 0;
  double y = 0;
};

// A point of a projected view: (x, y) of the profile, (x, z) of the plan.
struct Point2D {
  float x = 0;
  float y = 0;
};

// View kinds: 1 profile (x across, y up), 2 plan (x across, z up).
constexpr int32_t kProfileView = 1;
constexpr int32_t kPlanView = 2;
