// Ice thickness and ice area.
#include <algorithm>
#include <cmath>

#include "ventora.h"

namespace {

// (z / 33)^0.1 with 1/33 held in single precision.
double escalation(float z) { return std::pow(double(z) * 0.030303031f, double(0.1f)); }

// Design ice thickness scale * ti * Ii * Kiz * Kzt^0.35; importance(Ii) looks up the ice factor.
template <typename Importance>
int32_t design_ice_thickness(float ti, float aux, float Kzt, float Kiz, double scale, Importance importance,
                             float* tiz) {
  if (aux < 0) return -1;
  if (ti < 0) return -2;
  float Ii;
  if (const int32_t status = importance(Ii)) return status;
  // A negative factor is the "not applicable" marker: no design ice for this class.
  if (Ii < 0) return 20;
  *tiz = float(scale * ti * Ii * Kiz * std::pow(double(Kzt), double(0.35f)));
  return 0;
}

}  // namespace

extern "C" {

int32_t calc_Kiz(float z, float* Kiz) {
  if (z < 0) return -1;
  *Kiz = float(std::min(escalation(z), double(1.4f)));
  return 0;
}

int32_t calc_S37_Kiz(float z, float* Kiz) {
  if (z < 0) return -1;
  *Kiz = float(std::clamp(escalation(z), double(0.9f), double(1.25f)));
  return 0;
}

int32_t calc_tiz(float ti, float aux, float Kzt, float Kiz, int32_t structure_class, float* tiz) {
  return design_ice_thickness(ti, aux, Kzt, Kiz, 2.0, [structure_class](float& Ii) {
    float wind, wind_with_ice, earthquake;
    return lookup_23(structure_class, &wind, &wind_with_ice, &Ii, &earthquake);
  }, tiz);
}

int32_t calc_222H_tiz(float ti, float aux, float Kzt, float Kiz, int32_t risk_category, float* tiz) {
  return design_ice_thickness(ti, aux, Kzt, Kiz, 1.0, [risk_category](float& Ii) {
    float second;
    return lookup_222H_23(risk_category, &Ii, &second);
  }, tiz);
}

int32_t calc_S37_tiz(float t, float k, float* tiz) {
  if (t < 0) return -2;
  *tiz = float(double(t) * k);
  return 0;
}

void calc_Aiz(float tiz, float D, float* Aiz) { *Aiz = float(3.1415925f * double(tiz) * (double(tiz) + D)); }

}  // extern "C"
