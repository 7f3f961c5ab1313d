#include "slenderness.h"

#include "array_helpers.h"
#include "error_report.h"
#include "numeric_helpers.h"
#include "section_math.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace modResistancesCalc {

namespace {

std::string PanelCode(std::string_view panelType) { return FileFunctions::CleanString(std::string(panelType), false); }

// The largest of the ratios (the maximum helper passes over a spare last element).
double LargestRatio(std::initializer_list<double> ratios) {
  std::vector<double> values(ratios);
  values.push_back(0);
  return CommonFunctions::FindMaxVal(values);
}

// The slenderness limit between the short-member formulas and the long-member ones.
constexpr double kLongMember = 120;

double EffectiveByCase(std::int16_t formula, double LoverR) {
  switch (formula) {
    case 1:
    case 4:
      return LoverR;
    case 2:
      return 30 + 0.75 * LoverR;
    case 3:
      return 60 + 0.5 * LoverR;
    case 5:
      return 28.6 + 0.762 * LoverR;
    case 6:
      return 46.2 + 0.615 * LoverR;
    default:
      return 0;
  }
}

// The bolts of a connection whose group has bolt lines.
std::int32_t BoltsAt(const ConnectionRec& connection) {
  std::int32_t bolts = 0;
  if (connection.id > 0 && connection.bolts.lineRef > 0)
    for (const BoltLineRec& line : connection.bolts.lines) bolts += line.numbolts;
  return bolts;
}

std::int16_t FlatWalledCase(double LoverR, bool builtUp, bool xPanel, std::int32_t left, std::int32_t right) {
  if (LoverR > kLongMember) {
    if (left == 1 && right == 1) return 4;
    return left == 1 || right == 1 ? 5 : 6;
  }
  if (builtUp) return 1;
  return xPanel ? 2 : 3;
}

// The effective length factor of a solid round bar.
double SolidRoundFactor(double LoverR, bool xPanel) {
  const double base = xPanel ? 0.75 : 0.7;
  if (LoverR <= 80) return base + 0.2;
  if (LoverR <= kLongMember) return base + 0.005 * (kLongMember - LoverR);
  return base;
}

}  // namespace

bool IsFlatWalled(std::string_view shapeClass) {
  return shapeClass == "ANGLE" || shapeClass == "CHANNEL" || shapeClass == "TEE" || shapeClass == "WIDE FLANGE" ||
         shapeClass == "PLATE";
}

bool CalcMemLength(Prompter& prompter, const LatticePanelRec& panel, MemberLengths& lengths) {
  bool done = false;
  Trapped(prompter, "CalcMemLength", kModule, [&] {
    const double H = double(panel.topelevation) - panel.bottomelevation;
    if (H == 0) {
      prompter.tell("Panal height is = 0");
      return;
    }
    const double Wb = panel.fwbottom, Wt = panel.fwTop, hp = panel.panelheight;
    const double taper = VB::Divide(Wt - Wb, H);
    const double delta = taper * hp / 2;
    // The squared slant height of the face: the true lengths of the legs and diagonals of a
    // tapered panel, hp^2 alone for a straight one.
    const double V = hp * hp + delta * delta;
    const std::string type = PanelCode(panel.panelType);
    double run;
    if (type == "S" || type == "Z" || type == "X" || type == "C" || type == "D") {
      run = Wt - delta;
    } else if (type == "V") {
      run = Wt / 2;
    } else if (type == "A") {
      run = (Wt - 2 * delta) / 2;
    } else {
      prompter.tell("Unknown panel type at elevations: " + VB::CStr(panel.bottomelevation) + " - " +
                    VB::CStr(panel.topelevation));
      return;
    }
    lengths.LegLength = Single(General::SquareRoot(delta * delta + V) * 12);
    lengths.DiagonalLength = Single(General::SquareRoot(run * run + V) * 12);
    lengths.HorizontalLength = Single(Wt * 12);
    lengths.InternalLength = Single(Wt / 2 * 12);
    done = true;
  });
  return done;
}

float CalcLoverR(Prompter& prompter, std::string_view standard, const LatticePanelRec& panel,
                 std::string_view shapeClass, const MaterialTypeRec& memberType, const MemberLengths& lengths,
                 float stitchSpacing, float rx, float ry, float rmin, std::int32_t kind,
                 std::string_view upperPanelType, bool hasHorizontal, float& L1, float& L2, SlendernessDetail& detail) {
  float result = 0;
  Trapped(prompter, "CalcLoverR", kModule, [&] {
    const std::string type = PanelCode(panel.panelType);
    const std::string shape = VB::UCase(FileFunctions::CleanString(std::string(shapeClass), false));
    const double n = panel.numofsubdivision;
    auto over = [](double length, double r) { return VB::Divide(length, r); };
    if (kind == kLeg) {
      detail.FullLength = lengths.LegLength;
      const double part = lengths.LegLength / (n + 1);
      if ((type == "D" || type == "C") && !hasHorizontal) {
        const double f = standard == "C18" && panel.numoflegs == 4 && IsFlatWalled(shape) ? 1.1 : 1.0;
        result = Single(LargestRatio({over(2 * part, rx) * f, over(2 * part, ry) * f, over(part, rmin)}));
      } else {
        result = Single(over(part, rmin));
      }
      return;
    }
    if (kind == kLapSplice) {
      detail.FullLength = lengths.LapSpliceLength;
      result = Single(over(lengths.LapSpliceLength, rmin));
      return;
    }
    if (kind != kDiagonal && kind != kHorizontal && kind != kInternalBracing) return;

    const double L = kind == kDiagonal ? lengths.DiagonalLength
                     : kind == kHorizontal ? lengths.HorizontalLength
                                           : lengths.InternalLength;
    detail.FullLength = Single(L);
    const bool av = type == "A" || type == "V";
    double l1 = L, l2 = L;
    if (kind == kDiagonal && (type == "X" || av)) {
      // The parts of a diagonal cut where the two diagonals of an X cross: p above, q below.
      const double p = VB::Divide(L * panel.fwTop, double(panel.fwbottom) + panel.fwTop), q = L - p;
      if (type == "X") {
        l1 = n == 0 ? q : n == 1 ? p : L / (n + 1);
        l2 = n == 0 ? L : q;
      } else {
        l1 = n == 0 ? L : L / (n + 1);
      }
    } else if (kind == kHorizontal && (type == "A" || upperPanelType == "V")) {
      l1 = l2 = L / 2;
    } else if (kind == kInternalBracing && panel.numoflegs == 4) {
      l1 = l2 = L / 2;
    }
    L1 = Single(l1);
    L2 = Single(l2);

    double ratio;
    if (kind == kInternalBracing || ((type == "X" || av) && n == 0))
      ratio = over(l1, rmin);
    else if (type == "X" && n == 1)
      ratio = LargestRatio({over(l1, rmin), over(l2, rmin)});
    else if (type == "X" || av)
      ratio = LargestRatio({over(l1, rmin), over(l2, ry)});
    else
      ratio = LargestRatio({over(l1, rmin), over(l2, rmin), over(L, ry), over(L, rmin)});

    if (memberType.numofelements > 1) {
      if (standard == "G" || standard == "U" || standard == "H") {
        ratio = modFunctions::MaxOf(LargestRatio({over(L, rx), over(l1, rx), over(l1, ry), over(l2, rx), over(l2, ry)}),
                                    over(L, ry));
        detail.StitchSpacing = stitchSpacing;
        detail.ComponentRadius = rmin;
        detail.RadiusY = ry;
      } else if (standard == "C" || standard == "C12" || standard == "C18") {
        const double a = stitchSpacing != 0 ? stitchSpacing : L;
        const double stitched = General::SquareRoot(std::pow(over(l2, ry), 2) + std::pow(0.65 * over(a, rmin), 2));
        ratio = std::max(over(l1, rx), stitched);
      }
    }
    result = Single(ratio);
  });
  return result;
}

std::optional<float> CalcKLoverR(Prompter& prompter, std::string_view standard, float LoverR,
                                 const std::vector<TowerComponentRec>& rows, const LatticePanelRec& panel,
                                 std::string_view shapeClass, const MaterialTypeRec& memberType, std::int32_t kind,
                                 const SlendernessDetail& detail, std::int16_t& formula) {
  std::optional<float> result;
  Trapped(prompter, "CalcKLoverR", kModule, [&] {
    std::int32_t left = 0, right = 0;
    if (!rows.empty() && rows.front().id > 0) {
      left = BoltsAt(rows.front().start);
      right = BoltsAt(rows.front().end);
    }
    const double lr = LoverR;
    if (kind == kLeg) {
      result = LoverR;
      return;
    }
    if (kind == kLapSplice) {
      result = Single(0.5 * lr);
      return;
    }
    const std::string shape = VB::UCase(FileFunctions::CleanString(std::string(shapeClass), false));
    const bool xPanel = PanelCode(panel.panelType) == "X";
    double klr = 0;
    if (IsFlatWalled(shape)) {
      formula = FlatWalledCase(lr, memberType.numofelements > 1, xPanel, left, right);
    } else if (shape == "SOLID ROUND") {
      formula = 0;
      klr = SolidRoundFactor(lr, xPanel) * lr;
    } else if (shape == "PIPE" || shape == "TUBE") {
      formula = lr <= kLongMember ? 1 : 4;
    }
    if (formula >= 1 && formula <= 6) klr = EffectiveByCase(formula, lr);

    if (standard == "G" || standard == "U" || standard == "H") {
      double a = klr;
      if (detail.RadiusY != 0 && left == 1)
        a = VB::Divide(detail.FullLength, detail.RadiusY);
      else if (detail.ComponentRadius != 0)
        a = General::SquareRoot(std::pow(VB::Divide(detail.StitchSpacing, detail.ComponentRadius), 2) + klr * klr);
      klr = std::max(a, klr);
    }
    result = Single(klr);
  });
  return result;
}

}  // namespace modResistancesCalc
