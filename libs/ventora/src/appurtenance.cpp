// Force coefficients of discrete appurtenances by aspect ratio.
#include <cmath>

#include "interpolation.h"
#include "ventora.h"

namespace {

using ventora::interp_linear;

// Values at an aspect ratio of 2.5 or less, of 7, and of the upper bound or more.
struct AspectTriple {
  double low, mid, high;
};

// a / C^b
struct PowerLaw {
  float a, b;
  double at(double C) const { return a / std::pow(C, double(b)); }
};

// Round appurtenances: subcritical below the lower flow bound, supercritical above the upper one, and a
// power law of C between them.
struct RoundValues {
  float lower, upper;
  AspectTriple subcritical;
  PowerLaw transitional[3];
  AspectTriple supercritical;

  AspectTriple at(float C, bool subcritical_flow) const {
    if (subcritical_flow || C < lower) return subcritical;
    if (C > upper) return supercritical;
    return {transitional[0].at(C), transitional[1].at(C), transitional[2].at(C)};
  }
};

constexpr AspectTriple kFlat{1.2f, 1.4f, 2.0f};
constexpr RoundValues kRoundTia222G{32, 64, {0.7f, 0.8f, 1.2f}, {{3.76f, 0.485f}, {3.37f, 0.415f}, {38.4f, 1}},
                                    {0.5f, 0.6f, 0.6f}};
constexpr RoundValues kRoundTia222H{39, 78, {0.7f, 0.8f, 1.2f}, {{4.14f, 0.485f}, {3.66f, 0.415f}, {46.8f, 1}},
                                    {0.5f, 0.6f, 0.6f}};
constexpr RoundValues kRoundS37{3.25f, 6.5f, {0.7f, 0.8f, 1.2f}, {{1.47f, 0.63f}, {1.72f, 0.65f}, {5.65f, 1.3f}},
                                {0.45f, 0.5f, 0.5f}};

// Flat sections of the 2018 S37 table: row A for d1 / d2 of 1 or more, row B for d2 / d1 of 2 or more,
// one pair for a selector of 0 or less and one for a positive selector.
struct FlatRows {
  AspectTriple a, b;
};
constexpr FlatRows kFlatS37_18[] = {
    {{1.2f, 1.4f, 2.0f}, {0.9f, 1.05f, 1.5f}},
    {{0.9f, 1.05f, 1.5f}, {0.7f, 0.8f, 1.15f}},
};

AspectTriple flat_by_section(float sel, float d1, float d2) {
  const FlatRows& rows = kFlatS37_18[sel > 0 ? 1 : 0];
  // A dimension that is not positive gives no shape to go by: take the square-section row.
  if (d1 <= 0 || d2 <= 0 || double(d1) / d2 >= 1) return rows.a;
  const double t = double(d2) / d1;
  if (t >= 2) return rows.b;
  return {interp_linear(1, 2, rows.a.low, rows.b.low, t), interp_linear(1, 2, rows.a.mid, rows.b.mid, t),
          interp_linear(1, 2, rows.a.high, rows.b.high, t)};
}

// The steps every table shares. r only acts on round appurtenances: above 0.2 (against 0.2 in double) it
// imposes the subcritical values, above 0.1 up to 0.2 it raises the coefficient.
int32_t aspect_coefficient(int32_t kind, float len, float wid, const AspectTriple& flat, const RoundValues& round,
                           float C, float r, bool subcritical, int32_t edition, float* Ca) {
  if (wid <= 0) return 1;
  if (len <= 0) return 2;
  *Ca = 0;
  AspectTriple t;
  if (kind == 1)
    t = flat;
  else if (kind == 2)
    t = round.at(C, subcritical || double(r) > 0.2);
  else
    return 3;
  double ca = ventora::interp_aspect(double(len) / wid, t.low, t.mid, t.high, edition);
  if (kind == 2) ca *= ventora::subcritical_ratio_factor(r);
  *Ca = float(ca);
  return 0;
}

}  // namespace

extern "C" {

int32_t lookup_28(int32_t kind, float len, float wid, float C, float r, uint8_t subcritical, float* Ca) {
  return aspect_coefficient(kind, len, wid, kFlat, kRoundTia222G, C, r, subcritical, 1, Ca);
}

int32_t lookup_222H_29(int32_t kind, float len, float wid, float C, float r, uint8_t subcritical, float* Ca) {
  return aspect_coefficient(kind, len, wid, kFlat, kRoundTia222H, C, r, subcritical, 1, Ca);
}

int32_t lookup_S37_13_2(int32_t kind, float len, float wid, float C, uint8_t subcritical, float* Ca) {
  return aspect_coefficient(kind, len, wid, kFlat, kRoundS37, C, 0, subcritical, 1, Ca);
}

int32_t lookup_S37_18_2(int32_t kind, float sel, float len, float wid, float d1, float d2, float C,
                        uint8_t subcritical, float* Ca) {
  return aspect_coefficient(kind, len, wid, flat_by_section(sel, d1, d2), kRoundS37, C, 0, subcritical, 9, Ca);
}

}  // extern "C"
