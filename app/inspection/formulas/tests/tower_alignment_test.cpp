// Twist, verticality and straightness tables from readings and tower rows held in memory, the
// base rows of the stored tables, and the results CSV file with its number text.
#include "result_records.h"
#include "file_test.h"
#include "results_csv.h"

#include "failing_calls.h"

#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace modOutputReport;
using namespace results_test;

namespace {

// Binary mode keeps the \r\n line ends that the CSV expectations spell out. A file that cannot be
// opened reads as an empty text and not as an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A twist row holds elevation, twist, allowance, then the change to the next level and its
// allowance. A verticality row holds elevation, axis 1, axis 2, resultant, allowance, then the
// change and its allowance. Level rows fill the front columns and span rows the last two; the rest
// is kNoValue. The tests index the rows by these positions.
struct Alignment : ::testing::Test {
  InspectionResults results;
  SortedTransitReadings readings;
  ScriptedPrompter prompter;
  LevelTable table;

  // Each call resets the units and standard in results and rebuilds the fixture's one set of
  // sorted readings before the builder is made, so the tests work with one builder at a time. The
  // tower comes by value, so a test may pass its own edited copy.
  TowerAlignment Builder(const std::vector<g_structures::TransitReadings>& rows, TowerRecords tower,
                         const char* units = "I", const char* standard = "G") {
    results.SetConstants(units, standard);
    readings.Build(rows, 2);
    return TowerAlignment(results, readings, std::move(tower), prompter);
  }
  // The index is not checked: c has to lie within every row. Span rows give kNoValue for the level
  // columns.
  std::vector<float> Column(std::size_t c) const {
    std::vector<float> out;
    for (const auto& row : table) out.push_back(row[c]);
    return out;
  }
};

TEST_F(Alignment, ReadingsWithinTheToleranceAreOneLevelAtTheHighest) {
  const std::vector<g_structures::TransitReadings> rows = {Leg("T1", 100.0F, 0), Leg("T2", 100.3F, 0)};
  ASSERT_TRUE(Builder(rows, Tower(5, 4, 12)).CalcTowerTwist(table));
  EXPECT_EQ(Column(0), (std::vector<float>{100.3F}));

  // The same gap of 0.3 is too wide once the unit is the metre, because the tolerance follows the
  // units. Two levels then make three rows, with the span between them.
  ASSERT_TRUE(Builder(rows, Tower(5, 4, 1000), "M").CalcTowerTwist(table));
  EXPECT_EQ(Column(0), (std::vector<float>{100.3F, kNoValue, 100.0F}));  // level, span, level
}

TEST_F(Alignment, DeviationFollowsTheLegsInTransitLocationOrder) {
  // Met in the order T3, T1, T4, T2; the formulas see them as legs 1 to 4.
  const std::vector<g_structures::TransitReadings> four = {Leg("T3", 50, 3), Leg("T1", 50, 1), Leg("T4", 50, 4),
                                                           Leg("T2", 50, 2)};
  // "t1 " has to count as leg 1 despite its case and trailing blank; its displacement of 0 belongs
  // in the first slot.
  const std::vector<g_structures::TransitReadings> three = {Leg("T2", 50, 1), Leg("t1 ", 50, 0),
                                                            Leg("T3", 50, 1)};
  const struct {
    const std::vector<g_structures::TransitReadings>* rows;
    std::int32_t legs;
    float azimuth, x, y;
    LegSlots slots;
  } cases[] = {
      {&four, 4, 0, -1, 1, {1, 2, 3, 4}},
      {&three, 3, 0, 0, 2.0F / 3, {0, 1, 1, 0}},
      {&three, 3, 90, -2.0F / 3, 0, {0, 1, 1, 0}},
  };
  // Turning the azimuth by 90 degrees turns the deviation with it, (0, 2/3) becoming (-2/3, 0),
  // while its length and the leg slots stay the same.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.legs) + " legs at azimuth " + std::to_string(c.azimuth));
    TowerAlignment builder = Builder(*c.rows, Tower(5, c.legs, 12));
    // Starting at 9 makes an output that was left untouched fail, which a start at 0 would hide
    // where 0 is expected.
    float x = 9, y = 9;
    LegSlots slots{};
    ASSERT_TRUE(builder.CalcDeviationAtElev(50, 1, static_cast<std::int16_t>(c.legs), 1, c.azimuth, x, y, slots));
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(y, c.y, 1e-6);
    EXPECT_EQ(slots, c.slots);

    ASSERT_TRUE(builder.CalcTowerVertStraightness(table, c.azimuth));
    ASSERT_EQ(table.size(), 1U);
    // The deviations come in feet and the table holds inches, hence the factor 12.
    EXPECT_NEAR(table[0][1], 12 * c.x, 1e-5);
    EXPECT_NEAR(table[0][2], 12 * c.y, 1e-5);
    EXPECT_NEAR(table[0][3], 12 * std::hypot(c.x, c.y), 1e-5);
  }
}

// The twist allowance fits 0.05 degrees per foot up to 5: 60 ft gives 3, while 120 ft would give 6
// and is held at 5. The deviation allowance fits height * 12 / 400 inches for "G" (100 ft gives 3)
// and height * 12 / 500 for "C" (2.4).
TEST_F(Alignment, AllowancesGrowWithHeight) {
  const struct {
    float elevation;
    const char* standard;
    float twist, deviation;
  } cases[] = {{60, "G", 3, 1.8F}, {120, "G", 5, 3.6F}, {100, "G", 5, 3}, {100, "C", 5, 2.4F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.elevation) + c.standard);
    TowerAlignment builder = Builder({Leg("T1", c.elevation, 0)}, Tower(5, 4, 12), "I", c.standard);
    ASSERT_TRUE(builder.CalcTowerTwist(table));
    EXPECT_FLOAT_EQ(table.at(0)[2], c.twist);
    ASSERT_TRUE(builder.CalcTowerVertStraightness(table, 0));
    EXPECT_FLOAT_EQ(table.at(0)[4], c.deviation);
  }
}

TEST_F(Alignment, SpanRowsHoldTheChangesBetweenLevels) {
  // Twist 45 degrees at 100 (the four legs turned by the same displacement), none at 40.
  const std::vector<g_structures::TransitReadings> rows = {
      Leg("T1", 100, 2.5F), Leg("T2", 100, 2.5F), Leg("T3", 100, 2.5F), Leg("T4", 100, 2.5F),
      Leg("T1", 40, 0.5F), Leg("T3", 40, 0.5F)};
  TowerAlignment builder = Builder(rows, Tower(5, 4, 12));
  ASSERT_TRUE(builder.CalcTowerTwist(table));
  ASSERT_EQ(table.size(), 3U);
  // The half diagonal of a 5 ft face is 3.5355 ft, and 2.5 / 3.5355 = 0.7071 is the sine of 45
  // degrees.
  EXPECT_NEAR(table[0][1], 45, 1e-4);
  // The lower level's twist is taken from the table, so this checks the subtraction itself, upper
  // less lower.
  EXPECT_NEAR(table[1][3], 45 - table[2][1], 1e-4);
  EXPECT_FLOAT_EQ(table[1][4], 3);  // 60 ft between the levels
  EXPECT_EQ((std::vector<float>{table[1][0], table[1][1], table[1][2]}),
            (std::vector<float>(3, kNoValue)));

  // At 40 only legs 1 and 3 are read: the slots of legs 2 and 4 are empty, not those of 100.
  ASSERT_TRUE(builder.CalcTowerVertStraightness(table, 0));
  ASSERT_EQ(table.size(), 3U);
  EXPECT_FLOAT_EQ(table[0][3], 0);  // the same displacement on every leg is no deviation
  EXPECT_NE(table[2][3], 0);
  // A span's change is the length of the difference of both axis values, not the difference of the
  // two resultants. With no deviation at the upper level it equals the lower level's resultant.
  EXPECT_FLOAT_EQ(table[1][5], std::hypot(table[2][1], table[2][2]));
  EXPECT_FLOAT_EQ(table[1][6], 60.0F * 12 / 400);
}

// One bad level does not stop the build: it still returns true, the level and the span beside it
// get kNoValue, and the level at 20 is calculated as usual. The single prompt shows that the span
// adds no warning of its own.
TEST_F(Alignment, ImpossibleTwistHasNoValueAndIsNamed) {
  // Displacements of 4 ft on a 5 ft face: the sine would be 2.26.
  const std::vector<g_structures::TransitReadings> rows = {Leg("T1", 80, 4), Leg("T2", 80, 4), Leg("T3", 80, 4),
                                                           Leg("T4", 80, 4), Leg("T1", 20, 0)};
  ASSERT_TRUE(Builder(rows, Tower(5, 4, 12)).CalcTowerTwist(table));
  EXPECT_EQ(table.at(0)[1], kNoValue);
  EXPECT_EQ(table.at(1)[3], kNoValue);  // no change from a level without a value
  EXPECT_FLOAT_EQ(table.at(2)[1], 0);
  ASSERT_EQ(prompter.texts().size(), 1U);
  EXPECT_NE(prompter.texts()[0].find("elevation 80"), std::string::npos) << prompter.texts()[0];
}

TEST_F(Alignment, NoFaceWidthFailsTheLevelAndTheBuildGoesOn) {
  TowerRecords tower = Tower(0, 4, 12);
  // The copy is taken before the lower section is cut at 50, so the upper one keeps the full top
  // elevation. It is a copy and not a reference because push_back may move the elements of mast.
  g_structures::MastGeometry upper = tower.mast[0];
  upper.bottomelevation = 50;
  upper.fwbottom = upper.fwTop = 5;
  tower.mast[0].topelevation = 50;
  tower.mast.push_back(upper);
  // 80 lies in the upper section with its 5 ft face, 20 in the lower one with face width 0, so
  // only the lower level divides by zero.
  ASSERT_TRUE(Builder({Leg("T1", 80, 0.5F), Leg("T1", 20, 0.5F)}, tower).CalcTowerTwist(table));
  ASSERT_EQ(table.size(), 3U);
  EXPECT_GT(table[0][1], 0);
  EXPECT_EQ(table[2][1], kNoValue);
  ASSERT_EQ(prompter.texts().size(), 1U);
  EXPECT_NE(prompter.texts()[0].find("Division by zero"), std::string::npos) << prompter.texts()[0];
  EXPECT_NE(prompter.texts()[0].find("elevation 20"), std::string::npos) << prompter.texts()[0];
}

// The builder returns false and leaves the table empty, yet each call still writes its heading
// lines. The CSV is opened after the builder is made, so the builder has to look at the fixture's
// results when it calculates.
TEST_F(Alignment, NoReadingsWriteTheHeadingsOnly) {
  ladrix_test::TempDir dir;
  TowerAlignment builder = Builder({}, Tower(5, 4, 12));
  ASSERT_TRUE(results.Csv.OpenCSVfile(prompter, platform::FromPath(dir.path()), "empty"));
  EXPECT_FALSE(builder.CalcTowerTwist(table));
  EXPECT_FALSE(builder.CalcTowerVertStraightness(table, 0));
  results.Csv.CloseCSVfile();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(ReadFile(dir.path() / "empty.csv"),
            "TOWER TWIST\r\n,,,Avg. Displacement of leg n\r\n"
            "Current Elevation,Face Width,Leg Width,1,2,3,4,Twist wrt Base,Allowable Twist wrt Base\r\n"
            "TOWER VERTICALITY AND STRAIGHTNESS\r\n,,Avg. Displacement of leg n,,,,Deviation along,,Verticality\r\n"
            "Elevation,Leg Width,1,2,3,4,Axis 1,Axis 2,Resultant Deviation,Allowable Resultant Deviation\r\n");
}

// The second argument is the column of the level's value, with its allowance in the next one. The
// ground counts as zero, so the added span repeats both: {40, 2, 2} gives a change of 2 with
// allowance 2.
TEST(BaseRows, TheLowestLevelDownToTheGround) {
  const float n = kNoValue;
  // Span rows carry -99999 in the elevation column, below any real level, so the search for the
  // lowest level has to pass over them.
  LevelTable twist = {{100, 1.5F, 5, n, n}, {n, n, n, 0.5F, 3}, {40, 2, 2, n, n}, {n, n, n, 1, 2}, {60, 1, 3, n, n}};
  AppendBaseRows(twist, 1);
  ASSERT_EQ(twist.size(), 7U);
  EXPECT_EQ(twist[5], (std::vector<float>{n, n, n, 2, 2}));  // the row at 40, lowest though not last
  EXPECT_EQ(twist[6], (std::vector<float>{0, 0, 0, n, n}));

  LevelTable vert = {{30, 1, 2, 2.5F, 0.9F, n, n}};
  AppendBaseRows(vert, 3);
  ASSERT_EQ(vert.size(), 3U);
  EXPECT_EQ(vert[1], (std::vector<float>{n, n, n, n, n, 2.5F, 0.9F}));
  EXPECT_EQ(vert[2], (std::vector<float>{0, 0, 0, 0, 0, n, n}));

  // A table that already reaches elevation 0 gets no further rows, and neither does an empty one,
  // which has no level to start from.
  LevelTable ground = {{50, 1, 1, n, n}, {n, n, n, 1, 1}, {0, 0, 0, n, n}};
  AppendBaseRows(ground, 1);
  EXPECT_EQ(ground.size(), 3U);
  LevelTable empty;
  AppendBaseRows(empty, 1);
  EXPECT_TRUE(empty.empty());
}

TEST(ResultNumbers, SevenDigitTextsWithAPointReadBack) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{120.2F, "120.2"}, {1.0F / 3, "0.3333333"}, {-99999, "-99999"}, {0, "0"}, {1.5e-5F, "1.5E-05"}};
  // The text is compared first, then read back as a float: seven digits turn 1/3 into 0.3333333,
  // which is equal only within float tolerance.
  for (const auto& c : cases) {
    EXPECT_EQ(ResultNumberText(c.value), c.text);
    EXPECT_FLOAT_EQ(static_cast<float>(ResultNumberValue(c.text)), c.value) << c.text;
  }
  EXPECT_EQ(ResultNumberValue(""), 0);
  EXPECT_EQ(NumberFields({1, 2.5F, -3}), "1,2.5,-3");
  EXPECT_EQ(LevelTableTexts({{1, -0.5F}, {kNoValue}}), (ResultTable{{"1", "-0.5"}, {"-99999"}}));
}

// Under a decimal comma 0.25 would become "0,25" and split into two CSV fields, and reading "0.75"
// could stop at the point.
TEST(ResultNumbers, ThePointStaysUnderADecimalCommaRegion) {
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = name;
      break;
    }
  if (comma == nullptr) GTEST_SKIP() << "no decimal-comma locale installed";
  const std::string text = ResultNumberText(1234.5F);
  const std::string fields = NumberFields({0.25F, 2});
  const double back = ResultNumberValue("0.75");
  // The locale belongs to the whole process, so it is put back before the checks, and nothing
  // between the switch and this line can leave the test early.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(text, "1234.5") << comma;
  EXPECT_EQ(fields, "0.25,2");
  EXPECT_EQ(back, 0.75);
}

TEST(ResultsCsvFile, LinesWhileOnAndOneWarningWhenItCannotBeWritten) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  ResultsCsv csv;
  csv.PrintBlankLines(3);  // not open: nothing, nowhere
  ASSERT_TRUE(csv.OpenCSVfile(prompter, platform::FromPath(dir.path()), "Tower ~SL1"));
  csv.WriteLine("A,1");
  csv.PrintBlankLines(2);
  csv.CloseCSVfile();
  EXPECT_TRUE(csv.CsvOn);  // closing leaves the flag
  // CsvOn is still true here, so the flag alone does not mean that a file is open; a line written
  // after closing is dropped without a warning.
  csv.WriteLine("after closing");
  EXPECT_EQ(ReadFile(dir.path() / "Tower ~SL1.csv"), "A,1\r\n \r\n \r\n");
  ASSERT_TRUE(csv.OpenCSVfile(prompter, platform::FromPath(dir.path()), "Tower ~SL1"));  // created anew
  csv.CloseCSVfile();
  EXPECT_EQ(ReadFile(dir.path() / "Tower ~SL1.csv"), "");
  EXPECT_TRUE(prompter.texts().empty());

  // A missing folder and names that contain a path are both refused. The object is reused with
  // CsvOn still true from before, so the refusal itself has to clear the flag.
  const struct {
    std::string folder, name, named;
  } refused[] = {
      {platform::FromPath(dir.path() / "missing"), "T", "T.csv"},
      {platform::FromPath(dir.path()), "../outside", "outside.csv"},
      {platform::FromPath(dir.path()), "sub/T", "T.csv"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    ScriptedPrompter warned;
    EXPECT_FALSE(csv.OpenCSVfile(warned, c.folder, c.name));
    EXPECT_FALSE(csv.CsvOn);
    csv.WriteLine("lost");
    ASSERT_EQ(warned.texts().size(), 1U);
    EXPECT_NE(warned.texts()[0].find(c.named), std::string::npos) << warned.texts()[0];
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "outside.csv"));
}

// The file written over an earlier one with each of its file calls failing in turn: the earlier
// file stays byte for byte and the warning names the file and the cause.
TEST(ResultsCsvFile, EveryFailingFileCallKeepsTheEarlierFile) {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  ResultsCsv csv;
  const std::filesystem::path file = dir.path() / "Tower.csv";
  std::size_t told = 0;
  platform_test::EveryCallFailing(
      [&] {
        // The earlier file is written again for each round because a round whose failure was not
        // told leaves the new content. The prompter is shared by all rounds, so only the growth
        // since this count is checked.
        std::ofstream(file, std::ios::binary) << "earlier\r\n";
        told = prompter.prompts().size();
      },
      [&] {
        // Opening succeeds whichever call fails, so a failed write is known from the warning and
        // not from this result.
        ASSERT_TRUE(csv.OpenCSVfile(prompter, platform::FromPath(dir.path()), "Tower"));
        csv.WriteLine("A,1");
        csv.CloseCSVfile();
      },
      [&](const platform_test::FailedCall& f) {
        // A failure that is told must leave the earlier text, and one that is not told must leave
        // the new text whole; a mixture or a shortened file fails either way.
        EXPECT_EQ(ReadFile(file), f.told ? "earlier\r\n" : "A,1\r\n");
        ASSERT_EQ(prompter.prompts().size(), told + (f.told ? 1 : 0));
        if (f.told) {
          EXPECT_EQ(prompter.texts().back().rfind("The inspection results file " + platform::FromPath(file) +
                                                      " could not be written (" + f.cause,
                                                  0),
                    0u)
              << prompter.texts().back();
        }
        // Only the results file may remain in the folder, so no partly written file is left beside
        // it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
      });
}

}  // namespace
