// The 3-D records of the geometry: x east, y up (the elevation), z north. A polar position
// (distance d, azimuth a clockwise from north) lies at x = d sin a, z = d cos a.
#pragma once

struct Point3D {
  float x = 0;
  float y = 0;
  float z = 0;
};

struct Line3D {
  Point3D p1;
  Point3D p2;
};
