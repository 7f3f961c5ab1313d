// The built header files of the analysis outputs and of the cable network: every table that the
// catalogue lists names is there and, defined as the catalogue defines it, has as many columns as
// its result reader fills.
#include "build_paths.h"
#include "fortran_format.h"
#include "header_file.h"
#include "output_layouts.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Listed {
  // A row with two names is checked once in each family, against that family's own files. Use this
  // only where title, entry and column count are all the same in both; ANTENNA ROTATIONS needs
  // separate rows because it is entry 14 with the guyed masts and 13 with the self-supporting
  // ones.
  const char* families;  // the header families that hold the table, blank-separated
  const char* title;
  // Unique neither across families nor always within one. Entry 56 is MAXIMUM EFFECTS IN MAST
  // HORIZONTALS in gtorvaus but POLE ASSEMBLY in vandrus, and the two TVQ MAST LOADING titles
  // share entry 4 of gtorvaus.
  int entry;
  int columns;  // the cells its reader fills
};

// Both tests below run over this table, so a new output table is covered by adding its row. If a
// result reader starts to fill another cell, the count here and the header files have to change
// with it.
const Listed kListed[] = {
    // Guyed-mast analysis.
    {"gtorvaus", "MAST DATA", 1, 10},
    {"gtorvaus vandrus", "TVQ GUY GEOMETRY", 2, 8},
    {"gtorvaus vandrus", "GUY MATERIAL PROPERTIES", 3, 8},
    {"gtorvaus", "FACTORED LEG AND FACE SHEAR RESISTANCE", 35, 5},
    {"gtorvaus", "TVQ MAST LOADING CONCENTRATED", 4, 9},
    {"gtorvaus", "TVQ MAST LOADING DISTRIBUTED", 4, 9},
    {"gtorvaus", "GUY LOADING", 5, 12},
    {"gtorvaus", "SPECIAL FACTORS TABLE", 10, 8},
    {"gtorvaus", "EXPOSURE FACTORS", 36, 11},
    {"gtorvaus", "MAST DEFORMATIONS CALCULATED", 12, 9},
    {"gtorvaus vandrus", "GUY DISPLACEMENTS USED", 13, 7},
    {"gtorvaus vandrus", "ANTENNA ROTATIONS", 14, 7},
    {"gtorvaus", "INTERNAL MAST FORCES CALCULATED", 15, 7},
    {"gtorvaus", "LEG  LOADS", 16, 8},
    {"gtorvaus", "FACE SHEARS", 18, 8},
    {"gtorvaus vandrus", "GUY FORCES AT MAST", 20, 9},
    {"gtorvaus vandrus", "GUY FORCES AT ANCHOR", 34, 8},
    {"gtorvaus vandrus", "ANCHOR LOADS", 21, 11},
    {"gtorvaus", "MAXIMUM MAST DEFORMATIONS CALCULATED", 24, 17},
    {"gtorvaus vandrus", "MAXIMUM ANTENNA ROTATIONS", 25, 11},
    {"gtorvaus", "MAXIMUM INTERNAL MAST FORCES", 26, 13},
    {"gtorvaus vandrus", "MAXIMUM GUY FORCES AT MAST", 28, 16},
    {"gtorvaus vandrus", "MAXIMUM GUY FORCES AT ANCHOR", 30, 13},
    {"gtorvaus vandrus", "MAXIMUM ANCHOR LOADS", 32, 17},
    {"gtorvaus", "MAXIMUM LEG LOADS AND FACE SHEARS", 22, 17},
    {"gtorvaus", "FORCE/RESISTANCE RATIO", 53, 10},
    {"gtorvaus", "EFFECTS IN OUTRIGGER MEMBERS", 41, 4},
    {"gtorvaus", "EFFECTS IN CONNECTION ON LEGS", 42, 9},
    {"gtorvaus", "EFFECTS IN CONNECTION ON FACES", 43, 7},
    {"gtorvaus", "EFFECTS IN MAST LEGS", 44, 5},
    {"gtorvaus", "EFFECTS IN MAST DIAGONALS", 46, 5},
    {"gtorvaus", "EFFECTS IN MAST HORIZONTALS", 48, 5},
    {"gtorvaus", "MAXIMUM EFFECTS IN OUTRIGGER MEMBERS", 50, 5},
    {"gtorvaus", "MAXIMUM EFFECTS IN CONNECTION ON LEGS", 51, 11},
    {"gtorvaus", "MAXIMUM EFFECTS IN CONNECTION ON FACES", 52, 11},
    {"gtorvaus", "MAXIMUM EFFECTS IN MAST LEGS", 54, 6},
    {"gtorvaus", "MAXIMUM EFFECTS IN MAST DIAGONALS", 55, 6},
    {"gtorvaus", "MAXIMUM EFFECTS IN MAST HORIZONTALS", 56, 6},
    // Pole analysis.
    {"vandrus", "POLE ASSEMBLY", 56, 8},
    {"vandrus", "POLE_GEOMETRY", 17, 10},
    {"vandrus", "POLE GEOMETRY", 69, 10},
    {"vandrus", "POLE SECTIONS", 46, 11},
    {"vandrus", "POLE FLANGES", 47, 13},
    {"vandrus", "FLANGE GUSSETS", 51, 8},
    {"vandrus", "MATERIAL TYPES", 54, 10},
    {"vandrus", "MATERIAL PROPERTIES", 55, 6},
    {"vandrus", "POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 12, 9},
    {"vandrus", "POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)", 77, 7},
    {"vandrus", "POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 15, 7},
    {"vandrus", "POLE FORCES CALCULATED(w.r.t. wind direction)", 73, 7},
    {"vandrus", "SHELL STRESSES", 37, 9},
    {"vandrus", "SHELL STRESS RATIOS", 38, 9},
    {"vandrus", "LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)", 45, 6},
    {"vandrus", "LOADS ONTO FOUNDATION(w.r.t. wind direction)", 75, 6},
    {"vandrus", "FLANGE STRESSES", 39, 6},
    {"vandrus", "FLANGE WELD STRESSES", 40, 8},
    {"vandrus", "FLANGE BOLT FORCES", 41, 7},
    {"vandrus", "EXTREME FIBRE STRESSES IN LAP SPLICE", 70, 7},
    {"vandrus", "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 24, 17},
    {"vandrus", "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)", 78, 13},
    {"vandrus", "MAXIMUM FLANGE STRESSES", 59, 10},
    {"vandrus", "MAXIMUM FLANGE WELD STRESSES", 60, 14},
    {"vandrus", "MAXIMUM FLANGE BOLT FORCES", 61, 12},
    {"vandrus", "MAX EXTREME FIBRE STRESSES IN LAP SPLICE", 71, 10},
    {"vandrus", "MAXIMUM POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 26, 13},
    {"vandrus", "MAXIMUM POLE FORCES CALCULATED(w.r.t. wind direction)", 74, 13},
    {"vandrus", "MAXIMUM SHELL STRESSES", 57, 15},
    {"vandrus", "MAXIMUM SHELL STRESS RATIOS", 58, 15},
    {"vandrus", "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)", 23, 12},
    {"vandrus", "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)", 76, 12},
    // Self-supporting mast analysis, in both mast catalogues.
    {"selvaq mast", "MAST GEOMETRY", 1, 7},
    {"selvaq mast", "MEMBER PROPERTIES", 2, 7},
    {"selvaq mast", "FACTORED MEMBER RESISTANCES", 30, 10},
    {"selvaq mast", "MAST DISPLACEMENTS", 12, 7},
    {"selvaq mast", "ANTENNA ROTATIONS", 13, 7},
    {"selvaq mast", "FORCES IN MAST LEGS", 14, 5},
    {"selvaq mast", "FORCES IN MAST DIAGONALS", 15, 5},
    {"selvaq mast", "FORCES IN MAST HORIZONTALS", 16, 5},
    {"selvaq mast", "FORCES IN HORIZONTAL BRACING", 17, 5},
    {"selvaq mast", "FORCES IN MAST LEGS 4LEG", 26, 6},
    {"selvaq mast", "FORCES IN MAST DIAGONALS 4LEG", 27, 6},
    {"selvaq mast", "FORCES IN MAST HORIZONTALS 4LEG", 28, 6},
    {"selvaq mast", "FORCES IN HORIZONTAL BRACING 4LEG", 29, 6},
    {"selvaq mast", "INDIVIDUAL FOUNDATION LOADS", 18, 5},
    {"selvaq mast", "TOTAL LOADS ON FOUNDATION", 19, 8},
    {"selvaq mast", "MAXIMUM MAST DISPLACEMENTS", 20, 13},
    {"selvaq mast", "MAXIMUM ANTENNA AND REFLECTOR ROTATIONS", 21, 11},
    {"selvaq mast", "MAXIMUM TENSION IN MAST MEMBERS", 22, 9},
    {"selvaq mast", "MAXIMUM COMPRESSION IN MAST MEMBERS", 23, 9},
    {"selvaq mast", "MAXIMUM INDIVIDUAL FOUNDATION LOADS", 24, 10},
    {"selvaq mast", "MAXIMUM TOTAL LOADS ON FOUNDATION", 25, 16},
    {"selvaq mast", "FORCE/RESISTANCE RATIO IN LEGS", 36, 7},
    {"selvaq mast", "FORCE/RESISTANCE RATIO IN DIAGONALS", 37, 7},
    {"selvaq mast", "FORCE/RESISTANCE RATIO IN HORIZONTALS", 38, 7},
    {"selvaq mast", "FORCE/RESISTANCE RATIO IN INTERNAL BRACING", 39, 7},
    // Cable network.
    {"cable", "NETWORK NODES", 1, 4},
    {"cable", "NODES ON MAST", 2, 5},
    {"cable", "NODES AT ANCHORS", 24, 5},
    {"cable", "CABLE ELEMENTS", 3, 7},
    {"cable", "EXTRA LOADS ON NODES", 6, 4},
    {"cable", "EXTRA LOADS ON ELEMENTS", 7, 8},
    {"cable", "PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 22, 7},
    {"cable", "PRESCRIBED DISPLACEMENT OF ANCHORS", 23, 7},
    {"cable", "ENVIRONMENTAL LOADS", 5, 6},
    {"cable", "LOAD FACTORS", 20, 5},
};

// Splits at white space. Repeated blanks give no empty words, and an empty text gives an empty
// vector.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The two self-supporting families are read and defined through their own functions in General,
// and this test picks the branch in the helpers below. A further mast family has to be added here.
bool isMast(const std::string& family) { return family == "selvaq" || family == "mast"; }

std::string built(const std::string& name) { return std::string(PROGRAM_DATA_DIR) + "/" + name; }

// The table's record as the catalogue defines it: its entry read, then the layout of its title.
TblInfo defineTable(const std::string& family, const HeaderFile& file, const Listed& l) {
  // Starts from a fresh record for each call, so nothing defined for an earlier table can make a
  // failed definition look complete.
  TblInfo t;
  const std::string title = l.title;
  if (isMast(family)) {
    ScriptedPrompter prompter;
    // The mast route reports through a prompter. The scripted one records the texts, and the check
    // below fails the test if the definition had anything to say.
    General::GetMASTTblInfoFromHedFile(prompter, file, title, l.entry, 0, t, true, true);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  } else {
    // The pole list takes the pole layouts of its two antenna tables.
    const bool poleVariant = family == "vandrus" && title.ends_with("ANTENNA ROTATIONS");
    // The last argument is true for ANTENNA ROTATIONS and MAXIMUM ANTENNA ROTATIONS when the
    // family is vandrus. The same titles in gtorvaus are defined with false, although both
    // families share the rows in kListed.
    General::DefineOutputTbl(file, title, l.entry, 0, t, true, true, false, poleVariant);
  }
  return t;
}

// The entry of one table as the catalogue reads it.
TblInfo readEntry(const std::string& family, const HeaderFile& file, int entry) {
  TblInfo t;
  // Neither reader takes the entry as an argument. The number must be in the record before the
  // call, because that is how the reader knows which entry to fetch. The title is not passed
  // either, so the heading that comes back can be compared with the listed title.
  t.TblNum = static_cast<int16_t>(entry);
  if (isMast(family)) {
    ScriptedPrompter prompter;
    General::ReadInfoFromMASTHeader(prompter, t, file);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  } else {
    General::ReadOutputHedEntry(t, file);
  }
  return t;
}

// Holds the header files of one family, both loaded in the constructor. For cable these are
// cablei.hed and cablem.hed in the program data directory.
struct FamilyFiles {
  std::string family;
  HeaderFile imperial, metric;
  explicit FamilyFiles(const std::string& f)
      : family(f), imperial(HeaderFile::Load(built(f + "i.hed"))), metric(HeaderFile::Load(built(f + "m.hed"))) {}
};

// Flattens kListed to one pair per table and family, so a row for "gtorvaus vandrus" gives two
// pairs. The pointers lead into kListed, which lives as long as the program, and stay valid after
// the vector is gone.
std::vector<std::pair<const Listed*, std::string>> listedByFamily() {
  std::vector<std::pair<const Listed*, std::string>> out;
  for (const Listed& l : kListed)
    for (const std::string& family : words(l.families)) out.emplace_back(&l, family);
  return out;
}

}  // namespace

// Checks every pair in both unit files, in two ways: the raw entry must have the listed column
// count and heading, and the full definition must succeed with the same count.
TEST(OutputHeaders, EveryListedTableReadsBackWithTheColumnsItsReaderFills) {
  const auto listed = listedByFamily();
  for (const auto& [l, family] : listed) {
    const FamilyFiles files(family);
    // An entry that serves two titles carries their shared beginning as its title line.
    const bool shared = std::count_if(listed.begin(), listed.end(), [&family = family, &l = l](const auto& other) {
                          // The count includes the pair itself, hence the comparison with 1. The
                          // family has to match too, or entry 56 of gtorvaus and entry 56 of
                          // vandrus would be taken for one shared entry.
                          return other.second == family && other.first->entry == l->entry;
                        }) > 1;
    for (const HeaderFile* file : {&files.imperial, &files.metric}) {
      SCOPED_TRACE(family + (file == &files.imperial ? "i" : "m") + " " + l->title);
      const TblInfo t = readEntry(family, *file, l->entry);
      EXPECT_EQ(t.NumCols, l->columns);
      // The kinds are kept in a vector of their own, so its length is compared as well as the
      // number in NumCols.
      EXPECT_EQ(t.ColKinds.size(), static_cast<size_t>(l->columns));
      // Stops the test before HeadLines[0] is read from an empty vector.
      ASSERT_FALSE(t.HeadLines.empty());
      const std::string heading = VB::Trim(t.HeadLines[0]);
      // A heading of TVQ MAST LOADING would fit both titles of entry 4. The added blank makes the
      // heading end at a whole word: TVQ MAST LOAD would fail, and so would an empty heading. An
      // unshared entry must match its title in full.
      if (shared)
        EXPECT_TRUE(std::string(l->title).starts_with(heading + " ")) << heading;
      else
        EXPECT_EQ(heading, l->title);
      // The reader sizes its rows by the defined record; a definition that failed has no widths.
      const TblInfo defined = defineTable(family, *file, *l);
      EXPECT_EQ(defined.NumCols, l->columns);
      EXPECT_FALSE(defined.ColWidths.empty());
    }
  }
}

// Output files carry their factors: the metric file's turn its values into imperial ones (checked
// against the columns' units with every family), the imperial file's change nothing.
TEST(OutputHeaders, ImperialOutputFilesConvertNothing) {
  // The mast families are skipped, which leaves gtorvaus, vandrus and cable.
  for (const auto& [l, family] : listedByFamily()) {
    if (isMast(family)) continue;
    SCOPED_TRACE(family + " " + l->title);
    // The temporary FamilyFiles lasts until the end of this statement, which is enough because
    // readEntry returns the record by value.
    const TblInfo t = readEntry(family, FamilyFiles(family).imperial, l->entry);
    const auto reals = std::count(t.ColKinds.begin(), t.ColKinds.end(), kRealCol);
    // There is one factor for each real column, not for each column. Three real columns must give
    // 1, 1, 1. A table without real columns is expected to hold a single 0, which is why the size
    // is at least 1 and the value depends on the count.
    EXPECT_EQ(t.ConvFactors, std::vector<double>(static_cast<size_t>(std::max<long>(reals, 1)), reals ? 1 : 0));
  }
}
