// One loading-input family's catalogue rows checked against the files built from its source: every
// entry that the catalogue lists name exists in both files, reads back through the catalogue's header
// and conversion readers and the loading-file store, has the column count of its table's loader and
// writer mappings, and is found by the store under the store's own title.
#pragma once

#include "header_source.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace family_check {

// The columns of a table in the families whose codes the space-separated list names: the loader's
// column map, the writer's mapping (0 where the table is never written back) and the record layout
// that the header file follows, which is one of the two where they disagree.
struct Mapping {
  const char* title;
  const char* codes;
  int16_t loader, writer, record;
};

struct Entry {
  const char* title;
  int number;  // in the family's header file
  bool sharedLayout = false;  // the entry holds another table's layout, which this one reads too
};

struct StoreKind {
  int16_t standard, structureType;
};

struct FamilyCase {
  const char* code;    // as in Mapping::codes
  const char* source;  // under the header sources
  std::vector<StoreKind> storeKinds;  // store objects that open this family's files; none for a
                                      // catalogue that only the program reads
  std::vector<Entry> entries;
};

header_source::Family readSource(const char* source);
std::string builtFile(const std::string& name);
// A title as the store reads it from heading line 1: its words joined by single blanks.
std::string storeTitle(const std::string& line);

// Whether a space-separated list of codes names the code.
bool listed(const std::string& codes, const std::string& code);

// The factors that the conversion file gives a table of the family: its real columns' or, for a
// part of a two-part table, the joined row's.
size_t realColumns(const header_source::Family& family, int number);

// The column count that the mappings give a table of a family; fails the test when none does.
int16_t mappedColumns(std::span<const Mapping> mappings, const char* title, const char* code);

void checkFamily(const FamilyCase& family, std::span<const Mapping> mappings);

// Whether a value lies within the imperial limits of column (1-based) of the family's entry number.
bool withinLimits(const FamilyCase& family, int number, int column, double value);

}  // namespace family_check
