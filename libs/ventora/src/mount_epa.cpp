// Effective projected areas of antenna mounts.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "ventora.h"

namespace {

// Member weights: the force coefficients of round and flat members at an aspect ratio of 25.
constexpr float kRoundWeight = 1.2f;
constexpr float kFlatWeight = 2.0f;

// Ten units of round area and five of flat weigh 1.2 * 10 + 2.0 * 5 = 22.
double weighted_area(double round, double flat) { return kRoundWeight * round + kFlatWeight * flat; }

// Sums a caller's list of areas; false at the first negative area. Sum is float where the result depends
// on accumulating in single precision.
template <typename Sum>
bool add_areas(const float* areas, int32_t count, Sum& sum) {
  // A count of zero or less reads nothing, so sum keeps its starting value.
  for (int32_t i = 0; i < count; ++i) {
    if (areas[i] < 0) return false;
    // The addition runs in double and is then rounded to Sum, so a float Sum loses digits after
    // each element and the order of the list can matter.
    sum = Sum(sum + double(areas[i]));
  }
  return true;
}

}  // namespace

extern "C" {

// Ca is written only on success. The kind is looked at after the areas, so an unknown kind with a
// ratio above 1 returns 4, not 5.
int32_t calc_Cas(int32_t kind, float Around, float Aflat, float Ag, float* Ca) {
  if (Ag <= 0) return 1;
  if (Around < 0) return 2;
  if (Aflat < 0) return 3;
  const float e = float((double(Around) + Aflat) / Ag);
  if (e > 1) return 4;
  if (kind == 1) {
    // The power is taken only up to 0.6, where open is zero or more; a negative base with exponent
    // 1.8 would give NaN. Above that the square serves: e = 1 gives 1.58 + 2.63 * 0.16 = 2.0008.
    const double open = 0.6f - double(e);
    const double square = float(open);
    *Ca = float(e <= 0.6f ? 1.58f + 1.05f * std::pow(open, double(1.8f)) : 1.58f + 2.63f * square * square);
    return 0;
  }
  if (kind != 2 && kind != 3) return 5;
  float cf;
  // Kinds 2 and 3 become 3 and 4 legs. For kind 3 at e = 0.2 the result is 4 * 0.04 - 5.9 * 0.2 +
  // 4 = 2.98.
  const int32_t status = calc_Cf_latticed(kind + 1, e, &cf);
  if (status > 0) return status + 100;
  if (status < 0) return status;
  *Ca = cf;
  return 0;
}

// The first pair of lists sets the solidity, and through calc_Cas the coefficient; the second pair
// counts in neither. EPAn stays as it was on a non-zero return, and a status from calc_Cas comes
// back raised by 100, so a ratio above 1 is 104.
int32_t calc_EPAn_MF(int32_t kind, float Ag, const float* round, const float* flat, int32_t count_round,
                     int32_t count_flat, const float* round2, const float* flat2, int32_t count_round2,
                     int32_t count_flat2, float* EPAn) {
  if (Ag <= 0) return 7;
  float SR = 0, SF = 0;
  if (!add_areas(round, count_round, SR)) return 1;
  if (!add_areas(flat, count_flat, SF)) return 2;
  float Ca;
  if (const int32_t status = calc_Cas(kind, SR, SF, Ag, &Ca)) return status + 100;
  // The round members' area is reduced by 0.6 + 0.4 e^2.
  const double e = (double(SR) + SF) / Ag;
  // With Ag = 10, SR = SF = 1 and kind 3, e is 0.2, the round area counts 0.616 and E1 is 2.98 *
  // 1.616 = 4.816.
  const double E1 = float(Ca * (SF + SR * (0.6f + 0.4f * e * e)));
  float S2R = 0, S2F = 0;
  if (!add_areas(round2, count_round2, S2R)) return 4;
  if (!add_areas(flat2, count_flat2, S2F)) return 5;
  // The second pair of lists adds half its weighted area.
  *EPAn = float(E1 + 0.5 * weighted_area(S2R, S2F));
  return 0;
}

// The largest member of B counts in full and the rest of both lists by half. A flat 2 in A with a
// round 3 and a flat 1 in B gives 3.6 + 0.5 * (4 + 5.6 - 3.6) = 6.6. EPAt is cleared first, so a
// refusal leaves 0.
int32_t calc_EPAt_MF(int32_t, const float* areasA, const int32_t* flatA, int32_t countA, const float* areasB,
                     const int32_t* flatB, int32_t countB, float* EPAt) {
  *EPAt = 0;
  const auto weight = [](int32_t flat) { return double(flat != 0 ? kFlatWeight : kRoundWeight); };
  double SA = 0, SB = 0;
  for (int32_t i = 0; i < countA; ++i) {
    if (areasA[i] < 0) return 1;
    SA += weight(flatA[i]) * areasA[i];
  }
  // The largest member of B; of two equal ones a flat member flagged exactly 1 wins over a round one.
  float largest = 0;
  int32_t largest_flag = 0;
  for (int32_t i = 0; i < countB; ++i) {
    // Zero is refused here though list A accepts it. The first member therefore exceeds the
    // starting 0 and sets both largest and its flag.
    if (areasB[i] <= 0) return 2;
    if (areasB[i] > largest || (areasB[i] == largest && largest_flag == 0 && flatB[i] == 1)) {
      largest = areasB[i];
      largest_flag = flatB[i];
    }
    SB += weight(flatB[i]) * areasB[i];
  }
  const double Mw = countB > 0 ? largest * weight(largest_flag) : 0.0;
  *EPAt = float(Mw + 0.5 * (SA + SB - Mw));
  return 0;
}

// The fraction is checked even when use_fraction is 0, so it must lie above 0 and up to 1 in
// either case.
int32_t calc_EPAa(float EPAt, float EPAn, float azimuth1, float azimuth2, float fraction, uint8_t use_fraction,
                  float* EPAa) {
  if (EPAn < 0) return 1;
  if (EPAt < 0) return 2;
  if (fraction > 1) return 3;
  if (fraction <= 0) return 4;
  // Angle between the two directions as lines, 0 to 90 degrees.
  const double d = std::fmod(std::abs(double(azimuth2) - azimuth1), 180.0);
  // Azimuths 10 and 350 differ by 340, which leaves 160 and folds to 20 degrees. At 0 the result
  // rests on EPAn alone, at 90 on EPAt.
  const double theta = float(std::min(d, 180 - d)) * (std::numbers::pi / 180);
  const double s = float(std::sin(theta));
  const double c = float(std::cos(theta));
  const double k = use_fraction ? 1 - double(fraction) : 1.0;
  *EPAa = float(k * (EPAt * s * s + EPAn * c * c));
  return 0;
}

int32_t calc_EPAa_LPP(int32_t kind, const float* round, const float* flat, int32_t count_round, int32_t count_flat,
                      float* EPAa) {
  double SR = 0, SF = 0;
  if (!add_areas(round, count_round, SR)) return 1;
  if (!add_areas(flat, count_flat, SF)) return 2;
  const double S = weighted_area(SR, SF);
  *EPAa = float(S);
  // EPAa already holds the unreduced sum here, and an unknown kind returns 3 with that sum left in
  // it.
  if (kind == 1)
    *EPAa = float(0.67f * S);
  else if (kind == 2)
    *EPAa = float(0.75f * S);
  else
    return 3;
  return 0;
}

int32_t calc_EPAa_SCRP(float factor, const float* round1, const float* flat1, int32_t count_round1,
                       int32_t count_flat1, const float* round2, const float* flat2, int32_t count_round2,
                       int32_t count_flat2, float* EPAa) {
  if (factor < 0) return 7;
  double R1 = 0, F1 = 0, R2 = 0, F2 = 0;
  if (!add_areas(round1, count_round1, R1)) return 1;
  if (!add_areas(flat1, count_flat1, F1)) return 2;
  if (!add_areas(round2, count_round2, R2)) return 3;
  if (!add_areas(flat2, count_flat2, F2)) return 4;
  *EPAa = float(1.75f * double(factor) * weighted_area(R1, F1) + 0.5 * weighted_area(R2, F2));
  return 0;
}

// Per member, the result is half the weighted area and f1 and f2 are ignored. Otherwise f1 scales
// the area, and f2 acts on round members only.
int32_t calc_EPAa_SLP_El(float area, uint8_t per_member, uint8_t is_round, float, float f1, float f2, float* EPAa) {
  if (area < 0) return 1;
  if (per_member)
    *EPAa = float(0.5 * float(double(is_round ? kRoundWeight : kFlatWeight) * area));
  else
    *EPAa = float(is_round ? double(f1) * area * f2 : double(f1) * area);
  return 0;
}

int32_t calc_EPAa_GA(const float* a, const float* b, const float* w, int32_t count, float* sum_aw, float* sum_bw) {
  *sum_aw = 0;
  *sum_bw = 0;
  for (int32_t i = 0; i < count; ++i) {
    // Tested inside the loop, so a null w is accepted when count is zero; otherwise both sums are
    // 0 on return.
    if (w == nullptr) return 3;
    *sum_aw = float(*sum_aw + double(a[i]) * w[i]);
    *sum_bw = float(*sum_bw + double(w[i]) * b[i]);
  }
  return 0;
}

}  // extern "C"
