/*
 * Computes three formula-sheet results from numbered cells of a row: an anchor's position from two
 * sights, a guy's length, and the properties of a guy made of two parts. Each function runs its
 * body inside TrapFormula and first checks that its cells are numeric, returning 1 if not. Zero
 * means success, and negative codes mark input that would lead to a division by zero.
 */
#include "transit_formulas.h"

#include "vb_rules.h"

#include <cmath>

namespace FormulaSheet {

int16_t CalcAncLocByTran(Prompter& prompter, const FormulaRow& row, double& radius,
                         double& elevation, double& slant) {
  radius = 0;
  elevation = 0;
  return TrapFormula(prompter, ") in function CalcAncLocByTran", [&]() -> int16_t {
    if (!AllNumeric(row, 3, 12)) return 1;
    const double x4 = X(row, 4), x5 = X(row, 5), x6 = X(row, 6), x7 = X(row, 7), x8 = X(row, 8);
    const double x9 = X(row, 9), x10 = X(row, 10);
    const double f = X(row, 3) == 3 ? 0 : 1;
    if (x5 == x6 || x9 == x10) return -1;
    const double w = f * (x4 * 0.083 + 0.127) + 0.58 - x4 * 0.29;
    const double y = w * x8, z = w * x7;
    const double perDegree = kFormulaPi / 180;
    const double b = (x9 - x10) * perDegree;
    slant = VB::Divide((x5 - x6) * std::sin((90 - x9) * kFormulaPi / 180), std::sin(b));
    // h joins the points at heights x5 and x6, b is the angle facing it, and the law of sines
    // gives d, the side falling from x5 at x9 degrees. For x5 = 10, x6 = 0, x9 = 45, x10 = 0 and y
    // = z, d is 14.14, which reaches 10 out and 10 down before the corrections.
    const double h = Root(std::pow(y - z, 2) + std::pow(x5 - x6, 2));
    const double s = std::atan((y - z) / (x5 - x6));
    const double a = perDegree * x10 + 1.570796326794895 + s;
    const double d = VB::Divide(std::sin(a) * h, std::sin(b));
    const double u = perDegree * x9;
    radius = d * std::cos(u) - X(row, 11) + z;
    elevation = x5 - d * std::sin(u) - X(row, 12);
    return 0;
  });
}

int16_t CalcGuyLenByTransit(Prompter& prompter, const FormulaRow& row, double& length) {
  length = 0;
  return TrapFormula(prompter, ") in function CalcGuyLenByTransit", [&]() -> int16_t {
    if (!AllNumeric(row, 3, 7)) return 1;
    length = Root(std::pow(X(row, 6) - X(row, 4), 2) + std::pow(X(row, 3) - X(row, 7) * X(row, 5), 2));
    return 0;
  });
}

int16_t CalcPropofCompsitGuys(Prompter& prompter, const FormulaRow& row, double& length,
                              double& area, double& weight, double& modulus, double& expansion) {
  return TrapFormula(
      prompter, ") in procedure CalcPropofCompsitGuys of Module FormulaSheet", [&]() -> int16_t {
        if (!AllNumeric(row, 3, 12)) return 1;
        const double x3 = X(row, 3), x4 = X(row, 4), x6 = X(row, 6), x7 = X(row, 7);
        const double x9 = X(row, 9), x11 = X(row, 11);
        const double s = x6 + x3;
        length = s;
        if (x9 == 0) return -1;
        const double y = x9 * x4 * x6 + x11 * x7 * x3;
        if (y == 0) return -2;
        // The parts stretch in series, so the equivalent area keeps their total stretch at modulus
        // x9. Two lengths of 10 with areas 1 and 2 and equal moduli give 20 * 2 / 30 = 1.33.
        area = x4 * s * x9 * x7 * x11 / (y * x9);
        if (s == 0) return -3;
        // Weight and expansion are means weighted by the length of each part.
        weight = (X(row, 5) * x3 + x6 * X(row, 8)) / s;
        modulus = x9;
        expansion = (X(row, 10) * x3 + x6 * X(row, 12)) / s;
        return 0;
      });
}

}  // namespace FormulaSheet
