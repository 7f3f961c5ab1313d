// The mast analysis readers over .MST files written from the file's description, read through the
// bound SelrixC into the mast report's workbooks of the shipped catalogue.
#include "mast_readers.h"
#include "mast_output_fixture.h"

#include "find_tables.h"

#include <functional>

namespace {

using namespace loads_test;
using namespace mast_report;

const CellValue kBlank;  // an empty cell

// A node row's values 8 on as the output holds them: value i is i itself, so that member kind 1
// reads val1 = 8 ... val5 = 12, kind 2 val1 = 13 ... val9 = 21, kind 3 val1 = 22 ... val9 = 30 and
// kind 4 val1 = 31, val2 ... val7 = 33 ... 38, val8 = 0, val9 = 32.
std::vector<float> sourceNumbered() {
  std::vector<float> v;
  for (int i = 8; i < 39; ++i) v.push_back(static_cast<float>(i));
  return v;
}

// The cells of data row r, columns 1 to n.
std::vector<CellValue> rowCells(const ReportSheet& sheet, std::int32_t r, std::int32_t n) {
  std::vector<CellValue> cells;
  for (std::int32_t c = 1; c <= n; ++c) cells.push_back(sheet.cell(r, c));
  return cells;
}

std::vector<std::vector<CellValue>> dataRows(const ReportSheet& sheet, std::int32_t n) {
  std::vector<std::vector<CellValue>> rows;
  for (std::int32_t r = 1; r < sheet.rows(); ++r) rows.push_back(rowCells(sheet, r, n));
  return rows;
}

struct MastReaders : MastOutput {
  // One load case whose node block holds these rows, each the top of a panel, above a
  // three-legged base.
  void ForceCase(std::vector<NodeRowBytes> nodes) {
    const std::int32_t block = mst.addLoadCase("ONE");
    nodes.push_back(ForceNode(0, {0, 3, 0, 0}));
    mst.setNodeBlock(block, nodes);
  }
};

}  // namespace

TEST_F(MastReaders, MemberForcesFillTheirTableRowByRow) {
  struct Case {
    const char* what;
    std::int32_t k;
    std::int16_t legs;
    std::array<std::int8_t, 4> codes;  // bracing, legs, diagonals, horizontals of the panel
    std::string title;
    std::vector<std::vector<CellValue>> rows;
  };
  const CellValue elev = 50.0, B = std::string("S");
  const Case cases[] = {
      {"eight diagonals of a four-legged panel", 2, 4, {1, 4, 8, 4}, "FORCES IN MAST DIAGONALS 4LEG",
       {{kBlank, elev, kBlank, kBlank, kBlank, kBlank},
        {13.0, B, 20.0, 14.0, 16.0, 18.0},
        {kBlank, kBlank, 21.0, 15.0, 17.0, 19.0}}},
      {"four diagonals", 2, 4, {1, 4, 4, 4}, "FORCES IN MAST DIAGONALS 4LEG",
       {{kBlank, elev, kBlank, kBlank, kBlank, kBlank}, {13.0, B, 17.0, 14.0, 15.0, 16.0}}},
      {"legs of a three-legged panel", 1, 3, {2, 3, 3, 3}, "FORCES IN MAST LEGS",
       {{kBlank, elev, kBlank, kBlank, kBlank}, {8.0, std::string("Z"), 9.0, 10.0, 11.0}}},
      {"paired horizontals", 3, 3, {1, 3, 3, 6}, "FORCES IN MAST HORIZONTALS",
       {{22.0, elev, 23.0, 25.0, 27.0}, {kBlank, B, 24.0, 26.0, 28.0}}},
      {"one horizontal a face", 3, 3, {1, 3, 3, 3}, "FORCES IN MAST HORIZONTALS",
       {{22.0, elev, 23.0, 24.0, 25.0}, {kBlank, B, kBlank, kBlank, kBlank}}},
      {"bracing of a four-legged panel with more horizontals", 4, 4, {5, 4, 4, 8}, "FORCES IN HORIZONTAL BRACING 4LEG",
       {{31.0, elev, 36.0, 33.0, 34.0, 35.0}, {32.0, std::string("V"), 37.0, 38.0, kBlank, kBlank}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    mst = MastOutputBuilder(0);
    ForceCase({ForceNode(50, c.codes, sourceNumbered())});
    OpenMast();
    MastWindow(1, c.legs);
    shaded.clear();
    const std::size_t told = prompter.texts().size();
    EXPECT_TRUE(ReadMastForcesTbl(*win, c.k, 1));
    EXPECT_EQ(ToldSince(told), std::vector<std::string>{});
    EXPECT_EQ(dataRows(Sheet(1, c.title), static_cast<std::int32_t>(c.rows.front().size())), c.rows);
    EXPECT_TRUE(shaded.empty());
  }
}

TEST_F(MastReaders, AForceRecordOfBadCodesStopsTheTableKeepingTheRowsBefore) {
  ForceCase({ForceNode(50, {1, 3, 3, 3}, sourceNumbered()), ForceNode(40, {6, 3, 3, 3}, sourceNumbered()),
             ForceNode(30, {1, 3, 3, 3}, sourceNumbered())});
  OpenMast();
  MastWindow(1);
  EXPECT_FALSE(ReadMastForcesTbl(*win, 2, 1));
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_TRUE(prompter.texts()[0].ends_with(" (FORCES IN MAST DIAGONALS)")) << prompter.texts()[0];
  const ReportSheet sheet = Sheet(1, "FORCES IN MAST DIAGONALS");
  ASSERT_EQ(sheet.rows(), 3);  // the first record's two rows and the spare one
  EXPECT_EQ(sheet.number(2, 1), 13.0);

  // A member kind beyond the four: nothing read, nothing told.
  EXPECT_FALSE(ReadMastForcesTbl(*win, 5, 1));
  EXPECT_FALSE(ReadMastForcesTbl(*win, 0, 1));
  EXPECT_EQ(prompter.texts().size(), 1u);
}

TEST_F(MastReaders, LoadCaseTablesGoToTheirLoadCaseShadedOnceTheyHaveRows) {
  const std::int32_t block = mst.addLoadCase("ONE");
  NodeRowBytes top = ForceNode(120, {});
  top.values[2] = 12;  // the first displacement, in inches
  mst.setNodeBlock(block, {top, ForceNode(0, {0, 3, 0, 0})});
  mst.addAntenna(block, 90, 0, " DISH\x01  6 ");
  OpenMast();
  MastWindow(1);
  EXPECT_TRUE(ReadMastDisplacemntTbl(*win, 1, shade));
  EXPECT_TRUE(ReadAntennaRotTbl(*win, 1, shade));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const ReportSheet displacements = Sheet(1, "MAST DISPLACEMENTS");
  ASSERT_EQ(displacements.rows(), 3);
  EXPECT_EQ(displacements.number(1, 1), 120.0);
  EXPECT_EQ(displacements.number(1, 2), 1.0);
  EXPECT_EQ(displacements.number(2, 1), 0.0);
  const ReportSheet rotations = Sheet(1, "ANTENNA ROTATIONS");
  ASSERT_EQ(rotations.rows(), 2);
  EXPECT_EQ(rotations.number(1, 1), 90.0);
  EXPECT_EQ(rotations.text(1, 3), "DISH 6");
  EXPECT_EQ(shaded, (std::vector<Shading>{Bands(1, "MAST DISPLACEMENTS"), Bands(1, "ANTENNA ROTATIONS")}));

  // Load case 0 and one beyond the count have no rows: true, nothing written or shaded.
  shaded.clear();
  for (const std::int32_t lc : {0, 2}) {
    SCOPED_TRACE(lc);
    EXPECT_TRUE(ReadMastDisplacemntTbl(*win, lc, shade));
    EXPECT_TRUE(ReadIndivFoundationLoadsTbl(*win, lc, shade));
  }
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_TRUE(shaded.empty());
  EXPECT_EQ(Sheet(1, "MAST DISPLACEMENTS").rows(), 3);
}

TEST_F(MastReaders, MaximaShowTheLettersOfTheirLoadCases) {
  maxMembers = {MaxMemberRecord(100, {1, 2, 27, 26, 0, 52, 7, 8, 9, 10, 11, 12, 13, 14}), MaxMemberRecord(200, {})};
  ForceCase({});  // the maxima are read with the load cases
  OpenMast();
  MastWindow(1);
  EXPECT_TRUE(ReadMaxMastDisplacemntTbl(*win, 1, shade));
  EXPECT_TRUE(ReadMaxTenMastMembTbl(*win, 1, shade));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const ReportSheet displacements = Sheet(1, "MAXIMUM MAST DISPLACEMENTS");
  EXPECT_EQ(rowCells(displacements, 1, 13),
            (std::vector<CellValue>{100.0, 101.0, std::string("A"), 102.0, std::string("B"), 103.0, std::string("AA"),
                                    104.0, std::string("Z"), 105.0, kBlank, 106.0, std::string("AZ")}));
  // Tension of the upper panel: the elevation with horizontals and bracing, then legs and diagonals.
  const ReportSheet tension = Sheet(1, "MAXIMUM TENSION IN MAST MEMBERS");
  EXPECT_EQ(dataRows(tension, 9),
            (std::vector<std::vector<CellValue>>{
                {100.0, kBlank, kBlank, kBlank, kBlank, 111.0, std::string("K"), 113.0, std::string("M")},
                {kBlank, 107.0, std::string("G"), 109.0, std::string("I"), kBlank, kBlank, kBlank, kBlank}}));
  EXPECT_EQ(shaded, (std::vector<Shading>{Bands(1, "MAXIMUM MAST DISPLACEMENTS"),
                                          Bands(1, "MAXIMUM TENSION IN MAST MEMBERS")}));
}

TEST_F(MastReaders, RatiosShowZeroForTheUnworkedRatio) {
  // The file holds val2 before val1.
  ratios[0] = {MastOutputBuilder::ratioRecord(0, {2, 1, 3, 4, 9999, 6, 7, 9998.9f}),
               MastOutputBuilder::ratioRecord(-1, {9999, 1, 3, 4, 5, 6, 7, 9999})};
  ratios[2] = {MastOutputBuilder::ratioRecord(-1, {2, 1, 3, 4, 5, 6, 7, 9999})};
  ForceCase({});
  OpenMast();
  MastWindow(1);
  EXPECT_TRUE(ReadMSTMaxForceResistRatioTbl(*win, 1, 1, shade));
  EXPECT_TRUE(ReadMSTMaxForceResistRatioTbl(*win, 1, 3, shade));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  EXPECT_EQ(dataRows(Sheet(1, "FORCE/RESISTANCE RATIO IN LEGS"), 7),
            (std::vector<std::vector<CellValue>>{{2.0, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
                                                 {kBlank, 3.0, 4.0, 0.0, 6.0, 7.0, 9998.9},
                                                 {9999.0, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
                                                 {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank}}));
  EXPECT_EQ(dataRows(Sheet(1, "FORCE/RESISTANCE RATIO IN HORIZONTALS"), 7),
            (std::vector<std::vector<CellValue>>{{2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 0.0}}));
  // The diagonals have no rows; another kind is no table.
  shaded.clear();
  EXPECT_TRUE(ReadMSTMaxForceResistRatioTbl(*win, 1, 2, shade));
  EXPECT_TRUE(ReadMSTMaxForceResistRatioTbl(*win, 1, 5, shade));
  EXPECT_TRUE(shaded.empty());
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(MastReaders, MemberPropertiesGoProjectWideAndLetTheirErrorsThrough) {
  mst.addMemberProperty(0, ladrix_test::Bytes().text("LEG", 4).zeros(4).f32(1.5f).f32(0.25f).zeros(56).str());
  OpenMast();
  MastWindow(0);
  EXPECT_TRUE(ReadMemberPropertiesTbl(*win));
  const ReportSheet sheet = ProjectSheet("MEMBER PROPERTIES");
  ASSERT_EQ(sheet.rows(), 2);
  EXPECT_EQ(sheet.text(1, 1), "LEG");

  std::erase_if(win->TblInfoList, [](const TblInfo& d) { return d.Title == "MEMBER PROPERTIES"; });
  EXPECT_THROW(ReadMemberPropertiesTbl(*win), loader::TableReadError);
  EXPECT_TRUE(prompter.texts().empty());
}
