/*
 * Checks three table rules of the data check: the dimensions a material shape needs, the pairing
 * of offset records in groups, and the bare and iced records of a projected area. Tests fill a
 * workbook through DataCheckFixture and call the rule directly, then compare the verdict, the
 * message and the position given for the error. Data start at sheet row 3, but the rules differ in
 * how they count the row they report, so the expected numbers cannot be carried from one test to
 * another.
 */
#include "material_and_offset_rules.h"

#include "data_check_fixture.h"

namespace {

using MaterialRules = DataCheckFixture;

TEST_F(MaterialRules, DimensionsByShape) {
  struct Case {
    const char* name;
    const char* h;
    const char* w;
    const char* web;
    const char* flange;
    const char* msg;  // "" passes
  };
  // The shape is taken from the name, and it decides which dimensions count. A plate passes
  // without a width. A solid round passes with height 0 and width 1, but fails with both at 0 even
  // if a web thickness is given. A row with no dimensions at all gets the general message instead
  // of the one for its shape.
  const Case cases[] = {
      {"L2X2X1/4", "", "", "", "0.25", "ERROR:Specify Height, Width and Web thickness for ANGLE or HSS material."},
      {"L2X2X1/4", "2", "2", "0.25", "", ""},
      {"C8X11.5", "8", "2", "0.2", "", "ERROR:Specify Height, Width, Web and Flange thickness for Channel, Tee or Wide Flange material."},
      {"PL1/2X6", "6", "", "0.5", "", ""},
      {"PL1/2X6", "6", "1", "", "", "ERROR:Specify Height and Web thickness for Plate material."},
      {"SR1", "0", "1", "", "", ""},
      {"SR1", "0", "0", "0.2", "", "ERROR:Specify Height and Width  for Solid Rounds."},
      {"SR1", "", "", "", "", "ERROR:Specify material dimensions."},
  };
  std::vector<std::vector<std::string>> rows;
  // The dimensions go into columns 5 to 8; the columns between them and the name play no part in
  // these cases.
  for (const auto& c : cases) rows.push_back({c.name, "1", "", "", c.h, c.w, c.web, c.flange});
  const auto sheet = table("MATERIAL TYPES", rows);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    std::string msg;
    // Case 0 sits in sheet row 3. The row is passed in and must come back unchanged, while the
    // column turns to 1 on an error.
    std::int32_t row = static_cast<std::int32_t>(k) + 3;
    std::int16_t col = 0;
    const bool ok = CheckMatProperties(win, msg, static_cast<std::int16_t>(sheet), row, col);
    EXPECT_EQ(ok, std::string(cases[k].msg).empty());
    EXPECT_EQ(msg, cases[k].msg);
    EXPECT_EQ(row, static_cast<std::int32_t>(k) + 3);
    EXPECT_EQ(col, ok ? 0 : 1);
  }
  // A table with another title passes even with its dimensions blank, so the rule is bound to
  // MATERIAL TYPES.
  const auto other = table("LATTICE ELEMENTS", {{"L", "", "", "", "", "", "", ""}});
  std::string msg;
  std::int32_t row = 3;
  std::int16_t col = 0;
  EXPECT_TRUE(CheckMatProperties(win, msg, static_cast<std::int16_t>(other), row, col));
}

using OffsetGroups = DataCheckFixture;

TEST_F(OffsetGroups, SortsThenChecksPairs) {
  struct Case {
    const char* name;
    Rows rows;  // group, elevation
    bool ok;
    std::int32_t row;
    const char* msg;
  };
  const char* two = "Error: LADDER GEOMETRY OFFSET table. Two records have to be defined in each group (1. bottom elev. 2. top elev.).";
  // Rows are sorted by group and then elevation before they are paired, so the reported row refers
  // to the sorted sheet. In "three rows", group 1 fills rows 3 to 5 and the surplus record is row
  // 5. In "one row", row 5 holds the only record of group 2. Equal elevations fail at the second
  // record, row 4.
  const Case cases[] = {
      {"out of order", {{"2", "50"}, {"1", "20"}, {"2", "10"}, {"1", "0"}}, true, 0, ""},
      {"three rows", {{"1", "0"}, {"1", "10"}, {"1", "20"}, {"2", "0"}, {"2", "5"}}, false, 5, two},
      {"one row", {{"1", "0"}, {"1", "10"}, {"2", "0"}}, false, 5, two},
      {"equal elevations", {{"1", "5"}, {"1", "5"}},
       false, 4, "Error: LADDER GEOMETRY OFFSET table. Bottom elevation has to be smaller than top elevation."},
      {"empty table", {{""}}, true, 0, ""},
      {"ignored rows count", {{"1", "0"}, {"1", "10"}, {"1", "20"}}, false, 5, two},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new workbook drops the table of the previous case, which has the same title.
    win.bvGenTbls = Workbook();
    table("SETTINGS", {});
    const auto sheet = table("LADDER GEOMETRY OFFSET", c.rows);
    // Row 4 is marked as ignored but still counts toward its group, so row 5 remains the third
    // record and fails.
    if (std::string(c.name) == "ignored rows count") comment(win.bvGenTbls, sheet, 4);
    std::string msg;
    std::int32_t row = 0;
    std::int16_t col = 0;
    EXPECT_EQ(CheckOffsetGrouping(win, host, msg, static_cast<std::int16_t>(sheet), row, col), c.ok);
    EXPECT_EQ(msg, c.msg);
    EXPECT_EQ(row, c.row);
    if (std::string(c.name) == "out of order") {
      EXPECT_EQ(column(win.bvGenTbls, sheet, 1), (std::vector<double>{1, 1, 2, 2}));
      EXPECT_EQ(column(win.bvGenTbls, sheet, 2), (std::vector<double>{0, 20, 10, 50}));
    }
  }
}

// Here the elevation stands in column 3 instead of column 2; the pair 30 and 10 passes because it
// is sorted to 10 and 30 first.
TEST_F(OffsetGroups, TransmissionLinesUseColumnThree) {
  table("SETTINGS", {});
  const auto sheet = table("TRANSMISSION LINES OFFSET", {{"1", "99", "30"}, {"1", "0", "10"}});
  std::string msg;
  std::int32_t row = 0;
  std::int16_t col = 0;
  EXPECT_TRUE(CheckOffsetGrouping(win, host, msg, static_cast<std::int16_t>(sheet), row, col));
  EXPECT_EQ(column(win.bvGenTbls, sheet, 3), (std::vector<double>{10, 30}));
}

using ProjectedAreas = DataCheckFixture;

TEST_F(ProjectedAreas, BareAndIcedRecordsOfAnId) {
  table("SETTINGS", {});
  // ID 1 bare only, ID 2 iced only, ID 3 bare and iced, ID 4 bare with its iced row ignored.
  const auto sheet = table("DISCRETE PROJECTED AREA", {{"1", "", "", "", "", "", "0"},
                                                       {"2", "", "", "", "", "", "1"},
                                                       {"3", "", "", "", "", "", "0"},
                                                       {"3", "", "", "", "", "", "0.5"},
                                                       {"4", "", "", "", "", "", "0"},
                                                       {"4", "", "", "", "", "", "1"}});
  // Sheet row 8 is the iced record of ID 4. Once ignored it no longer counts, which leaves that ID
  // with its bare record alone.
  comment(win.bvGenTbls, sheet, 8);
  const std::string bare = "ERROR:Enter one BARE record for this ID (ice thickness equal to zero)";
  const std::string iced = "ERROR:Enter at least one ICED record for this ID (ice thickness greater than zero). "
                           "The CaAa value will be automatically interpolated or extrapolated for each iced loading condition.";
  struct Case {
    std::int16_t id;
    bool icedLoadCase;
    bool ok;
    std::int32_t row;
    std::string msg;
  };
  // A bare record is needed in both settings, an iced one only when a load case has ice. The row
  // counts records from 1, not sheet rows: ID 4 starts in sheet row 7 and is reported as 5. ID 9
  // has no records, so its row is 0.
  const Case cases[] = {
      {1, false, true, 0, ""}, {1, true, false, 1, iced}, {2, false, false, 2, bare},
      {3, true, true, 0, ""},  {4, true, false, 5, iced}, {9, false, false, 0, bare},
  };
  loadCase(1, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    win.bvLCTbls[0].SetNumberSRC(2, 3, 4, c.icedLoadCase ? 0.5 : 0);
    EXPECT_EQ(isCheckForIcedLC(win), c.icedLoadCase);
    // The odd starting values show that row and column are written on success too, where both must
    // become 0.
    std::int32_t row = -5;
    std::int16_t col = -5;
    std::string msg;
    EXPECT_EQ(CheckCaAaForIceThick(win, "DISCRETE PROJECTED AREA", c.id, row, col, msg), c.ok);
    EXPECT_EQ(msg, c.msg);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(col, c.ok ? 0 : 1);
  }
  std::int32_t row = 0;
  std::int16_t col = 0;
  std::string msg;
  // A table that is absent, or a title left empty, passes; an ID missing from a table that exists
  // does not.
  EXPECT_TRUE(CheckCaAaForIceThick(win, "LINEAR PROJECTED AREA", 9, row, col, msg));  // absent
  EXPECT_TRUE(CheckCaAaForIceThick(win, "", 9, row, col, msg));
}

}  // namespace
