#pragma once
// Azimuth arithmetic of the loading-file store and the output readers, in degrees.

#include <algorithm>
#include <cmath>

namespace ladrix {

// The steps of turning an azimuth relative to the tower into a true azimuth; the callers trace them.
struct TrueAzimuth {
  float sum;      // |azimuth| plus the tower's true azimuth
  float wrapped;  // the sum less 360 once when above 360, 360 itself taken as 0
  float value;    // wrapped, negative for a negative azimuth
};

inline TrueAzimuth convertToTrueAzim(float azimuth, float towerAzimuth) {
  TrueAzimuth t{};
  t.sum = std::fabs(azimuth) + towerAzimuth;
  t.wrapped = t.sum;
  if (t.wrapped > 360) t.wrapped -= 360;
  if (t.wrapped == 360) t.wrapped = 0;
  t.value = azimuth < 0 ? -t.wrapped : t.wrapped;
  return t;
}

// The conversion as the output readers trace it: trace takes the parts of one log line.
template <class Trace> float tracedTrueAzim(float azimuth, float towerAzimuth, Trace&& trace) {
  const TrueAzimuth t = convertToTrueAzim(azimuth, towerAzimuth);
  trace("azimuth = ", azimuth, "m_truazim = ", towerAzimuth, "temp = ", t.sum);
  trace("temp = ", t.value);
  return t.value;
}

// The azimuth, 0 to below 360, of a vector of components (a, b) and length c; 0 for a length of 0.
inline float xyToAzim(float a, float b, float c) {
  if (c == 0) return 0;
  // Rounding can carry the ratio just past 1, where asin has no value.
  float d = static_cast<float>(std::asin(std::clamp(static_cast<double>(b / c), -1.0, 1.0)) * 57.29578);
  d = a >= 0 ? d + 360 : 360 - d;
  if (d >= 360) d -= 360;
  return d;
}

}  // namespace ladrix
