/*
 * Runs the section readers of the TsTower import on small project texts built in memory and checks
 * the rows they add to the tower model. Each test composes an input, passes it with a reader to
 * the fixture's Read, and then looks at the model's collections, which count from 1. A reader
 * reports a failure as a message to the prompter and keeps the rows it has already added, so the
 * tests check both the messages and the counts. The model lives through a whole test, so rows add
 * up over several reads until InitializeCollections empties it.
 */
#include "antenna_sections.h"
#include "guy_sections.h"
#include "ladder_and_line_sections.h"
#include "wind_loading_section.h"

#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"
#include "tower_model.h"
#include "tstower_input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace modImportTsTowerFile;
using tstower_test::InputFile;

// The order of the members matters: the model is built on the prompter and the import on the
// model, and C++ initialises members in the order they are declared.
struct Sections : ::testing::Test {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  TsTowerImport import{model};
  std::string errors;
  ladrix_test::TempDir user;

  // The catalogue written to the temporary user folder holds the single line type LDF4-50A, so
  // that name is the known type in the tests and another name is an unknown one.
  void SetUp() override {
    model.userAppDir = user.path();
    user.write(refdb::txLineFileName('M'),
               refdb::encodeTxLineDatabase(std::vector<refdb::TxLineEntry>{{"LD", 4, 1, 1, 1, 0, "LDF4-50A"}}));
  }
  // Every call wraps the text in a new TsTowerInput, so a reader starts at the first line whatever
  // the previous call read. The model, the import and the prompter's messages carry over.
  void Read(const InputFile& input, void (*reader)(TsTowerInput&, TsTowerImport&, std::string&)) {
    TsTowerInput file(input.Text());
    reader(file, import, errors);
  }
  // The number is passed as text because it includes the description, as in "62 (Input past end of
  // file)".
  std::string Error(const char* number, const char* reader) const {
    return std::string("Error ") + number + " in procedure " + reader + " of Module modImportTsTowerFile";
  }
};

// The last argument of a level record is its number of guys. Level 1 takes the first two guy
// records and level 2, with 0, takes none, so the third guy record stays unread and two guys are
// expected.
TEST_F(Sections, GuysFollowTheirLevelsWithTheirOwnAnchorRadii) {
  import.GuyLevelCount = 3;
  InputFile input;
  input.Head("GUY DATA")
      .Fields(InputFile::GuyLevelFields(1, 30, 45.6, 2))
      .Fields(InputFile::GuyLevelFields(2, 60, 44.5, 0))
      .Head("GUY DETAILS DATA")  // the third level has no record
      .Fields(InputFile::GuyFields("EH 1/2", 12.7, 8, 45.6, 0, 0.3, 10, 2))
      .Fields(InputFile::GuyFields("X 1/2", 9.5, 7, 45.6, 120, 0.25, 130, 1.5))
      .Fields(InputFile::GuyFields("EH 5/8", 15.9, 9, 44.5, 240, 0.3, 250, 0));
  Read(input, &ReadGuyDataSection);
  // GoogleTest evaluates the streamed part only when the check fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  // Stops the test on a wrong count, before the items below are dereferenced.
  ASSERT_EQ(model.colGuyGeometry.Count(), 2);
  const clsGuyGeometry& first = *model.colGuyGeometry.item(1);
  EXPECT_EQ(first.elevation, 30);
  EXPECT_EQ(first.guytype, "EH");
  EXPECT_EQ(first.diameter, 12.7f);
  EXPECT_FLOAT_EQ(first.Radius, 45.6f);
  // The height is the level's elevation less the last value of the guy record: 30 - 2 = 28 here
  // and 30 - 1.5 = 28.5 for the second guy.
  EXPECT_EQ(first.Height, 28);
  // The file gives 0.3 in metres and the table holds millimetres.
  EXPECT_EQ(first.attachedradius, 300);
  EXPECT_EQ(first.attachedazimuth, 10);
  EXPECT_EQ(first.inittension, 8);
  const clsGuyGeometry& second = *model.colGuyGeometry.item(2);
  EXPECT_EQ(second.guytype, "X");
  EXPECT_EQ(second.guyazimuth, 120);
  EXPECT_EQ(second.Height, 28.5f);
}

// A guy's anchor radius is its record's, as written (200 ft is 60.96 m, not 61); a guy record
// without one takes its level's, which the level record gives in whole metres, halves to the even.
TEST_F(Sections, AnchorRadiiAreTheGuysOwnAndNoLevelsReadNothing) {
  struct Case {
    double level;
    const char* guy;
    float want;
  };
  // The first case has both radii and keeps the guy's 60.96 rather than the level's 61. In the
  // others the guy's field is empty or a dash, so the level's radius is rounded: 45.5 to 46, 44.5
  // to 44 and 45.4 to 45.
  for (const Case& c : {Case{61, "60.96", 60.96f}, Case{45.5, "", 46}, Case{44.5, "-", 44}, Case{45.4, "", 45}}) {
    InitializeCollections(model);
    import.GuyLevelCount = 1;
    std::vector<std::string> guy = InputFile::GuyFields("EH 1/2", 12.7, 8, 0, 0, 0.3, 0, 0);
    // Overwrites the anchor radius as text, since an empty field or a dash cannot be given as a
    // number to GuyFields.
    guy[7] = c.guy;
    Read(InputFile().Head("GUY DATA").Fields(InputFile::GuyLevelFields(1, 30, c.level, 1)).Head("GUY DETAILS DATA")
             .Fields(guy),
         &ReadGuyDataSection);
    ASSERT_EQ(model.colGuyGeometry.Count(), 1);
    EXPECT_FLOAT_EQ(model.colGuyGeometry.item(1)->Radius, c.want) << c.level << " " << c.guy;
  }
  InitializeCollections(model);
  import.GuyLevelCount = 0;
  // With no guy levels the reader must not look for its section: the text has no GUY DATA head,
  // and a search for it would end in error 62.
  Read(InputFile().Head("TOWER DATA"), &ReadGuyDataSection);
  EXPECT_EQ(model.colGuyGeometry.Count(), 0);
  EXPECT_TRUE(prompter.texts().empty());
  import.GuyLevelCount = 1;
  // The level announces two guys and the text ends after one. The first guy stays in the model and
  // the missing second one gives the message.
  Read(InputFile().Head("GUY DATA").Fields(InputFile::GuyLevelFields(1, 30, 45, 2)).Head("GUY DETAILS DATA")
           .Fields(InputFile::GuyFields("EH 1/2", 12.7, 8, 45, 0, 0.3, 0, 0)),
       &ReadGuyDataSection);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{Error("62 (Input past end of file)", "ReadGuyDataSection")});
  EXPECT_EQ(model.colGuyGeometry.Count(), 1);
}

// The torsion flag of a level record marks a resistor: its elevations from the resistor records,
// its member from the first member record of its level, also on the file's last line.
TEST_F(Sections, ATorsionResistorIsReadForEveryMarkedLevel) {
  import.GuyLevelCount = 4;
  InputFile input;
  // Levels 3 and 4 have no resistor record, and must add neither a resistor nor a message.
  input.Head("GUY DATA")
      .Fields(InputFile::GuyLevelFields(1, 30, 45, 0, "1"))
      .Fields(InputFile::GuyLevelFields(2, 60, 45, 0, "1.0"))
      .Fields(InputFile::GuyLevelFields(3, 90, 45, 0, "2"))
      .Fields(InputFile::GuyLevelFields(4, 120, 45, 0, ""))
      .Head("GUY DETAILS DATA")
      .Head("TORSION RESISTORS DATA")
      .Fields({"1", "31", "29"})
      .Fields({"2", "61", "0"})  // no resistor without both elevations
      .Head("TORSION RESISTORS MEMBERS DATA")
      .Fields({"2", "0", "0", "Angle", "L60x60x6"})
      .Fields({"1", "0", "0", "AmericanPipes", "PIPE 60x4", "0", "0", "0", "350W"})
      .Fields({"1", "0", "0", "Angle", "L50x50x5", "0", "0", "0", "350W"});
  // This takes material id 1, so the resistor's member has to get id 2.
  ResolveMaterial(model, "Angle", "L40x40x4", "");  // the ids go on from the members'
  Read(input, &ReadGuyDataSection);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  ASSERT_EQ(model.colOutrigger.Count(), 1);
  const clsOutrigger& resistor = *model.colOutrigger.item(1);
  EXPECT_EQ(resistor.guyelevation, 30);
  EXPECT_EQ(resistor.upperelevation, 31);
  EXPECT_EQ(resistor.lowerelevation, 29);
  // One member record serves both the upper and the lower member. The first record of level 1 is
  // the pipe; the level 2 record before it is passed over and the angle after it is not used.
  EXPECT_EQ(resistor.uppermatID, 2);
  EXPECT_EQ(resistor.lowermatID, 2);
  EXPECT_EQ(model.colMaterialTypes.item(2)->materialname, "PIPE");

  // The matching member record is the file's last line.
  InitializeCollections(model);
  import.GuyLevelCount = 1;
  std::string last = InputFile()
                         .Head("GUY DATA")
                         .Fields(InputFile::GuyLevelFields(1, 30, 45, 0, "1"))
                         .Head("GUY DETAILS DATA")
                         .Head("TORSION RESISTORS DATA")
                         .Fields({"1", "29", "31"})
                         .Head("TORSION RESISTORS MEMBERS DATA")
                         .Fields({"1", "0", "0", "Angle", "L50x50x5"})
                         .Text();
  // Cuts the final carriage return and line feed, so that the member record ends with the text
  // itself.
  last.resize(last.size() - 2);
  // The text is already a plain string here, so the reader is called directly instead of through
  // Read, which takes an InputFile.
  TsTowerInput file(last);
  ReadGuyDataSection(file, import, errors);
  ASSERT_EQ(model.colOutrigger.Count(), 1);
  EXPECT_EQ(model.colOutrigger.item(1)->upperelevation, 29);  // never swapped
  // The ids start at 1 again because InitializeCollections has emptied the material types too.
  EXPECT_EQ(model.colOutrigger.item(1)->uppermatID, 1);
}

TEST_F(Sections, LaddersAsATable) {
  InputFile input;
  input.Counted("LADDER DATA", {InputFile::LadderFields(0.45, 0.3, 0, 1.2, 60, 0, 30, "TUBE", "ANGLE", "(NONE)",
                                                        "L50x50x5"),
                                InputFile::LadderFields(0.5, 0.35, 30, 0, 0, 10, 20, "SOLID ROUND", "ANGLE",
                                                        "SR 20", "L50x50x5")});
  Read(input, &ReadladderDataSection);
  EXPECT_TRUE(prompter.texts().empty());
  ASSERT_EQ(model.colLadders.Count(), 2);
  const clsladderGeometry& first = *model.colLadders.item(1);
  EXPECT_FLOAT_EQ(first.rugwidth, 450);
  EXPECT_FLOAT_EQ(first.stepdist, 300);
  // The file's 0 less 90 degrees wraps round to 270.
  EXPECT_EQ(first.orient, 270);  // the file turns the tables' orientations by 90 degrees
  // The distance of 1.2 is stored with its sign reversed; PlanOf below takes the absolute value of
  // a line run's distance for the same reason.
  EXPECT_FLOAT_EQ(first.botdist, -1.2f);
  EXPECT_EQ(first.botazim, 60);
  EXPECT_EQ(first.botelev, 0);
  EXPECT_EQ(first.TopElev, 30);
  EXPECT_EQ(first.topdist, 0);
  EXPECT_EQ(first.topazim, 0);
  // A size of (NONE) resolves to id 0 and adds no material, which is why the rail gets id 1.
  EXPECT_EQ(first.matrung, 0);
  EXPECT_EQ(first.matrail, 1);
  EXPECT_EQ(first.matsafrail, 0);
  EXPECT_EQ(model.colLadders.item(2)->matrung, 2);
  // The second ladder's rail has the same shape and size as the first one's, so it shares id 1 and
  // only the new rung takes id 2.
  EXPECT_EQ(model.colLadders.item(2)->matrail, 1);
  EXPECT_EQ(model.colMaterialTypes.item(1)->materialname, "L");
  EXPECT_EQ(model.colMaterialTypes.item(2)->materialname, "SR");
  // An unknown kind is still a type.
  Read(InputFile().Counted("LADDER DATA", {InputFile::LadderFields(0.45, 0.3, 0, 0, 0, 0, 30, "TUBE", "CHANNEL",
                                                                   "PIPE 40x3", "C100x50x5x8")}),
       &ReadladderDataSection);
  // The model was not emptied before this read, so the two unknown shapes take the next ids, 3 and
  // 4.
  EXPECT_EQ(model.colMaterialTypes.item(3)->materialname, "N_A");
  EXPECT_EQ(model.colMaterialTypes.item(4)->materialname, "N_A");
  // A count line that is no number adds nothing and says nothing.
  InitializeCollections(model);
  // The line after the head should be the count. Here it is another section's head, and in the
  // next call it is empty.
  Read(InputFile().Head("LADDER DATA").Head("POINT LOAD DATA").Line("1"), &ReadladderDataSection);
  Read(InputFile().Head("LADDER DATA").Line(""), &ReadladderDataSection);
  EXPECT_EQ(model.colLadders.Count(), 0);
  EXPECT_TRUE(prompter.texts().empty());
}

// A run's plan position: azimuth and distance of its bottom end.
struct Plan {
  // Azimuth 0 points along +z and azimuth 90 along +x.
  float x, z;
};
// Converts the polar position to plan coordinates so that offsets can be compared directly. A
// distance of -2 at azimuth 90 gives x = 2 and z = 0.
Plan PlanOf(const clsTxLines& run) {
  const double a = run.botazim * M_PI / 180;
  return {static_cast<float>(std::fabs(run.botdist) * std::sin(a)), static_cast<float>(std::fabs(run.botdist) * std::cos(a))};
}

TEST_F(Sections, GroupsOfLinesLieSideBySideAcrossTheOrientation) {
  struct Case {
    const char* lines;
    int groups;
    double w;
    std::vector<int> counts;
    std::vector<double> offsets;  // along the orientation, from the centre
  };
  // Each group gets the whole quotient and the last one also the remainder: 10 in 3 gives 3, 3, 4,
  // and 2 in 3 gives 0, 0, 2. An odd number of groups starts at the centre and goes on to either
  // side by the full spacing. An even number starts half a spacing out, so 4 groups at spacing 1
  // lie at -0.5, 0.5, -1.5 and 1.5. With a negative number of groups all lines stay in one run at
  // the centre.
  const Case cases[] = {
      {"10", 3, 0.5, {3, 3, 4}, {0, -0.5, 0.5}},
      {"5", 2, 0.4, {2, 3}, {-0.2, 0.2}},
      {"8", 4, 1, {2, 2, 2, 2}, {-0.5, 0.5, -1.5, 1.5}},
      {"2", 3, 1, {0, 0, 2}, {0, -1, 1}},
      {"6", -2, 1, {6}, {0}},
      {"6", 1, 1, {6}, {0}},
  };
  for (const Case& c : cases) {
    InitializeCollections(model);
    // Centre 2 m from the axis at azimuth 90 (x = 2), the row of lines along azimuth 0 (+z).
    Read(InputFile().Counted("TX LINE DATA",
                             {InputFile::TxLineFields("LDF4-50A", 0, 2, 90, 0.03, c.w, c.lines, c.groups, 0, 40)}),
         &ReadTxLineDataSection);
    // Guards the loop below, which indexes counts and offsets by the number of runs.
    ASSERT_EQ(model.colTxLines.Count(), static_cast<int>(c.counts.size())) << c.lines << " in " << c.groups;
    for (int i = 0; i < model.colTxLines.Count(); ++i) {
      const clsTxLines& run = *model.colTxLines.item(i + 1);
      EXPECT_EQ(run.numoflines, c.counts[std::size_t(i)]) << c.lines << " in " << c.groups << " run " << i;
      const Plan p = PlanOf(run);
      // The tolerance allows for the way through a single-precision azimuth and distance and back.
      EXPECT_NEAR(p.x, 2, 1e-5) << i;
      EXPECT_NEAR(p.z, c.offsets[std::size_t(i)], 1e-5) << c.lines << " in " << c.groups << " run " << i;
      EXPECT_LE(run.botdist, 0);
      EXPECT_EQ(run.txtype, "LDF4-50A");  // the catalogue's own name, as the file gives it
      EXPECT_FLOAT_EQ(run.spacing, 30);
      EXPECT_EQ(run.txorientation, 270);  // the file's 0 turned back by 90 degrees
      EXPECT_EQ(run.topelevation, 40);
    }
  }
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(Sections, AnUnknownTypeIsOneRunAndNoGroupsAreADivisionByZero) {
  // Three groups are asked for, but a name missing from the catalogue keeps all 10 lines in one
  // run at the centre, and the comment tells the user why.
  Read(InputFile().Counted("TX LINE DATA", {InputFile::TxLineFields("LDF9-50", 0, 2, 90, 0.03, 1, "10", 3, 0, 40)}),
       &ReadTxLineDataSection);
  ASSERT_EQ(model.colTxLines.Count(), 1);
  EXPECT_EQ(model.colTxLines.item(1)->txtype, "ERR");
  EXPECT_EQ(model.colTxLines.item(1)->COMMENT,
            "The TX-line type LDF9-50 is not recognized. Please check DB for name definition.");
  EXPECT_EQ(model.colTxLines.item(1)->numoflines, 10);
  EXPECT_FLOAT_EQ(model.colTxLines.item(1)->botdist, -2);
  // The known type is used here so that the reader gets as far as dividing the lines by the number
  // of groups, which is 0. The failing record adds nothing: the count of 1 is the run from the
  // first read.
  Read(InputFile().Counted("TX LINE DATA", {InputFile::TxLineFields("LDF4-50A", 0, 2, 90, 0.03, 1, "10", 0, 0, 40)}),
       &ReadTxLineDataSection);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{Error("11 (Division by zero)", "ReadTxLineDataSection")});
  EXPECT_EQ(model.colTxLines.Count(), 1);
}

TEST_F(Sections, DishesByTheirCodes) {
  struct Case {
    const char* code;
    const char* type;
    float size;
    bool known;
  };
  // The first two letters choose the type, with case respected, and the rest is the diameter in
  // feet: HP6 gives 6 x 0.3048 = 1.8288 m. A missing or non-numeric rest gives size 0 without
  // making the type unknown, and an unknown type still gets its size, as XY8 does with 2.4384.
  const Case cases[] = {{"HP6", "HP", 1.8288f, true},  {"KP10", "GRID", 3.048f, true}, {"FP4", "STD", 1.2192f, true},
                        {"hp6", "UNKNOWN", 1.8288f, false},   {"HP", "HP", 0, true},          {"HPX", "HP", 0, true},
                        {"XY8", "UNKNOWN", 2.4384f, false}};
  std::vector<std::vector<std::string>> records;
  for (const Case& c : cases) records.push_back(InputFile::AntennaFields(c.code, 45, 2, 120, 30));
  Read(InputFile().Counted("ANTENNA DATA", records), &ReadAntennaDataSection);
  ASSERT_EQ(model.colMicrowave.Count(), 7);
  for (int i = 0; i < 7; ++i) {
    const Case& c = cases[i];
    const clsMicrowave& dish = *model.colMicrowave.item(i + 1);
    EXPECT_EQ(dish.AntennaType, c.type) << c.code;
    EXPECT_FLOAT_EQ(dish.antennaSize, c.size) << c.code;
    EXPECT_EQ(dish.COMMENT, c.known ? "" : std::string("The antenna type ") + c.code + " is not recognized") << c.code;
    EXPECT_EQ(dish.antennaazim, 45);
    EXPECT_EQ(dish.polarradius, 2);
    EXPECT_EQ(dish.polarazimuth, 120);
    EXPECT_EQ(dish.elevation, 30);
  }
  // A count of 0 adds no dish and raises no message, so the seven from the first read remain.
  Read(InputFile().Counted("ANTENNA DATA", {}), &ReadAntennaDataSection);
  EXPECT_EQ(model.colMicrowave.Count(), 7);
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(Sections, PointLoadsWithTheirTwoCases) {
  Read(InputFile().Counted("POINT LOAD DATA",
                           {InputFile::PointLoadFields(1.5, 300, 9.8, 12, 1, 40, 1, 1.5, 5, 6, 120),
                            InputFile::PointLoadFields(0, 0, 0, 0, 2, 20, 0.5, 0.5, 0, 0, 0),
                            InputFile::PointLoadFields(0, 10, -1, 0, 3, 10, 0, 0, 0, 0, 0)}),
       &ReadPointLoadDataSection);
  EXPECT_TRUE(prompter.texts().empty());
  ASSERT_EQ(model.colDiscreteApp.Count(), 3);
  const clsDiscreteApp& load = *model.colDiscreteApp.item(1);
  EXPECT_EQ(load.elevation, 40);
  EXPECT_EQ(load.distance, 1.5f);
  EXPECT_EQ(load.azimuth, 120);
  EXPECT_EQ(load.hororient(), 210);  // the file's 300 turned back by 90 degrees
  EXPECT_EQ(load.vertorient, 90);
  EXPECT_EQ(load.rollorient, 0);
  EXPECT_EQ(load.numofElem, 1);
  EXPECT_FLOAT_EQ(load.Length, 7);
  EXPECT_EQ(load.COMMENT, "ptLoad");
  // The front areas of the second and third loads are 0 and -1, and both loads end up with a
  // length of 1.
  EXPECT_EQ(model.colDiscreteApp.item(2)->Length, 1);
  EXPECT_EQ(model.colDiscreteApp.item(3)->Length, 1);
  // The material id is a text built from the load's running number, starting at #PA1.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(model.colDiscreteApp.item(i)->MatId, "#PA" + std::to_string(i));
  // The load cases are collected on the import object, not in the model's tables, with two rows
  // for every point load.
  const auto& cases = import.colRisaAntennaByCaAa;
  ASSERT_EQ(cases.Count(), 6);
  for (int i = 1; i <= 6; ++i) {
    // Integer division pairs the rows with their loads: rows 1 and 2 belong to load 1, rows 3 and
    // 4 to load 2, rows 5 and 6 to load 3. The odd row is the bare case and the even row the one
    // with 12.7 of ice.
    EXPECT_EQ(cases.item(i)->appid, (i + 1) / 2);
    EXPECT_EQ(cases.item(i)->icethickness, i % 2 ? 0 : 12.7f);
    EXPECT_EQ(cases.item(i)->flatround, "F");
  }
  // 1 and 1.5 kN in the tables' newtons.
  EXPECT_EQ(cases.item(1)->weight, 1000);
  EXPECT_EQ(cases.item(2)->weight, 1500);
  EXPECT_EQ(cases.item(1)->CaAaFront, 9.8f);
  EXPECT_EQ(cases.item(2)->CaAaFront, 12);
  EXPECT_EQ(cases.item(1)->CaAaSide, 5);
  EXPECT_EQ(cases.item(2)->CaAaSide, 6);
  EXPECT_FLOAT_EQ(cases.item(1)->Length, 7);
}

TEST_F(Sections, WindDirectionsBareThenIced) {
  // From 0 to 330 by 30 is 12 directions with the last included, and each comes bare and iced,
  // which makes 24 rows. The three texts are the bare wind speed, the ice in metres and the wind
  // speed with ice.
  Read(InputFile().Wind(44, 0, 0, 330, 30, {"40", "0.0125", "35"}), &WindLoadings);
  const auto& loadings = model.colWindLoading;
  ASSERT_EQ(loadings.Count(), 24);
  EXPECT_EQ(loadings.item(1)->windtitle, "Bare - 40 m/s WIND FROM AZI 0");
  EXPECT_EQ(loadings.item(24)->windtitle, "ICED  12.5 mm - 40 m/s WIND FROM AZI 330");
  const clsWindLoading& bare = *loadings.item(2);
  EXPECT_EQ(bare.windazimuth, 30);
  EXPECT_EQ(bare.windspeed, 40);
  EXPECT_EQ(bare.iceradius, 0);
  EXPECT_FLOAT_EQ(bare.deadloadfactor, 1.2f);
  EXPECT_FLOAT_EQ(bare.windloadfactor, 1.6f);
  EXPECT_FLOAT_EQ(bare.iceloadfactor, 1);
  EXPECT_EQ(bare.icedensity, 900);
  EXPECT_EQ(bare.typeofstandard, 1);
  // Row 13 is the first iced one, because all 12 bare directions come before it.
  const clsWindLoading& iced = *loadings.item(13);
  EXPECT_EQ(iced.windspeed, 35);
  EXPECT_FLOAT_EQ(iced.iceradius, 12.5f);
  EXPECT_EQ(iced.windazimuth, 0);

  InitializeCollections(model);
  // The first value is now a pressure of 1.2 kPa, shown as 1200 Pa, and the wind speed stays 0.
  // From 90 the next step would be 120, past the last azimuth of 100, so one direction remains. An
  // ice thickness of 0 still gives its iced row.
  Read(InputFile().Wind(44, 1, 90, 100, 30, {"1.2", "0"}), &WindLoadings);  // a CSA code: the pressure
  ASSERT_EQ(model.colWindLoading.Count(), 2);
  EXPECT_EQ(model.colWindLoading.item(1)->windtitle, "Bare - 1200 Pa WIND FROM AZI 90");
  EXPECT_EQ(model.colWindLoading.item(2)->windtitle, "ICED  0 mm - 1200 Pa WIND FROM AZI 90");
  EXPECT_EQ(model.colWindLoading.item(1)->windspeed, 0);
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(Sections, WindDirectionsStopBelowTheLastAndAStepOfNoneGivesOne) {
  struct Case {
    double first, last, step;
    std::vector<float> azimuths;
  };
  // A step too small to move a large azimuth in single precision gives it alone too.
  const Case cases[] = {{0, 100, 30, {0, 30, 60, 90}}, {90, 0, 30, {}},     {45, 90, 0, {45}},
                        {45, 90, -10, {45}},          {16777216, 16777300, 1, {16777216}}};
  // The last case starts at 2^24, where neighbouring floats are 2 apart: 16777216 + 1 rounds back
  // to 16777216. Without a stop for a step that does not advance, the loop would not end.
  for (const Case& c : cases) {
    InitializeCollections(model);
    Read(InputFile().Wind(44, 0, c.first, c.last, c.step, {"40", "0.0125", "35"}), &WindLoadings);
    std::vector<float> azimuths;
    for (const auto& loading : model.colWindLoading) azimuths.push_back(loading->windazimuth);
    std::vector<float> want = c.azimuths;
    // The expected azimuths are listed twice, once for the bare rows and once for the iced ones.
    want.insert(want.end(), c.azimuths.begin(), c.azimuths.end());
    EXPECT_EQ(azimuths, want) << c.first << " to " << c.last << " by " << c.step;
  }
  // The table file counts its rows in 16 bits: the cases stop there, with the message.
  InitializeCollections(model);
  // The bare directions alone would be 40001 rows, so the overflow comes before an iced row is
  // reached. The 32767 rows already added stay.
  Read(InputFile().Wind(44, 0, 0, 40000, 1, {"40", "0.0125", "35"}), &WindLoadings);
  EXPECT_EQ(model.colWindLoading.Count(), 32767);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{Error("6 (Overflow)", "WindLoadings")});
  // Clears the messages by assigning to the same object, so the model goes on reporting to the
  // prompter it was built with.
  prompter = ScriptedPrompter();
  // When the second number is 0 the first one decides the code; a second number other than 0 gives
  // C here, even with 44, which is G otherwise.
  EXPECT_EQ(DesignCodeOf(44, 0), "G");
  EXPECT_EQ(DesignCodeOf(45, 0), "H");
  EXPECT_EQ(DesignCodeOf(47, 0), "C12");
  EXPECT_EQ(DesignCodeOf(44, 1), "C");
  EXPECT_EQ(DesignCodeOf(42, 43), "C");
  EXPECT_EQ(DesignCodeOf(41, 0), "U");
  // The factors before the control data are not found after it.
  InitializeCollections(model);
  InputFile early;
  // Sections are searched forwards from the current line. Once the control data has been read, the
  // factors above it are out of reach, so the search runs to the end of the text and no loading is
  // added.
  early.Head("USER DEFINED FACTORS").Fields({"1", "1", "1", "1"}).Head("PROJECT CONTROL DATA")
      .Fields({"44", "0", "11", "LATTICE", "0", "330", "30"}).Head("DESIGN STANDARD DATA").Fields({"40", "0", "35"});
  Read(early, &WindLoadings);
  EXPECT_EQ(model.colWindLoading.Count(), 0);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{Error("62 (Input past end of file)", "WindLoadings")});
}

}  // namespace
