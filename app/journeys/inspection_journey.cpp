// The inspection edition from the first start: a new project in a workspace made in the project
// manager shows its table tree, is saved, and opens again with the same tree.
#include "journey.h"

#include "pelmora.h"

namespace fs = std::filesystem;

TEST(InspectionJourney, ANewProjectShowsItsTreeAndOpensAgain) {
  Journey j("BREVANTHOLE 3");
  const fs::path workspace = j.root() / "Inspections";
  frmPelmora* made = j.NewProjectAtFirstStart(workspace, std::string("G"), "Site 7", 1, 0);
  ASSERT_NE(made, nullptr);
  const QStringList tree = j.TreeTexts(*made);
  EXPECT_FALSE(tree.isEmpty());
  EXPECT_TRUE(fs::exists(workspace / "Site 7.BRV"));
  j.RunMenu("mnuFileSave");
  // A project made in this window, though saved, is not one opened from its file: closing it
  // asks, and No keeps what the save wrote.
  j.AnswerNext(PromptAnswer::No);
  j.RunMenu("mnuWindowClose");
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() == nullptr; }));
  EXPECT_EQ(j.prompter.prompts().back().text, "Would you like to save the project?\rProject: Site 7");
  frmPelmora* again = j.OpenFromManager("Site 7");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->prjName, "Site 7");
  EXPECT_EQ(j.TreeTexts(*again), tree);
}
