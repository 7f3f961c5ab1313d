/*
 * Searches rows of the store's tables front to back and answers with an index, a status or a
 * width. The searching is done by the functions that take the rows; those without a rows argument
 * fetch the table from the store on each call and pass it on, so a caller with many lookups can
 * fetch the rows once and search them repeatedly. A miss is not reported the same way throughout:
 * most give -1 or false, the location search gives 0, and the mast search falls back to the last
 * row.
 */
#include "record_lookups.h"

#include "mast_lookups.h"
#include "text_helpers.h"

#include "ladrixc/ladrixc.h"
#include "vb_rules.h"

#include <cmath>
#include <cstddef>

using g_structures::GuyTension;
using g_structures::MaterialType;
using g_structures::PanelProperty;
using g_structures::TransitLocation;

namespace modOutputReport {
namespace {

std::vector<PanelProperty> MastMaterialRows() {
  return StoreRows<MastMaterialsSize, MastMaterialsAt, PanelProperty>();
}
std::vector<MaterialType> MaterialTypeRows() { return StoreRows<MaterialTypesSize, MaterialTypesAt, MaterialType>(); }

// The view spans all N characters because the record fields are fixed-width and need not end in a
// null; padding blanks therefore count in a plain == comparison.
template <std::size_t N> std::string_view FixedText(const char (&field)[N]) { return {field, N}; }

}  // namespace

std::int32_t MastMatRecOf(const std::vector<PanelProperty>& rows, float elevation, PanelProperty& rec) {
  std::int32_t found = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Copied before the test, so that the last row is left in rec when no row holds the elevation.
    // Both bounds are inclusive: with rows 0 to 20 and 20 to 40, elevation 20 gives 1, and 50
    // gives 2 with the second row.
    rec = rows[i];
    found = static_cast<std::int32_t>(i) + 1;
    if (rec.bottomelevation <= elevation && elevation <= rec.topelevation) break;
  }
  return found;
}

std::int32_t MatPropsOf(const std::vector<MaterialType>& rows, std::int32_t matId, MaterialType& rec) {
  if (matId <= 0) return -1;
  for (const auto& row : rows) {
    // A failed search leaves the last row looked at in rec, so the return code has to be checked
    // before rec is used.
    rec = row;
    if (row.id == matId) return 0;
  }
  return -1;
}

bool LegWidthOf(const std::vector<PanelProperty>& mastRows, const std::vector<MaterialType>& materials,
                float elevation, float lenUnitFactor, float& width) {
  width = 0.0F;
  PanelProperty section{};
  // Without mast rows the id becomes 0, which MatPropsOf refuses, so the result is false with a
  // width of 0.
  const std::int32_t id = MastMatRecOf(mastRows, elevation, section) == -1 ? 0 : section.mat_leg;
  MaterialType material{};
  if (MatPropsOf(materials, id, material) != 0) return false;
  width = material.value3 > 0 ? material.value3 : material.value2;
  // The factor must not be 0. A dimension of 6 with a factor of 12 gives 0.5.
  width = width / lenUnitFactor;
  return true;
}

std::int32_t TrLocIndexOf(const std::vector<TransitLocation>& rows, std::string_view id) {
  const std::string wanted = VB::UCase(General::TrimBlanksTabs(id));
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (VB::UCase(General::TrimBlanksTabs(FixedText(rows[i].ID))) == wanted) return static_cast<std::int32_t>(i);
  return 0;
}

std::int32_t GuyTenRecOf(const std::vector<GuyTension>& rows, std::string_view id, float elevation,
                         std::string_view tr, float elevTol, GuyTension& rec) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GuyTension& row = rows[i];
    // The tolerance is strict: with 0.5, a level exactly 0.5 away does not match, and a tolerance
    // of 0 matches nothing. On a miss rec is left untouched.
    if (std::fabs(static_cast<float>(elevation - row.ID2)) < elevTol && FixedText(row.TR) == tr &&
        FixedText(row.ID1) == id) {
      rec = row;
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

std::int32_t FindMastMatRecByElev(float elevation, PanelProperty& rec) {
  return MastMatRecOf(MastMaterialRows(), elevation, rec);
}

std::int32_t GetMatPropsByMatId(std::int32_t matId, MaterialType& rec) { return MatPropsOf(MaterialTypeRows(), matId, rec); }

bool GetLegWidthByElev(float elevation, float lenUnitFactor, float& width) {
  return LegWidthOf(MastMaterialRows(), MaterialTypeRows(), elevation, lenUnitFactor, width);
}

std::int32_t FindRecByTrLocID(std::string_view id) {
  return TrLocIndexOf(StoreRows<TransitLocationSize, TransitLocationAt, TransitLocation>(), id);
}

std::int32_t FindGuyTenRecInd(std::string_view id, float elevation, std::string_view tr, float elevTol,
                              GuyTension& rec, std::int32_t list) {
  std::vector<GuyTension> rows;
  const std::int32_t n = GuyTensionSize(list);
  for (std::int32_t i = 0; i < n; ++i) {
    GuyTension row{};
    // A row that cannot be read is left out, and the index returned counts the rows kept.
    if (GuyTensionAt(i, &row, list) == 0) rows.push_back(row);
  }
  return GuyTenRecOf(rows, id, elevation, tr, elevTol, rec);
}

}  // namespace modOutputReport
