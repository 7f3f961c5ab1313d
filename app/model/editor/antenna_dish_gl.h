// Microwave dishes drawn with OpenGL and GLU primitives, in feet: "HP" (high performance, with its
// shroud) and "STD+R" (standard, with its radome) of a nominal size.
#pragma once

#include <string_view>

class GLCalls;

// The four lengths of a dish, feet: overall diameter, shroud length or radome height, rim width
// and depth. All 0 for a kind or size that is not in the table.
struct DishDimensions {
  float D = 0, L = 0, w = 0, d = 0;
};
// Kind keys "HP" and "STDR"; the size must be one of the table's exactly.
DishDimensions DishSize(std::string_view kindKey, float size);

// The radius of the sphere whose cap of height q stands on a base of radius p; q when p equals q.
double CapRadius(double p, double q);

class clsAntenna {
public:
  // One dish at the origin of the current matrix, opening toward the negative z axis; the matrix
  // is the same after the call. Kinds other than "HP" and "STD+R" (blanks aside) draw nothing.
  static void drawAntenna(GLCalls& gl, std::string_view kind, float size);
};
