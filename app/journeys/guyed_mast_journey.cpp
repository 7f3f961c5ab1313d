// A guyed mast from the first start: a workspace made in the project manager, a new project of
// standard G in imperial units through the standard and project dialogs, its mast, guy,
// appurtenance and load-case rows typed into the grids, saved, closed and opened again from the
// project manager with every typed cell back.
#include "guyed_mast.h"

namespace fs = std::filesystem;

TEST(GuyedMastJourney, TypedSavedClosedAndOpenedAgain) {
  Journey j;
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* made = NewGuyedMast(j, workspace, "Mast A");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  EXPECT_EQ(win.prjName, "Mast A");
  EXPECT_EQ(win.prjStandard, "G");
  EXPECT_EQ(win.prjUnits, "I");
  EXPECT_TRUE(fs::exists(workspace / "Mast A.KRX"));

  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, win, rows);

  // A number cell refuses what is no number with its message and keeps its value: neither a
  // lone letter nor a number with a letter in it is turned into another number.
  j.PickNode(win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(win);
  ASSERT_NE(guys, nullptr);
  const int first = Journey::FirstDataRow(*guys);
  const QString elevation = Journey::CellText(*guys, first, 1);
  ASSERT_FALSE(elevation.isEmpty());
  const std::size_t mark = j.Mark();
  Journey::TypeIntoCell(*guys, first, 1, "x");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
  EXPECT_EQ(j.prompter.prompts().back().icon, PromptIcon::Critical);
  EXPECT_EQ(Journey::CellText(*guys, first, 1), elevation);
  Journey::TypeIntoCell(*guys, first, 1, "3x5");
  EXPECT_EQ(j.ToldSince(mark), (std::vector<std::string>{"Invalid Number", "Invalid Number"}));
  Journey::CancelEdit(*guys);
  EXPECT_EQ(Journey::CellText(*guys, first, 1), elevation);

  // Saved, closed, opened again from the project manager.
  j.RunMenu("mnuFileSave");
  EXPECT_TRUE(win.Flags.WasSaved) << ::testing::PrintToString(j.ToldSince(mark));
  frmPelmora* again = j.CloseAndOpenAgain("Mast A");
  ASSERT_NE(again, nullptr);
  for (const TypedRow& row : rows) ExpectRow(j, *again, row);
}
