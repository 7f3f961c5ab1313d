// Faces of simple solids in their own axes (axis of revolution along y; a point at angle a on a
// circle of radius r lies at (r sin a, y, r cos a)): disks, frustums, tubes and parabolic dishes.
// Only the edges are set; no end caps are built. Failures are reported through the prompter and
// leave what was built.
#pragma once

#include "geometry_records.h"
#include "prompter.h"

#include <cstdint>
#include <vector>

namespace mod3DShapes {

// One closed 30-gon in the plane y = 0, starting at (0, 0, r).
void Disk3D(Prompter& prompter, float diameter, std::vector<Face3D>& faces);
// The mantle of a frustum standing on y = 0: n faces of four edges.
void Cylinder3DFaces(Prompter& prompter, float topDiameter, float bottomDiameter, float height,
                     std::vector<Face3D>& faces, int16_t sides);
// The outer mantle, then the inner one with each diameter less the thickness (0 sides means 30).
void Tube3DFaces(Prompter& prompter, float topDiameter, float bottomDiameter, float thickness,
                 float length, std::vector<Face3D>& faces, int16_t sides);
// A dish opening toward +y, its vertex at the origin and its rim at y = depth: 496 faces.
void Parabola3DFaces(Prompter& prompter, float diameter, float depth, std::vector<Face3D>& faces);
// The dish profile in the plane z = 0 as a polyline of segments lines (an odd count is raised by
// one).
void getParabolaCoord(Prompter& prompter, float diameter, float depth,
                      std::vector<Line3D>& profile, int16_t& segments);
// The surface swept by the profile turned about y from 0 to 180 degrees by the step (an odd step
// is raised by one).
void get3dParabolaFrom2D(Prompter& prompter, const std::vector<Line3D>& profile,
                         std::vector<Face3D>& faces, int16_t& angleStep);
// Appends copies of the source faces to the target.
void addFacesToArray(const std::vector<Face3D>& source, std::vector<Face3D>& target);

}  // namespace mod3DShapes
