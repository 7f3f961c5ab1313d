#include "member_gatherers.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace CommonFunctions;
using Row = std::initializer_list<const char*>;

// A table's sheet with one heading row; cells that read as numbers are written as numbers.
void addTable(Workbook& book, std::string_view title, std::initializer_list<Row> rows) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, title);
  book.SetSheet(s);
  book.SetFixedRows(1);
  book.SetTextRC(1, 1, std::string(title));
  std::int32_t r = 2;
  for (const Row& row : rows) {
    std::int32_t c = 1;
    for (const char* cell : row) book.SetEntryRC(r, c++, cell);
    ++r;
  }
  book.SetMaxRow(r);  // the blank row at the end
}

// A small lattice project: two panels, material types 1 and 2, their properties, tower component
// 5 (two rows; start bolt group 3, left lap splice 8), its groups, lines and splice.
struct LatticeProject : ::testing::Test {
  Workbook book;
  void SetUp() override {
    addTable(book, "LATTICE MAST MATERIALS", {{"0", "50", "1", "TC5", "2", "", "X", "0", "0"},
                                              {"", "", "", "", "", "", "", "", ""},
                                              {"50", "100", "2", "2", "2", "", "", "", ""}});
    addTable(book, "MATERIAL TYPES", {{"L2X2X1/4", "1", "1", "0", "2", "2", "0.25", "0", "0"},
                                      {"PIPE 2 STANDARD", "2", "2", "45", "2.375", "2.375", "0.154", "0", "1"}});
    addTable(book, "MATERIAL PROPERTIES", {{"1", "29000", "490", "58", "36", "6.5E-06"},
                                           {"2", "29000", "490", "65", "50", "6.5E-06"}});
    addTable(book, "TOWER COMPONENTS", {{"5", "2", "0.5", "10", " F ", "B3", "0", "", "2", "L8", ""},
                                        {"5", "1", "0", "12", "", "", "", "", "0", "", ""},
                                        {"5", "9", "0", "1", "", "", "", "", "0", "", ""},
                                        {"6", "1", "0", "1", "", "B4", "", "", "0", "", ""},
                                        {"7", "1", "0", "1", "", "", "", "", "0", "L9", ""},
                                        {"10", "1", "0", "1", "", "", "", "", "0", "", "L9"},
                                        {"11", "1", "0", "1", "", "", "", "", "0", "L10", ""}});
    addTable(book, "BOLT GROUPS", {{"3", "11", "1", "2", "3", "4"},
                                   {"3", "12", "5", "6", "7", "8"},
                                   {"4", "99", "0", "0", "0", "0"}});
    addTable(book, "BOLT LINES", {{"11", "2", "0.75", "1.5", "3", "0"}, {"12", "3", "0.625", "1", "2", "0"}});
    addTable(book, "LAP SPLICE", {{"8", "1", "24", "B3", "0"}, {"9", "1", "24", "0", "B4"},
                                  {"10", "1", "24", "B4", "0"}});
    book.SetSheet(1);
  }
};

TEST_F(LatticeProject, MembersLeadToTheirTypesComponentsAndProperties) {
  MemberMaterials panel;
  ASSERT_FALSE(GetLatticeMaterialsAtElev(book, 40, 45, panel));
  EXPECT_EQ(panel.BottomElev, 0);
  EXPECT_EQ(panel.TopElev, 50);
  EXPECT_EQ(panel.MatNum, (std::array<std::int32_t, 7>{1, 5, 2, 0, 0, 0, 0}));
  EXPECT_EQ(panel.RefKind, (std::array<std::int16_t, 7>{0, 1, 0, 0, 2, 0, 0}));

  // The leg: kind 0, straight to its material type.
  MaterialType leg;
  ASSERT_FALSE(GetMaterialTypeByNum(book, panel.MatNum[0], leg));
  EXPECT_EQ(leg.Name, "L2X2X1/4 ");
  EXPECT_EQ(leg.NumElements, 1);
  EXPECT_FLOAT_EQ(leg.Thickness, 0.25f);

  // The diagonal: a tower component, whose material number leads on.
  std::vector<TowerComponent> parts(2);
  std::string message;
  ASSERT_EQ(GetTowerComponentData(book, panel.MatNum[1], parts, message), 0);
  EXPECT_EQ(message, "");
  EXPECT_EQ(parts[0].MatNum, 2);
  EXPECT_EQ(parts[1].MatNum, 1);  // the second row; the third is not read
  EXPECT_EQ(parts[0].Flange, "F ");
  EXPECT_FLOAT_EQ(parts[0].Length, 10);
  EXPECT_EQ(parts[0].Start.Kind, "B");
  EXPECT_EQ(parts[0].Start.Number, 3);
  ASSERT_EQ(parts[0].Start.Group.Lines.size(), 2u);
  EXPECT_EQ(parts[0].Start.Group.LineNum, 12);
  EXPECT_EQ(parts[0].Start.Group.Lines[0].LineNum, 11);
  EXPECT_FLOAT_EQ(parts[0].Start.Group.Lines[1].Values[0], 0.625f);
  EXPECT_EQ(parts[0].Start.Group.Lines[1].GroupValues, (std::array<float, 4>{5, 6, 7, 8}));
  EXPECT_EQ(parts[0].Middle.Kind, "");
  EXPECT_EQ(parts[0].Left.Kind, "L");
  ASSERT_EQ(parts[0].Left.Splices.size(), 1u);
  EXPECT_EQ(parts[0].Left.Splices[0].TopConn, "B3     ");
  EXPECT_EQ(parts[0].Left.Splices[0].Top.Lines.size(), 2u);
  EXPECT_EQ(book.SheetName(book.Sheet()), "TOWER COMPONENTS");

  MaterialType diagonal;
  ASSERT_FALSE(GetMaterialTypeByNum(book, parts[0].MatNum, diagonal));
  EXPECT_EQ(diagonal.Name, "PIPE 2 ST");
  MaterialProperty steel;
  ASSERT_FALSE(GetMaterialProperties(book, diagonal.MatNum, steel));
  EXPECT_FLOAT_EQ(steel.Fy, 50);
  EXPECT_FLOAT_EQ(steel.ThermalCoef, 6.5e-6f);

  MaterialType untouched;
  untouched.NumElements = 42;
  EXPECT_TRUE(GetMaterialTypeByNum(book, 7, untouched));
  EXPECT_EQ(untouched.NumElements, 42);
  EXPECT_TRUE(GetMaterialProperties(book, 7, steel));
}

TEST_F(LatticeProject, ElevationCoverage) {
  struct Case {
    float elevation;
    bool notFound;
    float top;
  };
  const Case cases[] = {{50, false, 50}, {50.05f, false, 50}, {0, true, 0}, {100, false, 100}, {75, false, 100}, {101, true, 0}};
  for (const auto& c : cases) {
    MemberMaterials m;
    EXPECT_EQ(GetLatticeMaterialsAtElev(book, 0, c.elevation, m), c.notFound) << c.elevation;
    if (!c.notFound) {
      EXPECT_EQ(m.TopElev, c.top) << c.elevation;
    }
  }
}

// Each table's rows are (bottom, top, leg); a "#" row is commented, a row of "" is blank. The
// lookups of one walk, in its order and with repeats, must answer as the scan does: the row, the
// current sheet and the row the scan selected last. The first row with bottom < e and top >= e or
// within 0.1 under it answers; its leg tells which (0 nothing, -1 its cell "TCX" cannot be read).
TEST(LatticeMaterialsWalk, EveryLookupAnswersAsTheScan) {
  struct Walk {
    const char* name;
    std::vector<std::vector<const char*>> rows;
    std::vector<std::pair<float, std::int32_t>> lookups;  // elevation, the leg found
  };
  const Walk walks[] = {
      // Rising, a blank and a commented row between, a gap from 20 to 22.
      {"rising",
       {{"0", "10", "1"}, {"", "", ""}, {"#5", "15", "9"}, {"10", "20", "2"}, {"22", "30", "3"}},
       {{10, 1},      // the top of 0-10 and the bottom of 10-20: 0 < 10 <= 10
        {10.05f, 1},  // 0.05 over the top of 0-10 still reaches it
        {10.2f, 2},   // 0.2 over is past it; 10 < 10.2 <= 20
        {0, 0},       // on the lowest bottom: no bottom lies below 0
        {-5, 0},      // below every row
        {15, 2},      // between a row's ends
        {20, 2},      // the top of 10-20
        {21, 0},      // in the gap: 20 is 1 under, 22 not below
        {22, 0},      // the bottom of 22-30 only
        {22.5f, 3},
        {30, 3},
        {30.05f, 3},
        {31, 0},  // above every row
        {12, 2},  // the commented 5-15 would answer 9
        {10, 1}}},
      // Rising and overlapping: the first row that covers answers.
      {"rising, overlapping",
       {{"0", "20", "1"}, {"10", "30", "2"}},
       {{10, 1}, {15, 1}, {20, 1}, {20.05f, 1}, {20.2f, 2}, {25, 2}, {30, 2}, {0, 0}, {30.2f, 0}}},
      // Falling and overlapping.
      {"falling",
       {{"10", "30", "1"}, {"0", "20", "2"}, {"", "", ""}},
       {{15, 1}, {5, 2}, {10, 2}, {25, 1}, {30, 1}, {30.05f, 1}, {0, 0}, {30.5f, 0}, {10.01f, 1}}},
      // Neither: a later, lower row inside an earlier one.
      {"mixed",
       {{"0", "30", "1"}, {"10", "20", "2"}, {"5", "40", "3"}},
       {{15, 1}, {35, 3}, {30.05f, 1}, {7, 1}, {40, 3}, {40.2f, 0}, {0, 0}, {5, 1}}},
      // A bad cell fails the lookups its row answers; the rows past it still answer.
      {"rising, a bad cell",
       {{"0", "10", "1"}, {"10", "20", "TCX"}, {"#12", "25", "9"}, {"20", "30", "3"}},
       {{5, 1}, {15, -1}, {25, 3}, {15, -1}, {10, 1}, {20, -1}, {20.2f, 3}, {31, 0}}},
      {"falling, a bad cell",
       {{"20", "30", "3"}, {"10", "20", "TCX"}, {"", "", ""}, {"0", "10", "1"}},
       {{25, 3}, {15, -1}, {5, 1}, {20, -1}, {20.05f, 3}, {10, 1}, {10.2f, -1}, {0, 0}}},
      {"mixed, a bad cell",
       {{"0", "30", "TCX"}, {"10", "20", "2"}, {"5", "40", "3"}},
       {{15, -1}, {35, 3}, {30.05f, -1}, {40, 3}, {0, 0}}},
      {"one row", {{"0", "10", "4"}}, {{5, 4}, {10, 4}, {0, 0}, {11, 0}}},
      {"no data rows", {}, {{5, 0}}},
  };
  for (const Walk& w : walks) {
    Workbook book;
    book.SetNumSheets(2);
    book.SetSheetName(2, "LATTICE MAST MATERIALS");
    book.SetSheet(2);
    book.SetFixedRows(1);
    std::int32_t r = 2;
    for (const auto& row : w.rows) {
      std::int32_t c = 1;
      for (const char* cell : row) book.SetEntryRC(r, c++, cell[0] == '#' ? cell + 1 : cell);
      if (row[0][0] == '#') {
        book.SetSelection(r, 1, r, 1);
        book.SetFont({.Color = WorkbookColor::Comment});
      }
      ++r;
    }
    book.SetMaxRow(r - 1);
    LatticeMaterialsRows walk(book);
    // The heading selected and another sheet current, before the scan and before the walk's lookup.
    const auto reset = [&book] {
      book.SetSheet(2);
      book.SetSelection(1, 1, 1, 1);
      book.SetSheet(1);
    };
    for (const auto& [elevation, leg] : w.lookups) {
      reset();
      SCOPED_TRACE(std::string(w.name) + " at " + std::to_string(elevation));
      MemberMaterials scanned, walked;
      if (leg == -1) {
        EXPECT_THROW(GetLatticeMaterialsAtElev(book, 0, elevation, scanned), VB::Error);
        const std::int32_t scanSheet = book.Sheet();
        const CellRange scanSelection = book.GetSelection(1);
        reset();
        EXPECT_THROW(walk.AtElev(elevation, walked), VB::Error);
        EXPECT_EQ(book.Sheet(), scanSheet);
        EXPECT_EQ(book.GetSelection(1), scanSelection);
        continue;
      }
      const bool scanMissed = GetLatticeMaterialsAtElev(book, 0, elevation, scanned);
      const std::int32_t scanSheet = book.Sheet();
      const CellRange scanSelection = book.GetSelection(1);
      reset();
      const bool walkMissed = walk.AtElev(elevation, walked);
      EXPECT_EQ(scanMissed, leg == 0);
      EXPECT_EQ(walkMissed, scanMissed);
      EXPECT_EQ(book.Sheet(), scanSheet);
      EXPECT_EQ(book.GetSelection(1), scanSelection);
      if (leg == 0) continue;
      EXPECT_EQ(scanned.MatNum[0], leg);
      EXPECT_TRUE(walked == scanned);
    }
  }
}

// A member cell that cannot be read fails the lookup that reaches it, each time, and no other.
TEST(LatticeMaterialsWalk, ABadCellFailsOnlyTheLookupsOfItsRow) {
  Workbook book;
  addTable(book, "LATTICE MAST MATERIALS", {{"0", "10", "TCX"}, {"10", "20", "2"}});
  LatticeMaterialsRows walk(book);
  MemberMaterials m;
  EXPECT_FALSE(walk.AtElev(15, m));
  EXPECT_EQ(m.MatNum[0], 2);
  EXPECT_THROW(walk.AtElev(5, m), VB::Error);
  EXPECT_THROW(walk.AtElev(5, m), VB::Error);
  EXPECT_THROW(GetLatticeMaterialsAtElev(book, 0, 5, m), VB::Error);
}

TEST(MaterialReference, NumbersAndKinds) {
  struct Case {
    const char* cell;
    std::int16_t number;
    std::int16_t kind;
    bool materialType;
  };
  const Case cases[] = {{"12", 12, 0, true},   {"TC12", 12, 1, false}, {"TC", 0, 1, false},
                        {"X", 0, 2, false},    {"", 0, 0, true},       {" 2.5 ", 2, 0, true},
                        {"AB7", 7, 2, false},  {"MT7", 7, 2, true},    {"mt3", 3, 2, true},
                        {"MT", 0, 2, false},   {"LE4", 4, 2, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetMaterialNumFromRef(c.cell), c.number) << c.cell;
    std::int16_t kind = -9;
    GetMaterialRefKind(c.cell, kind);
    EXPECT_EQ(kind, c.kind) << c.cell;
    EXPECT_EQ(NamesMaterialType(c.cell), c.materialType) << c.cell;
  }
  EXPECT_THROW(GetMaterialNumFromRef("TCX"), VB::Error);
}

TEST_F(LatticeProject, MissingReferencesGiveTheirCodes) {
  struct Case {
    std::int32_t component;
    std::int16_t code;
    const char* message;
  };
  const Case cases[] = {
      {6, -2, "Group for the left connection was not found"},
      {7, -20, "Lap Splice information for the left connection was not found"},
      {10, -30, "Lap Splice information for the right connection was not found"},
      {11, -20, "Bolt group for the top connection was not found"},
      {99, -1, ""},
  };
  for (const auto& c : cases) {
    std::vector<TowerComponent> parts(2);
    std::string message;
    EXPECT_EQ(GetTowerComponentData(book, c.component, parts, message), c.code) << c.component;
    EXPECT_EQ(message, c.message) << c.component;
  }
  BoltGroup group;
  EXPECT_EQ(GetBoltGroupData(book, 4, group), -2);  // its line 99 is missing
  EXPECT_EQ(GetBoltGroupData(book, 0, group), 0);
  EXPECT_EQ(GetBoltGroupData(book, 5, group), -1);
  std::vector<LapSplice> splices;
  EXPECT_EQ(GetLapSpliceData(book, 9, splices), -3);  // bottom group 4 lacks its line
  EXPECT_EQ(GetLapSpliceData(book, 1, splices), -1);
  std::vector<BoltLine> lines(3);
  EXPECT_EQ(GetBoltLineData(book, 12, lines, 2), 2);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(GetBoltLineData(book, 13, lines, 3), -1);
}

TEST(TowerComponents, NoTableIsNotFound) {
  Workbook book;
  std::vector<TowerComponent> parts(2);
  std::string message;
  EXPECT_EQ(GetTowerComponentData(book, 1, parts, message), -1);
  MemberMaterials m;
  EXPECT_TRUE(GetLatticeMaterialsAtElev(book, 0, 10, m));
}

}  // namespace

// Types and properties by number through the index: the row the scan finds (the first of a
// repeated number; a text and blank rows answer 0, as their cells read), and the sheet the scan
// leaves current.
TEST(MaterialRowsIndex, EveryLookupAnswersAsTheScan) {
  Workbook book;
  addTable(book, "MATERIAL TYPES", {{"A", "7", "1", "0", "2", "2", "0.25"},
                                    {"B", "3.5"},
                                    {"C", "7", "2"},
                                    {"E", "seven", "3"},
                                    {"", ""},
                                    {"D", "-2", "1", "0", "4"}});
  addTable(book, "MATERIAL PROPERTIES", {{"7", "29000", "490", "58", "36", "0"},
                                         {"7", "1", "1", "1", "1", "1"},
                                         {"9", "200000", "7850", "400", "250", "0"}});
  book.SetNumSheets(3);
  MaterialRows index(book);
  struct Case {
    std::int32_t number;
    const char* name;  // of the type found, null for none
  };
  const Case types[] = {{7, "A"}, {3, nullptr}, {0, "E"}, {-2, "D"}, {9, nullptr}, {7, "A"}};
  for (const Case& c : types) {
    SCOPED_TRACE(c.number);
    MaterialType scanned, indexed;
    book.SetSheet(3);
    const bool scanMissed = GetMaterialTypeByNum(book, c.number, scanned);
    const std::int32_t scanSheet = book.Sheet();
    book.SetSheet(3);
    EXPECT_EQ(index.TypeByNum(c.number, indexed), scanMissed);
    EXPECT_EQ(book.Sheet(), scanSheet);
    EXPECT_EQ(scanMissed, c.name == nullptr);
    if (scanMissed) continue;
    EXPECT_EQ(VB::Trim(indexed.Name), c.name);
    EXPECT_EQ(indexed.Name, scanned.Name);
    EXPECT_EQ(indexed.MatNum, scanned.MatNum);
    EXPECT_EQ(indexed.NumElements, scanned.NumElements);
    EXPECT_EQ(indexed.VertDim, scanned.VertDim);
    EXPECT_EQ(indexed.Thickness, scanned.Thickness);
  }
  for (const auto& [number, modulus] : {std::pair{7, 29000.0f}, {9, 200000.0f}, {8, 0.0f}}) {
    SCOPED_TRACE(number);
    MaterialProperty scanned, indexed;
    book.SetSheet(3);
    const bool scanMissed = GetMaterialProperties(book, number, scanned);
    const std::int32_t scanSheet = book.Sheet();
    book.SetSheet(3);
    EXPECT_EQ(index.Properties(number, indexed), scanMissed);
    EXPECT_EQ(book.Sheet(), scanSheet);
    EXPECT_EQ(scanMissed, modulus == 0);
    if (scanMissed) continue;
    EXPECT_EQ(indexed.ElasticModulus, modulus);  // the first row of 7
    EXPECT_EQ(indexed.Fy, scanned.Fy);
  }
}

TEST(MaterialRowsIndex, NoTableIsNotFoundAndLeavesTheSheet) {
  Workbook book;
  addTable(book, "LATTICE MAST MATERIALS", {});
  book.SetNumSheets(2);
  book.SetSheet(2);
  MaterialRows index(book);
  MaterialType type;
  MaterialProperty property;
  EXPECT_TRUE(index.TypeByNum(1, type));
  EXPECT_TRUE(index.Properties(1, property));
  EXPECT_EQ(book.Sheet(), 2);
}
