// One torsion resistor: a row of "DESCRIPTION OF OUTRIGGER". Its members are laid out at every
// face build from the face width and the guys at its guy elevation, in the mast's own frame.
#pragma once

#include "geometry_records.h"
#include "material_types.h"
#include "outrigger_members.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class TowerModel;

class clsOutrigger {
public:
  std::string COMMENT;
  bool Selected = false;
  bool isShowMaterial = false;
  bool isHidden = false;
  int32_t Color = 0;
  std::shared_ptr<clsMaterialTypes> uppermaterial = std::make_shared<clsMaterialTypes>();
  std::shared_ptr<clsMaterialTypes> lowermaterial = std::make_shared<clsMaterialTypes>();
  std::string units;
  int16_t lowermatID = 0, uppermatID = 0;
  float lowerelevation = 0, upperelevation = 0, guyelevation = 0;

  std::string ToStringTitle(std::ostream* out) const;
  // guy elevation,upper,lower,upper id,lower id, //
  std::string ToString(std::ostream* out) const;

  int16_t RefreshCoord(const TowerModel& model);
  int16_t GetCoord(std::vector<Face3D>& faces) const;
  // A list of more than one member replaces the member list until the next face build.
  int16_t SetOutrigMembers(const std::vector<OutrigMemberRec>& members);
  int16_t getcoordinates(const TowerModel& model, std::vector<Face3D>& faces);
  // Each face is tested alone: a point between two members misses.
  bool isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
             int32_t dispcoord) const;

private:
  std::vector<OutrigMemberRec> members_;
  std::vector<Face3D> faces_;
};
