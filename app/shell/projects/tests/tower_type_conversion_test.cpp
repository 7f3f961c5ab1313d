/*
 * Writes a one-line project file, opens it through the main window's calls, converts its tower
 * type and checks the prompt, the fake host's log of calls and the file left on disk. The host,
 * the catalogue and the main window share one list of open windows, and a conversion replaces the
 * project's entry there by closing the window and opening the saved file again.
 */
#include "build_paths.h"
#include "tower_type_conversion.h"

#include "fake_window_host.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

struct Converting : ::testing::Test {
  Converting() : catalogue(prompter, PROGRAM_DATA_DIR, 0), host(prompter, catalogue, open) {
    catalogue.SetUpAtOpening();
  }

  // The third field of the line is the tower type and the fourth the number of load cases, so "G I
  // 1 3 0" is type 1 with 3 cases. The new window is the last in the list.
  frmPelmora& Open(const std::string& line) {
    WriteBytes(ws.path() / "Mast.KRX", line);
    frmMainProjects::OpenPrj(main, false, platform::FromPath(ws.path() / "Mast.KRX"), 0);
    return *open.OpenPrjForms.back();
  }

  // Members are built in this order, and each takes references to or values from those above it:
  // host needs the catalogue and open, workspace needs ws, and main needs them all.
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue;
  OpenPrjWindows open;
  FakeWindowHost host;
  TempFolder ws;
  std::string workspace = ws.str();
  MainWindowProjects main{prompter, catalogue, open, host, 0, workspace};
};

TEST_F(Converting, TowerTypesAfterYes) {
  struct Case {
    int from, to;
  };
  // Type 2 turns into 1, and the other types here, 0, 1 and 4, turn into 2.
  for (const Case c : {Case{1, 2}, Case{2, 1}, Case{0, 2}, Case{4, 2}}) {
    frmPelmora& win = Open("G I " + std::to_string(c.from) + " 3 0");
    prompter.answerQuestion(PromptAnswer::Yes);
    host.log.clear();
    frmMainProjects::ConvertTowerType(main, win);
    // Saved, closed, and the file read into a new window.
    const std::vector<std::string> head(host.log.begin(), host.log.begin() + 4);
    EXPECT_EQ(head, (std::vector<std::string>{"save 1 Mast", "unload Mast", "busy", "create"}));
    EXPECT_EQ(host.log.back(), "menus") << c.from;
    // The tables of guyed masts are emptied before a self-supporting tower is saved.
    ASSERT_FALSE(host.guyRowsAtSave.empty());
    EXPECT_EQ(host.guyRowsAtSave.back(), c.to == 1) << c.from;
    ASSERT_EQ(open.OpenPrjForms.size(), 1u) << c.from;
    // The first window was unloaded, so the result is read from the list and not through win.
    const frmPelmora& reopened = *open.OpenPrjForms[0];
    EXPECT_EQ(reopened.PrjTowerType, c.to) << c.from;
    EXPECT_EQ(reopened.PrjNOfLC, 3);
    EXPECT_EQ(reopened.prjName, "Mast");
    // The next case writes and opens the same Mast.KRX, so this window has to go first.
    ASSERT_TRUE(host.UnloadProjectWindow(*open.OpenPrjForms[0]));
  }
  EXPECT_EQ(prompter.prompts()[0].text, "Would you like to convert the project?Some data will be lost.");
  EXPECT_EQ(prompter.prompts()[0].title, "Confirmation");
  EXPECT_EQ(prompter.prompts()[0].buttons, PromptButtons::YesNo);
}

TEST_F(Converting, PoleAndNoChangeNothing) {
  frmPelmora& pole = Open("G I 3 1 0");
  host.log.clear();
  frmMainProjects::ConvertTowerType(main, pole);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(pole.PrjTowerType, 3);

  ASSERT_TRUE(host.UnloadProjectWindow(pole));
  frmPelmora& mast = Open("G I 1 1 0");
  // Cleared after the opening, so that the empty log below speaks for the conversion alone.
  host.log.clear();
  prompter.answerQuestion(PromptAnswer::No);
  frmMainProjects::ConvertTowerType(main, mast);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(mast.PrjTowerType, 1);
  EXPECT_EQ(ReadBytes(ws.path() / "Mast.KRX"), "G I 1 1 0");
}

TEST_F(Converting, AWindowThatStaysOpenIsNotOpenedTwice) {
  frmPelmora& mast = Open("G I 1 1 0");
  host.refuseClose = true;
  prompter.answerQuestion(PromptAnswer::Yes);
  host.log.clear();
  frmMainProjects::ConvertTowerType(main, mast);
  EXPECT_EQ(open.OpenPrjForms, std::vector<frmPelmora*>{&mast});
  ASSERT_FALSE(host.log.empty());
  EXPECT_EQ(host.log.back(), "menus");  // the menus show the type the window now has
  EXPECT_EQ(ReadBytes(ws.path() / "Mast.KRX"), "G I 2 1 0");  // saved as the new type all the same
}

}  // namespace
