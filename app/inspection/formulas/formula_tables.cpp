/*
 * Links each table title to the formula that calculates its rows and to the column where its
 * inputs begin. The formulas hand back their results through separate references or fixed arrays,
 * so small adapters give them one signature: they copy the starting values out of the results
 * vector, call the formula and copy the values back. The adapters stand as function pointers in a
 * constant list, which is searched by title.
 */
#include "formula_tables.h"

#include "alignment_formulas.h"
#include "guy_tension_formulas.h"
#include "transit_formulas.h"

#include <array>
#include <string>

namespace FormulaSheet {
namespace {

// The formula is a template argument, so each use is a plain function of its own that fits the
// RowFormula pointer. An empty results vector throws at the first read, which the row calculation
// turns into -1000.
template <int16_t (*F)(Prompter&, const FormulaRow&, double&)>
int16_t OneResult(Prompter& p, const FormulaRow& row, std::vector<double>& r) {
  double value = r.at(0);
  const int16_t code = F(p, row, value);
  r.at(0) = value;
  return code;
}

template <size_t N, int16_t (*F)(Prompter&, const FormulaRow&, std::array<double, N>&)>
int16_t ArrayResults(Prompter& p, const FormulaRow& row, std::vector<double>& r) {
  std::array<double, N> values{};
  // The checked reads prove that the vector holds N values before the unchecked copy writes them
  // back.
  for (size_t k = 0; k < N; ++k) values[k] = r.at(k);
  const int16_t code = F(p, row, values);
  std::copy(values.begin(), values.end(), r.begin());
  return code;
}

int16_t AnchorLocation(Prompter& p, const FormulaRow& row, std::vector<double>& r) {
  // The formula also gives a slant distance, which has no result column in this table and is
  // dropped.
  double radius = r.at(0), elevation = r.at(1), slant = 0;
  const int16_t code = CalcAncLocByTran(p, row, radius, elevation, slant);
  r[0] = radius;
  r[1] = elevation;
  return code;
}

int16_t CompositeGuy(Prompter& p, const FormulaRow& row, std::vector<double>& r) {
  double v[5] = {r.at(0), r.at(1), r.at(2), r.at(3), r.at(4)};
  const int16_t code = CalcPropofCompsitGuys(p, row, v[0], v[1], v[2], v[3], v[4]);
  std::copy(std::begin(v), std::end(v), r.begin());
  return code;
}

// With its fourth parameter this does not fit RowFormula, hence the two thin wrappers below.
int16_t TwoResults(Prompter& p, const FormulaRow& row, std::vector<double>& r,
                   int16_t (*f)(Prompter&, const FormulaRow&, double&, double&)) {
  double a = r.at(0), b = r.at(1);
  const int16_t code = f(p, row, a, b);
  r[0] = a;
  r[1] = b;
  return code;
}

int16_t Rotation(Prompter& p, const FormulaRow& row, std::vector<double>& r) {
  return TwoResults(p, row, r, CalcAdjust4Rot);
}

int16_t PulseChart(Prompter& p, const FormulaRow& row, std::vector<double>& r) {
  return TwoResults(p, row, r, CalcTemprTensPulsChart);
}

// The number is the first column read as input: 3 means that columns 1 and 2 are left out of the
// calculation. Titles must match to the character, including the double space in [5_1].
constexpr std::array<FormulaTable, 17> kFormulaTables{{
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", false, 3, OneResult<CalcGuyTenBotFromAvg>},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", false, 3, OneResult<CalcGuyTenAvgFromBot>},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", false, 3, OneResult<CalcGuyTenTopFromAvg>},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", false, 3, OneResult<CalcGuyTenBotFromPulse>},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", false, 3, OneResult<CalcPulseFromGuyTenBot>},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", false, 3,
     OneResult<CalcGuyTenBotFromTanInter>},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", false, 3, OneResult<CalcTanInterFromTenBot>},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE", true, 2, OneResult<CalcTensDueToTempChange>},
    {"[5_9] ANCHOR LOCATION BY TRANSIT", true, 3, AnchorLocation},
    {"[5_10] GUY LENGTH BY TRANSIT", false, 3, OneResult<CalcGuyLenByTransit>},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS", true, 3, CompositeGuy},
    {"[5_12] MAST ALIGNMENT BY TRANSIT", true, 1, ArrayResults<6, CalcMastAlignByTran>},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", false, 2, ArrayResults<4, CalcAdjust4TwrAlign>},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", false, 2, Rotation},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", false, 2, OneResult<CalcAdjust4Tension>},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART", true, 2, PulseChart},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", true, 2, OneResult<CalcTurnBAdjSum>},
}};

}  // namespace

const FormulaTable* FindFormulaTable(std::string_view title) {
  for (const auto& t : kFormulaTables) {
    // A two-part table is found only with its suffix: "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)"
    // matches, the bare title does not. The pointer returned stays valid, as the list is constant.
    if (!t.twoPart && title == t.title) return &t;
    if (t.twoPart)
      for (const char* part : {" (part 1)", " (part 2)"})
        if (title == std::string(t.title) + part) return &t;
  }
  return nullptr;
}

int32_t GetFirstInputCol(std::string_view title) {
  const FormulaTable* t = FindFormulaTable(title);
  return t ? t->firstInputCol : 0;
}

}  // namespace FormulaSheet
