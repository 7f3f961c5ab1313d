// One ladder: two rails, rungs at a fixed step between them and a safety rail beside them, run
// from its bottom end to its top end; a row of "LADDER GEOMETRY" (or of its offset twin, two rows
// a ladder).
#pragma once

#include "geometry_records.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TowerModel;

class clsladderGeometry {
public:
  float toplegoffset = 0, toplegazim = 0, topfaceoffset = 0, topfaceazim = 0;
  float botlegoffset = 0, botlegazim = 0, botfaceoffset = 0, botfaceazim = 0;
  bool isByOffset = false;
  bool isShowMaterial = false;
  bool isTopLocked = false, isBotLocked = false;
  int32_t Color = 0;
  bool isHidden = false;
  bool Selected = false;
  std::string COMMENT;
  std::string units;  // "I": width and step in inches, else millimetres
  int16_t matsafrail = 0, matrung = 0, matrail = 0;  // 0 or less: no such part
  float orient = 0;  // azimuth of the width direction; its absolute value is used
  float topazim = 0, botazim = 0;
  float topdist = 0, botdist = 0;  // a negative botdist: the top follows the tower face
  float stepdist = 0, rugwidth = 0;
  float TopElev = 10, botelev = 0;

  float GetAzimuth() const { return topazim; }
  float GetRadius() const { return topdist; }
  float GetElevation() const { return TopElev; }

  std::string ToStringTitle(std::ostream* out) const;
  // bottom,top,width,step,bottom distance,azimuth,top distance,azimuth,orientation,materials, //
  std::string ToString(std::ostream* out) const;

  int16_t RefreshCoord(const TowerModel& model);
  // Every face cut to the elevation band; faces left without edges are dropped.
  int16_t GetCoord(std::vector<Face3D>& faces, float minElev, float maxElev) const;
  // Rails, safety rail and rungs from the top down, appended to faces; the polar ends become
  // those drawn. Fails (to the caller) on a missing section or more rungs than 32767.
  void getcoordinates(const TowerModel& model, std::vector<Face3D>& faces);
  bool isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
             int32_t dispcoord) const;
  // Moves the ends that are not locked.
  void translate(const TowerModel& model, float x, float y, float z, double viewrotangle);
  // The polar ends as they are drawn, the faces left alone: a top that follows the face derived
  // from the bottom, offset ends turned polar.
  void resolveEnds(const TowerModel& model);

private:
  std::vector<Face3D> faces_;
};
