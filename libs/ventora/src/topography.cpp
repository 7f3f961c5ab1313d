// Topographic factors: the table method and the three-multiplier method.
#include <algorithm>
#include <cmath>

#include "exposure.h"
#include "ventora.h"

namespace {

// Topographic categories 2 to 4.
struct Category {
  float Kt, f;
};
constexpr Category kCategories[] = {{0.43f, 1.25f}, {0.53f, 2.0f}, {0.72f, 1.5f}};

// Limiting K1 by exposure row (B, C, D) and feature kind 2 to 6.
constexpr float kLimitingK1[3][5] = {
    {0.38f, 0.48f, 0.65f, 0.43f, 0.58f},
    {0.43f, 0.53f, 0.73f, 0.48f, 0.63f},
    {0.48f, 0.58f, 0.78f, 0.53f, 0.68f},
};

// Decay constants of K3 by feature kind 2 to 6.
struct Decay {
  float over_L, over_H;
};
constexpr Decay kK3Decay[] = {{5, 1.25f}, {8, 2.0f}, {6, 1.5f}, {8, 2.0f}, {6, 1.5f}};

// H / L from 0.1 up to 0.25: the slope where the length-based formulas apply.
bool gentle_slope(double r) { return r >= 0.1f && r < 0.25f; }

// The argument checks shared by K2 and K3.
int32_t check_feature(int32_t kind, float L, float H) {
  if (L <= 0) return 2500;
  if (H <= 0) return 2501;
  if (kind == 1) return 2503;
  if (kind < 1 || kind > 6) return 2502;
  return 0;
}

// Kzt = (1 + crest)^2, the sum rounded to single before squaring.
float squared_crest_term(double crest) {
  const double s = float(1 + crest);
  return float(s * s);
}

}  // namespace

extern "C" {

int32_t lookup_25(int32_t category, float* Kt, float* f) {
  if (category == 1) return 2501;
  if (category == 5) return 2505;
  if (category < 2 || category > 4) return 2500;
  *Kt = kCategories[category - 2].Kt;
  *f = kCategories[category - 2].f;
  return 0;
}

int32_t calc_Kzt(float z, float H, char exposure, int32_t category, float* Kzt) {
  if (z <= 0) return -1;
  if (H <= 0) return -2;
  if (category == 1) {
    *Kzt = 1.0f;
    return 0;
  }
  float Kt, f;
  if (const int32_t status = lookup_25(category, &Kt, &f)) return status;
  float zg, alpha, Kzmin, Ke;
  if (const int32_t status = lookup_24(exposure, &zg, &alpha, &Kzmin, &Ke)) return status;
  const double Kh = std::exp(double(f) * z / H);
  *Kzt = squared_crest_term(double(Ke) * Kt / Kh);
  return 0;
}

int32_t lookup_K1(char exposure, int32_t kind, float L, float H, float* K1) {
  if (kind == 1) return 2501;
  if (kind < 1 || kind > 6) return 2500;
  if (L <= 0) return 2503;
  const int row = ventora::exposure_row(exposure);
  if (row < 0) return 2502;
  const double K = kLimitingK1[row][kind - 2];
  const double r = double(H) / L;
  *K1 = float(gentle_slope(r) ? K * 4 * r : K);
  return 0;
}

int32_t lookup_K2(int32_t kind, float L, float H, float x, int32_t side, float* K2) {
  if (const int32_t status = check_feature(kind, L, H)) return status;
  double k2 = 1.0;
  if (gentle_slope(double(H) / L)) {
    if (side == 1)
      k2 = kind == 2 ? 1 - x / (2.0 * L) : 1 - 4.0 * x / (3.0 * L);
    else if (kind != 4 && kind != 6)
      k2 = 1 - 4.0 * x / (3.0 * L);
  } else {
    k2 = side == 1 && kind == 2 ? 1 - x / (8.0 * H) : 1 - x / (3.0 * H);
  }
  // Past the attenuation length the formulas go negative: the crest has no effect left there.
  *K2 = float(std::max(k2, 0.0));
  return 0;
}

int32_t lookup_K3(int32_t kind, float L, float H, float z, float* K3) {
  if (const int32_t status = check_feature(kind, L, H)) return status;
  const double r = double(H) / L;
  const Decay& c = kK3Decay[kind - 2];
  double k3 = gentle_slope(r) ? std::exp(-c.over_L * double(z) / L) : std::exp(-c.over_H * double(z) / H);
  if (r >= 0.25f ? z >= 4.0 * H : z >= L) k3 = 0;
  *K3 = float(k3);
  return 0;
}

int32_t calc_Kzt_Met2(float z, float H, float L, float x, char exposure, int32_t kind, int32_t side, float* K1,
                      float* K2, float* K3, float* Kzt) {
  if (z <= 0) return -1;
  if (H <= 0) return -2;
  if (kind == 1) {
    *Kzt = 1.0f;
    return 0;
  }
  if (side < 0 || side > 1) side = 1;
  if (const int32_t status = lookup_K1(exposure, kind, L, H, K1)) return status;
  if (const int32_t status = lookup_K2(kind, L, H, x, side, K2)) return status;
  if (const int32_t status = lookup_K3(kind, L, H, z, K3)) return status;
  *Kzt = squared_crest_term(double(*K1) * *K2 * *K3);
  return 0;
}

}  // extern "C"
