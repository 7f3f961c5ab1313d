// What the drawable model classes share: the trapped procedure, the faces handed out stamped with
// the object's selection and colour, and the hit test of the view-turned faces.
#pragma once

#include "error_report.h"
#include "geometry_records.h"
#include "tower_model.h"

#include <string_view>
#include <vector>

namespace Drawable {

// Runs work; a failure is the standard message naming the procedure of the class module, and
// what was done before it stays.
template <class Work>
void Trapped(const TowerModel& model, std::string_view procedure, std::string_view className,
             Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    ShowStandardError(model.prompter(), e, procedure, CodeUnit::ClassModule, className);
  }
}

// A copy of the faces with every face's selection (-1 selected) and colour set.
std::vector<Face3D> Stamped(const std::vector<Face3D>& faces, bool selected, int32_t color);

// A copy of the tower structure's faces: the colour and the tag "TOWER" set, the selection kept.
std::vector<Face3D> TowerStamped(const std::vector<Face3D>& faces, int32_t color);

// The faces cut to the elevation band, stamped; a face left without edges is dropped.
std::vector<Face3D> ClippedToBand(const std::vector<Face3D>& faces, float minElev, float maxElev,
                                  bool selected, int32_t color);

// Turns a copy of the faces about x by angleX, then about y by angleY (radians), and tests the
// point against their hull in the view; a failure is reported under isHit and misses.
bool HullHit(const TowerModel& model, std::string_view className, const std::vector<Face3D>& faces,
             float ptX, float ptY, float angleX, float angleY, int32_t dispcoord);

// The plan point of a polar position at an elevation: (d sin a, elevation, d cos a), a in degrees.
Point3D PolarPoint(float distance, float azimuthDeg, float elevation);

// Moves a polar position by (x, y, z) in the view turned by viewrotangle (radians) about the
// vertical: the point is turned, moved and turned back, and its azimuth, distance from the tower
// axis and elevation are taken again.
void MovePolar(float& distance, float& azimuth, float& elevation, float x, float y, float z,
               double viewrotangle);

}  // namespace Drawable
