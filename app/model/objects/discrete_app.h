// One discrete appurtenance: a row of "DISCRETE APPURTENANCES" (or its offset twin), a straight
// member of a length and section at a position, turned by its plan and vertical orientations.
#pragma once

#include "geometry_records.h"
#include "tower_offsets.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TowerModel;

class clsDiscreteApp {
public:
  bool isByOffset = false;  // distance and azimuth follow from the offsets
  bool isCenter = false;    // the position is the centre point, else the end point
  bool isShowMaterial = false;
  bool isHidden = false;
  int32_t Color = 0;
  bool Selected = false;
  int16_t groupid = 0;
  std::string elementtype;
  int16_t elementid = 0;
  std::string COMMENT;
  int16_t numofElem = 1;
  float rollorient = 0;
  float vertorient = 0;
  float legoffset = 0, legazim = 0, faceoffset = 0, faceazim = 0;
  float azimuth = 0;
  float distance = 0;
  float Length = 1.0f;
  std::string MatId = "0";  // a material number, or a reference ("#MT12", "#PA3") as the table holds it
  float elevation = 0;

  // Above 360 less one turn, then below 0 plus one turn.
  float hororient() const { return hororient_; }
  void hororient(float degrees);

  // The material type that MatId names: its number, also behind "#MT"; 0 (no section) for any
  // other reference or an empty cell.
  int16_t materialNumber() const;

  float GetAzimuth() const { return azimuth; }
  float GetRadius() const { return distance; }
  float GetElevation() const { return elevation; }

  std::string ToStringTitle(std::ostream* out) const;
  // elevation,material,length,distance,azimuth,plan,vertical,roll, //
  std::string ToString(std::ostream* out) const;

  int16_t RefreshCoord(const TowerModel& model);
  // With minElev not 0 an appurtenance outside minElev..maxElev hands out no faces.
  int16_t GetCoord(std::vector<Face3D>& faces, float minElev, float maxElev) const;
  // The member solid of its section when shown, else (or with asLine) its axis as a line.
  int16_t getcoordinates(const TowerModel& model, std::vector<Face3D>& faces, bool asLine);
  Line3D getMidLine() const;
  bool isHit(const TowerModel& model, float ptX, float ptY, float viewRotAnglY, int32_t dispcoord,
             float viewRotAnglX) const;
  void translate(const TowerModel& model, float x, float y, float z, double viewrotangle);
  // Turns the appurtenance about the pivot (degrees: about z, then x, then y).
  void rotate(const TowerModel& model, const Point3D& pivot, float angleX, float angleY,
              float angleZ);

private:
  TowerOffsets::Offsets offsets() const;
  void setOffsets(const TowerOffsets::Offsets& o);
  void resolvePosition(const TowerModel& model);

  float hororient_ = 0;
  std::vector<Face3D> faces_;
};
