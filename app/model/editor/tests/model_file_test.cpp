#include "editor_fixture.h"

#include "file_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Two appurtenances of material 12 standing upright one east of the axis, at 10 and at 20, and a
// third of material 12 at 30; the project's units as told.
struct Exported : EditorFixture {
  explicit Exported(const std::string& units, double width = 100, double height = 50) {
    win.prjUnits = units;
    table("MATERIAL TYPES", 10, {1}, {{S("  SR  x "), 12.0, 1.0, 0.0, height, width, 0.0, 0.0, 0.0, 0.0}});
    table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 40.0, 4.0, 4.0, 10.0}});
    table("DISCRETE APPURTENANCES", 9, {2},
          {{10.0, S("12"), 2.0, 1.0, 90.0, 0.0, 0.0, 0.0, 0.0},
           {20.0, S("12"), 2.0, 1.0, 90.0, 0.0, 0.0, 0.0, 0.0},
           {30.0, S("12"), 2.0, 1.0, 90.0, 0.0, 0.0, 0.0, 0.0}});
    editor.Form_Load();
    for (const auto& app : editor.model().colDiscreteApp) {
      app->isCenter = false;
      app->vertorient = 90;
    }
    editor.LocalOriginY = 10;
  }
  clsDiscreteApp& app(int32_t k) { return *editor.model().colDiscreteApp.item(k); }
  void select(std::initializer_list<int32_t> apps) {
    for (int32_t k : apps) app(k).Selected = true;
    editor.reloadSelection();
  }
  std::filesystem::path target() const { return folder.path() / "model.txt"; }
  void save(std::optional<std::string> answer) {
    prompter.answerText(answer);
    editor.cmdSaveModel_Click();
  }
};

TEST(ModelFile, TwoAppurtenancesAtLeastEnableTheButtonAndAreWritten) {
  Exported p("M");
  p.select({1});
  EXPECT_FALSE(p.editor.cmdSaveModelEnabled);
  p.editor.cmdSaveModel_Click();  // one: no picker
  EXPECT_TRUE(p.prompter.prompts().empty());
  p.select({2});
  EXPECT_TRUE(p.editor.cmdSaveModelEnabled);
  p.save(platform::FromPath(p.target()));
  ASSERT_EQ(p.prompter.prompts().size(), 1u);
  EXPECT_EQ(p.prompter.prompts()[0].filter, "Output File (*.txt)|*.txt|");
  EXPECT_EQ(p.prompter.prompts()[0].initialFolder, platform::FromPath(p.folder.path() / "AntennasDB"));
  // Metres to inches from the origin at 10: (1, 10, 0)-(1, 12, 0) and (1, 20, 0)-(1, 22, 0);
  // a section of 100 by 50 mm.
  const std::string want = "1,SR X,3.937,1.9685,39.37,0,0,39.37,0,78.739\r\n"
                           "2,SR X,3.937,1.9685,39.37,0,393.696,39.37,0,472.435\r\n";
  EXPECT_EQ(Read(p.target()), want);
  // The model keeps its millimetres: a second export writes the same.
  p.save(platform::FromPath(p.target()));
  EXPECT_EQ(Read(p.target()), want);
  EXPECT_FLOAT_EQ(p.editor.model().colMaterialTypes.item("12")->horizontal, 100);
}

// The material may be named by its reference as well as by its number.
TEST(ModelFile, FeetBecomeInchesAndInchesStay) {
  Exported p("I", 3, 1.5);
  p.app(3).MatId = "#MT12";
  p.select({1, 3});
  p.save(platform::FromPath(p.target()));
  EXPECT_EQ(Read(p.target()), "1,SR X,3,1.5,12,0,0,12,0,24\r\n"
                              "2,SR X,3,1.5,12,0,240,12,0,264\r\n");
}

// A cancelled picker writes nothing; an appurtenance without a material type stops the command
// before the file is touched.
TEST(ModelFile, NothingIsWrittenOnCancelOrAMissingMaterial) {
  Exported p("I");
  p.select({1, 2});
  p.save(std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(p.target()));
  p.folder.write("model.txt", "old model\r\n");
  p.app(2).MatId = "0";
  p.editor.cmdSaveModel_Click();
  EXPECT_EQ(Read(p.target()), "old model\r\n");
  ASSERT_EQ(p.prompter.prompts().size(), 2u);  // the picker once, then the error
  EXPECT_EQ(p.prompter.prompts()[1].kind, ScriptedPrompter::Kind::Tell);
  EXPECT_NE(p.prompter.prompts()[1].text.find("cmdSaveModel_Click"), std::string::npos);
}

}  // namespace
