// Tilting faces built upright about the origin (axis along y) onto the direction of an object's
// run axis: guys, ladders and transmission lines share it.
#pragma once

#include "geometry_records.h"
#include "prompter.h"

#include <string_view>
#include <vector>

namespace RunAxisTilt {

// Turns the edges of the face about the horizontal axis square to the run's plan direction by
// 90 - |vertOrient| degrees, so that the local +y ends toward the axis's first point. The axis
// (element 1 of axis) is first moved to have its midpoint at the origin, in place. A failure is
// reported naming localrotate of the class module and leaves the face as far as it was turned.
void localrotate(Prompter& prompter, std::string_view className, float vertOrient,
                 std::vector<Line3D>& axis, Face3D& face);
// localrotate for every face.
void localrotateFaces(Prompter& prompter, std::string_view className, float vertOrient,
                      std::vector<Line3D>& axis, std::vector<Face3D>& faces);

}  // namespace RunAxisTilt
