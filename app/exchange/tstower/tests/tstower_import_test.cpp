/*
 * The tests run the import end to end. An input text built in memory is written to a temporary
 * folder, ReadTSTOWERFile reads it into the fixture's model, and the checks look at the table file
 * in the workspace, the model's collections and the texts the prompter collected. Every test gets
 * a fresh fixture, but the imports within one test share its model, prompter and workspace, so
 * messages pile up and a second import meets what the first one left.
 */
#include "tstower_import.h"

#include "face_position.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "refused_files.h"
#include "scripted_prompter.h"
#include "tower_model.h"
#include "tstower_input.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace modImportTsTowerFile;
using tstower_test::InputFile;

struct Import : ::testing::Test {
  // The order of these members matters, since they are built from top to bottom: model takes
  // prompter, work needs folder, and workspace needs work.
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  ladrix_test::TempDir folder;
  fs::path work = folder.path() / "work";
  std::string workspace = platform::FromPath(work);  // the program's text of the folder
  std::string errors;

  void SetUp() override { fs::create_directories(work); }
  bool Run(const std::string& input) { return ReadTSTOWERFile(model, workspace, input, errors); }
  std::string Table(std::string_view name) const { return ladrix_test::readFile((work / name).string()); }
  // A file of the folder as the program names it.
  std::string Path(std::string_view name) const { return platform::FromPath(folder.path() / name); }
  // Inputs are written beside the workspace, not into it, so tests that count the entries of work
  // see what the import put there. The parent folder is made first, which lets a name such as
  // "in/a.tst" be used directly.
  std::string Input(std::string_view name, const InputFile& file) const {
    fs::create_directories((folder.path() / name).parent_path());
    folder.write(name, file.Text());
    return Path(name);
  }
};

InputFile GuyedInput() { return tstower_test::SmallGuyedMast(); }

// The table file's title lines: the blocks in the order they stand.
std::vector<std::string> Titles(const std::string& table) {
  // The outer loop runs over the titles, so the result follows this list, with one entry per
  // occurrence: four wind blocks give WIND LOADING four times at the end. The "\n" before and "\r"
  // after make a title match as a whole line.
  std::vector<std::string> titles;
  for (const char* title : {"LATTICE PANEL GEOMETRY", "LATTICE MAST MATERIALS", "MATERIAL TYPES", "MATERIAL PROPERTIES",
                            "GUY GEOMETRY", "DESCRIPTION OF OUTRIGGER", "WIND LOADING"})
    for (std::size_t at = table.find(std::string("\n") + title + "\r"); at != std::string::npos;
         at = table.find(std::string("\n") + title + "\r", at + 1))
      titles.emplace_back(title);
  return titles;
}

TEST(KindOfInput, TheExtensionAloneDecides) {
  struct Case {
    const char* path;
    ImportKind kind;
  };
  // The cases cover mixed case, a backslash path, a folder whose own extension names another kind,
  // and a known extension that is not the last one.
  const Case cases[] = {
      {"/a/Mast.tsg", ImportKind::GuyedMast},       {"C:\\a\\Mast.TST", ImportKind::LatticeTower},
      {"/a/Mast.Tsp", ImportKind::TowerDataOnly},   {"/Old.tsp/Mast.tsg", ImportKind::GuyedMast},
      {"/a.tsg/mast.tst.txt", ImportKind::None},    {"/a/mast", ImportKind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOfInput(c.path), c.kind) << c.path;
  // The table takes the input's name in capitals with its last extension replaced by .dat. An
  // inner .tst therefore stays, as in SITE.TST.dat below, and an extension of no kind gives no
  // path at all.
  EXPECT_EQ(TsTowerTableFile("/w", "/Old.tsp/tower A.tsg")->string(), "/w/TOWER A.dat");
  EXPECT_EQ(TsTowerTableFile("/w", "C:\\in\\site.tst.TST")->string(), "/w/SITE.TST.dat");
  EXPECT_FALSE(TsTowerTableFile("/w", "/in/site.dat"));
}

TEST_F(Import, ALatticeTowerGivesItsTablesHighestSectionFirst) {
  // Material types are numbered from the base up and a size met again keeps its number: the base
  // gives 1 and 2, the K panel 3 to 5, the pipe legs 6. The top panel's L40x40x4 diagonals are
  // type 2 again, hence the row "4.5,6,6,2". Two directions, bare and iced, make the four wind
  // blocks, and the input's 0.0125 m of ice appears as 12.5 mm.
  ASSERT_TRUE(Run(Input("in/tower A.tst", tstower_test::SmallLatticeTower())));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  EXPECT_EQ(errors, "");
  // The two base panels are one section; the K panel and the top keep their own.
  EXPECT_EQ(Table("TOWER A.dat"),
            "Imported from TsTower tower A.tst file.\r\n"
            "G\r\n"
            "LATTICE PANEL GEOMETRY\r\n"
            "X,3,0,4.5,6,1.5,1.2,1.5\r\n"
            "A,3,0,3,4.5,1.8,1.5,1.5\r\n"
            "X,3,0,0,3,1.8,1.8,1.5\r\n"
            "LATTICE MAST MATERIALS\r\n"
            "4.5,6,6,2,0,0,0,0,0\r\n"
            "3,4.5,3,4,5,0,0,0,0\r\n"
            "0,3,1,2,0,0,0,0,0\r\n"
            "MATERIAL TYPES\r\n"
            "L,1,1,0,50,50,5,0,0,0\r\n"
            "L,2,1,0,40,40,4,0,0,0\r\n"
            "SR,3,1,0,30,30,0,0,0,0\r\n"
            "SR,4,1,0,20,20,0,0,0,0\r\n"
            "SR,5,1,0,16,16,0,0,0,0\r\n"
            "PIPE,6,1,0,60,60,4,0,0,0\r\n"
            "MATERIAL PROPERTIES\r\n"
            "1,200000,7849,450,350,1.17E-05\r\n"
            "2,200000,7849,450,350,1.17E-05\r\n"
            "3,200000,7849,450,350,1.17E-05\r\n"
            "4,200000,7849,450,350,1.17E-05\r\n"
            "5,200000,7849,450,350,1.17E-05\r\n"
            "6,200000,7849,450,350,1.17E-05\r\n"
            "Bare - 40 m/s WIND FROM AZI 0\r\n"
            "WIND LOADING\r\n"
            "0,40,0,0,900,1,1,1,1.6,1.2,1, // \r\n"
            "Bare - 40 m/s WIND FROM AZI 90\r\n"
            "WIND LOADING\r\n"
            "90,40,0,0,900,1,1,1,1.6,1.2,1, // \r\n"
            "ICED  12.5 mm - 40 m/s WIND FROM AZI 0\r\n"
            "WIND LOADING\r\n"
            "0,35,0,12.5,900,1,1,1,1.6,1.2,1, // \r\n"
            "ICED  12.5 mm - 40 m/s WIND FROM AZI 90\r\n"
            "WIND LOADING\r\n"
            "90,35,0,12.5,900,1,1,1,1.6,1.2,1, // \r\n");
  // This holds where the file system tells capitals from small letters; elsewhere the name would
  // find TOWER A.dat.
  EXPECT_FALSE(fs::exists(work / "tower A.dat"));
}

TEST_F(Import, TheKindDecidesWhichReadersRun) {
  // The folder's name ends in .tsp, so a search for the extension anywhere in the path would pick
  // the wrong kind.
  ASSERT_TRUE(Run(Input("Old.tsp/Mast.tsg", GuyedInput())));
  const std::vector<std::string> guyed{"LATTICE PANEL GEOMETRY", "LATTICE MAST MATERIALS", "MATERIAL TYPES",
                                       "MATERIAL PROPERTIES", "GUY GEOMETRY", "DESCRIPTION OF OUTRIGGER",
                                       "WIND LOADING", "WIND LOADING", "WIND LOADING", "WIND LOADING"};
  EXPECT_EQ(Titles(Table("MAST.dat")), guyed) << Table("MAST.dat");
  EXPECT_NE(Table("MAST.dat").find("LATTICE PANEL GEOMETRY\r\nX,3,0,0,4.5,1,1,1.5\r\n"), std::string::npos);
  // The resistor's type follows the members' two.
  EXPECT_NE(Table("MAST.dat").find("DESCRIPTION OF OUTRIGGER\r\n4.5,4.6,4.4,3,3, // \r\n"), std::string::npos);
  // The same records as a lattice tower: no guys.
  ASSERT_TRUE(Run(Input("in/mast.tst", GuyedInput())));
  std::vector<std::string> lattice = guyed;
  // Entries 4 and 5 are GUY GEOMETRY and DESCRIPTION OF OUTRIGGER; the rest of the list must stay
  // the same.
  lattice.erase(lattice.begin() + 4, lattice.begin() + 6);
  EXPECT_EQ(Titles(Table("MAST.dat")), lattice);
  // The three accepted inputs share the stem "mast", so each import replaces the same MAST.dat.
  // This one leaves just the two opening lines.
  ASSERT_TRUE(Run(Input("in/mast.TSP", GuyedInput())));
  EXPECT_EQ(Table("MAST.dat"), "Imported from TsTower mast.TSP file.\r\nG\r\n");
  // The two imports before this one filled the collection, so zero shows that it was emptied as
  // well as not filled again.
  EXPECT_EQ(model.colMastGeometry.Count(), 0);
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_FALSE(Run(Input("in/mast.txt", GuyedInput())));
  EXPECT_EQ(prompter.texts().back(), "The file mast.txt is no TsTower input file (.tsg, .tst or .tsp).");
  // One entry, MAST.dat: the refused .txt input added no table of its own.
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 1);
}

TEST_F(Import, AMastWithEveryAppurtenanceSectionGivesEachItsObjects) {
  ASSERT_TRUE(Run(Input("in/equipped.tsg", tstower_test::AppurtenancedGuyedMast())));
  EXPECT_EQ(model.colGuyGeometry.Count(), 2);
  EXPECT_EQ(model.colGuyGeometry.item(1)->Radius, 30);  // the guy record's own, not the level's 30.5
  EXPECT_EQ(model.colOutrigger.Count(), 1);             // its flag 1.0
  // Directions from 0 to 330 in steps of 30 are 12, and bare and iced loads double them to 24.
  EXPECT_EQ(model.colWindLoading.Count(), 24);
  // Items are numbered from 1, so item(2) is the second dish record. An unknown code still gives
  // an object, with the reason in its comment, and no prompt is shown.
  ASSERT_EQ(model.colMicrowave.Count(), 2);
  EXPECT_EQ(model.colMicrowave.item(2)->COMMENT, "The antenna type XY8 is not recognized");
  // No line database in the user's folder: the ten lines are one run of an unknown type.
  ASSERT_EQ(model.colTxLines.Count(), 1);
  EXPECT_EQ(model.colTxLines.item(1)->txtype, "ERR");
  EXPECT_EQ(model.colLadders.Count(), 1);
  EXPECT_EQ(model.colDiscreteApp.Count(), 2);
  EXPECT_TRUE(prompter.texts().empty()) << ::testing::PrintToString(prompter.texts());
  const std::string table = Table("EQUIPPED.dat");
  for (const char* title : {"GUY GEOMETRY", "DESCRIPTION OF OUTRIGGER", "MICROWAVE PARABOLIC ANTENNAS", "TRANSMISSION LINES",
                            "LADDER GEOMETRY", "DISCRETE APPURTENANCES", "WIND LOADING"})
    EXPECT_NE(table.find(std::string("\n") + title + "\r\n"), std::string::npos) << title;
}

// The numbers of the first row under the title in the table file.
std::vector<double> FirstRow(const std::string& table, const std::string& title) {
  const std::size_t head = table.find("\n" + title + "\r\n");
  if (head == std::string::npos) return {};
  // The 3 covers the "\n" before the title and the "\r\n" after it.
  const std::size_t start = head + title.size() + 3;
  std::vector<double> values;
  std::string cell;
  // A cell is stored when its comma is reached, so text after the last comma is left out. A cell
  // that is not a number still takes its place, which keeps the column numbers right.
  for (char c : table.substr(start, table.find("\r\n", start) - start)) {
    if (c != ',') {
      cell += c;
      continue;
    }
    values.push_back(VB::Val(cell));
    cell.clear();
  }
  return values;
}

// The file's one position of a run or a ladder, which follows the face, is placed on the tapering
// tower: the bottom where the file has it, the top as far in front of its face as the bottom, on
// the narrower top.
TEST_F(Import, LinesAndLaddersFollowTheTaperingFacesInTheTables) {
  // The structure without LoadingSections is used because that call would add these four sections
  // a second time, empty.
  ASSERT_TRUE(Run(Input("in/site.tst",
                        tstower_test::SmallLatticeTowerStructure()
                            .Counted("ANTENNA DATA", {})
                            .Counted("TX LINE DATA", {InputFile::TxLineFields("LDF4-50A", 0, 1.1, 180, 0.03, 0, "2", 1, 0, 6)})
                            .Counted("LADDER DATA", {InputFile::LadderFields(0.45, 0.3, 0, 1.2, 170, 0, 6, "TUBE", "ANGLE",
                                                                             "(NONE)", "L50x50x5")})
                            .Counted("POINT LOAD DATA", {}))));
  struct Case {
    const char* title;
    // The azimuth at the bottom follows the distance, then come the distance and azimuth at the
    // top, so a row needs at least distance + 4 values.
    std::size_t bottom, top, distance;  // columns from 0
    double fileDistance, fileAzimuth;
  };
  for (const Case& c : {Case{"TRANSMISSION LINES", 1, 2, 4, 1.1, 180}, Case{"LADDER GEOMETRY", 0, 1, 4, 1.2, 170}}) {
    const std::vector<double> row = FirstRow(Table("SITE.dat"), c.title);
    ASSERT_GE(row.size(), c.distance + 4) << c.title;
    EXPECT_EQ(row[c.bottom], 0) << c.title;
    EXPECT_EQ(row[c.top], 6) << c.title;
    EXPECT_NEAR(row[c.distance], c.fileDistance, 1e-4) << c.title;
    EXPECT_NEAR(row[c.distance + 1], c.fileAzimuth, 1e-3) << c.title;
    const float topDistance = float(row[c.distance + 2]), topAzimuth = float(row[c.distance + 3]);
    EXPECT_LT(topDistance, c.fileDistance) << c.title;
    float faceAzimuth[2], faceOffset[2], legAzimuth, legOffset;
    // Both ends are turned back from polar form into a face and an offset from it, each with the
    // face width at its own height: 1.8 at the base, 1.2 at 6 m. The leg results are not checked.
    CommonFunctions::ConvPolarToFaceOffset(0, 1, float(c.fileDistance), float(c.fileAzimuth), 3, 1.8f, faceAzimuth[0],
                                           faceOffset[0], legAzimuth, legOffset);
    CommonFunctions::ConvPolarToFaceOffset(0, 1, topDistance, topAzimuth, 3, 1.2f, faceAzimuth[1], faceOffset[1],
                                           legAzimuth, legOffset);
    // The same face must come out at both ends, and the same offset within the tolerance, although
    // the polar distance has shrunk with the tower.
    EXPECT_EQ(faceAzimuth[1], faceAzimuth[0]) << c.title;
    EXPECT_NEAR(faceOffset[1], faceOffset[0], 1e-4) << c.title;
  }
}

TEST_F(Import, ASecondImportStartsFromEmptyCollectionsAndCounts) {
  ASSERT_TRUE(Run(Input("in/a.tst", tstower_test::SmallLatticeTower())));
  // Panels without tower data: no leg count of the first import.
  InputFile second;
  // The sizes SR 20 and L40x40x4 were types 4 and 2 of the first import. Were the collections
  // kept, there would be at least six types instead of two, and the leg would not be type 1.
  second.Lattice({{.bottom = 0, .top = 3, .panelHeight = 3, .legSize = "SR 20"}}, 4, true).LoadingSections();
  ASSERT_TRUE(Run(Input("in/b.tst", second)));
  // One text in all means the first import was silent. The missing tower data is reported, yet the
  // import succeeds because there is a panel.
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_NE(prompter.texts()[0].find("procedure ReadTowerDataSection"), std::string::npos);
  EXPECT_EQ(model.colMastGeometry.Count(), 1);
  EXPECT_EQ(model.colMastGeometry.item(1)->numoflegs, 0);
  EXPECT_EQ(model.colMaterialTypes.Count(), 2);
  EXPECT_EQ(model.colMastMaterials.item(1)->legmaterialID, 1);
}

TEST_F(Import, ParseErrorsAreShownOnceAfterTheReaders) {
  InputFile input;
  // Both records are cut short, but the expected texts hold just the panel's. The tower data is
  // what lets the import succeed without a usable panel.
  input.TowerData(3, 1.5, 1, 1, 3, 1, 0).Head("PANELS DATA").Line("1`1`X").Head("MEMBERS DATA").Line("1`1`1`Leg");
  ASSERT_TRUE(Run(Input("in/bad.tst", input.LoadingSections(0))));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Error : can't parse data from the Panel Data section: 1`1`X\r\n"}));
  // A last azimuth of 0 leaves one direction, so there are two wind blocks, bare and iced, and no
  // lattice blocks.
  EXPECT_EQ(Titles(Table("BAD.dat")), (std::vector<std::string>{"WIND LOADING", "WIND LOADING"}));
}

TEST_F(Import, AFailedImportLeavesTheOlderTableFile) {
  // The older file has the very name that importing site.tst would write, so any early opening or
  // clearing of the table would show.
  const std::string older = folder.write("work/SITE.dat", "older");
  // Neither tower data nor a panel: nothing to make a project of.
  EXPECT_FALSE(Run(Input("in/site.tst", InputFile().ProjectData("Site"))));
  ASSERT_FALSE(prompter.texts().empty());
  EXPECT_EQ(prompter.texts().back(), "Nothing was imported from site.tst: it holds neither tower data nor panels.");
  EXPECT_EQ(ladrix_test::readFile(older), "older");
  // An input that cannot be read.
  EXPECT_FALSE(Run(Path("in/none.tst")));
  EXPECT_EQ(prompter.texts().back(), "Error 53 (File not found) in procedure ReadTSTOWERFile of Module modImportTsTowerFile");
  // A table file that cannot be replaced.
  fs::create_directories(work / "GUYED.dat" / "in the way");
  EXPECT_FALSE(Run(Input("in/guyed.tsg", GuyedInput())));
  // The check leaves out the start of the message, where the error's number and text stand.
  EXPECT_NE(prompter.texts().back().find("in procedure ReadTSTOWERFile of Module modImportTsTowerFile"),
            std::string::npos);
  EXPECT_TRUE(fs::is_directory(work / "GUYED.dat"));
  // SITE.dat and the folder GUYED.dat are the two entries; a partly written file left behind would
  // make a third.
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 2);
}

// A pipe, or a file far larger than any input, of each kind: refused at once with its name and why,
// and no table file made.
TEST_F(Import, WhatIsNoInputIsRefusedAtOnce) {
  fs::create_directories(folder.path() / "in");
  platform_test::UnwrittenPipe pipe(folder.path() / "in" / "pipe.tsg");
  // The size is shifted in a 64-bit type because 2 << 30 does not fit a 32-bit int. It gives 2
  // GiB, far above the 64 MB limit in the expected message.
  platform_test::MakeSparseFile(folder.path() / "in" / "huge.tst", std::uintmax_t{2} << 30);
  platform_test::MakeSparseFile(folder.path() / "in" / "huge.tsp", std::uintmax_t{2} << 30);
  const struct {
    const char* input;
    const char* why;
  } cases[] = {{"pipe.tsg", "The file pipe.tsg is not a regular file"},
               {"huge.tst", "The file huge.tst is larger than any TsTower input file (64 MB)"},
               {"huge.tsp", "The file huge.tsp is larger than any TsTower input file (64 MB)"}};
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Run(Path("in/" + std::string(c.input))));
    // The time limit tells a refusal made up front from one made after reading the whole file.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.input;
    ASSERT_FALSE(prompter.texts().empty());
    EXPECT_EQ(prompter.texts().back(),
              "Error 53 (" + std::string(c.why) + ") in procedure ReadTSTOWERFile of Module modImportTsTowerFile");
  }
  EXPECT_FALSE(pipe.waitedOn());
  EXPECT_TRUE(fs::is_empty(work));
}

}  // namespace
