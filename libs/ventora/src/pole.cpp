// Force coefficients of tubular pole sections by number of sides.
#include <cmath>

#include "interpolation.h"
#include "ventora.h"

namespace {

using ventora::interp_row;

enum class Flow { subcritical, transitional, supercritical };

// Transitional value of an anchor as a function of the flow parameter C.
using Curve = double (*)(double C);

// The values of one section (12, 16 or 18 sides, or round) in each flow range.
struct Anchor {
  Curve transitional;
  float supercritical, subcritical;

  double at(Flow flow, double C) const {
    switch (flow) {
      case Flow::subcritical: return subcritical;
      case Flow::supercritical: return supercritical;
      default: return transitional(C);
    }
  }
};

// Sections of 2 to 7 sides: interpolated up to 2.0 at 180 degrees, or held at the 8-sided value.
enum class FewSides { interpolated, flat };

struct PoleTable {
  float lower, upper;          // flow bounds; transitional up to and including upper
  bool subcritical_at_lower;   // whether C equal to the lower bound is still subcritical
  int32_t round_above;         // more sides than this count as round
  FewSides few_sides;
  Anchor twelve, sixteen, eighteen, round;
};

// The 8-sided value of every table, at 45 degrees.
constexpr double kEightSided = 1.2f;

constexpr PoleTable kPoleTia222G{
    32, 64, false, 18, FewSides::interpolated,
    {[](double C) { return 2.99f / std::pow(C, double(0.263f)); }, 1.0f, 1.2f},
    {[](double C) { return 12.6f / std::pow(C, double(0.678f)); }, 0.75f, 1.2f},
    {[](double C) { return 25.8f / std::pow(C, double(0.885f)); }, 0.65f, 1.2f},
    {[](double C) { return 38.4f / C; }, 0.6f, 1.2f},
};

// 17 and 18 sides take the round row, so the table has no 18-sided anchor.
constexpr PoleTable kEia222F{
    32, 64, false, 16, FewSides::interpolated,
    {[](double C) { return 12.5f / std::pow(C, double(0.6f)); }, 1.03f, 1.2f},
    {[](double C) { return 0.72f + (64 - C) * 0.022321428571428572; }, 0.72f, 1.2f},
    {},
    {[](double C) { return 130.0f / std::pow(C, double(1.3f)); }, 0.59f, 1.2f},
};

// The main table has no row for 2 to 7 sides; they follow the TIA-222-G rule, rising from the 8-sided value
// to 2.0, so that a few-sided section is never taken as less loaded than an 8-sided one.
constexpr PoleTable kPoleTia222H{
    39, 78, true, 18, FewSides::interpolated,
    {[](double C) { return 4.12f / std::pow(C, double(0.337f)); }, 0.95f, 1.2f},
    {[](double C) { return 14.4f / std::pow(C, double(0.678f)); }, 0.75f, 1.2f},
    {[](double C) { return 16.6f / std::pow(C, double(0.717f)); }, 0.73f, 1.2f},
    {[](double C) { return 46.8f / C; }, 0.6f, 1.2f},
};

constexpr PoleTable kTia222HSecond{
    39, 78, true, 18, FewSides::flat,
    {[](double C) { return 7.43f / std::pow(C, double(0.498f)); }, 0.85f, 1.2f},
    {[](double C) { return 17.7f / std::pow(C, double(0.759f)); }, 0.65f, 1.1f},
    {[](double C) { return 20.9f / std::pow(C, double(0.804f)); }, 0.63f, 1.1f},
    {[](double C) { return 124.0f / std::pow(C, double(1.29f)); }, 0.45f, 1.1f},
};

Flow flow_range(const PoleTable& t, float C) {
  if (C < t.lower || (t.subcritical_at_lower && C == t.lower)) return Flow::subcritical;
  return C > t.upper ? Flow::supercritical : Flow::transitional;
}

// The row rule: interpolation on the central angle 360 / n between the anchors of the row.
double pole_coefficient(const PoleTable& t, int32_t n, Flow flow, double C) {
  if (n <= 1 || n > t.round_above) return t.round.at(flow, C);
  const double x = 360.0 / n;
  if (n <= 7) return t.few_sides == FewSides::flat ? kEightSided : interp_row(45, 180, kEightSided, 2.0f, x);
  if (n <= 12) return interp_row(30, 45, t.twelve.at(flow, C), kEightSided, x);
  if (n <= 16) return interp_row(22.5, 30, t.sixteen.at(flow, C), t.twelve.at(flow, C), x);
  return interp_row(20, 22.5, t.eighteen.at(flow, C), t.sixteen.at(flow, C), x);
}

}  // namespace

extern "C" {

void lookup_27(int32_t n, float C, float r, uint8_t subcritical, float* Ca) {
  const Flow flow = r > 0.2f || subcritical ? Flow::subcritical : flow_range(kPoleTia222G, C);
  *Ca = float(pole_coefficient(kPoleTia222G, n, flow, C) * ventora::subcritical_ratio_factor(r));
}

void lookup_222F_tbl1(int32_t n, float C, float, float* Ca) {
  *Ca = float(pole_coefficient(kEia222F, n, flow_range(kEia222F, C), C));
}

void lookup_222H_28(int32_t n, float C, float s, float p, float q, uint8_t subcritical, float* Ca) {
  if (s <= 0) {
    lookup_222H_28b(n, C, s, p, q, subcritical, Ca);
    return;
  }
  // The comparisons with 0.2 mix single and double precision: they decide where a p or q of exactly 0.2f falls.
  const bool forced = p > 0.2f || (double(p) <= 0.2 && double(q) > 0.2) || subcritical;
  double ca = pole_coefficient(kPoleTia222H, n, forced ? Flow::subcritical : flow_range(kPoleTia222H, C), C);
  if (double(p) > 0.2)
    ca *= 1 + 0.3125f * (double(p) - 0.2f);
  else
    ca *= ventora::subcritical_ratio_factor(q);
  *Ca = float(ca);
}

void lookup_222H_28b(int32_t n, float C, float, float, float, uint8_t subcritical, float* Ca) {
  if (subcritical) {
    *Ca = n != 0 && n <= 12 ? 1.2f : 1.1f;
    return;
  }
  *Ca = float(pole_coefficient(kTia222HSecond, n, flow_range(kTia222HSecond, C), C));
}

}  // extern "C"
