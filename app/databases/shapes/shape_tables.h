// The tables that define every shape workbook and the shapes database's type table: the eight type
// names in sheet order, their pairs' offsets in the type table, and the columns' titles, unit
// suffixes and factors. The main window builds them once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct ShapeArrays {
  std::array<std::string, 8> ShapeSheetNames, ShapeSheetOffsets;
  std::array<std::string, 6> ShapeColTitles, ShapeColUnitsI, ShapeColUnitsM, ShapeColFactors;
};
ShapeArrays BuildShapeArrays();

// The type pictures of the editor and the builder by index 1 to 8: TUBE before SROUND, unlike the
// sheets, so a picture finds its sheet by its type.
inline constexpr std::array<std::string_view, 8> kShapePictureTags = {"ANGLE", "WIDEFLANGE", "T",    "CHANNEL",
                                                                      "PLATE", "HOLLOW",     "TUBE", "SROUND"};
// The sheet (from 1) of picture index's type; 0 for no picture.
std::int32_t SheetOfPicture(const ShapeArrays& tables, std::int16_t index);
