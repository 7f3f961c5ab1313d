// Mast materials, material types, transit locations and guy-tension readings found for the
// inspection results. The Find/Get calls read the store object the results run has open; the
// ...Of calls take the rows.
#pragma once

#include "ladrix/g_structures/inspection_tables.h"
#include "ladrix/g_structures/structure_tables.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace modOutputReport {

// 1-based number of the first materials row holding the elevation, else the last row's; the
// row copied into rec; -1 without rows.
std::int32_t MastMatRecOf(const std::vector<g_structures::PanelProperty>& rows, float elevation,
                          g_structures::PanelProperty& rec);
// 0 with the material of that id copied into rec; -1 for an id not above 0 or not found.
std::int32_t MatPropsOf(const std::vector<g_structures::MaterialType>& rows, std::int32_t matId,
                        g_structures::MaterialType& rec);
// The leg's horizontal (else vertical) dimension turned to feet or metres; false when the leg
// material is not found.
bool LegWidthOf(const std::vector<g_structures::PanelProperty>& mastRows,
                const std::vector<g_structures::MaterialType>& materials, float elevation, float lenUnitFactor,
                float& width);
// 0-based index of the location whose trimmed ID matches without regard to case; 0 when none,
// so the keys built from it are never negative.
std::int32_t TrLocIndexOf(const std::vector<g_structures::TransitLocation>& rows, std::string_view id);
// 0-based index of the reading at the level whose 9-character ID and 2-character TR are the
// given ones exactly, blanks included; -1 when none.
std::int32_t GuyTenRecOf(const std::vector<g_structures::GuyTension>& rows, std::string_view id, float elevation,
                         std::string_view tr, float elevTol, g_structures::GuyTension& rec);

std::int32_t FindMastMatRecByElev(float elevation, g_structures::PanelProperty& rec);
std::int32_t GetMatPropsByMatId(std::int32_t matId, g_structures::MaterialType& rec);
bool GetLegWidthByElev(float elevation, float lenUnitFactor, float& width);
std::int32_t FindRecByTrLocID(std::string_view id);
// List 0 swing, 1 pulse, 2 tangent intercept, 3 direct reading.
std::int32_t FindGuyTenRecInd(std::string_view id, float elevation, std::string_view tr, float elevTol,
                              g_structures::GuyTension& rec, std::int32_t list);

}  // namespace modOutputReport
