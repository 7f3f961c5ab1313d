// Conversions between the polar position of an appurtenance (azimuth, distance from the tower
// centre) and its face position (face, offset in front of it, leg and offset along the face) on
// three- and four-legged towers and round poles. Azimuths are degrees clockwise from north.
#pragma once

#include <cstdint>

namespace CommonFunctions {

// The face (1 to the leg count) and the leg sector of a tower-relative azimuth; 0 for other leg
// counts or azimuths outside 0 to 360.
int16_t GetFaceIndexOfAzimuth(float azimuth, int16_t legs);
int16_t GetLegIndexOfAzimuth(float azimuth, int16_t legs);

// The face position of a true polar position on a tower whose own north lies at the orientation
// azimuth; on a round pole (tower type 3) the face azimuth is the arc length along the surface from
// the tower's north, the face offset the distance from the surface, and the leg outputs stay.
void ConvPolarToFaceOffset(double orientation, int16_t towerType, float distance, float azimuth,
                           int16_t legs, float faceWidth, float& faceAzimuth, float& faceOffset,
                           float& legAzimuth, float& legOffset);

// The inverse. For three legs a leg that is not one of the face's two legs leaves the azimuth as
// passed in (plus the orientation).
void ConvFaceOffsetToPolar(double orientation, int16_t towerType, float faceAzimuth,
                           float faceOffset, float legAzimuth, float legOffset, int16_t legs,
                           float faceWidth, float& distance, float& azimuth);

// Carries a tower-relative polar position from the elevation of face width w1 to that of w2,
// keeping its distance in front of the face, and gives its face position there.
void ConvPolarToLegOffset(float w1, float w2, float distance, float azimuth, int16_t legs,
                          float& faceAzimuth, float& faceOffset, float& legAzimuth,
                          float& legOffset);

}  // namespace CommonFunctions
