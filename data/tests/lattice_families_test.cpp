// The lattice-tower input families: every table that their catalogue lists name, against the built
// header and conversion files and the loading-file store.
#include "family_check.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using family_check::Entry;
using family_check::FamilyCase;
using family_check::Mapping;
using family_check::listed;

namespace {

// Columns per table: loader column map, writer mapping, and the layout the files follow. The
// calculated-load tables have no writer; their loader reads the store's records whole.
constexpr Mapping kLatticeMappings[] = {
    {"HILL INFORMATION", "G A1170 A", 6, 6, 6},
    {"TOWER LOCATION", "A", 5, 5, 5},
    {"LATTICE PANEL GEOMETRY", "G C12 A1170 U C A I", 8, 8, 8},
    {"PLAN BRACING", "G C12 A1170 U C A I", 10, 10, 10},
    {"LATTICE MAST MATERIALS", "G C12 A1170 U C A I", 9, 9, 9},
    {"MATERIAL TYPES", "G C12 A1170 A I", 11, 11, 11},
    {"MATERIAL TYPES", "U C", 10, 10, 10},
    {"LATTICE ELEMENTS", "G C12 A1170 U C A I", 9, 9, 9},
    {"MATERIAL PROPERTIES", "G C12 A1170 U C A I", 6, 6, 6},
    {"BOLT LINES", "G C12 A1170 U C A I", 6, 6, 6},
    {"BOLT GROUPS", "G C12 A1170 U C A I", 6, 6, 6},
    {"WELD LINES", "G C12 A1170 U C A I", 6, 6, 6},
    {"WELD GROUPS", "G C12 A1170 U C A I", 9, 9, 9},
    {"TOWER COMPONENTS", "G C12 A1170 U C A I", 11, 11, 11},
    {"LAP SPLICE", "G C12 A1170 U C A I", 5, 5, 5},
    {"MEMBER CONNECTIONS IN PANEL", "G C12 A1170", 10, 0, 10},
    {"LATTICED FRAME", "G C12 A1170", 8, 0, 8},
    {"LADDER GEOMETRY", "G C12 A1170 U C A I", 12, 12, 12},
    {"LADDER GEOMETRY OFFSET", "G C12 A1170 U C A I", 12, 12, 12},
    {"SHROUDS", "G C12 A1170", 8, 8, 8},
    {"TRANSMISSION LINE CLUSTERS", "G C12 A1170", 8, 8, 8},
    {"TRANSMISSION LINES", "G C12", 10, 10, 10},
    {"TRANSMISSION LINES", "A1170", 10, 11, 11},
    {"TRANSMISSION LINES", "U C A I", 11, 11, 11},
    {"TRANSMISSION LINES OFFSET", "G C12", 10, 10, 10},
    {"TRANSMISSION LINES OFFSET", "A1170 U C A I", 11, 11, 11},
    {"DISCRETE APPURTENANCES", "G C12 A1170 U C A I", 9, 9, 9},
    {"DISCRETE APPURTENANCES OFFSET", "G C12 A1170 U C A I", 11, 11, 11},
    {"ANTENNAS", "G C12 A1170", 10, 10, 10},
    {"ANTENNAS OFFSET", "G C12 A1170", 12, 12, 12},
    {"ANTENNA MOUNTS", "G C12 A1170", 8, 9, 9},
    {"ANTENNA MOUNTS OFFSET", "G C12 A1170", 10, 11, 11},
    {"MICROWAVE PARABOLIC ANTENNAS", "G C12 A1170 U C A I", 7, 7, 7},
    {"MICROWAVE PARABOLIC ANTENNAS OFFSET", "G C12 A1170 U C A I", 9, 9, 9},
    {"PASSIVE REFLECTORS", "G C12 A1170 U C A I", 9, 9, 9},
    {"PASSIVE REFLECTORS OFFSET", "G C12 A1170 U C A I", 11, 11, 11},
    {"LINEAR PROJECTED AREA", "G C12 A1170 U C A I", 8, 8, 8},
    {"DISCRETE PROJECTED AREA", "G C12 A1170 U C A I", 8, 8, 8},
    {"GUY GEOMETRY", "G C12 A1170 U C A I", 9, 9, 9},
    {"GUY GEOMETRY CALCULATED", "G C12 A1170 U C A I", 9, 9, 9},
    {"DESCRIPTION OF OUTRIGGER", "G C12 A1170 U C A I", 5, 5, 5},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", "G C12 A1170 U C A I", 5, 5, 5},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", "G C12 A1170 U C A I", 5, 5, 5},
    {"FACTORED MEMBER RESISTANCES", "G C12 A1170 U C A I", 10, 10, 10},
    {"FACTORED MEMBER RESISTANCES CALCULATED", "G C12 A1170 U C A I", 10, 10, 10},
    {"WIND LOADING", "U C A", 11, 11, 11},
    {"WIND LOADING", "I", 9, 9, 9},
    {"WIND LOADING", "G C12 A1170", 7, 7, 7},
    {"LOAD FACTORS", "G C12 A1170 I", 7, 7, 7},
    {"SUPPRESS PRINTING - LOADING CALCULATIONS", "G C12 A1170 U C A I", 8, 8, 8},
    {"SUPPRESS PRINTING - SELF SUPPORTING", "G C12 A1170 U C A I", 8, 8, 8},
    {"SUPPRESS PRINTING - GUYED", "G C12 A1170 U C A I", 8, 8, 8},
    {"EXTRA LOADINGS", "G C12 A1170 U C A I", 9, 9, 9},
    {"EXPOSURE FACTORS ICE (Kiz)", "G C12 A1170", 4, 4, 4},
    {"EXPOSURE FACTORS WIND (Qh FORMULA)", "G C12 A1170", 11, 11, 11},
    {"EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", "G C12 A1170", 5, 5, 5},
    {"EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", "G C12 A1170", 8, 8, 8},
    {"EXPOSURE FACTORS WIND (DIRECT)", "G C12 A1170", 4, 4, 4},
    {"EXPOSURE FACTORS(Type=7)", "U", 11, 11, 11},
    {"EXPOSURE FACTORS(Type=4)", "U", 4, 4, 4},
    {"EXPOSURE FACTORS(Type=4)", "C I", 11, 11, 11},
    {"EXPOSURE FACTORS(Type=4)", "A", 6, 6, 6},
    {"EXPOSURE FACTORS(Type=3)", "C A", 4, 4, 4},
    {"EXPOSURE FACTORS(Type=6)", "I", 4, 4, 4},
    {"SUPPORT CONDITIONS", "G C12 A1170 U C A I", 4, 4, 4},
    {"SPRING CHARACTERISTICS", "G C12 A1170 U C A I", 7, 7, 7},
    {"SUPPORT MOVEMENT", "G C12 A1170 U C A I", 4, 4, 4},
    {"MEMBER TEMPERATURE CHANGE", "G C12 A1170 U C A I", 5, 5, 5},
    {"MEMBER FIT", "G C12 A1170 U C A I", 5, 5, 5},
    {"INITIAL DISPLACEMENTS", "G C12 A1170 U C A I", 7, 7, 7},
    {"MAST RESTRAINTS AT SUPPORT", "G C12 A1170 U C A I", 7, 7, 7},
    {"GUY DISPLACEMENT RESTRAINTS", "G C12 A1170 U C A I", 7, 7, 7},
    {"SPECIAL  FACTORS", "G C12 A1170 U C A I", 8, 8, 8},
    {"SUPPORTING BUILDING", "G C12", 6, 6, 6},
    {"MAST LOADING CONCENTRATED", "G C12 A1170 U C A I", 9, 0, 9},
    {"MAST LOADING DISTRIBUTED", "G C12 A1170 U C A I", 9, 0, 9},
    {"TORVALE LOADING CONCENTRATED", "G C12 A1170 U C A I", 9, 0, 9},
    {"TORVALE LOADING DISTRIBUTED", "G C12 A1170 U C A I", 9, 0, 9},
    {"LOADS AT PANEL POINTS", "G C12 A1170 U C A I", 8, 0, 8},
    {"PANEL LOADING", "G C12 A1170 U C A I", 9, 0, 9},
    {"LOADS DUE TO LADDER", "G C12 A1170 U C A I", 9, 0, 9},
    {"LOADS DUE TO SHROUDS", "G C12", 9, 0, 9},
    {"LOADS DUE TO TRANSMISSION LINES", "G C12 A1170 U C A I", 9, 0, 9},
    {"LOADS DUE TO DISCRETE APPURTENANCES", "G C12 A1170 U C A I", 9, 0, 9},
    {"LOADS DUE TO ANTENNAS", "G C12 A1170 U C A I", 10, 0, 10},
    {"LOADS ONTO REFLECTORS", "G C12 A1170 U C A I", 9, 0, 9},
    {"LOADS DUE TO REFLECTORS", "G C12 A1170 U C A I", 10, 0, 10},
};

// The lattice lists of the newer standards: title, table number, the lists that have it.
struct NewerRow {
  // The title is what tells rows apart, not the number: GUY GEOMETRY and GUY GEOMETRY CALCULATED
  // both carry 23. Titles must be spelled as in kLatticeMappings, down to the two blanks in
  // SPECIAL  FACTORS, which all the tables here repeat.
  const char* title;
  // Numbers hold within the newer lists only. HILL INFORMATION is 72 here but 29 in the older A
  // list, so a number means nothing without its family.
  int number;
  // Blank-separated codes out of G, C12 and A1170. newerFamily passes this string to listed() to
  // decide whether the row belongs to the family being built.
  const char* codes;
};

// The order of the rows becomes the order of the entries in each family. Adding or removing a row,
// or changing its codes, also changes the totals that ListsHaveTheirPartsSizes expects: a row
// marked "G C12" raises the totals of G and C12 by one and leaves A1170 alone.
constexpr NewerRow kNewerRows[] = {
    {"HILL INFORMATION", 72, "G A1170"},
    {"LATTICE PANEL GEOMETRY", 1, "G C12 A1170"},
    {"PLAN BRACING", 61, "G C12 A1170"},
    {"LATTICE MAST MATERIALS", 2, "G C12 A1170"},
    {"MATERIAL TYPES", 3, "G C12 A1170"},
    {"LATTICE ELEMENTS", 55, "G C12 A1170"},
    {"MATERIAL PROPERTIES", 18, "G C12 A1170"},
    {"BOLT LINES", 31, "G C12 A1170"},
    {"BOLT GROUPS", 32, "G C12 A1170"},
    {"WELD LINES", 33, "G C12 A1170"},
    {"WELD GROUPS", 34, "G C12 A1170"},
    {"TOWER COMPONENTS", 59, "G C12 A1170"},
    {"LAP SPLICE", 60, "G C12 A1170"},
    {"MEMBER CONNECTIONS IN PANEL", 30, "G C12 A1170"},
    {"LADDER GEOMETRY", 4, "G C12 A1170"},
    {"SHROUDS", 63, "G C12 A1170"},
    {"TRANSMISSION LINE CLUSTERS", 20, "G C12 A1170"},
    {"TRANSMISSION LINES", 5, "G C12 A1170"},
    {"DISCRETE APPURTENANCES", 6, "G C12 A1170"},
    {"ANTENNAS", 62, "G C12 A1170"},
    {"ANTENNA MOUNTS", 73, "G C12 A1170"},
    {"MICROWAVE PARABOLIC ANTENNAS", 21, "G C12 A1170"},
    {"PASSIVE REFLECTORS", 26, "G C12 A1170"},
    {"LADDER GEOMETRY OFFSET", 49, "G C12 A1170"},
    {"TRANSMISSION LINES OFFSET", 48, "G C12 A1170"},
    {"DISCRETE APPURTENANCES OFFSET", 50, "G C12 A1170"},
    {"MICROWAVE PARABOLIC ANTENNAS OFFSET", 51, "G C12 A1170"},
    {"ANTENNAS OFFSET", 68, "G C12 A1170"},
    {"ANTENNA MOUNTS OFFSET", 74, "G C12 A1170"},
    {"PASSIVE REFLECTORS OFFSET", 52, "G C12 A1170"},
    {"LINEAR PROJECTED AREA", 53, "G C12 A1170"},
    {"DISCRETE PROJECTED AREA", 54, "G C12 A1170"},
    {"GUY GEOMETRY", 23, "G C12 A1170"},
    {"GUY GEOMETRY CALCULATED", 23, "G C12 A1170"},
    {"DESCRIPTION OF OUTRIGGER", 46, "G C12 A1170"},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", 24, "G C12 A1170"},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", 24, "G C12 A1170"},
    {"FACTORED MEMBER RESISTANCES", 25, "G C12 A1170"},
    {"FACTORED MEMBER RESISTANCES CALCULATED", 25, "G C12 A1170"},
    {"LATTICED FRAME", 35, "G C12 A1170"},
    {"WIND LOADING", 7, "G C12 A1170"},
    {"LOAD FACTORS", 57, "G C12 A1170"},
    {"SUPPRESS PRINTING - LOADING CALCULATIONS", 10, "G C12 A1170"},
    {"SUPPRESS PRINTING - SELF SUPPORTING", 29, "G C12 A1170"},
    {"SUPPRESS PRINTING - GUYED", 36, "G C12 A1170"},
    {"EXTRA LOADINGS", 9, "G C12 A1170"},
    {"EXPOSURE FACTORS ICE (Kiz)", 8, "G C12 A1170"},
    {"EXPOSURE FACTORS WIND (Qh FORMULA)", 19, "G C12 A1170"},
    {"EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", 65, "G C12 A1170"},
    {"EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", 66, "G C12 A1170"},
    {"EXPOSURE FACTORS WIND (DIRECT)", 67, "G C12 A1170"},
    {"SUPPORT CONDITIONS", 41, "G C12 A1170"},
    {"SPRING CHARACTERISTICS", 42, "G C12 A1170"},
    {"SUPPORT MOVEMENT", 45, "G C12 A1170"},
    {"MEMBER TEMPERATURE CHANGE", 44, "G C12 A1170"},
    {"MEMBER FIT", 43, "G C12 A1170"},
    {"INITIAL DISPLACEMENTS", 37, "G C12 A1170"},
    {"MAST RESTRAINTS AT SUPPORT", 38, "G C12 A1170"},
    {"GUY DISPLACEMENT RESTRAINTS", 39, "G C12 A1170"},
    {"SPECIAL  FACTORS", 40, "G C12 A1170"},
    {"SUPPORTING BUILDING", 58, "G C12"},
    {"LOADS DUE TO SHROUDS", 64, "G C12"},
};

// The lattice lists of the older standards: title and table number in the U, C, A and I lists (0
// where a list has no such row).
struct OlderRow {
  // One title can stand under different numbers in the four lists: EXPOSURE FACTORS(Type=4) is
  // table 8 for U but table 19 for C, A and I. That is why the row keeps a number per list and not
  // one number with a list of codes, as NewerRow does.
  const char* title;
  // The position is the column argument of olderFamily: 0 for U, 1 for C, 2 for A, 3 for I. PLAN
  // BRACING {56, 56, 58, 58} is therefore table 56 under U and C and table 58 under A and I.
  // Reordering the positions means changing the calls in family() as well.
  std::array<int, 4> numbers;
};

constexpr OlderRow kOlderRows[] = {
    {"TOWER LOCATION", {0, 0, 20, 0}},
    {"HILL INFORMATION", {0, 0, 29, 0}},
    {"LATTICE PANEL GEOMETRY", {1, 1, 1, 1}},
    {"PLAN BRACING", {56, 56, 58, 58}},
    {"LATTICE MAST MATERIALS", {2, 2, 2, 2}},
    {"MATERIAL TYPES", {3, 3, 3, 3}},
    {"LATTICE ELEMENTS", {49, 49, 51, 49}},
    {"MATERIAL PROPERTIES", {41, 41, 43, 41}},
    {"BOLT LINES", {50, 50, 52, 52}},
    {"BOLT GROUPS", {51, 51, 53, 53}},
    {"WELD LINES", {53, 53, 55, 55}},
    {"WELD GROUPS", {54, 54, 56, 56}},
    {"TOWER COMPONENTS", {52, 52, 54, 54}},
    {"LAP SPLICE", {55, 55, 57, 57}},
    {"LADDER GEOMETRY", {4, 4, 4, 4}},
    {"TRANSMISSION LINES", {5, 5, 5, 5}},
    {"DISCRETE APPURTENANCES", {6, 6, 6, 6}},
    {"MICROWAVE PARABOLIC ANTENNAS", {21, 21, 21, 21}},
    {"PASSIVE REFLECTORS", {26, 26, 26, 26}},
    {"LADDER GEOMETRY OFFSET", {43, 43, 45, 43}},
    {"TRANSMISSION LINES OFFSET", {42, 42, 44, 42}},
    {"DISCRETE APPURTENANCES OFFSET", {44, 44, 46, 44}},
    {"MICROWAVE PARABOLIC ANTENNAS OFFSET", {45, 45, 47, 45}},
    {"PASSIVE REFLECTORS OFFSET", {46, 46, 48, 46}},
    {"LINEAR PROJECTED AREA", {47, 47, 49, 47}},
    {"DISCRETE PROJECTED AREA", {48, 48, 50, 48}},
    {"GUY GEOMETRY", {23, 23, 23, 23}},
    {"GUY GEOMETRY CALCULATED", {23, 23, 23, 23}},
    {"DESCRIPTION OF OUTRIGGER", {40, 40, 40, 40}},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", {24, 24, 24, 24}},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", {24, 24, 24, 24}},
    {"FACTORED MEMBER RESISTANCES", {25, 25, 25, 25}},
    {"FACTORED MEMBER RESISTANCES CALCULATED", {25, 25, 25, 25}},
    {"WIND LOADING", {7, 7, 7, 7}},
    {"LOAD FACTORS", {0, 0, 0, 51}},
    {"SUPPRESS PRINTING - LOADING CALCULATIONS", {10, 10, 10, 10}},
    {"SUPPRESS PRINTING - SELF SUPPORTING", {29, 29, 41, 29}},
    {"SUPPRESS PRINTING - GUYED", {30, 30, 42, 30}},
    {"EXTRA LOADINGS", {9, 9, 9, 9}},
    {"EXPOSURE FACTORS(Type=7)", {19, 0, 0, 0}},
    {"EXPOSURE FACTORS(Type=4)", {8, 19, 19, 19}},
    {"EXPOSURE FACTORS(Type=3)", {0, 8, 8, 0}},
    {"EXPOSURE FACTORS(Type=6)", {0, 0, 0, 8}},
    {"SUPPORT CONDITIONS", {35, 35, 35, 35}},
    {"SPRING CHARACTERISTICS", {36, 36, 36, 36}},
    {"SUPPORT MOVEMENT", {39, 39, 39, 39}},
    {"MEMBER TEMPERATURE CHANGE", {38, 38, 38, 38}},
    {"MEMBER FIT", {37, 37, 37, 37}},
    {"INITIAL DISPLACEMENTS", {31, 31, 31, 31}},
    {"MAST RESTRAINTS AT SUPPORT", {32, 32, 32, 32}},
    {"GUY DISPLACEMENT RESTRAINTS", {33, 33, 33, 33}},
    {"SPECIAL  FACTORS", {34, 34, 34, 34}},
};

// The calculated-load tables that every lattice list ends with.
constexpr Entry kLoadsOutput[] = {
    {"MAST LOADING CONCENTRATED", 11},
    {"MAST LOADING DISTRIBUTED", 11},
    {"TORVALE LOADING CONCENTRATED", 12},
    {"TORVALE LOADING DISTRIBUTED", 12},
    {"LOADS AT PANEL POINTS", 14},
    {"PANEL LOADING", 13},
    {"LOADS DUE TO LADDER", 15},
    {"LOADS DUE TO TRANSMISSION LINES", 16},
    {"LOADS DUE TO DISCRETE APPURTENANCES", 17},
    {"LOADS DUE TO ANTENNAS", 22},
    {"LOADS ONTO REFLECTORS", 27},
    {"LOADS DUE TO REFLECTORS", 28},
};

// Builds one family of the newer standards by filtering kNewerRows on the code and adding the
// shared load tables. The code has to be written as it is in the codes strings, since a code that
// listed() finds in no row would leave a family with nothing but the load tables. The store kinds
// are handed in because the newer families differ in how many they have.
FamilyCase newerFamily(const char* code, const char* source, std::vector<family_check::StoreKind> kinds) {
  // The kinds are moved into the case, so the parameter must not be read after this line. The last
  // braces start the entries empty, and the loop below fills them.
  FamilyCase f{code, source, std::move(kinds), {}};
  // HILL INFORMATION shows the filter at work: its codes are "G A1170", so the G and A1170
  // families get table 72 and the C12 family goes straight on to LATTICE PANEL GEOMETRY.
  for (const NewerRow& row : kNewerRows)
    if (listed(row.codes, code)) f.entries.push_back({row.title, row.number});
  // Appended after the loop so that the load tables close the list. They are kept out of
  // kNewerRows because their numbers are the same in all families, older ones included.
  f.entries.insert(f.entries.end(), std::begin(kLoadsOutput), std::end(kLoadsOutput));
  return f;
}

// Builds one family of the older standards from a single column of kOlderRows. The column and the
// standard are separate numberings and must be paired by the caller: C is column 1 but standard 3.
// The column has to be 0 to 3, as the array is indexed without a range check.
FamilyCase olderFamily(const char* code, size_t column, const char* source, int16_t standard) {
  // The older families have just two store kinds, the standard paired with 1 and with 2, so they
  // are formed here from the one number. For U that gives {1, 1} and {1, 2}.
  FamilyCase f{code, source, {{standard, 1}, {standard, 2}}, {}};
  // A zero means the list lacks the table, so the row is passed over and does not become an entry
  // with number 0. For HILL INFORMATION {0, 0, 29, 0}, column 2 adds table 29 and the other three
  // columns add nothing.
  for (const OlderRow& row : kOlderRows)
    if (row.numbers[column] > 0) f.entries.push_back({row.title, row.numbers[column]});
  f.entries.insert(f.entries.end(), std::begin(kLoadsOutput), std::end(kLoadsOutput));
  return f;
}

// Store objects by standard code: 1 U, 2 G, 3 C, 4 A, 5 I, 6 C12, 7 H, 8 A1170, 9 C18.
const FamilyCase& family(const std::string& code) {
  // Built once, on the first call, and not changed afterwards, so the references that family()
  // returns stay valid for the rest of the run. The first number of each kind is the standard code
  // listed above: the G family also carries the kinds of H (7), the C12 family those of C18 (9),
  // and A1170 has a third kind of its own. The column given to olderFamily must fit the code
  // beside it.
  static const std::vector<FamilyCase> all = {
      newerFamily("G", "pelmoRG.txt", {{2, 1}, {2, 2}, {7, 1}, {7, 2}}),
      newerFamily("C12", "pelmoca12.txt", {{6, 1}, {6, 2}, {9, 1}, {9, 2}}),
      newerFamily("A1170", "PELMOAUNZ.txt", {{8, 1}, {8, 2}, {8, 3}}),
      olderFamily("U", 0, "pelmous.txt", 1),
      olderFamily("C", 1, "pelmoca.txt", 3),
      olderFamily("A", 2, "pelmoau.txt", 4),
      olderFamily("I", 3, "pelmois.txt", 5),
  };
  // The whole code is compared, so "C" does not stop at the C12 family although that stands
  // earlier in the vector.
  for (const FamilyCase& f : all)
    if (code == f.code) return f;
  // A misspelt code ends in an exception, which GoogleTest reports as a failure of the test that
  // asked for it. Returning an empty family would let a loop over its entries pass without
  // checking anything.
  throw std::invalid_argument("no family " + code);
}

}  // namespace

// The main check of the families. The work is done by family_check::checkFamily, and this test
// only pairs each family with the column mappings.
TEST(LatticeFamilies, EveryListedTableMatchesItsMappingsAndTheStoreFindsIt) {
  for (const char* code : {"G", "C12", "A1170", "U", "C", "A", "I"}) family_check::checkFamily(family(code), kLatticeMappings);
}

// Guards against rows lost from or added to the tables above by accident. A family check goes
// through the entries that exist and so could not notice a row that is no longer there.
TEST(LatticeFamilies, ListsHaveTheirPartsSizes) {
  // Input rows before the calculated loads: the lists' runs 1 and 2 and their distinct load-case rows.
  struct Size {
    const char* code;
    // The input rows and the load tables together, which is why the values below are written as
    // sums.
    size_t entries;
  };
  const Size sizes[] = {{"G", 62 + 12}, {"C12", 61 + 12}, {"A1170", 60 + 12}, {"U", 47 + 12},
                        {"C", 47 + 12}, {"A", 49 + 12},   {"I", 48 + 12}};
  for (const Size& s : sizes) EXPECT_EQ(family(s.code).entries.size(), s.entries) << s.code;
}

// The columns after an antenna's or a mount's position are its turns in degrees: a change of the
// project's units leaves them as they are.
TEST(LatticeFamilies, AntennaAndMountTurnsAreAnglesInBothUnits) {
  struct Case {
    // The column is counted from 1, as in the tables' layouts, and is the first of three
    // neighbouring turn columns.
    int table, firstTurn;
  };
  // Tables 62 and 73 are ANTENNAS and ANTENNA MOUNTS, and 68 and 74 are their OFFSET forms. The
  // OFFSET layouts are two columns longer (12 against 10, and 11 against 9), and their turns begin
  // two columns later, at 8 instead of 6.
  const Case cases[] = {{62, 6}, {73, 6}, {68, 8}, {74, 8}};
  // Only the newer lists are visited, because kOlderRows has no antenna or mount tables.
  for (const char* code : {"G", "C12", "A1170"}) {
    const header_source::Family f = family_check::readSource(family(code).source);
    for (const Case& c : cases) {
      // The lookup goes by table number in the metric entries, since that is where a factor other
      // than 1 would alter an angle.
      const auto t = std::find_if(f.metric.begin(), f.metric.end(),
                                  [&](const hed::Entry& e) { return e.tableNumber == c.table; });
      // This has to be an ASSERT: the lines below dereference the iterator, which is not allowed
      // at the end position. A missing table therefore ends the whole test, including the codes
      // still to come.
      ASSERT_NE(t, f.metric.end()) << code << " table " << c.table;
      // The units are held apart from the entries in columnUnits, which is indexed by the entry's
      // position in metric. The position found here serves both.
      const size_t index = static_cast<size_t>(t - f.metric.begin());
      for (int col = c.firstTurn; col < c.firstTurn + 3; ++col) {
        // Columns count from 1 and the vectors from 0, so column 6 of table 62 is read at index 5.
        const auto k = static_cast<size_t>(col - 1);
        SCOPED_TRACE(std::string(code) + " table " + std::to_string(c.table) + " column " + std::to_string(col));
        // The inner parentheses are needed: without them the preprocessor would split the braced
        // pair at its comma and hand the macro three arguments.
        EXPECT_EQ(f.columnUnits[index][k], (header_source::ColumnUnit{"deg", "deg"}));
        // The factor is stored as text, so VB::Val turns it into a number first. A factor of 1
        // leaves the angle unchanged when it is multiplied.
        EXPECT_EQ(VB::Val(t->conversionFactors[k]), 1);
      }
    }
  }
}

// Probes single cells against the limits, with values on both sides of a boundary where the
// boundary matters. The same table number can mean different tables: 39 is GUY DISPLACEMENT
// RESTRAINTS under G but SUPPORT MOVEMENT under U, so a row must be read together with its code.
TEST(LatticeFamilies, LimitsPassTheValuesInUseAndRefuseTheOutOfRange) {
  struct Case {
    const char* code;
    int table, column;
    double value;
    // False marks a value that the limits have to refuse. Such rows keep the test from passing
    // with limits that accept everything.
    bool passes;
  };
  // Refusals sit next to accepted values to pin the edge. Material type id 200 passes and 201
  // fails under U, while 201 passes under G, which shows that the older bound has not spread to
  // the newer lists. Three and four legs pass and five fail. A turn of 360 passes and 361 fails.
  const Case cases[] = {
      {"U", 3, 2, 200, true},    // material type ids stop at 200 under C, U, A and I
      {"U", 3, 2, 201, false},   {"C", 3, 2, 201, false}, {"A", 3, 2, 201, false}, {"I", 3, 2, 201, false},
      {"G", 3, 2, 201, true},    {"C12", 3, 2, 5000, true},
      {"G", 1, 2, 3, true},      {"G", 1, 2, 4, true},    {"G", 1, 2, 5, false},  // legs
      {"G", 1, 3, 0, true},      {"U", 1, 3, 0, true},    {"G", 1, 3, -1, false},  // panels without subdivisions
      {"G", 23, 2, 240, true},   {"G", 23, 8, 250, true},  // repeated guy azimuths
      {"G", 23, 1, 3001, false},
      {"U", 5, 6, -120, true},   {"U", 5, 5, 2.5, true},   // an old file's transmission line
      {"U", 4, 6, -30, true},    {"U", 4, 5, 5, true},     // an old file's ladder
      {"G", 7, 1, 345, true},    {"G", 7, 1, 361, false},  // wind azimuth relative to the tower
      {"I", 7, 8, 5, true},      {"I", 7, 7, 0, true},
      {"G", 57, 1, 1.6, true},   {"C12", 57, 3, 1.45, true}, {"G", 57, 6, 0.01, true},
      {"G", 10, 1, 2, true},     {"G", 10, 1, 10, false},  // a flag cell of 1.5 is written as 2
      {"G", 39, 2, 2, true},     {"G", 39, 2, 10, false},  // a restraint cell of 2.5 is written as 2
      {"U", 38, 5, 50, true},    {"G", 9, 4, -360, true},
      // The three turns of an antenna or a mount take a whole turn either way.
      {"G", 62, 6, 180, true},   {"G", 73, 6, -270, true}, {"G", 74, 8, 360, true}, {"G", 73, 8, 361, false},
  };
  // EXPECT and not ASSERT, so one wrong limit does not hide the others. The message names the
  // cell, because the comparison itself would print only true and false.
  for (const Case& c : cases)
    EXPECT_EQ(family_check::withinLimits(family(c.code), c.table, c.column, c.value), c.passes)
        << c.code << " table " << c.table << " column " << c.column << " value " << c.value;
}
