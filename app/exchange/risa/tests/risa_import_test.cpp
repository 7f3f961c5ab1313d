/*
 * Runs whole imports, from an input file to the table file in the workspace, and compares the
 * table's text, the messages shown and what is left in the model. RisaImportTest keeps inputs and
 * workspace in separate folders, so whatever an import leaves behind can be told from what it was
 * given. Most tests go through import() and then read the table back, in part by rowsOf; the tests
 * of refused or failing files call ReadRisaFile directly. RisaTableFile and TableFileText are also
 * tested alone, without any reading.
 */
#include "risa_import.h"
#include "file_test.h"
#include "risa_input.h"

#include "refused_files.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <ladrix_test/temp_dir.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace modReadRisaInput;

namespace {

class RisaImportTest : public ::testing::Test {
protected:
  // The error text alone is cleared here. Model and state go in as the last import left them,
  // because starting them again is the work of ReadRisaFile.
  bool import(const std::string& text, const char* name = "mast.eri") {
    inputs.write(name, text);
    const std::string input = platform::FromPath(inputs.path() / name);
    errors.clear();
    return ReadRisaFile(prompter, model, state, platform::FromPath(workspace.path()), input, errors);
  }
  std::string table(const char* name = "MAST.dat") const { return ladrix_test::readFile(workspace.file(name)); }
  std::vector<std::string> workspaceFiles() const {
    std::vector<std::string> names;
    // The order of a directory listing is unspecified, so comparing more than one name would need
    // a sort first.
    for (const auto& entry : std::filesystem::directory_iterator(workspace.path()))
      names.push_back(platform::FromPath(entry.path().filename()));
    return names;
  }

  ladrix_test::TempDir inputs, workspace;
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  RisaImportState state;
  std::string errors;
};

TEST(RisaTableFile, TheInputsNameInUpperCaseInTheWorkspace) {
  struct Case {
    const char* input;
    const char* name;
  };
  const Case cases[] = {{"mast.eri", "MAST.dat"},
                        {"C:\\Towers\\Site 4.eri", "SITE 4.dat"},
                        {"/home/user/towers/north.Eri", "NORTH.dat"},
                        {"a.eri.eri", "A.dat.dat"},
                        {"..\\..\\up.eri", "UP.dat"}};
  for (const Case& c : cases) {
    const auto path = RisaTableFile("/work/space", c.input);
    ASSERT_TRUE(path) << c.input;
    EXPECT_EQ(*path, std::filesystem::path("/work/space") / c.name) << c.input;
  }
  // An input whose last part is empty, "." or ".." names no file, so there is no path to return.
  for (const char* outside : {"", "towers/..", "towers\\."}) EXPECT_FALSE(RisaTableFile("/work/space", outside)) << outside;
}

TEST_F(RisaImportTest, TheTableFileOfAThirdEditionTower) {
  ASSERT_TRUE(import(risa_test::kSampleInput));
  EXPECT_EQ(state.colRisaMaterialDB.Count(), 1);
  EXPECT_EQ(state.colRisaGuyDB.Count(), 1);
  EXPECT_EQ(state.RisaUnitFactors.conv_linearweight, 1000);
  // The table opens with the project name, the code letter and, for some codes, a line of
  // categories; the wind loadings follow.
  EXPECT_EQ(table(), "7\r\nG\r\nC, 2 , 3 , 0 \r\n"
                     "BARE  - 90 m/h  WIND FROM AZI 270\r\nWIND LOADING\r\n270,90,0,0,0,1,1,1,1.6,1.2,1, // \r\n");
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(workspaceFiles(), (std::vector<std::string>{"MAST.dat"}));
}

// The rows of the table file after a title, up to the next line without a comma.
std::vector<std::string> rowsOf(const std::string& table, const std::string& title) {
  std::vector<std::string> rows;
  // The line ends around the title make it match a whole line, not part of a longer one. A missing
  // title gives the same empty list as a title without rows, so tests assert the size before they
  // index.
  const size_t at = table.find("\r\n" + title + "\r\n");
  if (at == std::string::npos) return rows;
  // The 4 skips the line end before the title and the one after it. A last row without its own
  // line end would not be returned.
  for (size_t from = at + title.size() + 4, end; (end = table.find("\r\n", from)) != std::string::npos; from = end + 2) {
    const std::string line = table.substr(from, end - from);
    if (line.find(',') == std::string::npos) break;
    rows.push_back(line);
  }
  return rows;
}

TEST_F(RisaImportTest, ATaperedPoleWithItsDishLinesAndLoads) {
  ASSERT_TRUE(import(risa_test::kSamplePoleInput));
  // Errors collected by the readers are shown as a message, so an empty list also means that no
  // section failed to read.
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  const std::string text = table();
  const std::vector<std::string> sections = rowsOf(text, "POLE SECTIONS");
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_TRUE(sections[0].starts_with("S1,12,60,40,30,0.5,")) << sections[0];
  EXPECT_TRUE(sections[1].starts_with("S2,")) << sections[1];
  const std::vector<std::string> dishes = rowsOf(text, "MICROWAVE PARABOLIC ANTENNAS");
  ASSERT_EQ(dishes.size(), 1u);
  // Type, elevation and, past the pointing the plan chain gives, the size and the distance.
  EXPECT_TRUE(dishes[0].starts_with("STD+R,100,")) << dishes[0];
  EXPECT_NE(dishes[0].find(",6,2,"), std::string::npos) << dishes[0];
  EXPECT_TRUE(dishes[0].ends_with("// MW 6")) << dishes[0];
  const std::vector<std::string> lines = rowsOf(text, "TRANSMISSION LINES");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("AH0.875"), std::string::npos) << lines[0];
  const std::vector<std::string> loads = rowsOf(text, "DISCRETE APPURTENANCES");
  ASSERT_EQ(loads.size(), 3u);
  // Equal loads keep a row each; they are not merged.
  EXPECT_EQ(loads[1], loads[0]);
  EXPECT_NE(loads[0].find("#PA1"), std::string::npos) << loads[0];
}

TEST_F(RisaImportTest, AGuyedLatticeTowerWithEverySection) {
  ASSERT_TRUE(import(risa_test::kSampleGuyedInput));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  const std::string text = table();
  // Forty equal panels of 5 ft: one section.
  EXPECT_EQ(rowsOf(text, "LATTICE PANEL GEOMETRY"), std::vector<std::string>{"X,3,0,0,200,6,6,5"}) << text;
  // Six guys on the arm's ends at 200 ft, six from the face legs at 100 ft.
  const std::vector<std::string> guys = rowsOf(text, "GUY GEOMETRY");
  ASSERT_EQ(guys.size(), 12u) << text;
  // Anchored at grade: each anchor lies its whole elevation below its attachment.
  EXPECT_TRUE(guys[0].starts_with("200,0,EHS,0.5,200,160,3.464102,300,2.69,")) << guys[0];
  EXPECT_TRUE(guys[11].starts_with("100,180,EHS,0.5,100,80,3.464102,240,2.69,")) << guys[11];
  // The wing arm 2 ft up and down from the level, of the pipe's type.
  const std::vector<std::string> arms = rowsOf(text, "DESCRIPTION OF OUTRIGGER");
  ASSERT_EQ(arms.size(), 1u) << text;
  EXPECT_TRUE(arms[0].starts_with("200,202,198,")) << arms[0];
  ASSERT_EQ(rowsOf(text, "MICROWAVE PARABOLIC ANTENNAS").size(), 1u);
  // The two catalogued lines a run; the eight, four to a row, a run of one cluster.
  const std::vector<std::string> lines = rowsOf(text, "TRANSMISSION LINES");
  ASSERT_EQ(lines.size(), 2u) << text;
  EXPECT_TRUE(lines[0].starts_with("AH0.875,0,150,2,")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("#C1,0,190,1,")) << lines[1];
  const std::vector<std::string> clusters = rowsOf(text, "TRANSMISSION LINE CLUSTERS");
  ASSERT_EQ(clusters.size(), 1u) << text;
  // Eight lines at four to a row fill 8 / 4 = 2 rows, hence 4 and 2.
  EXPECT_NE(clusters[0].find(",4,2,"), std::string::npos) << clusters[0];
  EXPECT_EQ(rowsOf(text, "DISCRETE APPURTENANCES").size(), 3u);
  EXPECT_EQ(rowsOf(text, "DISCRETE PROJECTED AREA").size(), 5u);
  EXPECT_NE(text.find("BARE  - 90 m/h  WIND FROM AZI 270"), std::string::npos) << text;
  EXPECT_NE(text.find("ICE  - 90 m/h  WIND FROM AZI 270"), std::string::npos) << text;
}

TEST_F(RisaImportTest, TheCodeLetterAndTheCategoriesLine) {
  struct Case {
    const char* code;
    const char* head;
  };
  // These inputs have no project name, so the table starts with an empty line. Only the 222-G code
  // brings the categories line, filled with zeros when the input gives none; 222-H shares its
  // letter G but goes straight on to the loadings. An empty input counts as G.
  const Case cases[] = {{"", "\r\nG\r\nBARE"}, {"DesignCode=TIA/EIA-222-F\n", "\r\nU\r\nBARE"},
                        {"DesignCode=TIA-222-H\n", "\r\nG\r\nBARE"}, {"DesignCode=TIA-222-G\n", "\r\nG\r\n, 0 , 0 , 0 \r\nBARE"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(import(c.code));
    EXPECT_EQ(table().substr(0, std::string(c.head).size()), c.head) << c.code;
  }
}

TEST_F(RisaImportTest, ReaderErrorsInOneMessageAndTheTableFileStillWritten) {
  ASSERT_TRUE(import("BaseElevation=low\n[Databases]\nFile=HEXAGON\nUSName=H\nSIName=H\nValues=1\n"));
  // The readers' errors are gathered in the order the sections are read and shown as a single
  // text. A failing section does not stop those after it, and the import still returns true.
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{"Error : can't parse data from the Structure section: BaseElevation=low\r\n"
                                      "Error : the material is not supported by the TORVALEER software: HEXAGON\r\n"
                                      // Without their count lines the last line counts one record of each.
                                      "Error : can't parse data from the Pole section: Values=1\r\n"
                                      "Error : can't parse data from the Dish section: Values=1\r\n"
                                      "Error : can't parse data from the FeedLines section: Values=1\r\n"
                                      "Error : can't parse data from the TowerLoads section: Values=1\r\n"}));
  EXPECT_FALSE(table().empty());
}

TEST_F(RisaImportTest, ASecondImportStartsAgainAndReplacesTheTableFile) {
  ASSERT_TRUE(import("WindDir0_0=Yes\nWindDir0_1=Yes\nProjectName=First\n"));
  ASSERT_TRUE(import("ProjectName=Second\n"));
  // The second input names no wind direction, yet one loading is expected; more than one would be
  // left over from the first import.
  EXPECT_EQ(model.colWindLoading.Count(), 1);
  EXPECT_EQ(table().substr(0, 8), "Second\r\n");
}

TEST_F(RisaImportTest, AnUnreadableInputLeavesTheOlderTableFile) {
  workspace.write("GONE.dat", "an older table file");
  EXPECT_FALSE(ReadRisaFile(prompter, model, state, platform::FromPath(workspace.path()),
                            platform::FromPath(inputs.path() / "gone.eri"), errors));
  // One failure gives two messages: CopyFile reports it, then ReadRisaFile does.
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{"Error 53 (File not found) in procedure CopyFile of Module modReadRisaInput",
                                      "Error 53 (File not found) in procedure ReadRisaFile of Module modReadRisaInput"}));
  EXPECT_EQ(table("GONE.dat"), "an older table file");
}

// A pipe, or a file far larger than any input, is refused at once with its name and why, and
// neither an older table file nor the model is touched.
TEST_F(RisaImportTest, WhatIsNoInputIsRefusedAtOnce) {
  ASSERT_TRUE(import(risa_test::kSampleInput));
  ASSERT_EQ(model.colWindLoading.Count(), 1);
  ASSERT_EQ(state.colRisaGuyDB.Count(), 1);
  // Opening a pipe for reading can block until something writes to it, so the file's kind has to
  // be checked before it is opened.
  platform_test::UnwrittenPipe pipe(inputs.path() / "pipe.eri");
  // 2 << 30 is 2 GiB, far over the 64 MB limit, and a sparse file takes up hardly any disk. The
  // wide type is needed because the result does not fit a 32-bit int.
  platform_test::MakeSparseFile(inputs.path() / "huge.eri", std::uintmax_t{2} << 30);
  const struct {
    const char* input;
    const char* table;
    const char* why;
  } cases[] = {{"pipe.eri", "PIPE.dat", "The file pipe.eri is not a regular file"},
               {"huge.eri", "HUGE.dat", "The file huge.eri is larger than any RISA Tower input file (64 MB)"}};
  for (const auto& c : cases) {
    workspace.write(c.table, "an older table file");
    // The prompter keeps the texts of earlier cases, so the count taken here is the index of this
    // case's first message.
    const std::size_t told = prompter.texts().size();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadRisaFile(prompter, model, state, platform::FromPath(workspace.path()),
                              platform::FromPath(inputs.path() / c.input), errors));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.input;
    ASSERT_GT(prompter.texts().size(), told) << c.input;
    EXPECT_EQ(prompter.texts()[told], "Error 53 (" + std::string(c.why) + ") in procedure CopyFile of Module modReadRisaInput");
    EXPECT_EQ(table(c.table), "an older table file");
    EXPECT_EQ(model.colWindLoading.Count(), 1) << c.input;
    EXPECT_EQ(state.colRisaGuyDB.Count(), 1) << c.input;
  }
  EXPECT_FALSE(pipe.waitedOn());
}

TEST_F(RisaImportTest, AWorkspaceThatCannotTakeTheFileIsReported) {
  // Zero counts and the [End] line keep the readers from adding errors of their own, so the one
  // message expected is about the table file.
  inputs.write("mast.eri", "ProjectName=A\nNumFeedLineRecs=0\nNumTowerLoadRecs=0\n[End]\n");
  EXPECT_FALSE(ReadRisaFile(prompter, model, state, platform::FromPath(workspace.path() / "missing"),
                            platform::FromPath(inputs.path() / "mast.eri"), errors));
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_NE(prompter.texts()[0].find("in procedure ReadRisaFile of Module modReadRisaInput"), std::string::npos);
}

TEST(TableFileText, ThePolesTablesOrTheLatticesFirst) {
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  RisaImportState state;
  // One item in each of these collections, so that the structure type alone decides between pole
  // and lattice tables. No guy is added, and GUY GEOMETRY is expected in neither list.
  model.colPoleAssembly.Add(std::make_shared<clsPoleAssembly>());
  model.colPoleSections.Add(std::make_shared<clsPoleSections>());
  model.colMastGeometry.Add(std::make_shared<clsMastGeometry>());
  model.colMaterialProperties.Add(std::make_shared<clsMaterialProperties>());
  state.colRisaTrussLeg.Add(std::make_shared<clsRisaTrussLeg>());
  // Titles come back in the order of this list, not of the text, so the result tells which tables
  // are present and not where they stand.
  const auto titles = [&] {
    std::vector<std::string> found;
    for (const char* title : {"POLE ASSEMBLY", "POLE SECTIONS", "LATTICE PANEL GEOMETRY", "MATERIAL PROPERTIES",
                              "LATTICE ELEMENTS", "GUY GEOMETRY"})
      if (TableFileText(model, state).find(std::string("\r\n") + title + "\r\n") != std::string::npos)
        found.push_back(title);
    return found;
  };
  state.RisaTowerHeader.structtype = 2;
  EXPECT_EQ(titles(), (std::vector<std::string>{"POLE ASSEMBLY", "POLE SECTIONS", "MATERIAL PROPERTIES", "LATTICE ELEMENTS"}));
  // The pole items are still in the model, but with type 1 their tables are left out.
  state.RisaTowerHeader.structtype = 1;
  EXPECT_EQ(titles(), (std::vector<std::string>{"LATTICE PANEL GEOMETRY", "MATERIAL PROPERTIES", "LATTICE ELEMENTS"}));
}

}  // namespace
