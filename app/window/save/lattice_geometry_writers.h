// "LATTICE PANEL GEOMETRY" (with the centre-to-centre face widths of out-to-out widths),
// "PLAN BRACING" and "LATTICE ELEMENTS", by the module row loop.
#pragma once

#include "row_loop.h"

#include <optional>

namespace CommonFunctions {
class LatticeMaterialsRows;
class MaterialRows;
}  // namespace CommonFunctions

namespace save {

// The distance from a leg's outer face to its working line at the elevation, in the workbook's
// length unit, from the leg's material; none when a table row, component or material type is
// missing, or for an angle leg on a tower of neither 3 nor 4 legs. The materials rows and the
// material types are looked up in the indexes of the project-wide workbook that the caller keeps
// for its whole table.
std::optional<float> LegOffset(const SaveRun& run, CommonFunctions::LatticeMaterialsRows& materials,
                               CommonFunctions::MaterialRows& types, float elevation, std::int32_t legs);

// The three tables in their order.
void WriteLatticeGeometryTables(const SaveRun& run);

}  // namespace save

namespace modCreatePlmFile {

// Each runs the module row loop over its sheet; failures leave as save::WriterError.
void CreatePlmF_MastGeometry(const save::SaveRun& run);
void CreatePlmF_PlanBracing(const save::SaveRun& run);
void CreatePlmF_LatticeElements(const save::SaveRun& run);

}  // namespace modCreatePlmFile
