/*
 * Computes one result set per table row: each formula reads its cells by column number, tests that
 * the ones it needs are numeric, and works inside TrapFormula, which turns a run-time error into a
 * message and code 2. Code 0 means computed, 1 a cell that is no number, and a negative code a
 * zero divisor, numbered separately in each formula. RotationLength and TensionLength serve both
 * the single adjustments and their sum in CalcTurnBAdjSum, and TensionAfter serves both
 * temperature formulas, so a change to a helper reaches two tables.
 */
#include "alignment_formulas.h"

#include "numeric_helpers.h"
#include "vb_rules.h"

#include <cmath>
#include <limits>

namespace FormulaSheet {
namespace {

double Radians(double degrees) { return degrees * kFormulaPi / 180; }

// 3 legs become 0, 4 legs 1; other counts stay as they are and choose no equations.
double LegSelector(double legs) { return legs == 3 ? 0 : legs == 4 ? 1 : legs; }

// The length that a rotation by phi takes up on a leg of width b, in inches.
double RotationLength(double b, double phi) {
  // With b = 1 and phi = 60 this is 6.928 * 0.866 * 1 / 0.866, about 6.93. The size is not
  // mirrored for a negative angle (-60 gives -3.46), so callers apply the direction as a sign
  // outside.
  return b * 12 / General::SquareRoot(3) * std::sin((phi / 180) * kFormulaPi) *
         (std::cos(((30 - phi / 2) / 180) * kFormulaPi) / std::cos(((phi / 2) / 180) * kFormulaPi));
}

// The tension change taken up by the turnbuckle of a guy, in inches.
double TensionLength(double change, double length, double area, double modulus) {
  // A rise in tension gives a negative length: change 1, length 100, area 0.5 and modulus 24000
  // give -0.1. Both callers rule out a zero area or modulus first.
  return change * (-12) * length / area / modulus;
}

// The tension at a temperature change dt from T0: guy and mast strains over their flexibilities.
// mastA x mastB and guyA x guyB are the mast's and the guy's modulus times area, in the order
// each table multiplies them.
double TensionAfter(double t0, double guyExpansion, double length, double mastTerm, double dt,
                    double vertical, double mastHeight, double mastA, double mastB, double guyA,
                    double guyB) {
  // mastTerm arrives already divided by the guy length. Length and the four stiffness factors are
  // divisors, which both callers test for zero beforehand; a dt of 0 returns t0.
  return t0 - ((guyExpansion * length - mastTerm) * dt) /
                  (std::pow(vertical, 2) * mastHeight / (std::pow(length, 2) * mastA * mastB) +
                   length / (guyA * guyB));
}

}  // namespace

int16_t CalcMastAlignByTran(Prompter& prompter, const FormulaRow& row, std::array<double, 6>& r) {
  for (int k = 0; k < 4; ++k) r[k] = 0;
  return TrapFormula(
      prompter, ") in procedure CalcMastAlignByTran of Module FormulaSheet", [&]() -> int16_t {
        // Column 1 is tested alone first, because the leg count in it decides how far the next
        // test reaches.
        if (!AllNumeric(row, 1, 1)) return 1;
        const double k = LegSelector(X(row, 1));
        // A three-legged mast has no leg D: its pair of readings may stay empty.
        if (!AllNumeric(row, 2, k == 0 ? 11 : 13)) return 1;
        const double s = X(row, 5);
        // A leg's displacement is the mean of its two readings times column 5: readings 4 and 6
        // with a factor of 2 give 10.
        const double a = (X(row, 7) + X(row, 6)) * 0.5 * s, b = (X(row, 8) + X(row, 9)) * 0.5 * s;
        const double c = (X(row, 11) + X(row, 10)) * 0.5 * s;
        const double d = k == 0 ? 0 : (X(row, 13) + X(row, 12)) * 0.5 * s;
        // Equal displacements on all legs cancel in x and y, so a pure twist leaves both at 0 and
        // shows only in the sum used for r[5].
        double x = 0, y = 0;
        if (k == 0) {
          x = (b - c) / std::pow(3, 0.5);
          y = (c + b - 2 * a) / 3;
        } else if (k == 1) {
          x = (b - d) / 2;
          y = (c - a) / 2;
        }
        r[0] = x;
        r[1] = y;
        const double theta = Radians(X(row, 2));
        // Turns the point by theta: at 90 degrees r[2] becomes -y and r[3] becomes x. The
        // resultant in r[4] is the same before and after the turn.
        r[2] = std::cos(theta) * x - std::sin(theta) * y;
        r[3] = std::cos(theta) * y + std::sin(theta) * x;
        r[4] = Root(std::pow(y, 2) + std::pow(x, 2));
        if (k == 0 || k == 1) {
          // Three legs each displaced by 1 give 3 / 1.732 = 1.732; with 20 in column 4 the sine is
          // 0.0866 and the twist about 4.97 degrees.
          const double twist = k == 0 ? (b + a + c) / std::pow(3, 0.5) : (b + a + c + d) / std::pow(2, 1.5);
          const double sine = VB::Divide(twist, X(row, 4));
          // Beyond +-1 there is no angle: the twist stays empty rather than a made-up 57.3 degrees.
          r[5] = std::fabs(sine) > 1 ? std::numeric_limits<double>::quiet_NaN()
                                     : (180 / kFormulaPi) * modFunctions::ArcSin(sine);
        }
        return 0;
      });
}

int16_t CalcAdjust4TwrAlign(Prompter& prompter, const FormulaRow& row, std::array<double, 4>& r) {
  r.fill(0);
  return TrapFormula(prompter, ") in function CalcAdjust4TwrAlign", [&]() -> int16_t {
    if (!AllNumeric(row, 2, 6)) return 1;
    if (X(row, 6) == 0) return -1;
    const double legs = X(row, 2), ratio = X(row, 5) / X(row, 6), d2 = X(row, 4);
    r[0] = ratio * X(row, 3);
    if (legs == 3) {
      // The three results sum to 0: a ratio of 0.5 with 2 in column 3 and 0 in column 4 gives 1,
      // -0.5 and -0.5. With four legs, opposite results cancel in pairs instead.
      r[1] = ratio * d2 * std::cos(kFormulaPi / 6) - r[0] * 0.5;
      r[2] = -(ratio * d2) * std::cos(kFormulaPi / 6) - r[0] * 0.5;
    } else if (legs == 4) {
      r[1] = ratio * d2;
      r[2] = -r[0];
      r[3] = -r[1];
    }
    return 0;
  });
}

int16_t CalcAdjust4Rot(Prompter& prompter, const FormulaRow& row, double& first, double& second) {
  first = second = 0;
  return TrapFormula(prompter, ") in function CalcAdjust4Rot", [&]() -> int16_t {
    if (!AllNumeric(row, 2, 5)) return 1;
    if (X(row, 2) == 0) return -1;
    // The two results are equal and opposite; first has the sign that CalcTurnBAdjSum gives
    // direction "L", second that of "R".
    const double v = -RotationLength(X(row, 4), X(row, 5)) * (X(row, 3) / X(row, 2));
    first = -v;
    second = v;
    return 0;
  });
}

int16_t CalcAdjust4Tension(Prompter& prompter, const FormulaRow& row, double& result) {
  result = 0;
  return TrapFormula(prompter, ") in function CalcAdjust4Tension", [&]() -> int16_t {
    if (!AllNumeric(row, 2, 5)) return 1;
    // Here -1 is a zero area and -2 a zero modulus; CalcTurnBAdjSum numbers the same cases -3 and
    // -2.
    if (X(row, 3) == 0) return -1;
    if (X(row, 4) == 0) return -2;
    result = TensionLength(X(row, 5), X(row, 2), X(row, 3), X(row, 4));
    return 0;
  });
}

int16_t CalcTensDueToTempChange(Prompter& prompter, const FormulaRow& row, double& result) {
  result = 0;
  return TrapFormula(prompter, ") in function CalcTensDueToTempChange", [&]() -> int16_t {
    if (!AllNumeric(row, 3, 13)) return 1;
    const double v = X(row, 3), len = X(row, 4), h = X(row, 9);
    if (len == 0) return -1;
    if (X(row, 5) == 0 || X(row, 6) == 0) return -2;
    if (X(row, 11) == 0 || X(row, 10) == 0) return -3;
    result = TensionAfter(X(row, 8), X(row, 7), len, v * h * X(row, 12) / len, X(row, 13), v, h,
                          X(row, 11), X(row, 10), X(row, 6), X(row, 5));
    return 0;
  });
}

int16_t CalcTemprTensPulsChart(Prompter& prompter, const FormulaRow& row, double& tension,
                               double& pulseTime) {
  tension = pulseTime = 0;
  return TrapFormula(prompter, ") in function CalcTemprTensPulsChart", [&]() -> int16_t {
    if (!AllNumeric(row, 3, 16)) return 1;
    const double v = X(row, 3), hor = X(row, 4), w = X(row, 5), h = X(row, 11);
    // Length and temperature change are derived here (columns 3 and 4 of 30 and 40 give 50),
    // whereas CalcTensDueToTempChange reads both from cells.
    const double len = Root(std::pow(v, 2) + std::pow(hor, 2));
    const double dt = X(row, 16) - X(row, 15);
    if (len == 0) return -1;
    if (X(row, 6) == 0) return -2;
    if (X(row, 7) == 0) return -3;
    if (X(row, 12) == 0) return -4;
    if (X(row, 13) == 0) return -5;
    tension = TensionAfter(X(row, 10), X(row, 14), len, h * v * X(row, 9) / len, dt, v, h,
                           X(row, 13), X(row, 12), X(row, 6), X(row, 7));
    // A tension too low to carry the guy's weight has no pulse time: the tension stands, no
    // message, and the pulse time is no number, which leaves its cell empty.
    try {
      const double twoF = double(FormulaForceRatio + FormulaForceRatio);
      // With a ratio of 1000, w = 2 and hor = 300, the subtracted term is 0.3 squared, so a
      // tension of 0.2 makes Root throw. The inner catch takes that before TrapFormula could show
      // it and return 2.
      const double avg = Root(std::pow(tension, 2) - std::pow(w * hor / twoF, 2)) +
                         w * 0.0005 * Root(std::pow(len, 2) - std::pow(hor, 2));
      const double perG = double(4.0f) / double(FormulaGravity);
      pulseTime = Root(VB::Divide(perG * w, avg * 1000)) * (X(row, 8) * len);
    } catch (const std::exception&) {
      pulseTime = std::numeric_limits<double>::quiet_NaN();
    }
    return 0;
  });
}

int16_t CalcTurnBAdjSum(Prompter& prompter, const FormulaRow& row, double& result) {
  result = 0;
  return TrapFormula(prompter, ") in function CalcTurnBAdjSum", [&]() -> int16_t {
    // Columns 3 and 7 are left out on purpose of the test: 3 holds the direction as text, and an
    // angle in 7 that is no number counts as 0.
    if (!AllNumeric(row, {2, 4, 5, 6, 8, 9, 10, 11, 12, 13})) return 1;
    const double guy = X(row, 2), k = LegSelector(X(row, 4)), d1 = X(row, 5), d2 = X(row, 6);
    const double length = X(row, 9), modulus = X(row, 10), area = X(row, 11);
    double align = 0, rotation = 0, tension = 0;
    int16_t code = 0;
    if (length == 0) {
      code = -1;
    } else {
      const double ratio = X(row, 8) / length;
      // These are the equations of CalcAdjust4TwrAlign for a single guy. A pair not listed, such
      // as guy 4 on three legs, keeps an alignment term of 0.
      if (guy == 1) align = ratio * d1;
      else if (guy == 2 && k == 0) align = ratio * d2 * std::cos(kFormulaPi / 6) - ratio * d1 * 0.5;
      else if (guy == 2 && k == 1) align = ratio * d2;
      else if (guy == 3 && k == 0) align = -(ratio * d2) * std::cos(kFormulaPi / 6) - ratio * d1 * 0.5;
      else if (guy == 3 && k == 1) align = -ratio * d1;
      else if (guy == 4 && k == 1) align = -ratio * d2;
      // A zero modulus or area drops the rotation and tension terms but keeps the alignment in the
      // sum. When both are zero, -3 replaces -2.
      if (modulus == 0) code = -2;
      if (area == 0) code = -3;
      if (code == 0) {
        tension = TensionLength(X(row, 13), length, area, modulus);
        const std::string& direction = Cell(row, 3).text;
        const FormulaCell& angle = Cell(row, 7);
        const double phi = angle.isNumeric() ? angle.value() : 0;
        const double turn = RotationLength(X(row, 12), phi);
        // The match is exact: any text other than "L" or "R", lower case included, adds no
        // rotation.
        if (direction == "L") rotation = ratio * turn;
        else if (direction == "R") rotation = ratio * -turn;
      }
    }
    result = align + rotation + tension;
    return code;
  });
}

}  // namespace FormulaSheet
