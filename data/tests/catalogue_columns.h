// What the tests of the built data read of the catalogue: every list of the three editions'
// catalogues, and a table's columns as its heading rows show them.
#pragma once

#include "table_info.h"

#include <map>
#include <string>
#include <vector>

namespace catalogue_columns {

// Every list of the three editions' catalogues, by name, as the first edition that has it holds
// it (the mast and self-supporting output lists left out); read once.
const std::map<std::string, std::vector<TblInfo>>& catalogueLists();

// A column as its heading rows show it: the name rows' texts joined by blanks, and the unit
// label of the unit row (empty when the column has none).
struct Heading {
  std::string name, unit;
};

std::vector<Heading> headings(const TblInfo& t);

}  // namespace catalogue_columns
