// One microwave dish: a row of "MICROWAVE PARABOLIC ANTENNAS" (or its offset twin), a dish of a
// type code and size at a position, pointing to an azimuth.
#pragma once

#include "geometry_records.h"
#include "tower_offsets.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TowerModel;

class clsMicrowave {
public:
  bool isByOffset = false;
  std::string units;
  bool isShowMaterial = false;  // stored only
  int32_t Color = 0;
  bool isHidden = false;
  bool Selected = false;
  std::string COMMENT;
  float polarradius = 0;
  float polarazimuth = 180;
  float shielding = 0;
  float legoffset = 0, legazim = 0, faceoffset = 0, faceazim = 0;
  float antennaSize = 1.2192f;
  float antennaazim = 0;
  float elevation = 1;
  std::string AntennaType = "HP";

  // The dish kind named in an imported file; sets the type code too ("UNKNOWN" for other names).
  const std::string& risaantennatype() const { return risaAntennaType_; }
  void risaantennatype(std::string_view text);

  float GetAzimuth() const { return polarazimuth; }
  float GetRadius() const { return polarradius; }
  float GetElevation() const { return elevation; }

  std::string ToStringTitle(std::ostream* out) const;
  // type,elevation,pointing azimuth,size,radius,azimuth,shielding //
  std::string ToString(std::ostream* out) const;

  int16_t RefreshCoord(const TowerModel& model);
  // A dish outside minElev..maxElev hands out no faces.
  int16_t GetCoord(std::vector<Face3D>& faces, float minElev, float maxElev) const;
  // The dish turned to its azimuth at its position; a type without a shape is one point.
  int16_t getcoordinates(const TowerModel& model, std::vector<Face3D>& faces);
  bool isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
             int32_t dispcoord) const;
  void translate(const TowerModel& model, float x, float y, float z, double viewrotangle);

private:
  std::string risaAntennaType_;
  std::vector<Face3D> faces_;
};
