/*
 * Converts a position on a tower between polar form and face form by trigonometry around the face
 * normal. The two conversions that take an orientation remove it first and add it back last, while
 * ConvPolarToLegOffset works in tower-relative angles throughout. Faces and legs are numbered
 * clockwise, and leg n begins face n. Round poles branch off early and use arc length instead of
 * faces.
 */
#include "face_position.h"

#include "math_3d.h"
#include "numeric_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace CommonFunctions {

namespace {

// A negative difference d is taken as 360 - |d|.
float relative(double azimuth, double orientation) {
  // Azimuth 10 with orientation 350 gives -340, hence 20.
  const double d = azimuth - orientation;
  return static_cast<float>(d < 0 ? 360 - std::fabs(d) : d);
}

float withOrientation(double azimuth, double orientation) {
  // One turn comes off only above 360, so 300 + 90 gives 30 while exactly 360 stays 360.
  const double sum = azimuth + orientation;
  return static_cast<float>(sum > 360 ? sum - 360 : sum);
}

double cosDeg(double degrees) { return std::cos(mod3DMath::DegToRad(static_cast<float>(degrees))); }
double sinDeg(double degrees) { return std::sin(mod3DMath::DegToRad(static_cast<float>(degrees))); }

// Face normal of face k, with face 4 of four legs at 360 for the arithmetic.
double faceNormal(int k, int legs) { return legs == 3 ? (2 * k - 1) * 60.0 : 90.0 * k; }

// The face normal as reported: face 4 of four legs at 0.
float reportedNormal(int k, int legs) {
  return static_cast<float>(legs == 4 && k == 4 ? 0 : faceNormal(k, legs));
}

// Azimuth of the leg at the counterclockwise end of face k: 0, 120, 240 for three legs, 45, 135,
// 225, 315 for four.
double firstLeg(int k, int legs) { return legs == 3 ? (k - 1) * 120.0 : (2 * k - 1) * 45.0; }

// The leg at the clockwise end; the last face wraps to leg 1, so its azimuth is written out
// instead of coming out as 360 or 405.
double secondLeg(int k, int legs) {
  if (legs == 3) return k == 3 ? 0 : k * 120.0;
  return k == 4 ? 45 : (2 * k + 1) * 45.0;
}

// Distance from the centre to the middle of a face: width 6 gives 1.732 for three legs and 3 for
// four.
double apothem(double width, int legs) {
  return legs == 3 ? width / (2 * General::SquareRoot(3)) : width / 2;
}

// A negative offset lies between the face's two legs, a positive one outside them.
struct LegPosition {
  double azimuth;
  float offset;
};

// The leg nearer along the face line: the first when y (beyond the first leg) is smaller in
// magnitude than y2 (beyond the second), else the second, also on a tie.
LegPosition nearerLeg(int k, int legs, float y, float y2) {
  if (std::fabs(y2) > std::fabs(y)) return {firstLeg(k, legs), y};
  return {secondLeg(k, legs), y2};
}

}  // namespace

// An upper bound belongs to the face that ends there, so 120 on three legs is face 1. Face 4 of
// four legs straddles north and needs two ranges.
int16_t GetFaceIndexOfAzimuth(float r, int16_t legs) {
  if (legs == 3) {
    if (r >= 0 && r <= 120) return 1;
    if (r > 120 && r <= 240) return 2;
    if (r > 240 && r <= 360) return 3;
  } else if (legs == 4) {
    if (r > 45 && r <= 135) return 1;
    if (r > 135 && r <= 225) return 2;
    if (r > 225 && r <= 315) return 3;
    if ((r > 315 && r <= 360) || (r >= 0 && r <= 45)) return 4;
  }
  return 0;
}

// Sectors reach halfway to the neighbouring legs, so they are shifted against the faces: on three
// legs 100 is leg 2 but face 1.
int16_t GetLegIndexOfAzimuth(float r, int16_t legs) {
  if (legs == 3) {
    if ((r >= 0 && r <= 60) || (r > 300 && r <= 360)) return 1;
    if (r > 60 && r <= 180) return 2;
    if (r > 180 && r <= 300) return 3;
  } else if (legs == 4) {
    if (r >= 0 && r <= 90) return 1;
    if (r > 90 && r <= 180) return 2;
    if (r > 180 && r <= 270) return 3;
    if (r > 270 && r <= 360) return 4;
  }
  return 0;
}

void ConvPolarToFaceOffset(double orientation, int16_t towerType, float distance, float azimuth,
                           int16_t legs, float w, float& faceAzimuth, float& faceOffset,
                           float& legAzimuth, float& legOffset) {
  const float r = relative(azimuth, orientation);
  if (towerType == 3) {
    // w is the pole's diameter here; width 2 and r 90 give an arc of 1.5708.
    faceAzimuth = static_cast<float>(mod3DMath::DegToRad(r) * double(w) / 2);
    faceOffset = static_cast<float>(distance - double(w) / 2);
    return;
  }
  const int k = GetFaceIndexOfAzimuth(r, legs);
  double v = faceNormal(k, legs) - r;
  // The azimuth jumps from 360 to 0 inside face 4; this keeps v signed and within 45 degrees, -10
  // at r 10 and 30 at r 330.
  if (legs == 4 && k == 4) v = r > 270 ? 360.0 - r : -double(r);
  faceOffset = static_cast<float>(distance * cosDeg(v) - apothem(w, legs));
  // Four legs, w 10, distance 20, r 100: v is -10, y -8.47 and y2 -1.53, so the leg at 135 is
  // reported with offset -1.53.
  const auto y = static_cast<float>(distance * sinDeg(v) - double(w) / 2);
  const float y2 = -y - w;
  LegPosition leg = nearerLeg(k, legs, y, y2);
  // On a tie nearerLeg picks the second leg, but four legs take the first here. With a positive
  // width both offsets are then -w/2, so only the azimuth changes.
  if (legs == 4 && std::fabs(y2) == std::fabs(y)) leg.azimuth = firstLeg(k, legs);
  legAzimuth = withOrientation(leg.azimuth, orientation);
  legOffset = leg.offset;
  faceAzimuth = withOrientation(reportedNormal(k, legs), orientation);
}

void ConvFaceOffsetToPolar(double orientation, int16_t towerType, float faceAzimuth,
                           float faceOffset, float legAzimuth, float legOffset, int16_t legs,
                           float w, float& distance, float& azimuth) {
  const float dF = relative(faceAzimuth, orientation);
  const float dL = relative(legAzimuth, orientation);
  if (towerType == 3) {
    distance = static_cast<float>(double(w) / 2 + faceOffset);
    // An arc longer than the pole's circumference goes round more than once; the azimuth stays
    // within 0 to 360 as every other form's does.
    double around = faceAzimuth * 360.0 / (3.14159265358979 * w) + orientation;
    if (around > 360) around -= 360;
    // The finiteness test lets an infinite value pass on instead of becoming NaN in fmod.
    if (around > 360 && std::isfinite(around)) around = std::fmod(around, 360.0);
    azimuth = static_cast<float>(around);
    return;
  }
  // x is measured from the centre square to the face, f from the middle of the face toward the
  // given leg.
  const double x = (legs == 3 ? w * cosDeg(30) / 3 : double(w) / 2) + faceOffset;
  double f = double(w) / 2 + legOffset;
  // f must be positive toward the clockwise leg. The north face arrives as 0, which is below both
  // 45 and 315, so it needs its own test.
  if (legs == 4 && !((dF == 0 && dL == 45) || (dF != 0 && dF <= dL))) f = -f;
  distance = static_cast<float>(General::SquareRoot(f * f + x * x));
  if (legs == 3) {
    // The centre has no direction; 0 is returned without the orientation.
    if (VB::Round(distance, 4) == 0) {
      azimuth = 0;
      return;
    }
    double t;
    if (x == 0)
      t = f > 0 ? 90 : -90;
    else
      t = VB::Round(mod3DMath::RadToDeg(static_cast<float>(std::atan(f / x))), 4);
    const int i = GetLegIndexOfAzimuth(dL, legs);
    const int k = GetFaceIndexOfAzimuth(dF, legs);
    const double normal = faceNormal(k, legs);
    // Width 6, face 60, leg 120 and both offsets 0 give f 3, x 1.732, t 60 and azimuth 120, the
    // leg itself.
    const bool first = i == k;
    const bool second = (i == 2 && k == 1) || (i == 3 && k == 2) || (i == 1 && k == 3);
    double a = azimuth;  // a leg of another face leaves the azimuth passed in
    if (first || second) {
      a = first ? normal - t : normal + t;
      if (a < 0) a = 360 - std::fabs(a);
      if (a > 360) a -= 360;
    }
    azimuth = withOrientation(a, orientation);
    return;
  }
  const double m =
      distance == 0 ? 0 : mod3DMath::RadToDeg(static_cast<float>(modFunctions::ArcSin(f / distance)));
  float a = static_cast<float>(dF + m);
  if (a < 0) a += 360;
  azimuth = withOrientation(a, orientation);
}

void ConvPolarToLegOffset(float w1, float w2, float distance, float azimuth, int16_t legs,
                          float& faceAzimuth, float& faceOffset, float& legAzimuth,
                          float& legOffset) {
  const int k = GetFaceIndexOfAzimuth(azimuth, legs);
  const double v = faceNormal(k, legs) - azimuth;
  const double a = apothem(w1, legs), b = apothem(w2, legs);
  const double c = cosDeg(v);
  // a/c and b/c are where the ray at this azimuth meets the two face lines. Four legs, widths 10
  // and 6, azimuth 90, distance 8: r2 is 6 and the face offset 3 at both elevations.
  const double r2 = distance - a / c + b / c;
  faceOffset = static_cast<float>(r2 * c - b);
  const auto y = static_cast<float>(r2 * sinDeg(v) - double(w2) / 2);
  const float y2 = -y - w2;
  faceAzimuth = reportedNormal(k, legs);
  // A tie stays with the second leg here for four legs too, unlike in ConvPolarToFaceOffset.
  const LegPosition leg = nearerLeg(k, legs, y, y2);
  legAzimuth = static_cast<float>(leg.azimuth);
  legOffset = leg.offset;
}

}  // namespace CommonFunctions
