#include "angle_sections.h"

#include <algorithm>
#include <cmath>

namespace modResistancesCalc {

namespace {
constexpr double kPi = 3.14159265358979;
}

bool Angleprop(std::int16_t n, float A, float B, float t, float gap, SectionProperties& props) {
  const double a = A, b = B, th = t;
  const double legs = a + b - th;
  if (legs == 0 || th <= 0) return false;
  const double area = legs * th;
  const double cA = (a * a + th * (b - th)) / (2 * legs);
  const double cB = (b * b + th * (a - th)) / (2 * legs);
  const double ixy = -th * a * b * (a - th) * (b - th) / (4 * legs);
  const double ix = (th * std::pow(a - cA, 3) + b * std::pow(cA, 3) - (b - th) * std::pow(cA - th, 3)) / 3;
  double iy = (th * std::pow(b - cB, 3) + a * std::pow(cB, 3) - (a - th) * std::pow(cB - th, 3)) / 3;
  const double theta = A == B ? 45 * kPi / 180 : 0.5 * std::atan(2 * ixy / (iy - ix));
  const double c = std::cos(theta), s = std::sin(theta), s2 = std::sin(2 * theta);
  double iw = ix * c * c + iy * s * s - ixy * s2;
  double iz = ix * s * s + iy * c * c + ixy * s2;
  if (A < B) std::swap(iw, iz);
  double groupArea = area;
  if (n > 1) {
    const double g = gap == 0 ? 1.5 * th : gap;
    groupArea = n * area;
    iy = n * iy + n * area * std::pow(cB + g / 2, 2);
  }
  if (ix < 0 || iy < 0 || iw < 0 || iz < 0 || area <= 0) return false;
  SectionProperties p;
  p.Area = static_cast<float>(groupArea);
  p.Ix = static_cast<float>(ix);
  p.Iy = static_cast<float>(iy);
  p.I3 = static_cast<float>(iz);
  p.I4 = static_cast<float>(iw);
  p.rx = static_cast<float>(std::sqrt(ix / area));
  p.ry = static_cast<float>(std::sqrt(iy / groupArea));
  p.rz = static_cast<float>(std::sqrt(iz / area));
  p.r4 = static_cast<float>(std::sqrt(iw / area));
  p.rmin = std::min({9999.0f, p.rx, p.ry, p.rz, p.r4});
  p.Centroid = static_cast<float>(cB);
  props = p;
  return true;
}

bool SchiffAngleCenterofGravity(float leg, float t, float& xbar) {
  const double th = t;
  const double bend = th < 0.5 ? 3 * th : 2.5 * th;
  const double outer = leg - bend;
  const double heel = bend - th / 2;
  if (outer + heel == 0) return false;
  const double u = (std::sqrt(6.0) * outer * outer + 2 * heel * heel + 4 * heel * outer) /
                       (4 * std::sqrt(2.0) * (outer + heel)) +
                   th / std::sqrt(2.0);
  xbar = static_cast<float>(u * std::cos(30 * kPi / 180));
  return true;
}

}  // namespace modResistancesCalc
