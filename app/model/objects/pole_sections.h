// One section of a tubular pole: a row of "POLE SECTIONS", drawn as a hollow tapered polygonal
// tube standing at the base elevation of its joint in "POLE ASSEMBLY".
#pragma once

#include "geometry_records.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TowerModel;

class clsPoleSections {
public:
  std::string COMMENT;
  std::string units;  // "I": diameters and thickness in inches, else millimetres
  bool isShowMaterial = false;
  int32_t Color = 0;
  int16_t weldIDtop = 0, weldIDbot = 0, flangeIDtop = 0, flangeIDbot = 0;
  int16_t MatId = 0;
  float thickness = 0, outdiamtop = 0, outdiambot = 0;
  float Length = 0;
  int16_t numofsides = 0;  // 0 draws 30 sides
  std::string sectionname;

  std::string ToStringTitle(std::ostream* out) const;
  // name,sides,length,bottom diameter,top diameter,thickness,material,flanges,welds, //
  std::string ToString(std::ostream* out) const;

  int16_t RefreshCoord(const TowerModel& model);
  // The cache with the section's colour and the tag "TOWER".
  int16_t GetCoord(std::vector<Face3D>& faces) const;
  // The outer then the inner side faces; none when no joint carries the section's name.
  int16_t getcoordinates(const TowerModel& model, std::vector<Face3D>& faces) const;

private:
  std::vector<Face3D> faces_;
};
