#include "shape_tables.h"

ShapeArrays BuildShapeArrays() {
  ShapeArrays a;
  a.ShapeSheetNames = {"ANGLE", "WIDEFLANGE", "T", "CHANNEL", "PLATE", "HOLLOW", "SROUND", "TUBE"};
  a.ShapeSheetOffsets = {"1", "9", "17", "25", "33", "41", "49", "57"};
  a.ShapeColTitles = {"Shape Name", "Shape Name", "Height", "Width", "Thickness", "Flange Thickness"};
  for (int i = 2; i < 6; ++i) {
    a.ShapeColFactors[i] = "25.3807";
    a.ShapeColUnitsI[i] = " (In)";
    a.ShapeColUnitsM[i] = " (mm)";
  }
  return a;
}
