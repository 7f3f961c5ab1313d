// The cable-network edition from the first start: a new project (the edition asks for no
// standard) in a workspace made in the project manager shows its table tree, is saved, and opens
// again with the same tree.
#include "journey.h"

#include "pelmora.h"

namespace fs = std::filesystem;

TEST(CableNetworkJourney, ANewProjectShowsItsTreeAndOpensAgain) {
  Journey j("QUARVENTILOS");
  const fs::path workspace = j.root() / "Networks";
  frmPelmora* made = j.NewProjectAtFirstStart(workspace, std::nullopt, "Net 1", 0, 0);
  ASSERT_NE(made, nullptr);
  const QStringList tree = j.TreeTexts(*made);
  EXPECT_FALSE(tree.isEmpty());
  EXPECT_TRUE(fs::exists(workspace / "Net 1.QRV"));
  j.RunMenu("mnuFileSave");
  // A project made in this window, though saved, is not one opened from its file: closing it
  // asks, and No keeps what the save wrote.
  j.AnswerNext(PromptAnswer::No);
  j.RunMenu("mnuWindowClose");
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() == nullptr; }));
  EXPECT_EQ(j.prompter.prompts().back().text, "Would you like to save the project?\rProject: Net 1");
  frmPelmora* again = j.OpenFromManager("Net 1");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->prjName, "Net 1");
  EXPECT_EQ(j.TreeTexts(*again), tree);
}
