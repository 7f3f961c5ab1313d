// The pole input families: every table that the pole catalogue lists name, against the built header
// and conversion files and the loading-file store.
#include "family_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using family_check::Entry;
using family_check::FamilyCase;
using family_check::Mapping;
using family_check::listed;

namespace {

// Columns per table in the pole families (GP the G and U poles' files, C12P, CP): loader column map,
// writer mapping, and the layout the files follow.
constexpr Mapping kPoleMappings[] = {
    {"HILL INFORMATION", "GP", 6, 6, 6},
    {"POLE ASSEMBLY", "GP C12P CP", 7, 7, 7},
    {"POLE SECTIONS", "GP C12P CP", 11, 11, 11},
    // The G and U pole catalogues share one entry: the U loader and writer use 10 of its 11 columns.
    {"MATERIAL TYPES", "GP C12P", 11, 11, 11},
    {"MATERIAL TYPES", "CP", 10, 10, 10},
    {"MATERIAL PROPERTIES", "GP C12P CP", 6, 6, 6},
    {"POLE FLANGES", "GP C12P CP", 13, 13, 13},
    {"BOLT LINES", "GP C12P CP", 6, 6, 6},
    {"BOLT GROUPS", "GP C12P CP", 6, 6, 6},
    {"WELD LINES", "GP C12P CP", 6, 6, 6},
    {"WELD GROUPS", "GP C12P CP", 9, 9, 9},
    {"FLANGE GUSSETS", "GP C12P CP", 8, 8, 8},
    {"ACCESS HOLE IN SHELL", "GP C12P CP", 8, 8, 8},
    {"ACCESS HOLE REINFORCING", "GP C12P CP", 9, 9, 9},
    {"POLE RESISTANCES", "GP C12P CP", 8, 8, 8},
    {"LADDER GEOMETRY", "GP C12P CP", 12, 12, 12},
    {"SHROUDS", "GP C12P", 8, 8, 8},
    {"LADDER GEOMETRY OFFSET", "GP C12P CP", 10, 10, 10},
    {"TRANSMISSION LINE CLUSTERS", "GP C12P CP", 8, 8, 8},
    // The older standards' writer passes an eleventh column of poles too; the C12 one does not.
    {"TRANSMISSION LINES", "GP CP", 10, 11, 11},
    {"TRANSMISSION LINES", "C12P", 10, 10, 10},
    {"ANTENNAS", "GP C12P", 10, 10, 10},
    {"ANTENNAS OFFSET", "GP C12P", 10, 10, 10},
    {"ANTENNA MOUNTS", "GP C12P", 8, 9, 9},
    {"ANTENNA MOUNTS OFFSET", "GP C12P", 8, 8, 8},
    {"TRANSMISSION LINES OFFSET", "GP C12P CP", 8, 8, 8},
    {"DISCRETE APPURTENANCES", "GP C12P CP", 9, 9, 9},
    {"DISCRETE APPURTENANCES OFFSET", "GP C12P CP", 9, 9, 9},
    {"MICROWAVE PARABOLIC ANTENNAS", "GP C12P CP", 7, 7, 7},
    {"MICROWAVE PARABOLIC ANTENNAS OFFSET", "GP C12P CP", 7, 7, 7},
    {"PASSIVE REFLECTORS", "GP C12P CP", 9, 9, 9},
    {"PASSIVE REFLECTORS OFFSET", "GP C12P CP", 9, 9, 9},
    {"LINEAR PROJECTED AREA", "GP C12P", 8, 8, 8},
    {"DISCRETE PROJECTED AREA", "GP C12P", 8, 8, 8},
    {"GUY GEOMETRY", "GP C12P CP", 9, 9, 9},
    {"GUY GEOMETRY CALCULATED", "GP C12P CP", 9, 9, 9},
    // Entry 40 holds the special factors, whose eight columns also take the outrigger reader's five.
    {"DESCRIPTION OF OUTRIGGER", "GP C12P CP", 5, 5, 8},
    {"LATTICED FRAME", "GP C12P CP", 8, 0, 8},
    {"WIND LOADING", "GP C12P", 7, 7, 7},
    {"WIND LOADING", "CP", 11, 11, 11},
    {"LOAD FACTORS", "GP C12P", 7, 7, 7},
    {"SUPPRESS PRINTING - LOADING CALCULATIONS", "GP C12P CP", 8, 8, 8},
    {"SUPPRESS PRINTING - ANALYSIS", "GP C12P CP", 8, 8, 8},
    {"EXTRA LOADINGS", "GP C12P CP", 9, 9, 9},
    {"EXPOSURE FACTORS ICE (Kiz)", "GP C12P", 4, 4, 4},
    {"EXPOSURE FACTORS WIND (Qh FORMULA)", "GP C12P", 11, 11, 11},
    {"EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", "GP C12P", 5, 5, 5},
    {"EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", "GP C12P", 8, 8, 8},
    {"EXPOSURE FACTORS WIND (DIRECT)", "GP C12P", 4, 4, 4},
    {"EXPOSURE FACTORS(Type=3)", "CP", 4, 4, 4},
    {"EXPOSURE FACTORS(Type=4)", "CP", 11, 11, 11},
    {"INITIAL DISPLACEMENTS", "GP C12P CP", 7, 7, 7},
    {"MAST RESTRAINTS AT SUPPORT", "GP C12P CP", 7, 7, 7},
    {"GUY DISPLACEMENT RESTRAINTS", "GP C12P CP", 7, 7, 7},
    {"SPECIAL  FACTORS", "GP C12P CP", 8, 8, 8},
    {"SUPPORTING BUILDING", "GP C12P", 6, 6, 6},
    {"MAST LOADING CONCENTRATED", "GP C12P CP", 9, 0, 9},
    {"MAST LOADING DISTRIBUTED", "GP C12P CP", 9, 0, 9},
    {"TORVALE LOADING CONCENTRATED", "GP C12P CP", 9, 0, 9},
    {"TORVALE LOADING DISTRIBUTED", "GP C12P CP", 9, 0, 9},
    {"LOADS AT SEGMENT POINTS", "GP C12P CP", 8, 0, 8},
    {"SEGMENT LOADING", "GP C12P CP", 9, 0, 9},
    {"LOADS DUE TO LADDER", "GP C12P CP", 9, 0, 9},
    {"LOADS DUE TO SHROUDS", "GP C12P", 9, 0, 9},
    {"LOADS DUE TO TRANSMISSION LINES", "GP C12P CP", 9, 0, 9},
    {"LOADS DUE TO DISCRETE APPURTENANCES", "GP C12P CP", 9, 0, 9},
    {"LOADS DUE TO ANTENNAS", "GP C12P CP", 10, 0, 10},
    {"LOADS ONTO REFLECTORS", "GP C12P CP", 9, 0, 9},
    {"LOADS DUE TO REFLECTORS", "GP C12P CP", 10, 0, 10},
};

// The pole lists: title, table number, the lists that have it (G and U both read the GP files).
struct PoleRow {
  const char* title;
  int number;
  const char* lists;
};

constexpr PoleRow kPoleRows[] = {
    {"HILL INFORMATION", 63, "G"},
    {"POLE ASSEMBLY", 1, "G C12 U C"},
    {"POLE SECTIONS", 2, "G C12 U C"},
    {"MATERIAL TYPES", 3, "G C12 U C"},
    {"MATERIAL PROPERTIES", 18, "G C12 U C"},
    {"POLE FLANGES", 30, "G C12 U C"},
    {"BOLT LINES", 31, "G C12 U C"},
    {"BOLT GROUPS", 32, "G C12 U C"},
    {"WELD LINES", 33, "G C12 U C"},
    {"WELD GROUPS", 34, "G C12 U C"},
    {"FLANGE GUSSETS", 29, "G C12 U C"},
    {"ACCESS HOLE IN SHELL", 24, "G C12 U C"},
    {"ACCESS HOLE REINFORCING", 25, "G C12 U C"},
    {"POLE RESISTANCES", 42, "G C12 U C"},
    {"LADDER GEOMETRY", 4, "G C12 U C"},
    {"SHROUDS", 53, "G C12"},
    {"LADDER GEOMETRY OFFSET", 44, "G C12 U C"},
    {"TRANSMISSION LINE CLUSTERS", 20, "G C12 U C"},
    {"TRANSMISSION LINES", 5, "G C12 U C"},
    {"ANTENNAS", 58, "G C12"},
    {"ANTENNAS OFFSET", 59, "G C12"},
    {"ANTENNA MOUNTS", 64, "G C12"},
    {"ANTENNA MOUNTS OFFSET", 65, "G C12"},
    {"TRANSMISSION LINES OFFSET", 43, "G C12 U C"},
    {"DISCRETE APPURTENANCES", 6, "G C12 U C"},
    {"DISCRETE APPURTENANCES OFFSET", 45, "G C12 U C"},
    {"MICROWAVE PARABOLIC ANTENNAS", 21, "G C12 U C"},
    {"MICROWAVE PARABOLIC ANTENNAS OFFSET", 46, "G C12 U C"},
    {"PASSIVE REFLECTORS", 26, "G C12 U C"},
    {"PASSIVE REFLECTORS OFFSET", 47, "G C12 U C"},
    {"LINEAR PROJECTED AREA", 48, "G C12 U"},
    {"DISCRETE PROJECTED AREA", 49, "G C12 U"},
    {"GUY GEOMETRY", 23, "G C12 U C"},
    {"GUY GEOMETRY CALCULATED", 23, "G C12 U C"},
    {"DESCRIPTION OF OUTRIGGER", 40, "G C12 U C"},
    {"LATTICED FRAME", 35, "G C12 U C"},
    {"WIND LOADING", 7, "G C12 U C"},
    {"LOAD FACTORS", 51, "G C12 U"},
    {"SUPPRESS PRINTING - LOADING CALCULATIONS", 10, "G C12 U C"},
    {"SUPPRESS PRINTING - ANALYSIS", 36, "G C12 U C"},
    {"EXTRA LOADINGS", 9, "G C12 U C"},
    {"EXPOSURE FACTORS ICE (Kiz)", 8, "G C12 U"},
    {"EXPOSURE FACTORS(Type=3)", 8, "C"},
    {"EXPOSURE FACTORS WIND (Qh FORMULA)", 19, "G C12 U"},
    {"EXPOSURE FACTORS(Type=4)", 19, "C"},
    {"EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", 55, "G C12 U"},
    {"EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", 56, "G C12 U"},
    {"EXPOSURE FACTORS WIND (DIRECT)", 57, "G C12 U"},
    {"INITIAL DISPLACEMENTS", 37, "G C12 U C"},
    {"MAST RESTRAINTS AT SUPPORT", 38, "G C12 U C"},
    {"GUY DISPLACEMENT RESTRAINTS", 39, "G C12 U C"},
    {"SPECIAL  FACTORS", 40, "G C12 U C"},
    {"SUPPORTING BUILDING", 52, "G C12"},
    {"MAST LOADING CONCENTRATED", 11, "G C12 U C"},
    {"MAST LOADING DISTRIBUTED", 11, "G C12 U C"},
    {"TORVALE LOADING CONCENTRATED", 12, "G C12 U C"},
    {"TORVALE LOADING DISTRIBUTED", 12, "G C12 U C"},
    {"LOADS AT SEGMENT POINTS", 14, "G C12 U C"},
    {"SEGMENT LOADING", 13, "G C12 U C"},
    {"LOADS DUE TO LADDER", 15, "G C12 U C"},
    {"LOADS DUE TO SHROUDS", 54, "G C12"},
    {"LOADS DUE TO TRANSMISSION LINES", 16, "G C12 U C"},
    {"LOADS DUE TO DISCRETE APPURTENANCES", 17, "G C12 U C"},
    {"LOADS DUE TO ANTENNAS", 22, "G C12 U C"},
    {"LOADS ONTO REFLECTORS", 27, "G C12 U C"},
    {"LOADS DUE TO REFLECTORS", 28, "G C12 U C"},
};

// The lists are the G, C12, U and C pole lists; the family code is that of the files they read.
FamilyCase poleFamily(const char* list, const char* code, const char* source, std::vector<family_check::StoreKind> kinds) {
  FamilyCase f{code, source, std::move(kinds), {}};
  for (const PoleRow& row : kPoleRows)
    if (listed(row.lists, list))
      f.entries.push_back({row.title, row.number, std::string(row.title) == "DESCRIPTION OF OUTRIGGER"});
  return f;
}

}  // namespace

TEST(PoleFamilies, EveryListedTableMatchesItsMappingsAndTheStoreFindsIt) {
  // Store objects by standard code (1 U, 2 G, 3 C, 6 C12, 7 H, 9 C18) of pole structures (type 3).
  const FamilyCase families[] = {
      poleFamily("G", "GP", "pelmoPO.txt", {{2, 3}, {7, 3}}),
      poleFamily("U", "GP", "pelmoPO.txt", {{1, 3}, {0, 3}}),
      poleFamily("C12", "C12P", "pelmoCa12P.txt", {{6, 3}, {9, 3}}),
      poleFamily("C", "CP", "pelmoCP.txt", {{3, 3}}),
  };
  for (const FamilyCase& f : families) family_check::checkFamily(f, kPoleMappings);
}

TEST(PoleFamilies, ListsHaveTheirPartsSizes) {
  // Input rows before the segment loads: runs 1 and 2 and the load-case rows of run 3 only.
  struct Size {
    const char* list;
    size_t rows;
  };
  const Size sizes[] = {{"G", 36 + 13 + 2}, {"C12", 35 + 13 + 2}, {"U", 30 + 12 + 2}, {"C", 28 + 9 + 1}};
  for (const Size& s : sizes) {
    size_t rows = 0;
    for (const PoleRow& row : kPoleRows) {
      const std::string title = row.title;
      const bool loadsOutput = title.starts_with("LOADS ") || title == "SEGMENT LOADING" ||
                               title.starts_with("MAST LOADING") || title.starts_with("TORVALE LOADING");
      if (listed(row.lists, s.list) && !loadsOutput) ++rows;
    }
    EXPECT_EQ(rows, s.rows) << s.list;
  }
}
