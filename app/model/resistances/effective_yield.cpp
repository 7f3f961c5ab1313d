/*
 * Reduces the yield stress of a member whose walls are too slender to reach it. The shape class
 * picks flat-walled or tube rules, and the standard picks between the two flat-walled sets. Each
 * rule compares the wall ratio with two limits: full Fy up to the first, a reduced value up to the
 * second and a lower curve beyond.
 */
#include "effective_yield.h"

#include "error_report.h"
#include "numeric_helpers.h"
#include "section_math.h"
#include "slenderness.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace modResistancesCalc {

namespace {

constexpr double kMPaPerKsi = 6.89475908677537, kKsiPerMPa = 0.1450377;

// The constants 210, 380 and 65500 belong to stresses in MPa, so Fy is converted on entry and the
// result converted back. Fy 50 ksi gives limits of about 11.3 and 20.5.
double CsaFlatWalled(double Fy, double r) {
  const double FyM = Fy * kMPaPerKsi, root = General::SquareRoot(FyM);
  const float lambda1 = Single(VB::Divide(210, root)), lambda2 = Single(VB::Divide(380, root));
  double FyEff;
  if (r <= lambda1)
    FyEff = FyM;
  else if (r <= lambda2)
    FyEff = (1.677 - 0.677 * r * root / 210) * FyM;
  else
    FyEff = VB::Divide(65500, r * r);
  return FyEff * kKsiPerMPa;
}

double TiaFlatWalled(double Fy, double E, double r) {
  const double root = General::SquareRoot(VB::Divide(E, Fy));
  const float lambda1 = Single(0.47 * root), lambda2 = Single(0.85 * root);
  // A ratio above 25 takes this curve even when lambda2 is larger.
  if (r > 25 || r > lambda2) return VB::Divide(0.0332 * kPi * kPi * E, r * r);
  if (r <= lambda1) return Fy;
  // Equals Fy at lambda1. With Fy 50, E 29000 and a ratio of 15 it gives about 39 ksi.
  return Fy * (1.677 - 0.677 * r / lambda1);
}

double RoundTube(std::string_view standard, double Fy, double E, double r) {
  // For Fy 50 and E 29000 the limits are about 66 and 260.
  const float lambda1 = Single(0.114 * VB::Divide(E, Fy)), lambda2 = Single(0.448 * E / Fy);
  if (r > TubeSlendernessLimit(standard)) return 0;
  if (r <= lambda1) return Fy;
  if (r <= lambda2) return Fy * (0.0379 * VB::Divide(E, Fy * r) + 2.0 / 3);
  return 0.337 * E / r;
}

}  // namespace

float CalcFyPrime(Prompter& prompter, std::string_view standard, float ratio, const MaterialPropRec& material,
                  std::string_view shapeClass) {
  float result = -1;
  Trapped(prompter, "CalcFyPrime", kModule, [&] {
    const std::string shape = FileFunctions::CleanString(std::string(shapeClass), false);
    const double Fy = material.fy, E = material.elasticmodulus, r = ratio;
    if (IsFlatWalled(shape)) {
      if (standard == "C" || standard == "C12" || standard == "C18")
        result = Single(CsaFlatWalled(Fy, r));
      else if (standard == "G" || standard == "U" || standard == "H")
        result = Single(TiaFlatWalled(Fy, E, r));
      else
        prompter.tell("Unsupported standard.");
    } else if (shape == "P" || shape == "PIPE" || shape == "TUBE") {
      result = Single(RoundTube(standard, Fy, E, r));
    } else {
      result = shape == "SOLID ROUND" ? material.fy : 0;
    }
  });
  return result;
}

}  // namespace modResistancesCalc
