#include "check_fixture.h"

#include "id_lookups.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

struct Lookups : CheckFixture {};

TEST_F(Lookups, ZeroKeyColumnAndIgnoredRows) {
  const auto mt = table("MATERIAL TYPES", {{"7", "12"}, {"Old", "9"}, {""}, {"x", "0"}});
  comment(win.bvGenTbls, mt, 3);
  const auto flanges = table("POLE FLANGES", {{"4"}});
  comment(win.bvGenTbls, flanges, 2);
  IdLookups lookups(win);
  EXPECT_TRUE(lookups.IsMaterialID(12));
  EXPECT_FALSE(lookups.IsMaterialID(7));  // column 1 is not the key
  EXPECT_FALSE(lookups.IsMaterialID(9));  // its only row is ignored
  EXPECT_TRUE(lookups.IsFlangeID(4));     // flanges count ignored rows
  EXPECT_FALSE(lookups.IsFlangeID(5));
}

TEST_F(Lookups, ZeroNeedsNoTableUnlessItCounts) {
  IdLookups lookups(win);
  EXPECT_TRUE(lookups.IsMaterialID(0));  // no table at all
  EXPECT_FALSE(lookups.IsTrussLegID(3));
  table("LAP SPLICE", {{"4"}, {"9"}});
  IdLookups fresh(win);
  EXPECT_FALSE(fresh.IsLapSpliceID(0));
  EXPECT_TRUE(fresh.IsLapSpliceID(9));
}

TEST_F(Lookups, AntennaMountsFollowTheOffsetFlag) {
  table("ANTENNA MOUNTS", {{"5"}});
  table("ANTENNA MOUNTS OFFSET", {{"6"}});
  IdLookups polar(win);
  EXPECT_TRUE(polar.IsAntennaMountID(5));
  EXPECT_FALSE(polar.IsAntennaMountID(6));
  win.PrjIsAppOffset = true;
  IdLookups offset(win);
  EXPECT_TRUE(offset.IsAntennaMountID(6));
  EXPECT_FALSE(offset.IsAntennaMountID(5));
}

TEST_F(Lookups, UniquenessPassesOverItsOwnRowAndIgnoredRows) {
  const auto sheet = table("ANTENNAS", {{"1"}, {"2"}, {"2"}, {"3"}, {"3"}});
  comment(win.bvGenTbls, sheet, 6);
  IdLookups lookups(win);
  EXPECT_TRUE(lookups.IsUniqueNumInCol(1, 1, sheet, 2));
  EXPECT_FALSE(lookups.IsUniqueNumInCol(2, 1, sheet, 3));
  EXPECT_TRUE(lookups.IsUniqueNumInCol(3, 1, sheet, 5));  // the other 3 is ignored
  EXPECT_FALSE(lookups.IsUniqueLineID(3, 1, sheet, 5));   // line IDs count every row
  EXPECT_FALSE(lookups.IsUniqueNumInCol(1, 1, sheet, 4));  // a new row with an existing ID
}

TEST_F(Lookups, NamesOfPoleSections) {
  const auto sheet = table("POLE SECTIONS", {{"S1  "}, {"  S2"}, {"s3"}});
  IdLookups lookups(win);
  EXPECT_TRUE(lookups.IsPoleSectionName("S1"));
  EXPECT_TRUE(lookups.IsPoleSectionName("S1 "));
  EXPECT_FALSE(lookups.IsPoleSectionName("S2"));
  EXPECT_FALSE(lookups.IsPoleSectionName("S3"));
  EXPECT_TRUE(lookups.IsUniqueSectionName("S1", 1, sheet, 3));  // "S1  " is another text
  EXPECT_FALSE(lookups.IsUniqueSectionName("s3", 1, sheet, 2));
}

TEST_F(Lookups, ConnectionGroupKinds) {
  const auto bolts = table("BOLT GROUPS", {{"3"}, {"8"}});
  table("WELD GROUPS", {{"3"}, {"5"}});
  IdLookups lookups(win);
  EXPECT_EQ(lookups.GetConnGroupKind(3, 1, 0, 0), 1);
  EXPECT_EQ(lookups.GetConnGroupKind(5, 1, 0, 0), 2);
  EXPECT_EQ(lookups.GetConnGroupKind(6, 1, 0, 0), 0);
  EXPECT_EQ(lookups.GetConnGroupKind(3, 1, static_cast<std::int16_t>(bolts), 2), 2);
  EXPECT_EQ(lookups.GetConnGroupKind(8, 1, static_cast<std::int16_t>(bolts), 3), 0);
  EXPECT_TRUE(lookups.IsConnGroupID(8));
}

TEST_F(Lookups, MissingTablesAnswerTheirFailureValue) {
  IdLookups lookups(win);
  EXPECT_FALSE(lookups.IsFlangeID(4));
  EXPECT_FALSE(lookups.IsGuyElev(10));
  EXPECT_EQ(lookups.GetConnGroupKind(1, 1, 0, 0), 0);
  EXPECT_TRUE(lookups.IsBoltDataGiven(0, 2));
  EXPECT_TRUE(lookups.IsUniqueComponentPart(1, "Leg", 2));
  EXPECT_FALSE(lookups.IsMountingPipeID(services, 5, 1));
  EXPECT_TRUE(lookups.IsMountingPipeID(services, 0, 1));
}

TEST_F(Lookups, MountingPipesOfTheMountsDatabaseEntry) {
  const auto mounts = table("ANTENNA MOUNTS", {{"4", "", "Ignored"}, {"5", "", "Frame"}});
  comment(win.bvGenTbls, mounts, 2);
  services.mountPipes["mounts/Frame.txt"] = {2};
  services.mountPipes["mounts/Ignored.txt"] = {1};
  IdLookups lookups(win);
  EXPECT_TRUE(lookups.IsMountingPipeID(services, 5, 2));
  EXPECT_FALSE(lookups.IsMountingPipeID(services, 5, 3));
  EXPECT_FALSE(lookups.IsMountingPipeID(services, 4, 1));
  EXPECT_FALSE(lookups.IsMountingPipeID(services, 6, 2));
}

// Number keys among many rows: every ID found exactly where it stands, repeated ones not unique,
// absent ones nowhere; -0 and 0 one key; a pair of numbers compared at single precision.
TEST_F(Lookups, NumberKeysAmongManyRows) {
  constexpr int kRows = 2000, kMostId = 1500;
  Rows rows;
  std::map<int, int> count;
  for (int r = 0; r < kRows; ++r) {
    const int id = r * 37 % kMostId + 1;  // 500 IDs stand twice
    rows.push_back({std::to_string(id)});
    ++count[id];
  }
  const auto sheet = table("LATTICE ELEMENTS", rows);
  IdLookups lookups(win);
  int repeated = 0;
  for (int r = 0; r < kRows; ++r) {
    const int id = r * 37 % kMostId + 1;
    EXPECT_EQ(lookups.IsUniqueNumInCol(static_cast<std::int16_t>(id), 1, static_cast<std::int16_t>(sheet), r + 2),
              count[id] == 1)
        << "ID " << id << " at row " << r + 2;
    EXPECT_TRUE(lookups.IsTrussLegID(id));
    repeated += count[id] == 2;
  }
  EXPECT_EQ(repeated, 2 * (kRows - kMostId));
  for (const int absent : {kMostId + 1, kMostId + 100, -1, 30000}) EXPECT_FALSE(lookups.IsTrussLegID(absent));

  // IDs far apart (7,919 apart, up to 2,375,700) and a fraction: found through their hash.
  Rows sparse;
  for (int k = 0; k < 300; ++k) sparse.push_back({std::to_string(7919 * k)});
  sparse.push_back({"2.5"});
  table("BOLT LINES", sparse);
  for (int k = 1; k < 300; ++k) {
    EXPECT_TRUE(lookups.IsDefined(LookupTables::BoltLines, 7919 * k)) << 7919 * k;
    EXPECT_FALSE(lookups.IsDefined(LookupTables::BoltLines, 7919 * k + 1)) << 7919 * k + 1;
  }
  EXPECT_FALSE(lookups.IsDefined(LookupTables::BoltLines, 2));
  EXPECT_FALSE(lookups.IsDefined(LookupTables::BoltLines, 3));

  const auto lines = table("LAP SPLICE", {{""}, {""}, {"4"}});
  win.bvGenTbls.SetNumberSRC(lines, 2, 1, -0.0);
  win.bvGenTbls.SetNumberSRC(lines, 3, 1, 0.0);
  // 0.1 and 0.1000000001 are one single-precision ice; 0.2 another.
  const auto ice = table("GUY ASSEMBLIES", {{"1", "0.1"}, {"1", "0.1000000001"}, {"1", "0.2"}});
  IdLookups fresh(win);
  EXPECT_FALSE(fresh.IsUniqueLineID(0, 1, static_cast<std::int16_t>(lines), 2));
  EXPECT_TRUE(fresh.IsUniqueLineID(4, 1, static_cast<std::int16_t>(lines), 4));
  const auto iceSheet = static_cast<std::int16_t>(ice);
  EXPECT_FALSE(fresh.IsUniqueIDIceComb(1, 1, 0.1F, 2, iceSheet, 2));
  EXPECT_FALSE(fresh.IsUniqueIDIceComb(1, 1, 0.1F, 2, iceSheet, 3));
  EXPECT_TRUE(fresh.IsUniqueIDIceComb(1, 1, 0.2F, 2, iceSheet, 4));
  EXPECT_FALSE(fresh.IsUniqueIDIceComb(1, 1, 0.2F, 2, iceSheet, 2));  // a new row with row 4's pair
}

// A caller's kept index answers as a fresh lookup does; the ID 0 is answered before any index is
// read. Whole-number keys (placed directly) asked with fractions find nothing, however near a key.
TEST_F(Lookups, KeptIndexesAndWholeKeysAskedWithFractions) {
  table("MATERIAL TYPES", {{"Angle", "12"}, {"Angle", "-3"}, {"Angle", "5"}});
  const auto elements = table("LATTICE ELEMENTS", {{"7"}, {"8"}, {"7"}, {"9"}});
  comment(win.bvGenTbls, elements, 4);  // the second 7 is ignored
  IdLookups lookups(win);
  KeptIndex materials, unique;
  EXPECT_TRUE(lookups.IsDefined(LookupTables::MaterialTypes, 0, materials));
  EXPECT_FALSE(materials.Found);
  const std::set<int> defined = {-3, 0, 5, 12};
  for (int id = -5; id <= 14; ++id) {
    IdLookups fresh(win);
    EXPECT_EQ(lookups.IsDefined(LookupTables::MaterialTypes, id, materials), defined.count(id) > 0) << id;
    EXPECT_EQ(fresh.IsMaterialID(id), defined.count(id) > 0) << id;
  }
  EXPECT_TRUE(materials.Found);
  // Rows 2 and 4 hold 7, row 4 ignored; a new row (6) with 7 or 8 repeats an ID.
  const std::tuple<std::int16_t, std::int32_t, bool> asks[] = {{7, 2, true}, {7, 6, false}, {8, 3, true},
                                                               {8, 6, false}, {9, 5, true}, {10, 6, true}};
  for (const auto& [id, row, want] : asks)
    EXPECT_EQ(lookups.IsUniqueNumInCol(id, 1, static_cast<std::int16_t>(elements), row, unique), want)
        << id << " at " << row;

  table("GUY GEOMETRY", {{"-2"}, {"-1"}, {"0"}, {"1"}});
  IdLookups guys(win);
  const std::pair<float, bool> elevations[] = {{-2.0F, true}, {-0.0F, true}, {1.0F, true}, {1e-30F, false},
                                               {-1e-30F, false}, {-2.5F, false}, {0.5F, false}, {1.5F, false},
                                               {2.0F, false}, {-3.0F, false}};
  for (const auto& [elevation, want] : elevations) EXPECT_EQ(guys.IsGuyElev(elevation), want) << elevation;
}

// Building the index of a table whose ignored rows are passed over leaves the current cell on the
// first cell of its last row, as asking its rows one by one leaves it; an index of every row leaves
// the current cell alone.
TEST_F(Lookups, IndexingLeavesTheCurrentCellAsAskingRowByRow) {
  Workbook& book = win.bvGenTbls;
  const auto materials = table("MATERIAL TYPES", {{"Angle", "12"}, {"Angle", "13"}, {"Angle", "14"}});
  const auto lines = table("BOLT LINES", {{"1"}, {"2"}});
  for (const auto sheet : {materials, lines}) {
    book.SetSheet(sheet);
    book.SetSelection(2, 2, 2, 2);
  }
  book.SetSheet(1);
  IdLookups lookups(win);
  EXPECT_TRUE(lookups.IsMaterialID(13));
  EXPECT_TRUE(lookups.IsBoltLineID(2));
  book.SetSheet(materials);
  EXPECT_EQ(std::make_pair(book.Row(), book.Col()), std::make_pair(4, 1));
  book.SetSheet(lines);
  EXPECT_EQ(std::make_pair(book.Row(), book.Col()), std::make_pair(2, 2));
}

// Lookups of more tables than the run keeps at hand, asked in turns, each answer from its own table.
TEST_F(Lookups, TablesAskedInTurnsAnswerFromTheirOwnRows) {
  const LookupTable* tables[] = {&LookupTables::MaterialTypes, &LookupTables::PoleFlanges,
                                 &LookupTables::WeldGroups,    &LookupTables::FlangeGussets,
                                 &LookupTables::BoltGroups,    &LookupTables::NetworkNodes};
  int id = 11;
  for (const auto* t : tables) {
    Rows rows{{std::to_string(id), std::to_string(id)}};
    table(t->Title, rows);
    id += 11;
  }
  IdLookups lookups(win);
  for (int round = 0; round < 3; ++round)
    for (std::size_t k = 0; k < std::size(tables); ++k) {
      const int own = 11 * static_cast<int>(k + 1);
      EXPECT_TRUE(lookups.IsDefined(*tables[k], own)) << tables[k]->Title;
      EXPECT_FALSE(lookups.IsDefined(*tables[k], own + 11)) << tables[k]->Title;
    }
}

// The index is built once per run: a row added later is seen by the next run only.
TEST_F(Lookups, OneRunReadsATableOnce) {
  const auto sheet = table("BOLT LINES", {{"1"}});
  IdLookups run(win);
  EXPECT_FALSE(run.IsBoltLineID(2));
  win.bvGenTbls.SetNumberSRC(sheet, 3, 1, 2);
  EXPECT_FALSE(run.IsBoltLineID(2));
  EXPECT_TRUE(IdLookups(win).IsBoltLineID(2));
}


// The inspection tables' guys: elevations within 0.1, azimuths exact at single precision; an
// empty table holds every guy, a missing one none, and neither does a table on sheet 1 or 2.
TEST_F(Lookups, InspectionGuysOfTheGuyGeometry) {
  table("SHEET ONE", {{"1"}});
  IdLookups none(win);
  EXPECT_FALSE(none.IsGuyElevInGuyGeom(0));
  EXPECT_FALSE(none.IsGuyAzimInGuyGeom(0));

  const auto second = table("GUY GEOMETRY", {{"50", "120"}});
  ASSERT_EQ(second, 2);
  IdLookups onSecond(win);
  EXPECT_FALSE(onSecond.IsGuyElevInGuyGeom(50)) << "sheet 2 holds no table";
  EXPECT_FALSE(onSecond.IsGuyAzimInGuyGeom(120));

  win.bvGenTbls.SetSheetName(second, "OTHER");
  const auto guys = table("GUY GEOMETRY", {{"50", "120"}, {"80.5", "240.25"}});
  IdLookups lookups(win);
  struct Case { float value; bool elev, azim; };
  const Case cases[] = {{50, true, false},        {50.05f, true, false}, {49.95f, true, false},
                        {50.2f, false, false},    {120, false, true},    {120.001f, false, false},
                        {240.25f, false, true},   {80.45f, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(lookups.IsGuyElevInGuyGeom(c.value), c.elev) << c.value;
    EXPECT_EQ(lookups.IsGuyAzimInGuyGeom(c.value), c.azim) << c.value;
  }

  win.bvGenTbls.SetSheet(guys);
  for (std::int32_t row = 2; row <= 3; ++row)
    for (std::int32_t col = 1; col <= 2; ++col) win.bvGenTbls.SetEntryRC(row, col, "");
  IdLookups empty(win);
  EXPECT_TRUE(empty.IsGuyElevInGuyGeom(7));
  EXPECT_TRUE(empty.IsGuyAzimInGuyGeom(7));
}

}  // namespace

// The inspection identifiers: cells trimmed against the ID as given, the row being edited passed
// over, ignored rows counting, torsion resistor types exact; a definition only in a table past
// sheet 2.
TEST_F(Lookups, InspectionIdentifiers) {
  table("SHEET ONE", {{"x"}});
  const auto second = table("TRANSIT LOCATION", {{"T1"}});
  EXPECT_FALSE(IdLookups(win).INST_IDIsDefined("T1", "TRANSIT LOCATION", 1)) << "sheet 2 holds no table";
  win.bvGenTbls.SetSheetName(second, "OTHER");
  table("TRANSIT LOCATION", {{"T1"}, {" T2  "}});
  const auto s = static_cast<std::int16_t>(table("GUY TENSION(SWING)", {{"G1", "100", "A"},
                                                                       {"  G1 ", "100", "A "},
                                                                       {"G2", "50", "A"},
                                                                       {"G2", "60", "A"},
                                                                       {"G3", "70", "B"}}));
  comment(win.bvGenTbls, s, 5);
  IdLookups lookups(win);
  // Sheet rows 2 to 6 hold the five data rows.
  EXPECT_FALSE(lookups.IsUniqueInsID("G1", 2, 1, s));  // "  G1 " of row 3 is the same ID
  EXPECT_FALSE(lookups.IsUniqueInsID("G2", 4, 1, s));  // the ignored row 5 counts
  EXPECT_TRUE(lookups.IsUniqueInsID("G3", 6, 1, s));   // only in the row being edited
  EXPECT_FALSE(lookups.IsUniqueInsID("G3", 2, 1, s));  // typed into another row
  EXPECT_TRUE(lookups.IsUniqueInsID("G3 ", 2, 1, s));  // no trimmed cell holds outer blanks

  EXPECT_FALSE(lookups.IsUniqueInsIDElevComb("G1", 100, 2, 1, 2, s));
  EXPECT_TRUE(lookups.IsUniqueInsIDElevComb("G1", 100.05, 2, 1, 2, s));
  EXPECT_TRUE(lookups.IsUniqueInsIDElevComb("G2", 50, 4, 1, 2, s));
  EXPECT_FALSE(lookups.IsUniqueInsIDElevComb("G2", 60.000001, 4, 1, 2, s));  // one single

  EXPECT_TRUE(lookups.IsUniqueInsIDElevTRComb("G1", 100, "A", 2, 1, 2, 3, s));  // "A " is another type
  EXPECT_FALSE(lookups.IsUniqueInsIDElevTRComb("G1", 100, "A ", 2, 1, 2, 3, s));
  EXPECT_FALSE(lookups.IsUniqueInsIDElevTRComb("G1", 100, "A", 3, 1, 2, 3, s));
  EXPECT_TRUE(lookups.IsUniqueInsIDElevTRComb("G2", 50, "B", 6, 1, 2, 3, s));

  EXPECT_TRUE(lookups.INST_IDIsDefined("T2", "TRANSIT LOCATION", 1));
  EXPECT_TRUE(lookups.INST_IDIsDefined(" T1 ", "TRANSIT LOCATION", 1));
  EXPECT_FALSE(lookups.INST_IDIsDefined("T3", "TRANSIT LOCATION", 1));
  EXPECT_FALSE(lookups.INST_IDIsDefined("T1", "NO SUCH TABLE", 1));
  EXPECT_TRUE(lookups.TranLocIDIsDefined("T1"));
  EXPECT_FALSE(lookups.TranLocIDIsDefined("T1 "));
  EXPECT_FALSE(lookups.TranLocIDIsDefined("T2"));
}
