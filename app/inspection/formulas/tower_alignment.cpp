/*
 * Turns sorted transit readings into the twist table and the verticality table, writing each
 * level's CSV line along the way. WalkLevels groups the sheet rows into levels and hands each one
 * to a table builder, which looks up face width, leg count and leg width and then calls
 * CalcTwistAtElev or CalcDeviationAtElev. Both of these take their leg displacements from
 * TakeLevelReadings. A row comparing two neighbouring levels is put between them, and kNoValue
 * marks a cell without a result. AppendBaseRows and LevelTableTexts then work on a finished table.
 */
#include "tower_alignment.h"

#include "elevation_lists.h"
#include "mast_lookups.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "record_lookups.h"

#include "ladrixc/ladrixc.h"
#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

using g_structures::TransitReadings;

namespace modOutputReport {
namespace {

constexpr double kTwistPi = 3.14159265358979;
constexpr float kNoLowest = 9999.0F;

// |a - b|, without a value when either has none.
float ChangeOf(float a, float b) { return a == kNoValue || b == kNoValue ? kNoValue : std::fabs(a - b); }

// Floating-point division by zero raises nothing by itself, and a NaN would pass both range tests
// on the sine. Throwing error 11, VB's division by zero, sends a level without a face width to the
// caller's catch block instead.
double CheckedQuotient(double numerator, double denominator) {
  if (denominator == 0) throw VB::Error(11);
  return numerator / denominator;
}

}  // namespace

// This is aggregate initialisation, so the four lists must stay in the order in which TowerRecords
// declares its members.
TowerRecords TowerRecords::FromStore() {
  return {StoreRows<MastGeometrySize, MastGeometryAt, g_structures::MastGeometry>(),
          StoreRows<MastMaterialsSize, MastMaterialsAt, g_structures::PanelProperty>(),
          StoreRows<MaterialTypesSize, MaterialTypesAt, g_structures::MaterialType>(),
          StoreRows<TransitLocationSize, TransitLocationAt, g_structures::TransitLocation>()};
}

// Only the records are owned. The results, the readings and the prompter are held by reference and
// must outlive this object.
TowerAlignment::TowerAlignment(InspectionResults& results, const SortedTransitReadings& readings,
                               TowerRecords records, Prompter& prompter)
    : results_(results), readings_(readings), records_(std::move(records)), prompter_(prompter) {}

// Sheet rows count from 1, and a row that cannot be read is passed over. A level keeps the
// elevation of its first reading, and later readings are compared with that one, not with their
// neighbour. With a tolerance of 0.5, readings at 100, 100.3 and 100.6 make two levels, 100 and
// 100.6.
void TowerAlignment::WalkLevels(const std::function<void(float, std::int32_t)>& level) const {
  std::vector<float> levels;
  for (std::int32_t r = 1; r <= readings_.Rows(); ++r) {
    TransitReadings rec{};
    if (readings_.GetTransitReadRow(r, rec) != 0) continue;
    if (FindElevIndex(rec.value1, levels, results_.ElevTol) != -1) continue;
    levels.push_back(rec.value1);
    level(rec.value1, r);
  }
}

std::size_t TowerAlignment::TakeLevelReadings(float e, std::int32_t r, std::int16_t legs, float legWidth,
                                              LegSlots& slots, std::array<std::int32_t, 4>* keys) const {
  // Cleared for every level: a level with fewer readings than legs must not show the slots of
  // the level above it.
  slots.fill(0.0F);
  if (keys != nullptr) keys->fill(0);
  // The clamp keeps the index inside the four slots, and stops a negative leg count from becoming
  // a huge unsigned number.
  const std::size_t wanted = static_cast<std::size_t>(std::clamp<std::int16_t>(legs, 0, 4));
  std::size_t taken = 0;
  for (std::int32_t row = r; row <= readings_.Rows() && taken < wanted; ++row) {
    TransitReadings rec{};
    if (readings_.GetTransitReadRow(row, rec) != 0) continue;
    // Rows of other levels are skipped rather than ending the scan. The negated test also rejects
    // a NaN elevation, which a plain "greater or equal" would let through.
    if (!(std::fabs(static_cast<float>(rec.value1 - e)) < results_.ElevTol)) continue;
    // The two readings of a leg are counted in leg widths, so their mean times the width is a
    // length: 0.5 and 1.0 on a leg 0.2 wide give 0.15.
    slots[taken] = (rec.value3 + rec.value4) * legWidth / 2.0F;
    // The record's ID is a fixed-width field, so its length is passed explicitly instead of
    // relying on a terminator.
    if (keys != nullptr) (*keys)[taken] = TrLocIndexOf(records_.transitLocations, std::string_view(rec.ID, sizeof rec.ID));
    ++taken;
  }
  return taken;
}

void TowerAlignment::ShowFailure(const char* what, float e, const std::exception& error) const {
  prompter_.tell(ErrorOf(error).description() + " (" + what + " at elevation " + ResultNumberText(e) + ")", {},
                 PromptIcon::Critical);
}

bool TowerAlignment::CalcTwistAtElev(float e, std::int32_t r, std::int16_t legs, float legWidth, float faceWidth,
                                     float& twist, LegSlots& slots) {
  try {
    TakeLevelReadings(e, r, legs, legWidth, slots, nullptr);
    // All four slots are added whatever the leg count; on a three-legged tower the fourth was
    // cleared and adds nothing.
    double sum = 0;
    for (const float d : slots) sum += d;
    // The sine of the twist is the mean leg displacement over the distance from axis to leg, which
    // is face / sqrt(3) for a triangle and face / sqrt(2) for a square. The leg count is folded
    // into the divisor. Four legs displaced 0.1 on a face of 10 give 0.4 / 28.28 = 0.0141, about
    // 0.81 degrees.
    const double divisor = legs == 3 ? faceWidth * std::sqrt(3.0) : 2.0 * std::sqrt(2.0) * faceWidth;
    const double sine = CheckedQuotient(sum, divisor);
    // An arcsine exists only from -1 to 1. Beyond that the level has no twist, but this counts as
    // handled: the result is true and the caller still gets the slots for its CSV line.
    if (sine < -1 || sine > 1) {
      twist = kNoValue;
      prompter_.tell("The tower twist at elevation " + ResultNumberText(e) +
                         " has no value: the leg displacements there are too large for the face width " +
                         ResultNumberText(faceWidth) + ".",
                     {}, PromptIcon::Exclamation);
      return true;
    }
    twist = static_cast<float>(modFunctions::ArcSin(sine) * (180.0 / kTwistPi));
    return true;
  } catch (const std::exception& error) {
    ShowFailure("tower twist", e, error);
    return false;
  }
}

bool TowerAlignment::CalcDeviationAtElev(float e, std::int32_t r, std::int16_t legs, float legWidth,
                                         float trueAzimuth, float& x, float& y, LegSlots& slots) {
  try {
    std::array<std::int32_t, 4> keys{};
    TakeLevelReadings(e, r, legs, legWidth, slots, &keys);
    std::vector<float> values(slots.begin(), slots.end());
    std::vector<std::int32_t> order(keys.begin(), keys.end());
    // The formulas below take d[0] to d[3] as particular legs, while the readings arrive in sheet
    // order. Sorting by transit-location index puts each displacement in its leg's place.
    SortByRec(values, order, std::clamp<std::int32_t>(legs, 0, 4));
    std::copy(values.begin(), values.end(), slots.begin());
    const auto& d = slots;
    // Equal displacements on all legs are pure twist and cancel in both formulas, so only the lean
    // of the axis remains.
    double dx = 0, dy = 0;
    if (legs == 3) {
      dx = (d[1] - d[2]) / std::sqrt(3.0);
      dy = (d[1] + d[2] - 2.0 * d[0]) / 3.0;
    } else {
      dx = (d[1] - d[3]) / 2.0;
      dy = (d[2] - d[0]) / 2.0;
    }
    const double phi = mod3DMath::DegToRad(trueAzimuth);
    // Rotates the lean by the tower's azimuth. At 90 degrees x becomes -dy and y becomes dx.
    x = static_cast<float>(dx * std::cos(phi) - dy * std::sin(phi));
    y = static_cast<float>(dx * std::sin(phi) + dy * std::cos(phi));
    return true;
  } catch (const std::exception& error) {
    ShowFailure("tower deviation", e, error);
    return false;
  }
}

bool TowerAlignment::CalcTowerTwist(LevelTable& tw) {
  ResultsCsv& csv = results_.Csv;
  csv.WriteLine("TOWER TWIST");
  csv.WriteLine(",,,Avg. Displacement of leg n");
  csv.WriteLine("Current Elevation,Face Width,Leg Width,1,2,3,4,Twist wrt Base,Allowable Twist wrt Base");
  tw.clear();
  // The headings are already written and the table already cleared here, so a run without readings
  // leaves an empty table under its title.
  if (readings_.Rows() == 0) return false;
  WalkLevels([&](float e, std::int32_t r) {
    float fw = 0, w = 0;
    std::int16_t legs = 0;
    FWAndNumLegsOf(records_.mast, e, fw, legs);
    LegWidthOf(records_.mastMaterials, records_.materialTypes, e, results_.LenUnitFactor, w);
    // Half a degree per TwistLenUnit of height, capped at 5 degrees. With a unit of 10, elevation
    // 60 allows 3 degrees and everything from 100 up allows 5.
    const float allowed = static_cast<float>(std::min(e / results_.TwistLenUnit * 0.5, 5.0));
    float twist = kNoValue;
    LegSlots slots{};
    if (!CalcTwistAtElev(e, r, legs, w, fw, twist, slots)) twist = kNoValue;
    // The comparison row goes in before the new level's own row, so tw.back() is the previous
    // level here and never a comparison row.
    if (!tw.empty()) {
      const std::vector<float>& above = tw.back();
      const float change = static_cast<float>(std::min(std::fabs(e - above[0]) * 0.5 / results_.TwistLenUnit, 5.0));
      tw.push_back({kNoValue, kNoValue, kNoValue, ChangeOf(twist, above[1]), change});
    }
    tw.push_back({e, twist, allowed, kNoValue, kNoValue});
    csv.WriteLine(NumberFields({e, fw, w, slots[0], slots[1], slots[2], slots[3], twist, allowed}));
  });
  return true;
}

bool TowerAlignment::CalcTowerVertStraightness(LevelTable& vt, float trueAzimuth) {
  ResultsCsv& csv = results_.Csv;
  csv.WriteLine("TOWER VERTICALITY AND STRAIGHTNESS");
  csv.WriteLine(",,Avg. Displacement of leg n,,,,Deviation along,,Verticality");
  csv.WriteLine(
      "Elevation,Leg Width,1,2,3,4,Axis 1,Axis 2,Resultant Deviation,Allowable Resultant Deviation");
  vt.clear();
  const float factor = results_.LenUnitFactor;
  WalkLevels([&](float e, std::int32_t r) {
    float fw = 0, w = 0;
    std::int16_t legs = 0;
    FWAndNumLegsOf(records_.mast, e, fw, legs);
    LegWidthOf(records_.mastMaterials, records_.materialTypes, e, factor, w);
    // Deviations and their allowances are stored multiplied by the length factor, while elevations
    // stay unscaled. The factor must therefore appear in the allowance as well, or the two columns
    // could not be compared.
    const float allowed = static_cast<float>(factor * e / results_.AllowRatio);
    float x = 0, y = 0;
    LegSlots slots{};
    // The row starts without deviations, so a level whose calculation fails still appears with its
    // elevation and allowance.
    std::vector<float> row = {e, kNoValue, kNoValue, kNoValue, allowed, kNoValue, kNoValue};
    if (CalcDeviationAtElev(e, r, legs, w, trueAzimuth, x, y, slots)) {
      const float resultant = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
      row[1] = x * factor;
      row[2] = y * factor;
      row[3] = factor * resultant;
    }
    if (!vt.empty()) {
      const std::vector<float>& above = vt.back();
      float straightness = kNoValue;
      // Straightness is the plan distance between the axis positions of two levels: (3, 4) below
      // (0, 0) gives 5. A missing position on either side must not enter the subtraction, since
      // kNoValue would be taken as a real length.
      if (row[1] != kNoValue && above[1] != kNoValue)
        straightness = static_cast<float>(std::hypot(static_cast<double>(row[1]) - above[1],
                                                     static_cast<double>(row[2]) - above[2]));
      const float allowedChange = static_cast<float>(std::fabs(e - above[0]) * factor / results_.AllowRatio);
      vt.push_back({kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, straightness, allowedChange});
    }
    vt.push_back(row);
    csv.WriteLine(
        NumberFields({e, w, slots[0], slots[1], slots[2], slots[3], row[1], row[2], row[3], row[4]}));
  });
  return !vt.empty();
}

void AppendBaseRows(LevelTable& table, std::size_t pairColumn) {
  if (table.empty() || table.back().empty() || table.back()[0] == 0) return;
  const std::size_t columns = table.back().size();
  float lowest = kNoLowest;
  float first = 0, second = 0;
  for (const auto& row : table) {
    // Comparison rows hold kNoValue as elevation, which is a large negative number and would
    // otherwise win as the lowest level.
    if (row[0] < lowest && row[0] != kNoValue) {
      lowest = row[0];
      first = row[pairColumn];
      second = row[pairColumn + 1];
    }
  }
  std::vector<float> span(columns, kNoValue);
  // The value pair moves to the last two columns, so a row needs at least two columns and
  // pairColumn + 1 must lie within it. For a five-column table ending at level 40 with the pair
  // 1.2 and 2.0, the span row ends in 1.2, 2.0 and the ground row is 0, 0, 0 followed by two empty
  // cells.
  span[columns - 2] = first;
  span[columns - 1] = second;
  std::vector<float> ground(columns, 0.0F);
  ground[columns - 2] = kNoValue;
  ground[columns - 1] = kNoValue;
  table.push_back(std::move(span));
  table.push_back(std::move(ground));
}

ResultTable LevelTableTexts(const LevelTable& table) {
  ResultTable texts;
  texts.reserve(table.size());
  for (const auto& row : table) {
    std::vector<std::string>& out = texts.emplace_back();
    out.reserve(row.size());
    for (const float v : row) out.push_back(ResultNumberText(v));
  }
  return texts;
}

}  // namespace modOutputReport
