// The MEASURED GUY TENSIONS table from readings, assemblies and design guys held in memory, with a
// guy database of one guy type.
#include "result_records.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace modOutputReport;
using namespace results_test;

namespace {

// Holds what a builder works from. Tests that need records fill them before calling Builder(), and
// read the result from the table and the prompter's messages.
struct MeasuredTensions : ::testing::Test {
  InspectionResults results;
  OneGuyType database;
  ScriptedPrompter prompter;
  GuyRecords records;
  CellTable table;

  MeasuredTensions() {
    results.SetConstants("I", "G");
    // The legs give the temperature adjustment its mast area, pi x 2^2 / 4 = 3.1416; without it
    // the adjustment divides by zero.
    const TowerRecords tower = Tower(5, 4, 2);  // round bars 2 across
    records.mastMaterials = tower.mastMaterials;
    records.materialTypes = tower.materialTypes;
  }
  MeasuredGuyTensions Builder() { return MeasuredGuyTensions(results, records, database, prompter); }
  // Also checks the cell's type: std::get throws if the cell holds a double, a text or nothing.
  float Number(std::size_t r, std::size_t c) const { return std::get<float>(table.at(r).at(c)); }
  // An unfilled cell holds monostate, which is not the same as an empty text.
  bool Empty(std::size_t r, std::size_t c) const {
    return std::holds_alternative<std::monostate>(table.at(r).at(c));
  }
};

// Two design guys share an elevation and azimuth and differ in their attached azimuth. L takes the
// larger and R the smaller: for 120 these are 150 and 90.
TEST_F(MeasuredTensions, PairsArePickedByTheirAttachmentSide) {
  records.design = {Design(100, 120, 90), Design(100, 120, 150), Design(100, 300, 330), Design(100, 300, 0),
                    Design(40, 120, 90), Design(40, 120, 150)};
  MeasuredGuyTensions builder = Builder();
  const struct {
    float azimuth, elevation;
    const char* tr;
    float attached;
    std::int32_t index;
  } cases[] = {
      {120, 100, "L ", 150, 1}, {120, 100, "R ", 90, 1}, {300, 100, "L ", 0, 3},  // 0 counts as 360
      {300, 100, "R ", 330, 3}, {120, 100.3F, "A ", 90, 0},                      // any other code: the first
      {120, 40, "R", 90, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.azimuth) + c.tr);
    g_structures::Guy guy{};
    // The index is that of the pair's second row whichever guy is chosen: L and R at 120 both give
    // 1, though R fills in the guy of row 0. The chosen guy is the one in the record, not the one
    // at the index.
    EXPECT_EQ(builder.FindGuyGeomRecInd(c.azimuth, c.elevation, c.tr, guy), c.index);
    EXPECT_EQ(guy.attachedazimuth, c.attached);
  }
  // Filled beforehand, so the checks below show that a miss clears the record: tension 0 and a guy
  // type of blanks.
  g_structures::Guy guy = Design(1, 1, 1);
  EXPECT_EQ(builder.FindGuyGeomRecInd(120.001F, 100, "L ", guy), -1);  // no tolerance on the azimuth
  EXPECT_EQ(guy.inittension, 0);
  EXPECT_EQ(std::string_view(guy.guytype, 7), "       ");
  // A difference of exactly the tolerance, 0.5, is no match.
  EXPECT_EQ(builder.FindGuyGeomRecInd(120, 100.5F, "L ", guy), -1);
}

// The 0.2 is fixed and narrower than the 0.5 that the constants set for "I". Id and code are
// compared whole, blanks and case included.
TEST_F(MeasuredTensions, AssemblyNeedsItsIdCodeAndElevationWithinTwoTenths) {
  records.assemblies = {Assembly("G1", 0, 100, "L", 0.5F), Assembly("G1", 0, 200, "R", 0.5F)};
  MeasuredGuyTensions builder = Builder();
  const struct {
    const char* id;
    float elevation;
    const char* tr;
    std::int32_t want;
  } cases[] = {{"G1       ", 100.2F, "L ", 0}, {"G1       ", 199.8F, "R ", 1}, {"G1       ", 100.21F, "L ", -1},
               {"g1       ", 100, "L ", -1}, {"G1", 100, "L ", -1},  {"G1       ", 100, "R ", -1}};
  for (const auto& c : cases) EXPECT_EQ(builder.FindGuyAssemRecInd(c.id, c.elevation, c.tr), c.want) << c.id << c.elevation;
}

TEST_F(MeasuredTensions, TensionByMethod) {
  MeasuredGuyTensions builder = Builder();
  g_structures::Guy bare = Design(100, 0, 0);
  // With no height or radius the half-weight correction drops out, and the bare formula can be
  // checked.
  bare.Height = 0;
  bare.Radius = 0;
  g_structures::GuyTension r = GuyReading("G1", 100, "L", 20);
  r.ID3 = r.ID5 = 10;
  r.ID4 = r.ID6 = 4;
  float swing = 0, pulse = 0;
  ASSERT_TRUE(builder.CalcGuyTensionFromReading(0, r, bare, 100, 2, swing));
  ASSERT_TRUE(builder.CalcGuyTensionFromReading(1, r, bare, 100, 2, pulse));
  // Coefficient x weight 2 x length 100^2 x count 10^2 / time 4^2 = 15.53.
  EXPECT_NEAR(pulse, 0.00012422 * 2 * 100 * 100 * 100 / 16, 1e-5);
  // The swing method lengthens the time by a tenth, and 1.1^2 = 1.21 divides the tension: 12.83.
  EXPECT_NEAR(swing, pulse / 1.21, 1e-5);

  // Tangent intercept 2 on a guy 60 high, 80 out: 100 x 2 x sqrt(58^2 + 80^2) / 4000, in either units.
  r.ID8 = 2;
  for (const char* units : {"I", "M"}) {
    results.SetConstants(units, "G");
    float t = 0;
    ASSERT_TRUE(builder.CalcGuyTensionFromReading(2, r, Design(100, 0, 0), 100, 2, t));
    // 58 is the height 60 less the intercept 2; the slant of 98.81 gives 4.94.
    EXPECT_NEAR(t, 100 * 2 * std::hypot(58, 80) / 4000, 1e-4) << units;
  }
  r.ID9 = 7.5F;
  float direct = 0;
  ASSERT_TRUE(builder.CalcGuyTensionFromReading(3, r, bare, 100, 2, direct));
  // Method 3 takes the tension as it was read, with no calculation.
  EXPECT_EQ(direct, 7.5F);

  // The swing time is a divisor. At zero the call returns false, shows one message and sets the
  // result to 0, replacing the 5 put there.
  r.ID4 = 0;
  float none = 5;
  EXPECT_FALSE(builder.CalcGuyTensionFromReading(0, r, bare, 100, 2, none));
  EXPECT_EQ(none, 0);
  ASSERT_EQ(prompter.texts().size(), 1U);
  // rfind from position 0 tests that the message starts with this text.
  EXPECT_EQ(prompter.texts()[0].rfind("Division by zero", 0), 0U) << prompter.texts()[0];
}

TEST_F(MeasuredTensions, RowsOfTheTable) {
  records.readings = {GuyReading("G1", 100, "L", 20), GuyReading("G2", 100, "L", 30), GuyReading("G9", 100, "L", 20),
                      GuyReading("G3", 150, "L", 20)};
  // The table is built by method 3 below, which reads the tension from this field.
  for (auto& r : records.readings) r.ID9 = 10;
  records.assemblies = {Assembly("G1", 0, 100, "L", 1.25F), Assembly("G2", 90, 100, "L", 0.5F),
                        Assembly("G3", 0, 150, "L", 0.5F)};
  records.design = {Design(100, 0, 0, 12), Design(100, 90, 0, 12), Design(150, 0, 0, 12, "XYZ")};
  ladrix_test::TempDir dir;
  // Opened before the build, which writes its working values there, and closed before the file is
  // read back so that everything is on disk.
  ASSERT_TRUE(results.Csv.OpenCSVfile(prompter, platform::FromPath(dir.path()), "guys"));
  ASSERT_TRUE(Builder().CalcMeasuredGuyTensions(table, "I", 30, 3));
  results.Csv.CloseCSVfile();
  ASSERT_EQ(table.size(), 4U);
  std::ifstream csv(dir.path() / "guys.csv", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(csv), std::istreambuf_iterator<char>()};
  // Compares up to the second guy's line: the headings and G1. Its length 100 is the slant of
  // height 60 and radius 80.
  EXPECT_EQ(text.substr(0, text.find("\r\nG2")),
            "MEASURED GUY TENSIONS,,,Design Temp.=30\r\n"
            "Group,Elevation,Guy Length,Guy Radius,Guy Weight,Guy Height,X-sectional Guy Area,Guy E.M.,"
            "Guy Thermal Coefficient,X-sectional Area of One Leg,Mast E.M.,Mast Thermal Coefficient\r\n"
            "G1       ,100,100,80,2,60,0.5,29000,6.6E-06,3.1416,29000, 1.17E-05 ");

  EXPECT_EQ(std::get<std::string>(table[0][kGuyId]), "G1       ");
  // Inches are shown as a whole number and a fraction. Without a whole part the blank before the
  // fraction stays, as in the next line.
  EXPECT_EQ(std::get<std::string>(table[0][kGuyDiameterText]), "1 1/4'' EHS    ");
  EXPECT_EQ(std::get<std::string>(table[1][kGuyDiameterText]), " 1/2'' EHS    ");
  EXPECT_EQ(Number(0, kMeasuredTension), 10);
  // At the design temperature of 30 the guy is warmer than when read at 20, so it is slacker: 10
  // falls to 8.94.
  EXPECT_NEAR(Number(0, kDesignTempTension), 8.938518, 1e-4);  // 10 degrees colder in the field
  EXPECT_EQ(Number(1, kDesignTempTension), 10);                // read at the design temperature
  EXPECT_EQ(Number(0, kInitialTension), 12);
  // The limits are 10.8 and 13.2, a tenth either side of the initial tension, and are held as
  // doubles, unlike the other numbers.
  EXPECT_DOUBLE_EQ(std::get<double>(table[0][kLowerLimit]), 0.9 * 12);
  EXPECT_DOUBLE_EQ(std::get<double>(table[0][kUpperLimit]), 1.1 * 12);
  EXPECT_EQ(std::get<std::string>(table[0][kGuyTr]), "L ");
  EXPECT_EQ(Number(1, kGuyAzimuth), 90);

  // No assembly for G9; G3's guy type is not in the database: their rows keep the guy and
  // elevation only, and the rows after them are still made.
  for (std::size_t r : {2U, 3U}) {
    EXPECT_FALSE(Empty(r, kGuyElevation));
    for (std::size_t c = kGuyDiameterText; c < kGuyTensionColumns; ++c) EXPECT_TRUE(Empty(r, c)) << r << "," << c;
  }
  // The one message is for G3's guy type; the reading without an assembly is passed over silently.
  ASSERT_EQ(prompter.texts().size(), 1U);
  EXPECT_NE(prompter.texts()[0].find("XYZ"), std::string::npos) << prompter.texts()[0];
  EXPECT_NE(prompter.texts()[0].find("G3"), std::string::npos);
}

TEST_F(MeasuredTensions, MetricGuysAttachInMillimetresAndRoundTheirDiameter) {
  results.SetConstants("M", "G");
  records.readings = {GuyReading("G1", 30, "L", 20)};
  records.readings[0].ID3 = 10;
  records.readings[0].ID4 = 4;
  records.assemblies = {Assembly("G1", 0, 30, "L", 12.5F)};
  // Attached 150 mm out on the side away from the anchor: 80.15 m across, 60 m down.
  records.design = {Design(30, 0, 180)};
  records.design[0].attachedradius = 150;
  ASSERT_TRUE(Builder().CalcMeasuredGuyTensions(table, "M", 20, 0));
  // A half goes down to 12 here, and neither the fraction nor the inch mark is used.
  EXPECT_EQ(std::get<std::string>(table[0][kGuyDiameterText]), "12 EHS    ");
  const double length = std::hypot(80.15, 60.0);
  // The time 4 lengthened by a tenth is 4.4, giving t1 = 414.22. Rounded to float because the
  // table's tension is a float.
  const double t1 = static_cast<float>(0.004 * 2 * length * length * 100 / (4.4 * 4.4));
  // The half-weight correction takes 0.588 off along the height and adds 0.784 across, for about
  // 413.63. It uses the radius 80, not the 80.15 of the length.
  EXPECT_NEAR(Number(0, kMeasuredTension), std::hypot(t1 - 0.0049 * 2 * 60, 0.0049 * 2 * 80), 1e-3);
}

// Without a mast leg area the adjustment divides by zero: its error report, then the table ends
// at that reading as at any failure, with the builder's message; the later readings are not
// looked at (a box each before).
TEST_F(MeasuredTensions, NoMastLegAreaEndsTheTableAtTheFirstReading) {
  // The readings and the design temperature are both 20, so the adjustment is reached even when
  // there is no temperature difference to correct for.
  records.materialTypes.clear();
  records.readings = {GuyReading("G1", 100, "L", 20), GuyReading("G1", 100, "L", 20), GuyReading("G1", 100, "L", 20)};
  records.assemblies = {Assembly("G1", 0, 100, "L", 0.5F)};
  records.design = {Design(100, 0, 0)};
  EXPECT_FALSE(Builder().CalcMeasuredGuyTensions(table, "I", 20, 3));
  ASSERT_EQ(table.size(), 1U);
  // The row is added before the adjustment runs, so it remains in the table with its tension
  // unfilled.
  EXPECT_TRUE(Empty(0, kMeasuredTension));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Error 11 (Division by zero) in procedure GetAdjMeasten of Module modOutputReport",
                                  "Division by zero (MEASURED GUY TENSIONS)"}));
}

TEST_F(MeasuredTensions, NoReadingsOfTheMethod) {
  // Filled beforehand to show that a build without readings returns false and leaves the caller's
  // table as it was.
  table = {{std::string("kept")}};
  EXPECT_FALSE(Builder().CalcMeasuredGuyTensions(table, "I", 20, 1));
  EXPECT_EQ(table.size(), 1U);
  EXPECT_EQ(CellTableTexts(table), (ResultTable{{"kept"}}));
}

// Texts keep their trailing blanks and an unfilled cell becomes an empty text.
TEST(ResultCells, TextsByCellType) {
  const CellTable table = {{std::string("G1 "), 1.5F, 0.9 * 12.3, ResultCell{}}};
  EXPECT_EQ(CellTableTexts(table), (ResultTable{{"G1 ", "1.5", "11.07", ""}}));
  // Doubles are written to 15 significant digits.
  EXPECT_EQ(CellText(1.0 / 3), "0.333333333333333");
}

}  // namespace
