// Exposure, velocity pressure, gust and importance factors.
#include <algorithm>
#include <cmath>

#include "exposure.h"
#include "ventora.h"

namespace {

struct Exposure {
  float zg, alpha, Kzmin, Ke;
};
// The rows must stay in the order of the indices that exposure_row returns.
constexpr Exposure kExposures[] = {{1200, 7.0f, 0.70f, 0.90f}, {900, 9.5f, 0.85f, 1.00f}, {700, 11.5f, 1.03f, 1.10f}};

// Serves both as the multiplier of the power law and as its cap, which is reached at z = zg.
constexpr float kKzMax = 2.01f;

// Structure classes 1 to 3; -1 marks "not applicable".
struct ClassFactors {
  float wind, wind_with_ice, ice_thickness, earthquake;
};
constexpr ClassFactors kStructureClasses[] = {
    {0.87f, -1.0f, -1.0f, -1.0f}, {1.00f, 1.00f, 1.00f, 1.00f}, {1.15f, 1.00f, 1.25f, 1.50f}};

// Risk categories 1 to 4; -1 marks "not applicable".
struct CategoryFactors {
  float ice_thickness, second;
};
constexpr CategoryFactors kRiskCategories[] = {{-1.0f, -1.0f}, {1.00f, 1.00f}, {1.15f, 1.25f}, {1.25f, 1.50f}};

}  // namespace

extern "C" {

// The four results are written together, or not at all when the exposure is unknown.
int32_t lookup_24(char exposure, float* zg, float* alpha, float* Kzmin, float* Ke) {
  const int row = ventora::exposure_row(exposure);
  if (row < 0) return 2400;
  const Exposure& e = kExposures[row];
  *zg = e.zg;
  *alpha = e.alpha;
  *Kzmin = e.Kzmin;
  *Ke = e.Ke;
  return 0;
}

int32_t calc_Kz(float z, char exposure, float* Kz) {
  if (z < 0) return 1;
  float zg, alpha, Kzmin, Ke;
  if (const int32_t status = lookup_24(exposure, &zg, &alpha, &Kzmin, &Ke)) return status;
  // For exposure C at z = 10 the power law gives about 0.78, which the floor raises to 0.85. At z
  // = 0 the power is 0, so the floor applies there too.
  const double kz = kKzMax * std::pow(double(z) / zg, 2.0 / alpha);
  *Kz = float(kz < Kzmin ? double(Kzmin) : std::min(kz, double(kKzMax)));
  return 0;
}

// With the other factors at 1, V = 100 gives 0.00256 * 10000 = 25.6.
void calc_qz(float Kz, float Kzt, float Kd, float V, float I, float* qz) {
  *qz = float(0.00256f * double(Kz) * Kzt * Kd * V * V * I);
}

void calc_222H_qz(float f1, float f2, float f3, float f4, float f5, float V, float* qz) {
  *qz = float(0.00256f * double(f1) * f2 * f3 * f4 * f5 * V * V);
}

void calc_S37_qz(float k, float V, float* q) { *q = float(0.0027f * double(k) * V * V); }

// Nothing is refused: a kind outside 0 to 2, negative ones included, gets 0.95.
void lookup_22(int32_t kind, float* Kd) { *Kd = kind >= 0 && kind <= 2 ? 0.85f : 0.95f; }

// A length ratio above 5 is decided before the tower type, so it yields 1.35 even for a type that
// would otherwise return 10. A ratio of exactly 5 goes by type.
int32_t calc_Gh(float h, float lenA, float lenB, int32_t tower_type, float* Gh) {
  if (h < 0) return -1;
  double gh;
  if (lenA > 0 && lenB > 0 && double(lenA) / lenB > 5) {
    gh = 1.35f;
  } else {
    // For type 2 at h = 525 the factor is 0.85 + 0.15 * (3.5 - 3) = 0.925.
    switch (tower_type) {
      case 1: gh = 0.85f; break;
      case 2:
        // Rises linearly from 0.85 at 450 ft to 1.0 at 600 ft.
        gh = h >= 600 ? 1.0 : h <= 450 ? double(0.85f) : 0.85f + 0.15f * (double(h) / 150 - 3.0);
        break;
      case 3:
      case 4: gh = 1.1f; break;
      default: return 10;
    }
  }
  *Gh = float(gh);
  return 0;
}

int32_t calc_Cg(int32_t tower_type, float* Cg) {
  if (tower_type < 1 || tower_type > 4) return 10;
  *Cg = tower_type <= 2 ? 2.0f : 2.5f;
  return 0;
}

// A -1 entry is copied out with status 0 like any other value, so the caller has to test for it
// before multiplying. Class 1 has a factor for wind only.
int32_t lookup_23(int32_t structure_class, float* wind, float* wind_with_ice, float* ice_thickness,
                  float* earthquake) {
  if (structure_class < 1 || structure_class > 3) return 20;
  const ClassFactors& c = kStructureClasses[structure_class - 1];
  *wind = c.wind;
  *wind_with_ice = c.wind_with_ice;
  *ice_thickness = c.ice_thickness;
  *earthquake = c.earthquake;
  return 0;
}

// Risk category 1 succeeds with -1 in both results; the index is the category less one.
int32_t lookup_222H_23(int32_t risk_category, float* ice_thickness, float* second) {
  if (risk_category < 1 || risk_category > 4) return 20;
  const CategoryFactors& c = kRiskCategories[risk_category - 1];
  *ice_thickness = c.ice_thickness;
  *second = c.second;
  return 0;
}

}  // extern "C"
