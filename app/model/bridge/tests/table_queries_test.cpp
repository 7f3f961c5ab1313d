#include "outrigger_members.h"
#include "table_queries.h"

#include "project_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// A project window whose project-wide workbook holds the given tables, each with one heading row.
struct Project : ProjectFixture {
  // A table of number rows after one heading row; names, when given, fill column 1 as texts.
  void table(const char* title, std::initializer_list<std::vector<double>> rows,
             std::vector<std::string> names = {}) {
    std::vector<TestRow> cells;
    for (const auto& row : rows) {
      TestRow r(row.begin(), row.end());
      if (cells.size() < names.size()) r.at(0) = names[cells.size()];
      cells.push_back(std::move(r));
    }
    ProjectFixture::table(title, 7, {}, cells, false);
  }
  // Lattice sections 0-30 (3 legs, 6 to 5, panels 5) and 30-60 (4 legs, 5 to 4, panels 10).
  void lattice() {
    table("LATTICE PANEL GEOMETRY",
          {{0, 3, 0, 0, 30, 6, 5, 5}, {0, 4, 0, 30, 60, 5, 4, 10}});
  }
};

TEST(TableQueries, FaceWidthAndLegsAtBoundaries) {
  Project p;
  p.lattice();
  float fw = -1;
  EXPECT_TRUE(GetFWByElev(p.win, 30, fw, nullptr, true));
  EXPECT_FLOAT_EQ(fw, 5);
  EXPECT_TRUE(GetFWByElev(p.win, 30, fw, nullptr, false));
  EXPECT_FLOAT_EQ(fw, 5);
  EXPECT_TRUE(GetFWByElev(p.win, 45, fw, nullptr, false));
  EXPECT_FLOAT_EQ(fw, 4.5f);
  EXPECT_TRUE(GetFWByElev(p.win, 90, fw, nullptr, false));
  EXPECT_FLOAT_EQ(fw, 4);
  int16_t legs = 0;
  EXPECT_TRUE(GetNumLegByElev(p.win, 45, legs, nullptr));
  EXPECT_EQ(legs, 3);
  int32_t n = 0;
  GetFWnLenByElev(p.win, p.book, 45, fw, n);
  EXPECT_EQ(n, 4);
  EXPECT_FLOAT_EQ(fw, 4.5f);
  EXPECT_EQ(p.book.Sheet(), 2);
  EXPECT_TRUE(p.prompter.prompts().empty());
}

// The face width asked of rows read once: the last row spanning the elevation, interpolated
// (y1 + (x - x1)(y2 - y1)/(x2 - x1)), else the last row's top width; rows in rising order and rows
// that overlap, both ends, a section of no height, elevations outside and one that is no number.
TEST(TableQueries, FaceWidthsReadOnceAnswerAsEachLookup) {
  using Row = FaceWidthTable::Row;
  const FaceWidthTable rising({Row{0, 30, 6, 5}, Row{30, 60, 5, 4}, Row{60, 60, 9, 9}, Row{60, 90, 4, 3}});
  const FaceWidthTable overlapping({Row{0, 50, 6, 4}, Row{20, 40, 10, 20}, Row{40, 60, 1, 1}});
  const FaceWidthTable none({});
  struct Case {
    const FaceWidthTable* table;
    float elevation;
    bool asTop;
    float width;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : {
           Case{&rising, 30, false, 5},      // the section above begins there
           Case{&rising, 30, true, 5},       // the section below ends there
           Case{&rising, 15, false, 5.5f},   // 6 + 15 (5 - 6) / 30
           Case{&rising, 60, false, 4},      // past the section of no height, 4 + 0
           Case{&rising, 60, true, 4},       // the top of 30-60
           Case{&rising, 75, false, 3.5f},   // 4 + 15 (3 - 4) / 30
           Case{&rising, 90, false, 3},      // above every section: the last top width
           Case{&rising, 90, true, 3},       // the top of 60-90
           Case{&rising, 0, true, 3},        // no section ends at 0
           Case{&rising, 0, false, 6},
           Case{&rising, -5, false, 3},
           Case{&rising, nan, false, 3},
           Case{&overlapping, 30, false, 15},  // 0-50 and 20-40 span it: the later, 10 + 10 (20 - 10) / 20
           Case{&overlapping, 45, false, 1},   // 0-50 and 40-60: the later
           Case{&overlapping, 10, false, 5.6f},  // 6 + 10 (4 - 6) / 50
           Case{&overlapping, 70, false, 1},
           Case{&none, 10, false, 0},
       })
    EXPECT_FLOAT_EQ(c.table->At(c.elevation, c.asTop), c.width) << c.elevation << " " << c.asTop;
}

TEST(TableQueries, PanelHeightStaysInsideTheTable) {
  Project p;
  p.lattice();
  struct Case { float e; int16_t direct; float ph; };
  for (Case c : {Case{10, 0, 5}, Case{30, 1, 10}, Case{30, 0, 5}, Case{0, 0, 5}, Case{60, 1, 10},
                 Case{80, 0, 10}}) {
    float ph = -1;
    EXPECT_TRUE(GetPHByElev(p.win, c.e, ph, c.direct));
    EXPECT_FLOAT_EQ(ph, c.ph) << c.e << " " << c.direct;
  }
  EXPECT_EQ(p.book.Sheet(), 1);
}

TEST(TableQueries, MissingTablesAndTowerExtent) {
  Project p;
  float fw = -1, ph = -1;
  EXPECT_FALSE(GetFWByElev(p.win, 10, fw, nullptr, true));
  EXPECT_FALSE(GetPHByElev(p.win, 10, ph, 1));
  EXPECT_EQ(fw, 0);
  EXPECT_EQ(GetTowerBotElev(p.win, nullptr), 9999);
  p.win.PrjTowerType = 1;
  EXPECT_EQ(GetTowerHeight(p.win, nullptr), 0);
  p.lattice();
  EXPECT_EQ(GetTowerBotElev(p.win, nullptr), 0);
  EXPECT_EQ(GetTowerHeight(p.win, nullptr), 60);
}

TEST(TableQueries, PoleHeightAndDiameter) {
  Project p;
  p.win.PrjTowerType = 3;
  p.win.prjUnits = "I";
  p.table("POLE ASSEMBLY", {{0, 0}, {0, 20}, {0, 45}}, {"P1", "P2", "P3"});
  p.table("POLE SECTIONS", {{0, 0, 21, 30, 24}, {0, 0, 26, 24, 20}, {0, 0, 30, 20, 16}},
          {"P1", "P2", "P3"});
  EXPECT_FLOAT_EQ(GetTowerHeight(p.win, nullptr), 75);
  float od = 0;
  GetODByElev(p.win, 10, od, nullptr, "");
  EXPECT_NEAR(od, 2.2619, 1e-3);
  GetODByElev(p.win, 10, od, nullptr, "M");
  EXPECT_NEAR(od, 0.03 + 10 * (0.024 - 0.03) / 21, 1e-5);
  EXPECT_TRUE(p.prompter.prompts().empty());
}

TEST(TableQueries, MaterialsAndTerrain) {
  Project p;
  p.table("LATTICE MAST MATERIALS", {{0, 10, 1, 0, 2, 0, 0, 0}, {10, 20, 0, 3, 0, 0, 0, 4}});
  std::array<bool, 7> have{};
  MastMatElem(p.win, have);
  EXPECT_EQ(have, (std::array<bool, 7>{false, true, true, true, false, false, true}));
  EXPECT_FALSE(IsTerrainInTowerLoc(p.win));
  p.table("TOWER LOCATION", {{0, 0}, {0, 2}});
  EXPECT_TRUE(IsTerrainInTowerLoc(p.win));
}

}  // namespace

namespace {

// Guys at 100 with attachment radius 10 (or 10000 mm), one at 100.05, lattice 3 legs 5 wide.
struct Resistor : Project {
  explicit Resistor(int guys, const char* units = "I") {
    win.prjUnits = units;
    table("LATTICE PANEL GEOMETRY", {{0, 3, 0, 0, 200, 5, 5, 10}});
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < guys; ++i)
      rows.push_back({i == 0 ? 100.05 : 100, 0, 0, 0, 0, 0, units[0] == 'M' ? 10000.0 : 10.0});
    const int32_t sheet = book.NumSheets() + 1;
    table("GUY GEOMETRY", {});
    book.SetSheet(sheet);
    book.SetMaxRow(1 + int32_t(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        book.SetNumberRC(int32_t(r) + 2, int32_t(c) + 1, rows[r][c]);
    table("DESCRIPTION OF OUTRIGGER", {{100, 110, 90, 4, 5}});
  }
  int16_t generate(std::vector<OutrigMemberRec>& members) {
    return GenerateOutrigMembers(win, book, int16_t(book.NumSheets()), 2, members);
  }
};

TEST(OutrigMembersOnTables, SixGuysInBothUnitSystems) {
  for (const char* units : {"I", "M"}) {
    Resistor p(6, units);
    std::vector<OutrigMemberRec> members;
    EXPECT_EQ(p.generate(members), 0) << units;
    ASSERT_EQ(members.size(), 12u);
    EXPECT_EQ(members[0].elevation, 95);
    EXPECT_EQ(members[0].MatId, 5);
    EXPECT_NEAR(members[0].distance, 5.8566, 1e-3) << units;
    EXPECT_EQ(members[6].MatId, 4);
    EXPECT_TRUE(p.prompter.prompts().empty());
  }
}

TEST(OutrigMembersOnTables, WrongGuyCountIsTold) {
  Resistor p(4);
  std::vector<OutrigMemberRec> members;
  EXPECT_EQ(p.generate(members), -1);
  EXPECT_TRUE(members.empty());
  ASSERT_EQ(p.prompter.texts().size(), 1u);
  EXPECT_EQ(p.prompter.texts()[0],
            "Torsion Resistor can be calculated for 6 or 8 guys on the same elevation.\r\n"
            "There are 4 guys on the 100 elevation.");
}

}  // namespace
