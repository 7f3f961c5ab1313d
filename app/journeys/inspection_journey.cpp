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
  frmPelmora* again = j.CloseAndOpenAgain("Site 7");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(j.TreeTexts(*again), tree);
}
