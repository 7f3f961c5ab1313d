#include "axial_resistances.h"

#include "error_report.h"
#include "member_records.h"
#include "numeric_helpers.h"
#include "section_math.h"
#include "vb_rules.h"

#include <cmath>

namespace modResistancesCalc {

namespace {

// Tension: the smaller of yielding of the gross section and fracture of the area An.
float TensionResistance(double Ag, double An, double Fy, double Fu, double fractureFactor) {
  return Single(mConstants::Min(0.9 * Ag * Fy, fractureFactor * An * Fu));
}

// The critical stress under "H": inelastic up to the slenderness limit, elastic beyond it.
double CriticalStressH(bool angle, double FyEff, double E, double KLr) {
  const double Fe = VB::Divide(kPi * kPi * E, KLr * KLr);
  const double ratio = General::SquareRoot(VB::Divide(E, FyEff));
  if (angle) {
    const float limit = Single(4.44 * ratio);
    return limit >= KLr ? (1 - 0.25 * VB::Divide(FyEff, Fe)) * FyEff : Fe;
  }
  const float limit = Single(4.71 * ratio);
  return limit >= KLr ? std::pow(0.658, VB::Divide(FyEff, Fe)) * FyEff : 0.877 * Fe;
}

}  // namespace

bool CalcMainCrTr(Prompter& prompter, std::string_view standard, float Ag, float An, float FyEff, float lambda,
                  float Fy, float Fu, float E, float KLr, std::string_view shapeName, float& Cr, float& Tr) {
  bool known = true;
  Trapped(prompter, "CalcMainCrTr", kModule, [&] {
    const double l = lambda;
    if (standard == "C12" || standard == "C" || standard == "C18") {
      constexpr float n = 1.34f, twoN = 2.68f;
      Cr = Single(0.9 * VB::Divide(double(Ag) * FyEff, std::pow(1 + std::pow(l, double(twoN)), 1 / double(n))));
      Tr = TensionResistance(Ag, An, Fy, Fu, 0.765);
    } else if (standard == "G" || standard == "U") {
      const double Fcr = l <= 1.5 ? std::pow(0.658, l * l) * FyEff : VB::Divide(0.877, l * l) * FyEff;
      Cr = Single(0.9 * (Fcr * Ag));
      Tr = TensionResistance(Ag, An, Fy, Fu, 0.75);
    } else if (standard == "H") {
      const std::string shape = ShapeKey(shapeName);
      // A wall too slender for compression (Fy' 0: a tube past its D/t limit) has no Cr, and its Tr.
      const double Fcr = FyEff > 0 ? CriticalStressH(shape == "ANGLE", FyEff, E, KLr) : 0;
      const double phi = shape == "ANGLE" ? 1.0 : (shape == "PIPE" || shape == "TUBE") && Fy <= 52 ? 0.97 : 0.9;
      Cr = Single(phi * Ag * Fcr);
      Tr = TensionResistance(Ag, An, Fy, Fu, 0.75);
    } else {
      known = false;
    }
  });
  return known;
}

}  // namespace modResistancesCalc
