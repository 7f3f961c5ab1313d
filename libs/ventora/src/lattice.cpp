// Lattice force coefficients, wind direction factors and the reduction factor of round members.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "interpolation.h"
#include "ventora.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

int32_t check_solidity(float eps) {
  if (eps < 0) return -1;
  if (eps > 1) return 1;
  return 0;
}

int32_t check_section(int32_t legs, float eps) {
  if (const int32_t status = check_solidity(eps)) return status;
  if (legs < 3) return 2;
  if (legs > 4) return 5;
  return 0;
}

// Cf = a eps^2 + b eps + c for triangular and square sections.
struct Quadratic {
  float a, b, c;
};
constexpr Quadratic kCf[] = {{3.4f, -4.7f, 3.4f}, {4.0f, -5.9f, 4.0f}};

// sin^2 of an angle in degrees, the sine rounded to single before squaring.
double sine_squared(double degrees) {
  const double s = float(std::sin(degrees * kRadiansPerDegree));
  return s * s;
}

// The azimuth's floating remainder modulo 360, keeping its sign. An azimuth that is not a finite number
// has no direction and counts as 0, so that no sector or angle is taken from a NaN.
double azimuth_remainder(float azimuth) {
  const double a = std::fmod(double(azimuth), 360.0);
  return std::isfinite(a) ? a : 0.0;
}

// Subcritical and supercritical reduction factors of round members.
struct RoundReduction {
  double sub, sup;
};

RoundReduction round_reduction(float eps) {
  const double e = eps;
  const double e2 = float(e * e);
  const double e3 = float(e * e * e);
  return {std::min(0.57f - 0.14f * e + 0.86f * e2 - 0.24f * e3, 1.0), 0.36f + 0.26f * e + 0.97f * e2 - 0.63f * e3};
}

// Flow parameter bounds between which the reduction blends from subcritical to supercritical.
struct FlowBounds {
  float lower, upper;
  double inverse_span;
};
constexpr FlowBounds kTia222G{32, 64, 0.03125f};
constexpr FlowBounds kTia222H{39, 78, 0.025641026f};
constexpr FlowBounds kS37{3.25f, 6.5f, 1 / 3.25};

double blend(const RoundReduction& R, float C, const FlowBounds& b) {
  if (C <= b.lower) return R.sub;
  if (C >= b.upper) return R.sup;
  return R.sub + (R.sup - R.sub) * (double(C) - b.lower) * b.inverse_span;
}

// r up to 0.1 leaves the blend, above 0.1 up to 0.2 raises it, above 0.2 imposes the subcritical value.
int32_t reduction_with_ratio(float C, float eps, float r, const FlowBounds& bounds, float* Rr) {
  if (const int32_t status = check_solidity(eps)) return status;
  const RoundReduction R = round_reduction(eps);
  *Rr = float(r > 0.2f ? R.sub : blend(R, C, bounds) * ventora::subcritical_ratio_factor(r));
  return 0;
}

}  // namespace

extern "C" {

int32_t calc_Cf_latticed(int32_t legs, float eps, float* Cf) {
  if (const int32_t status = check_section(legs, eps)) return status;
  const Quadratic& q = kCf[legs - 3];
  const double e = eps;
  *Cf = float(q.a * e * e + q.b * e + q.c);
  return 0;
}

int32_t lookup_26(int32_t legs, float azimuth, float eps, float* Df, float* Dr) {
  if (const int32_t status = check_section(legs, eps)) return status;
  double a = azimuth_remainder(azimuth);
  if (a < 0) a += 360;
  double df = 1.0, dr = 1.0;
  if (legs == 3) {
    // n counts the nearest multiple of 30 degrees: face normals are multiples of 4, edges even.
    const int n = int((a - 15) / 30 + 1);
    if (n % 4 == 0)
      df = 0.80f;
    else if (n % 2 != 0)
      df = 0.85f;
  } else if (int((a - 22.5) / 45 + 1) % 2 != 0) {
    // Wind on the diagonal of a square section.
    df = dr = std::min(1 + 0.75f * double(eps), double(1.2f));
  }
  *Df = float(df);
  *Dr = float(dr);
  return 0;
}

int32_t calc_Kdf_Kdr(int32_t legs, float azimuth, float eps, int32_t* reduced_angle, float* Kdf, float* Kdr) {
  if (const int32_t status = check_section(legs, eps)) return status;
  const double a = azimuth_remainder(azimuth);
  int32_t theta;
  double kdf, kdr = 1.0;
  if (legs == 4) {
    // Sectors of 90 degrees centred on the face normals; 0 or less, and above 315, fall in the first.
    const int sector = a > 45 && a <= 315 ? int(std::ceil((a - 45) / 90)) + 1 : 1;
    theta = int32_t(a - 90 * (sector - 1));
    const double e = eps > 0.2f && eps <= 0.5f ? double(eps) : eps > 0.5f && eps <= 0.8f ? 1 - double(eps) : 0.2f;
    const double w = sine_squared(2.0 * theta);
    kdf = 1 + 0.55f * e * w;
    kdr = 1 + 0.8f * e * w;
  } else {
    const int sector = a >= 0 && a <= 120 ? 1 : a > 120 && a <= 240 ? 2 : 3;
    theta = int32_t(a - (120 * (sector - 1) + 60));
    kdf = 1 - 0.1f * sine_squared(1.5 * theta);
  }
  *reduced_angle = theta;
  *Kdf = float(kdf);
  *Kdr = float(kdr);
  return 0;
}

int32_t calc_C(float f1, float f2, float f3, float V, float D, float* C) {
  const double p = float(double(f1) * f2 * f3);
  if (p < 0) return -10;
  if (f3 <= 0) return -3;
  if (V < 0) return -4;
  if (D <= 0) return -5;
  *C = float(std::sqrt(p) * V * D);
  return 0;
}

// One function under both names: the flow parameter is the same in both revisions.
int32_t calc_222H_C(float f1, float f2, float f3, float V, float D, float* C) __attribute__((alias("calc_C")));

int32_t calc_Rr(float C, float eps, float r, float* Rr) { return reduction_with_ratio(C, eps, r, kTia222G, Rr); }

int32_t calc_222H_Rr(float C, float eps, float r, float* Rr) { return reduction_with_ratio(C, eps, r, kTia222H, Rr); }

int32_t calc_S37_Rr(float C, float eps, float* Rr) {
  if (const int32_t status = check_solidity(eps)) return status;
  *Rr = float(blend(round_reduction(eps), C, kS37));
  return 0;
}

}  // extern "C"
