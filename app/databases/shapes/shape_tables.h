// The tables that define every shape workbook and the shapes database's type table: the eight type
// names in sheet order, their pairs' offsets in the type table, and the columns' titles, unit
// suffixes and factors. The main window builds them once at start-up.
#pragma once

#include <array>
#include <string>

struct ShapeArrays {
  std::array<std::string, 8> ShapeSheetNames, ShapeSheetOffsets;
  std::array<std::string, 6> ShapeColTitles, ShapeColUnitsI, ShapeColUnitsM, ShapeColFactors;
};
ShapeArrays BuildShapeArrays();
