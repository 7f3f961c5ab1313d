#include "mast_lookups.h"

#include "ladrixc/ladrixc.h"
#include "numeric_helpers.h"

#include <cmath>

using g_structures::Guy;
using g_structures::MastGeometry;

namespace modOutputReport {
namespace {

constexpr float kNoBase = 99999.0F;
constexpr double kSpreadPi = 3.14159265358979;

std::vector<MastGeometry> MastRows() { return StoreRows<MastGeometrySize, MastGeometryAt, MastGeometry>(); }

}  // namespace

float MastBaseElevOf(const std::vector<MastGeometry>& rows) {
  float base = kNoBase;
  for (const auto& row : rows)
    if (row.bottomelevation < base) base = row.bottomelevation;
  return base == kNoBase ? 0.0F : base;
}

float MastTopElevOf(const std::vector<MastGeometry>& rows) {
  float top = 0.0F;
  for (const auto& row : rows)
    if (row.topelevation > top) top = row.topelevation;
  return top;
}

void FWAndNumLegsOf(const std::vector<MastGeometry>& rows, float elevation, float& faceWidth, std::int16_t& numLegs) {
  faceWidth = 0.0F;
  numLegs = 0;
  for (const auto& row : rows) {
    if (row.bottomelevation <= elevation && elevation <= row.topelevation) {
      modFunctions::Interpolate(row.bottomelevation, row.topelevation, row.fwbottom, row.fwTop, elevation, faceWidth);
      numLegs = static_cast<std::int16_t>(row.numoflegs);
      return;
    }
  }
  if (!rows.empty()) {
    faceWidth = rows.back().fwTop;
    numLegs = static_cast<std::int16_t>(rows.back().numoflegs);
  }
}

float GuySpreadOf(const std::vector<Guy>& rows, std::string_view units, float elevation, float elevTol,
                  std::int16_t& count) {
  float radius = 0.0F;
  for (const auto& row : rows) {
    const float gap = std::fabs(static_cast<float>(elevation - row.elevation));
    if (gap < elevTol) {
      ++count;
      radius = row.attachedradius;
    }
    if (count > 0 && gap > elevTol) break;
  }
  float spread = 0.0F;
  if (count == 6) spread = static_cast<float>(2.0 * radius * std::sin(60.0 * kSpreadPi / 180.0));
  if (count == 8) spread = static_cast<float>(2.0 * radius * std::sin(45.0 * kSpreadPi / 180.0));
  if (units == "M") spread = static_cast<float>(spread * 0.001);
  return spread;
}

float GetMastBaseElev() { return MastBaseElevOf(MastRows()); }

float GetMastTopElev() { return MastTopElevOf(MastRows()); }

void GetFWAndNumLegsByElev(float elevation, float& faceWidth, std::int16_t& numLegs) {
  FWAndNumLegsOf(MastRows(), elevation, faceWidth, numLegs);
}

void CalcGuySpread(std::string_view units, float elevation, float elevTol, std::int16_t& count, float& spread) {
  spread = GuySpreadOf(StoreRows<GuyGeometrySize, GuyGeometryAt, Guy>(), units, elevation, elevTol, count);
}

void GetMastElasModAndTherCoef(std::string_view units, float& elasMod, float& therCoef) {
  elasMod = units == "I" ? 29000.0F : 199.95F;
  therCoef = 1.17E-05F;
}

}  // namespace modOutputReport
