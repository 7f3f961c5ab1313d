// The face and leg offsets of a position on the model's lattice tower and its polar form, with the
// tower azimuth, the leg count and the face width that the lattice sections give at the elevation.
#pragma once

class TowerModel;

namespace TowerOffsets {

struct Offsets {
  float faceazim = 0, faceoffset = 0, legazim = 0, legoffset = 0;
};

// Distance and azimuth of the offsets at the elevation.
void ToPolar(const TowerModel& model, float elevation, const Offsets& offsets, float& distance,
             float& azimuth);
// The offsets of the polar position at the elevation.
void FromPolar(const TowerModel& model, float elevation, float distance, float azimuth,
               Offsets& offsets);
// The same, into the four offset fields of an object's end.
void FromPolar(const TowerModel& model, float elevation, float distance, float azimuth,
               float& faceazim, float& faceoffset, float& legazim, float& legoffset);

// The top end of a run that follows the tower face: the bottom end's offsets from its face,
// restated for the face width at the top elevation (the leg count is the bottom's).
void FollowFace(const TowerModel& model, float botElev, float topElev, float botdist,
                float botazim, float& topdist, float& topazim);

}  // namespace TowerOffsets
