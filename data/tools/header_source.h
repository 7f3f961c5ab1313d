// The readable source of one table-header family: the files it makes and, per table number, the
// heading and note lines, column kinds, data-line FORMAT, limits and unit-conversion factors, with
// lines that differ between the imperial and the metric file marked by ".i" or ".m" on their key.
//
//   variant input                    input, output or mast
//   imperial pelmousi.hed
//   metric pelmousm.hed
//   conversion pelmousm.con          input and mast families; made from the metric factors
//   conversion InspecM.con 1000      ... with every table number raised by 1000
//   include tables/units.txt         another source's units and definitions, its path relative to this one
//   table 4
//   kinds real real integer text     one word per column
//   title |LADDER GEOMETRY|          heading line 1; a later title replaces it
//   heading |LADDER GEOMETRY|        text between the bars, blanks kept; without a title the first is it
//   heading.i |  ELEV(ft) ...|       imperial file only (.m: metric only)
//   note |...|
//   format (2f8.2,i5,a8)
//   upper 1000, 1000, 99, Z          one item per column (input and output families)
//   lower 0, 0, 1, !
//   factors 0.3048, 0.3048, 1, 1     one item per column; the real columns' items are the factors
//
// A table may instead be given by its columns, from which the kinds, the FORMAT, the column heading
// rows of both files, the notes, the limits and the factors are made:
//
//   unit length ft m 1/0.3048        a unit: its imperial and metric labels and the factor that turns
//                                    a metric value into the imperial one (what the .con file holds),
//                                    numbers joined by * and / from the left, written out in full
//   column |BOT/ELEV| real 8.2 length 0 3000
//                                    name ("/" parts stand on heading rows one above the other), kind,
//                                    width (and decimals of a real), unit ("-" for none), lower and
//                                    upper limit in imperial units; the metric limits are converted
//   codes |A, C, D, S, V, X or Z|    a note on the column above: its marker stands under the column
//   limit 2 1 200                    column 2 takes these limits instead
//   part2of 30                       this table is part 2 of table 30: the two show one joined row,
//                                    and the conversion file gives both the joined row's factors
//   report |ACCESS HOLE IN SHELL|    another title the program shows this table under (the Word
//                                    report finds its layout by it)
//
//   define panel-geometry            a named definition: the lines up to the next define or table
//   table 1 panel-geometry           a table that begins with those lines; more lines may follow
//   use panel-geometry               the lines of a definition, inside a table or a definition
//
// Lines beginning with "#" and blank lines are skipped. A key without ".i" or ".m" sets both files;
// a later line of a single-valued key replaces an earlier one.
#pragma once

#include "hed/hed_encoder.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace header_source {

// The unit labels of a column given by its columns; both empty for a column without a unit.
struct ColumnUnit {
  std::string imperial, metric;
  bool operator==(const ColumnUnit&) const = default;
};

// How a column given by its columns is headed: its name parts from the top row down, its kind and,
// for a real column, its decimals.
struct ColumnHeading {
  std::vector<std::string> nameParts;
  uint8_t kind = hed::Real;
  int decimals = 0;
};

struct Family {
  hed::Variant variant = hed::Variant::Input;
  std::string imperialFile, metricFile;
  std::string conversionFile;  // empty when the family has none
  int conversionOffset = 0;    // added to the table numbers in the conversion file
  std::vector<std::pair<int, int>> twoPartTables;  // table numbers of part 1 and part 2
  std::vector<hed::Entry> imperial, metric;
  // Per table, in the order of the entries: the unit of each column, empty for a table given
  // without columns.
  std::vector<std::vector<ColumnUnit>> columnUnits;
  std::vector<std::vector<ColumnHeading>> columnHeadings;  // likewise
  std::vector<std::vector<std::string>> reportTitles;  // per table: its "report" titles
};

// The text of an included source by its path as written; throws std::runtime_error when it cannot
// be read.
using IncludeReader = std::function<std::string(const std::string& path)>;

// A malformed source throws std::runtime_error naming the line; every entry is checked against
// what the encoder accepts. Without a reader a source includes nothing.
Family readFamily(std::istream& source, const IncludeReader& include = {});

// A source file, its includes read relative to the file's folder.
Family readFamilyFile(const std::filesystem::path& path);

// The conversion file of the metric tables: per table with real columns and factors a line
// "number, count, factor, ...", the number raised by the family's offset; both parts of a two-part
// table carry the factors of the joined row, part 1's first.
std::string conversionText(const Family& family);

}  // namespace header_source
