/*
 * Builds one table row and one CSV line for each guy assembly: gap limits, the tower's lean and
 * twist at the guy's level, the guy's tension change, and the turnbuckle adjustment that follows.
 * Deviation and twist come from TowerAlignment, the design guy and its tensions from
 * MeasuredGuyTensions or from an already built measured table. The adjustment takes one of two
 * paths: the formula sheet's sum normally, or length change plus alignment when balancing. Level
 * counters carried through the loop number the guys.
 */
#include "turnbuckle_gaps.h"

#include "alignment_formulas.h"
#include "elevation_lists.h"
#include "formula_rows.h"
#include "mast_lookups.h"
#include "orientation.h"
#include "plane_position.h"
#include "record_lookups.h"

#include "prompter.h"
#include "standard_error.h"
#include "table_info.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>

using g_structures::Guy;
using g_structures::GuyAssemblies;

namespace modOutputReport {
namespace {

// The view covers the whole fixed-width field, padding included, because such a field need not end
// in a terminator.
template <std::size_t N> std::string_view AssemblyText(const char (&field)[N]) { return {field, N}; }

// A cell counts only if it holds exactly a float. A double, a text or an empty cell reads as no
// value, as does a column beyond the end of the row.
std::optional<float> FloatCell(const std::vector<ResultCell>& row, std::size_t c) {
  if (c >= row.size()) return std::nullopt;
  if (const auto* f = std::get_if<float>(&row[c])) return *f;
  return std::nullopt;
}

bool Near(std::optional<float> a, float b, float tolerance) { return a && std::fabs(*a - b) < tolerance; }

// The measured row of the design guy: elevation within the tolerance, both azimuths within 0.01.
const std::vector<ResultCell>* MeasuredRowOf(const CellTable& measured, const Guy& guy, float elevTol) {
  for (const auto& row : measured)
    if (Near(FloatCell(row, kGuyElevation), guy.elevation, elevTol) &&
        Near(FloatCell(row, kGuyAzimuth), guy.guyazimuth, 0.01F) &&
        Near(FloatCell(row, kAttachedAzimuth), guy.attachedazimuth, 0.01F))
      return &row;
  return nullptr;
}

// A formula cell carries its text and its number together, so both are made from the same value.
FormulaSheet::FormulaCell NumberInput(double value) { return {ResultNumberText(value), value}; }

// The number of the assembly among those of its level, in table order.
std::int16_t GuyNumberAt(float elevation, float elevTol, std::vector<float>& levels, std::vector<std::int16_t>& counts) {
  // levels and counts grow together, and one index serves both. With a tolerance that joins 100
  // and 100.2, the elevations 100, 100.2, 200, 100, 200 are numbered 1, 2, 1, 3, 2.
  const std::int32_t at = FindElevIndex(elevation, levels, elevTol);
  if (at != -1) return ++counts[static_cast<std::size_t>(at)];
  levels.push_back(elevation);
  counts.push_back(1);
  return 1;
}

// The last guy of the analysis with the design guy's key.
std::int32_t AnalysedGuyOf(const std::vector<AnalysedGuyLength>& guys, const Guy& guy, float elevTol) {
  // The scan does not stop at a match, so a later guy with the same key replaces an earlier one;
  // -1 means none matched.
  std::int32_t found = -1;
  for (std::size_t k = 0; k < guys.size(); ++k)
    if (std::fabs(guys[k].elevation - guy.elevation) < elevTol &&
        std::fabs(static_cast<float>(guys[k].guyAzimuth - guy.guyazimuth)) < 0.01F &&
        std::fabs(static_cast<float>(guys[k].attachedAzimuth - guy.attachedazimuth)) < 0.01F)
      found = static_cast<std::int32_t>(k);
  return found;
}

}  // namespace

TurnbuckleGaps::TurnbuckleGaps(InspectionResults& results, TowerAlignment& tower, MeasuredGuyTensions& guys,
                               GuyDatabase& database, Prompter& prompter)
    : results_(results), tower_(tower), guys_(guys), database_(database), prompter_(prompter) {}

// Rows are appended and the table is not cleared, so a caller reusing one must empty it first. The
// result tells whether this call added a row. After an exception it is false, though rows made
// before the failure stay in the table.
bool TurnbuckleGaps::CalcMeasuredTurnbuckleGaps(const TurnbuckleInputs& in, CellTable& table) {
  ResultsCsv& csv = results_.Csv;
  csv.WriteLine("MEASURED TURNBUCKLE GAP");
  csv.WriteLine(",,,Deviation Along");
  csv.WriteLine(
      "Guy Line,Guy Azimuth,Guy Elevation,TR,Axis 1,Axis 2,Twist,Guy Radius,Guy Length,Guy E.M.,"
      "X-sectional Guy Area,Guy Spread,Tension Diff.,Adj for Unstr len, Adj for Align");
  const float tol = results_.ElevTol, lf = results_.LenUnitFactor;
  const bool metric = in.units == "M";
  const GuyRecords& records = guys_.Records();
  const TowerRecords& tower = tower_.Records();
  std::vector<float> levels;
  std::vector<std::int16_t> counts;
  bool built = false;
  try {
    for (const GuyAssemblies& assembly : records.assemblies) {
      std::vector<ResultCell>& row = table.emplace_back(kTurnbuckleColumns);
      built = true;
      const float e = assembly.guyelev;
      row[kGapId] = std::string(AssemblyText(assembly.ID));
      row[kGapElevation] = e;
      // A packed record's fields are copied out: the cell would bind a reference to them.
      row[kShackleSize] = float{assembly.shacklesize};
      row[kTurnSize] = float{assembly.turnsize};
      row[kTurnLength] = float{assembly.turnlength};
      row[kTurnGap] = float{assembly.turngap};
      // The gap should lie in the middle third of the turnbuckle: a length of 6 gives the limits 2
      // and 4.
      row[kGapLower] = assembly.turnlength / 3.0;
      row[kGapUpper] = 2.0 * assembly.turnlength / 3.0;

      // The tower at the guy's level.
      float faceWidth = 0, legWidth = 0, d1 = 0, d2 = 0, twist = 0;
      std::int16_t legs = 0;
      FWAndNumLegsOf(tower.mast, e, faceWidth, legs);
      LegWidthOf(tower.mastMaterials, tower.materialTypes, e, lf, legWidth);
      // A level without transit readings leaves lean and twist at 0, so the adjustment then rests
      // on the tension alone.
      if (const std::int32_t r = tower_.Readings().FindTransitRowByElev(e, tol); r != -1) {
        LegSlots slots{};
        tower_.CalcDeviationAtElev(e, r, legs, legWidth, in.trueAzimuth, d1, d2, slots);
        tower_.CalcTwistAtElev(e, r, legs, legWidth, faceWidth, twist, slots);
      }

      // The design guy and its tensions.
      Guy guy{};
      General::GuyInfo info;
      float lc = 0, t0 = 0, tension = 0, adjusted = 0;
      const std::string_view tr = AssemblyText(assembly.TR);
      // Without a design guy the record, its properties and the tensions stay at their initial
      // values, and the row is still written.
      const bool designed = guys_.FindGuyGeomRecInd(assembly.guyazim, e, tr, guy) != -1;
      if (designed) {
        // The guy's length is taken as the straight chord from its height and radius.
        lc = static_cast<float>(std::sqrt(static_cast<double>(guy.Height) * guy.Height +
                                          static_cast<double>(guy.Radius) * guy.Radius));
        database_.GetGuyInfo(std::string_view(guy.guytype, sizeof guy.guytype), guy.diameter, in.units, info);
        t0 = guy.inittension;
        g_structures::GuyTension reading{};
        if (GuyTenRecOf(records.readings, AssemblyText(assembly.ID), e, tr, tol, reading) != -1) {
          const std::vector<ResultCell>* measured =
              in.measured != nullptr ? MeasuredRowOf(*in.measured, guy, tol) : nullptr;
          // A row of the measured table takes precedence over a new calculation, so both tables
          // show the same tensions. Its initial tension also replaces the design value when the
          // cell has one.
          if (measured != nullptr) {
            tension = FloatCell(*measured, kMeasuredTension).value_or(0);
            adjusted = FloatCell(*measured, kDesignTempTension).value_or(0);
            t0 = FloatCell(*measured, kInitialTension).value_or(t0);
          } else {
            float legArea = 0;
            // This call must come first: it fills in the tension that the temperature adjustment
            // below starts from.
            guys_.CalcGuyTensionFromReading(in.method, reading, guy, lc, info.weight, tension);
            guys_.GetAdjMeasten(in.units, reading, lc, guy.Height, info.thermal, in.designTemp, info.area,
                                info.modulus, tension, adjusted, legArea);
          }
        }
      }
      const std::int16_t g = GuyNumberAt(e, tol, levels, counts);
      std::int16_t guysAtLevel = 0;
      const float spread = GuySpreadOf(records.design, in.units, e, tol, guysAtLevel);
      // A guy without a reading has an adjusted tension of 0, so its change is the whole initial
      // tension, such as 10 - 0 = 10. With a measured row of 12 initial and 8 adjusted it is 4.
      const float change = t0 - adjusted;
      const char side = tr.empty() ? ' ' : tr.front();

      // The formula reads its inputs by position, and the empty first cell puts the guy number at
      // index 1. A twist without a value goes in as an empty cell, because kNoValue would be
      // calculated with as if it were an angle.
      FormulaSheet::FormulaRow inputs = {
          {}, NumberInput(g), {std::string(1, side), std::nullopt}, NumberInput(legs), NumberInput(d1 * lf),
          NumberInput(d2 * lf), twist == kNoValue ? FormulaSheet::FormulaCell{} : NumberInput(twist),
          NumberInput(guy.Radius), NumberInput(lc), NumberInput(info.modulus), NumberInput(info.area),
          NumberInput(spread), NumberInput(change)};
      // The formula works in imperial units. Inputs are converted before it and the result after
      // it under the same condition, and the two steps must stay paired.
      if (metric && in.summary != nullptr) FormulaSheet::ConvDataUnits(prompter_, inputs, *in.summary, "M", "I");
      std::vector<double> adjustment(1, 0.0);
      const std::int16_t code = FormulaSheet::CalcTurnBAdjSum(prompter_, inputs, adjustment[0]);
      if (metric && in.summary != nullptr)
        FormulaSheet::ConvResultsUnits(prompter_, adjustment, *in.summary, "I", "M");

      float unstressed = 0, alignment = 0;
      if (!in.balancing) {
        // A code other than 0 (no design guy, no guy properties) is no adjustment.
        if (code == 0) row[kAdjustment] = adjustment[0];
      } else if (designed) {
        // One index serves both lists, so the initial and measured analyses must hold their guys
        // in the same order. The bounds check covers a shorter measured list. Lengths of 100.25
        // and 100 with a factor of 12 give 3.
        const std::int32_t k = AnalysedGuyOf(results_.BalGuyDataInit, guy, tol);
        if (k != -1 && static_cast<std::size_t>(k) < results_.BalGuyDataMeas.size())
          unstressed = (results_.BalGuyDataInit[static_cast<std::size_t>(k)].length -
                        results_.BalGuyDataMeas[static_cast<std::size_t>(k)].length) *
                       lf;
        // A guy of zero length has no slope to project onto, so its alignment term stays 0 instead
        // of dividing by zero.
        if (lc != 0) {
          double xa = 0, ya = 0, xb = 0, yb = 0;
          General::AzRadToXY(guy.attachedazimuth, metric ? guy.attachedradius * 0.001 : guy.attachedradius, xa, ya);
          General::AzRadToXY(guy.guyazimuth, guy.Radius, xb, yb);
          double beta = mod3DMath::getLineAzimuth({static_cast<float>(xa), static_cast<float>(ya), 0},
                                                  {static_cast<float>(xb), static_cast<float>(yb), 0}, true);
          if (beta > 360) beta -= 360;
          const double rad = beta * 3.14159265358979 / 180.0;
          // Projects the lean onto the guy's plan direction, then onto its slope through radius
          // over length. A guy running along axis 1 with d1 = -1, a ratio of 0.8 and a factor of
          // 12 gives -9.6.
          alignment = static_cast<float>((d2 * std::sin(rad) + d1 * std::cos(rad)) * (guy.Radius / lc) * lf);
        }
        row[kAdjustment] = static_cast<double>(unstressed) + alignment;
      } else {
        row[kAdjustment] = 0.0;
      }

      // The last two columns are filled only when balancing; otherwise they are 0, and the
      // formula's adjustment appears in the table alone.
      csv.WriteLine(NumberFields({static_cast<float>(g), guy.guyazimuth, e}) + "," + std::string(1, side) + "," +
                    NumberFields({d1 * lf, d2 * lf, twist, guy.Radius, lc, info.modulus, info.area, spread, change,
                                  unstressed, alignment}));
    }
  } catch (const std::exception& error) {
    prompter_.tell(ErrorOf(error).description() + " (MEASURED TURNBUCKLE GAP)");
    return false;
  }
  return built;
}

}  // namespace modOutputReport
