/*
 * Builds the fixed sheet and column tables of the shapes and finds the sheet that belongs to a
 * picture.
 */
#include "shape_tables.h"

#include <algorithm>

ShapeArrays BuildShapeArrays() {
  ShapeArrays a;
  a.ShapeSheetNames = {"ANGLE", "WIDEFLANGE", "T", "CHANNEL", "PLATE", "HOLLOW", "SROUND", "TUBE"};
  a.ShapeSheetOffsets = {"1", "9", "17", "25", "33", "41", "49", "57"};
  a.ShapeColTitles = {"Shape Name", "Shape Name", "Height", "Width", "Thickness", "Flange Thickness"};
  // The first two columns hold names, so factors and units start at index 2.
  for (int i = 2; i < 6; ++i) {
    a.ShapeColFactors[i] = "25.3807";
    a.ShapeColUnitsI[i] = " (In)";
    a.ShapeColUnitsM[i] = " (mm)";
  }
  return a;
}

// Both numbers are 1-based: a picture tagged "T" gives 3, and 0 means no sheet.
std::int32_t SheetOfPicture(const ShapeArrays& tables, std::int16_t index) {
  if (index < 1 || index > static_cast<std::int16_t>(kShapePictureTags.size())) return 0;
  const auto& names = tables.ShapeSheetNames;
  const auto at = std::find(names.begin(), names.end(), kShapePictureTags[index - 1]);
  return at == names.end() ? 0 : static_cast<std::int32_t>(at - names.begin()) + 1;
}
