#include "tower_offsets.h"

#include "face_position.h"
#include "model_queries.h"
#include "tower_model.h"
#include "vb_rules.h"

namespace TowerOffsets {

namespace {

// The lattice form of the conversions: any tower type but the pole's.
constexpr int16_t kLatticeType = 1;

struct Geometry {
  float azimuth;
  int16_t legs;
  float faceWidth;
};

Geometry At(const TowerModel& model, float elevation) {
  return Geometry{modDataToColeection::getTowerAzimfromCollection(model),
                  VB::CInt(double(modDataToColeection::getNumLegsatElevfromCollection(model, elevation))),
                  modDataToColeection::getFWatElevfromCollection(model, elevation)};
}

}  // namespace

void ToPolar(const TowerModel& model, float elevation, const Offsets& o, float& distance,
             float& azimuth) {
  const Geometry g = At(model, elevation);
  CommonFunctions::ConvFaceOffsetToPolar(g.azimuth, kLatticeType, o.faceazim, o.faceoffset,
                                         o.legazim, o.legoffset, g.legs, g.faceWidth, distance,
                                         azimuth);
}

void FromPolar(const TowerModel& model, float elevation, float distance, float azimuth,
               Offsets& o) {
  const Geometry g = At(model, elevation);
  CommonFunctions::ConvPolarToFaceOffset(g.azimuth, kLatticeType, distance, azimuth, g.legs,
                                         g.faceWidth, o.faceazim, o.faceoffset, o.legazim,
                                         o.legoffset);
}

void FromPolar(const TowerModel& model, float elevation, float distance, float azimuth,
               float& faceazim, float& faceoffset, float& legazim, float& legoffset) {
  Offsets o;
  FromPolar(model, elevation, distance, azimuth, o);
  faceazim = o.faceazim;
  faceoffset = o.faceoffset;
  legazim = o.legazim;
  legoffset = o.legoffset;
}

void FollowFace(const TowerModel& model, float botElev, float topElev, float botdist,
                float botazim, float& topdist, float& topazim) {
  using namespace modDataToColeection;
  const float w1 = getFWatElevfromCollection(model, botElev);
  const float w2 = getFWatElevfromCollection(model, topElev);
  const int16_t legs = VB::CInt(double(getNumLegsatElevfromCollection(model, botElev)));
  Offsets o;
  CommonFunctions::ConvPolarToLegOffset(w1, w2, botdist, botazim, legs, o.faceazim, o.faceoffset,
                                        o.legazim, o.legoffset);
  CommonFunctions::ConvFaceOffsetToPolar(getTowerAzimfromCollection(model), kLatticeType,
                                         o.faceazim, o.faceoffset, o.legazim, o.legoffset, legs,
                                         w2, topdist, topazim);
}

}  // namespace TowerOffsets
