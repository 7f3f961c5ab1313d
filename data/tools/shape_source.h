// The readable source of the structural shapes database: a first line "shapes", then one shape a
// line: its type (one of the eight shape types), US designation, SI designation, height, width,
// thickness and flange thickness in inches, separated by blanks. Lines beginning with "#" and blank
// lines are skipped. The shapes fill the shape workbook that the shapes module saves.
#pragma once

#include "shape_tables.h"

#include <istream>
#include <string_view>

class Workbook;

namespace shape_source {

// True when the source's first line names this kind.
bool IsShapeSource(std::string_view text);

// Fills the workbook's eight type sheets; a malformed line throws std::runtime_error naming it.
void ReadShapeSource(std::istream& source, const ShapeArrays& tables, Workbook& book);

}  // namespace shape_source
