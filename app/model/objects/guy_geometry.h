// One guy cable: a row of "GUY GEOMETRY", drawn as the straight line from its attachment point on
// the mast to its anchor.
#pragma once

#include "geometry_records.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TowerModel;

class clsGuyGeometry {
public:
  std::string units;  // "M": the attachment radius is in millimetres
  std::string COMMENT;
  bool isShowMaterial = false;
  int32_t Color = 0;
  bool isHidden = false;
  bool Selected = false;
  float spread = 0;           // from an imported file; not part of the row
  std::string risaguymount;   // from an imported file; not part of the row
  float inittension = 0;
  float attachedazimuth = 0;  // degrees clockwise from north
  float attachedradius = 0;
  float Radius = 0;           // anchor's distance from the mast axis
  float Height = 0;           // drop from the attachment point to the anchor
  float diameter = 0;
  std::string guytype;
  float guyazimuth = 0;
  float elevation = 0;

  std::string ToStringTitle(std::ostream* out) const;
  // elevation,azimuth,type,diameter,height,radius,attached radius,attached azimuth,tension, //
  std::string ToString(std::ostream* out) const;

  // The attachment radius in the project's length unit.
  float attachedRadiusInLengthUnit() const;

  int16_t RefreshCoord(const TowerModel& model);
  int16_t GetCoord(std::vector<Face3D>& faces) const;
  // One face of one edge, from the attachment point to the anchor.
  int16_t getcoordinates(const TowerModel& model, std::vector<Face3D>& faces) const;
  bool isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
             int32_t dispcoord) const;

private:
  std::vector<Face3D> faces_;
};
