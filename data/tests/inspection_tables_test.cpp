// The inspection tables: every entry the inspection list names, against the built files, and the
// two-part tables' joined layout.
#include "family_check.h"

#include "header_file.h"
#include "input_table.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

using family_check::FamilyCase;
using family_check::Mapping;

namespace {

// Columns per table: loader, writer and the layout of the entry. The parts of a two-part table each
// hold their own columns; loader and writer count the joined row.
constexpr Mapping kInspectionMappings[] = {
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", "INSP", 7, 7, 7},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", "INSP", 7, 7, 7},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", "INSP", 7, 7, 7},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", "INSP", 8, 8, 8},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", "INSP", 8, 8, 8},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", "INSP", 7, 7, 7},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", "INSP", 7, 7, 7},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", "INSP", 14, 14, 8},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", "INSP", 14, 14, 6},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", "INSP", 14, 14, 8},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", "INSP", 14, 14, 6},
    {"[5_10] GUY LENGTH BY TRANSIT", "INSP", 8, 8, 8},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", "INSP", 17, 17, 8},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", "INSP", 17, 17, 9},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", "INSP", 19, 19, 9},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", "INSP", 19, 19, 10},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", "INSP", 10, 10, 10},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", "INSP", 7, 7, 7},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", "INSP", 6, 6, 6},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", "INSP", 18, 18, 10},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", "INSP", 18, 18, 8},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", "INSP", 14, 14, 7},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", "INSP", 14, 14, 7},
    {"TRANSIT LOCATION", "INSP", 6, 6, 6},
    {"TRANSIT READINGS", "INSP", 6, 6, 6},
    {"GUY ASSEMBLIES", "INSP", 11, 11, 11},
    {"GUY TENSION(SWING)", "INSP", 6, 6, 6},
    {"GUY TENSION(PULSE)", "INSP", 6, 6, 6},
    {"GUY TENSION(TANGENT INTERCEPT)", "INSP", 6, 6, 6},
    {"GUY TENSION(DIRECT READING)", "INSP", 5, 5, 5},
    {"TOWER VERTICALITY AND STRAIGHTNESS", "INSP", 7, 0, 7},
    {"TOWER TWIST", "INSP", 5, 0, 5},
    {"MEASURED GUY TENSIONS", "INSP", 7, 0, 7},
    {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "INSP", 7, 0, 7},
    {"MEASURED TURNBUCKLE GAP", "INSP", 7, 0, 7},
    {"TENSION TEMPERATURE PULSE", "INSP", 10, 10, 10},
};

// The inspection list in its order: title and entry number.
const FamilyCase kInspection{"INSP", "Inspec.txt", {}, {
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 1},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", 2},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", 3},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", 4},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", 5},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", 6},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", 7},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", 30},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", 31},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", 12},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", 13},
    {"[5_10] GUY LENGTH BY TRANSIT", 8},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", 18},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", 19},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", 20},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", 21},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", 9},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", 10},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", 11},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", 16},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", 17},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", 14},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", 15},
    {"TRANSIT LOCATION", 22},
    {"TRANSIT READINGS", 23},
    {"GUY ASSEMBLIES", 25},
    {"GUY TENSION(SWING)", 26},
    {"GUY TENSION(PULSE)", 27},
    {"GUY TENSION(TANGENT INTERCEPT)", 28},
    {"GUY TENSION(DIRECT READING)", 29},
    {"TOWER VERTICALITY AND STRAIGHTNESS", 32},
    {"TOWER TWIST", 33},
    {"MEASURED GUY TENSIONS", 34},
    {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", 36},
    {"MEASURED TURNBUCKLE GAP", 35},
    {"TENSION TEMPERATURE PULSE", 37},
}};

}  // namespace

TEST(InspectionTables, EveryListedTableMatchesItsMappings) {
  ASSERT_EQ(kInspection.entries.size(), 36u);
  family_check::checkFamily(kInspection, kInspectionMappings);
}

TEST(InspectionTables, TitlesStandAsHeadingLineOne) {
  const header_source::Family f = family_check::readSource(kInspection.source);
  const HeaderFile file = HeaderFile::Load(family_check::builtFile(f.imperialFile));
  for (const family_check::Entry& e : kInspection.entries) {
    TblInfo t;
    General::DefineInputTbl(file, e.title, e.number, 0, t, false, true);
    ASSERT_FALSE(t.HeadLines.empty()) << e.title;
    EXPECT_EQ(VB::RTrim(t.HeadLines[0]), e.title);  // "[5_1] GUY  TENSION..." keeps its two blanks
  }
}

TEST(InspectionTables, TwoPartTablesJoinInsideTheirColumns) {
  // First entry, second entry, the joined columns, the calculated columns and what each half hides.
  struct TwoPart {
    int part1, part2, joined, firstCalc, lastCalc, hide1From, hide1To, hide2From, hide2To;
  };
  const TwoPart tables[] = {{30, 31, 14, 14, 14, 9, 14, 1, 8},  {12, 13, 14, 13, 14, 9, 14, 1, 8},
                            {18, 19, 17, 13, 17, 9, 17, 1, 8},  {20, 21, 19, 14, 19, 10, 19, 1, 9},
                            {16, 17, 18, 17, 18, 11, 18, 1, 10}, {14, 15, 14, 14, 14, 8, 14, 1, 7}};
  const header_source::Family f = family_check::readSource(kInspection.source);
  const HeaderFile file = HeaderFile::Load(family_check::builtFile(f.metricFile));
  for (const TwoPart& t : tables) {
    SCOPED_TRACE("tables " + std::to_string(t.part1) + " and " + std::to_string(t.part2));
    EXPECT_NE(std::find(f.twoPartTables.begin(), f.twoPartTables.end(), std::pair(t.part1, t.part2)),
              f.twoPartTables.end());
    TblInfo one, two;
    General::DefineInputTbl(file, "part 1", t.part1, 0, one, false, true);
    General::DefineInputTbl(file, "part 2", t.part2, 0, two, false, true);
    const auto a = static_cast<int>(one.ColWidths.size()), b = static_cast<int>(two.ColWidths.size());
    EXPECT_EQ(two.TblNum, t.part2);  // part 2 keeps its own number
    EXPECT_EQ(a + b, t.joined);
    // The second half hides exactly the first half's columns, the first half those of the second.
    EXPECT_EQ(t.hide2From, 1);
    EXPECT_EQ(t.hide2To, a);
    EXPECT_EQ(t.hide1From, a + 1);
    EXPECT_EQ(t.hide1To, a + b);
    EXPECT_GE(t.firstCalc, 1);
    EXPECT_LE(t.lastCalc, a + b);
    // The calculated columns are results: real columns of part 2.
    for (int c = t.firstCalc; c <= t.lastCalc; ++c) EXPECT_EQ(two.ColKinds[static_cast<size_t>(c - a - 1)], kRealCol) << c;
  }
}
