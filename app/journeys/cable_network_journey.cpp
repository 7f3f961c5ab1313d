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
  frmPelmora* again = j.CloseAndOpenAgain("Net 1");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(j.TreeTexts(*again), tree);
}
