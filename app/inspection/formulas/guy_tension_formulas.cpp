#include "guy_tension_formulas.h"

#include "numeric_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace FormulaSheet {
namespace {

// The guy of columns 3 to 5, with the height V of its attachment above the anchor.
struct GuyOfRow {
  double L, R, w;
  bool possible() const { return L * L - R * R >= 0; }
  double V() const { return Root(L * L - R * R); }
};

GuyOfRow ReadGuy(const FormulaRow& row) { return {X(row, 3), X(row, 4), X(row, 5)}; }

double TwoF() { return double(FormulaForceRatio + FormulaForceRatio); }

// Each of these formulas needs columns 3 to lastColumn numeric and a possible geometry; the
// result is set only when the computation returns 0.
template <class Compute>
int16_t GuyFormula(Prompter& prompter, const FormulaRow& row, double& result, int lastColumn,
                   std::string_view closing, Compute compute) {
  result = 0;
  return TrapFormula(prompter, closing, [&]() -> int16_t {
    if (!AllNumeric(row, 3, lastColumn)) return 1;
    double value = 0;
    const int16_t code = compute(ReadGuy(row), value);
    if (code == 0) result = value;
    return code;
  });
}

// ((a)^2 + (w R / 2F)^2)^0.5, the bottom tension from its vertical part a.
double WithHorizontal(double a, const GuyOfRow& g) {
  return Root(std::pow(a, 2) + std::pow(g.w * g.R / TwoF(), 2));
}

}  // namespace

int16_t CalcGuyTenBotFromAvg(Prompter& prompter, const FormulaRow& row, double& result) {
  return GuyFormula(prompter, row, result, 6, ") in function CalcGuyTenBotFromAvg",
                    [&](const GuyOfRow& g, double& out) -> int16_t {
                      if (!g.possible()) return -1;
                      out = WithHorizontal(X(row, 6) - g.w * g.V() / TwoF(), g);
                      return 0;
                    });
}

int16_t CalcGuyTenAvgFromBot(Prompter& prompter, const FormulaRow& row, double& result) {
  return GuyFormula(prompter, row, result, 6, ") in function CalcGuyTenAvgFromBot",
                    [&](const GuyOfRow& g, double& out) -> int16_t {
                      if (!g.possible()) return -1;
                      const double d = std::pow(g.V() * g.w / TwoF() + X(row, 6), 2) -
                                       std::pow(g.w * g.R / TwoF(), 2);
                      if (d < 0) return -4;
                      out = Root(d);
                      return 0;
                    });
}

int16_t CalcGuyTenTopFromAvg(Prompter& prompter, const FormulaRow& row, double& result) {
  return GuyFormula(prompter, row, result, 6, ") in function CalcGuyTenTopFromAvg",
                    [&](const GuyOfRow& g, double& out) -> int16_t {
                      if (!g.possible()) return -1;
                      out = WithHorizontal(g.V() * g.w / TwoF() + X(row, 6), g);
                      return 0;
                    });
}

int16_t CalcGuyTenBotFromPulse(Prompter& prompter, const FormulaRow& row, double& result) {
  return GuyFormula(prompter, row, result, 7, ") in function CalcGuyTenBotFromPulse",
                    [&](const GuyOfRow& g, double& out) -> int16_t {
                      const double n = X(row, 6), t = X(row, 7);
                      if (!g.possible() || t == 0) return -1;
                      const double perG = double(4.0f) / double(FormulaGravity);
                      const double avg =
                          std::pow(g.L, 2) * (perG * g.w) * std::pow(n, 2) / (std::pow(t, 2) * 1000.0);
                      out = WithHorizontal(avg - g.V() * g.w / TwoF(), g);
                      return 0;
                    });
}

int16_t CalcPulseSwingFromGuyTenBot(Prompter& prompter, const FormulaRow& row, double& result,
                                    float coefficient) {
  return GuyFormula(prompter, row, result, 7, ") in function CalcPulseSwingFromGuyTenBot",
                    [&](const GuyOfRow& g, double& out) -> int16_t {
                      const double n = X(row, 6), tb = X(row, 7);
                      const double under = std::pow(tb, 2) - std::pow(g.w * g.R / TwoF(), 2);
                      if (!g.possible() || under < 0) return -1;
                      const double pounds = (g.w / TwoF() * g.V() + Root(under)) * 1000.0;
                      const double perG = double(coefficient) / double(FormulaGravity);
                      out = Root(VB::Divide(perG * g.w, pounds)) * (n * g.L);
                      return 0;
                    });
}

int16_t CalcPulseFromGuyTenBot(Prompter& prompter, const FormulaRow& row, double& result) {
  return CalcPulseSwingFromGuyTenBot(prompter, row, result, 4.0f);
}

int16_t CalcSwingFromGuyTenBot(Prompter& prompter, const FormulaRow& row, double& result) {
  return CalcPulseSwingFromGuyTenBot(prompter, row, result, 3.24f);
}

int16_t CalcGuyTenBotFromTanInter(Prompter& prompter, const FormulaRow& row, double& result) {
  return GuyFormula(prompter, row, result, 6, ") in function CalcGuyTenBotFromTanInter",
                    [&](const GuyOfRow& g, double& out) -> int16_t {
                      const double d = X(row, 6);
                      if (!g.possible() || d == 0) return -1;
                      out = Root(std::pow(g.V() - d, 2) + std::pow(g.R, 2)) * (g.w * g.L) /
                            (TwoF() * d);
                      return 0;
                    });
}

int16_t CalcTanInterFromTenBot(Prompter& prompter, const FormulaRow& row, double& result) {
  return GuyFormula(prompter, row, result, 6, ") in function CalcTanInterFromTenBot",
                    [&](const GuyOfRow& g, double& out) -> int16_t {
                      const double tb = X(row, 6);
                      int16_t code = 0;
                      if (!g.possible()) code = -1;
                      if (g.L == 0) code = -2;
                      if (tb == 0) code = -3;
                      if (code != 0) return code;
                      const double q = g.w * g.L * g.R / (TwoF() * tb);
                      const double beta = modFunctions::ArcSin(q / g.L);
                      const double alpha = modFunctions::ArcCos(g.R / g.L);
                      out = VB::Divide(q, std::cos(alpha - beta));
                      return 0;
                    });
}

}  // namespace FormulaSheet
