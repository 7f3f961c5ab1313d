// "MATERIAL TYPES" and "MATERIAL PROPERTIES" of the loading file, with the extra materials of the
// external-mount lists appended after the sheets' rows.
#pragma once

#include "row_loop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace modCreatePlmFile {

// One extra material: a section type that the external-mount list builder collects for the
// antennas and antenna mounts of a project, already in the file's units.
struct ExternalMountMaterial {
  std::int32_t MatTypeId = 0;
  std::int32_t NumOfElements = 1;
  std::int32_t Orientation = 0;
  float Vertical = 0, Horizontal = 0, Thickness = 0, Density = 0;
  std::string SectionName;  // 13 characters, blank-padded
};

// Element 0 stays empty; elements 1 up are the extra rows (a list of one element: none).
using ExternalMountMaterials = std::vector<ExternalMountMaterial>;

// Both tables by the module row loop; the extra rows follow each sheet's rows and count on in the
// row positions of errors. Standard "C" and "U" sheets have 10 columns (the ninth argument is
// 0), the others 11. Returns 0; failures leave as save::WriterError.
std::int32_t WriteMaterialTbls(const save::SaveRun& run, const ExternalMountMaterials& extra);

}  // namespace modCreatePlmFile
