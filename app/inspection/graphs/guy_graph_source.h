// What the guy tension graphs read of the saved project besides the result tables: the guy
// geometry rows, the assembly of a measured guy, the guy database's breaking strength, and the
// mast's face width and top. The results run hands in its store-backed answers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ladrix/g_structures/guy_and_line_tables.h"
#include "ladrix/g_structures/inspection_tables.h"

class GuyGraphSource {
public:
  virtual ~GuyGraphSource() = default;
  // The rows of "GUY GEOMETRY", in table order.
  virtual std::vector<g_structures::Guy> GuyGeometry() = 0;
  // The "GUY ASSEMBLIES" row of the guy id at the elevation and position; none when not found.
  virtual std::optional<g_structures::GuyAssemblies> GuyAssembly(std::string_view guyId, float elevation,
                                                                 std::string_view position) = 0;
  // The breaking strength the guy database gives the type (7 characters) and diameter; none when
  // it has no entry.
  virtual std::optional<float> BreakStrength(std::string_view guyType, float diameter, std::string_view units) = 0;
  virtual float FaceWidthAt(float elevation) = 0;
  virtual float MastTopElev() = 0;
};
