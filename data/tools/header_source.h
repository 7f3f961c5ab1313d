// The readable source of one table-header family: the files it makes and, per table number, the
// heading and note lines, column kinds, data-line FORMAT, limits and unit-conversion factors, with
// lines that differ between the imperial and the metric file marked by ".i" or ".m" on their key.
//
//   variant input                    input, output or mast
//   imperial pelmousi.hed
//   metric pelmousm.hed
//   conversion pelmousm.con          input and mast families; made from the metric factors
//   table 4
//   kinds real real integer text     one word per column
//   heading |LADDER GEOMETRY|        text between the bars, blanks kept; the first is the title
//   heading.i |  ELEV(ft) ...|       imperial file only (.m: metric only)
//   note |...|
//   format (2f8.2,i5,a8)
//   upper 1000, 1000, 99, Z          one item per column (input and output families)
//   lower 0, 0, 1, !
//   factors 0.3048, 0.3048, 1, 1     one item per column; the real columns' items are the factors
//
// Lines beginning with "#" and blank lines are skipped. A key without ".i" or ".m" sets both files;
// a later line of a single-valued key replaces an earlier one.
#pragma once

#include "hed/hed_encoder.h"

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace header_source {

struct Family {
  hed::Variant variant = hed::Variant::Input;
  std::string imperialFile, metricFile;
  std::string conversionFile;  // empty when the family has none
  std::vector<hed::Entry> imperial, metric;
};

// A malformed source throws std::runtime_error naming the line; every entry is checked against
// what the encoder accepts.
Family readFamily(std::istream& source);

// The conversion file of the metric tables: per table with real columns and factors a line
// "number, count, factor, ...".
std::string conversionText(const Family& family);

}  // namespace header_source
